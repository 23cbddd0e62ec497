// The defence wheel: the stage's repeated defence battle with its points, the fights left today, the reward
// display and the energy-gated fight button.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class CampaignData;
class UICampaignBtnFightByEnergy;
class UICampaignStageInfo;
class UIRewardDisplay;
struct JCCampaignBattleData;
template <class Owner>
struct BoundWidget;

/// Opened by a campaign function jump with the campaign id first in its `CampaignUIData`; closing hides it and it
/// stays cached.
class UIWarDefenseWheel final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Campaign/War/UIWarDefenseWheel";  ///< layout
    static constexpr int32_t kPlay = 52;  ///< the play and battle mode of the wheel (`CampaignDefenseMulti`)

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Reads the campaign of the payload; false (the dialog closed) without one.
    bool InitConfig();
    void InitUI();
    void UpdateUI();
    void OnClickFight();
    void OnRewardDisplayClick();
    void OnClickClose();

    // ---- widgets, in the design's order ----
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtTip2;
    eng::Ref<eng::Image> _imgPicture;
    eng::Ref<eng::Text> _txtLevel2;
    eng::Ref<eng::Text> _txtDesc;
    eng::Ref<eng::Text> _txtPoint1;
    eng::Ref<eng::Text> _txtPoint2;
    eng::Ref<eng::Text> _txtCount;
    eng::Ref<UIRewardDisplay> _rewardDisplay;
    eng::Ref<UICampaignStageInfo> _topBanner;
    std::shared_ptr<CampaignData> _config;
    eng::Ref<UICampaignBtnFightByEnergy> _fightBtnItem;

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIWarDefenseWheel>>& Bindings();
    /// The first battle row of the wheel's group in `campaign`'s current stage, or null.
    [[nodiscard]] static const JCCampaignBattleData* BattleRow(const CampaignData* campaign);
    /// The fights left today of `row` in `campaign`'s current stage, not below 0.
    [[nodiscard]] static int32_t FightsLeft(const CampaignData& campaign, const JCCampaignBattleData& row);
    /// Closes the dialog because the stage has no wheel battle, logging it once per showing.
    void CloseWithoutBattle();
};

}  // namespace wendle
