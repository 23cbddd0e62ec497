// One repair mission of the repair play: its picture, points and duration, its costs while untouched, its progress
// while the stage's repair record is its own, and the start, speed-up and collect actions.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CampaignData;
class ResItem;
class UICampaignBtnFightByEnergy;
struct CJsonCampaignTaskItemData;
struct JCCampaignFixData;
struct JCItemData;

/// The template of the repair dialog's rows; its references are set in the layout.
class UICampaignFixItem : public eng::Component {
public:
    static constexpr const char* kAtlas = "Assets/ArtResources/Textures/Atlas/Campaign/";
    static constexpr int32_t kRewardCells = 3;  ///< reward cells "prop0" to "prop2"

    /// Keeps the widget's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    /// Shows `mission` of campaign `campaignID` with the stage's repair record when that is its own and running or
    /// completed.
    void Show(int32_t campaignID, std::shared_ptr<const JCCampaignFixData> mission);
    /// One cost widget per entry, the earlier ones reused, each coloured by whether the player owns it.
    void InitCost(const std::vector<JCItemData>& cost);
    /// Shows the countdown from `t` seconds, ticking once a second; nothing ticks for 0 or less.
    void SetTime(float t);
    /// One tick: the time and the progress, then a second less; below 0 the row reads the server's record again.
    void UpdateTime();
    /// The start: refused while another repair occupies the stage or the costs or the energy are short.
    void OnStart();
    /// The speed-up: nothing for a price below 1; the credits checked (and offered) first.
    void OnAcc();
    /// The confirmation of the speed-up's price, whose first button sends it.
    void CampaignBuildingAcc();
    /// Claims the finished repair's reward.
    void OnComplete();

    /// The credits that finish `remainTime` seconds at `costSpeedup` a second: rounded up, in single precision.
    [[nodiscard]] static int32_t AccPrice(float remainTime, double costSpeedup);

    [[nodiscard]] float RemainTime() const { return _remainTime; }
    [[nodiscard]] bool IsGray() const { return _isGray; }
    [[nodiscard]] const std::shared_ptr<const JCCampaignFixData>& MissionCfg() const { return _missionCfg; }
    [[nodiscard]] const std::shared_ptr<CJsonCampaignTaskItemData>& MissionData() const { return _missionData; }
    [[nodiscard]] const std::vector<eng::Ref<ResItem>>& CostItems() const { return _listItem; }
    [[nodiscard]] bool Ticking() const;

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgBg;
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtSvrProcess;
    eng::Ref<eng::Text> _txtScore;
    eng::Ref<eng::Text> _txtTime;  ///< the duration; its parent is the duration row
    eng::Ref<eng::Text> _txtInfo;
    eng::Ref<eng::Image> _imgProcess;  ///< the fill; its parent is the bar, the bar's parent the progress area
    eng::Ref<eng::Text> _txtProcessTime;
    eng::Ref<ResItem> _costTemp;
    eng::Ref<eng::SceneObject> _costContent;
    eng::Ref<eng::SceneObject> _rewardContent;  ///< holds "prop0" to "prop2", each with a "goProp" item
    eng::Ref<eng::Button> _btnStart;
    eng::Ref<eng::Button> _btnAcc;
    eng::Ref<eng::Button> _btnComplete;
    eng::Ref<UICampaignBtnFightByEnergy> _fightBtnItem;

protected:
    void Awake() override;

private:
    void ShowState(int32_t state);
    void ShowRewards();
    [[nodiscard]] int32_t CurrentPrice() const;

    int32_t _campaignID = 0;
    std::shared_ptr<CampaignData> _campaignData;
    std::shared_ptr<const JCCampaignFixData> _missionCfg;
    std::shared_ptr<CJsonCampaignTaskItemData> _missionData;
    float _remainTime = 0;
    bool _isGray = false;
    std::vector<eng::Ref<ResItem>> _listItem;
};

}  // namespace wendle
