// The production dialog of a unit-producing building.
#include "hall/base/UIProduceFactory.h"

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
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "guide/tutorial/GuideMgr.h"
#include "hall/base/PointerFlags.h"
#include "hall/base/UIUnitItem.h"
#include "hall/base/UIUnitQueueItem.h"
#include "net/records/BaseRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Runs the dialog in which a building queues units, drops them again or finishes the queue for
// credits. Opening it hands over the building through the context; RefreshContent takes it and
// redraws the queue cells, the unit cells and the population bars. A repeating timer then redraws
// the times and the finish-now price from the list copied at that refresh. Clicks change the
// building's list and refresh at once, while building and unit events go through a one-frame
// delay. Most methods do nothing until a building has been set.
constexpr int kQueueCells = 5;

[[maybe_unused]] const bool kRegistered = [] {
    UIProduceFactory::RegisterClass();
    return true;
}();

void SetShown(eng::SceneObject* o, bool on) {
    if (o) {
        o->SetActive(on);
    }
}
void SetShown(eng::Component* c, bool on) {
    if (c) {
        c->GameObject().SetActive(on);
    }
}

void SetWidth(eng::Image* img, double w) {
    if (eng::RectTransform* r = img ? img->rectTransform() : nullptr) {
        r->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, static_cast<float>(w));
    }
}

/// A whole-second product held to the 32-bit range: times a multiple, a long-idle queue's elapsed seconds would
/// wrap to a negative time and show the queue as barely started.
int32_t Saturated(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// On overflow the result takes the limit with the sign of the true product: a negative time with a
// positive multiple gives the smallest value, two factors of the same sign give the largest.
int64_t TimesSaturated(int64_t a, int64_t b) {
    int64_t out = 0;
    if (__builtin_mul_overflow(a, b, &out)) {
        return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    return out;
}

/// The tutorial's interrupt before a refusal.
void GuideInterrupt(CGameUI& ui) {
    if (GuideMgr::Instance()->IsGuideFight()) {
        ui.FireEvent(CEvent::GuideInterrupt{});
    }
}

}  // namespace

void UIProduceFactory::RegisterClass() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetSpec> w =
        eng::WidgetTable({"txtTitle", "txtRemainTime", "txtQuick", "txtQuickFee", "txtLastRemainTime", "txtPeopleCnt",
                          "btnQuick", "btnClose", "imgBlackBg", "imgMiddle", "imgTop"});
    w.push_back({"sliderLast", K::Slider, {}});
    // The names run from UIUnitQueueItem0 to UIUnitQueueItem4 and must match those Awake builds
    // from the same constant, or the lookup there misses the cell.
    for (int i = 0; i < kQueueCells; ++i) {
        w.push_back({"UIUnitQueueItem" + std::to_string(i), K::Registered, "UIUnitQueueItem", {"Image"}});
    }
    w.push_back({"goUnits", K::Go, {}, {"HorizontalLayoutGroup"}});
    w.push_back({"UIUnitItem", K::Registered, "UIUnitItem", {"Image"}});
    DialogRegistry::Register<UIProduceFactory, CGameUI>(kResKey, true, std::move(w));
}

