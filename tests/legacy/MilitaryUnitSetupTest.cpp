// Military unit set-up: the side and sprite height read with the record, the level, view range and damage of the
// properties and their weakened-enemy scaling, the export, the route delivery, facing the centre, type names and the
// depth snapshot.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/legacy/Common.gen.h"
#include "config/legacy/Item.gen.h"
#include "legacy/ABTest.h"
#include "legacy/Building.h"
#include "legacy/CommonUtil.h"
#include "legacy/EntityManager.h"
#include "legacy/Game.h"
#include "legacy/Hero.h"
#include "legacy/LegacyRows.h"
#include "legacy/LegacyTestSupport.h"
#include "legacy/MilitaryUnit.h"
#include "legacy/Pathing.h"

namespace wendle::legacy::test {
namespace {

// The largest int32_t. The export leaves this value in a field it does not write, which tells "not
// written" from a real 0.
constexpr int32_t kUnset = 2147483647;

// ThreeLevels() serves the property tests, where SetProps() reads the row. Fighter() serves the
// route and search tests, where the unit's fields are set by hand and no presentation is needed.
class MilitaryUnitSetupTest : public LegacyTest {
protected:
    MilitaryUnitSetupTest() { Game::Init(); }

    /// A row of three levels: view range 100, 200, 300, damage 3, 20, 30, top speed 100, with a
    /// clip of 2 shots every 3 steps, a reload of 5 and projectile 9.
    static std::shared_ptr<Item> ThreeLevels() {
        auto row = std::make_shared<Item>();
        row->viewRange = {100, 200, 300};
        // A fifth of the first value is below 1, which brings out the minimum damage of a weakened
        // attacker.
        row->damage = {3, 20, 30};
        // The values follow 40 + 10 * level, so HPMax alone tells which level was read.
        row->hp = {50, 60, 70};
        // The speed is the same at every level, so any other value in a result comes from the
        // scaling and not from the level.
        row->maxSpeed = {100, 100, 100};
        row->fireRate = 3;
        row->clipSize = 2;
        row->reloadTime = 5;
        row->projectileId = 9;
        return row;
    }

    /// A unit in play at (x, y) whose row fights on the ground and sees 100.
    static std::shared_ptr<MilitaryUnit> Fighter(uint32_t id, bool attacker, float x, float y) {
        auto u = std::make_shared<MilitaryUnit>();
        u->Id = id;
        u->Type = 302;
        u->IsAttacker = attacker;
        // Set directly instead of through Attach(), since this fixture stages no performers.
        u->IsAttached = true;
        u->bUseAI = true;
        u->ItemConfig = std::make_shared<Item>();
        u->ItemConfig->canTargetLand = true;
        u->ItemConfig->viewRange = {100};
        u->ItemConfig->hp = {100};
        u->HP = u->HPMax = 100;
        u->X = x;
        u->Y = y;
        u->Position = {x, y};
        // Equal to the row's view range, so running SetProps() on this unit gives 100 again unless
        // a test changes the field first.
        u->nViewRange = 100;
        return u;
    }

