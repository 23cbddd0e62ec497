// The world-map HUD road: the map entered from the hall, what its face shows, the mini map's blocked-cell markers and
// its frame opening the world overview, the search panel's first kind searched and its answer stepped through, and
// the home button, pressed through the presser on real-time frames.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "app/HallMainState.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "hall/UIHallMain.h"
#include "RealTimeFrames.h"
#include "RoadFrames.h"
#include "RoadLines.h"
#include "Roads.h"
#include "worldmap/grid/BlockedCellBitmap.h"
#include "worldmap/grid/LoadSlgMapMgr.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/ui/hud/UISlgMain.h"
#include "worldmap/ui/hud/UISlgMapPosArrow.h"
#include "worldmap/ui/hud/UISlgMapSearch.h"
#include "worldmap/ui/minimap/MiniMapController.h"
#include "worldmap/ui/minimap/UISlgThumbnail.h"
#include "WorldMapEntry.h"

namespace wendle::app {
namespace {

constexpr const char* kOverview = "UISlgThumbnail";  ///< the world overview, opened by the mini map's frame

void Print(const std::string& line) {
    std::printf("road worldmap-hud: %s\n", line.c_str());
    std::fflush(stdout);
}

bool Await(eng::Engine& engine, const std::function<bool()>& done, const std::string& what) {
    return AwaitOrSay(engine, WorldMapHudRoad::kStepSeconds, done, what, Print);
}

bool Press(eng::Engine& engine, eng::UiPresser& presser, const std::string& path) {
    return PressWhenFree(engine, presser, path, WorldMapHudRoad::kStepSeconds, Print);
}

std::string Cell(eng::Vector2Int c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

std::string CameraLine() { return "camera on cell " + Cell(SlgMapTileMgr::Instance()->CameraLookPos()); }

// The grid cells of the camera's chunk and its neighbours that the blocked-cell table lists, read from the table's
// bits rather than through the markers.
size_t BlockedCellsAroundCamera() {
    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    const BlockedCellBitmap& blocked = map->BlockedCells();
    size_t count = 0;
    for (const eng::Vector2Int chunk : map->GetChunkCoords()) {
        for (int32_t y = chunk.y * SlgMapTileMgr::kChunkCells; y < (chunk.y + 1) * SlgMapTileMgr::kChunkCells; ++y) {
            for (int32_t x = chunk.x * SlgMapTileMgr::kChunkCells; x < (chunk.x + 1) * SlgMapTileMgr::kChunkCells;
                 ++x) {
                count += blocked.IsBlocked(x, y) ? 1 : 0;
            }
        }
    }
    return count;
}

// The mini map's markers, counted once the map tracks the camera's chunk and they match the table, then a press on
// its frame opens the world overview, which its close button disposes again.
bool MiniMap(eng::Engine& engine, eng::UiPresser& presser) {
    eng::SceneObject* map = LoadSlgMapMgr::Instance()->BoundMap();
    const MiniMapController* mini = map ? map->GetComponentInChildren<MiniMapController>() : nullptr;
    const auto chunk = [] {
        const eng::Vector2Int look = SlgMapTileMgr::Instance()->CameraLookPos();
        return eng::Vector2Int{look.x / SlgMapTileMgr::kChunkCells, look.y / SlgMapTileMgr::kChunkCells};
    };
    if (!Await(
            engine,
            [mini, chunk] {
                return mini && SlgMapTileMgr::Instance()->MCamInChunkPos() == chunk() &&
                       mini->ActiveMarkers().size() == BlockedCellsAroundCamera();
            },
            "mini-map markers for the blocked cells around the camera")) {
        return false;
    }
    const eng::Vector2Int at = chunk();
    Print("mini map: " + std::to_string(mini->ActiveMarkers().size()) + " blocked-cell markers around chunk " +
          Cell(at) + "; the table lists " + std::to_string(BlockedCellsAroundCamera()) + " cells in it and its " +
          std::to_string(SlgMapTileMgr::Instance()->GetChunkCoords().size() - 1) + " neighbours");
    if (!Press(engine, presser, "MiniMap/miniMapFrame") ||
        !Await(
            engine, [] { return OpenedOrNotBuilt(kOverview); }, "world overview")) {
        return false;
    }
    Print(OpenedLine(kOverview));
    return Press(engine, presser, "UISlgThumbnail/btnClose") &&
           Await(
               engine,
               [] { return !UISlgThumbnail::Instance() && UISlgMain::Instance() && UISlgMain::Instance()->IsShow(); },
               "world overview closed");
}

}  // namespace

int WorldMapHudRoad::Run(eng::Engine& engine) {
    RoadFrames frames;
    eng::UiPresser presser = RoadPresser(engine);
    if (!EnterWorldMap([&engine](const auto& stop, const auto& what) { return Await(engine, stop, what); },
                       [] { return true; }, "map with its face")) {
        return 1;
    }
    UISlgMain* hud = UISlgMain::Instance();
    Print("HUD shown");
    RunRealTimeFrames(engine, 0.2, [] { return false; });
    Print("position " + (hud->_txtPos ? hud->_txtPos->text() : std::string("<none>")));
    const eng::Vector2Int home = SlgMapTileMgr::Instance()->GetMyPos();
    const eng::Vector2Int look = SlgMapTileMgr::Instance()->CameraLookPos();
    const double distance = std::hypot(home.x - look.x, home.y - look.y);
    const auto* arrow = hud->GameObject().GetComponentInChildren<UISlgMapPosArrow>();
    const bool arrowShown = arrow && arrow->_btnBackToHome && arrow->_btnBackToHome->GameObject().ActiveSelf();
    Print("home " + Cell(home) + " at " + std::to_string(static_cast<int>(std::floor(distance))) + " cells, arrow " +
          (arrowShown ? "shown" : "hidden"));
    frames.PrintNewRequests("union.slgAssemble", Print);
    if (!MiniMap(engine, presser)) {
        return 1;
    }

    if (!Press(engine, presser, "btnSearch") ||
        !Await(
            engine, [] { return UISlgMapSearch::Instance() && UISlgMapSearch::Instance()->IsShow(); },
            "search panel")) {
        return 1;
    }
    UISlgMapSearch* search = UISlgMapSearch::Instance();
    const auto& kinds = search->SearchItemDatas();
    Print("search kinds " + std::to_string(kinds.size()) + "; first of type " +
          std::to_string(kinds.empty() ? 0 : static_cast<int32_t>(kinds[0].searchType)) + ", levels 1 to " +
          std::to_string(kinds.empty() ? 0 : kinds[0].maxLevel));
    if (!Press(engine, presser, "UISlgMapSearch/btnSearch") ||
        !AwaitRequest(engine, frames, "game.slgSearch", kStepSeconds, Print) ||
        !Await(
            engine, [search] { return !search->SearchPos().empty(); }, "search answer")) {
        return 1;
    }
    std::string cells;
    for (const int32_t pos : search->SearchPos()) {
        cells += (cells.empty() ? "" : ", ") + Cell(SlgMapTileMgr::Instance()->GetGridPos(pos));
    }
    Print("<- game.slgSearch " + std::to_string(search->SearchPos().size()) + " targets: " + cells);
    Print(CameraLine());
    for (size_t i = 1; i < search->SearchPos().size() + 1; ++i) {
        if (!Press(engine, presser, "UISlgMapSearch/btnNext")) {
            return 1;
        }
        Print("next: " + CameraLine());
    }

    if (!Press(engine, presser, "btnHome") || !Await(
                                                  engine,
                                                  [] {
                                                      return HallMainState::IsInstanceActive() &&
                                                             !UISlgMain::Instance() && UIHallMain::Instance() &&
                                                             UIHallMain::Instance()->IsShow();
                                                  },
                                                  "hall")) {
        return 1;
    }
    Print("HALL");
    return 0;
}

}  // namespace wendle::app