void UIProduceFactory::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    txtTitle = link->Get<eng::Text>("txtTitle");
    txtRemainTime = link->Get<eng::Text>("txtRemainTime");
    txtQuick = link->Get<eng::Text>("txtQuick");
    txtQuickFee = link->Get<eng::Text>("txtQuickFee");
    txtLastRemainTime = link->Get<eng::Text>("txtLastRemainTime");
    txtPeopleCnt = link->Get<eng::Text>("txtPeopleCnt");
    btnQuick = link->Get("btnQuick");
    sliderLast = link->Get<eng::Slider>("sliderLast");
    for (int i = 0; i < kQueueCells; ++i) {
        if (auto* cell = link->Get<UIUnitQueueItem>("UIUnitQueueItem" + std::to_string(i))) {
            // A cell the layout lacks is skipped, so an index into queueItems_ is a position among
            // the cells found.
            queueItems_.push_back(cell);
        }
    }
    goUnits = link->Get("goUnits");
    unitItme_ = link->Get<UIUnitItem>("UIUnitItem");
    // This cell serves as the template: it stays hidden, and RefreshUnits shows the clones it
    // makes from it.
    SetShown(unitItme_, false);
    imgBlackBg = link->Get<eng::Image>("imgBlackBg");
    imgMiddle = link->Get<eng::Image>("imgMiddle");
    imgTop = link->Get<eng::Image>("imgTop");
    link->AddClickEvent("btnClose", [this] { OnClickClose(); });
    link->AddClickEvent("btnQuick", [this] { OnClickQuick(); });
    RefreshContent();
}

void UIProduceFactory::OnUIEnable() {
    RefreshContent();
    CEventManager::UnregEventHandler(this);  // an open request reaching the shown dialog runs this again
    RegEventHandler<CEvent::BuildingUpdate>([this](const EventSender&, const CEvent::BuildingUpdate& e) {
        // Updates of other buildings are ignored, whereas a UnitAdd below refreshes for any unit
        // because it can change the population figures.
        if (buildingData_ && e.BuildingId == buildingData_->BuildingId()) {
            OnBuildingEvent();
        }
    });
    RegEventHandler<CEvent::UnitAdd>([this](const EventSender&, const CEvent::UnitAdd&) { OnBuildingEvent(); });
}

void UIProduceFactory::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    // Nothing shows the head while the dialog is hidden: the timer stops here and the next enable's refresh
    // starts it again, so a hidden dialog does not keep ticking.
    CancelInvoke(&UIProduceFactory::RefreshFirstContent);
    // A refresh still waiting for its frame is dropped together with its flag; the next enable
    // redraws everything anyway.
    if (delayCor_) {
        StopRoutine(delayCor_);
        delayCor_ = {};
    }
    bNeedRefresh_ = false;
}

bool UIProduceFactory::HeadTimerRunning() const { return IsInvoking(&UIProduceFactory::RefreshFirstContent); }

void UIProduceFactory::RefreshContent() {
    if (uicontext && uicontext->customContex.has_value()) {
        const auto* b = std::any_cast<std::shared_ptr<BuildingData>>(&uicontext->customContex);
        // A context that holds another type or a null building ends the refresh here, leaving the
        // dialog as it was drawn before.
        if (!b || !*b) {
            return;
        }
        buildingData_ = *b;
        // The context is used once. Later refreshes, from the events or the clicks, find none and
        // keep working on buildingData_.
        uicontext.reset();
    }
    ++refreshes_;
    if (buildingData_ && txtTitle) {
        txtTitle->SetText(buildingData_->Name());
    }
    RefreshQueue();
    RefreshUnits();
    RefreshPeopleCnt();
}

void UIProduceFactory::RefreshQueue() {
    if (!buildingData_) {
        return;
    }
    // The list is copied, so the timer's redraws work on this snapshot until the next refresh. A
    // building without a list counts as an empty queue.
    producingList_.clear();
    if (const auto* list = buildingData_->GetProducingList()) {
        producingList_ = *list;
    }
    for (size_t i = 0; i < queueItems_.size(); ++i) {
        // Entries beyond the number of cells are not drawn, yet they stay in producingList_ and
        // still count towards the total time and the price.
        if (i < producingList_.size()) {
            queueItems_[i]->SetShowData(producingList_[i],
                                        [this](UIUnitQueueItem& item, EPointerFlags f) { OnClickQueueItem(item, f); });
        } else {
            // Cells past the end of the list are bound to nothing, which clears what an earlier,
            // longer queue left in them and drops their click callback.
            queueItems_[i]->SetShowData(nullptr, nullptr);
        }
    }
    RefreshFirst();
}

