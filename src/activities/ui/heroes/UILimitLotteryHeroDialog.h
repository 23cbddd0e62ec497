// The limited hero lottery: the featured hero's pool with a full-price, a discounted, a three- and a thirty-draw,
// today's counts, the discount's countdown, the reveal on three pedestals and the showcase of a thirty-draw.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CSTcpMsg;
class GameTimer;
class HeroLotStages;
class UIHeroStageItem;
struct JCActivityDataEx;
struct JCItemData;
struct JCLotteryData;

/// Reached by its class name ("UILimitLotteryHeroDialog") without a context. Every showing re-reads the activity
/// row of the limited lottery, its three draw rows and the discount's state; hiding changes no state.
class UILimitLotteryHeroDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UILimitLotteryHeroDialog";
    static constexpr int32_t kActivityType = 10002;  ///< the activity whose row names the featured hero
    static constexpr float kRevealSeconds = 2.0f;    ///< buttons rest while a result shows; the showcase waits as long
    static constexpr float kTickSeconds = 1.0f;      ///< the discount countdown's step
    static constexpr int32_t kSingleId = 4;          ///< the single draw, full price or discounted
    static constexpr int32_t kThreeId = 5;           ///< the three-draw
    static constexpr int32_t kThirtyId = 6;          ///< the thirty-draw
    static constexpr int32_t kRevealQuality = 3;     ///< the least quality a thirty-draw's reward is revealed at

    UILimitLotteryHeroDialog();
    ~UILimitLotteryHeroDialog() override;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class, its pedestal and the showcase it opens with the dialog registry (once).
    static void RegisterClass();

    void InitData();
    void InitPrice();
    /// Which single draw shows (discounted or full price), its allowance line and the countdown.
    void OnCheckSale();
    /// The pedestals' idle look and today's counts.
    void ResetUI();
    /// One step of the discount countdown; at zero the discount is read again.
    void OnSaleTicker();

    void OnClickSingle();
    void OnClickSale();
    void OnClickThree();
    void OnClickThirty();
    void OnClickInfo();
    void OnClickHeroHead();
    void OnClickClose();
    void OnClickReturn();

    /// The answer of every draw.
    void OnLotteryCallback(const std::shared_ptr<CSTcpMsg>& msg);
    /// The reveal of `rewards` on the pedestals (an error line for none).
    void OnShowHeroGet(const std::vector<JCItemData>* rewards);
    /// Ends the rest after a result.
    void DelayFunc() { _showing = false; }
    /// Opens the showcase of the last thirty-draw.
    void PoolDelayFunc();

    [[nodiscard]] bool showing() const { return _showing; }
    [[nodiscard]] int32_t heroID() const { return _heroID; }
    [[nodiscard]] int32_t saleCount() const { return _saleCount; }
    [[nodiscard]] int32_t saleCountMax() const { return _saleCountMax; }
    [[nodiscard]] bool SaleTickerRunning() const { return static_cast<bool>(saleTimer_); }
    [[nodiscard]] const std::shared_ptr<std::vector<JCItemData>>& cacheRewards() const { return _cacheRewards; }
    /// Pedestal `i` (0 to 2; null outside).
    [[nodiscard]] UIHeroStageItem* Stage(size_t i) const;

    /// The widgets tests read.
    [[nodiscard]] eng::Text* TxtInfo() const { return txtInfo; }
    [[nodiscard]] eng::Text* TxtSalePriceORI() const { return txtSalePriceORI; }
    [[nodiscard]] eng::Text* TxtSalePrice() const { return txtSalePrice; }
    [[nodiscard]] eng::Text* TxtSaleConfine() const { return txtSaleConfine; }
    [[nodiscard]] eng::Text* TxtSinglePrice() const { return txtSinglePrice; }
    [[nodiscard]] eng::Text* TxtSingleConfine() const { return txtSingleConfine; }
    [[nodiscard]] eng::Text* TxtNextSale() const { return txtNextSale; }
    [[nodiscard]] eng::Text* TxtThreePrice() const { return txtThreePrice; }
    [[nodiscard]] eng::Text* TxtThreeConfine() const { return txtThreeConfine; }
    [[nodiscard]] eng::Text* TxtThirtyPrice() const { return txtThirtyPrice; }
    [[nodiscard]] eng::Text* TxtThirtyConfine() const { return txtThirtyConfine; }
    [[nodiscard]] eng::Text* TxtTitle() const { return txtTitle; }
    [[nodiscard]] eng::Image* ImgHeroTop() const { return imgHeroTop; }
    [[nodiscard]] eng::SceneObject* GoSingle() const { return goSingle; }
    [[nodiscard]] eng::SceneObject* GoSale() const { return goSale; }
    [[nodiscard]] eng::SceneObject* GoShowcase() const { return goShowcase; }

protected:
    void Awake() override;
    void Dispose(bool disposing) override;

private:
    static const BindTable<UILimitLotteryHeroDialog>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void Draw(int32_t id);
    void StopSaleTimer();
    static void StopTimer(eng::Ref<GameTimer>& timer);
    [[nodiscard]] static bool WorthRevealing(const JCItemData& reward);

    int32_t _saleCD = 0;        ///< seconds of cool-down after a discounted draw
    int32_t _saleCountMax = 0;  ///< discounted draws allowed
    int32_t _saleCount = 0;     ///< discounted draws used
    int64_t _nextSaleTime = 0;  ///< the last discounted draw (Unix seconds)
    bool _showing = false;      ///< a result is revealed; the buttons rest
    int32_t _heroID = 0;        ///< the featured hero
    /// `_configServer`: the extra data of the activity row of the limited lottery, copied when shown (the
    /// activity manager replaces its rows on each config reply).
    std::shared_ptr<const JCActivityDataEx> configServer_;
    std::shared_ptr<std::vector<JCItemData>> _cacheRewards;  ///< the last thirty-draw's rewards, for the showcase
    // Copies of the draw rows 4, 5 and 6 taken when shown: a config reply may replace the manager's rows.
    std::shared_ptr<const JCLotteryData> _singleConfig;
    std::shared_ptr<const JCLotteryData> _threeConfig;
    std::shared_ptr<const JCLotteryData> _thirtyConfig;
    eng::Text* txtInfo = nullptr;
    eng::Text* txtSalePriceORI = nullptr;
    eng::Text* txtSalePrice = nullptr;
    eng::Text* txtSaleConfine = nullptr;
    eng::Text* txtSinglePrice = nullptr;
    eng::Text* txtSingleConfine = nullptr;
    eng::Text* txtNextSale = nullptr;
    eng::Text* txtThreePrice = nullptr;
    eng::Text* txtThreeConfine = nullptr;
    eng::Text* txtThirtyPrice = nullptr;
    eng::Text* txtThirtyConfine = nullptr;
    eng::Text* txtTitle = nullptr;
    eng::Image* imgHeroTop = nullptr;
    eng::Button* btnSale = nullptr;
    eng::SceneObject* goSingle = nullptr;
    eng::SceneObject* goSale = nullptr;
    eng::SceneObject* goShowcase = nullptr;
    eng::Ref<UIHeroStageItem> heroStageBase;  ///< `_HeroStageBase`: the layout's pedestal
    std::unique_ptr<HeroLotStages> stages_;   ///< `_HeroStageArr`: the three pedestals
    eng::Ref<GameTimer> saleTimer_;           ///< `OnSaleTicker`, while it counts
    eng::Ref<GameTimer> revealTimer_;         ///< `DelayFunc`, while a result shows
    eng::Ref<GameTimer> poolTimer_;           ///< `PoolDelayFunc`, after a thirty-draw
};

}  // namespace wendle
