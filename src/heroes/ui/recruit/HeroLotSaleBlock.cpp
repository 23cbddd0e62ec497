// The recruitment pages' discounted single-draw block: which block shows, its allowance line and its countdown.
#include "heroes/ui/recruit/HeroLotSaleBlock.h"

#include <memory>
#include <string>

#include "activities/LotteryMgr.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "net/records/PlayerRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/GameTimer.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {

using widget_show::SetShown;
using widget_show::SetText;

// Chooses between the discounted and the full-price block from the row's discount rule and the
// recorded uses. Refresh decides the state and, during a cool-down with uses left, starts a timer
// that calls Tick; Tick rewrites the countdown and calls Refresh again when the time is up. The
// lottery id is kept so that Tick can repeat the same reading. The running timer is stopped ahead
// of the row check, so a missing row ends the countdown too.
void HeroLotSaleBlock::Refresh(int32_t lotteryId) {
    _lotteryId = lotteryId;
    LotteryMgr& lottery = *LotteryMgr::Instance();
    const JCLotteryData* row = lottery.GetConfigFromType(lotteryId);
    StopTimer();
    if (!row) {
        return;
    }
    const std::shared_ptr<CJsonVar> used = lottery.GetSaleConfig(lotteryId);
    _saleCD = row->DiscountCD();
    _saleCountMax = row->DiscountCount();
    _saleCount = 0;
    if (used && used->value != 0) {
        _saleCount = used->value;
        _lastSaleTime = used->last_time;
        const bool cooling = _saleCD + _lastSaleTime - Utility::GetServerTime() > 0;
        // With a cool-down of 600 s, a last draw at 1000 and server time 1200, 400 s remain: 1 use
        // of 3 shows the countdown, 3 of 3 shows the full-price block without one, since waiting
        // would bring nothing back.
        if (cooling || _saleCount >= _saleCountMax) {
            SetShown(goSale, false);
            SetShown(goSingle, true);
            const bool countdown = _saleCount < _saleCountMax;
            SetShown(txtNextSale, countdown);
            if (countdown) {
                Tick();
                _timer =
                    GameTimer::StartTimer(0, 0.5f, false, true, "RefreshSingleTime", [this](GameTimer&) { Tick(); });
            }
            return;
        }
    }
    SetShown(txtNextSale, false);
    SetShown(goSale, true);
    SetShown(goSingle, false);
    // Counts uses, not what is left: an unused discount of 3 reads 0/3.
    SetText(txtSaleConfine,
            Localization::GetText("system_tips_35") + std::to_string(_saleCount) + "/" + std::to_string(_saleCountMax));
}

void HeroLotSaleBlock::Tick() {
    const int64_t remaining = _saleCD + _lastSaleTime - Utility::GetServerTime();
    if (remaining < 1) {
        // Stops the timer this tick came from before the block is chosen again.
        Refresh(_lotteryId);
        return;
    }
    SetText(txtNextSale,
            Localization::GetText("buy_hero_tip1", Utility::ToDayHourMin(static_cast<int32_t>(remaining))));
}

void HeroLotSaleBlock::StopTimer() {
    if (GameTimer* t = _timer.get()) {
        t->Stop();
    }
    _timer = nullptr;
}

}  // namespace wendle
