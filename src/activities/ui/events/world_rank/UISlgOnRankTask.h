// The world-map ranking's score-task page: the score tasks by state, the own score and the time left.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "activities/ui/events/common/EventPage.h"
#include "activities/ui/events/world_rank/SlgOnRankTime.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/core/Life.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
class TaskGroupData;
class UISlgOnRankTaskItem;
enum class ERankType : int32_t;

/// Tab 1 of the event dialog; its references are set in the layout. It follows the task changes while shown and
/// tells the dialog to recount its badges after each.
class UISlgOnRankTask : public EventPage {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtTime;           ///< time left
    eng::Ref<eng::Text> _selfScore;         ///< own score
    eng::Ref<ScrollViewFiller> _svf;        ///< the task list
    eng::Ref<UISlgOnRankTaskItem> _goItem;  ///< row template

    ~UISlgOnRankTask() override;

    /// Restarts the countdown of `activityData` (the ranking config), shows the own score and lists the tasks.
    void Refresh(const JCActivityData& activityData);
    /// The score tasks in list order: by id, then completed, running, claimed and any other state.
    [[nodiscard]] static std::vector<std::shared_ptr<TaskGroupData>> Ordered(
        std::vector<std::shared_ptr<TaskGroupData>> groups);

    [[nodiscard]] const std::vector<std::shared_ptr<TaskGroupData>>& Groups() const { return groups_; }
    [[nodiscard]] const SlgOnRankTime& Countdown() const { return remain_; }
    /// The task list (`_svf`), null while the layout has none.
    [[nodiscard]] ScrollViewFiller* List() const { return _svf.get(); }

    /// True once the page type is known to layouts.
    static bool Shipped();

protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;

private:
    void BuildList();

    JCActivityData _activityData;
    ERankType _curRankType{};
    SlgOnRankTime remain_;                                ///< `_remainTime` and its task
    std::vector<std::shared_ptr<TaskGroupData>> groups_;  ///< the groups listed last
};

}  // namespace wendle
