// The map template against the local server: the tile selection asks for the zone at once and
// every 10 s while enabled, a camera move into another chunk asks for the joined chunks, and a
// camera's first chunk, the map's first one included, is asked for in the first frames.
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "worldmap/view/SlgMapTemplate.h"
#include "worldmap/view/SlgPathVisualManager.h"
#include "worldmap/view/TilemapDynamicLoader.h"
#include "worldmap/view/TileSelectionController.h"
#include "worldmap/WorldMapServerFixture.h"

namespace wendle::test {
namespace {

class MapRefreshServerTest : public WorldMapServerFixture {
protected:
    void SetUp() override {
        EnterOpenSeason();
        ASSERT_TRUE(net.Start("worldzone.json"));
        ASSERT_TRUE(net.LogIn());
        ASSERT_TRUE(AwaitOwnState(MapCells::None));
    }
    [[nodiscard]] size_t Zones() const { return net.Sent(kZone); }
};

TEST_F(MapRefreshServerTest, TheZoneIsAskedForAtOnceAndThenEveryTenSecondsWhileTheMapIsEnabled) {
    // The client's own record of when each zone request left, so idle stretches need no waiting.
    std::vector<double> sentAt;
    TcpNetwork& tcp = GameConnector::Instance()->Network();
    auto previous = tcp.FrameObserver;
    tcp.FrameObserver = [&](const TcpNetwork::FrameTrace& t) {
        if (previous) {
            previous(t);
        }
        if (t.kind == TcpNetwork::FrameTrace::Kind::Sent && t.command == kZone) {
            sentAt.push_back(eng::Time::time());
        }
    };
    const double start = eng::Time::time();
    TileSelectionController* tiles = InstantiateBoundSlgMap();
    ASSERT_NE(tiles, nullptr);
    tiles->tilemapDynamicLoader->isCheckCamposChanged = false;  // only the refresh asks
    // The reply's march has arrived already, and a shown line of it would ask for the zone once its
    // carriage is there: the lines stay unshown here.
    SlgPathVisualManager::Instance()->SetPathRendererTemplate(nullptr);
    ASSERT_TRUE(net.Pump([&] { return Zones() == 1; }));
    EXPECT_EQ(net.Body(kZone), R"({"zones":[],"dataType":0})") << "no chunk has joined yet";
    ASSERT_EQ(sentAt.size(), 1u);
    EXPECT_LT(sentAt[0] - start, 0.1) << "at once";

    h.RunFor(9.5);
    EXPECT_EQ(sentAt.size(), 1u) << "not before ten seconds";
    ASSERT_TRUE(net.Pump([&] { return sentAt.size() == 2 && Zones() == 2; }));
    EXPECT_NEAR(sentAt[1] - sentAt[0], 10.0, 0.1);

    tiles->SetEnabled(false);
    h.RunFor(12);
    EXPECT_EQ(sentAt.size(), 2u) << "a disabled map stops refreshing";
    tcp.FrameObserver = std::move(previous);
}

TEST_F(MapRefreshServerTest, ACameraMoveIntoAnotherChunkAsksForTheChunksThatJoined) {
    TileSelectionController* tiles = InstantiateBoundSlgMap();
    ASSERT_NE(tiles, nullptr);
    ASSERT_TRUE(net.Pump([&] { return Zones() == 1; }));
    tiles->SetEnabled(false);  // only the camera asks from here on
    // Into chunk (3, 3): its eight neighbours join, the rectangle of cells 16 … 39 on each axis.
    tiles->mainCamera->transform().SetPosition({-250 + 28.5F, -250 + 28.5F, -10});
    ASSERT_TRUE(net.Pump([&] { return Zones() == 2; }));
    EXPECT_EQ(net.Body(kZone, 1), R"({"zones":[{"start":{"x":16,"y":16},"end":{"x":39,"y":39}}],"dataType":0})");
    EXPECT_EQ(map->MCamInChunkPos(), (eng::Vector2Int{3, 3}));
}

/// Where the camera stands when the map is bound, and the zone its chunk's neighbourhood asks for.
struct StartCase {
    eng::Vector2Int cell;  ///< grid cell
    const char* zone;      ///< the zone request's body
};

class MapStartServerTest : public MapRefreshServerTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(MapStartServerTest, TheCamerasFirstChunkAsksForItsZoneInTheFirstFrames) {
    const StartCase& c = GetParam();
    TileSelectionController* tiles = InstantiateBoundSlgMap();
    ASSERT_NE(tiles, nullptr);
    eng::Camera* camera = eng::Camera::main();  // the map's own, which the map's parts take in their first frame
    ASSERT_NE(camera, nullptr);
    camera->transform().SetPosition({-250 + c.cell.x + 0.5F, -250 + c.cell.y + 0.5F, -10});
    const double start = eng::Time::time();
    const auto asked = [&] {
        for (size_t i = 0; i < Zones(); ++i) {
            if (net.Body(kZone, i) == c.zone) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(net.Pump(asked)) << "the zone of cell " << c.cell.x << "," << c.cell.y << " is never asked for";
    EXPECT_LT(eng::Time::time() - start, 1.0) << "in the first frames";
    EXPECT_EQ(map->MCamInChunkPos(), (eng::Vector2Int{c.cell.x / 8, c.cell.y / 8}));
}

// Cell (3, 3) lies in chunk (0, 0), the chunk the manager reads before any camera reading.
INSTANTIATE_TEST_SUITE_P(
    Starts, MapStartServerTest,
    ::testing::Values(StartCase{{3, 3}, R"({"zones":[{"start":{"x":0,"y":0},"end":{"x":15,"y":15}}],"dataType":0})"},
                      StartCase{{12, 12},
                                R"({"zones":[{"start":{"x":0,"y":0},"end":{"x":23,"y":23}}],"dataType":0})"}));

}  // namespace
}  // namespace wendle::test
