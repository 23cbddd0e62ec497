// The standard hero pool's recruitment page: the free draw with its refill countdown, the single and discounted
// single draws, the three-draw, today's counts and the rules.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "heroes/ui/recruit/HeroLotSaleBlock.h"
#include "ui/framework/UIAttach.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CSTcpMsg;
class GameTimer;
template <class Owner>
struct BoundWidget;

/// Attached by its class name ("UIHeroLotBase") into the recruitment dialog's page container; kept and shown again
/// by the dialog. Every showing and every successful draw re-read the free draw, the discount and the prices.
class UIHeroLotBase final : public UIAttach {
public:
    static constexpr const char* kResKey = "HeroLot/UIHeroLotBase";  ///< layout
    static constexpr int32_t kGuideFreeStep = 5;                     ///< the altar tutorial's step on the free draw

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void RefreshContent();      ///< `_RefreshContent`: the free block, the discount block, the prices
    void RefreshFree();         ///< `_RefreshFree`
    void RefreshFreeTime();     ///< `_RefreshFreeTime`: one tick of the free countdown
    void RefreshSingleScale();  ///< `_RefreshSingleScale`: the discount block on row 2
    void RefreshSingleTime();   ///< `_RefreshSingleTime`
    void RefreshPrice();        ///< `_RefreshPrice`: prices and today's lines
    void OnClickFree();         ///< `_OnClickFree`
    void OnClickSingle();       ///< `_OnClickSingle`
    void OnClickScale();        ///< `_OnClickScale`: the discounted single draw
    void OnClickThree();        ///< `_OnClickThree`
    void OnClickInfo();         ///< `_OnClickInfo`: the rules
    void OnLotteryCallback(const std::shared_ptr<CSTcpMsg>& msg);

    [[nodiscard]] int64_t lastFreeTime() const { return _lastFreeTime; }
    [[nodiscard]] int32_t freeCD() const { return _freeCD; }
    [[nodiscard]] int32_t freeCountMax() const { return _freeCountMax; }
    [[nodiscard]] int32_t freeCount() const { return _freeCount; }
    [[nodiscard]] const HeroLotSaleBlock& Sale() const { return _sale; }
    [[nodiscard]] bool FreeTimerRunning() const { return static_cast<bool>(_freeTimer); }

    // ---- bound widgets ----
    eng::Button* btnFree = nullptr;
    eng::Text* txtFreeConfine = nullptr;
    eng::Text* txtNextFree = nullptr;
    eng::Text* txtSinglePrice = nullptr;
    eng::Text* txtSingleConfine = nullptr;
    eng::Text* txtSalePriceORI = nullptr;
    eng::Text* txtSalePrice = nullptr;
    eng::Text* txtThreePrice = nullptr;
    eng::Text* txtThreeConfine = nullptr;

protected:
    void OnEnable() override;
    /// Stops both countdowns: showing again refreshes (and restarts) them.
    void OnDisable() override;
    void Dispose(bool disposing) override;

private:
    /// The page's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroLotBase>>& Bindings();

    void StopFreeTimer();
    /// Sends draw `id` with a reply that reaches this page only while it lives.
    void Draw(int32_t id);

    int64_t _lastFreeTime = 0;  ///< the last free draw (Unix seconds)
    int32_t _freeCD = 0;        ///< seconds of refill after a free draw
    int32_t _freeCountMax = 0;  ///< free draws allowed
    int32_t _freeCount = 0;     ///< free draws left
    HeroLotSaleBlock _sale;     ///< the discounted single draw on row 2
    eng::Ref<GameTimer> _freeTimer;
};

}  // namespace wendle
