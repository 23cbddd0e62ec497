// The equipment page of the super-weapon factory.
#include "base/dialogs/UISuperFactoryEquip.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "base/buildings/BuildingData.h"
#include "base/dialogs/PointerFlags.h"
#include "base/dialogs/UIEquipSuperUnitItem.h"
#include "base/dialogs/UISuperUnitItem.h"
#include "base/units/UnitData.h"
#include "base/weapons/SuperWeaponMgr.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UIUtils.h"
#include "ui/framework/CellRows.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Runs the page where super units are chosen for battle. Static setup hands the page's fields and
// cell rows to the UI type tables, Awake switches the templates off, and RefreshContent stores the
// factory and redraws the three parts. A press on a unit cell travels through OnClickUnitItem and
// AddCarryWeapon to SuperWeaponMgr, which owns the chosen counts; the page redraws them when
// SynEquipSuperWeaponCnt arrives. Chosen cells and placeholders are destroyed and cloned again
// each time, while unit cells are kept and reused.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UISuperFactoryEquip;
    eng::UiField equips = MemberObjectRef<&T::_goEquipParent>("_goEquipParent");
    equips.refType = "HorizontalLayoutGroup";  // the chosen cells sit in a row
    eng::UiField autoFill = MemberObjectRef<&T::_btnAutoFill>("_btnAutoFill");
    autoFill.refType = "Button";  // the object carries the button
    eng::UiField units = MemberObjectRef<&T::_goUnitsParent>("_goUnitsParent");
    units.refType = "HorizontalLayoutGroup";  // the unit cells sit in a row
    std::vector<eng::UiField> f;
    f.push_back(std::move(equips));
    f.push_back(MemberComponentRef<UIEquipSuperUnitItem, &T::_equipItem>("_equipItem", "UIEquipSuperUnitItem"));
    f.push_back(MemberObjectRef<&T::_equipAdd>("_equipAdd"));
    f.push_back(std::move(autoFill));
    f.push_back(std::move(units));
    f.push_back(MemberComponentRef<UISuperUnitItem, &T::_unitItem>("_unitItem", "UISuperUnitItem"));
    table.Register<T>("UISuperFactoryEquip", std::move(f));
}

// The value itself is not read: the initializer runs for its side effects, so the fields and
// widget rows are declared during static initialization, without a call from elsewhere.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    // The rows of chosen and of unit cells, each cell template saved hidden, pressed on its image and holding its
    // widgets inside one cell, so a row's cells stand side by side on the screen.
    using K = eng::WidgetKind;
    using cell_rows::OneCellTemplate;
    eng::WidgetRow add{"_equipAdd", K::Img, {}};
    // Saved hidden like the two cell templates; RefreshEquips switches on each clone it makes, not
    // this object.
    add.inactive = true;
    eng::DeclareOwnWidgets("UISuperFactoryEquip", {{"_goEquipParent", K::Registered, "HorizontalLayoutGroup"},
                                                   OneCellTemplate("_equipItem", "UIEquipSuperUnitItem", {"Image"}),
                                                   std::move(add),
                                                   {"_goUnitsParent", K::Registered, "HorizontalLayoutGroup"},
                                                   OneCellTemplate("_unitItem", "UISuperUnitItem", {"Image"})});
    return true;
}();

using widget_show::SetShown;

}  // namespace

void UISuperFactoryEquip::Awake() {
    if (eng::SceneObject* btn = _btnAutoFill.get()) {
        if (auto* b = btn->GetComponent<eng::Button>()) {
            b->onClick.AddListener([this] { OnAutoFillClick(); });
        }
    }
    // The templates only give their clones: they are not cells of the row or the list themselves.
    if (UIEquipSuperUnitItem* item = _equipItem.get()) {
        item->GameObject().SetActive(false);
    }
    SetShown(_equipAdd.get(), false);
    if (UISuperUnitItem* item = _unitItem.get()) {
        item->GameObject().SetActive(false);
    }
}

