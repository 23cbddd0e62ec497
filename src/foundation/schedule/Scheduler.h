// Delayed and repeating actions on game time, for code that has no per-frame call of its own.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"
#include "foundation/design/Action.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/MonoSingleton.h"
#include "foundation/schedule/TaskNode.h"

namespace wendle {

/// Runs tasks once per frame on the engine's scaled game time. Tasks due in the same pass run
/// newest first; each runs at most once per pass, so a looping task catches up one run per
/// frame after a long frame. A task added or removed from inside a task takes effect from the
/// next pass. Scheduling allocates nothing once the node pool is warm.
class Scheduler : public MonoSingleton<Scheduler>, public AutoCreateSingletonAttribute {
public:
    ~Scheduler() override;

    /// Runs `action` once, `delay` seconds of game time from now.
    void AddSingleTask(Action action, float delay = 0);
    /// Runs `action` first `delay` seconds from now, then every `interval` seconds,
    /// `loopCount` times (0 or less: until removed).
    void AddLoopTask(Action action, int32_t loopCount = -1, float interval = 0, float delay = 0);
    /// Cancels the newest active task whose action equals `action`.
    void RemoveTask(const Action& action);

    /// Stops the routine `handle` holds (if any), starts `routine` on the scheduler and stores
    /// its handle in `handle`.
    void StartCoroutine(eng::Routine routine, eng::RoutineHandle& handle);
    /// Stops the routine `handle` holds and clears it; nothing for an empty handle.
    void StopCoroutine(eng::RoutineHandle& handle);

    /// One pass over the tasks (what the frame update runs). A task that throws ends the pass
    /// there: the exception leaves this call, the later due tasks run next pass, and the
    /// removals of this pass are completed at the end of the next one. A task that destroys the
    /// scheduler ends the pass too; nothing else of this scheduler runs afterwards.
    void RunPass();

    std::function<void()> UpdateCallback;      ///< raised at the end of every update
    std::function<void()> LateUpdateCallback;  ///< raised in every late update

    /// Number of nodes in the task list (active and awaiting unlinking).
    [[nodiscard]] int32_t TaskCount() const;
    /// True when an active task has an action equal to `action`.
    [[nodiscard]] bool HasTask(const Action& action) const;

protected:
    /// Runs the pass; a throwing task is logged (the engine's frame goes on).
    void Update() override;
    void LateUpdate() override;

private:
    void Unlink(TaskNode* node);

    TaskNode* taskList_ = nullptr;  // head of the task list; the newest task is first
    bool lock_ = false;             // true while the update walks the list
};

}  // namespace wendle
