// The default unit creation: the defender side the world builds, placed attackers and their two
// jitter draws, move and attack orders with the layer check, the card choice turned into
// placement requests, and the creation lines of a recorded battle.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/world/BattleLogicHandler.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/GRandom.h"
#include "battle/world/LogRecording.h"
#include "battle/world/ports/BattleMapPort.h"
#include "config/legacy/Config.h"
#include "config/legacy/Item.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroStar.gen.h"
#include "config/tables/JCSkill.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "config/tables/TableTestSupport.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/factory/UnitFactory.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/pathfind/UnitNavAgentUpdateSystem.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/SoundPlaySystem.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

using eng::Vector2;
using eng::ecs::Entity;

// Drives a battle world through its harness and checks what unit creation leaves behind. The
// fixture loads a few table rows, Info builds the battle description that h.Create turns into a
// world, and Place fires a placement event and looks the result up by instance id. The tests then
// read components, counters, captured logs, queued requests or recorded text. World, event manager
// and factory are reached through static calls, so h.Create has to run before a test fires an
// event or asks for the instance. Records hold hundredths with y down, while world positions are
// whole units with y up.
class BattleUnitCreateHandlerTest : public ::testing::Test {
protected:
    // The harness member is constructed before this body runs, so the rows are registered while it
    // exists. The checks are EXPECT because a fatal ASSERT returns from the function, which a
    // constructor does not allow.
    BattleUnitCreateHandlerTest() {
        // The two units differ in what the tests need: 301 is the plain ground unit, and 302
        // carries the air flag that keeps it out of the defender build and makes it a target the
        // layer check can refuse.
        EXPECT_TRUE(Registered<JCUnit>(R"({"unit":{
            "301":{"id":301,"model":301,"group":1,"hp":[100],"attackRange":[300]},
            "302":{"id":302,"model":302,"group":3,"air":1,"hp":[80]}}})"));
        // The hero row points at skill 7001, which the last test expects to be created right after
        // the hero.
        EXPECT_TRUE(Registered<JCHero>(R"({"hero":{"6001":{"id":6001,"model":6001,"group":6,"hp":[900],
            "damage":[40],"attackRange":[400],"skill":7001}}})"));
        EXPECT_TRUE(Registered<JCHeroStar>(R"({"hero_star":{"6001":{"id":6001,"hpStar":[0],"damageStar":[0],
            "rangestar":[0]}}})"));
        // Row 7001 at level 1 pairs with the level 1 heroes the tests make; the recorded trace
        // names its type 7 SummonNormal.
        EXPECT_TRUE(Registered<JCSkill>(R"({"skill":[{"id":7001,"level":1,"type":7,
            "parameters":[3],"parameters_array":[[301,2,4]]}]})"));
        // Ids placed in the tests have an item next to their table row. An id such as 99999 has
        // neither, which is how the tests get a dropped unit.
        for (int32_t id : {301, 302, 6001}) {
            auto item = std::make_shared<Item>();
            item->id = id;
            item->radiusX = 50;
            Config::AddItem(id, std::move(item));
        }
    }

    // The attacker starts from an empty record, and so does the defender when none is passed, so
    // neither PlayerData pointer is null. The seed is fixed to keep random draws the same from run
    // to run.
    static std::shared_ptr<BattleCreateInfo> Info(EBattleGroupType mode, std::shared_ptr<CJsonPlayer> defender = {}) {
        auto info = std::make_shared<BattleCreateInfo>();
        info->mode = mode;
        info->randomSeed = 3;
        info->playerAttack.PlayerData = std::make_shared<CJsonPlayer>();
        info->playerDefense.PlayerData = defender ? std::move(defender) : std::make_shared<CJsonPlayer>();
        return info;
    }

    // The event gives no result back, so the outcome is read from the attacker's registry. A null
    // entity means the placement was dropped, but a refused repeat returns the entity placed
    // earlier; a caller who must tell a new unit from an old one has to compare entities or
    // counts.
    static Entity Place(int64_t instanceId, int unitType, Vector2 to) {
        CEvent::BattleInputCmdEvt::OnPlaceUnitEvent e;
        e.unitType = unitType;
        e.unitLv = 1;
        e.instanceId = instanceId;
        e.to = to;
        CEventManager::FireEvent(EventSender(), e);
        return BattleWorld::Instance()->GetEntity(instanceId, true);
    }

    BattleHarness h;
};