void UISuperFactoryEquip::OnEnable() {
    // Unregistering first keeps a repeated enable from leaving two handlers, which would rebuild
    // the row twice for one event.
    CEventManager::UnregEventHandler(this);
    CEventManager::RegEventHandler<CEvent::SynEquipSuperWeaponCnt>(
        this,
        [this](const EventSender&, const CEvent::SynEquipSuperWeaponCnt& e) { OnSynEquipSuperWeaponCnt(e.target); });
}

void UISuperFactoryEquip::OnDisable() {
    CEventManager::UnregEventHandler(this);
    // The pending choices leave here, after the handlers are gone, so an event raised during the
    // request no longer reaches this page.
    SuperWeaponMgr::Instance()->ReqCarryWeapon();
}

void UISuperFactoryEquip::RefreshContent(std::shared_ptr<BuildingData> tmpData) {
    // A null argument keeps the factory from the last call, so the page can be redrawn without
    // passing it again. Before a first factory is known the call changes nothing.
    if (tmpData) {
        buildingData_ = std::move(tmpData);
    }
    if (!buildingData_) {
        return;
    }
    RefreshEquips();
    RefreshAutoFill();
    RefreshUnits();
}

// Both lists hold clones only, so the templates survive. The lists are emptied right after the
// objects are destroyed, because the raw pointers in them must not be used again.
void UISuperFactoryEquip::ClearEquipList() {
    for (UIEquipSuperUnitItem* item : equipList_) {
        eng::Destroy(&item->GameObject());
    }
    for (eng::SceneObject* add : equipAddList_) {
        eng::Destroy(add);
    }
    equipList_.clear();
    equipAddList_.clear();
}

void UISuperFactoryEquip::RefreshEquips() {
    // Taken as a value of its own, so the loop below does not depend on the manager's set staying
    // unchanged while cells are built.
    const SuperWeaponMgr::CarrySet carried = SuperWeaponMgr::Instance()->GetCarryWeaponWithCache();
    ClearEquipList();
    eng::SceneObject* parent = _goEquipParent.get();
    if (!parent) {
        return;
    }
    if (UIEquipSuperUnitItem* tmpl = _equipItem.get()) {
        for (const auto& [type, count] : carried) {
            // A type whose count has dropped to zero can still be in the set but gets no cell:
            // counts 2, 0 and 1 give two cells, numbered 0 and 1.
            if (count < 1) {
                continue;
            }
            eng::SceneObject* clone = eng::Instantiate(tmpl->GameObject(), &parent->transform());
            auto* cell = clone ? clone->GetComponent<UIEquipSuperUnitItem>() : nullptr;
            if (!cell) {
                continue;
            }
            // The number comes from the list's size, not from the position in the set, so skipped
            // types leave no gaps in the names.
            clone->SetName("UIEquipSuperUnitItem" + std::to_string(equipList_.size()));
            // The count is clamped before it is narrowed: 3,000,000,000 is shown as 2,147,483,647
            // instead of wrapping to a negative number.
            cell->InitUI(static_cast<int32_t>(type),
                         static_cast<int32_t>(std::min<int64_t>(count, std::numeric_limits<int32_t>::max())));
            // The clone starts inactive, as its template is, and is switched on only once InitUI
            // has filled it.
            clone->SetActive(true);
            equipList_.push_back(cell);
        }
    }
    if (eng::SceneObject* add = _equipAdd.get()) {
        // Cloned after the chosen cells into the same parent, so they come last in the row. Their
        // number does not depend on the choices: three chosen types give five objects.
        for (int i = 0; i < kPlaceholders; ++i) {
            eng::SceneObject* clone = eng::Instantiate(*add, &parent->transform());
            if (!clone) {
                continue;
            }
            clone->SetName("EquipAdd" + std::to_string(i));
            clone->SetActive(true);
            equipAddList_.push_back(clone);
        }
    }
}

