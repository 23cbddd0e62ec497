// The altar's hero draw screen: free draws that come back after a cool-down, a discounted single draw, the single
// and the three-hero draw, and three pedestals on which the drawn heroes are revealed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "heroes/ui/recruit/HeroLotFreeDraw.h"
#include "heroes/ui/recruit/HeroLotPriceTexts.h"
#include "heroes/ui/recruit/HeroLotSaleBlock.h"
#include "heroes/ui/recruit/HeroLotStages.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CSTcpMsg;
class GameTimer;
class UIHeroStageItem;
struct JCItemData;
template <class Owner>
struct BoundWidget;

/// Reached by its class name ("UIHeroLotteryDialog") without a context. Its close buttons hide it; its pedestals
/// persist. Every showing re-reads the prices, the free and discounted draws and today's counts.
class UIHeroLotteryDialog final : public CGameUI, public HeroLotFreeDraw, public HeroLotPriceTexts {
public:
    static constexpr const char* kResKey = "Hero/UIHeroLotteryDialog";  ///< layout
    static constexpr float kRevealSeconds = 2.0f;                       ///< buttons rest while a reveal shows
    static constexpr int32_t kGuideShowStep = 4;                        ///< the altar tutorial's step on show
    static constexpr int32_t kGuideFreeStep = 5;                        ///< its step on the free draw
    static constexpr int32_t kGuideRevealStep = 6;                      ///< its step on a single reveal
    static constexpr int32_t kGuideCloseStep = 8;                       ///< its step on close

    UIHeroLotteryDialog() : HeroLotFreeDraw({1, 1, "UIHeroLotteryDialog.OnFreeTicker"}) {}

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class and its pedestal with the dialog registry (once).
    static void RegisterClass();

    void InitPrice();
    void OnCheckFree() { ReadFree(); }
    void OnCheckSale();
    void ResetUI();
    /// One tick of the free countdown; at zero the free draws are read again.
    void OnFreeTicker() { TickFree(); }

    void OnClickFree();
    void OnClickSale();
    void OnClickSingle();
    void OnClickThree();
    void OnClickInfo();
    void OnClickClose();
    void OnClickReturn() { Back(); }

    /// The answer of every draw.
    void OnLotteryCallback(const std::shared_ptr<CSTcpMsg>& msg);
    /// The reveal of `rewards` on the pedestals (an error line for none).
    void OnShowHeroGet(const std::vector<JCItemData>* rewards);
    /// Ends the reveal.
    void DelayFunc() { _showing = false; }

    [[nodiscard]] bool showing() const { return _showing; }
    [[nodiscard]] bool FreeTickerRunning() const { return FreeTimerRunning(); }
    [[nodiscard]] const HeroLotSaleBlock& Sale() const { return sale_; }
    /// Pedestal `i` (0 to 2; null outside).
    [[nodiscard]] UIHeroStageItem* Stage(size_t i) const { return stages_.At(i); }

    // ---- bound widgets (the free draw's and the prices' are its bases') ----
    eng::Text* txtTitle = nullptr;
    eng::Text* txtInfo = nullptr;
    eng::SceneObject* goShowcase = nullptr;

protected:
    void Awake() override;
    void Dispose(bool disposing) override;
    /// The altar tutorial is interrupted on its showing step.
    void OnNoFreeLeft() override;

private:
    /// The draw dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroLotteryDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void StopRevealTimer();
    void Draw(int32_t id);
    [[nodiscard]] static bool AltarStep(int32_t step);

    bool _showing = false;  ///< a reveal is running
    /// The discounted draw's state, groups and countdown (`_saleCD`, `_saleCount`, `_saleCountMax`,
    /// `_lastSaleTime`, the discounted and full-price blocks, the allowance line and the countdown).
    HeroLotSaleBlock sale_;
    eng::Ref<UIHeroStageItem> heroStageBase;  ///< `_HeroStageBase`: the layout's pedestal
    HeroLotStages stages_;                    ///< `_HeroStageArr`: the three pedestals
    eng::Ref<GameTimer> revealTimer_;         ///< `DelayFunc`, while a reveal shows
};

}  // namespace wendle
