// The scheduler's passes over its task list.
#include "foundation/schedule/Scheduler.h"

#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/design/FlagGuard.h"

namespace wendle {
namespace {
float Now() { return static_cast<float>(eng::Time::time()); }
}  // namespace

Scheduler::~Scheduler() {
    // The nodes go back to the pool; their actions may point into objects already gone.
    while (taskList_) {
        Unlink(taskList_);
    }
}

void Scheduler::AddSingleTask(Action action, float delay) { AddLoopTask(action, 1, 0, delay); }

void Scheduler::AddLoopTask(Action action, int32_t loopCount, float interval, float delay) {
    TaskNode* node = TaskNode::Create(action, loopCount, interval, delay, Now());
    // In front of the head: behind a running walk, so it is first considered next pass.
    LinkNodeExtension::AddToList(node, taskList_);
}

void Scheduler::RemoveTask(const Action& action) {
    TaskNode* node = LinkNodeExtension::FindFirst(
        taskList_, [&action](TaskNode* n) { return n->State == ScheduleItemState::Active && n->action == action; });
    if (!node) {
        return;
    }
    node->State = ScheduleItemState::Removed;
    if (lock_) {
        return;  // the running pass unlinks it at its end
    }
    Unlink(node);
}

void Scheduler::Unlink(TaskNode* node) {
    LinkNodeExtension::RemoveFromList(node, taskList_);
    TaskNode::Recycle(node);
}

void Scheduler::RunPass() {
    {
        FlagGuard guard(lock_);
        const float now = Now();
        for (TaskNode* node = taskList_; node; node = node->Next) {
            if (node->State != ScheduleItemState::Active || !(now >= node->NextTime)) {
                continue;
            }
            node->NextTime += node->Interval;
            if (node->LoopCount > 0 && --node->LoopCount == 0) {
                node->State = ScheduleItemState::Removed;  // before the run: it no longer counts as active
            }
            node->action();
            if (!IsAlive()) {
                // A task destroyed the scheduler: the pass ends here. The object stays in memory
                // until the engine frees it at the end of the frame, and its destructor returns
                // the nodes then.
                return;
            }
        }
    }
    for (TaskNode* node = taskList_; node;) {
        TaskNode* next = node->Next;
        if (node->State == ScheduleItemState::Removed) {
            Unlink(node);
        }
        node = next;
    }
    if (UpdateCallback) {
        UpdateCallback();
    }
}

void Scheduler::Update() {
    try {
        RunPass();
    } catch (const std::exception& e) {
        eng::Logger::Write(eng::LogType::Exception, std::string("Scheduler task failed: ") + e.what());
    } catch (...) {
        eng::Logger::Write(eng::LogType::Exception, "Scheduler task failed with a non-standard exception");
    }
}

void Scheduler::LateUpdate() {
    if (LateUpdateCallback) {
        LateUpdateCallback();
    }
}

void Scheduler::StartCoroutine(eng::Routine routine, eng::RoutineHandle& handle) {
    if (handle) {
        StopRoutine(handle);
    }
    handle = StartRoutine(std::move(routine));
}

void Scheduler::StopCoroutine(eng::RoutineHandle& handle) {
    if (!handle) {
        return;
    }
    StopRoutine(handle);
    handle = {};
}

int32_t Scheduler::TaskCount() const {
    int32_t n = 0;
    for (TaskNode* node = taskList_; node; node = node->Next) {
        ++n;
    }
    return n;
}

bool Scheduler::HasTask(const Action& action) const {
    return LinkNodeExtension::FindFirst(taskList_, [&action](TaskNode* n) {
               return n->State == ScheduleItemState::Active && n->action == action;
           }) != nullptr;
}

}  // namespace wendle
