// The order in which the event screens list task groups.
#include "activities/ui/events/common/TaskStateOrder.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "player/TaskItemData.h"

namespace wendle {
namespace {

constexpr int32_t kOther = 4;  ///< the place of every state the rule does not name

/// (place, id) of a group's current task; groups without one sort after all others.
std::tuple<int32_t, int64_t> KeyOf(const std::shared_ptr<TaskGroupData>& group) {
    TaskItemPtr task = group ? group->CurShowTask() : nullptr;
    if (!task) {
        return {kOther + 1, std::numeric_limits<int64_t>::max()};
    }
    return {TaskStateOrder::Rank(task->CurState()), task->id};
}

}  // namespace

int32_t TaskStateOrder::Rank(int32_t state) {
    switch (static_cast<ETaskState>(state)) {
        case ETaskState::QUEST_STAT_NOT_START:
            return 0;
        case ETaskState::QUEST_STAT_COMPLETED:
            return 1;
        case ETaskState::QUEST_STAT_RUNNING:
            return 2;
        case ETaskState::QUEST_STAT_COMPLETED_REWARD:
            return 3;
    }
    return kOther;
}

bool TaskStateOrder::Before(int32_t stateA, int64_t idA, int32_t stateB, int64_t idB) {
    return std::make_tuple(Rank(stateA), idA) < std::make_tuple(Rank(stateB), idB);
}

void TaskStateOrder::Sort(std::vector<std::shared_ptr<TaskGroupData>>& groups) {
    // The current task is looked up once per group, not once per comparison.
    std::vector<std::pair<std::tuple<int32_t, int64_t>, std::shared_ptr<TaskGroupData>>> keyed;
    keyed.reserve(groups.size());
    for (auto& g : groups) {
        keyed.emplace_back(KeyOf(g), std::move(g));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) {
        groups[i] = std::move(keyed[i].second);
    }
}

}  // namespace wendle