void UIProduceFactory::RefreshUnits() {
    if (!buildingData_) {
        return;
    }
    canProduceList_ = buildingData_->GetCanProduceUnits();
    for (size_t i = 0; i < canProduceList_.size(); ++i) {
        // Cells are cloned on demand and then reused: going from 3 units to 5 adds two clones, and
        // going back to 3 hides the last two in the loop below.
        if (i >= unitItems_.size()) {
            if (!unitItme_ || !goUnits) {
                break;
            }
            eng::SceneObject* clone = eng::Instantiate(unitItme_->GameObject(), &goUnits->transform());
            auto* cell = clone ? clone->GetComponent<UIUnitItem>() : nullptr;
            if (!cell) {
                break;
            }
            clone->SetName("UIUnitItem" + std::to_string(i));
            unitItems_.push_back(cell);
        }
        UIUnitItem* cell = unitItems_[i];
        // Needed for new and reused cells alike: the template was hidden in Awake, and a reused
        // cell may have been hidden by a shorter list.
        SetShown(cell, true);
        cell->SetShowData(canProduceList_[i],
                          [this](const std::shared_ptr<UnitData>& u, EPointerFlags f) { OnClickUnitItem(u, f); });
    }
    for (size_t i = canProduceList_.size(); i < unitItems_.size(); ++i) {
        SetShown(unitItems_[i], false);
    }
}

// Needs buildingData_ to be set, which both callers check first. An airport counts air units
// against the air limit; other buildings use the figures for the rest.
UIProduceFactory::People UIProduceFactory::CountPeople() const {
    People p;
    p.air = buildingData_->IDType() == BUILDING_TYPE::BUILDING_AIRPORT;
    p.owned = UnitMgr::Instance()->GetOwnedPeopleCnt(true, p.air);
    p.queued = UnitMgr::Instance()->GetProducingPeopleCnt(p.air);
    p.cap = BuildingMgr::Instance()->GetMaxPeopleCnt(true, p.air);
    return p;
}

void UIProduceFactory::RefreshPeopleCnt() {
    if (!buildingData_) {
        return;
    }
    // In 64 bits: owned plus queued of two large counts must not wrap before it is shown or divided.
    const People p = CountPeople();
    if (txtPeopleCnt) {
        txtPeopleCnt->SetText(Localization::GetText(p.air ? "airfield_cap_label" : "others_cap_label",
                                                    text::Format("{0}/{1}", p.owned + p.queued, p.cap)));
    }
    // Without a positive cap there is nothing to divide by, so the bars keep their last widths
    // while the text above is still updated.
    if (p.cap < 1) {
        return;
    }
    const eng::RectTransform* full = imgBlackBg ? imgBlackBg->rectTransform() : nullptr;
    const double w = full ? full->rect().width : 0;
    const double cap = static_cast<double>(p.cap);
    // With a background 200 wide, a cap of 50, 20 owned and 10 queued, the top bar becomes 80 wide
    // and the middle one 120, so the queued share is the part reaching past the top bar. Both stop
    // at the full width when the cap is exceeded.
    SetWidth(imgTop, std::min(w * static_cast<double>(p.owned) / cap, w));
    SetWidth(imgMiddle, std::min(w * static_cast<double>(p.owned + p.queued) / cap, w));
}

void UIProduceFactory::RefreshFirst() {
    if (!buildingData_) {
        return;
    }
    // Cancelling first keeps a single timer however often the content is refreshed. The repeating
    // call first fires after kHeadRate, hence the direct call below, which draws the times without
    // that delay.
    CancelInvoke(&UIProduceFactory::RefreshFirstContent);
    InvokeRepeating(&UIProduceFactory::RefreshFirstContent, kHeadRate, kHeadRate);
    RefreshFirstContent();
}

