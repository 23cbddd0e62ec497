// The gathering battle's dialog: the muster's totals, the player's contribution, the settlement countdown, the
// gather button and the reward claim.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class CanvasGroup;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class GrayGraphics;
class UICampaignStageInfo;
class UIRewardDisplay;

/// Opened by class name from the campaign map's play menu; it always shows the current campaign, and closing
/// destroys it.
class UIGatherBattle final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Campaign/GatherBattle/UIGatherBattle";  ///< layout
    static constexpr int32_t kGatherPlay = 1;  ///< the campaign function of the gathering battle

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void RefreshUI();
    /// Starts the settlement countdown, or shows the reward state when it is over.
    void UpdateEndTime(int32_t duration);
    /// One second of the countdown.
    void OnUpdateEndTime();
    void OnGatherClick();
    void OnRewardClick();
    void OnRewardDisplayClick();

    [[nodiscard]] int32_t RemainTime() const { return _remainTime; }
    [[nodiscard]] bool EnoughEnergy() const { return _enoughEnergy; }

    std::vector<eng::Ref<eng::Text>> _txtTips;  ///< "txtTip3" to "txtTip9", in order
    eng::Ref<UICampaignStageInfo> _info;
    eng::Ref<eng::CanvasGroup> _canvasGroup;
    eng::Ref<eng::Button> _btnGather;
    eng::Ref<GrayGraphics> _btnGatherGray;
    eng::Ref<eng::Text> _txtCnt;
    eng::Ref<eng::Button> _btnReward;
    eng::Ref<UIRewardDisplay> _rewardDisplay;

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIGatherBattle>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    /// "txtTip{n}", n from 3 to 9.
    [[nodiscard]] eng::Text* Tip(int n) const;
    /// The state once the settlement is over: no countdown, the gather button hidden, the reward button for donors.
    void ShowSettled();
    void StopCountdown();

    int32_t _remainTime = 0;
    int32_t _killEnemyCntCache = 0;
    int32_t _scoreCntCache = 0;
    bool _enoughEnergy = false;
};

}  // namespace wendle