// The records mix units that belong in the battle with ones that must be left out, so the counts,
// the creation order and the missing entities can be checked against one build.
TEST_F(BattleUnitCreateHandlerTest, TheDefenderSideIsBuiltFromThePlayersRecords) {
    auto player = std::make_shared<CJsonPlayer>();
    auto unit = [&](int64_t id, int type, int lev, int x, int y) {
        auto u = std::make_shared<CJsonUnit>();
        u->id = id, u->type = type, u->lev = lev, u->x = x, u->y = y, u->angle = 370;
        player->units.InsertOrAssign(id, u);
    };
    // Unit 12 is inserted before 11 on purpose: if creation followed insertion order, the unique
    // id comparison below would fail.
    unit(12, 301, 2, 300, 400);
    unit(11, 301, 1, 100, 200);
    unit(13, 302, 1, 0, 0);    // air force: left to its own system
    unit(14, 301, 0, 0, 0);    // level 0: not in the battle
    unit(15, 99999, 1, 0, 0);  // an id of no table: logged and dropped
    // Base 70 matters here for its coordinates: the hero's own record says (0, 0), so a guard
    // position of (2, -1) can come only from the building.
    auto base = std::make_shared<CJsonBuilding>();
    base->id = 70, base->x = 200, base->y = 100;
    player->building.InsertOrAssign(70, base);
    auto hero = [&](int64_t id, int64_t buildId, int64_t hitPoint, int x, int y) {
        auto r = std::make_shared<CJsonHero>();
        r->id = id, r->hero_type = 6001, r->level = 1, r->build_id = buildId, r->hit_point = hitPoint, r->x = x,
        r->y = y;
        player->hero.InsertOrAssign(id, r);
    };
    hero(21, 70, 100, 0, 0);
    hero(22, 0, -1, 0, 0);  // dead: not in the battle

    h.Create(Info(EBattleGroupType::BattleGroupBandit, player));
    BattleWorld* w = BattleWorld::Instance();
    ASSERT_NE(w, nullptr);
    // Hero 21 is counted; hero 22 has hit points of -1 and is not.
    EXPECT_EQ(w->UnitCreateHandler()->DefenderHeroCount(), 1);
    // Units 11 and 12 remain of the five records, after the air unit, the level 0 unit and the
    // unknown type drop out.
    EXPECT_EQ(w->UnitCreateHandler()->DefenderUnitCount(), 2);
    auto& em = h.World().Entities();

    // Heroes first, then units by ascending id.
    const Entity heroEntity = w->GetEntity(21, false);
    const Entity first = w->GetEntity(11, false);
    const Entity second = w->GetEntity(12, false);
    ASSERT_FALSE(heroEntity.IsNull());
    ASSERT_FALSE(first.IsNull());
    ASSERT_FALSE(second.IsNull());
    // Unique ids are handed out in rising order as entities are made, so comparing them shows
    // which was created first.
    EXPECT_LT(em.GetComponent<UniqueID>(heroEntity).id, em.GetComponent<UniqueID>(first).id);
    EXPECT_LT(em.GetComponent<UniqueID>(first).id, em.GetComponent<UniqueID>(second).id);
    EXPECT_TRUE(w->GetEntity(13, false).IsNull());
    EXPECT_TRUE(w->GetEntity(14, false).IsNull());
    EXPECT_TRUE(w->GetEntity(22, false).IsNull());

    // The record's (100, 200) is scaled by 0.01 and its y is mirrored, giving (1, -2).
    EXPECT_EQ(em.GetComponent<Position>(first).position, (Vector2{1, -2}));
    EXPECT_EQ(em.GetComponent<Level>(second).value, 2);
    // The hero stands on its base and guards it.
    const GuardPlace& guard = em.GetComponent<GuardPlace>(heroEntity);
    EXPECT_TRUE(guard.hasHeroBase);
    // Base 70 lies at (200, 100) in the record, so the guard position is (2, -1).
    EXPECT_EQ(guard.position, (Vector2{2, -1}));
    EXPECT_NEAR(guard.baseCenter.x, 2.0f, 1e-5f);
    // The centre shares the base's x but sits 0.6 lower than the guard position. The float result
    // is compared with a tolerance because -1.6 has no exact binary form.
    EXPECT_NEAR(guard.baseCenter.y, -1.6f, 1e-5f);
}

// A map side that builds the battle map itself, buildings included; it records what it was given.
class BuildingMap final : public BattleMapPort {
public:
    // Returning true tells the world that the map side has taken over the buildings. As this one
    // places nothing, any building found afterwards would have been made by the world itself.
    bool InitBattleMap(const std::shared_ptr<CJsonPlayer>& defender, int mode) override {
        built.emplace_back(defender.get(), mode);
        return true;
    }
    bool HasGrid() const override { return false; }
    eng::Rect GridRectIso() const override { return {}; }
    bool WorldPositionToGridIndex(Vector2, int&) const override { return false; }
    int64_t GetGridObstacleId(int) const override { return 0; }
    bool IsRenderBattleEdge() const override { return false; }
    bool PositionInEdge(Vector2) const override { return false; }
    void RenderMapAreaByLifeTime(bool, float) override {}
    std::span<const Vector2> LeftDeployPoints() const override { return {}; }
    std::span<const Vector2> RightDeployPoints() const override { return {}; }
    Vector2 GetStancePoint(int, bool) const override { return {}; }
    std::span<const Vector2> WayPoints(int) const override { return {}; }

