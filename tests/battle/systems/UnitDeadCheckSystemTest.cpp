// The death check and the reports: the dead of a step in the trace in ascending order, a hero
// revived by its death talent, the session's notices, the reports of a server battle sent at once
// and none in an offline one, and the bunker's exit point.
#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/systems/BattleHpUpdateSystem.h"
#include "battle/systems/HeroTalentSystem.h"
#include "battle/systems/UnitDeadCheckSystem.h"
#include "battle/world/GRandom.h"
#include "battle/world/LogRecording.h"
#include "battle/world/ports/BattleMapPort.h"
#include "config/tables/JCUnit.gen.h"
#include "config/tables/TableTestSupport.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/SoundPlaySystem.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/BattleHarness.h"
#include "support/ports/BlankBattleMap.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;

// A battle map that notes the buildings taken off it.
class RemovalMap final : public BlankBattleMap {
public:
    // Each removal becomes one text, so a test can compare id and view flag together: instance 540
    // taken off along with its view is noted as "540 with its view", and without the flag as plain
    // "540".
    void RemoveBuilding(int64_t instanceId, bool destroyView) override {
        removed.push_back(std::to_string(instanceId) + (destroyView ? " with its view" : ""));
    }
    std::vector<std::string> removed;
};

// A battle already in its fighting phase, into which the tests put hand-made entities. The helpers
// only write components; nothing reacts to them until the test steps the harness. `em` is bound
// from `h`, so `h` has to stay declared before it.
struct DeadBench {
    BattleHarness h;
    eng::ecs::EntityManager& em;
    std::vector<TalentTriggerInfo> talents;  // as the talent stage found them

