// The installed trace writer of the battle library.
#include "ecs/core/BattleTraceHook.h"

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

// Holds the installed predicate and writer as one pair in the global state; Install replaces both,
// and Write asks Enabled for every line.
struct TraceSlots {
    BattleTraceHook::EnabledFn enabled = nullptr;
    BattleTraceHook::WriteFn write = nullptr;
};

}  // namespace

bool BattleTraceHook::Enabled() {
    const TraceSlots& slots = eng::Global<TraceSlots>();
    // Both pointers are tested before the call, so half a pair counts as none.
    return slots.enabled && slots.write && slots.enabled();
}

void BattleTraceHook::Write(std::string_view line) {
    if (Enabled()) {
        eng::Global<TraceSlots>().write(line);
    }
}

void BattleTraceHook::Install(EnabledFn enabled, WriteFn write) {
    TraceSlots& slots = eng::Global<TraceSlots>();
    slots.enabled = enabled;
    slots.write = write;
}

}  // namespace wendle