    // The pointers do not own the records and serve for identity checks, so the test has to keep
    // the player alive while it compares them.
    std::vector<std::pair<const CJsonPlayer*, int>> built;
};

// Runs the same defender through two modes that filter buildings differently, then once more with
// a map side installed, where the world must leave the buildings alone.
TEST_F(BattleUnitCreateHandlerTest, WithoutAMapSideTheWorldPlacesTheDefendersBuildingsAsTheMapWould) {
    ASSERT_TRUE(Registered<JCBuilding>(R"({"building":{"1":{"id":1,"model":1,"hp":[500]},
        "51":{"id":51,"model":51,"hp":[50]}}})"));
    for (int32_t id : {1, 51}) {
        auto item = std::make_shared<Item>();
        item->id = id;
        item->radiusX = 100;
        Config::AddItem(id, std::move(item));
    }
    auto player = std::make_shared<CJsonPlayer>();
    auto building = [&](int64_t id, int type, int hitPoint, int x, int y) {
        auto b = std::make_shared<CJsonBuilding>();
        b->id = id, b->type = type, b->level = 1, b->hit_point = hitPoint, b->x = x, b->y = y;
        player->building.InsertOrAssign(id, b);
    };
    // Hit points of 0 do not mean destroyed: building 30 is still expected on the field, while -1
    // on building 20 keeps it off in the bandit mode. It is also inserted before 10, so ordering
    // by id is visible.
    building(30, 1, 0, 300, 100);
    building(10, 1, 200, -100, 200);
    building(20, 1, -1, 0, 0);   // destroyed on the server
    building(40, 51, 0, 0, 0);   // a super-trap base
    building(50, 999, 0, 0, 0);  // no row: logged and left out
    // The unit gives the test a known unique id just ahead of the first building's.
    auto soldierRecord = std::make_shared<CJsonUnit>();
    soldierRecord->id = 60, soldierRecord->type = 301, soldierRecord->lev = 1;
    player->units.InsertOrAssign(60, soldierRecord);

    const struct {
        EBattleGroupType mode;
        std::vector<int64_t> placed;  // in unique-id order
    } cases[] = {
        {EBattleGroupType::BattleGroupBandit, {10, 30}},
        {EBattleGroupType::Guide, {10, 20, 30, 40}},  // the guide map takes every building
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        h.Create(Info(c.mode, player));
        BattleWorld* w = BattleWorld::Instance();
        ASSERT_NE(w, nullptr);
        // Bandit leaves out the destroyed building, the trap base and the unknown type, so two of
        // five remain; the guide mode drops just the unknown type and keeps four.
        EXPECT_EQ(w->UnitCreateHandler()->DefenderBuildingCount(), static_cast<int>(c.placed.size()));
        auto& em = h.World().Entities();
        // The defender's unit first, then the buildings by ascending id.
        const Entity soldier = w->GetEntity(60, false);
        ASSERT_FALSE(soldier.IsNull());
        int last = em.GetComponent<UniqueID>(soldier).id;
        for (int64_t id : c.placed) {
            const Entity made = w->GetEntity(id, false);
            ASSERT_FALSE(made.IsNull()) << id;
            // The ids must be consecutive, not merely rising. In the bandit case, if the soldier
            // has n then building 10 has n + 1 and building 30 has n + 2, so the skipped building
            // 20 used up no id.
            EXPECT_EQ(em.GetComponent<UniqueID>(made).id, last + 1) << id;
            last = em.GetComponent<UniqueID>(made).id;
        }
        for (int64_t id : {20, 40, 50}) {
            // Building 50 is in neither list, so it is checked as missing in both modes; 20 and 40
            // are checked where the mode leaves them out.
            if (std::find(c.placed.begin(), c.placed.end(), id) == c.placed.end()) {
                EXPECT_TRUE(w->GetEntity(id, false).IsNull()) << id;
            }
        }
        EXPECT_EQ(em.GetComponent<Position>(w->GetEntity(10, false)).position, (Vector2{-1, -2}));
        // Without a path grid the units walk straight lines.
        ASSERT_NE(UnitNavAgentUpdateSystem::Instance(), nullptr);
        EXPECT_EQ(UnitNavAgentUpdateSystem::Instance()->Style(), NavAgentStyle::NoGrid);
        // Ends this world before the next h.Create, since the tests reach the battle through a
        // single static instance.
        BattleWorld::Destroy();
    }

    // A map side that builds the map places the buildings itself.
    auto map = std::make_shared<BuildingMap>();
    BattleMapPort::Install(map);
    h.Create(Info(EBattleGroupType::BattleGroupBandit, player));
    ASSERT_EQ(map->built.size(), 1u);
    // Comparing addresses shows that the map side receives the very player record given to Info,
    // not a copy of it.
    EXPECT_EQ(map->built[0].first, player.get());
    EXPECT_EQ(map->built[0].second, static_cast<int>(EBattleGroupType::BattleGroupBandit));
    EXPECT_EQ(BattleWorld::Instance()->UnitCreateHandler()->DefenderBuildingCount(), 0);
    EXPECT_TRUE(BattleWorld::Instance()->GetEntity(10, false).IsNull());
    // The port is installed through a static call and would outlast this test, so it is taken out
    // again for the tests that expect no map side.
    BattleMapPort::Install(nullptr);
}

