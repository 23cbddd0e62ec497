// The daily tasks panel: the activity-point bar with its four milestones, the day's tasks and the paid actions.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
class Button;
class SceneObject;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
class TaskGroupData;
class TaskItemData;
class UIDailyTaskItem;
class UIDailyTaskTopAwardItem;

/// The second tab of the achievement dialog ("goDaily"). It refreshes itself while enabled, on every task update.
class UIDailyTaskInfo : public eng::Component, public CEventOwner {
public:
    static constexpr int kTopCount = 4;  ///< milestone tasks the bar needs

    // ---- layout fields ----
    eng::Ref<eng::Slider> SliProc;    ///< the activity-point bar
    eng::Ref<eng::Text> TxtTopScore;  ///< the points against the last milestone
    /// `TopAwdItems`: the four milestone cells, in order ("TopAwdItems0" to "TopAwdItems3").
    std::array<eng::Ref<UIDailyTaskTopAwardItem>, kTopCount> TopAwdItems;
    eng::Ref<ScrollViewFiller> SvfDaily;    ///< the task list
    eng::Ref<UIDailyTaskItem> DailyItem;    ///< its cell template
    eng::Ref<eng::SceneObject> goTaskUp;    ///< the paid actions
    eng::Ref<eng::Button> BtnUpAll;         ///< completes every task at the top quality
    eng::Ref<eng::Text> TxtAllFee;          ///< its fee
    eng::Ref<eng::Button> BtnUpOnce;        ///< raises the tasks' quality once
    eng::Ref<eng::Text> TxtOnceFee;         ///< its fee
    eng::Ref<eng::Button> BtnBuyMonthCard;  ///< opens the month-card offer (optional)

    /// Milestones, then the list.
    void Refresh();
    /// The milestone part; kept as it was, with the error logged, without exactly four tasks.
    void RefreshTop();
    /// The paid actions and the sorted list.
    void RefreshList();

    /// Whether the group of current task `x` is listed before that of `y`.
    [[nodiscard]] static bool ComesFirst(TaskItemData& x, TaskItemData& y);
    /// The groups in list order, as last sorted.
    [[nodiscard]] const std::vector<std::shared_ptr<TaskGroupData>>& SortedGroups() const { return sorted_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<TaskGroupData> _topTask;              ///< `_topTask`: the milestone group
    std::vector<std::shared_ptr<TaskGroupData>> sorted_;  ///< the list's items, held while shown
};

}  // namespace wendle