    eng::test::TempDir dir;
};

TEST_F(MilitaryUnitSetupTest, TheRecordGivesTheSideItsBehaviourAndTheSpriteHeightFollowsTheRow) {
    struct Case {
        int32_t type;
        const char* states;
        int32_t air;
        // The tallest standing frame counts, not the first or last: 60, 80, 70 gives 80. A flying
        // unit gets 150 less half that height on top, so 100 becomes 100 + (150 - 50) = 200, and
        // three quarters of it is 150. Fractions are cut: 90 * 3 / 4 = 67.5 gives 67. Without a
        // standing state the frame height is 0, which still leaves 150 for a flying unit.
        int32_t height;
    } cases[] = {
        {302, R"([{"strName": "static", "frames": [{"nHeight": 60}, {"nHeight": 80}, {"nHeight": 70}]}])", 0, 80},
        {324, R"([{"strName": "static", "frames": [{"nHeight": 80}]}])", 1, 190},  // 80 + (150 - 40)
        {311, R"([{"strName": "static", "frames": [{"nHeight": 80}]}])", 0, 60},   // a vehicle: three quarters
        {339, R"([{"strName": "static", "frames": [{"nHeight": 90}]}])", 0, 67},
        {310, R"([{"strName": "static", "frames": [{"nHeight": 100}]}])", 1, 150},  // raised, then three quarters
        {305, R"([{"strName": "run", "frames": [{"nHeight": 100}]}])", 0, 0},       // no standing state
        {326, R"([{"strName": "run"}])", 1, 150},
    };
    std::string items = "[";
    for (const Case& c : cases) {
        // The string starts as "[", so a size above 1 means that an item is already in it and a
        // comma is due.
        items += (items.size() > 1 ? "," : "") + ToolItem(c.type, c.states);
    }
    LoadToolRows(dir, items + "]");
    for (const Case& c : cases) {
        // ToolItem() gets only the type and the states, so the air flag is set on the loaded row,
        // before PreInitialize() reads it.
        Row(c.type)->air = c.air;
        // Each row is read for both sides: the height must not depend on the side, while the
        // behaviour must.
        for (bool attacker : {true, false}) {
            SCOPED_TRACE(std::to_string(c.type) + (attacker ? " attacker" : " defender"));
            const auto record = Record(R"({"id": 5, "t": )" + std::to_string(c.type) + R"(, "x": 10, "y": 20})");
            MilitaryUnit u;
            u.PreInitialize(record.get(), attacker);
            EXPECT_EQ(u.nFrameHeight, c.height);
            EXPECT_EQ(u.IsAttacker, attacker);
            EXPECT_EQ(u.bMine, attacker) << "attackers are the player's";
            EXPECT_EQ(u.eBehavior, attacker ? UNIT_BEHAVIOR::BEHAVIOR_ATTACK : UNIT_BEHAVIOR::BEHAVIOR_STANDBY);
            EXPECT_EQ(u.bUseAI, !attacker) << "standing by turns the AI on";
            EXPECT_EQ(u.bAtTarget, !attacker);
        }
    }
}

TEST_F(MilitaryUnitSetupTest, ThePropertiesOfTheLevelScaleAgainstAWeakenedEnemy) {
    struct Case {
        const char* what;
        bool hero;
        bool attacker;
        int32_t type;
        // From 100 up the stance carries a level: 102 - 100 = 2. A stance of 0 carries none.
        int32_t nStance;
        // Deliberately different from levelAfter in several cases, to show whether SetProps()
        // replaces it or lets it stand.
        int32_t level;  // before
        bool nurf;
        int32_t levelAfter;
        // Against a weakened enemy an attacker sees three fifths (100 gives 60, 200 gives 120) and
        // an ordinary defender nine tenths (200 gives 180). The tanks see 400 whatever the level.
        int32_t view;
        // Weakened: an attacker's 20 / 5 is 4, and 3 / 5 would be 0 but is raised to 1. Defenders
        // deal double, 3 giving 6 and 20 giving 40.
        int32_t damage;
        int32_t maxSpeed;
    } cases[] = {
        {"a unit is level 1 whatever it read", false, false, 302, 0, 3, false, 1, 100, 3, 100},
        {"a stance of 102 carries level 2", false, false, 302, 102, 1, false, 2, 200, 20, 100},
        {"a stance of 100 carries level 0, taken as 1", false, false, 302, 100, 3, false, 1, 100, 3, 100},
        {"a hero keeps its level", true, false, 6001, 0, 3, false, 3, 300, 30, 100},
        {"a hero's stance level comes first", true, false, 6001, 102, 3, false, 2, 200, 20, 100},
        {"a weakened enemy: an attacker deals at least 1", false, true, 302, 0, 1, true, 1, 60, 1, 100},
        {"a weakened enemy: an attacker deals a fifth", false, true, 302, 102, 1, true, 2, 120, 4, 100},
        {"a weakened enemy: a tank defends from 400, faster", false, false, 314, 0, 1, true, 1, 400, 6, 180},
        {"a weakened enemy: zombie tank", false, false, 387, 102, 1, true, 2, 400, 40, 180},
        {"a weakened enemy: other defenders", false, false, 302, 102, 1, true, 2, 180, 40, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written in every case, also when false, so the setting of the case before does not carry
        // over.
        Game::EntityMgr()->IsNurfEnemy = c.nurf;
        std::shared_ptr<MilitaryUnit> u = c.hero ? std::make_shared<Hero>() : std::make_shared<MilitaryUnit>();
        u->Type = c.type;
        u->IsAttacker = c.attacker;
        u->ItemConfig = ThreeLevels();
        u->nStance = c.nStance;
        u->Level = c.level;
        u->HP = Entity::kFullHP;
        u->SetProps();
        EXPECT_EQ(u->Level, c.levelAfter);
        EXPECT_EQ(u->HPMax, 40 + 10 * c.levelAfter) << "the unit's properties are those of its level";
        EXPECT_EQ(u->nViewRange, c.view);
        // The run range follows the view range after scaling, not the row's own number.
        EXPECT_EQ(u->nRunRange, c.view);
        EXPECT_EQ(u->m_Damage, c.damage);
        EXPECT_EQ(u->MaxSpeed, c.maxSpeed);
        EXPECT_EQ(u->FireRate, 3);
        EXPECT_EQ(u->ClipSize, 2);
        EXPECT_EQ(u->ReloadTime, 5);
        EXPECT_EQ(u->ProjectileId, 9);
    }

    MilitaryUnit bare;  // no row: nothing to read
    // A value other than 0 shows that SetProps() resets the range when there is no row, rather
    // than leaving the old one.
    bare.nViewRange = 7;
    bare.SetProps();
    EXPECT_EQ(bare.nViewRange, 0);
    EXPECT_EQ(bare.m_Damage, 0);
}

TEST_F(MilitaryUnitSetupTest, TheExportHoldsTheTargetPointTheOrderedStanceAndTheBunker) {
    const auto bunker = std::make_shared<Building>();
    bunker->Id = 42;
    struct Case {
        const char* what;
        bool targetPoint;
        int32_t stance;
        bool inBunker;
        // Coordinates are cut toward zero: the target point (35.9, -4.5) gives 35 and -4, where
        // rounding down would give -5. Without a target point the unit's own position (10.7, 20.2)
        // gives 10 and 20.
        int32_t x, y, s, c;
    } cases[] = {
        {"target point, stance 0", true, 0, false, 35, -4, 0, kUnset},
        {"no target point", false, 3, false, 10, 20, 3, kUnset},
        {"a negative stance is not written", true, -1, true, 35, -4, kUnset, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MilitaryUnit u;
        u.Id = 7;
        u.Type = 302;
        u.X = 10.7f;
        u.Y = 20.2f;
        u.TargetAngle = 12.5f;
        if (c.targetPoint) {
            u.SetTargetPoint(35.9f, -4.5f);
        }
        // This is the ordered stance. 0 is a real order and is written; -1 stands for none and
        // leaves s untouched.
        u.m_nStance = c.stance;
        // The export writes the container's id, 42, and not a link to it.
        u.Container = c.inBunker ? bunker : nullptr;
        // A new record for each case, so a field that is not written still holds its initial
        // value.
        ENTITY_DATA out;
        u.ExportData(out);
        EXPECT_EQ(out.id, 7);
        EXPECT_EQ(out.t, 302);
        EXPECT_EQ(out.l, -1);
        EXPECT_EQ(out.a, 12);
        EXPECT_EQ(out.x, c.x);
        EXPECT_EQ(out.y, c.y);
        EXPECT_EQ(out.s, c.s);
        EXPECT_EQ(out.c, c.c);
    }
}

TEST_F(MilitaryUnitSetupTest, ARouteTowardATargetMakesTheUnitAttackAndARetargetingDeliverySearchesAgain) {
    const auto enemy = Fighter(2, false, 30, 0);
    const auto u = Fighter(1, true, 0, 0);
    // The search picks from this list, so the enemy must be in it before the delivery below
    // triggers a search.
    Game::EntityMgr()->GetUnits() = {u, enemy};

    u->IsPathing = true;
    // An empty route with the last argument true is what a unit gets when its path request is
    // dropped. It ends the waiting and looks for a target without regard to the frame count.
    EXPECT_TRUE(u->SetWaypoints({}, nullptr, true));
    EXPECT_FALSE(u->IsPathing);
    EXPECT_EQ(u->TargetUnit, enemy) << "the search runs at once";

    const auto walker = Fighter(3, true, 0, 0);
    EXPECT_TRUE(walker->SetWaypoints({{10, 0}, {20, 0}}, nullptr, false));
    EXPECT_EQ(walker->eBehavior, UNIT_BEHAVIOR::BEHAVIOR_STANDBY) << "a route without a target changes nothing";
    EXPECT_EQ(walker->OldWaypointsFront, Constants::NULL_POINT) << "it had no route";

    // What counts is the number of waypoints, not the way to go: this route ends at 6 instead of
    // 20, but has two points just like the current one.
    EXPECT_FALSE(walker->SetWaypoints({{5, 0}, {6, 0}}, nullptr, false)) << "not shorter: refused";
    // Even a refused delivery notes the front of the route the unit already had.
    EXPECT_EQ(walker->OldWaypointsFront, (eng::Vector2{10, 0}));
    EXPECT_EQ(walker->Waypoints.size(), 2u);

    // With this cleared, the next route is taken although it has two waypoints again.
    walker->HasTarget = false;
    EXPECT_TRUE(walker->SetWaypoints({{10, 0}, {30, 0}}, enemy.get(), false));
    EXPECT_EQ(walker->TargetUnit, enemy);
    EXPECT_EQ(walker->eBehavior, UNIT_BEHAVIOR::BEHAVIOR_ATTACK);
    // No wall stands on this route, so the enemy is attacked directly and nothing is kept for
    // later.
    EXPECT_TRUE(walker->m_pNextTarget.expired());
}

TEST_F(MilitaryUnitSetupTest, AWallOnTheRouteKeepsTheTargetTheRouteWasFor) {
    const auto wall = std::make_shared<Building>();
    wall->Id = 3;
    wall->Type = 17;
    Game::EntityMgr()->m_dictBuildings[3] = wall;
    // Cells are indexed x + 128 * y and hold a building's id. The cell and the dictionary entry
    // above belong together: the id found under a waypoint leads to the wall, whose own position
    // is never set here.
    Pathing::MAP()[50 + 128 * 50] = 3;
    const auto screen = [](float gx, float gy) { return CommonUtil::Iso2Screen(Pathing::FromGrid({gx, gy})); };
    // The middle waypoint is the centre of cell (50, 50), the wall's; the other two lie ten cells
    // to either side on free ground.
    const std::vector<eng::Vector2> route{screen(40.5f, 50.5f), screen(50.5f, 50.5f), screen(60.5f, 50.5f)};
    const auto store = std::make_shared<Building>();
    store->Id = 4;
    store->Type = 20;
    struct Case {
        const char* what;
        Entity* target;
        bool kept;
    } cases[] = {{"a building beyond the wall", store.get(), true},
                 {"the wall itself", wall.get(), false},
                 {"no target", nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new unit for each case, since one that already has a route could refuse another of the
        // same length.
        const auto u = Fighter(1, true, 0, 0);
        ASSERT_TRUE(u->SetWaypoints(route, c.target, false));
        // The wall becomes the target in every case, even when the route came without one.
        EXPECT_EQ(u->TargetBuilding, wall);
        EXPECT_EQ(u->eBehavior, UNIT_BEHAVIOR::BEHAVIOR_ATTACK);
        // The original target is kept only if it is something other than the wall, so the unit can
        // turn to it afterwards. The link is weak; store and wall live until the end of the test.
        EXPECT_EQ(u->m_pNextTarget.lock().get(), c.kept ? c.target : nullptr);
    }
}

TEST_F(MilitaryUnitSetupTest, FacingTheCentreSetsThePropertiesAgainAndSearchesOnlyWithTheAI) {
    for (bool ai : {false, true}) {
        SCOPED_TRACE(ai ? "AI on" : "AI off");
        Game::ab().IsAIEnabled = ai;
        const auto u = Fighter(1, true, 100, 100);
        const auto enemy = Fighter(2, false, 120, 100);
        Game::EntityMgr()->GetUnits() = {u, enemy};
        // Too short to reach the enemy 20 to the right. With the AI on, the range must be back at
        // the row's 100 before the search runs, or the enemy would not be found.
        u->nViewRange = 5;
        u->Path2Center();
        // From (100, 100) the centre (0, 0) lies at atan2(-100, -100), which is -135 degrees.
        EXPECT_NEAR(u->Angle, -135, 1e-3);
        EXPECT_EQ(u->TargetAngle, u->Angle);
        EXPECT_EQ(u->nViewRange, ai ? 100 : 5);
        EXPECT_EQ(u->TargetUnit, ai ? enemy : nullptr);
    }
}

TEST_F(MilitaryUnitSetupTest, UnitTypesAreNamedOrNumbered) {
    struct Case {
        // Any number without a name, including a hero's type, 0 and a negative one, comes back as
        // its decimal digits.
        int32_t type;
        const char* name;
    } cases[] = {{250, "reinforcement"},
                 {302, "rifleman"},
                 {309, "medic"},
                 {328, "mech"},
                 {335, "bomber_super"},
                 {371, "plane2_super"},
                 {380, "zombie_chopper1"},
                 {350, "350"},
                 {6001, "6001"},
                 {325, "325"},
                 {0, "0"},
                 {-7, "-7"}};
    for (const Case& c : cases) {
        EXPECT_EQ(MilitaryUnit::FindNameById(c.type), c.name) << c.type;
    }
}

TEST_F(MilitaryUnitSetupTest, TheDepthSnapshotTruncatesThePosition) {
    MilitaryUnit u;
    u.X = 12.9f;
    u.Y = -3.7f;
    u.SetDepthCheckXY();
    // Moving after the snapshot must not change it: X is 50 now, but the check still gives 12. Y
    // shows the cut toward zero, -3.7 giving -3 and not -4.
    u.X = 50;
    EXPECT_EQ(u.GetDepthCheckX(), 12);
    EXPECT_EQ(u.GetDepthCheckY(), -3);
}

}  // namespace
}  // namespace wendle::legacy::test