// Super traps become queued requests instead of entities. The four records cover two valid bases,
// a base id with no building and a building of another type.
TEST_F(BattleUnitCreateHandlerTest, WithoutAMapSideTheBattleMapsSuperTrapsAreQueuedOnTheirBases) {
    ASSERT_TRUE(Registered<JCBuilding>(R"({"building":{"1":{"id":1,"model":1,"hp":[500]}}})"));
    auto item = std::make_shared<Item>();
    item->id = 1;
    item->radiusX = 100;
    Config::AddItem(1, std::move(item));
    auto player = std::make_shared<CJsonPlayer>();
    auto building = [&](int64_t id, int type, int x, int y) {
        auto b = std::make_shared<CJsonBuilding>();
        b->id = id, b->type = type, b->level = 1, b->x = x, b->y = y;
        player->building.InsertOrAssign(id, b);
    };
    building(10, 1, 0, 0);
    building(40, 51, 300, 100);
    building(41, 51, -200, 50);
    auto trap = [&](int64_t id, int64_t base, int type, int level) {
        auto t = std::make_shared<CJsonSuperTrap>();
        t->id = id, t->building_id = base, t->previous_type = type, t->previous_level = static_cast<int16_t>(level);
        player->super_trap.InsertOrAssign(id, t);
    };
    // In the record's order, not by id; a trap on no base, or on a building that is no trap
    // base, stays off the field.
    trap(7, 41, 5001, 2);
    trap(3, 40, 5002, 4);
    trap(5, 99, 5003, 1);
    trap(6, 10, 5004, 1);

    const struct {
        EBattleGroupType mode;
        size_t queued;
    } cases[] = {{EBattleGroupType::BattleGroupBandit, 2}, {EBattleGroupType::Guide, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The queue is static and outlives a world; without this clear, requests from the bandit
        // round would be counted in the guide round.
        UnitFactory::PendingSuperTraps().clear();
        h.Create(Info(c.mode, player));
        const std::vector<UnitFactory::SuperTrapRequest>& queued = UnitFactory::PendingSuperTraps();
        ASSERT_EQ(queued.size(), c.queued);
        if (c.queued == 2) {
            // The request's id is the record's previous_type, not the trap's own id 7, and its
            // level is previous_level.
            EXPECT_EQ(queued[0].id, 5001);
            EXPECT_EQ(queued[0].level, 2);
            // The position is that of base 41: (-200, 50) becomes (-2, -0.5).
            EXPECT_EQ(queued[0].position, (Vector2{-2, -0.5f}));
            EXPECT_EQ(queued[1].id, 5002);
            EXPECT_EQ(queued[1].level, 4);
            EXPECT_EQ(queued[1].position, (Vector2{3, -1}));
        }
        BattleWorld::Destroy();
    }
    // Leaves the static queue empty for the tests that follow.
    UnitFactory::PendingSuperTraps().clear();
}

// A record's y points down: the map point mirrors it, for any value a record can hold (the lowest
// one has no negation of its own), and a point on the axis stays +0.
TEST_F(BattleUnitCreateHandlerTest, RecordPositionsAreMirroredForEveryValueARecordCanHold) {
    ASSERT_TRUE(Registered<JCBuilding>(R"({"building":{"1":{"id":1,"model":1,"hp":[500]}}})"));
    auto item = std::make_shared<Item>();
    item->id = 1;
    item->radiusX = 100;
    Config::AddItem(1, std::move(item));
    constexpr int64_t kLongMin = std::numeric_limits<int64_t>::min();
    constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
    // The value is turned into a float before its sign changes, because negating the lowest
    // integer would overflow. Subtracting from 0.0f rather than using unary minus gives +0 for y =
    // 0, where a minus sign would give -0. For example, -250 becomes 0 - (-2.5) = 2.5.
    const auto mirrored = [](int64_t y) { return 0.0f - static_cast<float>(y) * 0.01f; };
    auto player = std::make_shared<CJsonPlayer>();
    const struct {
        int64_t id;
        // Held as 64 bits so one struct serves both kinds of record; the unit loop narrows it to
        // 32 bits, which its four values fit.
        int64_t y;
    } units[] = {{11, kIntMin}, {12, kIntMax}, {13, 0}, {14, -250}}, buildings[] = {{31, kLongMin}, {32, 0}};
    for (const auto& u : units) {
        auto r = std::make_shared<CJsonUnit>();
        r->id = u.id, r->type = 301, r->lev = 1, r->x = 100, r->y = static_cast<int32_t>(u.y);
        player->units.InsertOrAssign(u.id, r);
    }
    for (const auto& b : buildings) {
        auto r = std::make_shared<CJsonBuilding>();
        r->id = b.id, r->type = 1, r->level = 1, r->x = 100, r->y = b.y;
        player->building.InsertOrAssign(b.id, r);
    }
    // A hero in the open at the lowest y, and one standing on building 31.
    auto hero = [&](int64_t id, int64_t buildId, int32_t y) {
        auto r = std::make_shared<CJsonHero>();
        r->id = id, r->hero_type = 6001, r->level = 1, r->build_id = buildId, r->hit_point = 100, r->y = y;
        player->hero.InsertOrAssign(id, r);
    };
    // Hero 21 stands on no building and uses its own y. Hero 22 has y 0 but belongs to building
    // 31, so it is expected at that building's y, the 64-bit minimum.
    hero(21, 0, kIntMin);
    hero(22, 31, 0);

    h.Create(Info(EBattleGroupType::BattleGroupBandit, player));
    BattleWorld* w = BattleWorld::Instance();
    ASSERT_NE(w, nullptr);
    auto& em = h.World().Entities();
    const struct {
        int64_t id;
        int64_t y;
    } expected[] = {{11, kIntMin},  {12, kIntMax}, {13, 0},       {14, -250},
                    {31, kLongMin}, {32, 0},       {21, kIntMin}, {22, kLongMin}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.id);
        const Entity made = w->GetEntity(e.id, false);
        ASSERT_FALSE(made.IsNull());
        const float y = em.GetComponent<Position>(made).position.y;
        // An exact comparison works because the helper is meant to round the same way as the
        // creation code; rewriting either formula in another order could change the last bits.
        EXPECT_EQ(y, mirrored(e.y));
        // The sign bit is tested separately because -0 and +0 compare equal. A record y of 0 must
        // leave the bit clear, and only 12 in this list, with the largest 32-bit y, sets it.
        EXPECT_EQ(std::signbit(y), e.y > 0) << "below the axis only for a y below it in the record";
    }
    // The lowest 32-bit y is -2147483648, which scales to about 21474836 above the axis.
    EXPECT_GT(em.GetComponent<Position>(w->GetEntity(11, false)).position.y, 2.1e7f) << "the lowest y is mirrored up";
}

