// A factory page's queue, its head refresh, its finish-now request and its folded refresh.
#include "base/dialogs/FactoryPageBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/Global.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/dialogs/UIUnitQueueItem.h"
#include "base/MapBuffData.h"
#include "base/MapBuffMgr.h"
#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "config/items/JCItemData.gen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupDialog.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using widget_show::SetShown;

/// A whole-second product held to the 32-bit range: times a multiple, a long-idle queue's elapsed seconds would
/// wrap to a negative time and show the queue as barely started.
int32_t Saturated(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The product, or the nearer 64-bit limit when it does not fit. An overflowing product has no zero
// factor, so the signs alone decide the limit: 2^62 times -4 gives the minimum.
int64_t TimesSaturated(int64_t a, int64_t b) {
    int64_t out = 0;
    if (__builtin_mul_overflow(a, b, &out)) {
        return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    return out;
}

}  // namespace

bool FactoryPageBase::HeadTimerRunning() const { return IsInvoking(&FactoryPageBase::RefreshFirstContent); }

// Copies the building's queue and shows it in the slots, emptying the slots left over. Entries
// beyond the last slot are not drawn, but stay in producingList_ and count towards the total time
// and the fee.
void FactoryPageBase::RefreshQueue() {
    if (!buildingData_) {
        return;
    }
    producingList_.clear();
    if (const auto* list = buildingData_->GetProducingList()) {
        producingList_ = *list;
    }
    for (size_t i = 0; i < queueItems_.size(); ++i) {
        if (i < producingList_.size()) {
            queueItems_[i]->SetShowData(producingList_[i],
                                        [this](UIUnitQueueItem& item, EPointerFlags f) { OnClickQueueItem(item, f); });
        } else {
            queueItems_[i]->SetShowData(nullptr, nullptr);
        }
    }
    // The old timer is cancelled first, so repeated refreshes do not stack timers. The direct call
    // comes last because it cancels the timer again when the queue is empty; made earlier, it
    // would leave a timer running for nothing.
    CancelInvoke(&FactoryPageBase::RefreshFirstContent);
    InvokeRepeating(&FactoryPageBase::RefreshFirstContent, kHeadRate, kHeadRate);
    RefreshFirstContent();
}

// Recomputes the times, slider and fee from the server clock on each tick, so a late tick causes
// no drift. `head` is one unit of the first entry, `all` every unit in the queue. Entries of 3
// units at 100 s and 2 at 60 s with a saving of 0.25 give 75 and 315; after 30 s, 45 and 285
// remain and the slider stands at 0.4.
void FactoryPageBase::RefreshFirstContent() {
    const HeadWidgets w = Head();
    const bool busy = !producingList_.empty();
    SetShown(w.remainTime, busy);
    SetShown(w.quick, busy);
    SetShown(w.slider, busy);
    SetShown(w.lastRemainTime, busy);
    OnHeadRun(busy);
    if (!busy || !buildingData_) {
        CancelInvoke(&FactoryPageBase::RefreshFirstContent);
        return;
    }
    const double factor = std::clamp(1.0 - buildingData_->GetProduceSaveTime(), 0.0, 1.0);
    const double head = factor * producingList_.front()->ProduceOneTime();
    double all = 0;
    for (const std::shared_ptr<UnitData>& entry : producingList_) {
        // In double: one-unit time times a batch's count stays exact where a 32-bit product could wrap.
        all += static_cast<double>(entry->ProduceOneTime()) * entry->ProduceCnt();
    }
    all *= factor;

    const int64_t start = buildingData_->GetProduceStartTime();
    const int64_t now = Utility::GetServerTime();
    const MapBuffMgr& buffs = *MapBuffMgr::Instance();
    const std::shared_ptr<MapBuffData> boost =
        buffs.GetValidBuff(MapBuffType::Type4, MapBuffArgsType::TimeGoesMultiple);
    const int64_t mult = buffs.SpawnUnitTimeGoes();
    int32_t elapsed = 0;
    // A boost that began after production speeds up only the seconds since its own start. With
    // start 100, boost 130, now 150 and a multiple of 2, elapsed is 20 * 2 + 30 = 70. In the other
    // case the multiple applies to the whole span.
    if (boost && boost->Start() > start) {
        const int64_t boostStart = boost->Start();
        elapsed = Saturated(std::max<int64_t>(TimesSaturated(now - boostStart, mult), 0) + (boostStart - start));
    } else {
        elapsed = Saturated(TimesSaturated(now - start, mult));
    }
    const double remainAll = std::max(all - elapsed, 0.0);
    if (w.remainTime) {
        w.remainTime->SetText(Utility::ToDHM(static_cast<int32_t>(remainAll)));
    }
    const double remainHead = std::max(head - elapsed, 0.0);
    if (w.lastRemainTime) {
        w.lastRemainTime->SetText(Utility::ToDHM(static_cast<int32_t>(remainHead)));
    }
    if (w.slider) {
        // A head time of 0, as with a full saving, would otherwise divide by zero.
        w.slider->SetValue(head > 0 ? static_cast<float>(1 - remainHead / head) : 0.0f);
    }
    // Rounded up, so a remaining fraction of a second is priced as a whole one. OnClickQuick
    // relies on this stored fee, which is as old as the last refresh.
    quickFeeCnt_ = Global::TimeToCredits(Saturated(static_cast<int64_t>(std::ceil(remainAll))));
    if (w.quickLabel) {
        w.quickLabel->SetText(Localization::GetText(quickFeeCnt_ < 1 ? "str_buy_free" : "speed_construct_label"));
    }
    Global::SetTextContent(w.quickFee, EType::TYPE_CREDIT, static_cast<int64_t>(quickFeeCnt_), true, "N0");
}

// Requests completion of the building's production if the quick button is showing and the credits
// suffice. A fee below 1 skips the credit check. When credits are short, nothing is requested: a
// running tutorial fight is interrupted and the purchase question opens.
void FactoryPageBase::OnClickQuick() {
    const eng::SceneObject* quick = Head().quick;
    if (!buildingData_ || !quick || !quick->ActiveSelf()) {
        return;
    }
    if (quickFeeCnt_ > 0 && !BagMgr::Instance()->CheckResEnough(EType::TYPE_CREDIT, quickFeeCnt_, 0)) {
        if (GuideMgr::Instance()->IsGuideFight()) {
            CEventManager::FireEvent(EventSender(this), CEvent::GuideInterrupt{});
        }
        UIPopupDialog::ShowBuyCredits(
            [](EButtonType b) {
                if (b == EButtonType::Button1) {
                    Global::ShowPay(false, false);
                }
            },
            nullptr);
        return;
    }
    UnitMgr::Instance()->ReqCompletedProduceUnit(buildingData_->BuildingId());
}

// Folds several calls into one RefreshAll: each call drops the waiting routine and starts another,
// so three calls in one frame refresh once, in the next.
void FactoryPageBase::FoldRefresh() {
    if (delayCor_) {
        StopRoutine(delayCor_);
    }
    bNeedRefresh_ = true;
    delayCor_ = StartRoutine(DelayRefreshRoutine());
}

void FactoryPageBase::StopQueue() {
    CEventManager::UnregEventHandler(this);
    // Nothing shows the head while the page is hidden: the timer stops here and the next refresh starts it again.
    CancelInvoke(&FactoryPageBase::RefreshFirstContent);
    if (delayCor_) {
        StopRoutine(delayCor_);
        delayCor_ = {};
    }
    bNeedRefresh_ = false;
}

eng::Routine FactoryPageBase::DelayRefreshRoutine() {
    co_await eng::NextFrame{};
    // Both fields are cleared before RefreshAll. A FoldRefresh made from inside it then starts a
    // fresh routine instead of stopping the one that is running, and its request is not wiped
    // afterwards.
    delayCor_ = {};
    if (bNeedRefresh_) {
        bNeedRefresh_ = false;
        RefreshAll();
    }
}

}  // namespace wendle
