// The defender's armed buildings and the base's power: half attack without power, all of it when
// power returns, from the map's state at entry and from the power event during the battle.
#include <memory>
#include <span>

#include <gtest/gtest.h>

#include "battle/systems/BattlePropertyUpdateSystem.h"
#include "battle/world/ports/BattleMapPort.h"
#include "config/battle/BattleArgs.gen.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"
#include "support/BattleHarness.h"
#include "support/ports/BlankBattleMap.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;

// Checks through whole battle steps that power sets the runtime attack of buildings that are both
// the defender's and aggressive, and leaves others alone. The tags given here tell the cases
// apart, and the runtime starts 3 above the original, so an untouched building (18) differs from
// one set back to its original (15). One test changes the power by event between steps, the other
// starts on a map without power. Results are read after Step, because that is when the systems
// run.
Entity Building(eng::ecs::EntityManager& em, bool defender, bool aggressive, int32_t atk) {
    const Entity e = em.CreateEntity<FightUnitTag, UnitBuildingType, ATKVariable, ATKAddition>();
    if (defender) {
        em.AddComponent<DefenderTag>(e);
    } else {
        em.AddComponent<AttackerTag>(e);
    }
    if (aggressive) {
        em.AddComponent<AggressiveTag>(e);
    }
    em.WriteComponent<ATKVariable>(e) = {atk, atk + 3};  // the runtime holds a fixed bonus
    return e;
}

// A map whose base lacks power.
class PowerlessMap final : public BlankBattleMap {
public:
    [[nodiscard]] bool IsPowerEnough() const override { return false; }
};

TEST(BattlePropertyUpdateSystemTest, PowerDecidesTheAttackOfTheDefendersArmedBuildings) {
    BattleHarness h;
    h.Create(BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupBandit));
    h.KeepBothSidesStanding();
    h.Launch();
    eng::ecs::EntityManager& em = h.World().Entities();
    const Entity turret = Building(em, true, true, 15);
    const Entity depot = Building(em, true, false, 15);
    const Entity foreign = Building(em, false, true, 15);
    h.Step();
    EXPECT_EQ(em.GetComponent<ATKVariable>(turret).runtime, 15) << "power at entry: the original attack";

    CEventManager::FireEvent(EventSender(nullptr), CEvent::PowerChangeInBattle(false, 40));
    h.Step();
    // Half of 15 in whole numbers is 7. Halving the runtime value of 18 would give 9, so the
    // result is worked out from the original attack.
    EXPECT_EQ(em.GetComponent<ATKVariable>(turret).runtime, 7);
    EXPECT_EQ(em.GetComponent<ATKVariable>(depot).runtime, 18) << "not an armed building";
    EXPECT_EQ(em.GetComponent<ATKVariable>(foreign).runtime, 18) << "not the defender's";

    // A marker that neither power state yields for an original of 15, so it survives the step only
    // if nothing is written without a new event.
    em.WriteComponent<ATKVariable>(turret).runtime = 99;
    h.Step();
    EXPECT_EQ(em.GetComponent<ATKVariable>(turret).runtime, 99) << "applied once per change";

    CEventManager::FireEvent(EventSender(nullptr), CEvent::PowerChangeInBattle(true, 100));
    h.Step();
    EXPECT_EQ(em.GetComponent<ATKVariable>(turret).runtime, 15);
}

TEST(BattlePropertyUpdateSystemTest, ABaseWithoutPowerAtEntryHalvesTheAttackInTheFirstStep) {
    // Installed ahead of the harness: no power event is fired in this test, so the 7 has to come
    // from the map's own answer.
    BattleMapPort::Install(std::make_shared<PowerlessMap>());
    {
        BattleHarness h;
        h.Create(BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupBandit));
        h.KeepBothSidesStanding();
        h.Launch();
        eng::ecs::EntityManager& em = h.World().Entities();
        const Entity turret = Building(em, true, true, 15);
        h.Step();
        EXPECT_EQ(em.GetComponent<ATKVariable>(turret).runtime, 7);
    }
    // Runs after the inner block has destroyed the harness. The check above is an EXPECT, which
    // does not return on failure, so the powerless map is not left installed for later tests.
    BattleMapPort::Install(nullptr);
}

}  // namespace
}  // namespace wendle::test
