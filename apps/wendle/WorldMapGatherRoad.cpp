// The world-map gathering road: the seeded world's resource points tapped, the own gathering's details and recall
// pressed through the presser on real-time frames, then the city moved to an empty cell tapped on the map.
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "RealTimeFrames.h"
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
constexpr const char* kMovePanel = "SlgMap/Markers/selectHighlight/UISlgMoveCity";

void Print(const std::string& line) { RoadSteps::PrintLine("worldmap-gather", line); }

/// The shown resource point of `id`; null while it is not shown.
SlgResourceController* PointOf(int64_t id) {
    for (const auto& [cell, object] : SlgResourceVisualManager::Instance()->ResourceInstances()) {
        auto* point = object ? object->GetComponent<SlgResourceController>() : nullptr;
        if (point && point->_info.Id == id) {
            return point;
        }
    }
    return nullptr;
}

/// Prints the request of `command` sent since the last print and waits for its reply, which it prints too.
bool Exchange(RoadSteps& steps, const std::string& command) {
    const size_t replies = steps.frames.replies[command].size();
    if (!steps.Request(command) ||
        !steps.Wait([&] { return steps.frames.replies[command].size() > replies; }, command + " reply")) {
        return false;
    }
    Print("<- " + command + " " + steps.frames.replies[command][replies]);
    return true;
}

/// Taps the map where the camera shows the world point `at`, as a player does: a finger down for a frame and lifted.
/// False, with what is in the way, when the interface covers the point.
bool TapWorld(eng::Engine& engine, eng::Vector3 at) {
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) {
        Print("no map camera to tap through");
        return false;
    }
    const eng::Vector3 s = camera->WorldToScreenPoint(at);
    if (const eng::SceneObject* hit = eng::UiPresser::HitAt({s.x, s.y})) {
        Print("a tap on the map would reach " + hit->Path());
        return false;
    }
    for (const eng::TouchPhase phase : {eng::TouchPhase::Began, eng::TouchPhase::Ended}) {
        eng::Input::Get().InjectTouch(0, phase, {s.x, s.y});
        engine.Frame(kFrameStep);
    }
    return true;
}

/// Taps the point `id` and prints its pop-up's place, kind, buttons and occupant.
bool TapPoint(RoadSteps& steps, eng::Engine& engine, int64_t id) {
    if (!steps.Wait([id] { return PointOf(id) != nullptr; }, "resource point " + std::to_string(id)) ||
        !TapWorld(engine, PointOf(id)->transform().position())) {
        return false;
    }
    if (!steps.Wait([] { return RoadSteps::Dialog<UISlgResource>() != nullptr; }, "resource pop-up")) {
        return false;
    }
    const UISlgResource& popup = *RoadSteps::Dialog<UISlgResource>();
    static constexpr const char* kKinds[] = {"None", "Gather", "Detective", "Return", "Union"};
    std::string buttons;
    for (const char* name : {"btnGather", "btnDetective", "btnReturn", "btnBattle", "btnInfo"}) {
        const eng::SceneObject* b = popup.GameObject().FindChild(std::string("goMainNode/") + name);
        buttons += Shown(b) ? std::string(" ") + name : "";
    }
    const std::string occupant = RoadSteps::TextOf(popup._txtPlayer.get());
    Print("resource " + RoadSteps::TextOf(popup._txtPos.get()) + ": kind " +
          kKinds[static_cast<size_t>(popup.resourceCamType())] + ", buttons" + buttons + "; occupant " +
          (occupant.empty() ? std::string("none") : occupant));
    return true;
}

/// Taps the free point, the alliance member's and the stranger's gathering in turn, printing each pop-up and closing
/// it on its mask.
bool TapOthersPoints(RoadSteps& steps, eng::Engine& engine) {
    for (const int64_t id : {kFreePoint, kAllyGathering, kStrangerGathering}) {
        if (!TapPoint(steps, engine, id) || !steps.Press("UISlgResource/imgMask") ||
            !steps.Wait([] { return RoadSteps::Dialog<UISlgResource>() == nullptr; }, "closed resource pop-up")) {
            return false;
        }
    }
    return true;
}

/// Presses the details button and prints the team request and the details' hero and soldier cells, then closes them.
bool ReadDetails(RoadSteps& steps) {
    if (!steps.Press("UISlgResource/goMainNode/btnInfo") || !Exchange(steps, "game.slgGetMarchTeamData") ||
        !steps.Wait([] { return RoadSteps::Dialog<UISlgResourceDetails>() != nullptr; }, "resource details")) {
        return false;
    }
    const UISlgResourceDetails& details = *RoadSteps::Dialog<UISlgResourceDetails>();
    std::string heroes;
    for (const auto& item : details.heroItems()) {
        if (item && item->GameObject().ActiveSelf() && item->SlgData()) {
            heroes += (heroes.empty() ? "" : ", ") + std::to_string(item->SlgData()->heroType) + " Lv." +
                      std::to_string(item->SlgData()->level);
        }
    }
    Print("details heroes: " + (heroes.empty() ? std::string("none") : heroes));
    for (const auto& cell : details.SoldierItems()) {
        if (!cell || !cell->GameObject().ActiveSelf()) {
            continue;
        }
        Print("details soldier: " + RoadSteps::TextOf(cell->txtlv.get()) + " x " +
              RoadSteps::TextOf(cell->txtNum.get()));
    }
    return steps.Press("UISlgResourceDetails/btnClose") &&
           steps.Wait([] { return RoadSteps::Dialog<UISlgResourceDetails>() == nullptr; }, "closed details");
}

