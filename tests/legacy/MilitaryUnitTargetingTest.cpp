// Military unit target search: distance steps and list order, a stance-0 defender's chase limit, the last attacker
// beyond view range, the medic's and tech's choice, and what a search does to the behaviour.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "config/legacy/Item.gen.h"
#include "legacy/EntityManager.h"
#include "legacy/Game.h"
#include "legacy/LegacyTestSupport.h"
#include "legacy/MilitaryUnit.h"

namespace wendle::legacy::test {
namespace {

// Each test builds units with At() and Seeker(), puts them in the entity manager's list with
// Field() and calls FindTarget(). With true the search runs at once; with false it waits for its
// frame.
class MilitaryUnitTargetingTest : public LegacyTest {
protected:
    MilitaryUnitTargetingTest() { Game::Init(); }

    /// A unit in play whose iso offsets from the origin are (a, b): its squared distance from a
    /// unit at the origin is a² + b².
    static std::shared_ptr<MilitaryUnit> At(uint32_t id, bool attacker, float a, float b, int32_t group = 1) {
        auto u = std::make_shared<MilitaryUnit>();
        u->Id = id;
        u->Type = 302;
        u->IsAttacker = attacker;
        u->IsAttached = true;
        // Each unit has its own row, so a flag such as heal set on one does not reach the others.
        u->ItemConfig = std::make_shared<Item>();
        u->ItemConfig->group = group;
        u->HP = u->HPMax = 100;
        // Undoes the iso projection: for (10, 7) X is 3 and Y 8.5, from which Y + X / 2 = 10 and Y
        // - X / 2 = 7 come back.
        u->X = a - b;
        u->Y = (a + b) / 2;
        u->Position = {u->X, u->Y};
        return u;
    }

    /// A searching unit at the origin with view range 100.
    static std::shared_ptr<MilitaryUnit> Seeker(bool attacker, int32_t type = 302) {
        // The seeker takes id 1; the units around it are numbered from 2.
        auto u = At(1, attacker, 0, 0);
        u->Type = type;
        u->bUseAI = true;
        u->nViewRange = 100;
        u->ItemConfig->canTargetLand = true;
        return u;
    }

