// The production page of the super-weapon factory.
#include "base/dialogs/UISuperFactoryCreate.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "app/Global.h"
#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/dialogs/PointerFlags.h"
#include "base/dialogs/UIMultiCreateDialog.h"
#include "base/dialogs/UISuperUnitItem.h"
#include "base/dialogs/UIUnitQueueItem.h"
#include "base/MapBuffData.h"
#include "base/MapBuffMgr.h"
#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "base/weapons/SuperWeaponMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CellRows.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/EButtonType.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Ties each layout field name to a member of the page. The names must match the layout's, and
// those of the queue cells and the unit template are repeated in the widget declaration below.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UISuperFactoryCreate;
    // The member holds a plain object while the layout refers to a Button, so the type name is
    // replaced here; Awake then fetches the button from the object.
    eng::UiField quick = MemberObjectRef<&T::_btnQuick>("_btnQuick");
    quick.refType = "Button";  // the object carries the button
    eng::UiField units = MemberObjectRef<&T::_goUnitsParent>("_goUnitsParent");
    units.refType = "HorizontalLayoutGroup";  // the cells sit in a row
    std::vector<eng::UiField> f = {MemberComponentRef<eng::Text, &T::_txtRemainTime>("_txtRemainTime", "Text"),
                                   std::move(quick),
                                   MemberComponentRef<eng::Text, &T::_txtQuick>("_txtQuick", "Text"),
                                   MemberComponentRef<eng::Text, &T::_txtQuickFee>("_txtQuickFee", "Text"),
                                   MemberComponentRef<eng::Slider, &T::_sliderLast>("_sliderLast", "Slider"),
                                   MemberComponentRef<eng::Text, &T::_txtLastRemainTime>("_txtLastRemainTime", "Text"),
                                   std::move(units),
                                   MemberComponentRef<UISuperUnitItem, &T::_unitItme>("_unitItme", "UISuperUnitItem")};
    // One field per array slot, from _unitQueueItems0 to _unitQueueItems4. The accessors capture i
    // by value because they outlive the loop.
    for (size_t i = 0; i < UISuperFactoryCreate::kQueueCells; ++i) {
        f.push_back(ComponentRef<T, UIUnitQueueItem>(
            "_unitQueueItems" + std::to_string(i), "UIUnitQueueItem",
            [i](const T& t) { return t._unitQueueItems[i].get(); },
            [i](T& t, UIUnitQueueItem* q) { t._unitQueueItems[i] = q; }));
    }
    table.Register<T>("UISuperFactoryCreate", std::move(f));
}

// Runs at program start: hands over the field registration and declares the page's own widgets.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    // The queue's slots, pressed on their image; the unit cells' row and their template, saved hidden, pressed on
    // its image, its widgets inside one cell: the row's cells stand side by side on the screen.
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> own;
    for (size_t i = 0; i < UISuperFactoryCreate::kQueueCells; ++i) {
        own.push_back({"_unitQueueItems" + std::to_string(i), K::Registered, "UIUnitQueueItem", {"Image"}});
    }
    own.push_back({"_goUnitsParent", K::Registered, "HorizontalLayoutGroup"});
    own.push_back(cell_rows::OneCellTemplate("_unitItme", "UISuperUnitItem", {"Image"}));
    eng::DeclareOwnWidgets("UISuperFactoryCreate", std::move(own));
    return true;
}();

using widget_show::SetShown;

}  // namespace

void UISuperFactoryCreate::SetParent(CGameUI* root) { root_ = root; }

// Collects the queue cells that the layout supplied, in slot order. That order matters later,
// since DecQueueUnit uses a cell's position in this list as the queue index.
void UISuperFactoryCreate::Awake() {
    for (const eng::Ref<UIUnitQueueItem>& cell : _unitQueueItems) {
        if (UIUnitQueueItem* q = cell.get()) {
            queueItems_.push_back(q);
        }
    }
    // The template only serves as the source for the unit cells, so it must not appear in the row
    // itself.
    SetShown(_unitItme.get(), false);
    if (eng::SceneObject* quick = _btnQuick.get()) {
        if (auto* b = quick->GetComponent<eng::Button>()) {
            b->onClick.AddListener([this] { OnClickQuick(); });
        }
    }
}