// Checks how many random numbers a placement takes, with the jitter on and then off, since the
// number of draws affects what later draws return.
TEST_F(BattleUnitCreateHandlerTest, APlacementAtTheOriginStaysThereAndStillDrawsTwice) {
    h.Create(Info(EBattleGroupType::BattleGroupBandit));
    // The counter is read before and after, so draws made while the world was being built do not
    // count.
    const int before = GRandom::GlobalCallCounter();
    const Entity placed = Place(31, 301, {0, 0});
    ASSERT_FALSE(placed.IsNull());
    EXPECT_EQ(GRandom::GlobalCallCounter() - before, 2);
    EXPECT_EQ(h.World().Entities().GetComponent<Position>(placed).position, (Vector2{0, 0}));

    // With the correction off, the position must be taken over unchanged and the random sequence
    // left where it was.
    BattleWorld::Instance()->UnitCreateHandler()->SetBornPositionRectify(false);
    const int again = GRandom::GlobalCallCounter();
    const Entity exact = Place(32, 301, {1.5f, -2});
    ASSERT_FALSE(exact.IsNull());
    EXPECT_EQ(GRandom::GlobalCallCounter(), again) << "no jitter, no draws";
    EXPECT_EQ(h.World().Entities().GetComponent<Position>(exact).position, (Vector2{1.5f, -2}));

    EXPECT_TRUE(Place(33, 99999, {1, 1}).IsNull()) << "an unknown type is dropped, not thrown";
}

