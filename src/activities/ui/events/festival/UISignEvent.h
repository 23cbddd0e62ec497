// The festival's sign-in page: a calendar of day items over the sign-in task groups, and the event's time left.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "activities/ui/events/common/EventPage.h"
#include "engine/core/Life.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

class TaskGroupData;
class UISignItem;
class UISignLastItem;

/// Each day is one task group of the sign-in task list; the highest day goes to the last-day item, the others to the
/// normal items in calendar order. The page refreshes on every quest push while shown.
class UISignEvent : public EventPage {
public:
    static constexpr int32_t kGroup = 20110;  ///< the sign-in task list
    static constexpr size_t kDays = 7;        ///< the groups a calendar needs

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtTime;                   ///< the time left
    std::vector<eng::Ref<UISignItem>> _normalTask;  ///< the normal day items, in calendar order
    eng::Ref<UISignLastItem> _lastTask;             ///< the last-day item

    /// `RefreshTask`, then the time left of the activity-task row (set once, it does not count down).
    void Init();
    /// Sorts the sign-in groups by day and hands them to the items; fewer than seven change nothing.
    void RefreshTask();

    [[nodiscard]] const std::vector<std::shared_ptr<TaskGroupData>>& Groups() const { return _signTaskGroup; }
    /// The normal day items, in calendar order.
    [[nodiscard]] const std::vector<eng::Ref<UISignItem>>& NormalTasks() const { return _normalTask; }

protected:
    void OnShow() override;

private:
    std::vector<std::shared_ptr<TaskGroupData>> _signTaskGroup;  ///< `_signTaskGroup`
};

}  // namespace wendle
