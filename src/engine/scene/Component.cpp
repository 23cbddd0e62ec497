// Behaviour attached to a scene object.
#include "engine/scene/Component.h"

#include <atomic>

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

bool Component::IsActiveAndEnabled() const {
    return life_->alive && enabled_ && object_ && object_->ActiveInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on || !life_->alive) {
        enabled_ = on;
        return;
    }
    enabled_ = on;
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
    if (!life_->alive || !object_ || !object_->ActiveInHierarchy()) {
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

}  // namespace eng