// A placement of an instance that stands on its side already makes nothing: no entity, no unique
// id, no trace line; the battle counts them and logs the first and, when it goes, the total.
TEST_F(BattleUnitCreateHandlerTest, APlacementOfAnInstancePlacedAlreadyMakesNothingAndIsLoggedOnce) {
    // A defender unit and a defender building under one instance id: the units come first, so the
    // building is the one refused.
    auto defender = std::make_shared<CJsonPlayer>();
    ASSERT_TRUE(Registered<JCBuilding>(R"({"building":{"1":{"id":1,"model":1,"hp":[500]}}})"));
    auto item = std::make_shared<Item>();
    item->id = 1;
    item->radiusX = 100;
    Config::AddItem(1, std::move(item));
    auto building = std::make_shared<CJsonBuilding>();
    building->id = 5, building->type = 1, building->level = 1;
    defender->building.InsertOrAssign(5, building);
    auto unit = std::make_shared<CJsonUnit>();
    unit->id = 5, unit->type = 301, unit->lev = 1;
    defender->units.InsertOrAssign(5, unit);

    // Capture starts before h.Create because the first refusal, building 5, already happens during
    // the build.
    eng::test::LogCapture log;
    h.Create(Info(EBattleGroupType::BattleGroupBandit, defender));
    BattleWorld* w = BattleWorld::Instance();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->UnitCreateHandler()->DefenderUnitCount(), 1);
    EXPECT_EQ(w->UnitCreateHandler()->DefenderBuildingCount(), 0);
    EXPECT_EQ(w->PlacedAgain(), 1u);

    const Entity first = Place(11, 301, {-5, 0});
    ASSERT_FALSE(first.IsNull());
    // Reading this value takes no id: the same call after the loop must return the same number.
    const uint16_t taken = UnitFactory::UniqueID();
    auto& em = h.World().Entities();
    eng::ecs::Query attackers(em, eng::ecs::QueryDesc().With<AttackerTag>());
    const int standing = attackers.CalculateEntityCount();
    constexpr int kAgain = 500;
    for (int i = 0; i < kAgain; ++i) {
        // Equality alone shows that the registry still points at the first unit; the entity count
        // and unique id checks after the loop show that no second unit was made.
        EXPECT_TRUE(Place(11, 301, {5, 5}) == first) << "the placed one stays registered";
    }
    EXPECT_EQ(attackers.CalculateEntityCount(), standing) << "nothing more stands on the attacker's side";
    EXPECT_EQ(UnitFactory::UniqueID(), taken) << "no unique id is taken";
    // One refusal from the defender's build plus 500 from the loop makes 501, the number the
    // closing log line reports.
    EXPECT_EQ(w->PlacedAgain(), 1u + kAgain);
    // The same instance id on the other side is another unit.
    EXPECT_FALSE(Place(5, 301, {-5, 5}).IsNull());

    // The total is logged when the world goes, so the messages can be counted only after this
    // call.
    BattleWorld::Destroy();
    size_t lines = 0;
    for (const auto& [type, text] : log.Messages()) {
        // The first line says "placed already" and the total says "already placed". Both wordings
        // are searched, and a message holding either adds one.
        lines += text.find("placed already") != std::string::npos || text.find("already placed") != std::string::npos;
    }
    EXPECT_TRUE(log.Contains("BattleWorld: instance 5 of the defender is placed already"));
    EXPECT_TRUE(log.Contains("BattleWorld: 501 placements of instances already placed were refused"));
    EXPECT_EQ(lines, 2u) << "the first and the total, not one line each";
}

// One event places the attacker's whole reinforcement list. Id 9 is inserted before 8 and must get
// the lower unique id, unlike defender units, which are sorted by id.
TEST_F(BattleUnitCreateHandlerTest, ReinforcementsArePlacedInTheirInsertionOrder) {
    auto info = Info(EBattleGroupType::BattleGroupBandit);
    for (int64_t id : {9, 8}) {
        auto u = std::make_shared<CJsonUnit>();
        u->id = id, u->type = 301, u->lev = 2;
        info->playerAttack.PlayerData->reinforcements.InsertOrAssign(id, u);
    }
    h.Create(info);
    CEvent::BattleInputCmdEvt::OnPlaceReinforceUnitsEvent e;
    e.to = {1, 1};
    CEventManager::FireEvent(EventSender(), e);
    BattleWorld* w = BattleWorld::Instance();
    auto& em = h.World().Entities();
    const Entity nine = w->GetEntity(9, true);
    const Entity eight = w->GetEntity(8, true);
    ASSERT_FALSE(nine.IsNull());
    ASSERT_FALSE(eight.IsNull());
    EXPECT_LT(em.GetComponent<UniqueID>(nine).id, em.GetComponent<UniqueID>(eight).id);
    EXPECT_EQ(em.GetComponent<Level>(eight).value, 2);
}

