// The installed battle command system, kept in the global state.
#include "ecs/core/BattleInputHook.h"

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

struct InputHookSlot {
    BattleInputHook* hook = nullptr;
};

}  // namespace

BattleInputHook* BattleInputHook::Current() { return eng::Global<InputHookSlot>().hook; }
void BattleInputHook::Install(BattleInputHook* hook) { eng::Global<InputHookSlot>().hook = hook; }

}  // namespace wendle