/// Presses recall and the confirmation's OK; prints the recall and its reply.
bool Recall(RoadSteps& steps) {
    return steps.Press("UISlgResource/goMainNode/btnReturn") &&
           steps.Wait([] { return RoadSteps::Dialog<UIPopupSlgDialog>() != nullptr; }, "recall confirmation") &&
           steps.Press("UIPopupSlgDialog/btn1") && Exchange(steps, "game.slgReCallTeam") &&
           steps.Wait([] { return RoadSteps::Dialog<UISlgResource>() == nullptr; }, "closed resource pop-up");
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

/// The own city's cell as the player's record holds it.
std::string OwnPoint() {
    const auto point = SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar(SlgMapTileMgr::VAR_SLG_Point);
    return point ? std::to_string(point->value) : std::string("none");
}

/// Whether the placement marker is out.
bool Placing() {
    const TileSelectionController* select = SlgMapTileMgr::Instance()->m_TileSelectionController();
    return select && select->_isMoveCity;
}

/// Presses the marker panel's move button, answers the buy question when the item is missing, and prints the item
/// request and its reply.
bool ConfirmMove(RoadSteps& steps, const UISlgMoveCity& panel) {
    if (!steps.Press(std::string(kMovePanel) + "/btnMoveCity")) {
        return false;
    }
    if (panel.iconCount() < 1 &&
        (!steps.Wait([] { return RoadSteps::Dialog<UIPopupSlgDialog>() != nullptr; }, "buy question") ||
         !steps.Press("UIPopupSlgDialog/btn1"))) {
        return false;
    }
    return Exchange(steps, "game.useProp") &&
           steps.Wait([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.useProp"); },
                      "game.useProp handled");
}

/// Taps the free area's first cell, takes the offer, prints the marker's panel and confirms the move; prints the item
/// request, the new own cell and the map's face once the placement ends.
bool MoveCity(RoadSteps& steps, eng::Engine& engine) {
    const auto point = SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar(SlgMapTileMgr::VAR_SLG_Point);
    const std::optional<eng::Vector2Int> empty =
        point ? EmptyCell(SlgMapTileMgr::Instance()->GetGridPos(point->value)) : std::nullopt;
    if (!empty) {
        Print("no empty cell near the own city");
        return false;
    }
    // The cell is read half a cell right and a quarter cell up of the point under the finger.
    eng::Tilemap* map = SlgMapTileMgr::Instance()->Tilemap();
    const eng::Vector3 centre = map->GetCellCenterWorld(SlgMapTileMgr::Instance()->GetCellPosByGridPos(*empty));
    if (!TapWorld(engine, {centre.x + 0.5F * map->cellSize.x, centre.y + 0.25F * map->cellSize.y, 0}) ||
        !steps.Wait([] { return RoadSteps::Dialog<UISlgOpenMoveCity>() != nullptr; }, "city-move offer")) {
        return false;
    }
    Print("move offer " + RoadSteps::TextOf(RoadSteps::Dialog<UISlgOpenMoveCity>()->_txtPos.get()));
    if (!steps.Press("UISlgOpenMoveCity/goMainNode/btnMoveInfo") || !steps.Wait(Placing, "city placement")) {
        return false;
    }
    const eng::SceneObject* panelObject = eng::UiPresser::Find(kMovePanel);
    const UISlgMoveCity* panel = panelObject ? panelObject->GetComponent<UISlgMoveCity>() : nullptr;
    if (!panel) {
        Print("no move panel on the marker");
        return false;
    }
    const CGameUI* hud = CUIManager::Current()->Get("UISlgMain");
    Print("placing at " + RoadSteps::TextOf(panel->_txtPos.get()) + " with " +
          RoadSteps::TextOf(panel->_txtItemCount.get()) + " move item(s)" + (panel->MoveGray() ? ", grey" : "") +
          (hud && hud->IsShow() ? "; HUD shown" : "; HUD closed"));
    const std::string before = OwnPoint();
    // The world refuses the first move (code 1001): the marker stays out, and the player confirms again.
    if (!ConfirmMove(steps, *panel)) {
        return false;
    }
    Print(Placing() ? "refused: still placing" : "refused: placement ended");
    if (!ConfirmMove(steps, *panel) || !steps.Wait([] { return !Placing(); }, "placement end") ||
        !steps.Wait([&before] { return OwnPoint() != before; }, "new own cell")) {
        return false;
    }
    hud = CUIManager::Current()->Get("UISlgMain");
    Print("SLG_Point " + before + " -> " + OwnPoint() + (hud && hud->IsShow() ? "; HUD shown" : "; HUD closed"));
    return true;
}

}  // namespace

int WorldMapGatherRoad::Run(eng::Engine& engine) {
    RoadSteps steps(engine, kStepSeconds, Print);
    if (!EnterWorldMap([&steps](const auto& stop, const auto& what) { return steps.Wait(stop, what); },
                       [] { return PointOf(kOwnGathering) != nullptr; }, "map with the own gathering")) {
        return 1;
    }
    return TapOthersPoints(steps, engine) && TapPoint(steps, engine, kOwnGathering) && ReadDetails(steps) &&
                   Recall(steps) && MoveCity(steps, engine)
               ? 0
               : 1;
}

}  // namespace wendle::app
