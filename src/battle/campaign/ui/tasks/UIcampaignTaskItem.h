// One dispatch task row: the task's picture, name, hero condition, costs and rewards, and by its state the dispatch
// button, or the countdown with the speed-up button, or the collect button.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CSTcpMsg;
class UIBPAwardItem;
struct CampaignTaskData;

/// The template of the task dialog's rows; its references are set in the layout. (sic)
class UIcampaignTaskItem : public eng::Component, public CEventOwner {
public:
    static constexpr const char* kIconRoot = "Assets/ArtResources/Textures/Atlas/Bandit/";
    static constexpr const char* kBgRoot = "Assets/ArtResources/Textures/Atlas/Campaign/";

    /// Keeps the widget's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    /// Shows `task` by its state; `content` is the list's content holder.
    void SetInfo(std::shared_ptr<CampaignTaskData> task, eng::SceneObject* content);
    /// One reward cell per reward of the task, in the state of the task.
    void SetAwardList();
    /// The seconds the running task has left by the server's clock (64-bit; negative once overdue).
    [[nodiscard]] int64_t Remaining() const;
    /// The speed-up fee: `cost_speedup` times the seconds left, truncated.
    [[nodiscard]] static int32_t SpeedUpFee(double costSpeedup, int64_t remaining);

    void OnClickDispatch();
    void OnClickUpSpeed();
    void OnClickGet();

    [[nodiscard]] const std::shared_ptr<CampaignTaskData>& Task() const { return _campaignTaskData; }
    /// The state the reward cells show, a `UIBPAwardItem` award status (0 unsigned, 1 signed, 2 rewarded).
    [[nodiscard]] int32_t AwardStatus() const { return _awardStatus; }
    /// Whether the countdown routine runs.
    [[nodiscard]] bool Counting() const { return counting_; }

    bool isGetAward = false;             ///< set while this row's collect request waits
    std::vector<JCItemData> rewardList;  ///< the task's rewards, as shown after a collect or a speed-up
    int32_t jifen = 0;                   ///< the task's personal points
    int32_t dijun = 0;                   ///< the task's campaign points

    // ---- layout fields ----
    eng::Ref<eng::Image> _imageBgType;
    eng::Ref<eng::Image> _imageIcon;
    eng::Ref<eng::Text> _textKillEnemyTitle;
    eng::Ref<eng::Text> _textScoreTitle;
    eng::Ref<eng::SceneObject> _goNode1;  ///< shown while the task is not started
    eng::Ref<eng::Text> _textDiff;
    eng::Ref<eng::Text> _textCondition;
    eng::Ref<eng::Text> _textNeedTimeTitle;
    eng::Ref<eng::Text> _textNeedPhysicalTitle;
    eng::Ref<eng::Button> _btnDispatch;
    eng::Ref<eng::SceneObject> _goNode2;  ///< shown while the task runs or waits for collection
    eng::Ref<eng::Text> _textDes;
    eng::Ref<eng::Button> _btnUpSpeed;
    eng::Ref<eng::Button> _btnGet;
    eng::Ref<eng::Image> _imageTimeBar;
    eng::Ref<eng::Text> _textTime;
    eng::Ref<UIBPAwardItem> iBPAwardItem;  ///< the reward cell template
    eng::Ref<eng::SceneObject> gridLayout;
    eng::Ref<eng::Text> _textCost;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    eng::Routine OnTimer();
    void ShowReward();  ///< the reward announcement
    void OnGet();       ///< `_OnGet`
    void OnRspSpeedUpCampaignDispatchTask(
        const std::shared_ptr<CSTcpMsg>& msg);  ///< `_OnRspSpeedUpCampaignDispatchTask`

    std::shared_ptr<CampaignTaskData> _campaignTaskData;
    eng::Ref<eng::SceneObject> content_;  ///< `_Content`
    int32_t _awardStatus = 0;             ///< `UIBPAwardItem.AwardStatus`
    eng::RoutineHandle timer_;
    bool counting_ = false;
};

}  // namespace wendle
