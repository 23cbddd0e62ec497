// Unit movement: turning, slowing to turn, speeding up and braking, reaching waypoints, taking or refusing routes,
// animation frames of the facing, and the braking distance.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "config/legacy/Data.h"
#include "config/legacy/Item.gen.h"
#include "legacy/Building.h"
#include "legacy/CommonUtil.h"
#include "legacy/EntityManager.h"
#include "legacy/EntityPerformerCtrl.h"
#include "legacy/Game.h"
#include "legacy/LegacyRows.h"
#include "legacy/LegacyTestSupport.h"
#include "legacy/MilitaryUnit.h"
#include "legacy/NodePosition.h"
#include "legacy/Pathing.h"
#include "legacy/PathingObj.h"
#include "legacy/Unit.h"

namespace wendle::legacy::test {
namespace {

// Starts each test from a freshly initialised Game, since routes and walls go through its global
// entity manager and pathing.
class UnitTest : public LegacyTest {
protected:
    UnitTest() { Game::Init(); }

    // A unit of `type` at (0, 0) with its own row.
    static std::shared_ptr<MilitaryUnit> NewUnit(int32_t type) {
        // The row is made for this unit alone, so a test can change turning, speed or healing
        // values without touching another unit.
        auto u = std::make_shared<MilitaryUnit>();
        u->Type = type;
        u->ItemConfig = std::make_shared<Item>();
        return u;
    }
};

TEST_F(UnitTest, UnitsTurnByTheirTurningAngleAndSnapTheLastStep) {
    // For types 314 and 310 the step count is 180 divided by the turning angle: 180 / 5 = 36, 180
    // / 90 = 2, 180 / 45 = 4. Types 305 and 300 face the target in one step whatever their row
    // says.
    struct Case {
        int32_t type;
        int32_t turningAngle;
        int stepsTo180;
    } cases[] = {{314, 5, 36}, {314, 90, 2}, {305, 5, 1}, {300, 1, 1}, {310, 45, 4}};
    for (const Case& c : cases) {
        const auto u = NewUnit(c.type);
        u->ItemConfig->turningAngle = c.turningAngle;
        u->SetTargetPoint(-100, 0);  // straight behind it
        // Runs one step short of the full turn; with 5 degrees a step the unit stands at 175 after
        // step 35, under the 179 limit. For one-step types the loop body is skipped.
        for (int step = 1; step < c.stepsTo180; ++step) {
            u->TickFast();
            ASSERT_LT(u->Angle, 179.0f) << c.type << " turning " << c.turningAngle << " step " << step;
            EXPECT_FALSE(u->bNotMoved);
        }
        u->TickFast();
        EXPECT_NEAR(u->Angle, 180.0f, 1e-3) << c.type << " turning " << c.turningAngle;
        EXPECT_EQ(u->X, 0.0f) << "without a target it does not move";
    }
}

TEST_F(UnitTest, TurningSlowdownHoldsOrHalvesTheSpeedWhileTurningFar) {
    // With a slowdown of 1 the unit stays in place for 35 steps of 5 degrees and moves off on the
    // 36th, when it faces the way. With the smaller values it already moves while turning.
    // speedAfter36 is compared only in rows where stillThrough35 is true.
    struct Case {
        float slowdown;
        bool stillThrough35;
        float speedAfter36;
    } cases[] = {{1.0f, true, 1.0f}, {0.5f, false, 1.0f}, {0.0f, false, 1.0f}, {0.7f, false, 1.0f}};
    for (const Case& c : cases) {
        const auto u = NewUnit(314);
        u->ItemConfig->turningAngle = 5;
        u->ItemConfig->turningSlowdown = c.slowdown;
        u->ItemConfig->acceleration = 1;
        u->ItemConfig->breaks = 1;
        u->MaxSpeed = 300;
        u->eBehavior = UNIT_BEHAVIOR::BEHAVIOR_ATTACK;  // a unit standing by holds still
        u->HasTarget = true;
        // Straight behind the unit, which gives the longest turn, and too far off to be reached
        // within the 36 steps.
        u->Waypoints = {{-5000, 0}};
        for (int step = 1; step <= 35; ++step) {
            u->TickFast();
        }
        EXPECT_EQ(u->X == 0.0f && u->Y == 0.0f, c.stillThrough35) << c.slowdown;
        EXPECT_EQ(u->Speed == 0.0f, c.stillThrough35) << c.slowdown;
        u->TickFast();
        if (c.stillThrough35) {
            EXPECT_NEAR(u->Angle, 180.0f, 1e-3);
            EXPECT_FLOAT_EQ(u->Speed, c.speedAfter36) << "it starts once it faces the way";
            EXPECT_LT(u->X, 0.0f);
        }
    }
}

TEST_F(UnitTest, SpeedRisesByAccelerationAndFallsByBrakes) {
    const auto u = NewUnit(314);
    // One step is enough for any turn and the waypoint lies straight ahead, so turning has no part
    // in the speeds below.
    u->ItemConfig->turningAngle = 360;
    u->ItemConfig->acceleration = 0.5f;
    u->ItemConfig->breaks = 0.75f;
    u->MaxSpeed = 120;                              // 1.2 a step
    u->eBehavior = UNIT_BEHAVIOR::BEHAVIOR_ATTACK;  // a unit standing by holds still
    u->HasTarget = true;
    u->Waypoints = {{5000, 0}};
    // The third step would give 1.5 and is cut to the 1.2 that MaxSpeed allows.
    const float rising[] = {0.5f, 1.0f, 1.2f, 1.2f};
    for (float want : rising) {
        u->TickFast();
        EXPECT_FLOAT_EQ(u->Speed, want);
    }
    u->bAtTarget = true;  // stop
    // 1.2 - 0.75 = 0.45; the next step would fall to -0.3 and stops at 0 instead.
    const float falling[] = {0.45f, 0.0f, 0.0f};
    for (float want : falling) {
        u->TickFast();
        EXPECT_NEAR(u->Speed, want, 1e-6);
    }
    EXPECT_TRUE(u->bNotMoved) << "standing, not turning, no speed";

    // With brakes at 0 the unit first has to pick up speed again, or the comparison below would be
    // between two zeros.
    u->ItemConfig->breaks = 0;
    u->bAtTarget = false;
    for (int i = 0; i < 3; ++i) {
        u->TickFast();
    }
    u->bAtTarget = true;
    const float before = u->Speed;
    u->TickFast();
    EXPECT_EQ(u->Speed, before) << "without brakes nothing slows it";
}

TEST_F(UnitTest, WaypointsWithin30AreReachedInOneStep) {
    // The point (29, 5) is about 29.4 away and (30, 0) exactly 30, and both count as reached.
    // Waypoints go from the front: in the last row the first one is 40 away, so the near one
    // behind it stays as well.
    struct Case {
        std::vector<eng::Vector2> route;
        size_t left;
    } cases[] = {
        {{{10, 0}, {29, 5}}, 0},
        {{{10, 0}, {30, 0}}, 0},
        {{{10, 0}, {40, 0}}, 1},
        {{{40, 0}, {10, 0}}, 2},
    };
    for (const Case& c : cases) {
        const auto u = NewUnit(314);
        u->Waypoints.assign(c.route.begin(), c.route.end());
        u->TickFast();
        EXPECT_EQ(u->Waypoints.size(), c.left) << c.route.back().x;
    }
}

TEST_F(UnitTest, ARouteIsTakenOnlyWhenMuchShorterOrTowardTheTargetedUnit) {
    const auto targeted = NewUnit(302);
    targeted->Position = {70, 80};
    const auto wall = std::make_shared<Building>();
    wall->Type = 17;
    const auto other = std::make_shared<Building>();
    other->Type = 20;
    // A unit with a target holds six waypoints and takes a new route if it is at least three
    // shorter (3, not 4) or leads to its TargetUnit. A route to the wall is refused even with one
    // point. Without a target a route of equal length is taken.
    struct Case {
        const char* what;
        bool hasTarget;
        size_t newSize;
        Entity* target;
        bool taken;
    } cases[] = {
        {"two shorter", true, 4, other.get(), false},  {"three shorter", true, 3, other.get(), true},
        {"as long", true, 6, nullptr, false},          {"toward the targeted unit", true, 6, targeted.get(), true},
        {"toward a wall", true, 1, wall.get(), false}, {"without a target", false, 6, other.get(), true},
    };
    for (const Case& c : cases) {
        const auto u = NewUnit(302);
        u->HasTarget = c.hasTarget;
        u->TargetUnit = targeted;
        u->Waypoints.assign(6, eng::Vector2{1, 1});
        // Set beforehand to show that an answer ends the wait for a route, even when the route is
        // refused.
        u->IsPathing = true;
        std::vector<eng::Vector2> route;
        for (size_t i = 0; i < c.newSize; ++i) {
            route.push_back({static_cast<float>(i), 2});
        }
        EXPECT_EQ(u->SetWaypoints(route, c.target, false), c.taken) << c.what;
        EXPECT_FALSE(u->IsPathing) << c.what;
        EXPECT_EQ(u->Waypoints.size(), c.taken ? c.newSize : 6u) << c.what;
        if (c.taken) {
            EXPECT_TRUE(u->HasTarget);
            EXPECT_FALSE(u->bAtTarget);
            // A route to the targeted unit aims at the unit's own position, (70, 80), not at the
            // last waypoint; for the three-point route the aim is its end, (2, 2).
            const eng::Vector2 aim = c.target == targeted.get() ? targeted->Position : route.back();
            EXPECT_EQ(u->TargetPoint, aim) << c.what;
            EXPECT_EQ(u->TargetBuilding.get(), c.target == other.get() ? other.get() : nullptr) << c.what;
        }
    }
}

TEST_F(UnitTest, AnAttackerTargetsTheFirstWallOnItsRouteUnlessItHeals) {
    const auto wall = std::make_shared<Building>();
    wall->Id = 3;
    wall->Type = 17;
    Game::EntityMgr()->m_dictBuildings[3] = wall;
    // A map cell holds the Id of the building on it, at index x + 128 * y, so cell (50, 50) is
    // 6450. The same Id has to be a key in m_dictBuildings for the wall to be found from the cell.
    Pathing::MAP()[50 + 128 * 50] = 3;
    const auto screen = [](float gx, float gy) { return CommonUtil::Iso2Screen(Pathing::FromGrid({gx, gy})); };
    // The points lie ten cells apart along row 50, and the second falls on the wall's cell.
    // Waypoints are screen positions, hence the conversion from the grid.
    const std::vector<eng::Vector2> route{screen(40.5f, 50.5f), screen(50.5f, 50.5f), screen(60.5f, 50.5f),
                                          screen(70.5f, 50.5f)};
    struct Case {
        const char* what;
        bool attacker;
        bool heals;
        bool targetsWall;
        size_t kept;
    } cases[] = {
        {"an attacker", true, false, true, 3},
        {"a healing attacker", true, true, false, 4},
        {"a defender", false, false, false, 4},
    };
    for (const Case& c : cases) {
        const auto u = NewUnit(302);
        u->IsAttacker = c.attacker;
        u->ItemConfig->heal = c.heals;
        EXPECT_TRUE(u->SetWaypoints(route, nullptr, false)) << c.what;
        EXPECT_EQ(u->TargetBuilding == wall, c.targetsWall) << c.what;
        EXPECT_EQ(u->Waypoints.size(), c.kept) << c.what << ": the waypoint after the wall's goes";
    }
}

TEST_F(UnitTest, ThirtyTwoDirectionRowsLie17FramesApart) {
    const auto u = NewUnit(302);
    u->ItemConfig->loopLength = 32;
    u->m_dictFrameIdxMap = CommonUtil::GetXFlipFrameIdxMap(32);
    // An empty map would let the loop below pass without checking a single direction.
    ASSERT_FALSE(u->m_dictFrameIdxMap.empty());
    // A negative entry in the map marks a direction drawn mirrored. The flip depends on the
    // direction alone; the row adds 17 frames and leaves the flip as it is.
    for (const auto& [direction, mapped] : u->m_dictFrameIdxMap) {
        bool flip1 = false, flip2 = false;
        int32_t f1 = 0, f2 = 0;
        ASSERT_TRUE(u->FrameOf(direction, 1, flip1, f1));
        ASSERT_TRUE(u->FrameOf(direction, 2, flip2, f2));
        EXPECT_EQ(f2 - f1, 17) << direction;
        EXPECT_EQ(flip1, mapped < 0) << direction;
        EXPECT_EQ(flip1, flip2);
    }
    u->ItemConfig->loopLength = 16;
    u->m_dictFrameIdxMap = CommonUtil::GetXFlipFrameIdxMap(16);
    ASSERT_FALSE(u->m_dictFrameIdxMap.empty());
    const int32_t some = u->m_dictFrameIdxMap.At(0).first;
    bool flip = false;
    int32_t f1 = 0, f2 = 0;
    ASSERT_TRUE(u->FrameOf(some, 1, flip, f1));
    ASSERT_TRUE(u->FrameOf(some, 2, flip, f2));
    EXPECT_EQ(f1, f2) << "other sheets keep the direction's frame";
    // Direction 0 lies at -45 degrees, and indices are counted from there.
    u->Angle = -45;
    EXPECT_EQ(u->DirectionIndex(), 0);
}

TEST_F(UnitTest, RenderingNeedsASetUpModelAndKeepsTheRowAndFacingShown) {
    const auto u = NewUnit(302);
    u->ItemConfig->loopLength = 32;
    u->m_dictFrameIdxMap = CommonUtil::GetXFlipFrameIdxMap(32);
    u->Angle = 90;
    EXPECT_FALSE(u->Render(2)) << "no performer";
    u->Performer = std::make_shared<EntityPerformerCtrl>();
    // A refused Render must leave the shown row alone, which is why PreviousRow is still 0 before
    // the model is set up.
    EXPECT_FALSE(u->Render(2)) << "a performer without its model";
    EXPECT_EQ(u->PreviousRow, 0);
    u->Performer->ModelInited = true;
    EXPECT_TRUE(u->Render(2));
    EXPECT_EQ(u->PreviousRow, 2);
    EXPECT_EQ(u->PreviousAngle, 90.0f);
    EXPECT_EQ(u->ShootAngle, u->DirectionIndex());
    // One direction spans 360 / 32 = 11.25 degrees, and 225 / 11.25 = 20.
    EXPECT_EQ(u->ShootAngle, 20) << "(-45 - 90) brought into [0, 360) is 225 degrees, of 32 directions";
}

TEST_F(UnitTest, ARouteToABuildingAimsAtItsSideFacingTheUnit) {
    const auto building = std::make_shared<Building>();
    building->ItemConfig = std::make_shared<Item>();
    building->ItemConfig->sizeX = 40;
    building->ItemConfig->sizeY = 60;
    building->Position = CommonUtil::Iso2Screen({100, 100});
    // Both points are in iso coordinates, with the building at (100, 100). Half of sizeX 40 moves
    // the goal to 120 or 80 along i, half of sizeY 60 to 130 or 70 along j.
    struct Case {
        eng::Vector2 unitIso;
        eng::Vector2 goalIso;
    } cases[] = {
        {{300, 110}, {120, 100}},  // toward +i: the goal moves by half sizeX
        {{300, 100}, {100, 100}},  // exactly along +i (0 degrees) it stays
        {{100, 300}, {100, 130}},  // along +j: by half sizeY
        {{-100, 100}, {80, 100}}, {{100, -100}, {100, 70}},
    };
    for (const Case& c : cases) {
        // Starts with empty pathing groups, so the single request found below is the one this case
        // made.
        Game::Init();
        const auto u = NewUnit(302);
        u->Position = CommonUtil::Iso2Screen(c.unitIso);
        u->GetWaypoints(building.get());
        EXPECT_TRUE(u->IsPathing);
        ASSERT_EQ(Game::Pathing()->m_arrPathingGroups.size(), 1u);
        const auto request = Game::Pathing()->m_arrPathingGroups[0].at(0);
        EXPECT_EQ(request->end, NodePosition(Pathing::ToGrid(c.goalIso))) << c.unitIso.x << "," << c.unitIso.y;
        EXPECT_EQ(request->target.lock(), building);
        EXPECT_EQ(request->pather.lock(), u);
    }
}

TEST_F(UnitTest, TheBrakingDistanceIsAtLeast30) {
    // The results above 30 agree with v * v / (2 * r) - v / 2 + 10: for 10 and 1 that is 50 - 5 +
    // 10 = 55. For 10 and 3 it gives about 21.7, so the floor of 30 applies. A brake value of 0
    // also gives 30 and must not be divided by.
    struct Case {
        float v, r, want;
    } cases[] = {{2, 0, 30}, {10, 1, 55}, {2, 1, 30}, {20, 1, 200}, {10, 3, 30}, {30, 2, 220}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Unit::BrakeDistanceOf(c.v, c.r), c.want) << c.v << "/" << c.r;
    }
}

TEST_F(UnitTest, PropsComeFromTheRowAndTheExportHoldsTheAngle) {
    const auto u = NewUnit(302);
    u->ItemConfig->maxSpeed = {150, 250};
    u->ItemConfig->attackRange = {60, 80};
    u->ItemConfig->breaks = 0;
    u->ItemConfig->animSkip = 0;
    // Levels count from 1, so level 2 takes the second entry of each list: 250 and 80.
    u->Level = 2;
    u->Unit::SetProps();  // the unit's own part: a military unit chooses its level first
    EXPECT_EQ(u->MaxSpeed, 250);
    EXPECT_EQ(u->AttackRange, 80);
    EXPECT_FLOAT_EQ(u->BrakeDistance, 30) << "no brakes";
    EXPECT_EQ(u->AnimSkip, 1);
    // AnimSkip is held between 1 and 100: the 0 above became 1, and 500 becomes 100.
    u->ItemConfig->animSkip = 500;
    u->Unit::SetProps();
    EXPECT_EQ(u->AnimSkip, 100);

    const auto record = Record(R"({"id":4,"t":302,"x":10,"y":20,"a":33.7})");
    const auto r = NewUnit(302);
    r->PreInitialize(record.get(), true);
    EXPECT_TRUE(r->IsAttacker);
    EXPECT_FLOAT_EQ(r->TargetAngle, 33.7f);
    EXPECT_TRUE(r->HasTargetPoint);
    EXPECT_EQ(r->StartingPoint, (eng::Vector2{10, 20}));
    ENTITY_DATA out;
    r->ExportData(out);
    // The export holds whole degrees and cuts the fraction off; rounding 33.7 would give 34.
    EXPECT_EQ(out.a, 33);
    EXPECT_EQ(out.l, -1);
}

}  // namespace
}  // namespace wendle::legacy::test