// Earlier handlers are removed first, so showing the page again does not register them twice; a
// doubled MultiCreateConfirm handler would append and charge a batch twice.
void UISuperFactoryCreate::OnEnable() {
    CEventManager::UnregEventHandler(this);
    CEventManager::RegEventHandler<CEvent::MultiCreateConfirm>(
        this,
        [this](const EventSender&, const CEvent::MultiCreateConfirm& e) { AddMultipleUnit(e.target, e.cnt, true); });
    // Updates of other buildings are ignored; only the factory on show leads to a refresh.
    CEventManager::RegEventHandler<CEvent::BuildingUpdate>(
        this, [this](const EventSender&, const CEvent::BuildingUpdate& e) {
            if (buildingData_ && e.BuildingId == buildingData_->BuildingId()) {
                FoldRefresh();
            }
        });
    CEventManager::RegEventHandler<CEvent::SuperWeaponUpdateEnd>(
        this, [this](const EventSender&, const CEvent::SuperWeaponUpdateEnd&) { FoldRefresh(); });
    CEventManager::RegEventHandler<CEvent::CancelErrorProduceQueue>(
        this, [this](const EventSender&, const CEvent::CancelErrorProduceQueue&) { OnCancelErrorProduceQueue(); });
    // The head timer ran until the page was hidden; it starts again from a fresh reading.
    if (buildingData_) {
        RefreshQueue();
    }
}

void UISuperFactoryCreate::OnDisable() { StopQueue(); }

void UISuperFactoryCreate::OnDestroy() { root_ = nullptr; }

// A null argument means redraw with the factory already held, which is how the page refreshes
// itself after a change to the queue.
void UISuperFactoryCreate::RefreshContent(std::shared_ptr<BuildingData> tmpData) {
    if (tmpData) {
        buildingData_ = std::move(tmpData);
    }
    if (!buildingData_) {
        return;
    }
    ++refreshes_;
    RefreshQueue();
    RefreshUnits();
}

// Gives the base page the widgets of the queue's head. The values are matched by position, so
// their order must follow HeadWidgets.
UISuperFactoryCreate::HeadWidgets UISuperFactoryCreate::Head() const {
    return {_txtRemainTime.get(), _btnQuick.get(),   _txtQuick.get(),
            _txtQuickFee.get(),   _sliderLast.get(), _txtLastRemainTime.get()};
}

// Reads the producible units again on each call, then fills the cells. Every cell reports its
// presses to OnClickUnitItem together with the unit it shows.
void UISuperFactoryCreate::RefreshUnits() {
    if (!buildingData_) {
        return;
    }
    canProduceList_ = buildingData_->GetCanProduceUnits();
    FillUnitCells(unitItems_, _unitItme.get(), _goUnitsParent.get(), "UISuperUnitItem",
                  [this](UISuperUnitItem& cell, const auto& unit) {
                      cell.SetShowData(
                          unit, [this](const std::shared_ptr<UnitData>& u, EPointerFlags f) { OnClickUnitItem(u, f); },
                          UISuperUnitItemType::Create);
                  });
}

void UISuperFactoryCreate::OnClickUnitItem(const std::shared_ptr<UnitData>& data, EPointerFlags flags) {
    if (!CompletedPress(flags) || !data) {
        return;
    }
    // A unit below level 1 cannot be produced yet, so the player gets a message instead of the
    // batch dialog.
    if (data->Level() < 1) {
        UIPopupMessage::Show(Localization::GetText("error_tips_1036"), EMessageTipsStyle::ERROR);
        return;
    }
    if (CUIManager* mgr = CUIManager::Current()) {
        UIMultiCreateDialog::RegisterClass();
        // The context carries the shared pointer itself, so the reader must cast to exactly that
        // type. The chosen batch comes back as a MultiCreateConfirm event, handled by
        // AddMultipleUnit.
        mgr->OpenUI<UIMultiCreateDialog>(std::make_shared<UIContex>(0, std::any(data)), false);
    }
}

