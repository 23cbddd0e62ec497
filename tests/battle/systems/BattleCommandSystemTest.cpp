// The command system: the fixed order of input kinds in a step, the frame every applied input
// carries, what is recorded for a replay and when, the weapon-level gate and forced attacks.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/systems/BattleFrameSystems.h"
#include "battle/systems/SuperWeaponCreateInfo.h"
#include "battle/world/BattleWorld.h"
#include "ecs/battle/GlobalFightStatus.gen.h"
#include "ecs/core/BattleInputHook.h"
#include "ecs/core/ECSHelper.h"
#include "engine/ecs/EntityManager.h"
#include "events/catalog/BattleEvents.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/BattleHarness.h"
#include "support/EventTap.h"

namespace wendle::test {
namespace {

namespace Cmd = CEvent::BattleInputCmdEvt;
using Tap = EventTap<Cmd::OnDeployUnitEvent, Cmd::OnPlaceUnitEvent, Cmd::OnPlaceWeaponEvent,
                     Cmd::OnPlaceReinforceUnitsEvent, Cmd::OnUnitMoveToEvent, Cmd::OnUnitAttackToEvent>;

// A recorded battle whose attacker owns weapon 5 at level 3 and weapon 6 at level 0.
struct Bench {
    BattleHarness h;
    // Borrowed from BattleCommandSystem::Instance() after the launch and not owned here, so it
    // must not be deleted or read before the constructor has set it.
    BattleCommandSystem* cmd = nullptr;

    // Builds the battle and steps it to the wanted phase. The choice matters because inputs
    // applied while observing do not reach the session's PushInput calls, so tests that look at
    // recorded inputs need the fighting phase.
    explicit Bench(bool toFighting = true) {
        auto info = BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupArena);
        info->randomSeed = 9;
        for (auto [type, lev] : {std::pair{5, 3}, std::pair{6, 0}}) {
            auto weapon = std::make_shared<CJsonSuperWeapon>();
            weapon->type = type;
            weapon->lev = lev;
            info->playerAttack.PlayerData->super_weapon[type] = weapon;
        }
        // Two observation steps keep the walk to the fighting phase short, yet leave room to apply
        // one step of inputs while still observing.
        h.observeSteps = 2;
        h.Create(info);
        h.KeepBothSidesStanding();
        h.Launch();
        cmd = BattleCommandSystem::Instance();
        const BattlePhase want = toFighting ? BattlePhase::Fighting : BattlePhase::Observe;
        // The guard stops after 20 steps, so a phase that is not reached cannot hang the run. The
        // loop itself reports nothing; tests that depend on the phase assert it.
        for (int guard = 0; h.Session()->CurrentPhase() != want && guard < 20; ++guard) {
            h.Step();
        }
        if (toFighting) {
            h.Step();  // past the automatic-fight input of the first fighting frame
        }
    }
    // Filters the session's call list down to recorded inputs and keeps their order. The match
    // must start at position 0, so a call that has the words further on does not count.
    std::vector<std::string> Pushed() {
        std::vector<std::string> out;
        for (const auto& c : h.Session()->Calls()) {
            if (c.rfind("PushInput ", 0) == 0) {
                out.push_back(c);
            }
        }
        return out;
    }
    // Reads the flag on the global entity as it is now. A switch that is queued but not yet
    // stepped does not show here.
    bool AutoFight() {
        return ECSHelper::EntityManager()->GetComponent<GlobalFightStatus>(BattleWorld::GlobalEntity()).autoFight;
    }
};

// The move is queued first and the placement second, but the events come out the other way round:
// a step works through the kinds of input in its own order, not in the order of the pushes.
TEST(BattleCommandSystemTest, APlacementIsAppliedBeforeAMoveQueuedAheadOfIt) {
    Bench b;
    ASSERT_EQ(b.h.Session()->CurrentPhase(), BattlePhase::Fighting);
    // Built after the bench, so it cannot hear events raised while the battle was being brought to
    // its phase.
    Tap tap;
    MoveToInput_Data move{};
    move.isAttacker = true;
    move.uniqueId = 4;
    move.x = 100;
    b.cmd->PushInputData(move);
    PlaceUnitInput_Data place{};
    place.instanceId = 7;
    place.unitType = 301;
    place.unitLv = 1;
    // Input coordinates are whole hundredths of a world unit: -1250 becomes -12.5 and 325 becomes
    // 3.25 in the event.
    place.x = -1250;
    place.y = 325;
    b.cmd->PushInputData(place);
    b.h.Step();
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"OnPlaceUnitEvent", "OnUnitMoveToEvent"}));
    const auto placed = tap.Of<Cmd::OnPlaceUnitEvent>().at(0);
    EXPECT_FLOAT_EQ(placed.to.x, -12.5f);
    EXPECT_FLOAT_EQ(placed.to.y, 3.25f);
    EXPECT_EQ(b.cmd->PlaceUnitCount(), 1);
    // Read after the step and still equal to the frame in the records, so the recorded frame is
    // the one the step ran in.
    const std::string f = std::to_string(BattleWorld::Instance()->FrameCount());
    const auto pushed = b.Pushed();
    // Must stop the test when it fails, because the next lines index from the end of the list.
    ASSERT_GE(pushed.size(), 2u);
    // Compared from the end, since the bench's own steps may already have recorded the
    // automatic-fight input.
    EXPECT_EQ(pushed[pushed.size() - 2],
              "PushInput PlaceUnitInput {\"instanceId\":7,\"unitType\":301,\"unitLv\":1,\"x\":-1250,\"y\":325} " + f);
    EXPECT_EQ(pushed.back(), "PushInput MoveToInput {\"isAttacker\":true,\"x\":100,\"y\":0,\"uniqueId\":4} " + f);
    EXPECT_EQ(b.h.Session()->Replay()->placeUnitCounts[301], 1);
}

