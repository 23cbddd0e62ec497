// The world-battle road: on the world map, the hall's world-battle, hunting and buff buttons pressed through the
// presser, each opening the dialog its function row names, and the season hub's ranking and rank-reward buttons and
// its pass and gift tabs, with what each shows printed.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "guide/FuncID.h"
#include "hall/UIHallMain.h"
#include "HallDialogSteps.h"
#include "HallPopUps.h"
#include "HallRoad.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "worldmap/ui/buffs/UISlgBuffDialog.h"
#include "worldmap/ui/hunting/UISlgHunting.h"
#include "worldmap/ui/season/UIOccupySystemGlobal.h"
#include "worldmap/ui/season/UISystemGlobalRank.h"
#include "worldmap/ui/season/UISystemGlobalReward.h"
#include "WorldMapEntry.h"

namespace wendle::app {
namespace {

using namespace road;

constexpr int32_t kWorldBuffs = 10302;  // the world map's buff items

/// Presses tab `index` of the season hub.
RoadStep HubTab(size_t index) {
    return Press(
        [index]() -> const eng::SceneObject* {
            const UIOccupySystemGlobal* hub = RoadSteps::Dialog<UIOccupySystemGlobal>();
            return hub && index < hub->TabButtons().size() && hub->TabButtons()[index]
                       ? &hub->TabButtons()[index]->GameObject()
                       : nullptr;
        },
        "hub tab " + std::to_string(index));
}

}  // namespace

int WorldBattleRoad::Run(eng::Engine& engine) {
    RoadSteps steps(engine, kStepSeconds, "world-battle");
    return steps.Run({
        Wait([] { return UIHallMain::Instance() && UIHallMain::Instance()->IsShow(); }, "hall screen"),
        HallPopUps::Settle,
        [](RoadSteps& s) {
            return EnterWorldMap(
                s, [] { return true; }, "world map");
        },
        // The season hub on its info page, with its ranking and rank rewards; then its pass and gift tabs.
        HallButton(static_cast<int32_t>(FuncID::SLG_World_Battle), "UIOccupySystemGlobal"),
        Line([] {
            const UIOccupySystemGlobal& hub = *RoadSteps::Dialog<UIOccupySystemGlobal>();
            return "season hub: " + std::to_string(hub.TabButtons().size()) + " tabs, tab " +
                   std::to_string(hub.IndexClicking()) + " shown";
        }),
        Press("UIOccupySystemGlobal/UISystemGlobalInfo/btnRank"),
        Opened("UISystemGlobalRank"),
        Line([] {
            const UISystemGlobalRank& rank = *RoadSteps::Dialog<UISystemGlobalRank>();
            return "season ranking: tab " + std::to_string(rank.TabIndex()) + ", " +
                   std::to_string(rank.List() ? rank.List()->ItemsParams().Count() : 0) + " rows";
        }),
        CloseBy<UISystemGlobalRank>("UISystemGlobalRank"),
        Press("UIOccupySystemGlobal/UISystemGlobalInfo/btnReward"),
        Opened("UISystemGlobalReward"),
        CloseBy<UISystemGlobalReward>("UISystemGlobalReward"),
        HubTab(1),
        Line([] {
            return "season hub: tab " + std::to_string(RoadSteps::Dialog<UIOccupySystemGlobal>()->IndexClicking()) +
                   " shown";
        }),
        HubTab(2),
        Wait([] { return RoadSteps::Dialog<UIOccupySystemGlobal>()->Pass() != nullptr; }, "the season pass page"),
        Say("season pass attached"),
        HubTab(3),
        Line([] {
            return "season hub: tab " + std::to_string(RoadSteps::Dialog<UIOccupySystemGlobal>()->IndexClicking()) +
                   " shown";
        }),
        CloseBy<UIOccupySystemGlobal>("UIOccupySystemGlobal"),
        // The hunting event and the buff items.
        HallButton(static_cast<int32_t>(FuncID::SlgActHunting), "UISlgHunting"),
        Line([] {
            const UISlgHunting& hunting = *RoadSteps::Dialog<UISlgHunting>();
            return "hunting: levels up to " + std::to_string(hunting.RemainNumber()) + ", picked " +
                   std::to_string(hunting.TouchNumber());
        }),
        CloseBy<UISlgHunting>("UISlgHunting"),
        HallButton(kWorldBuffs, "UISlgBuffDialog"),
        Line([] {
            return "buff items: " + std::to_string(RoadSteps::Dialog<UISlgBuffDialog>()->Cells().size()) + " cells";
        }),
        CloseBy<UISlgBuffDialog>("UISlgBuffDialog"),
    });
}

}  // namespace wendle::app
