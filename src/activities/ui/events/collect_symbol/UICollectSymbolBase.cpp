// The collect-symbol dialog's time page: the countdown task and the rules dialog.
#include "activities/ui/events/collect_symbol/UICollectSymbolBase.h"

#include <algorithm>
#include <limits>

#include "app/ports/DialogsPort.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "foundation/design/Action.h"
#include "foundation/schedule/Scheduler.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UINoticeDialog.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using T = UICollectSymbolBase;

// Counts down an activity's remaining seconds and offers a button that opens a rules dialog.
// UpdateUI turns the start time and duration into a stored number of seconds and hands the
// scheduler a repeating task. Each tick lowers that number without reading the server clock again,
// so only another UpdateUI brings it back in line with the clock. Reaching zero, disabling and
// destroying all go through StopTick, which builds an Action from the same object and method that
// was added.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UICollectSymbolBase", {MemberComponentRef<eng::Button, &T::_btnDetail>("_btnDetail", "Button"),
                                              MemberComponentRef<eng::Text, &T::_txtTime>("_txtTime", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

UICollectSymbolBase::~UICollectSymbolBase() = default;

void UICollectSymbolBase::Awake() {
    if (eng::Button* b = _btnDetail.get()) {
        b->onClick.AddListener([this] { OnDetailClick(); });
    }
}

void UICollectSymbolBase::OnDisable() { StopTick(); }

void UICollectSymbolBase::OnDestroy() { StopTick(); }

void UICollectSymbolBase::StopTick() {
    if (Scheduler::HasInstance()) {
        Scheduler::Instance()->RemoveTask(Action(this, &T::UpdateRemainTime));
    }
}

void UICollectSymbolBase::ShowEnded() {
    if (eng::Text* t = _txtTime.get()) {
        t->SetText(Localization::GetText("campaign_text_153", "0s"));
    }
    // A tick that arrives at 0 counts to -1 before it lands here; the reset keeps RemainTime()
    // from reporting a negative number.
    _remainTime = 0;
}

void UICollectSymbolBase::UpdateUI(const JCActivityData& activity) {
    // The duration is in minutes and is widened to 64 bits before the multiplication. With start
    // 1000, duration 2 and server time 1090, this gives 1000 + 120 - 1090 = 30 seconds.
    const int64_t left = activity.startTime + int64_t{activity.durationTime} * 60 - Utility::GetServerTime();
    _remainTime = static_cast<int32_t>(std::clamp<int64_t>(left, 0, std::numeric_limits<int32_t>::max()));
    if (_remainTime > 0) {
        // Removes the task of an earlier refresh first; two tasks at once would lower the count
        // twice per interval.
        StopTick();
        Scheduler::Instance()->AddLoopTask(Action(this, &T::UpdateRemainTime), -1, 1, 0);
    } else {
        ShowEnded();
    }
}

void UICollectSymbolBase::UpdateRemainTime() {
    --_remainTime;
    if (_remainTime > 0) {
        if (eng::Text* t = _txtTime.get()) {
            t->SetText(Localization::GetText("campaign_text_153", Utility::ToDHM(_remainTime)));
        }
        return;
    }
    StopTick();
    ShowEnded();
}

void UICollectSymbolBase::OnDetailClick() {
    DialogContext ctx;
    ctx.customContex = NoticeDialogData(Localization::GetText("onRankTip_19"), Localization::GetText("onRankTip_20"));
    DialogsPort::Current()->OpenUI("UINoticeDialog", &ctx, false);
}

}  // namespace wendle
