// Attack of the defender's armed buildings by the base's power.
#include "battle/systems/BattlePropertyUpdateSystem.h"

#include "battle/world/ports/BattleMapPort.h"
#include "config/battle/BattleArgs.gen.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"
#include "engine/math/FloatMath.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"

namespace wendle {

// Keeps the attack of the defender's aggressive buildings in line with the base's power. Entering
// a battle and each power event only set flags, and Step writes the attack values once per change,
// so several events between two steps cost one pass and the last one wins. The handler lives from
// OnEnterBattle to OnExitBattle, or to destruction.
BattlePropertyUpdateSystem::~BattlePropertyUpdateSystem() { CEventManager::UnregEventHandler(this); }

void BattlePropertyUpdateSystem::OnCreate() {
    BattleSystem::OnCreate();
    __buildingQuery =
        &GetQuery(eng::ecs::QueryDesc()
                      .With<FightUnitTag, UnitBuildingType, DefenderTag, AggressiveTag, ATKVariable, ATKAddition>());
}

void BattlePropertyUpdateSystem::OnEnterBattle(int mode) {
    (void)mode;
    refresh = true;
    // Marked as changed although no event has come, so that the first step applies the starting
    // state.
    powerChange = true;
    const BattleMapPort* map = BattleMapPort::Current();
    // Without a current map the base counts as powered.
    powerEnough = map ? map->IsPowerEnough() : true;
    CEventManager::UnregEventHandler(this);
    CEventManager::RegEventHandler<CEvent::PowerChangeInBattle>(
        this, [this](const EventSender&, const CEvent::PowerChangeInBattle& e) {
            powerChange = true;
            powerEnough = e.enough;
        });
}

void BattlePropertyUpdateSystem::OnExitBattle() {
    refresh = false;
    powerChange = false;
    powerEnough = false;
    CEventManager::UnregEventHandler(this);
}

void BattlePropertyUpdateSystem::ApplyPower(eng::ecs::Query& buildings, bool powerEnough) {
    buildings.ForEach<ATKVariable>([powerEnough](eng::ecs::Entity, ATKVariable& atk) {
        // Computed from original and not from runtime, so repeated calls do not halve twice: 101
        // becomes 50 without power, stays 50 on a second call and returns to 101 with power.
        atk.runtime = powerEnough ? atk.original : eng::TruncToInt(static_cast<double>(atk.original) * 0.5);
    });
}

void BattlePropertyUpdateSystem::Step() {
    if (!refresh || !powerChange) {
        return;
    }
    ApplyPower(*__buildingQuery, powerEnough);
    powerChange = false;
}

}  // namespace wendle