// Equal kinds are applied in the order they were queued and not merged: true goes first, false
// second, so automatic fighting ends up off while both records remain.
TEST(BattleCommandSystemTest, TwoSwitchesInOneStepAreBothAppliedAndRecordedWithOneFrame) {
    Bench b;
    const size_t before = b.Pushed().size();
    b.cmd->QueueSwitchAutoInput(true);
    b.cmd->QueueSwitchAutoInput(false);
    b.h.Step();
    EXPECT_FALSE(b.AutoFight());
    const auto pushed = b.Pushed();
    ASSERT_EQ(pushed.size(), before + 2);
    const std::string f = std::to_string(BattleWorld::Instance()->FrameCount());
    EXPECT_EQ(pushed[before], "PushInput SwitchAutoInput {\"isAuto\":true} " + f);
    EXPECT_EQ(pushed[before + 1], "PushInput SwitchAutoInput {\"isAuto\":false} " + f);
    const auto& replay = b.h.Session()->Replay()->switchAutoInputs;
    ASSERT_GE(replay.size(), 2u);
    // With the same frame on both entries, a replay has just their order in the list to tell which
    // switch came last.
    EXPECT_EQ(replay[replay.size() - 1].frameCount, replay[replay.size() - 2].frameCount);
}

// Type 6 is owned at level 0 and type 99 is not owned at all. Both must be turned away before the
// event, the record and the count, while type 5 at level 3 passes.
TEST(BattleCommandSystemTest, AWeaponBelowLevelOneIsNeitherPlacedRecordedNorCounted) {
    // What the command system placed, seen before the super-weapon system fires it in the same step.
    std::vector<SuperWeaponCreateInfo> placed;
    Bench b;
    SuperWeaponCreateList().clear();
    // Copies the list just before the super-weapon system empties it. The callback writes to a
    // local, which is declared before the bench and so outlives the harness that holds the
    // callback.
    b.h.onSystem = [&](const eng::ecs::SystemBase& s) {
        if (s.Name() == "SuperWeaponSystem") {
            placed = SuperWeaponCreateList();
        }
    };
    const size_t before = b.Pushed().size();
    Tap tap;
    for (int type : {6, 99}) {
        PlaceWeaponInput_Data w{};
        w.weaponType = type;
        b.cmd->PushInputData(w);
    }
    b.h.Step();
    EXPECT_EQ(tap.Size(), 0u);
    EXPECT_EQ(b.Pushed().size(), before);
    EXPECT_EQ(b.cmd->PlaceUnitCount(), 0);
    EXPECT_TRUE(placed.empty());

    PlaceWeaponInput_Data owned{};
    owned.weaponType = 5;
    owned.x = 250;
    b.cmd->PushInputData(owned);
    b.h.Step();
    ASSERT_EQ(tap.Count<Cmd::OnPlaceWeaponEvent>(), 1u);
    // The event repeats the input's own level, left at 0 here. The level 3 checked below comes
    // from the weapon the attacker owns.
    EXPECT_EQ(tap.Of<Cmd::OnPlaceWeaponEvent>()[0].weaponLv, 0);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].level, 3);
    EXPECT_TRUE(placed[0].isAttacker);
    EXPECT_FLOAT_EQ(placed[0].position.x, 2.5f);
    EXPECT_EQ(b.cmd->PlaceUnitCount(), 1);
    // One more than at the start: the two refused weapons added nothing, not even late.
    EXPECT_EQ(b.Pushed().size(), before + 1);
    EXPECT_TRUE(SuperWeaponCreateList().empty());  // fired and emptied in its step
    // Dropped because the lambda refers to locals of this test.
    b.h.onSystem = {};
}

