// The world-map gathering road: the seeded world's resource points tapped, the own gathering's details and recall
// pressed through the presser on real-time frames, then the city moved to an empty cell tapped on the map.
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIPopupSlgDialog.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/ui/march/UIHeroItem.h"
#include "worldmap/ui/tiles/UISlgMoveCity.h"
#include "worldmap/ui/tiles/UISlgOpenMoveCity.h"
#include "worldmap/ui/tiles/UISlgResource.h"
#include "worldmap/ui/tiles/UISlgResourceDetails.h"
#include "worldmap/ui/tiles/UISlgSoliderItem.h"
#include "worldmap/view/SlgResourceController.h"
#include "worldmap/view/SlgResourceVisualManager.h"
#include "worldmap/view/TileSelectionController.h"
#include "WorldMapEntry.h"

namespace wendle::app {
namespace {

// The seeded world's points: free, gathered by the own player, by an alliance member and by a stranger.
constexpr int64_t kFreePoint = 600001;
constexpr int64_t kOwnGathering = 600002;
constexpr int64_t kAllyGathering = 600003;
constexpr int64_t kStrangerGathering = 600004;
constexpr const char* kMarker = "SlgMap/Markers/selectHighlight";
constexpr const char* kMovePanel = "SlgMap/Markers/selectHighlight/UISlgMoveCity";

/// The shown resource point of `id`; null while it is not shown.
SlgResourceController* PointOf(int64_t id) {
    for (const auto& [cell, object] : SlgResourceVisualManager::Instance()->ResourceInstances()) {
        auto* point = object ? object->GetComponent<SlgResourceController>() : nullptr;
        if (point && point->Info().Id == id) {
            return point;
        }
    }
    return nullptr;
}

/// Prints the request of `command` sent since the last print and waits for its reply, which it prints too.
RoadStep Exchange(const std::string& command) {
    return [command](RoadSteps& s) {
        const size_t replies = s.frames.replies[command].size();
        return s.Go({
            road::Request(command),
            road::Wait([&s, &command, replies] { return s.frames.replies[command].size() > replies; },
                       command + " reply"),
            road::Line([&s, &command, replies] { return "<- " + command + " " + s.frames.replies[command][replies]; }),
        });
    };
}

/// Taps the map where the camera shows the world point `at`, as a player does: a finger down for a frame and lifted.
/// Fails, with what is in the way, when the interface covers the point.
bool TapWorld(RoadSteps& s, eng::Engine& engine, eng::Vector3 at) {
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) {
        s.Say("no map camera to tap through");
        return false;
    }
    const eng::Vector3 p = camera->WorldToScreenPoint(at);
    if (const eng::SceneObject* hit = eng::UiPresser::HitAt({p.x, p.y})) {
        s.Say("a tap on the map would reach " + hit->Path());
        return false;
    }
    RoadSteps::TapScreen(engine, {p.x, p.y});
    return true;
}

UISlgResource* Popup() { return RoadSteps::Dialog<UISlgResource>(); }

/// "resource (12, 40): kind Gather, buttons btnGather btnInfo; occupant none", of the pop-up on show.
std::string PopupLine() {
    const UISlgResource* popup = Popup();
    if (!popup) {
        return "resource pop-up: not shown";
    }
    static constexpr const char* kKinds[] = {"None", "Gather", "Detective", "Return", "Union"};
    std::string buttons;
    for (const char* name : {"btnGather", "btnDetective", "btnReturn", "btnBattle", "btnInfo"}) {
        const eng::SceneObject* b = popup->GameObject().FindChild(std::string("goMainNode/") + name);
        buttons += Shown(b) ? std::string(" ") + name : "";
    }
    const std::string occupant = RoadSteps::TextOf(popup->TxtPlayer());
    return "resource " + RoadSteps::TextOf(popup->TxtPos()) + ": kind " +
           kKinds[static_cast<size_t>(popup->resourceCamType())] + ", buttons" + buttons + "; occupant " +
           (occupant.empty() ? std::string("none") : occupant);
}

/// Taps the point `id` and prints its pop-up's place, kind, buttons and occupant.
RoadStep TapPoint(eng::Engine& engine, int64_t id) {
    using namespace road;
    return [&engine, id](RoadSteps& s) {
        return s.Go({
            Wait([id] { return PointOf(id) != nullptr; }, "resource point " + std::to_string(id)),
            [&engine, id](RoadSteps& s) { return TapWorld(s, engine, PointOf(id)->transform().position()); },
            Shown<UISlgResource>("resource pop-up"),
            Line(PopupLine),
        });
    };
}

/// Taps the point `id`, prints its pop-up and closes it on its mask.
RoadStep TapOthersPoint(eng::Engine& engine, int64_t id) {
    using namespace road;
    return [&engine, id](RoadSteps& s) {
        return s.Go({TapPoint(engine, id), Press("UISlgResource/imgMask"),
                     Wait([] { return Popup() == nullptr; }, "closed resource pop-up")});
    };
}

/// "details heroes: 101 Lv.3, ...", of the details on show.
std::string HeroesLine() {
    const UISlgResourceDetails* details = RoadSteps::Dialog<UISlgResourceDetails>();
    if (!details) {
        return "details: not shown";
    }
    std::string heroes;
    for (const auto& item : details->heroItems()) {
        if (item && item->GameObject().ActiveSelf() && item->SlgData()) {
            heroes += (heroes.empty() ? "" : ", ") + std::to_string(item->SlgData()->heroType) + " Lv." +
                      std::to_string(item->SlgData()->level);
        }
    }
    return "details heroes: " + (heroes.empty() ? std::string("none") : heroes);
}

/// Prints "details soldier: Lv.1 x 10" for each soldier cell the details show.
bool SoldierLines(RoadSteps& s) {
    const UISlgResourceDetails* details = RoadSteps::Dialog<UISlgResourceDetails>();
    if (!details) {
        s.Say("details: not shown");
        return false;
    }
    for (const auto& cell : details->SoldierItems()) {
        if (!cell || !cell->GameObject().ActiveSelf()) {
            continue;
        }
        s.Say("details soldier: " + RoadSteps::TextOf(cell->txtlv.get()) + " x " +
              RoadSteps::TextOf(cell->txtNum.get()));
    }
    return true;
}

/// Presses the details button and prints the team request and the details' hero and soldier cells, then closes them.
bool ReadDetails(RoadSteps& s) {
    using namespace road;
    return s.Go({
        Press("UISlgResource/goMainNode/btnInfo"),
        Exchange("game.slgGetMarchTeamData"),
        Shown<UISlgResourceDetails>("resource details"),
        Line(HeroesLine),
        SoldierLines,
        Press("UISlgResourceDetails/btnClose"),
        Wait([] { return RoadSteps::Dialog<UISlgResourceDetails>() == nullptr; }, "closed details"),
    });
}

/// Presses recall and the confirmation's OK; prints the recall and its reply.
bool Recall(RoadSteps& s) {
    using namespace road;
    return s.Go({
        Press("UISlgResource/goMainNode/btnReturn"),
        Shown<UIPopupSlgDialog>("recall confirmation"),
        Press("UIPopupSlgDialog/btn1"),
        Exchange("game.slgReCallTeam"),
        Wait([] { return Popup() == nullptr; }, "closed resource pop-up"),
    });
}

/// The grid cell nearest the own city (rows first on a tie) where a tap offers the city move and the whole city
/// fits, as a player looks for an empty spot in the open area; none when the view holds none.
std::optional<eng::Vector2Int> EmptyCell(eng::Vector2Int own) {
    SlgMapTileMgr* mgr = SlgMapTileMgr::Instance();
    std::optional<eng::Vector2Int> best;
    int32_t bestDistance = 0;
    constexpr int32_t kReach = 8;
    for (int32_t dy = -kReach; dy <= kReach; ++dy) {
        for (int32_t dx = -kReach; dx <= kReach; ++dx) {
            const eng::Vector2Int g{own.x + dx, own.y + dy};
            const int32_t distance = dx * dx + dy * dy;
            if (g.x < 0 || g.y < 0 || (best && distance >= bestDistance)) {
                continue;
            }
            const eng::Vector3Int cell = mgr->GetCellPosByGridPos(g);
            if (mgr->isCheckGuoLv(cell) && mgr->isCanMoveTheCity(cell)) {
                best = g;
                bestDistance = distance;
            }
        }
    }
    return best;
}

/// The first spot three cells from grid cell `at` (right, up, left, down) where the whole city fits, else none: far
/// enough that the finger's slide passes the drag threshold.
std::optional<eng::Vector2Int> NextFreeCell(eng::Vector2Int at) {
    SlgMapTileMgr* mgr = SlgMapTileMgr::Instance();
    constexpr int32_t kAway = 3;
    for (const eng::Vector2Int d : {eng::Vector2Int{kAway, 0}, eng::Vector2Int{0, kAway}, eng::Vector2Int{-kAway, 0},
                                    eng::Vector2Int{0, -kAway}}) {
        const eng::Vector2Int g{at.x + d.x, at.y + d.y};
        const eng::Vector3Int cell = mgr->GetCellPosByGridPos(g);
        if (g.x >= 0 && g.y >= 0 && mgr->isCheckGuoLv(cell) && mgr->isCanMoveTheCity(cell)) {
            return g;
        }
    }
    return std::nullopt;
}

/// The own city's cell as the player's record holds it.
std::string OwnPoint() {
    const auto point = SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar(SlgMapTileMgr::VAR_SLG_Point);
    return point ? std::to_string(point->value) : std::string("none");
}

/// Whether the placement marker is out.
bool Placing() {
    const TileSelectionController* select = SlgMapTileMgr::Instance()->m_TileSelectionController();
    return select && select->isMoveCity();
}

/// The move panel on the placement marker, else null.
const UISlgMoveCity* MovePanel() {
    const eng::SceneObject* panelObject = eng::UiPresser::Find(kMovePanel);
    return panelObject ? panelObject->GetComponent<UISlgMoveCity>() : nullptr;
}

/// "; HUD shown" or "; HUD closed".
std::string HudShown() {
    const CGameUI* hud = CUIManager::Current()->Get("UISlgMain");
    return hud && hud->IsShow() ? "; HUD shown" : "; HUD closed";
}

/// Presses the marker panel's move button, answers the buy question when the item is missing, and prints the item
/// request and its reply.
bool ConfirmMove(RoadSteps& s) {
    using namespace road;
    const UISlgMoveCity* panel = MovePanel();
    const RoadStep buy = [panel](RoadSteps& s) {
        return !panel || panel->iconCount() >= 1 ||
               s.Go({Shown<UIPopupSlgDialog>("buy question"), Press("UIPopupSlgDialog/btn1")});
    };
    return s.Go({
        Press(std::string(kMovePanel) + "/btnMoveCity"),
        buy,
        Exchange("game.useProp"),
        Wait([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.useProp"); },
             "game.useProp handled"),
    });
}

/// Taps the free area's first cell, takes the offer, prints the marker's panel and confirms the move; prints the item
/// request, the new own cell and the map's face once the placement ends.
RoadStep MoveCity(eng::Engine& engine) {
    using namespace road;
    return [&engine](RoadSteps& s) {
        const auto point = SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar(SlgMapTileMgr::VAR_SLG_Point);
        const std::optional<eng::Vector2Int> empty =
            point ? EmptyCell(SlgMapTileMgr::Instance()->GetGridPos(point->value)) : std::nullopt;
        if (!empty) {
            s.Say("no empty cell near the own city");
            return false;
        }
        // The cell is read half a cell right and a quarter cell up of the point under the finger.
        eng::Tilemap* map = SlgMapTileMgr::Instance()->Tilemap();
        const auto readAt = [map](eng::Vector2Int grid) {
            const eng::Vector3 c = map->GetCellCenterWorld(SlgMapTileMgr::Instance()->GetCellPosByGridPos(grid));
            return eng::Vector3{c.x + 0.5F * map->cellSize.x, c.y + 0.25F * map->cellSize.y, 0};
        };
        const eng::Vector3 offered = readAt(*empty);
        std::string before;
        return s.Go({
            [&](RoadSteps& s) { return TapWorld(s, engine, offered); },
            Shown<UISlgOpenMoveCity>("city-move offer"),
            Line([] { return "move offer " + RoadSteps::TextOf(RoadSteps::Dialog<UISlgOpenMoveCity>()->TxtPos()); }),
            Press("UISlgOpenMoveCity/goMainNode/btnMoveInfo"),
            Wait(Placing, "city placement"),
            [](RoadSteps& s) {
                const UISlgMoveCity* panel = MovePanel();
                if (!panel) {
                    s.Say("no move panel on the marker");
                    return false;
                }
                s.Say("placing at " + RoadSteps::TextOf(panel->TxtPos()) + " with " +
                      RoadSteps::TextOf(panel->TxtItemCount()) + " move item(s)" + (panel->MoveGray() ? ", grey" : "") +
                      HudShown());
                return true;
            },
            // The player slides the marker on to another free spot, as a finger picks the place.
            [&](RoadSteps& s) {
                const std::optional<eng::Vector2Int> next = NextFreeCell(*empty);
                const eng::SceneObject* marker = eng::UiPresser::Find(kMarker);
                const eng::Camera* camera = eng::Camera::main();
                if (!next || !marker || !camera) {
                    s.Say(!next ? "no free cell near the offered one" : "no marker or camera to drag");
                    return false;
                }
                const eng::Vector3 from = camera->WorldToScreenPoint(offered);
                const eng::Vector3 to = camera->WorldToScreenPoint(readAt(*next));
                if (!s.DragOnMap(*marker, "the city marker", {from.x, from.y}, {to.x, to.y})) {
                    return false;
                }
                const UISlgMoveCity* panel = MovePanel();
                s.Say("placing at " + RoadSteps::TextOf(panel ? panel->TxtPos() : nullptr) +
                      (panel && panel->MoveGray() ? ", grey" : ""));
                return true;
            },
            [&before](RoadSteps&) {
                before = OwnPoint();
                return true;
            },
            // The world refuses the first move (code 1001): the marker stays out, and the player confirms again.
            ConfirmMove,
            Line([] { return Placing() ? "refused: still placing" : "refused: placement ended"; }),
            ConfirmMove,
            Wait([] { return !Placing(); }, "placement end"),
            Wait([&before] { return OwnPoint() != before; }, "new own cell"),
            Line([&before] { return "SLG_Point " + before + " -> " + OwnPoint() + HudShown(); }),
        });
    };
}

}  // namespace

int WorldMapGatherRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kStepSeconds, "worldmap-gather");
    return steps.Run({
        [](RoadSteps& s) {
            return EnterWorldMap(
                s, [] { return PointOf(kOwnGathering) != nullptr; }, "map with the own gathering");
        },
        TapOthersPoint(engine, kFreePoint),
        TapOthersPoint(engine, kAllyGathering),
        TapOthersPoint(engine, kStrangerGathering),
        TapPoint(engine, kOwnGathering),
        ReadDetails,
        Recall,
        MoveCity(engine),
    });
}

}  // namespace wendle::app