    // Steps until the phase is Fighting, then once more, so a test starts with one fighting step
    // behind it. The loop is bounded, so a battle that never got there would fail its test rather
    // than hang it.
    explicit DeadBench(EBattleGroupType mode) : em(h.World().Entities()) {
        h.Create(BattleHarness::EmptyPlayers(mode));
        h.KeepBothSidesStanding();
        h.Launch();
        for (int i = 0; i < h.observeSteps + 8 && h.Session()->CurrentPhase() != BattlePhase::Fighting; ++i) {
            h.Step();
        }
        h.Step();
        // Runs as a system is about to start, so the list is copied before HeroTalentSystem works
        // through it. The copy is overwritten on each step: read it right after the step of
        // interest. The hook captures `this`, so the bench must not be moved or copied, and a test
        // that assigns its own `onSystem` gets no talents.
        h.onSystem = [this](const eng::ecs::SystemBase& s) {
            if (s.Name() == "HeroTalentSystem") {
                talents = h.World().GetExistingSystem<HeroTalentSystem>()->TalentTriggerList();
            }
        };
    }
    // The instance id is derived from the unique id: unit 17 has instance id 517. Session notices
    // name the instance id, the trace names the unique id. `itemId` is left unset here, so tests
    // that look at sounds or ruins set it themselves.
    Entity Unit(bool attacker, ItemType type, uint16_t uniqueId, int32_t hp = 100) {
        const Entity e = em.CreateEntity<BattleEntityTag, HP, ConfigID, UniqueID, Position, TalentBuffer>();
        em.WriteComponent<HP>(e).value = hp;
        ConfigID& id = em.WriteComponent<ConfigID>(e);
        id.type = type;
        id.instanceId = 500 + uniqueId;
        id.configId = type == ItemType::Hero ? 6002 : 1;
        em.WriteComponent<UniqueID>(e).id = uniqueId;
        if (attacker) {
            em.AddComponent<AttackerTag>(e);
        } else {
            em.AddComponent<DefenderTag>(e);
        }
        return e;
    }
    // Takes effect only at the next step's death check. The value is below zero on purpose: a test
    // can then tell a unit held at exactly 0 from one that was not touched.
    void Kill(Entity e) { em.WriteComponent<HP>(e).value = -5; }
    // The live battle's own record of the defender, reached through the world singleton, so it can
    // be used only while the bench's battle exists.
    [[nodiscard]] CJsonPlayer& Defender() { return *BattleWorld::Instance()->CreateInfo().playerDefense.PlayerData; }
    // A defender building of item `itemId` (config id 1) at world point (3, 2), iso centre (10, 4).
    Entity Building(uint16_t uniqueId, int32_t itemId) {
        // The two positions do not correspond: turned into world space, iso (10, 4) would be (6,
        // 7), not (3, 2). A test can therefore tell which field was read. The ruin is expected at
        // `position`, the bunker's exit is measured from `centerIso`.
        const Entity e = Unit(false, ItemType::Building, uniqueId);
        em.WriteComponent<ConfigID>(e).itemId = itemId;
        Position& p = em.WriteComponent<Position>(e);
        p.position = {3, 2};
        p.centerIso = {10, 4};
        return e;
    }
    // A defender army unit of `instanceId` hidden in a bunker, as the factory leaves it.
    Entity Garrisoned(int64_t instanceId, bool withStateMachine) {
        // Starts out with InProtectedArea and without VisibleState; the release is expected to
        // swap the two. There is no UniqueID, so the instance id is what ties the entity to the
        // bunker's list and to the defender's unit record.
        const Entity e = em.CreateEntity<BattleEntityTag, FightUnitTag, HP, ConfigID, Position, DefenderTag,
                                         InProtectedArea, DefenseOrder, GuardPlace>();
        em.WriteComponent<HP>(e).value = 100;
        ConfigID& id = em.WriteComponent<ConfigID>(e);
        id.type = ItemType::Army;
        id.instanceId = instanceId;
        id.configId = 301;
        em.WriteComponent<Position>(e).position = {3, 2};
        em.WriteComponent<DefenseOrder>(e).order = DefenseOrder::Order::Defense;
        if (withStateMachine) {
            // Begins in Attack with autoFight on, so that a reset to Idle shows, and so does a
            // reset that wipes more than the state.
            BattleUnitFsm fsm;
            fsm.state = BattleUnitFsm::State::Attack;
            fsm.autoFight = true;
            em.AddComponent<BattleUnitFsm>(e, fsm);
        }
        return e;
    }
    // The defender's record of unit `id`, standing with order `status`.
    void UnitRecord(int64_t id, int16_t status) {
        // The bunker test shows how `status` turns into the released unit's order: 0 is Await, 1
        // is Defense, 2 is Attack.
        auto unit = std::make_shared<CJsonUnit>();
        unit->id = id;
        unit->status = status;
        Defender().units.InsertOrAssign(id, unit);
    }
    [[nodiscard]] size_t Ruins() {
        // Counts ruins in the whole world, including those of earlier buildings, so callers
        // compare the count before and after a death.
        eng::ecs::Query query(em, eng::ecs::QueryDesc().With<BuildingDestroyed, BattleEntityTag, DefSprite>());
        return query.CalculateEntityCount();
    }
    // Counts the session calls that begin with `prefix`, over the battle so far. "OnUnitDead"
    // counts every unit death, while "OnUnitDead 503 attacker 1" counts only that unit's.
    [[nodiscard]] size_t Count(const std::string& prefix) {
        const auto& calls = h.Session()->Calls();
        return static_cast<size_t>(
            std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
    }
};

TEST(UnitDeadCheckSystemTest, TheDeadOfAStepAreTracedInAscendingOrderReportedAndRemoved) {
    DeadBench b(EBattleGroupType::BattleGroupArena);  // a recorded server battle
    // The higher id is created first, so creation order and id order differ and the trace can show
    // [3][17] only if the dead are put in order.
    const Entity late = b.Unit(false, ItemType::Building, 17);
    const Entity early = b.Unit(true, ItemType::Army, 3);
    const Entity alive = b.Unit(true, ItemType::Army, 4);
    // A step with all three alive comes first, so the two kills are the only thing that changes in
    // the step under test.
    b.h.Step();
    b.Kill(late);
    b.Kill(early);
    b.h.Step();
    EXPECT_NE(LogRecording::Text().find("UnitDeadCollect:[3][17]"), std::string_view::npos) << LogRecording::Text();
    EXPECT_FALSE(b.em.Exists(late));
    EXPECT_FALSE(b.em.Exists(early));
    EXPECT_TRUE(b.em.Exists(alive));
    EXPECT_EQ(b.Count("OnUnitDead 503 attacker 1"), 1u);
    EXPECT_EQ(b.Count("OnBuildingDestroy 517"), 1u);
    // The report names instance ids and, unlike the trace, has 517 before 503. The text pins that
    // order as well as the members.
    EXPECT_EQ(b.Count("ReqReportBattleHP 517 503"), 1u);  // at once: the step had deaths
    // Two more steps without a death must not send a second report, so the total stays at 1.
    b.h.Step(2);
    EXPECT_EQ(b.Count("ReqReportBattleHP"), 1u);
}

TEST(UnitDeadCheckSystemTest, AHeroWithARebornTalentIsNeitherReportedNorRemovedThatStep) {
    DeadBench b(EBattleGroupType::BattleGroupArena);
    const Entity hero = b.Unit(true, ItemType::Hero, 9);
    // The first number of `value` is the share of hit points given back: 0.5 of a maximum of 100
    // makes the 50 expected below.
    TalentBuffer reborn{};
    reborn.type = TalentBuffType::DeadReborn;
    reborn.trigger = TalentTrigger::AtDeath;
    reborn.value = {0.5f, 3, 0};
    b.em.GetList<TalentBuffer>(hero).push_back(reborn);
    // A copy, so it has the same trigger and differs only in type and in its place in the list.
    // Both could fire at death, and the order of the list decides which one does.
    TalentBuffer blast = reborn;
    blast.type = TalentBuffType::DeadBlast;  // after the reviving one: not reached this step
    b.em.GetList<TalentBuffer>(hero).push_back(blast);
    // Unit() adds no maximum, and the revival needs one to take its half from.
    b.em.AddComponent<HPMaxVariable>(hero, {100, 100});
    b.h.Step();
    b.Kill(hero);
    // The death check sees -5, spares the hero and raises the value to 0. The revival itself comes
    // a step later, when HeroTalentSystem acts on the talent noted here.
    b.h.Step();
    EXPECT_TRUE(b.em.Exists(hero));
    EXPECT_EQ(b.em.GetComponent<HP>(hero).value, 0) << "spared, and held at 0 until the talent acts";
    b.h.Step();
    EXPECT_TRUE(b.em.Exists(hero));
    EXPECT_EQ(b.em.GetComponent<HP>(hero).value, 50) << "revived with half its hit points";
    EXPECT_EQ(b.Count("OnUnitDead"), 0u);
    EXPECT_EQ(b.Count("ReqReportBattleHP"), 0u);
    // Copied in the step just run, before the talent acted. A single entry shows that the blast
    // behind the reviving talent was not queued along with it.
    ASSERT_EQ(b.talents.size(), 1u);
    EXPECT_EQ(b.talents[0].type, TalentBuffType::DeadReborn);
    EXPECT_EQ(b.talents[0].target, hero);
    EXPECT_EQ(b.talents[0].sourceUniqueId, 9);
    EXPECT_TRUE(b.talents[0].isAttacker);
    // The talent is spent: the second death is final.
    ASSERT_EQ(b.em.ReadList<TalentBuffer>(hero).size(), 1u);
    EXPECT_EQ(b.em.ReadList<TalentBuffer>(hero)[0].type, TalentBuffType::DeadBlast);
    // Only the blast is left in the list, and it does not spare its owner, so this time the hero
    // is removed and its one death notice is sent.
    b.Kill(hero);
    b.h.Step(2);
    EXPECT_FALSE(b.em.Exists(hero));
    EXPECT_EQ(b.Count("OnUnitDead"), 1u);
}

TEST(UnitDeadCheckSystemTest, ADyingUnitOrHeroStopsItsMoveSoundAndAsksForItsDeathLine) {
    DeadBench b(EBattleGroupType::Exercise);
    // The soldier is an attacker and the hero a defender, so both sides are covered. Their item
    // ids are set by hand because Unit() leaves them out and the sound requests are matched by
    // them.
    const Entity soldier = b.Unit(true, ItemType::Army, 3);
    b.em.WriteComponent<ConfigID>(soldier).itemId = 301;
    const Entity hero = b.Unit(false, ItemType::Hero, 4);
    b.em.WriteComponent<ConfigID>(hero).itemId = 6002;
    const Entity building = b.Building(5, 5);
    const Entity standing = b.Unit(true, ItemType::Army, 6);
    b.em.WriteComponent<ConfigID>(standing).itemId = 302;
    // What the death check asked of the sound system, read right after it.
    std::vector<SoundMoveEvt> moves;
    std::vector<SoundCommonEvt> lines;
    // Replaces the bench's own hook. BattleReportSystem comes after the death check, and the hook
    // fires before it starts, so the lists still hold what the check asked for. The copies are
    // overwritten on each step, so the living step before the kills leaves nothing behind in them.
    b.h.onSystem = [&](const eng::ecs::SystemBase& s) {
        if (s.Name() == "BattleReportSystem" && SoundPlaySystem::Instance()) {
            moves = SoundPlaySystem::Instance()->SoundMoveList;
            lines = SoundPlaySystem::Instance()->SoundCommonList;
        }
    };
    b.h.Step();
    b.Kill(soldier);
    b.Kill(hero);
    b.Kill(building);
    // Exactly one step: another would replace the copied lists with those of a step without
    // deaths.
    b.h.Step();
    ASSERT_FALSE(b.em.Exists(soldier));
    // Matches the instance as well as the item, since a move sound belongs to one unit. Requests
    // that start a move sound are left out.
    const auto stopped = [&](ItemType type, int32_t itemId, int64_t instanceId) {
        return std::count_if(moves.begin(), moves.end(), [&](const SoundMoveEvt& m) {
            return m.type == type && m.itemId == itemId && m.instanceId == instanceId && !m.isStartMove;
        });
    };
    // A death line is matched by unit type and item alone; no instance is compared here, unlike
    // for the move sound.
    const auto deathLines = [&](SoundUnitType type, int32_t itemId) {
        return std::count_if(lines.begin(), lines.end(), [&](const SoundCommonEvt& l) {
            return l.type == type && l.itemId == itemId && l.evt == EVoiceType::UnitDead;
        });
    };
    EXPECT_EQ(stopped(ItemType::Army, 301, 503), 1);
    EXPECT_EQ(stopped(ItemType::Hero, 6002, 504), 1);
    EXPECT_EQ(deathLines(SoundUnitType::Army, 301), 1);
    EXPECT_EQ(deathLines(SoundUnitType::Hero, 6002), 1);
    // A building has no sound table, and the living ask for nothing.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const SoundCommonEvt& l) { return l.evt == EVoiceType::UnitDead; }),
              2);
    // The survivor's item id differs from the dead soldier's, so a request made for the wrong unit
    // would show up here.
    EXPECT_EQ(stopped(ItemType::Army, 302, 506), 0);
}

