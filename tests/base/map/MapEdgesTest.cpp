// The map root's outline drawing: the edge line and its timed show, the retreat ellipse, and the
// battle edge around a dungeon defender's buildings with its inside test.
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/BattleMgrPort.h"
#include "base/map/BaseMap.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "engine/gfx/LineRenderer.h"
#include "foundation/schedule/Scheduler.h"
#include "support/EngineHarness.h"
#include "TestMap.h"

namespace wendle::test {
namespace {

constexpr int32_t kWall = 17;
constexpr int32_t kMine = 24;

class FakeBattle final : public BattleMgrPort {
public:
    std::optional<int32_t> BattleMode() override { return mode; }
    int64_t PlayerDefenderId() override { return defender; }
    std::optional<int32_t> mode;
    int64_t defender = 0;
};

class MapEdgesTest : public ::testing::Test {
protected:
    void SetUp() override { BattleMgrPort::Install(battle); }
    void TearDown() override { BattleMgrPort::Install(nullptr); }

    // A level-0 map holding `buildings`, shown by the root (in a fight when `fight`) and loaded.
    std::shared_ptr<BaseMap> Show(bool fight, const std::vector<std::shared_ptr<BaseMapBuildData>>& buildings = {}) {
        auto map = std::make_shared<BaseMap>();
        map->CreateGrids();
        map->SetMapWorld(std::make_shared<BaseMapWorld>(std::make_shared<RecordingFactory>()));
        // Buildings go in before PlaceBuilding, so that the battle edge can be laid around them
        // during the load.
        for (const auto& b : buildings) {
            EXPECT_TRUE(map->AddBuilding(b, nullptr));
        }
        if (!MapDefine::HasInstance()) {
            eng::SceneObject::Create("MapDefine")->AddComponent<MapDefine>();
        }
        root = MapDefine::Instance();
        root->EnterMap(map, map, fight, nullptr);
        map->PlaceBuilding(false);
        return map;
    }
    static std::shared_ptr<BaseMapBuildData> Build(int64_t id, int32_t model, int32_t n, int32_t x, int32_t y) {
        auto b = std::make_shared<BaseMapBuildData>();
        b->Id = id;
        b->ModelID = model;
        b->GridNumber = n;
        // 20 pixels to a cell: a building of 3 cells gets an edge of 60.
        b->PixelEdge = n * 20;
        b->SetSPosition(MapBuildModel::MapXYToSPosition(x, y));
        return b;
    }
    eng::LineRenderer& Line() const { return *root->lineRenderer.get(); }
    static void ExpectPoints(const std::vector<eng::Vector3>& got, const std::vector<eng::Vector3>& want) {
        // A size mismatch ends this helper before the loop could index past the shorter list; the
        // caller goes on. The z values are not compared.
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_FLOAT_EQ(got[i].x, want[i].x) << i;
            EXPECT_FLOAT_EQ(got[i].y, want[i].y) << i;
        }
    }
    static void ExpectColour(eng::Color got, eng::Color want) {
        EXPECT_FLOAT_EQ(got.r, want.r);
        EXPECT_FLOAT_EQ(got.g, want.g);
        EXPECT_FLOAT_EQ(got.b, want.b);
        EXPECT_FLOAT_EQ(got.a, want.a);
    }

