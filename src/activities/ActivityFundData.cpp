// The fund's task cache: every task of its quest groups, sorted by id once.
#include "activities/ActivityFundData.h"

#include <algorithm>

namespace wendle {

const std::vector<TaskItemPtr>& ActivityFundData::tasks() {
    if (!_task.empty() || !taskGroupData) {
        return _task;
    }
    for (const auto& group : *taskGroupData) {
        if (!group) {
            continue;
        }
        for (const TaskItemPtr& task : group->tasks) {
            if (task) {
                _task.push_back(task);
            }
        }
    }
    std::stable_sort(_task.begin(), _task.end(),
                     [](const TaskItemPtr& a, const TaskItemPtr& b) { return a->id < b->id; });
    return _task;
}

}  // namespace wendle
