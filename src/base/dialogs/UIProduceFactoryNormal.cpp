// The base-unit production panel of a unit-producing building.
#include "base/dialogs/UIProduceFactoryNormal.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <limits>
#include <string>

#include "app/Global.h"
#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/dialogs/PointerFlags.h"
#include "base/dialogs/UIUnitItem.h"
#include "base/dialogs/UIUnitQueueItem.h"
#include "base/MapBuffData.h"
#include "base/MapBuffMgr.h"
#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/records/BaseRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CellRows.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/WidgetShow.h"
#include "util/game/UtilityScene.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Bounds both the layout rows in `Widgets` and the lookups in `Bind`, so the queue cells run from
// `UIUnitQueueItem0` to `UIUnitQueueItem4` in each.
constexpr int kQueueCells = 5;

void RegisterType(eng::UiTypeTable& table) { table.Register<UIProduceFactoryNormal>("UIProduceFactoryNormal", {}); }

// Exists for the side effect of its initialiser: the type is handed to the type table during
// static initialisation, before a layout can ask for it by name.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

using widget_show::SetShown;

// Widths are computed in double and narrowed to float only here. A null image, or one without a
// rect transform, is left alone.
void SetWidth(eng::Image* img, double w) {
    if (eng::RectTransform* r = img ? img->rectTransform() : nullptr) {
        r->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, static_cast<float>(w));
    }
}

/// The tutorial's interrupt before a refusal.
template <class T>
void GuideInterrupt(const T* sender) {
    if (GuideMgr::Instance()->IsGuideFight()) {
        CEventManager::FireEvent(EventSender(sender), CEvent::GuideInterrupt{});
    }
}

}  // namespace

// `at` is the panel's path inside its host. `UIProduceFactory` passes an empty one because the
// panel sits on the dialog's own object, while `UIProduceFactoryNew` passes `goNormal`.
std::vector<eng::WidgetRow> UIProduceFactoryNormal::Widgets(const std::string& at) {
    using K = eng::WidgetKind;
    // With `at` as `goNormal`, `txtQuick` becomes `goNormal/txtQuick`; with an empty `at` it stays
    // `txtQuick`, without a leading slash.
    const auto in = [&at](const std::string& n) { return at.empty() ? n : at + "/" + n; };
    std::vector<eng::WidgetRow> w;
    // Only a panel on an object of its own needs a row for itself, and that row comes before its
    // children's.
    if (!at.empty()) {
        w.push_back({at, K::Registered, "UIProduceFactoryNormal"});
    }
    // `UIProduceFactory::LayoutHints` looks for the row named exactly `btnQuick` and puts the
    // close button's row right after it, so renaming or dropping that entry also loses the close
    // button's hint.
    for (const char* n : {"txtRemainTime", "txtQuick", "txtQuickFee", "txtLastRemainTime", "txtPeopleCnt", "btnQuick",
                          "imgBlackBg", "imgMiddle", "imgTop"}) {
        w.push_back({in(n), eng::WidgetKindOf(n), {}});
    }
    w.push_back({in("sliderLast"), K::Slider, {}});
    for (int i = 0; i < kQueueCells; ++i) {
        w.push_back({in("UIUnitQueueItem" + std::to_string(i)), K::Registered, "UIUnitQueueItem", {"Image"}});
    }
    // Last, so the cells cloned beside the template cover no other widget of the panel.
    w.push_back({in("goUnits"), K::Go, {}, {"HorizontalLayoutGroup"}});
    // The cell template, saved hidden, its widgets inside one cell: the row of a factory's cells stands on the
    // screen.
    w.push_back(cell_rows::OneCellTemplate(in("UIUnitItem"), "UIUnitItem", {"Image"}));
    return w;
}

void UIProduceFactoryNormal::Awake() { BindBelow(); }

// The fallback for a panel whose host supplied no finder: widgets are searched by name below the
// panel's own object. Does nothing once the panel is bound.
void UIProduceFactoryNormal::BindBelow() {
    if (!bound_) {
        eng::SceneObject& self = GameObject();
        Bind([&self](std::string_view name) { return Utility::FindDeepChild(self, name); });
    }
}

