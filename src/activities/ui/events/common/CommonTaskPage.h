// What the two event task pages share: their activity and task list, the list they fill and its refresh on claims.
#pragma once

#include <cstdint>

#include "activities/ui/events/common/EventPage.h"
#include "engine/core/Life.h"

namespace wendle {

struct JCActivityData;
class ScrollViewFiller;
class UICommonDailyTaskItem;

/// A page listing the task groups of one task list of an event, one `UICommonDailyTaskItem` per group, waiting
/// rewards first. The host calls `SetType` each time it is shown; the page refreshes itself when it becomes active
/// and after every task change.
class CommonTaskPage : public EventPage {
public:
    static constexpr int32_t kLaborDay = 3310;  ///< `EActivityType.LaborDay`

    // ---- layout fields ----
    eng::Ref<ScrollViewFiller> _svfScrollView;  ///< the recycling task list
    eng::Ref<UICommonDailyTaskItem> _taskItem;  ///< the row template

    /// Takes the event and the task list, finds the list's activity config and fills the page; without a config
    /// of the list under the event (and none found before) the page hides itself.
    void SetType(int32_t actType, int32_t taskType);
    /// Lists the task groups again, sorted, and redraws every row shown; nothing without the task list.
    void UpdateUI();

    [[nodiscard]] const JCActivityData* Config() const { return _config; }
    [[nodiscard]] int32_t ActType() const { return _actType; }
    [[nodiscard]] int32_t TaskType() const { return _taskType; }
    /// The recycling task list (`_svfScrollView`), null while the layout has none.
    [[nodiscard]] ScrollViewFiller* TaskList() const { return _svfScrollView.get(); }

protected:
    explicit CommonTaskPage(int32_t taskType) : _taskType(taskType) {}

    /// Makes the list use the row template and empties it.
    void Awake() override;
    /// Follows the task changes and refreshes.
    void OnShow() override;
    /// Between the sort and the fill: the round page shows its counter.
    virtual void OnListed() {}

private:
    void InitTask();

    const JCActivityData* _config = nullptr;  ///< `_config`, the activity config of this task list
    int32_t _actType = kLaborDay;             ///< `_actType`
    int32_t _taskType;                        ///< `_taskType`
};

}  // namespace wendle
