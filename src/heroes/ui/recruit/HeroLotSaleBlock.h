// The discounted single-draw block that the hero recruitment pages share: its widgets, its state and its countdown.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class GameTimer;

/// While the discount of a page's discount row is available the discounted block shows with its allowance line;
/// while it cools (with uses left) the full-price block shows with a countdown ticking every 0.5 s, which brings
/// the discounted block back at zero; used up, the full-price block shows with no countdown.
class HeroLotSaleBlock {
public:
    HeroLotSaleBlock() = default;
    HeroLotSaleBlock(const HeroLotSaleBlock&) = delete;
    HeroLotSaleBlock& operator=(const HeroLotSaleBlock&) = delete;
    ~HeroLotSaleBlock() { StopTimer(); }

    /// `_RefreshSingleScale` on discount row `lotteryId` (its row's discount rule, its "lotdis_quota_" variable).
    /// Without the row the block keeps what it shows.
    void Refresh(int32_t lotteryId);
    /// `_RefreshSingleTime`: one countdown tick.
    void Tick();
    /// Cancels the countdown; the page's hide and destruction call it, so no tick outlives the labels.
    void StopTimer();

    [[nodiscard]] int64_t lastSaleTime() const { return _lastSaleTime; }
    [[nodiscard]] int32_t saleCD() const { return _saleCD; }
    [[nodiscard]] int32_t saleCountMax() const { return _saleCountMax; }
    [[nodiscard]] int32_t saleCount() const { return _saleCount; }
    [[nodiscard]] bool TimerRunning() const { return static_cast<bool>(_timer); }

    // ---- the page's widgets, bound by its price rows (`hero_lot::PriceRows`) ----
    eng::SceneObject* goSale = nullptr;    ///< the discounted block
    eng::SceneObject* goSingle = nullptr;  ///< the full-price block
    eng::Text* txtSaleConfine = nullptr;   ///< the discount's allowance line
    eng::Text* txtNextSale = nullptr;      ///< the discount's countdown

private:
    int32_t _lotteryId = 0;
    int64_t _lastSaleTime = 0;  ///< the last discounted draw (Unix seconds)
    int32_t _saleCD = 0;        ///< seconds of cool-down after a discounted draw
    int32_t _saleCountMax = 0;  ///< discounted draws allowed
    int32_t _saleCount = 0;     ///< discounted draws used
    eng::Ref<GameTimer> _timer;
};

}  // namespace wendle