// Only the first call has an effect, whichever finder it brings. A second pass would append the
// queue cells again and add another click listener to `btnQuick`.
void UIProduceFactoryNormal::Bind(const Finder& find) {
    if (bound_) {
        return;
    }
    bound_ = true;
    // The second parameter serves only to deduce the component type from the field being filled;
    // its value is ignored. A missing object or component gives null, which is why later code
    // tests its widgets before use.
    const auto get = [&find]<class T>(std::string_view name, T*) -> T* {
        eng::SceneObject* o = find(name);
        return o ? o->GetComponent<T>() : nullptr;
    };
    txtRemainTime = get("txtRemainTime", txtRemainTime);
    txtQuick = get("txtQuick", txtQuick);
    txtQuickFee = get("txtQuickFee", txtQuickFee);
    txtLastRemainTime = get("txtLastRemainTime", txtLastRemainTime);
    txtPeopleCnt = get("txtPeopleCnt", txtPeopleCnt);
    btnQuick = find("btnQuick");
    sliderLast = get("sliderLast", sliderLast);
    for (int i = 0; i < kQueueCells; ++i) {
        // A cell the layout lacks is skipped and leaves no gap, so a position in `queueItems_`
        // equals the number in the name only while all the earlier cells exist.
        if (auto* cell = get("UIUnitQueueItem" + std::to_string(i), static_cast<UIUnitQueueItem*>(nullptr))) {
            queueItems_.push_back(cell);
        }
    }
    goUnits = find("goUnits");
    unitItme_ = get("UIUnitItem", unitItme_);
    // The template itself never shows a unit; it serves as the source for the cells `RefreshUnits`
    // fills.
    SetShown(unitItme_, false);
    imgBlackBg = get("imgBlackBg", imgBlackBg);
    imgMiddle = get("imgMiddle", imgMiddle);
    imgTop = get("imgTop", imgTop);
    if (auto* b = btnQuick ? btnQuick->GetComponent<eng::Button>() : nullptr) {
        b->onClick.AddListener([this] { OnClickQuick(); });
    }
}

void UIProduceFactoryNormal::OnEnable() { Subscribe(); }

void UIProduceFactoryNormal::OnDisable() { Stop(); }

// Reached both from `OnEnable` and from a host's `OnUIEnable`, possibly several times in one
// showing. Dropping this object's handlers first keeps one of each kind, so an event is not
// handled twice.
void UIProduceFactoryNormal::Subscribe() {
    CEventManager::UnregEventHandler(this);
    CEventManager::RegEventHandler<CEvent::BuildingUpdate>(
        this, [this](const EventSender&, const CEvent::BuildingUpdate& e) {
            // Updates of other buildings are ignored, whereas a `UnitAdd` below refreshes whatever
            // the building, since it can change the people count.
            if (buildingData_ && e.BuildingId == buildingData_->BuildingId()) {
                FoldRefresh();
            }
        });
    CEventManager::RegEventHandler<CEvent::UnitAdd>(
        this, [this](const EventSender&, const CEvent::UnitAdd&) { FoldRefresh(); });
}

void UIProduceFactoryNormal::Stop() { StopQueue(); }

// The host's entry point. Root and building are stored before the refresh because the refresh
// reads the building, and `OnClickMoreRes` later closes the root. With a null building the unit
// cells and the people count keep what they last showed.
void UIProduceFactoryNormal::RefreshContent(CGameUI* root, std::shared_ptr<BuildingData> build) {
    BindBelow();  // the host may show the panel before it woke
    _uiRoot = root;
    buildingData_ = std::move(build);
    RefreshContent();
}

void UIProduceFactoryNormal::RefreshContent() {
    ++refreshes_;
    RefreshQueue();
    RefreshUnits();
    RefreshPeopleCnt();
}

void UIProduceFactoryNormal::RefreshUnits() {
    if (!buildingData_) {
        return;
    }
    canProduceList_ = buildingData_->GetCanProduceUnits();
    FillUnitCells(unitItems_, unitItme_, goUnits, "UIUnitItem", [this](UIUnitItem& cell, const auto& unit) {
        cell.SetShowData(unit, [this](const std::shared_ptr<UnitData>& u, EPointerFlags f) { OnClickUnitItem(u, f); });
    });
}

// Airports count people separately from the other buildings, so all three figures must use the
// same `air` flag. Dereferences `buildingData_`: callers check it for null first.
UIProduceFactoryNormal::People UIProduceFactoryNormal::CountPeople() const {
    People p;
    p.air = buildingData_->IDType() == BUILDING_TYPE::BUILDING_AIRPORT;
    p.owned = UnitMgr::Instance()->GetOwnedPeopleCnt(true, p.air);
    p.queued = UnitMgr::Instance()->GetProducingPeopleCnt(p.air);
    p.cap = BuildingMgr::Instance()->GetMaxPeopleCnt(true, p.air);
    return p;
}

