// The standard hero pool's recruitment page: the free draw with its refill countdown, the single and discounted
// single draws, the three-draw, today's counts and the rules.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "heroes/ui/recruit/HeroLotFreeDraw.h"
#include "heroes/ui/recruit/HeroLotPriceTexts.h"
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
class UIHeroLotBase final : public UIAttach, public HeroLotFreeDraw, public HeroLotPriceTexts {
public:
    static constexpr const char* kResKey = "HeroLot/UIHeroLotBase";  ///< layout
    static constexpr int32_t kGuideFreeStep = 5;                     ///< the altar tutorial's step on the free draw

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    UIHeroLotBase() : HeroLotFreeDraw({0, 0.5F, "RefreshFreeTime"}) {}

    void RefreshContent();                  ///< `_RefreshContent`: the free block, the discount block, the prices
    void RefreshFree() { ReadFree(); }      ///< `_RefreshFree`
    void RefreshFreeTime() { TickFree(); }  ///< `_RefreshFreeTime`: one tick of the free countdown
    void RefreshSingleScale();              ///< `_RefreshSingleScale`: the discount block on row 2
    void RefreshSingleTime();               ///< `_RefreshSingleTime`
    void RefreshPrice();                    ///< `_RefreshPrice`: prices and today's lines
    void OnClickFree();                     ///< `_OnClickFree`
    void OnClickSingle();                   ///< `_OnClickSingle`
    void OnClickScale();                    ///< `_OnClickScale`: the discounted single draw
    void OnClickThree();                    ///< `_OnClickThree`
    void OnClickInfo();                     ///< `_OnClickInfo`: the rules
    void OnLotteryCallback(const std::shared_ptr<CSTcpMsg>& msg);

    [[nodiscard]] const HeroLotSaleBlock& Sale() const { return _sale; }

protected:
    void OnEnable() override;
    /// Stops both countdowns: showing again refreshes (and restarts) them.
    void OnDisable() override;
    void Dispose(bool disposing) override;
    /// The altar tutorial is interrupted while it runs.
    void OnNoFreeLeft() override;

private:
    /// The page's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroLotBase>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    /// Sends draw `id` with a reply that reaches this page only while it lives.
    void Draw(int32_t id);

    HeroLotSaleBlock _sale;  ///< the discounted single draw on row 2
};

}  // namespace wendle