// Sends the same attack twice, first with a unit that cannot reach the air layer and then with one
// that can, and follows it with a move that has to replace the attack completely.
TEST_F(BattleUnitCreateHandlerTest, OrdersAreWrittenOnlyWhenTheUnitCanCarryThem) {
    h.Create(Info(EBattleGroupType::BattleGroupBandit));
    auto& em = h.World().Entities();
    const Entity ground = Place(41, 301, {1, 1});
    const Entity air = Place(42, 302, {2, 2});
    ASSERT_FALSE(ground.IsNull());
    ASSERT_FALSE(air.IsNull());
    ASSERT_TRUE(em.HasComponent<ManualOrder>(ground));
    // Orders name units by unique id, not by the instance id used to place them.
    const auto uid = [&](Entity e) { return em.GetComponent<UniqueID>(e).id; };
    // A ground-only unit cannot hit an air unit: nothing is written.
    ConfigID groundConfig = em.GetComponent<ConfigID>(ground);
    groundConfig.toLandAir = ItemToLandAir::Land;
    em.SetComponent(ground, groundConfig);
    ConfigID airConfig = em.GetComponent<ConfigID>(air);
    airConfig.landAir = ItemLandAir::Air;
    em.SetComponent(air, airConfig);
    // Starts from an empty order, so the None expected after the refused attack cannot be hidden
    // by an earlier command.
    em.SetComponent(ground, ManualOrder{});

    CEvent::BattleInputCmdEvt::OnUnitAttackToEvent attack;
    attack.attackerId = uid(ground);
    attack.targetId = uid(air);
    attack.force = true;
    CEventManager::FireEvent(EventSender(), attack);
    EXPECT_EQ(em.GetComponent<ManualOrder>(ground).command, ManualOrder::Command::None);

    groundConfig.toLandAir = ItemToLandAir::ALL;
    em.SetComponent(ground, groundConfig);
    CEventManager::FireEvent(EventSender(), attack);
    const ManualOrder& order = em.GetComponent<ManualOrder>(ground);
    EXPECT_EQ(order.command, ManualOrder::Command::Attack);
    EXPECT_EQ(order.target, air);
    EXPECT_TRUE(order.isForce);
    // The order aims at the target's centerIso, not at its position field.
    EXPECT_EQ(order.destination, em.GetComponent<Position>(air).centerIso);

    CEvent::BattleInputCmdEvt::OnUnitMoveToEvent move;
    move.uniqueId = uid(ground);
    move.isAttacker = true;
    move.to = {3, -4};
    CEventManager::FireEvent(EventSender(), move);
    const ManualOrder& moved = em.GetComponent<ManualOrder>(ground);
    EXPECT_EQ(moved.command, ManualOrder::Command::MoveTo);
    EXPECT_EQ(moved.destination, (Vector2{3, -4}));
    // A move has to clear the target and the force flag left by the attack, or the unit would
    // carry a mixed order.
    EXPECT_TRUE(moved.target.IsNull());
    EXPECT_FALSE(moved.isForce);

    // Ids that name no unit are ignored.
    move.uniqueId = 999;
    // The attacker id stays valid here, so the attack is ignored because of its missing target
    // alone.
    attack.targetId = 999;
    CEventManager::FireEvent(EventSender(), move);
    CEventManager::FireEvent(EventSender(), attack);
    EXPECT_EQ(em.GetComponent<ManualOrder>(ground).command, ManualOrder::Command::MoveTo);
}

TEST_F(BattleUnitCreateHandlerTest, PlacementsAndCarriedOrdersAskForTheirLines) {
    h.Create(Info(EBattleGroupType::BattleGroupBandit));
    auto& em = h.World().Entities();
    ASSERT_NE(SoundPlaySystem::Instance(), nullptr);
    std::vector<SoundCommonEvt>& lines = SoundPlaySystem::Instance()->SoundCommonList;
    // Drops any lines requested while the battle was created, so the counts below belong to the
    // placements.
    lines.clear();
    const Entity unit = Place(51, 301, {1, 1});
    const Entity enemy = Place(52, 302, {2, 2});
    ASSERT_FALSE(unit.IsNull());
    ASSERT_FALSE(enemy.IsNull());
    EXPECT_TRUE(Place(53, 99999, {1, 1}).IsNull());  // dropped: no line
    // A copy is kept because the component is rewritten further down, while the expected item id
    // and type stay the same.
    const ConfigID config = em.GetComponent<ConfigID>(unit);
    // Three placements were sent, but the unknown type asks for no sound, so two lines remain, in
    // placement order.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].itemId, 301);
    EXPECT_EQ(lines[0].type, SoundPlaySystem::SoundTypeOf(config.type));
    EXPECT_EQ(lines[0].evt, EVoiceType::UnitDrop);
    EXPECT_EQ(lines[1].itemId, 302);

    lines.clear();
    CEvent::BattleInputCmdEvt::OnUnitMoveToEvent move;
    move.uniqueId = em.GetComponent<UniqueID>(unit).id;
    move.to = {3, 3};
    CEventManager::FireEvent(EventSender(), move);
    CEvent::BattleInputCmdEvt::OnUnitAttackToEvent attack;
    attack.attackerId = em.GetComponent<UniqueID>(unit).id;
    attack.targetId = em.GetComponent<UniqueID>(enemy).id;
    ConfigID reach = config;
    // Unit 302 is an air unit; widening the reach lets the attack through the layer check, so its
    // sound is requested.
    reach.toLandAir = ItemToLandAir::ALL;
    em.SetComponent(unit, reach);
    CEventManager::FireEvent(EventSender(), attack);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].evt, EVoiceType::UnitOrder);
    EXPECT_EQ(lines[1].evt, EVoiceType::UnitAttack);
    for (const SoundCommonEvt& line : lines) {
        EXPECT_EQ(line.itemId, config.itemId);
        EXPECT_EQ(line.type, SoundPlaySystem::SoundTypeOf(config.type));
    }
    // An order that is not carried asks for nothing.
    lines.clear();
    move.uniqueId = 999;
    attack.targetId = 999;
    CEventManager::FireEvent(EventSender(), move);
    CEventManager::FireEvent(EventSender(), attack);
    EXPECT_TRUE(lines.empty());
}