// The input sets no force value, yet the event carries force as true, so the command system adds
// it while applying the order.
TEST(BattleCommandSystemTest, AnAttackOrderIsAlwaysForced) {
    Bench b;
    Tap tap;
    AttackToInput_Data a{};
    a.attackeId = 3;
    a.targetId = 8;
    b.cmd->PushInputData(a);
    b.h.Step();
    const auto fired = tap.Of<Cmd::OnUnitAttackToEvent>();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].attackerId, 3);
    EXPECT_EQ(fired[0].targetId, 8);
    EXPECT_TRUE(fired[0].force);
}

// Applying and recording are separate: the events are raised and the deployed unit is counted, but
// no PushInput call follows. The reinforcement is queued first and still comes after the
// deployment.
TEST(BattleCommandSystemTest, InputsAppliedWhileObservingAreNotRecorded) {
    Bench b(false);
    ASSERT_EQ(b.h.Session()->CurrentPhase(), BattlePhase::Observe);
    Tap tap;
    PlaceReinforceInput_Data r{};
    r.x = 10;
    b.cmd->PushInputData(r);
    DeployUnitInput_Data d{};
    d.unitType = 2;
    b.cmd->PushInputData(d);
    b.h.Step();
    // Checked again after the step, because a change to the fighting phase within it would make
    // the empty record list prove nothing.
    ASSERT_EQ(b.h.Session()->CurrentPhase(), BattlePhase::Observe);
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"OnDeployUnitEvent", "OnPlaceReinforceUnitsEvent"}));
    EXPECT_EQ(b.cmd->DeployUnitCount(), 1);
    EXPECT_TRUE(b.Pushed().empty());
}

TEST(BattleCommandSystemTest, TheEntityLayersOrdersArriveAsInputs) {
    Bench b;
    ASSERT_EQ(BattleInputHook::Current(), b.cmd);
    Tap tap;
    BattleInputHook::Current()->PushMoveTo(true, 123, -50, 6);
    BattleInputHook::Current()->PushSwitchAuto(!b.AutoFight());
    // Read after the push but before the step, so the flag still has its old value and this equals
    // the value that was pushed.
    const bool wanted = !b.AutoFight();
    b.h.Step();
    const auto moved = tap.Of<Cmd::OnUnitMoveToEvent>();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].uniqueId, 6);
    // The hook takes the same hundredths as the queued inputs: 123 becomes 1.23 and -50 becomes
    // -0.5.
    EXPECT_FLOAT_EQ(moved[0].to.x, 1.23f);
    EXPECT_FLOAT_EQ(moved[0].to.y, -0.5f);
    EXPECT_EQ(b.AutoFight(), wanted);
}

// The world is destroyed before the move is queued, so the step has no battle to apply it to and
// no event may be raised.
TEST(BattleCommandSystemTest, QueuedInputsWaitWhileNoBattleRuns) {
    Bench b;
    BattleWorld::Destroy();
    Tap tap;
    MoveToInput_Data m{};
    b.cmd->PushInputData(m);
    b.h.Step();
    EXPECT_EQ(tap.Size(), 0u);
}

}  // namespace
}  // namespace wendle::test