    eng::test::EngineHarness harness;
    std::shared_ptr<FakeBattle> battle = std::make_shared<FakeBattle>();
    MapDefine* root = nullptr;
};

TEST_F(MapEdgesTest, LoadingLaysTheEdgeLineOutHiddenAndARepeatedShowDrawsOnce) {
    auto map = Show(false);
    ASSERT_NE(root->lineRenderer.get(), nullptr);
    EXPECT_FALSE(Line().enabled());
    // The drawn outline has five points because the first corner is repeated to close it; the four
    // bound points are the corners alone.
    ASSERT_EQ(map->EdgeLinePoint().size(), 5u);
    ASSERT_EQ(map->MapBoundPoints().size(), 4u);

    root->RenderMapArea(true);
    EXPECT_TRUE(Line().enabled());
    ExpectPoints(Line().positions(), map->EdgeLinePoint());
    ExpectColour(Line().startColor, {1, 1, 1, 1});
    ExpectColour(Line().endColor, {1, 1, 1, 1});
    const std::vector<eng::Vector3> drawn = map->EdgeLinePoint();
    // Moving a corner of the map's outline makes a second drawing visible: the line must still
    // match the copy taken before the change.
    map->EdgeLinePoint()[0].x += 1;
    root->RenderMapArea(true);  // already shown: not drawn again
    ExpectPoints(Line().positions(), drawn);
    root->RenderMapArea(false);
    EXPECT_FALSE(Line().enabled());
}

TEST_F(MapEdgesTest, InAFightTheEdgeLineIsRed) {
    Show(true);
    root->RenderEdgeLine(true);
    ExpectColour(Line().startColor, {1, 0, 0, 1});
    ExpectColour(Line().endColor, {1, 0, 0, 1});
}

TEST_F(MapEdgesTest, ASecondTimedShowRestartsTheTimeAndDisposeEndsIt) {
    Show(false);
    root->RenderMapAreaByLifeTime(true, 3);
    harness.RunFor(1.0);
    ASSERT_TRUE(Line().enabled());
    root->RenderMapAreaByLifeTime(true, 3);
    // 1.0 + 2.5 = 3.5 s passes the end of the first show but not that of the second, which still
    // has 0.5 s to go. Had the first timer been left running, the line would be off by now.
    harness.RunFor(2.5);  // 3.5 s after the first call
    EXPECT_TRUE(Line().enabled());
    EXPECT_TRUE(harness.RunUntil([&] { return !Line().enabled(); }, 60));  // within 3 s of the second
    root->RenderMapAreaByLifeTime(false, 3);
    EXPECT_FALSE(Line().enabled());

    root->RenderMapAreaByLifeTime(true, 3);
    // An action built from the same object and method equals the scheduled one, so it can be used
    // to look the task up. Dispose has to remove it, since it would otherwise call into a root
    // without a map.
    const Action hide(root, &MapDefine::HideMapArea);
    ASSERT_TRUE(Scheduler::Instance()->HasTask(hide));
    root->Dispose();
    EXPECT_FALSE(Scheduler::Instance()->HasTask(hide));
}

TEST_F(MapEdgesTest, TheRetreatEllipseIsDrawnYellowAndClosed) {
    Show(true);
    ASSERT_NE(root->RetreatArea.get(), nullptr);
    root->RenderRetreatArea(true);
    eng::LineRenderer& line = *root->RetreatArea.get();
    EXPECT_TRUE(line.enabled());
    // 100 steps around the ellipse need 101 points, as the last repeats the first at (radius, 0).
    // The comparison leaves a small margin because the sine of a full turn is not exactly 0 in
    // floating point.
    ASSERT_EQ(line.PositionCount(), 101);
    EXPECT_NEAR(line.positions().front().x, root->EllipseRadiusX(), 1e-4);
    EXPECT_NEAR(line.positions().back().x, root->EllipseRadiusX(), 1e-4);
    EXPECT_NEAR(line.positions().back().y, 0.0f, 1e-4);
    ExpectColour(line.startColor, {1, 0.92156863f, 0.015686275f, 1});
    root->RenderRetreatArea(false);
    EXPECT_FALSE(line.enabled());
}

TEST_F(MapEdgesTest, OnlyADungeonBattleAgainstItsOwnDefendersUsesTheBattleEdge) {
    struct Case {
        bool fight;
        std::optional<int32_t> mode;
        int64_t defender;
        bool battleEdge;
    };
    // Mode 7 in a fight with a defender from 3101 to 3109 is accepted, ends included; 3100 and
    // 3110 lie just outside. The last three rows break one condition each: the mode, the fight,
    // and a mode that is absent.
    const Case cases[] = {
        {true, 7, 3105, true},  {true, 7, 3101, true},  {true, 7, 3109, true},   {true, 7, 3110, false},
        {true, 7, 3100, false}, {true, 6, 3105, false}, {false, 7, 3105, false}, {true, std::nullopt, 3105, false},
    };
    for (const Case& c : cases) {
        battle->mode = c.mode;
        battle->defender = c.defender;
        Show(c.fight, {Build(1, kWall, 2, 10, 10)});
        EXPECT_EQ(root->IsRenderBattleEdge(), c.battleEdge) << c.defender << " " << c.mode.value_or(-1);
    }
}

TEST_F(MapEdgesTest, TheBattleEdgeClosesAroundTheBuildingsAndBoundsTheInsideTest) {
    battle->mode = 7;
    battle->defender = 3105;
    auto a = Build(1, kWall, 2, 10, 10);
    auto b = Build(2, kWall, 3, 20, 14);
    auto map = Show(true, {a, b});
    const auto& edge = map->BattleEdgeLinePoint();
    ASSERT_EQ(edge.size(), 5u);
    const auto ra = a->SelfRectSize;
    const auto rb = b->SelfRectSize;
    // Each side is taken from the building that reaches furthest that way, with a tie going to the
    // first one.
    const auto& left = ra.minX <= rb.minX ? ra : rb;
    const auto& right = ra.maxX >= rb.maxX ? ra : rb;
    const auto& bottom = ra.minY <= rb.minY ? ra : rb;
    const auto& top = ra.maxY >= rb.maxY ? ra : rb;
    // A corner is the middle of that building's side pushed outwards, by 0.4 to the left and right
    // and by 0.2 down and up. A left side at x = 2 with y from 1 to 3 gives the point (1.6, 2);
    // the fifth point repeats the first.
    ExpectPoints(edge, {{left.minX - 0.4f, (left.minY + left.maxY) / 2, 0},
                        {(bottom.minX + bottom.maxX) / 2, bottom.minY - 0.2f, 0},
                        {right.maxX + 0.4f, (right.minY + right.maxY) / 2, 0},
                        {(top.minX + top.maxX) / 2, top.maxY + 0.2f, 0},
                        {left.minX - 0.4f, (left.minY + left.maxY) / 2, 0}});
    root->RenderEdgeLine(true);
    ExpectPoints(Line().positions(), edge);

    // The map's far corner region lies inside the map's edge but outside the battle edge.
    const eng::Vector2 far = MapBuildModel::MapXYToWorldPosition(40, 50);
    EXPECT_FALSE(root->PositionInEdge(far));
    const eng::Vector2 mid{(edge[0].x + edge[2].x) / 2, (edge[1].y + edge[3].y) / 2};
    EXPECT_TRUE(root->PositionInEdge(mid));
    EXPECT_FALSE(root->PositionInEdge({edge[0].x, edge[0].y}));  // on the edge is outside
    // 3110 is out of the range, so without a new load the same far point is now tested against the
    // map's edge and counts as inside.
    battle->defender = 3110;
    EXPECT_TRUE(root->PositionInEdge(far));
}

TEST_F(MapEdgesTest, AFarMineWidensTheBattleEdgeOnlyAsTheFirstRecord) {
    battle->mode = 7;
    battle->defender = 3105;
    // The mine has the higher id and is added last, so the right corner, point 2, stays with the
    // wall.
    auto wall = Build(5, kWall, 2, 10, 10);
    auto mineLater = Build(9, kMine, 2, 40, 2);
    auto map = Show(true, {wall, mineLater});
    const float reachLater = map->BattleEdgeLinePoint()[2].x;
    EXPECT_FLOAT_EQ(reachLater, wall->SelfRectSize.maxX + 0.4f);

    // With id 1 and added first, the mine now sets the right corner although it has the same place
    // and size as before.
    auto mineFirst = Build(1, kMine, 2, 40, 2);
    map = Show(true, {mineFirst, Build(5, kWall, 2, 10, 10)});
    EXPECT_FLOAT_EQ(map->BattleEdgeLinePoint()[2].x, mineFirst->SelfRectSize.maxX + 0.4f);
    EXPECT_GT(map->BattleEdgeLinePoint()[2].x, reachLater);
}

TEST_F(MapEdgesTest, ADungeonWithoutBuildingsKeepsNoBattleEdgeAndTestsAgainstTheMapEdge) {
    battle->mode = 7;
    battle->defender = 3105;
    // With no building to enclose, the outline stays empty, and both the inside test and the
    // drawing fall back to the map's edge even though mode and defender match.
    auto map = Show(true);
    EXPECT_TRUE(map->BattleEdgeLinePoint().empty());
    EXPECT_TRUE(root->PositionInEdge({0, 0}));
    EXPECT_FALSE(root->PositionInEdge({100, 100}));
    root->RenderEdgeLine(true);
    ExpectPoints(Line().positions(), map->EdgeLinePoint());
}

}  // namespace
}  // namespace wendle::test
