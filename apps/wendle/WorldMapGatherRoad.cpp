// The world-map gathering road: the seeded world's resource points tapped, the own gathering's details and recall
// pressed through the presser on real-time frames.
#include "WorldMapGatherRoad.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "RoadSteps.h"
#include "ui/framework/UIPopupSlgDialog.h"
#include "worldmap/ui/march/UIHeroItem.h"
#include "worldmap/ui/tiles/UISlgResource.h"
#include "worldmap/ui/tiles/UISlgResourceDetails.h"
#include "worldmap/ui/tiles/UISlgSoliderItem.h"
#include "worldmap/view/SlgResourceController.h"
#include "worldmap/view/SlgResourceVisualManager.h"
#include "WorldMapEntry.h"

namespace wendle::app {
namespace {

// The seeded world's points: free, gathered by the own player, by an alliance member and by a stranger.
constexpr int64_t kFreePoint = 600001;
constexpr int64_t kOwnGathering = 600002;
constexpr int64_t kAllyGathering = 600003;
constexpr int64_t kStrangerGathering = 600004;

void Print(const std::string& line) { RoadSteps::PrintLine("worldmap-gather", line); }

bool Shown(const eng::SceneObject* o) { return o && o->ActiveInHierarchy(); }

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

/// Taps the point `id` and prints its pop-up's place, kind, buttons and occupant.
bool TapPoint(RoadSteps& steps, int64_t id) {
    if (!steps.Wait([id] { return PointOf(id) != nullptr; }, "resource point " + std::to_string(id))) {
        return false;
    }
    PointOf(id)->OnColliderTap();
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
bool TapOthersPoints(RoadSteps& steps) {
    for (const int64_t id : {kFreePoint, kAllyGathering, kStrangerGathering}) {
        if (!TapPoint(steps, id) || !steps.Press("UISlgResource/imgMask") ||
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

/// Taps the screen where the tile of grid cell `grid` lies with the pointer over it, as a player does: the pointer
/// moved there, a finger down for a frame and lifted.
}  // namespace

int WorldMapGatherRoad::Run(eng::Engine& engine) {
    RoadSteps steps(engine, kStepSeconds, Print);
    if (!EnterWorldMap([&steps](const auto& stop, const auto& what) { return steps.Wait(stop, what); },
                       [] { return PointOf(kOwnGathering) != nullptr; }, "map with the own gathering")) {
        return 1;
    }
    return TapOthersPoints(steps) && TapPoint(steps, kOwnGathering) && ReadDetails(steps) && Recall(steps) ? 0 : 1;
}

}  // namespace wendle::app
