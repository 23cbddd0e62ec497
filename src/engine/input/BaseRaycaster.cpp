// Raycasters register with the event system while enabled.
#include "engine/input/BaseRaycaster.h"

#include "engine/input/EventSystem.h"

namespace eng {

void BaseRaycaster::OnEnable() {
    if (EventSystem* es = EventSystem::Current()) {
        es->AddRaycaster(this);
        system_ = es;
        systemLife_ = es->Life();
    }
}

void BaseRaycaster::OnDisable() {
    if (system_ && systemLife_ && systemLife_->IsAlive()) {
        system_->RemoveRaycaster(this);
    }
    system_ = nullptr;
    systemLife_.reset();
}

}  // namespace eng