void UIProduceFactoryNormal::RefreshPeopleCnt() {
    if (!buildingData_) {
        return;
    }
    // In 64 bits: owned plus queued of two large counts must not wrap before it is shown or divided.
    const People p = CountPeople();
    if (txtPeopleCnt) {
        txtPeopleCnt->SetText(Localization::GetText(p.air ? "airfield_cap_label" : "others_cap_label",
                                                    text::Format("{0}/{1}", p.owned + p.queued, p.cap)));
    }
    // The label above still shows a zero cap, but the bars divide by it, so they keep their width.
    if (p.cap < 1) {
        return;
    }
    const eng::RectTransform* full = imgBlackBg ? imgBlackBg->rectTransform() : nullptr;
    const double w = full ? full->rect().width : 0;
    const double cap = static_cast<double>(p.cap);
    // Both bars are shares of the background's width, capped at full. With width 200, cap 50, 20
    // owned and 10 queued, the top bar is 80 wide and the middle one 120, so the queued part shows
    // as the 40 between them.
    SetWidth(imgTop, std::min(w * static_cast<double>(p.owned) / cap, w));
    SetWidth(imgMiddle, std::min(w * static_cast<double>(p.owned + p.queued) / cap, w));
}

UIProduceFactoryNormal::HeadWidgets UIProduceFactoryNormal::Head() const {
    return {txtRemainTime, btnQuick, txtQuick, txtQuickFee, sliderLast, txtLastRemainTime};
}

void UIProduceFactoryNormal::OnHeadRun(bool busy) {
    GuideMgr& guide = *GuideMgr::Instance();
    // At guide step 3 the tutorial moves on once more than six of unit 302 are owned, so at the
    // seventh, or as soon as the head is not busy.
    if (guide.GuideFightIndex() == 3 && (UnitMgr::Instance()->GetOwnedUnitCnt(302) > 6 || !busy)) {
        CEventManager::FireEvent(EventSender(this), CEvent::GuideTriggerNext{});
    }
}

// One press can arrive as several calls. Each long-press call adds a unit with `bUpdate` false,
// and the end of the press adds one more with true: three long-press calls and a release try four
// adds, of which only the last asks for the update.
void UIProduceFactoryNormal::OnClickUnitItem(const std::shared_ptr<UnitData>& data, EPointerFlags flags) {
    if (!HasFlag(flags, EPointerFlags::Down_Start)) {
        return;
    }
    if (HasFlag(flags, EPointerFlags::Exit_End) || HasFlag(flags, EPointerFlags::Click_End)) {
        // The end of a press clears an earlier refusal, so the final add is always tried, even
        // when the long press had stopped adding.
        bIsInvalidAdd_ = false;
        bTagLongPress_ = HasFlag(flags, EPointerFlags::Press_Long);
        AddOnceUnit(data, true);
    } else if (HasFlag(flags, EPointerFlags::Press_Long)) {
        bTagLongPress_ = true;
        // After a refusal the held press stops adding, which keeps the same tip or popup from
        // coming up on each further call. During the guide fight only the end of a press adds.
        if (GuideMgr::Instance()->IsGuideFight() || bIsInvalidAdd_) {
            return;
        }
        AddOnceUnit(data, false);
    }
}