TEST_F(BattleUnitCreateHandlerTest, TheChosenCardDecidesThePlacementRequest) {
    h.Create(Info(EBattleGroupType::BattleGroupBandit));
    using Op = CEvent::BattleEvt::CommonOperationEvent;
    // Each call builds a fresh event, so a field that is not passed keeps no value from the call
    // before.
    const auto op = [](Op::eType type, int intValue, Vector2 at = {}) {
        Op e;
        e.type = type;
        e.intValue = intValue;
        e.vectorValue = at;
        CEventManager::FireEvent(EventSender(), e);
    };
    op(Op::eType::Create, 0, {1, 1});  // nothing chosen: no request
    op(Op::eType::SelectCreateSuperWeapon, 5);
    op(Op::eType::SelectCreateUnitType, 301);
    // Choosing a unit clears the weapon chosen just before it, so a later tap cannot stand for
    // both.
    EXPECT_EQ(BattleWorld::Instance()->UnitCreateHandler()->SelectCreateWeaponType(), 0);
    op(Op::eType::Create, 0, {1.234f, -0.5f});
    // The value 9999 selects no unit of its own: the next tap is expected as a reinforcement
    // request.
    op(Op::eType::SelectCreateUnitType, 9999);
    op(Op::eType::Create, 0, {2, 3});
    op(Op::eType::SelectCreateSuperWeapon, 5);
    EXPECT_EQ(BattleWorld::Instance()->UnitCreateHandler()->SelectCreateUnitType(), 0);
    // The coordinate scales to -1.9 and is cut towards zero, giving -1; rounding down would give
    // -2.
    op(Op::eType::Create, 0, {-0.019f, 0});
    // Placement requests carry whole hundredths: 1.234 becomes 123 and -0.5 becomes -50. The first
    // tap, made with nothing chosen, adds no entry.
    const std::vector<std::string> expected = {"unit 301 123 -50", "reinforce 200 300", "weapon 5 -1 0"};
    EXPECT_EQ(h.Session()->Placements(), expected);
    // No placement table: the weapon cannot be dropped by a tap.
    EXPECT_FALSE(BattleWorld::Instance()->UnitCreateHandler()->TryCreateSuperWeapon({1, 1}));
}

// The honor mode turns the recording on. The test compares exact text, so a change in field order,
// separators or number format will fail it.
TEST_F(BattleUnitCreateHandlerTest, ARecordedBattleTracesEachCreation) {
    h.Create(Info(EBattleGroupType::BattleGroupHonor));
    ASSERT_TRUE(LogRecording::LogWriteEnable());
    // With the jitter on, the position in the trace would differ from the one passed in, and the
    // exact match would fail.
    BattleWorld::Instance()->UnitCreateHandler()->SetBornPositionRectify(false);
    const Entity placed = Place(51, 301, {-12.5f, 3.25f});
    ASSERT_FALSE(placed.IsNull());
    const int uid = h.World().Entities().GetComponent<UniqueID>(placed).id;
    const std::string line =
        "CreateBattleUnit[instanceId:51/isAttacker:True/configId:301/ItemType:Army/"
        "position:(-12.5, 3.25)/uniqueId:" +
        std::to_string(uid) + "]\n";
    EXPECT_NE(LogRecording::Text().find(line), std::string::npos) << LogRecording::Text();

    // A hero's skill follows the hero's own line with the next unique id.
    const Entity hero =
        UnitFactory::CreateBattleUnit(52, 6001, true, {0, 0}, 1, "static", 0, 0, DefenseOrder::Order::Await);
    ASSERT_FALSE(hero.IsNull());
    const int heroUid = h.World().Entities().GetComponent<UniqueID>(hero).id;
    // The skill takes the id straight after its hero's, so a hero with id n uses n and n + 1. In
    // this line no colon stands before the number, unlike in the unit's line.
    const std::string skill = "CreateBattleSkill[skillId:7001/configId:6001/skillType:SummonNormal/uniqueId" +
                              std::to_string(heroUid + 1) + "]\n";
    EXPECT_NE(LogRecording::Text().find(skill), std::string::npos) << LogRecording::Text();
}

}  // namespace
}  // namespace wendle::test
