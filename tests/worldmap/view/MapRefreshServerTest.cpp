// The map template against the local server: the tile selection asks for the zone at once and
// every 10 s while enabled, and a camera move into another chunk asks for the joined chunks.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "app/ports/SlgMapPort.h"
#include "engine/core/Engine.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "events/catalog/CEvent.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/view/SlgMapTemplate.h"
#include "worldmap/view/SlgPathVisualManager.h"
#include "worldmap/view/TilemapDynamicLoader.h"
#include "worldmap/view/TileSelectionController.h"

namespace wendle::test {
namespace {

constexpr const char* kZone = "game.slgLoadZoneMap";

class EnteredMap final : public SlgMapPort {
public:
    bool IsEnterMap() override { return true; }
};

class OpenSeason final : public ActivityMgrPort {
public:
    std::optional<ServerTypeConfig> GetConfigFromServerType(int32_t activityType, int32_t serverType) override {
        return activityType == 1 && serverType == 4000 ? std::optional<ServerTypeConfig>(ServerTypeConfig{4001, 0})
                                                       : std::nullopt;
    }
    bool IsActivityOpen(int64_t id) override { return id == 4001; }
};

class MapRefreshServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);
        SlgMapPort::Install(std::make_shared<EnteredMap>());
        ActivityMgrPort::Install(std::make_shared<OpenSeason>());
        ASSERT_TRUE(net.Start("worldzone.json"));
        ASSERT_TRUE(net.LogIn());
        EventTap<CEvent::SlgStateSuccess> state;
        mgr = SlgMapTileMgr::Instance();  // asks for the own state at once
        ASSERT_TRUE(net.Pump([&] { return state.Count<CEvent::SlgStateSuccess>() == 1; }));
    }
    void TearDown() override {
        SlgEnemyInfoManager::DestroyInstance();
        SlgMapPort::Install(nullptr);
        ActivityMgrPort::Install(nullptr);
    }
    /// Makes the map and binds its tile selection, as the map's load does.
    TileSelectionController* MakeMap() {
        eng::SceneObject* map = InstantiateSlgMap();
        auto* tiles = map ? map->GetComponent<TileSelectionController>() : nullptr;
        if (tiles) {
            mgr->SetTileSelectionController(tiles);
            tiles->SetMgrInfo();
        }
        return tiles;
    }
    [[nodiscard]] size_t Zones() const { return net.Sent(kZone); }

    eng::test::EngineHarness h;
    LocalServerLogin net{h};
    SlgMapTileMgr* mgr = nullptr;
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
    TileSelectionController* tiles = MakeMap();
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
    TileSelectionController* tiles = MakeMap();
    ASSERT_NE(tiles, nullptr);
    ASSERT_TRUE(net.Pump([&] { return Zones() == 1; }));
    tiles->SetEnabled(false);  // only the camera asks from here on
    // Into chunk (3, 3): its eight neighbours join, the rectangle of cells 16 … 39 on each axis.
    tiles->mainCamera->transform().SetPosition({-250 + 28.5F, -250 + 28.5F, -10});
    ASSERT_TRUE(net.Pump([&] { return Zones() == 2; }));
    EXPECT_EQ(net.Body(kZone, 1), R"({"zones":[{"start":{"x":16,"y":16},"end":{"x":39,"y":39}}],"dataType":0})");
    EXPECT_EQ(mgr->MCamInChunkPos(), (eng::Vector2Int{3, 3}));
}

}  // namespace
}  // namespace wendle::test