// Checks level, then capacity, then resources, and stops at the first refusal with nothing
// changed. Only a batch passing all three reaches the queue.
void UISuperFactoryCreate::AddMultipleUnit(const std::shared_ptr<UnitData>& unit, int32_t cnt, bool bUpdate) {
    if (!unit || !buildingData_) {
        return;
    }
    // Tested again here because the batch arrives by event and not straight from the press. The
    // factory is looked up only to name it in the message; without it the batch is still refused,
    // silently.
    if (unit->Level() <= 0) {
        const auto factory = BuildingMgr::Instance()->GetBuildingDataFromCache(
            static_cast<int32_t>(BUILDING_TYPE::BUILDING_SUPERWEAPON_FACTORY));
        if (unit->LocalCfg() && factory) {
            UIPopupMessage::Show(Localization::GetText("unlock_before_produce", unit->Name(), factory->Name()),
                                 EMessageTipsStyle::ERROR);
        }
        return;
    }
    if (!SuperWeaponMgr::Instance()->CheckProduceLimit(unit.get(), cnt)) {
        UIPopupTips::ShowLocalized("sp_tips22");
        return;
    }
    // A unit without a cost record skips both the check and the payment. Otherwise both use the
    // same cost and count, so what was tested is what is taken.
    const std::shared_ptr<JCBuildingCost> cost = unit->RealCost();
    if (cost && !BagMgr::Instance()->CheckResEnough(cost.get(), cnt)) {
        // The answer may come after the page is gone, so the callback holds a checked reference
        // instead of a bare pointer and does nothing once the page no longer exists.
        eng::Ref<UISuperFactoryCreate> self(this);
        UIPopupDialog::Open1(Localization::GetText("need_resources_title"), Localization::GetText("more_resource_msg"),
                             Localization::GetText("btn_visit_the_store"), [self](EButtonType bt) {
                                 if (UISuperFactoryCreate* page = self.get()) {
                                     page->OnClickMoreRes(bt);
                                 }
                             });
        return;
    }
    // A result of 0 means the batch was added and 1 brings up the queue-full tip; any other value
    // passes without a message.
    const int32_t r = buildingData_->AddMultipleToBuildingList(*unit, cnt, bUpdate);
    if (r == 0) {
        // Payment follows the successful append, so a batch the queue turns down costs nothing.
        if (cost) {
            BagMgr::Instance()->ConsumeCost(cost.get(), cnt);
        }
        // Sent after the payment so that listeners read the new stock; the host dialog's header
        // redraws its counters on it.
        CEventManager::FireEvent(EventSender(this), CEvent::PlayerResUpdate{});
        RefreshContent(nullptr);
    } else if (r == 1) {
        UIPopupTips::ShowLocalized("weapon_factory_queue_full");
    }
}

// An answer of None only clears the flag. Any other button closes the host dialog, if there is
// one, and then opens the store.
void UISuperFactoryCreate::OnClickMoreRes(EButtonType bt) {
    isLongInvalidAdd_ = false;
    if (bt == EButtonType::None) {
        return;
    }
    if (CGameUI* root = root_.get()) {
        root->Close();
    }
    DialogContext context;
    context.tabIndex = 1;
    DialogsPort::Current()->OpenUI("UIStore", &context, true);
}

void UISuperFactoryCreate::OnClickQueueItem(UIUnitQueueItem& item, EPointerFlags flags) {
    if (CompletedPress(flags)) {
        DecQueueUnit(&item, true);
    }
}

// Takes one whole batch off the queue and credits its cost. A missing cell, or a cell showing no
// unit, is ignored.
void UISuperFactoryCreate::DecQueueUnit(UIUnitQueueItem* item, bool bUpdate) {
    const std::shared_ptr<UnitData> unit = item ? item->Data() : nullptr;
    if (!unit || !buildingData_) {
        return;
    }
    const auto it = std::find(queueItems_.begin(), queueItems_.end(), item);
    // The third cell gives index 2; a cell that is not in the list gives -1.
    const int32_t idx = it == queueItems_.end() ? -1 : static_cast<int32_t>(it - queueItems_.begin());
    const std::shared_ptr<JCBuildingCost> cost = unit->RealCost();
    // The size of the batch has to be read while the entry is still in the queue. For an entry of
    // 4 units, the cost is credited for 4.
    const int32_t n = buildingData_->GetProduceQueueCnt(*unit, idx);
    if (cost) {
        BagMgr::Instance()->AddByCost(cost.get(), n);
    }
    // A result of 0 means the entry was removed, and the page is redrawn so the cells match the
    // shortened queue.
    if (buildingData_->DecQueueFromBuildingList(*unit, idx, bUpdate) == 0) {
        RefreshContent(nullptr);
    }
    if (cost) {
        CEventManager::FireEvent(EventSender(this), CEvent::PlayerResUpdate{});
    }
}

void UISuperFactoryCreate::OnCancelErrorProduceQueue() {
    // The refused change is the entry just appended, so that entry is the one taken off and refunded (taking off
    // the head would refund a batch the server holds and keep the refused one). A list that already equals the
    // server's copy has nothing to undo.
    if (!buildingData_ || !buildingData_->IsNeedUpdate()) {
        return;
    }
    // Searches from the last cell back to the first one holding a unit. With three batches, cells
    // 4 and 3 are empty and cell 2 is taken. This relies on the cells having been redrawn after
    // the append, as AddMultipleUnit does.
    for (auto it = queueItems_.rbegin(); it != queueItems_.rend(); ++it) {
        if ((*it)->Data()) {
            // Passes false where a player's press passes true, and returns at once so that only
            // one entry is undone per refusal.
            DecQueueUnit(*it, false);
            return;
        }
    }
}

}  // namespace wendle