TEST(UnitDeadCheckSystemTest, AnOfflineBattleNeverReports) {
    DeadBench b(EBattleGroupType::Exercise);
    const Entity unit = b.Unit(true, ItemType::Army, 3);
    b.h.Step();
    b.Kill(unit);
    // Three steps rather than one, so a report sent late would be caught too. The session still
    // gets its death notice; only the hit point report stays out.
    b.h.Step(3);
    EXPECT_FALSE(b.em.Exists(unit));
    EXPECT_EQ(b.Count("OnUnitDead 503"), 1u);
    EXPECT_EQ(b.Count("ReqReportBattleHP"), 0u);
}

TEST(UnitDeadCheckSystemTest, AFallenBunkerReleasesItsUnitsInAscendingOrderWithTwoDrawsEach) {
    // Gives the garrison's config id 301 its unit row, and does so before the bench creates the
    // battle.
    ASSERT_TRUE(Registered<JCUnit>(R"({"unit":{"301":{"id":301,"model":301,"group":1,"hp":[100]}}})"));
    DeadBench b(EBattleGroupType::Exercise);
    // Unique id 40 makes instance id 540, which has to match the record's id and its key in the
    // defender's buildings. That match is how the fallen entity leads to its list of units.
    const Entity bunker = b.Building(40, 22);
    auto record = std::make_shared<CJsonBuilding>();
    record->id = 540;
    record->type = 22;
    // Listed out of order, and the entities below are created out of order too, so an ascending
    // release cannot come from either sequence by accident.
    for (const int64_t id : {105, 101, 103, 107}) {
        record->units.InsertOrAssign(id, true);
    }
    b.Defender().building.InsertOrAssign(540, record);
    // Three different orders, so that a unit given another unit's record would be noticed.
    b.UnitRecord(105, 2);
    b.UnitRecord(101, 0);
    b.UnitRecord(103, 1);
    const Entity u105 = b.Garrisoned(105, true);
    const Entity u101 = b.Garrisoned(101, true);
    const Entity u103 = b.Garrisoned(103, true);
    const Entity stranger = b.Garrisoned(107, true);  // no unit record: not the defender's, stays inside
    b.h.Step();
    b.Kill(bunker);
    b.h.Step();
    ASSERT_FALSE(b.em.Exists(bunker));

    // The bunker's own stream, from the start: two draws per unit, in ascending id order.
    GRandom::SetSeed(GRandom::Seed());
    // The rows must stay in ascending id order: the loop replays the draws as it goes, so swapping
    // two rows would compare each unit with the other's exit point.
    const struct {
        Entity unit;
        DefenseOrder::Order order;
    } released[] = {
        {u101, DefenseOrder::Order::Await}, {u103, DefenseOrder::Order::Defense}, {u105, DefenseOrder::Order::Attack}};
    for (const auto& r : released) {
        // Each call takes the next two draws of stream 40, the bunker's unique id, around its iso
        // centre. The first call gives the exit of 101, the second that of 103, the third that of
        // 105. It must run exactly once per row.
        const eng::Vector2 exit = UnitDeadCheckSystem::RandomPillboxUnitBornPoint({10, 4}, 40);
        ASSERT_TRUE(b.em.Exists(r.unit));
        EXPECT_TRUE(b.em.HasComponent<VisibleState>(r.unit));
        EXPECT_FALSE(b.em.HasComponent<InProtectedArea>(r.unit));
        const Position& p = b.em.GetComponent<Position>(r.unit);
        // Exact equality is right here: the same function with the same draws gives the same
        // floats.
        EXPECT_EQ(p.position, exit) << r.unit.index;
        EXPECT_EQ(p.centerIso, eng::Vector2{}) << "the rest of the position is cleared";
        const GuardPlace& guard = b.em.GetComponent<GuardPlace>(r.unit);
        // The guard place moves along with the unit, to the exit point rather than the bunker's
        // own position.
        EXPECT_EQ(guard.position, exit);
        EXPECT_FALSE(guard.hasHeroBase);
        EXPECT_EQ(b.em.GetComponent<DefenseOrder>(r.unit).order, r.order) << "the record's standing order";
        const BattleUnitFsm& fsm = b.em.GetComponent<BattleUnitFsm>(r.unit);
        EXPECT_EQ(fsm.state, BattleUnitFsm::State::Idle);
        EXPECT_TRUE(fsm.autoFight) << "only the state is reset";
    }
    EXPECT_TRUE(b.em.HasComponent<InProtectedArea>(stranger));
    EXPECT_FALSE(b.em.HasComponent<VisibleState>(stranger));
    GRandom::Dispse();
}

