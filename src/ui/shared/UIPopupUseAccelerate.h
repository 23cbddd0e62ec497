// The home-base speed-up pop-up: the hour and ten-minute cards, and credits for what they leave.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/framework/CGameUI.h"
#include "ui/shared/UseAccContex.h"  // (sic)

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// Offers the universal speed-up cards for a running timer and credits for the rest; it sends
/// nothing itself: the caller's callback hears the final choice just before it closes. It closes
/// by itself when the timer runs out, without a callback.
class UIPopupUseAccelerate final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Hall/UIPopupUseAccelerate";  ///< layout
    static constexpr int32_t kHourCardId = 4107;    ///< the 1-hour card's item id
    static constexpr int32_t kTenMinCardId = 4106;  ///< the 10-minute card's item id
    static constexpr int32_t kHourSeconds = 3600;   ///< seconds per hour card
    static constexpr int32_t kTenMinSeconds = 600;  ///< seconds per 10-minute card

    /// Opens the pop-up for `rt` seconds left from now, behind the waiting screen.
    static void Show(int32_t rt, std::function<void(int32_t, int32_t, bool)> callback);

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// The owned cards and credits, the first choice, and the 0.5 s time refresh from now.
    void _RefreshContent();
    /// The remaining time, the choice, and the credit part; closes once the time is out.
    void _RefreshTime();
    /// Trims cards that are not needed to cover the remaining time (sic).
    void _CalRecommondCards();
    /// The seconds the chosen cards remove.
    [[nodiscard]] int32_t _CalTotalTime() const;
    /// The seconds left now (not clamped at 0).
    [[nodiscard]] int32_t RemainTime() const;

    void _OnClickUseCard();     ///< the card use button
    void _OnClickUseCredits();  ///< the credit use button
    void _OnClickPay();         ///< the pay button

    /// The context shown (sic), or null.
    [[nodiscard]] const UseAccContex* Context() const { return _ctx.get(); }

    int32_t _own1hCnt = 0;   ///< owned hour cards
    int32_t _own10mCnt = 0;  ///< owned 10-minute cards
    int32_t _sel1hCnt = 0;   ///< chosen hour cards
    int32_t _sel10mCnt = 0;  ///< chosen 10-minute cards

    eng::Text* txtRemainTime = nullptr;
    eng::Text* txt1hCnt = nullptr;          ///< owned hour cards
    eng::Text* txt10mCnt = nullptr;         ///< owned 10-minute cards
    eng::Text* txtCreditsCnt = nullptr;     ///< owned credits
    eng::Text* txtUse1hCnt = nullptr;       ///< chosen hour cards
    eng::Text* txtUse10mCnt = nullptr;      ///< chosen 10-minute cards
    eng::Text* txtCardDecTime = nullptr;    ///< the time the cards remove
    eng::SceneObject* goCredits = nullptr;  ///< the credit part
    eng::Text* txtCreditsRemain = nullptr;  ///< the time left for credits
    eng::Text* txtCreditsFeeCnt = nullptr;  ///< the credit price

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

private:
    /// The pop-up's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIPopupUseAccelerate>>& Bindings();
    void Step(int32_t& count, int32_t owned, int32_t delta);
    void OnClick1hDec() { Step(_sel1hCnt, _own1hCnt, -1); }
    void OnClick1hAdd() { Step(_sel1hCnt, _own1hCnt, 1); }
    void OnClick10mDec() { Step(_sel10mCnt, _own10mCnt, -1); }
    void OnClick10mAdd() { Step(_sel10mCnt, _own10mCnt, 1); }

    std::shared_ptr<UseAccContex> _ctx;  ///< the context taken when shown (sic)
};

}  // namespace wendle