    static void Field(const std::vector<std::shared_ptr<MilitaryUnit>>& units) {
        // Replaces the whole list. Its order matters, because the search goes through it from
        // front to back.
        Game::EntityMgr()->GetUnits() = units;
    }
};

TEST_F(MilitaryUnitTargetingTest, UnitDistancesCountInStepsOfFiftyAndTheFirstOfEqualOnesWins) {
    const auto first = At(2, false, 10, 7);  // 149 -> 100
    const auto second = At(3, false, 9, 6);  // 117 -> 100
    const auto seeker = Seeker(true);
    Field({seeker, first, second});
    seeker->FindTarget(true);
    // The second unit is really nearer, 117 against 149, but both fall in the step of 100 and the
    // first in the list stays.
    EXPECT_EQ(seeker->TargetUnit, first);
    EXPECT_EQ(seeker->eBehavior, UNIT_BEHAVIOR::BEHAVIOR_ATTACK);
    EXPECT_TRUE(seeker->HasTarget);
    EXPECT_EQ(first->GetAttackerCount(), 1) << "it registers with its target";

    const auto other = Seeker(true);
    // The same two units in the other order give the other result, so the list decides and not the
    // id.
    Field({other, second, first});
    other->FindTarget(true);
    EXPECT_EQ(other->TargetUnit, second);

    const auto nearer = At(4, false, 7, 7);  // 98 -> 50
    const auto third = Seeker(true);
    // The nearer unit comes last here and still wins, because 98 falls in the lower step of 50.
    Field({third, first, nearer});
    third->FindTarget(true);
    EXPECT_EQ(third->TargetUnit, nearer);

    // The view range's edge is out of sight: 100² is not below the range of 100 squared, 9,950 is.
    const auto edge = At(5, false, 100, 0);
    const auto fourth = Seeker(true);
    Field({fourth, edge});
    fourth->FindTarget(true);
    EXPECT_EQ(fourth->TargetUnit, nullptr);
    const auto inside = At(6, false, 99, 14);  // 9,997 -> 9,950
    Field({fourth, edge, inside});
    fourth->FindTarget(true);
    EXPECT_EQ(fourth->TargetUnit, inside);
}

TEST_F(MilitaryUnitTargetingTest, AStanceZeroDefenderKeepsToItsChaseLimitAndAnAttackerDoesNot) {
    Game::EntityMgr()->IsNurfEnemy = true;  // defenders answer stance 0
    const auto defender = Seeker(false);
    defender->AttackRange = 10;
    // The limit is the sum of both ranges, 10 + 20. The intruder at 40 is beyond it, the one at 20
    // within it, and both are well inside the view range of 100.
    defender->nRunRange = 20;  // chase limit 30
    ASSERT_EQ(defender->GetStance(), 0);
    const auto intruder = At(2, true, 40, 0);  // inside the view range, beyond the chase limit
    Field({defender, intruder});
    defender->FindTarget(true);
    EXPECT_EQ(defender->TargetUnit, nullptr);

    const auto close = At(3, true, 20, 0);
    // The refused intruder stays in front of the new one, so passing over it must not end the
    // search.
    Field({defender, intruder, close});
    defender->FindTarget(true);
    EXPECT_EQ(defender->TargetUnit, close);

    const auto attacker = Seeker(true);
    // The same ranges as the defender's, so only the side explains why a target at 40 is taken
    // now.
    attacker->AttackRange = 10;
    attacker->nRunRange = 20;
    const auto guard = At(4, false, 40, 0);
    Field({attacker, guard});
    attacker->FindTarget(true);
    EXPECT_EQ(attacker->TargetUnit, guard);
}

TEST_F(MilitaryUnitTargetingTest, TheLastAttackerBeyondViewIsTakenOnlyWhenNothingNearerCameFirst) {
    const auto seeker = Seeker(true);
    const auto sniper = At(2, false, 150, 0);  // beyond the view range of 100
    const auto near = At(3, false, 50, 0);
    seeker->LastAttacker = sniper;
    Field({seeker, sniper});
    seeker->FindTarget(true);
    EXPECT_EQ(seeker->TargetUnit, sniper);

    // The nearer unit must win whether it comes before or after the last attacker: found later it
    // replaces the attacker, found earlier it is kept.
    for (const auto& order : {std::vector{seeker, sniper, near}, std::vector{seeker, near, sniper}}) {
        const auto s = Seeker(true);
        s->LastAttacker = sniper;
        auto units = order;
        // Slot 0 gets a new seeker, because the first one already has the sniper as its target.
        units[0] = s;
        Field(units);
        s->FindTarget(true);
        EXPECT_EQ(s->TargetUnit, near);
    }
    // No last attacker is set here, which is the only difference from the first search.
    const auto plain = Seeker(true);
    Field({plain, sniper});
    plain->FindTarget(true);
    EXPECT_EQ(plain->TargetUnit, nullptr) << "a stranger beyond the view range is not seen";
}

TEST_F(MilitaryUnitTargetingTest, MedicsHealInfantryTechsVehiclesNeitherFullUnitsNorTheOtherSide) {
    // The wounded are the farthest away: enemy at 5, unhurt at 10, vehicle at 20, infantry at 30.
    // A choice by distance alone would fail for both healers.
    const auto hurtFoot = At(2, true, 30, 0, 1);
    hurtFoot->HP = 50;
    const auto hurtVehicle = At(3, true, 20, 0, 2);
    hurtVehicle->HP = 50;
    const auto fullFoot = At(4, true, 10, 0, 1);
    const auto enemyFoot = At(5, false, 5, 0, 1);
    enemyFoot->HP = 10;
    struct Case {
        int32_t type;
        std::shared_ptr<MilitaryUnit> expected;
    } cases[] = {{309, hurtFoot}, {308, hurtVehicle}};
    for (const Case& c : cases) {
        const auto healer = Seeker(true, c.type);
        healer->ItemConfig->heal = true;
        Field({healer, hurtFoot, hurtVehicle, fullFoot, enemyFoot});
        healer->FindTarget(true);
        EXPECT_EQ(healer->TargetUnit, c.expected) << c.type;

        const auto idle = Seeker(true, c.type);
        idle->ItemConfig->heal = true;
        // Leaves only units this healer must not take: the wounded of the other group, an unhurt
        // one and an enemy.
        Field({idle, c.type == 309 ? hurtVehicle : hurtFoot, fullFoot, enemyFoot});
        idle->FindTarget(true);
        EXPECT_EQ(idle->TargetUnit, nullptr) << c.type;
    }
}

TEST_F(MilitaryUnitTargetingTest, SearchesWaitForTheirFrameAndANoResultSendsTheUnitBack) {
    const auto target = At(2, false, 10, 0);
    const auto seeker = Seeker(true);
    Field({seeker, target});
    // 39 is no multiple of 40, so the search does not run; one step later it does.
    seeker->Frame = 39;
    seeker->FindTarget(false);
    EXPECT_EQ(seeker->TargetUnit, nullptr) << "only every 40th step";
    seeker->Frame = 40;
    seeker->FindTarget(false);
    EXPECT_EQ(seeker->TargetUnit, target);

    const auto blind = Seeker(true);
    // Even a search that need not wait for its frame is stopped by this.
    blind->bUseAI = false;
    Field({blind, target});
    blind->FindTarget(true);
    EXPECT_EQ(blind->TargetUnit, nullptr) << "no search without AI";

    struct Case {
        bool attacker;
        UNIT_BEHAVIOR after;
    } cases[] = {{true, UNIT_BEHAVIOR::BEHAVIOR_STANDBY}, {false, UNIT_BEHAVIOR::BEHAVIOR_RETREAT}};
    for (const Case& c : cases) {
        const auto lonely = Seeker(c.attacker);
        // The unit must be attacking beforehand, since the case is about what an attack without a
        // target turns into.
        lonely->eBehavior = UNIT_BEHAVIOR::BEHAVIOR_ATTACK;
        Field({lonely});
        lonely->FindTarget(true);
        EXPECT_EQ(lonely->eBehavior, c.after) << c.attacker;
    }
}

TEST_F(MilitaryUnitTargetingTest, AChangeOfBehaviourRunsThePendingOrderOnce) {
    const auto u = Seeker(true);
    int runs = 0;
    u->UnitOrderAction = [&](MilitaryUnit& unit) {
        EXPECT_EQ(&unit, u.get());
        ++runs;
    };
    // Set directly, not through ChangeBehavior(), so the pending order is still there for the
    // first real change.
    u->eBehavior = UNIT_BEHAVIOR::BEHAVIOR_ATTACK;
    u->ChangeBehavior(UNIT_BEHAVIOR::BEHAVIOR_ATTACK);
    EXPECT_EQ(runs, 0) << "no change, no action";
    u->ChangeBehavior(UNIT_BEHAVIOR::BEHAVIOR_FLEE);
    u->ChangeBehavior(UNIT_BEHAVIOR::BEHAVIOR_ATTACK);
    // Two real changes, to fleeing and back to attacking, but one run: the order is not kept for
    // the second.
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace wendle::legacy::test
