// The registered battle world and map grid, kept in the global state.
#include "ecs/core/BattleWorldHook.h"

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

struct HookSlots {
    BattleWorldHook* battle = nullptr;
    MapGridHook* grid = nullptr;
};

}  // namespace

BattleWorldHook* BattleWorldHook::Instance() { return eng::Global<HookSlots>().battle; }
void BattleWorldHook::Register(BattleWorldHook* world) { eng::Global<HookSlots>().battle = world; }
MapGridHook* MapGridHook::Current() { return eng::Global<HookSlots>().grid; }
void MapGridHook::Install(MapGridHook* grid) { eng::Global<HookSlots>().grid = grid; }

}  // namespace wendle
