// The free draw's allowance, its button, its line and its refill countdown.
#include "heroes/ui/recruit/HeroLotFreeDraw.h"

#include <algorithm>
#include <memory>

#include "activities/LotteryMgr.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/records/PlayerRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/GameTimer.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {

using widget_show::SetShown;
using widget_show::SetText;

// Turns the free lottery row and the record of its use into a remaining count, a button state and
// a refill countdown. ReadFree does the whole reading and starts a timer while the refill runs;
// the timer calls TickFree, which rewrites the label and goes back to ReadFree once the time is
// up. The timer's callback holds a bare this, so the destructor stops it before the object goes.
HeroLotFreeDraw::~HeroLotFreeDraw() { StopFreeTimer(); }

void HeroLotFreeDraw::ReadFree() {
    constexpr int32_t kFree = static_cast<int32_t>(LotteryMgr::ELotteryType::FREE);
    LotteryMgr& lottery = *LotteryMgr::Instance();
    const JCLotteryData* row = lottery.GetConfigFromType(kFree);
    // Without a row the allowance is 0, so the reading ends with the button off and OnNoFreeLeft
    // called.
    _freeCD = row ? row->LimitCD() : 0;
    _freeCountMax = row ? row->LimitCount() : 0;
    StopFreeTimer();
    const std::shared_ptr<CJsonVar> used = lottery.GetFreeConfig(kFree);
    if (used && used->value != 0) {
        // More uses than allowed (the allowance lowered on the server) leave none, never a negative count.
        _freeCount = std::max(0, _freeCountMax - used->value);
        _lastFreeTime = used->last_time;
        // A refill of 3600 s after a draw at 1000 leaves 600 at server time 4000; from 4600 on the
        // line hides.
        const int64_t remaining = _freeCD + _lastFreeTime - Utility::GetServerTime();
        if (remaining < 1) {
            SetShown(txtNextFree, false);
        } else {
            SetShown(txtNextFree, true);
            // Fills the label now instead of waiting for the timer's first delay.
            TickFree();
            freeTimer_ = GameTimer::StartTimer(pace_.delay, pace_.period, false, true, pace_.name,
                                               [this](GameTimer&) { TickFree(); });
        }
    } else {
        _freeCount = _freeCountMax;
        SetShown(txtNextFree, false);
    }
    if (btnFree) {
        btnFree->SetInteractable(_freeCount != 0);
    }
    if (_freeCount == 0) {
        OnNoFreeLeft();
    }
    SetText(txtFreeConfine, Localization::GetText("free_lottery_tip", _freeCount));
}

void HeroLotFreeDraw::TickFree() {
    const int64_t remaining = _freeCD + _lastFreeTime - Utility::GetServerTime();
    if (remaining < 1) {
        // ReadFree stops this timer first, then decides afresh whether a countdown is needed.
        ReadFree();
        return;
    }
    SetText(txtNextFree, Utility::ToDHM(static_cast<int32_t>(remaining)));
}

void HeroLotFreeDraw::StopFreeTimer() {
    if (GameTimer* t = freeTimer_.get()) {
        t->Stop();
    }
    freeTimer_ = nullptr;
}

}  // namespace wendle