void UISuperFactoryEquip::RefreshAutoFill() {
    // Read before the button is looked up, so the state that OnAutoFillClick and AutoFill() use is
    // current even in a layout without the button.
    isAutoFill_ = SuperWeaponMgr::Instance()->IsAutoFill();
    eng::SceneObject* btn = _btnAutoFill.get();
    if (!btn) {
        return;
    }
    UIUtils::SetUIGray(btn, !isAutoFill_);
    if (eng::SceneObject* tip = btn->FindChild("tip")) {
        if (auto* t = tip->GetComponent<eng::Text>()) {
            t->SetText(Localization::GetText("sp_tips12") + "<color=7895ab><size=16>" +
                       Localization::GetText("sp_tips13") + "</size></color>");
        }
    }
}

// Reuses cells by position and clones only what is lacking. Going from five units to three refills
// cells 0 to 2 and hides 3 and 4; going back to five needs no new clone.
void UISuperFactoryEquip::RefreshUnits() {
    if (!buildingData_) {
        return;
    }
    canProduceList_ = buildingData_->GetCanProduceUnits();
    for (size_t i = 0; i < canProduceList_.size(); ++i) {
        if (i >= unitItems_.size()) {
            UISuperUnitItem* tmpl = _unitItem.get();
            eng::SceneObject* parent = _goUnitsParent.get();
            // The loop must stop here, not skip ahead: cell i belongs to unit i, and a later clone
            // would be stored at a lower index than the one read below.
            if (!tmpl || !parent) {
                break;
            }
            eng::SceneObject* clone = eng::Instantiate(tmpl->GameObject(), &parent->transform());
            auto* cell = clone ? clone->GetComponent<UISuperUnitItem>() : nullptr;
            if (!cell) {
                break;
            }
            clone->SetName("EquipUnitItem" + std::to_string(i));
            unitItems_.push_back(cell);
        }
        UISuperUnitItem* cell = unitItems_[i];
        cell->GameObject().SetActive(true);
        // Set on reused cells too, since position i may now stand for another unit than at the
        // last refresh.
        cell->SetShowData(
            canProduceList_[i], [this](const std::shared_ptr<UnitData>& u, EPointerFlags f) { OnClickUnitItem(u, f); },
            UISuperUnitItemType::Equip);
    }
    // Hides cells left over from a longer list. If cloning stopped early there are fewer cells
    // than units and this loop does not run.
    for (size_t i = canProduceList_.size(); i < unitItems_.size(); ++i) {
        unitItems_[i]->GameObject().SetActive(false);
    }
}

void UISuperFactoryEquip::OnClickUnitItem(const std::shared_ptr<UnitData>& data, EPointerFlags flags) {
    // Pointer flags that are not a completed press are ignored, so one finished press asks for one
    // more unit.
    if (CompletedPress(flags)) {
        AddCarryWeapon(data, 1);
    }
}

void UISuperFactoryEquip::AddCarryWeapon(const std::shared_ptr<UnitData>& data, int32_t number) {
    if (!data) {
        return;
    }
    // Asked by type before anything is changed, so a refused press leaves the pending choices as
    // they were.
    if (SuperWeaponMgr::Instance()->GetCanCarryCnt(data->TypeID()) < 1) {
        UIPopupMessage::Show(Localization::GetText("sp_tips17"), EMessageTipsStyle::ERROR);
        return;
    }
    SuperWeaponMgr::Instance()->SyncCarryWeapon(data, number);
}

void UISuperFactoryEquip::OnAutoFillClick() {
    // Uses the state of the last RefreshAutoFill instead of asking the manager; with auto-fill on,
    // the click does nothing.
    if (!isAutoFill_) {
        UIPopupMessage::Show(Localization::GetText("sp_tips16"), EMessageTipsStyle::IDLE);
    }
}

void UISuperFactoryEquip::OnSynEquipSuperWeaponCnt(const std::shared_ptr<UnitData>& target) {
    if (target) {
        for (UISuperUnitItem* cell : unitItems_) {
            // Only the cell of the changed type updates its remaining count; the other unit cells
            // are left alone.
            if (cell->UnitType() == target->TypeID()) {
                cell->OnSynEquipRemainSuperWeaponCnt();
                break;
            }
        }
    }
    // Outside the null test on purpose of the row: an event without a target still rebuilds the
    // chosen cells.
    RefreshEquips();
}

}  // namespace wendle
