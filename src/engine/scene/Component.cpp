// Behaviour attached to a scene object.
#include "engine/scene/Component.h"

#include <atomic>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace eng {

int32_t NextInstanceId() {
    // Ids are never reused within a run, so a map keyed by id cannot confuse a destroyed
    // widget with a new one.
    static std::atomic<int32_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }

const std::string& Component::name() const { return object_->name(); }

void Component::OnWillRenderObject() {
    // Only a class without its own hook gets here (no override can call this base), so the
    // scene may pass this component by from now on.
    if (!willRenderIdle_) {
        willRenderIdle_ = true;
        if (object_ && object_->willRenderCandidates_ > 0) {
            --object_->willRenderCandidates_;
        }
    }
}

// Only classes without their own visibility hooks get here, as with the before-draw hook.
void Component::OnBecameVisible() {
    if (!visibleIdle_) {
        visibleIdle_ = true;
        if (object_ && object_->visibleCandidates_ > 0) {
            --object_->visibleCandidates_;
        }
    }
}

void Component::OnBecameInvisible() {
    if (!invisibleIdle_) {
        invisibleIdle_ = true;
        if (object_ && object_->invisibleCandidates_ > 0) {
            --object_->invisibleCandidates_;
        }
    }
}

void Component::Update() { updateIdle_ = true; }

void Component::LateUpdate() { lateUpdateIdle_ = true; }

void Component::SetEnabled(bool on) {
    if (enabled_ == on || !life_->IsAlive()) {
        enabled_ = on;  // no change, or dead: the kept answer stands
        return;
    }
    enabled_ = on;
    RefreshActiveAndEnabled();
    if (!object_ || !object_->ActiveInHierarchy() || !awoken_) {
        return;
    }
    Scene& scene = object_->scene();
    if (on) {
        scene.CallEnable(*this);
    } else {
        scene.CallDisable(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!life_->IsAlive() || !object_ || !object_->ActiveInHierarchy()) {
        return {};  // an inactive object cannot run routines
    }
    return object_->scene().Routines().Start(std::move(routine), this, life_);
}

void Component::StopRoutine(RoutineHandle handle) {
    if (object_) {
        object_->scene().Routines().Stop(handle);
    }
}

void Component::StopAllRoutines() {
    if (object_) {
        object_->scene().Routines().StopAll(this);
    }
}

void Component::ScheduleCall(std::unique_ptr<TimedMember> member, double delay, double rate) {
    if (!member || !life_->IsAlive() || !object_ || object_->IsTemplate()) {
        return;  // nothing of a template runs
    }
    Scene& scene = object_->scene();
    scene.Timed().Add(*this, std::move(member), scene.GetEngine().GetClock().Time(), delay, rate);
}

void Component::CancelCalls(const TimedMember* member) {
    if (object_) {
        object_->scene().Timed().Cancel(*this, member);
    }
}

bool Component::HasCalls(const TimedMember* member) const {
    return object_ && object_->scene().Timed().Pending(*this, member);
}

void Component::RefuseCall() const {
    Logger::Write(LogType::Error, "a timed call on '" + (object_ ? object_->name() : std::string()) +
                                      "' names no member of the component's class; nothing scheduled");
}

}  // namespace eng
