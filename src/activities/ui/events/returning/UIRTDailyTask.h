// The returning player's task page: a tab per event day, type tabs within the day, and that day's task list.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "activities/ui/events/common/EventPage.h"
#include "engine/core/Life.h"

namespace eng {
class Button;
class SceneObject;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
class TaskGroupData;

/// Tab 2 of the returning-player dialog. Day tabs are made once, on creation, and locked until the event reaches
/// their day; type tabs are rebuilt on every day selection. The rows are the template's own list item, given one
/// `TaskGroupData` each by the recycling list.
class UIRTDailyTask : public EventPage {
public:
    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _tabDayRoot;         ///< container of the day tabs
    eng::Ref<eng::SceneObject> _tabDayPrefab;       ///< day tab: a button with "txtDay", "imgLock", "RedDot"
    eng::Ref<eng::SceneObject> _tabTypeRoot;        ///< container of the type tabs
    eng::Ref<eng::SceneObject> _tabTypeItemPrefab;  ///< type tab: a button with "txtType", "RedDot"
    eng::Ref<ScrollViewFiller> _scrollViewFiller;   ///< the task list
    eng::Ref<eng::SceneObject> _taskItemPrefab;     ///< the row template

    /// Redraws the day tabs and selects day `dayCnt`.
    void UpdateUI(int32_t dayCnt);
    /// Selects an unlocked day (the same day again keeps its type tab, another day selects type 1); a locked day
    /// only writes its log line.
    void OnDayTabClick(int32_t dayCnt);
    /// Selects type tab `k` (1-based) of the selected day and lists its tasks.
    void OnTypeTabClick(int32_t k);

    [[nodiscard]] const std::vector<eng::Ref<eng::Button>>& DayTabs() const { return _dayTabList; }
    [[nodiscard]] const std::vector<eng::Ref<eng::Button>>& TypeTabs() const { return _dayTabTypeList; }
    [[nodiscard]] const std::vector<std::shared_ptr<TaskGroupData>>& Listed() const { return listed_; }
    [[nodiscard]] int32_t CurSelectDayCnt() const { return _curSelectDayCnt; }
    [[nodiscard]] int32_t CurSelectTypeIndex() const { return _curSelectTypeIndex; }
    [[nodiscard]] int32_t CurUnlockDay() const { return _curUnlockDay; }

protected:
    /// Makes the day tabs (`InitDayTabs`).
    void Awake() override;
    /// Follows task changes and selects day 1.
    void OnShow() override;

private:
    void InitDayTabs();
    void UpdateDayTabs();
    void UpdateTaskTypeTabs();
    /// The day's and type's task groups, by id, then in the state runs 1, 0, 2, others.
    void ListTasks(int32_t day, int32_t k);

    std::vector<eng::Ref<eng::Button>> _dayTabList;       ///< `_dayTabList`
    std::vector<eng::Ref<eng::Button>> _dayTabTypeList;   ///< `_dayTabTypeList`
    std::vector<std::shared_ptr<TaskGroupData>> listed_;  ///< the list's items; refilled in place
    int32_t _tabDayMax = 0;                               ///< `_tabDayMax`
    int32_t _curUnlockDay = 0;                            ///< `_curUnlockDay`
    int32_t _curSelectDayCnt = 0;                         ///< `_curSelectDayCnt`
    int32_t _curSelectTypeIndex = 1;                      ///< `_curSelectTypeIndex`
};

}  // namespace wendle
