// Shared set-up of the world-map tests against the local server: a player past the tutorial, on the
// map, in the open season 4001, logged in to one of the server's world scenarios, and the tile
// manager's first own state answered.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "app/ports/SlgMapPort.h"
#include "engine/scene/SceneObject.h"
#include "engine/tilemap/Tilemap.h"
#include "events/catalog/CEvent.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/GameConnector.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/WorldMapFixture.h"

namespace wendle::test {

/// The map port of a player who is on the world map until a test takes them off it.
class OnWorldMap final : public SlgMapPort {
public:
    bool entered = true;
    bool IsEnterMap() override { return entered; }
};

class WorldMapServerFixture : public ::testing::Test {
protected:
    static constexpr const char* kZone = "game.slgLoadZoneMap";
    static constexpr const char* kState = "game.slgState";

    /// What the tile manager's tilemap holds while the own state is read.
    enum class MapCells {
        None,     ///< no tilemap: positions are not turned into cells
        Bounds,   ///< the 500 × 500 bounds from (−250, −250), no cell painted
        Painted,  ///< every cell of the shipped map painted
    };

    /// The tutorial done, the player on the map and the season open; before the server starts.
    void EnterOpenSeason() {
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);
        activities->season = ActivityMgrPort::ServerTypeConfig{4001, 0};
        SlgMapPort::Install(entered);
        ActivityMgrPort::Install(activities);
    }

    /// Makes the tile manager, which asks for the own state at once, with a tilemap of `cells`, and
    /// waits for the own state (and `alsoDone`, when given).
    ::testing::AssertionResult AwaitOwnState(MapCells cells, const std::function<bool()>& alsoDone = {}) {
        EventTap<CEvent::SlgStateSuccess> state;
        map = SlgMapTileMgr::Instance();
        if (cells == MapCells::Painted) {
            map->SetTilemap(PaintWorldMap());
        } else if (cells == MapCells::Bounds) {
            eng::Tilemap* tiles = eng::SceneObject::Create("Tilemap")->AddComponent<eng::Tilemap>();
            tiles->SetCellBounds({{-250, -250, 0}, {500, 500, 1}});
            map->SetTilemap(tiles);
        }
        if (!net.Pump([&] { return state.Count<CEvent::SlgStateSuccess>() == 1 && (!alsoDone || alsoDone()); })) {
            return ::testing::AssertionFailure() << "the own state was not answered";
        }
        return ::testing::AssertionSuccess();
    }

    void TearDown() override {
        SlgEnemyInfoManager::DestroyInstance();
        SlgMapPort::Install(nullptr);
        ActivityMgrPort::Install(nullptr);
    }

    /// Pumps until `command` is no longer waiting for its answer.
    bool Answered(const char* command) {
        return net.Pump([&] { return !GameConnector::Instance()->Network().IsWaittingMsg(command); });
    }

    eng::test::EngineHarness h;
    LocalServerLogin net{h};
    std::shared_ptr<OnWorldMap> entered = std::make_shared<OnWorldMap>();
    std::shared_ptr<FakeSeasonActivities> activities = std::make_shared<FakeSeasonActivities>();
    SlgMapTileMgr* map = nullptr;
};

}  // namespace wendle::test