TEST(UnitDeadCheckSystemTest, ABunkerUnitWithoutAStateMachineIsRemovedAndTakesNoDraws) {
    // Unit 301 has no row here: it counts as a plain unit.
    DeadBench b(EBattleGroupType::Exercise);
    const Entity bunker = b.Building(40, 22);
    auto record = std::make_shared<CJsonBuilding>();
    record->id = 540;
    record->type = 22;
    record->units.InsertOrAssign(101, true);
    record->units.InsertOrAssign(102, true);
    b.Defender().building.InsertOrAssign(540, record);
    b.UnitRecord(101, 0);
    b.UnitRecord(102, 0);
    // The unit without a state machine has the lower id, so it is handled first. Had it taken
    // draws, the other unit would stand at the second pair's point instead of the first.
    const Entity bare = b.Garrisoned(101, false);
    const Entity kept = b.Garrisoned(102, true);
    b.h.Step();
    b.Kill(bunker);
    b.h.Step();
    EXPECT_FALSE(b.em.Exists(bare));
    ASSERT_TRUE(b.em.Exists(kept));
    // Restarts the streams from the same seed, so the call below repeats the first two draws the
    // battle took from stream 40.
    GRandom::SetSeed(GRandom::Seed());
    EXPECT_EQ(b.em.GetComponent<Position>(kept).position, UnitDeadCheckSystem::RandomPillboxUnitBornPoint({10, 4}, 40))
        << "the first draw pair goes to the first unit kept";
    GRandom::Dispse();
}

