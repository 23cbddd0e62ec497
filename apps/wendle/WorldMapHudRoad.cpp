// The world-map HUD road: the map entered from the hall, what its face shows, the mini map's blocked-cell markers and
// its frame opening the world overview, the search panel's first kind searched and its answer stepped through, and
// the home button, pressed through the presser on real-time frames.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/HallMainState.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hall/UIHallMain.h"
#include "RealTimeFrames.h"
#include "RoadFrames.h"
#include "RoadLines.h"
#include "Roads.h"
#include "RoadSteps.h"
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

/// The mini map's markers, counted once the map tracks the camera's chunk and they match the table, then a press on
/// its frame opens the world overview, which its close button disposes again.
bool MiniMap(RoadSteps& s) {
    using namespace road;
    eng::SceneObject* map = LoadSlgMapMgr::Instance()->BoundMap();
    const MiniMapController* mini = map ? map->GetComponentInChildren<MiniMapController>() : nullptr;
    const auto chunk = [] {
        const eng::Vector2Int look = SlgMapTileMgr::Instance()->CameraLookPos();
        return eng::Vector2Int{look.x / SlgMapTileMgr::kChunkCells, look.y / SlgMapTileMgr::kChunkCells};
    };
    return s.Go({
        Wait(
            [mini, chunk] {
                return mini && SlgMapTileMgr::Instance()->MCamInChunkPos() == chunk() &&
                       mini->ActiveMarkers().size() == BlockedCellsAroundCamera();
            },
            "mini-map markers for the blocked cells around the camera"),
        Line([mini, chunk] {
            return "mini map: " + std::to_string(mini->ActiveMarkers().size()) + " blocked-cell markers around chunk " +
                   Cell(chunk()) + "; the table lists " + std::to_string(BlockedCellsAroundCamera()) +
                   " cells in it and its " + std::to_string(SlgMapTileMgr::Instance()->GetChunkCoords().size() - 1) +
                   " neighbours";
        }),
        Press("MiniMap/miniMapFrame"),
        Wait([] { return OpenedOrNotBuilt(kOverview); }, "world overview"),
        Line([] { return OpenedLine(kOverview); }),
        Press("UISlgThumbnail/btnClose"),
        Wait([] { return !UISlgThumbnail::Instance() && UISlgMain::Instance() && UISlgMain::Instance()->IsShow(); },
             "world overview closed"),
    });
}

/// "home (12, 40) at 3 cells, arrow hidden": the own city's cell, the camera's distance from it and the arrow home.
std::string HomeLine() {
    const eng::Vector2Int home = SlgMapTileMgr::Instance()->GetMyPos();
    const eng::Vector2Int look = SlgMapTileMgr::Instance()->CameraLookPos();
    const double distance = std::hypot(home.x - look.x, home.y - look.y);
    const UISlgMain* hud = UISlgMain::Instance();
    const auto* arrow = hud ? hud->GameObject().GetComponentInChildren<UISlgMapPosArrow>() : nullptr;
    const bool arrowShown = arrow && arrow->BtnBackToHome() && arrow->BtnBackToHome()->GameObject().ActiveSelf();
    return "home " + Cell(home) + " at " + std::to_string(static_cast<int>(std::floor(distance))) + " cells, arrow " +
           (arrowShown ? "shown" : "hidden");
}

/// The search panel while it is shown, else null.
UISlgMapSearch* Search() {
    UISlgMapSearch* search = UISlgMapSearch::Instance();
    return search && search->IsShow() ? search : nullptr;
}

/// "search kinds 3; first of type 1, levels 1 to 30".
std::string KindsLine() {
    const std::vector<UISlgMapSearch::SearchItemData> kinds =
        Search() ? Search()->SearchItemDatas() : std::vector<UISlgMapSearch::SearchItemData>();
    return "search kinds " + std::to_string(kinds.size()) + "; first of type " +
           std::to_string(kinds.empty() ? 0 : static_cast<int32_t>(kinds[0].searchType)) + ", levels 1 to " +
           std::to_string(kinds.empty() ? 0 : kinds[0].maxLevel);
}

/// "<- game.slgSearch 2 targets: (3, 4), (5, 6)", the cells the search's answer found.
std::string TargetsLine(const UISlgMapSearch& search) {
    std::string cells;
    for (const int32_t pos : search.SearchPos()) {
        cells += (cells.empty() ? "" : ", ") + Cell(SlgMapTileMgr::Instance()->GetGridPos(pos));
    }
    return "<- game.slgSearch " + std::to_string(search.SearchPos().size()) + " targets: " + cells;
}

}  // namespace

int WorldMapHudRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kStepSeconds, "worldmap-hud");
    UISlgMapSearch* search = nullptr;
    return steps.Run({
        [](RoadSteps& s) {
            return EnterWorldMap(
                s, [] { return true; }, "map with its face");
        },
        // The face asks for the map's lists as it shows, one request at a time at the connection's pace: it is told
        // and read once they are answered, however long that took.
        Wait(NetworkQuiet, "answers to the map's first requests"),
        Say("HUD shown"),
        [&engine](RoadSteps&) {
            RunRealTimeFrames(engine, 0.2, [] { return false; });
            return true;
        },
        Wait(NetworkQuiet, "answers to the map's first requests"),
        Line([] { return "position " + RoadSteps::TextOf(UISlgMain::Instance()->TxtPos()); }),
        Line(HomeLine),
        PrintSent("union.slgAssemble"),
        MiniMap,
        Press("btnSearch"),
        Wait([] { return Search() != nullptr; }, "search panel"),
        Line(KindsLine),
        [&search](RoadSteps&) {
            search = Search();
            return true;
        },
        Press("UISlgMapSearch/btnSearch"),
        Request("game.slgSearch"),
        Wait([&search] { return search && !search->SearchPos().empty(); }, "search answer"),
        Line([&search] { return TargetsLine(*search); }),
        Line(CameraLine),
        [&search](RoadSteps& s) {
            for (size_t i = 1; i < search->SearchPos().size() + 1; ++i) {
                if (!s.Press("UISlgMapSearch/btnNext")) {
                    return false;
                }
                s.Say("next: " + CameraLine());
            }
            return true;
        },
        Press("btnHome"),
        Wait(
            [] {
                return HallMainState::IsInstanceActive() && !UISlgMain::Instance() && UIHallMain::Instance() &&
                       UIHallMain::Instance()->IsShow();
            },
            "hall"),
        Say("HALL"),
    });
}

}  // namespace wendle::app