void UIProduceFactory::RefreshFirstContent() {
    const bool busy = !producingList_.empty();
    SetShown(txtRemainTime, busy);
    SetShown(btnQuick, busy);
    SetShown(sliderLast, busy);
    SetShown(txtLastRemainTime, busy);
    GuideMgr& guide = *GuideMgr::Instance();
    // This tutorial step ends once more than 6 of unit 302 are owned or the queue is empty. The
    // test stands before the early return below because an empty queue would otherwise leave
    // before it could count.
    if (guide.GuideFightIndex() == 3 && (UnitMgr::Instance()->GetOwnedUnitCnt(302) > 6 || !busy)) {
        FireEvent(CEvent::GuideTriggerNext{});
    }
    if (!busy || !buildingData_) {
        // With an empty queue the timer stops itself; the next RefreshFirst starts it again.
        CancelInvoke(&UIProduceFactory::RefreshFirstContent);
        return;
    }
    // A saving of 0.2 leaves a factor of 0.8. The clamp keeps a saving above 1 from giving
    // negative times and a negative one from lengthening them.
    const double factor = std::clamp(1.0 - buildingData_->GetProduceSaveTime(), 0.0, 1.0);
    // The head is one unit of the first slot, not the whole slot; the total below covers every
    // unit in the queue.
    const double head = factor * producingList_.front()->ProduceOneTime();
    double all = 0;
    for (const std::shared_ptr<UnitData>& slot : producingList_) {
        // In double: one-unit time times the count of a full slot stays exact where an int product could wrap.
        all += static_cast<double>(slot->ProduceOneTime()) * slot->ProduceCnt();
    }
    const double total = factor * all;

    const int64_t start = buildingData_->GetProduceStartTime();
    const int64_t now = Utility::GetServerTime();
    const MapBuffMgr& buffs = *MapBuffMgr::Instance();
    const std::shared_ptr<MapBuffData> boost =
        buffs.GetValidBuff(MapBuffType::Type4, MapBuffArgsType::TimeGoesMultiple);
    const int64_t mult = buffs.SpawnUnitTimeGoes();
    int32_t elapsed = 0;
    if (boost && boost->Start() > start) {
        const int64_t boostStart = boost->Start();
        // When the boost began after production did, the time before it counts once and the time
        // since it is multiplied. With start 1000, boost at 1060, now 1100 and a multiple of 2,
        // that is 40 * 2 + 60 = 140 seconds. A boost start still ahead of the server time adds
        // nothing negative.
        elapsed = Saturated(std::max<int64_t>(TimesSaturated(now - boostStart, mult), 0) + (boostStart - start));
    } else {
        // Otherwise the multiple applies to the whole time since the start: 100 seconds at a
        // multiple of 2 count as 200.
        elapsed = Saturated(TimesSaturated(now - start, mult));
    }
    const double remainTotal = std::max(total - elapsed, 0.0);
    if (txtRemainTime) {
        txtRemainTime->SetText(Utility::ToDHM(static_cast<int32_t>(remainTotal)));
    }
    const double remainHead = std::max(head - elapsed, 0.0);
    if (txtLastRemainTime) {
        txtLastRemainTime->SetText(Utility::ToDHM(static_cast<int32_t>(remainHead)));
    }
    if (sliderLast) {
        // With a head of 40 seconds and 10 elapsed, 30 remain and the slider stands at 0.25. A
        // head of zero length shows an empty slider instead of dividing by zero.
        sliderLast->SetValue(head > 0 ? static_cast<float>(1 - remainHead / head) : 0.0f);
    }
    // The price rounds a started second up while the text above cuts it off: 90.4 seconds left
    // read as 90 but are priced as 91. The result is kept in quickFeeCnt_ for OnClickQuick, which
    // checks the credits against the price last drawn.
    quickFeeCnt_ = Global::TimeToCredits(Saturated(static_cast<int64_t>(std::ceil(remainTotal))));
    if (txtQuick) {
        txtQuick->SetText(Localization::GetText(quickFeeCnt_ < 1 ? "str_buy_free" : "speed_construct_label"));
    }
    Global::SetTextContent(txtQuickFee, EType::TYPE_CREDIT, quickFeeCnt_, true, "N0");
}