TEST(UnitDeadCheckSystemTest, AFallenBuildingLeavesARuinAndLeavesTheMap) {
    DeadBench b(EBattleGroupType::Exercise);
    // The test keeps its own pointer to the installed map, to read and clear the notes between
    // cases.
    auto map = std::make_shared<RemovalMap>();
    BattleMapPort::Install(map);
    // `ruins` is how many new ruins the death should leave. The last case has an item other than
    // the mine's and still leaves one, although it is marked as destroyed at birth.
    const struct {
        const char* name;
        int32_t itemId;
        bool destroyedAtBirth;
        size_t ruins;
    } cases[] = {
        {"a headquarters", 1, false, 1},
        {"a mine has no ruin", 24, false, 0},
        {"a building fallen before the battle", 5, true, 1},
    };
    // A fresh id for each case, giving instances 540, 541 and 542, so a removal noted for an
    // earlier building cannot pass for the current one.
    uint16_t uniqueId = 40;
    for (const auto& c : cases) {
        // Earlier ruins stay in the world: the totals after the three cases are 1, 1 and 2, so
        // only the difference says what this building left.
        const size_t before = b.Ruins();
        const Entity building = b.Building(uniqueId, c.itemId);
        b.em.WriteComponent<HP>(building).isDeadStateAtBorn = c.destroyedAtBirth;
        b.h.Step();
        // Cleared after the step in which the building still stood. The comparison below then
        // demands exactly one removal, made by the death itself.
        map->removed.clear();
        b.Kill(building);
        b.h.Step();
        EXPECT_FALSE(b.em.Exists(building)) << c.name;
        EXPECT_EQ(b.Ruins() - before, c.ruins) << c.name;
        EXPECT_EQ(map->removed, std::vector<std::string>{std::to_string(500 + uniqueId) + " with its view"}) << c.name;
        ++uniqueId;
    }
    // Both ruins must stand where their building's world position was, (3, 2), and not at a point
    // taken from its iso centre.
    eng::ecs::Query ruins(b.em, eng::ecs::QueryDesc().With<BuildingDestroyed, Position>());
    ruins.ForEach<const Position>([](Entity, const Position& p) { EXPECT_EQ(p.position, (eng::Vector2{3, 2})); });
    // The port is global, so the map is taken out again before the test ends.
    BattleMapPort::Install(nullptr);
}

