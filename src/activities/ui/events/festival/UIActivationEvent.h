// The festival's activity-task page: the activity task groups in a recycling list, and the event's time left.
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

class ActivationTaslItem;  // (sic)
class ScrollViewFiller;
class TaskGroupData;

/// Lists the activity task groups, claimable first, and rebuilds the list on every task change while shown.
class UIActivationEvent : public EventPage {
public:
    static constexpr int32_t kGroup = 20100;  ///< the activity task list

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtTime;             ///< the time left
    eng::Ref<ScrollViewFiller> _itemContent;  ///< the recycling list
    eng::Ref<ActivationTaslItem> _taskItem;   ///< the row template (sic)

    /// Sorts the groups and fills the list; then the time left of the activity-task row.
    void Init();

    [[nodiscard]] const std::vector<std::shared_ptr<TaskGroupData>>& Groups() const { return _taskGroup; }

protected:
    void Awake() override;
    void OnShow() override;

private:
    std::vector<std::shared_ptr<TaskGroupData>> _taskGroup;  ///< `_taskGroup`
};

}  // namespace wendle
