// The end-of-step playback point's instance slot.
#include "ecs/core/EndOfFrameSystem.h"

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

struct EndOfFrameSystemSlot {
    EndOfFrameSystem* instance = nullptr;
};

}  // namespace

EndOfFrameSystem* EndOfFrameSystem::Instance() {
    return eng::HasGlobal<EndOfFrameSystemSlot>() ? eng::Global<EndOfFrameSystemSlot>().instance : nullptr;
}

void EndOfFrameSystem::OnCreate() { eng::Global<EndOfFrameSystemSlot>().instance = this; }

void EndOfFrameSystem::OnDestroy() {
    // A reset of the global state may have taken the slot already; it is not made again for this.
    if (eng::HasGlobal<EndOfFrameSystemSlot>() && eng::Global<EndOfFrameSystemSlot>().instance == this) {
        eng::Global<EndOfFrameSystemSlot>().instance = nullptr;
    }
}

}  // namespace wendle