TEST(UnitDeadCheckSystemTest, ABunkersExitPointTakesTwoDrawsFromItsOwnStream) {
    // Draws three numbers from stream 7 first, then restarts from the same seed, so the function
    // under test meets the same numbers in the same order.
    GRandom::SetSeed(4242);
    const int first = GRandom::NextInt(100, 7);
    const int second = GRandom::NextInt(100, 7);
    const int third = GRandom::NextInt(100, 7);
    GRandom::SetSeed(4242);
    const eng::Vector2 p = UnitDeadCheckSystem::RandomPillboxUnitBornPoint({10, 4}, 7);
    // A draw of 50 leaves the centre where it is, and each unit away from it shifts by 0.006. A
    // first draw of 80 gives 10 + 30 * 0.006 = 10.18.
    const float a = 10 + static_cast<float>(first - 50) * 0.6f * 0.01f;
    const float b = 4 + static_cast<float>(second - 50) * 0.6f * 0.01f;
    // Iso back to world: x is the difference, y half the sum. With a = 10.18 and b = 4 the exit is
    // (6.18, 7.09); the unshifted centre would be (6, 7).
    EXPECT_FLOAT_EQ(p.x, a - b);
    EXPECT_FLOAT_EQ(p.y, (a + b) / 2);
    EXPECT_EQ(GRandom::NextInt(100, 7), third);  // exactly two draws were taken
    GRandom::Dispse();
}

}  // namespace
}  // namespace wendle::test