// The checks run from level to capacity, resources and queue, and the first to fail decides the
// message. Nothing is paid until the building has accepted the unit.
void UIProduceFactoryNormal::AddOnceUnit(const std::shared_ptr<UnitData>& unit, bool bUpdate) {
    if (!unit || !buildingData_) {
        return;
    }
    if (unit->Level() < 1) {
        // Picks the building named in the message: groups 2 and 3 give the battle lab, 5 the
        // defence lab, and any other group, including 0 for a unit without config, the infantry
        // camp.
        const int32_t group = unit->LocalCfg() ? unit->LocalCfg()->group : 0;
        const BUILDING_TYPE lab = group == 2 || group == 3 ? BUILDING_TYPE::BUILDING_BATTAL_LAB
                                  : group == 5             ? BUILDING_TYPE::BUILDING_DEFENCE_LAB
                                                           : BUILDING_TYPE::BUILDING_INFANTRY_TRAINDINGCAMP;
        const auto research = BuildingMgr::Instance()->GetBuildingDataFromCache(static_cast<int32_t>(lab));
        if (research) {
            UIPopupMessage::Show(Localization::GetText("unlock_before_produce", unit->Name(), research->Name()),
                                 EMessageTipsStyle::ERROR);
        }
        return;
    }
    const People p = CountPeople();
    // Queued units already take up room. With cap 50, 40 owned and 8 queued, 2 places are left: a
    // batch of 2 passes and one of 3 is refused.
    if (p.cap - p.owned - p.queued < unit->OnceStorage()) {
        GuideInterrupt(this);
        UIPopupTips::ShowLocalized("not_enough_storage_msg1");
        return AddFailed();
    }
    const std::shared_ptr<JCBuildingCost> cost = unit->RealCost();
    if (cost && !BagMgr::Instance()->CheckResEnough(cost.get())) {
        GuideInterrupt(this);
        UIPopupDialog::Open1(Localization::GetText("need_resources_title"), Localization::GetText("more_resource_msg"),
                             Localization::GetText("btn_visit_the_store"),
                             [this](EButtonType bt) { OnClickMoreRes(bt); });
        return AddFailed();
    }
    const int32_t r = buildingData_->AddOnceToBuildingList(*unit, bUpdate);
    // Paying only on 0 means a full queue costs nothing. The refresh comes after the payment and
    // the resource event, so it sees the new state.
    if (r == 0) {
        if (cost) {
            BagMgr::Instance()->ConsumeCost(cost.get());
        }
        CEventManager::FireEvent(EventSender(this), CEvent::PlayerResUpdate{});
        RefreshContent();
        return;
    }
    // Any result other than 0 and 1 ends here without a message, and does not mark the press as
    // refused.
    if (r == 1) {
        GuideInterrupt(this);
        UIPopupTips::ShowLocalized("weapon_factory_queue_full");
        return AddFailed();
    }
}

void UIProduceFactoryNormal::AddFailed() {
    bIsInvalidAdd_ = true;
    // A refusal over capacity or resources returns before the building sees the final `bUpdate`,
    // so units added earlier in a long press are requested here instead.
    if (bTagLongPress_ && buildingData_ && buildingData_->IsNeedUpdate()) {
        buildingData_->DoReqUpdateBuildingList();
    }
}

// Mirrors `OnClickUnitItem`: each long-press call removes one with `bUpdate` false, and the end of
// the press removes one more with true.
void UIProduceFactoryNormal::OnClickQueueItem(UIUnitQueueItem& item, EPointerFlags flags) {
    if (!HasFlag(flags, EPointerFlags::Down_Start)) {
        return;
    }
    if (HasFlag(flags, EPointerFlags::Exit_End) || HasFlag(flags, EPointerFlags::Click_End)) {
        DecOnceUnit(item, true);
    } else if (HasFlag(flags, EPointerFlags::Press_Long)) {
        DecOnceUnit(item, false);
    }
}

void UIProduceFactoryNormal::DecOnceUnit(UIUnitQueueItem& item, bool bUpdate) {
    const std::shared_ptr<UnitData> unit = item.Data();
    if (!unit || !buildingData_) {
        return;
    }
    if (const std::shared_ptr<JCBuildingCost> cost = unit->RealCost()) {
        BagMgr::Instance()->AddByCost(cost.get());
        CEventManager::FireEvent(EventSender(this), CEvent::PlayerResUpdate{});
    }
    // The slot is the cell's position in `queueItems_`, or -1 for a cell that is not in the list.
    const auto it = std::find(queueItems_.begin(), queueItems_.end(), &item);
    const int32_t slot = it == queueItems_.end() ? -1 : static_cast<int32_t>(it - queueItems_.begin());
    if (buildingData_->DecOnceFromBuildingList(*unit, slot, bUpdate) == 0) {
        RefreshContent();
    }
}

void UIProduceFactoryNormal::OnClickMoreRes(EButtonType bt) {
    // Cleared for every answer, so that a refused add does not block the next long press.
    bIsInvalidAdd_ = false;
    // `None` leaves the production dialog open; any other button closes it before the store opens.
    if (bt == EButtonType::None) {
        return;
    }
    if (_uiRoot) {
        _uiRoot->Close();
    }
    DialogContext context;
    context.tabIndex = 1;
    DialogsPort::Current()->OpenUI("UIStore", &context, true);
}

}  // namespace wendle
