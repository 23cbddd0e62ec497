// The order in which the event screens list task groups: by the state of each group's current task, then by id.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace wendle {

class TaskGroupData;

/// The screens' pairwise rule puts a task whose reward waits before a running one and before a rewarded one, a
/// running one before a rewarded one, a not-started one before waiting and rewarded ones, and equal states by
/// ascending task id; it leaves not-started against running open and is no order for other states. The one total
/// order that keeps every pair the rule decides is: not started (-1), reward waiting (1), running (0), rewarded
/// (2), any other state; each by ascending task id. Sorting goes through this key, never through the raw rule.
class TaskStateOrder {
public:
    /// The place of a state in the order (0 first).
    [[nodiscard]] static int32_t Rank(int32_t state);
    /// Whether a task (`stateA`, `idA`) goes before a task (`stateB`, `idB`).
    [[nodiscard]] static bool Before(int32_t stateA, int64_t idA, int32_t stateB, int64_t idB);
    /// Sorts groups in place by their current tasks; a group without a current task (or a null group) goes last.
    static void Sort(std::vector<std::shared_ptr<TaskGroupData>>& groups);
};

}  // namespace wendle
