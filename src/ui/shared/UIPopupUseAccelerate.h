// The home-base speed-up pop-up: the hour and ten-minute cards, and credits for what they leave.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "ui/framework/CGameUI.h"
#include "ui/shared/UseAccContex.h"  // (sic)

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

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

    void _OnClickUseCard();     ///< "btnUseCard"
    void _OnClickUseCredits();  ///< "btnUseCredits"
    void _OnClickPay();         ///< "btnPay"

    /// The context shown (sic), or null.
    [[nodiscard]] const UseAccContex* Context() const { return _ctx.get(); }

    int32_t _own1hCnt = 0;   ///< owned hour cards
    int32_t _own10mCnt = 0;  ///< owned 10-minute cards
    int32_t _sel1hCnt = 0;   ///< chosen hour cards
    int32_t _sel10mCnt = 0;  ///< chosen 10-minute cards

    eng::Text* txtRemainTime = nullptr;     ///< "txtRemainTime"
    eng::Text* txt1hCnt = nullptr;          ///< "txt1hCnt": owned hour cards
    eng::Text* txt10mCnt = nullptr;         ///< "txt10mCnt": owned 10-minute cards
    eng::Text* txtCreditsCnt = nullptr;     ///< "txtCreditsCnt": owned credits
    eng::Text* txtUse1hCnt = nullptr;       ///< "txtUse1hCnt"
    eng::Text* txtUse10mCnt = nullptr;      ///< "txtUse10mCnt"
    eng::Text* txtCardDecTime = nullptr;    ///< "txtCardDecTime": the time the cards remove
    eng::SceneObject* goCredits = nullptr;  ///< "goCredits": the credit part
    eng::Text* txtCreditsRemain = nullptr;  ///< "txtCreditsRemain": the time left for credits
    eng::Text* txtCreditsFeeCnt = nullptr;  ///< "txtCreditsFeeCnt": the credit price

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    void Step(int32_t& count, int32_t owned, int32_t delta);

    std::shared_ptr<UseAccContex> _ctx;  ///< the context taken when shown (sic)
};

}  // namespace wendle
