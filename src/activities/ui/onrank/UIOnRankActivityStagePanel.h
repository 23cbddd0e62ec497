// The ranking activity's stage panel: the chosen stage's name, countdown, own place, rewards and score tasks.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "activities/ui/common/ActCountdown.h"
#include "activities/ui/onrank/OnRankAwardStrip.h"
#include "activities/ui/onrank/UIStageBtnCtr.h"
#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
class TaskGroupData;
class UIStageTaskItem;
enum class ERankType : int32_t;
struct JCQuestData;

/// The right side of the dialog while a ranked stage runs; its references are set in the layout. It shows the tab
/// `CEvent.SelectTabBtn` names and reports itself filled (`CEvent.LoadRightPanelFinish`) at once for a stage not
/// yet started, else on the stage ranking's reply, or on a failed one while it waits (then without its own place).
class UIOnRankActivityStagePanel : public eng::Component, public CEventOwner {
public:
    using TabBtnStatus = UIStageBtnCtr::TabBtnStatus;

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtStageName;
    eng::Ref<eng::Text> _txtRemainTime;
    eng::Ref<eng::Button> _btnMyRank;
    eng::Ref<eng::SceneObject> _goStageItem;
    eng::Ref<eng::SceneObject> _goStageContent;
    eng::Ref<eng::Text> _txtMyRankNum;
    eng::Ref<eng::Text> _txtMyRankScore;
    eng::Ref<eng::Button> _btnDetail;
    eng::Ref<UIStageTaskItem> _goTaskItem;
    eng::Ref<eng::SceneObject> _goTaskContent;
    eng::Ref<ScrollViewFiller> _scrollViewFiller;
    eng::Ref<eng::Text> _txtEnd;

    /// `FitRankType` of 15 to 18 for tabs 1 to 4, of 19 otherwise.
    [[nodiscard]] static ERankType TabIndex2RankType(int32_t tabIndex);
    /// The display rewards of stage 0 to 4 (0: the total ranking's); null otherwise or without the table.
    [[nodiscard]] static const std::vector<JCItemData>* GetStageDisplayAwards(int32_t stage);
    /// Every quest row of `group`, in the table's order.
    [[nodiscard]] static std::vector<std::shared_ptr<const JCQuestData>> GetQuestConfigsByGroup(int32_t group);
    /// Ascending by the shown task's target.
    [[nodiscard]] static int TaskListSort(const TaskGroupData& x, const TaskGroupData& y);

    void OnSelectTabBtn(int32_t index, TabBtnStatus status);
    void UpdatePanel(int32_t tabIndex, TabBtnStatus status);
    void UpdateRemainTime(int64_t dataEndTime);
    void UpdateAwardList(const std::vector<JCItemData>* items);
    void UpdateTaskList(int32_t tabIndex);
    void UpdateTaskListWithFakeData(int32_t tabIndex);
    void SetEndText(bool isEnd);
    void OnDetailClick();
    void OnMyRankClick();

    [[nodiscard]] int32_t CurTabIndex() const { return _curTabIndex; }
    [[nodiscard]] TabBtnStatus Status() const { return _status; }
    [[nodiscard]] ERankType CurRankType() const { return _curRankType; }
    [[nodiscard]] int64_t RemainTime() const { return _remainTime; }
    [[nodiscard]] const onrank::AwardCells& AwardList() const { return _awardList; }
    /// The task groups the list shows now.
    [[nodiscard]] const std::vector<std::shared_ptr<TaskGroupData>>& Shown() const { return shown_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTaskUpdate();
    void OnRankSuccess(int32_t rankType);  ///< `_OnRankSuccess`
    void OnRankFail();
    void OnUpdateRemainTime1();
    void ShowList(std::vector<std::shared_ptr<TaskGroupData>> groups);
    void SetOwnPlaceShown(bool shown);

    onrank::AwardCells _awardList;
    int64_t _remainTime = 0;
    int32_t _curTabIndex = 0;
    TabBtnStatus _status = TabBtnStatus::finished;
    ERankType _curRankType{};
    ActCountdown countdown_;
    std::vector<std::shared_ptr<TaskGroupData>> shown_;  ///< what the list holds (its parameters read from here)
    bool waitingRank_ = false;                           ///< a stage rank request is out
    bool badTabLogged_ = false;                          ///< a tab outside 1 to 4 was reported
};

}  // namespace wendle
