// One scheduled task: a node of the scheduler's intrusive list, taken from a pool.
#pragma once

#include <cstdint>

#include "foundation/datatype/LinkNode.h"
#include "foundation/design/Action.h"

namespace wendle {

/// Where a task node is in its life.
enum class ScheduleItemState : int32_t {
    Invalid = 0,  ///< node is free
    Active = 1,   ///< task waits or runs
    Removed = 2,  ///< task ended or cancelled, waiting to be unlinked
};

/// A task of the scheduler's list. Nodes come from and return to the default pool of
/// TaskNode; they carry no pool hooks.
struct TaskNode : LinkNode<TaskNode> {
    ScheduleItemState State = ScheduleItemState::Invalid;  ///< see ScheduleItemState
    Action action;                                         ///< what to run
    float NextTime = 0;                                    ///< game time the task is due next
    float Interval = 0;                                    ///< added to NextTime after each run
    int32_t LoopCount = 0;                                 ///< runs left; 0 or less means endless

    /// A pooled node, active, first due `delay` seconds after game time `now`.
    static TaskNode* Create(Action action, int32_t loopCount, float interval, float delay, float now) {
        TaskNode* node = ObjectPool<TaskNode>::DefaultAlloc();
        node->State = ScheduleItemState::Active;
        node->action = action;
        node->NextTime = now + delay;
        node->Interval = interval;
        node->LoopCount = loopCount;
        node->Prev = nullptr;
        node->Next = nullptr;
        return node;
    }
    /// Clears the action, marks the node free and returns it to the pool.
    static void Recycle(TaskNode* node) {
        node->action = Action();
        node->State = ScheduleItemState::Invalid;
        ObjectPool<TaskNode>::DefaultRecycle(node);
    }
};

}  // namespace wendle
