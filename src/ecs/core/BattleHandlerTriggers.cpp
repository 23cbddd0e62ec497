// Collecting the battle entry and exit handlers, logic group first.
#include "ecs/core/BattleHandlerTriggers.h"

#include <vector>

#include "ecs/core/ECSHelper.h"
#include "ecs/core/GLogicSysGroup.h"
#include "ecs/core/GPresentationSysGroup.h"
#include "ecs/core/IEnterBattleHandler.h"
#include "ecs/core/IExitBattleHandler.h"

namespace wendle {
namespace {

// Gathers the systems of both groups that are a `T` into one list. It is built anew on each call,
// so no system pointer is kept from one battle to the next.
template <class T>
std::vector<T*> CollectHandlers() {
    std::vector<T*> handlers;
    eng::ecs::World* world = ECSHelper::World();
    if (!world) {
        return handlers;
    }
    // Either group may be missing; the handlers of the other are still collected.
    if (auto* logic = world->GetExistingSystem<GLogicSysGroup>()) {
        ECSHelper::GetAllSystem(*logic, handlers);
    }
    if (auto* presentation = world->GetExistingSystem<GPresentationSysGroup>()) {
        ECSHelper::GetAllSystem(*presentation, handlers);
    }
    return handlers;
}

}  // namespace

void TriggerEnterBattleHandlers(int mode) {
    // The list is complete before the first handler runs, so a system that a handler creates is
    // not called in this round.
    for (IEnterBattleHandler* handler : CollectHandlers<IEnterBattleHandler>()) {
        handler->OnEnterBattle(mode);
    }
}

void TriggerExitBattleHandlers() {
    for (IExitBattleHandler* handler : CollectHandlers<IExitBattleHandler>()) {
        handler->OnExitBattle();
    }
}

}  // namespace wendle
