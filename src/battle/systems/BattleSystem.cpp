// The battle systems' step trace.
#include "battle/systems/BattleSystem.h"

#include <utility>

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

// Holds the one trace shared by the battle systems and calls it ahead of each system's Step;
// installing another replaces it, and an empty one is skipped.
struct StepTrace {
    std::function<void(const eng::ecs::SystemBase&)> trace;
};

}  // namespace

void BattleSystem::SetStepTrace(std::function<void(const eng::ecs::SystemBase&)> trace) {
    eng::Global<StepTrace>().trace = std::move(trace);
}

void BattleSystem::OnUpdate() {
    if (const auto& trace = eng::Global<StepTrace>().trace) {
        trace(*this);
    }
    Step();
}

}  // namespace wendle