void UIProduceFactory::OnClickUnitItem(const std::shared_ptr<UnitData>& data, EPointerFlags flags) {
    if (!HasFlag(flags, EPointerFlags::Down_Start)) {
        return;
    }
    // The end of a press is tested before the long press because the flags can be set together:
    // the release of a held press belongs here, where the unit is added with bUpdate true, unlike
    // the repeats during the hold.
    if (HasFlag(flags, EPointerFlags::Exit_End) || HasFlag(flags, EPointerFlags::Click_End)) {
        // A finished press lifts the block left by an earlier refusal, so this attempt goes
        // through the checks again.
        bIsInvalidAdd_ = false;
        bTagLongPress_ = HasFlag(flags, EPointerFlags::Press_Long);
        AddOnceUnit(data, true);
    } else if (HasFlag(flags, EPointerFlags::Press_Long)) {
        bTagLongPress_ = true;
        // A held press adds nothing during the tutorial fight. After a refusal its repeats stop as
        // well, so the same tip or dialog does not come up again while the finger stays down.
        if (GuideMgr::Instance()->IsGuideFight() || bIsInvalidAdd_) {
            return;
        }
        AddOnceUnit(data, false);
    }
}

void UIProduceFactory::AddOnceUnit(const std::shared_ptr<UnitData>& unit, bool bUpdate) {
    if (!unit || !buildingData_) {
        return;
    }
    if (unit->Level() < 1) {
        const int32_t group = unit->LocalCfg() ? unit->LocalCfg()->group : 0;
        // Chooses the building to name in the message: groups 2 and 3 go to the first lab, 5 to
        // the second, and anything else, including a unit without a config, to the infantry camp.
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
    // Queued units take up room as well: with a cap of 50, 40 owned and 8 queued, 2 places are
    // left and a unit that needs 3 is refused.
    if (p.cap - p.owned - p.queued < unit->OnceStorage()) {
        GuideInterrupt(*this);
        UIPopupTips::ShowLocalized("not_enough_storage_msg1");
        return AddFailed();
    }
    const std::shared_ptr<JCBuildingCost> cost = unit->RealCost();
    if (cost && !BagMgr::Instance()->CheckResEnough(cost.get())) {
        GuideInterrupt(*this);
        UIPopupDialog::Open1(Localization::GetText("need_resources_title"), Localization::GetText("more_resource_msg"),
                             Localization::GetText("btn_visit_the_store"),
                             [this](EButtonType bt) { OnClickMoreRes(bt); });
        return AddFailed();
    }
    // The cost is taken after the building has accepted the unit, so a full queue costs the player
    // nothing.
    const int32_t r = buildingData_->AddOnceToBuildingList(*unit, bUpdate);
    if (r == 0) {
        if (cost) {
            BagMgr::Instance()->ConsumeCost(cost.get());
        }
        FireEvent(CEvent::PlayerResUpdate{});
        RefreshContent();
        return;
    }
    if (r == 1) {
        GuideInterrupt(*this);
        UIPopupTips::ShowLocalized("weapon_factory_queue_full");
        return AddFailed();
    }
}

void UIProduceFactory::AddFailed() {
    bIsInvalidAdd_ = true;
    // Units added during a hold went in with bUpdate false. When a refusal cuts the hold short,
    // the building is asked whether an update is still due, and it is requested here instead of
    // waiting for the release.
    if (bTagLongPress_ && buildingData_ && buildingData_->IsNeedUpdate()) {
        buildingData_->DoReqUpdateBuildingList();
    }
}

void UIProduceFactory::OnClickQueueItem(UIUnitQueueItem& item, EPointerFlags flags) {
    if (!HasFlag(flags, EPointerFlags::Down_Start)) {
        return;
    }
    if (HasFlag(flags, EPointerFlags::Exit_End) || HasFlag(flags, EPointerFlags::Click_End)) {
        DecOnceUnit(item, true);
    } else if (HasFlag(flags, EPointerFlags::Press_Long)) {
        DecOnceUnit(item, false);
    }
}

void UIProduceFactory::DecOnceUnit(UIUnitQueueItem& item, bool bUpdate) {
    // Holding the unit by its own pointer keeps it alive while the refresh below rebinds the cell
    // it came from.
    const std::shared_ptr<UnitData> unit = item.Data();
    if (!unit || !buildingData_) {
        return;
    }
    if (const std::shared_ptr<JCBuildingCost> cost = unit->RealCost()) {
        BagMgr::Instance()->AddByCost(cost.get());
        FireEvent(CEvent::PlayerResUpdate{});
    }
    const auto it = std::find(queueItems_.begin(), queueItems_.end(), &item);
    // The slot is the cell's position in the row, which tells apart two slots holding the same
    // unit; -1 stands for a cell outside the row.
    const int32_t slot = it == queueItems_.end() ? -1 : static_cast<int32_t>(it - queueItems_.begin());
    if (buildingData_->DecOnceFromBuildingList(*unit, slot, bUpdate) == 0) {
        RefreshContent();
    }
}

void UIProduceFactory::OnClickQuick() {
    // The button is hidden while the queue is empty, so a click that still arrives then is
    // ignored.
    if (!buildingData_ || !btnQuick || !btnQuick->ActiveSelf()) {
        return;
    }
    // A price of 0, shown with the free label, skips the credit check. Nothing is deducted here;
    // the method just sends the request for the building.
    if (quickFeeCnt_ > 0 && !BagMgr::Instance()->CheckResEnough(EType::TYPE_CREDIT, quickFeeCnt_, 0)) {
        GuideInterrupt(*this);
        UIPopupDialog::ShowBuyCredits([this](EButtonType b) { OnGoToPay(b); }, nullptr);
        return;
    }
    UnitMgr::Instance()->ReqCompletedProduceUnit(buildingData_->BuildingId());
}

void UIProduceFactory::OnGoToPay(EButtonType btp) {
    if (btp == EButtonType::Button1) {
        Global::ShowPay(false, false);
    }
}

void UIProduceFactory::OnClickMoreRes(EButtonType bt) {
    // The block is lifted whichever button was pressed, so adding works again even when the player
    // dismisses the dialog and stays here.
    bIsInvalidAdd_ = false;
    if (bt == EButtonType::None) {
        return;
    }
    Close();
    DialogContext context;
    context.tabIndex = 1;
    DialogsPort::Current()->OpenUI("UIStore", &context, true);
}

void UIProduceFactory::OnClickClose() {
    Close();
    // At this tutorial step closing the dialog is what moves the guide on.
    if (GuideMgr::Instance()->GuideFightIndex() == 4) {
        FireEvent(CEvent::GuideTriggerNext{});
    }
}

void UIProduceFactory::OnBuildingEvent() {
    if (delayCor_) {
        // Restarting the wait folds a burst of events into one refresh: three updates in the same
        // frame redraw the dialog once, in the frame after.
        StopRoutine(delayCor_);
    }
    bNeedRefresh_ = true;
    delayCor_ = StartRoutine(DelayRefresh());
}

eng::Routine UIProduceFactory::DelayRefresh() {
    co_await eng::NextFrame{};
    // The handle is cleared before the refresh because the routine is about to end; a later event
    // or disable then has no finished routine to stop.
    delayCor_ = {};
    if (bNeedRefresh_) {
        bNeedRefresh_ = false;
        RefreshContent();
    }
}

}  // namespace wendle
