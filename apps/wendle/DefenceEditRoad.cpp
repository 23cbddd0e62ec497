// The defence-edit road: the editor entered from the arena's defence button, the arena from the battle center's
// card, its cells, bar, save and close button pressed through the presser on real-time frames, and the units placed
// by taps on the map through the engine's input, so what is printed is what the game itself shows, sends and
// receives.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "activities/ActivityMgr.h"
#include "app/HallState.h"
#include "base/map/MapBuildModel.h"
#include "battle/session/BattleMgr.h"
#include "battle/ui/deploy/UIBattleDeploy.h"
#include "battle/ui/hud/BattleUnitItem.h"
#include "battle/ui/modes/BattleCenterBase.h"
#include "battle/ui/modes/UIArenaDialog.h"
#include "battle/ui/modes/UIBattleCenter.h"
#include "engine/core/Engine.h"
#include "engine/core/RandomSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "HallRoad.h"
#include "RoadFrames.h"
#include "Roads.h"
#include "RoadSteps.h"

namespace wendle::app {
namespace {

constexpr const char* kSave = "game.savePlayerBattleData";
constexpr int32_t kArenaActivity = 20002;  // the arena's activity type, whose config the arena card needs
constexpr int32_t kArenaCard = 10012;      // the battle center's arena card
constexpr int kPlacements = 2;             // units of the first cell the road places
// The editor drops a tapped unit on a free cell drawn at random around the tap; the road seeds the engine's
// random source with this before its taps, so that two runs place their units alike.
constexpr uint32_t kPlacementSeed = 181;
// The map cells the road taps; the editor drops each unit on a free cell near its tap.
constexpr float kTapCells[kPlacements][2] = {{30.5f, 30.5f}, {34.5f, 30.5f}};

/// What a line shows for a label that is not there.
constexpr const char* kNoLabel = "(none)";

/// Waits for `done`, bounded, saying nothing while it waits; stops with the line `why` gives when it did not come.
RoadStep Await(std::function<bool()> done, std::function<std::string()> why) {
    return [done = std::move(done), why = std::move(why)](RoadSteps& s) {
        if (s.Wait(done)) {
            return true;
        }
        s.Say(why());
        return false;
    };
}
RoadStep Await(std::function<bool()> done, std::string why) {
    return Await(std::move(done), [why = std::move(why)] { return why; });
}

/// The line of the editor's cell of `entry`: its config id, its count text and its population.
std::string CellLine(const UIBattleDeploy& editor, const UnitPlaceData& entry) {
    const auto cell = editor.UiItems().find(entry.cfgId);
    const BattleUnitItem* item = cell != editor.UiItems().end() ? cell->second.get() : nullptr;
    return "cell " + std::to_string(entry.cfgId) + ": " +
           RoadSteps::TextOf(item ? item->soilderCountText.get() : nullptr, kNoLabel) + ", population " +
           std::to_string(entry.population) + (entry.type == UnitPlaceData::PlaceType::UnitAir ? ", air" : ", land");
}

/// The population bar's fill, or -1 without its picture.
float BarFill() {
    eng::SceneObject* bar = eng::UiPresser::Find("UIBattleDeploy/imgscrollProgress");
    const eng::Image* image = bar ? bar->GetComponent<eng::Image>() : nullptr;
    return image ? image->fillAmount() : -1.0f;
}

/// The population bar's text and fill (in hundredths) as they read now.
std::string BarLine() {
    eng::SceneObject* text = eng::UiPresser::Find("UIBattleDeploy/textSoilderPoint");
    return "bar " + RoadSteps::TextOf(text ? text->GetComponent<eng::Text>() : nullptr, kNoLabel) + ", fill " +
           std::to_string(static_cast<int>(std::lround(BarFill() * 100))) + "%";
}

/// Taps map point `world` through the engine's input, where the map's camera shows it; stops (after a line saying
/// why) when a press there would not reach the map.
RoadStep Tap(eng::Engine& engine, eng::Vector2 world) {
    return [&engine, world](RoadSteps& s) {
        std::string why;
        const std::optional<eng::Vector2> at = RoadSteps::MapScreenPoint(world, why);
        if (!at) {
            s.Say("tap refused: " + why);
            return false;
        }
        RoadSteps::TapScreen(engine, *at);
        return true;
    };
}

/// Opens the arena as a player does, through the hall's battle-center button and the battle center's arena card;
/// false (after a line saying what) when it did not show.
bool OpenArena(RoadSteps& steps) {
    using namespace road;
    ActivityMgr* activities = ActivityMgr::Instance();
    const auto card = [] {
        UIBattleCenter* center = RoadSteps::Dialog<UIBattleCenter>();
        return center ? center->ShownCard(kArenaCard) : nullptr;
    };
    return steps.Go({
        [](RoadSteps& s) { return HallRoad::PressFunction(s, UIBattleCenter::kBaseFuncID); },
        Opened("UIBattleCenter"),
        Await([&] { return activities->GetConfigFromType(kArenaActivity) && card() && card()->JumpButton(); },
              "no arena card on the battle center"),
        [&card](RoadSteps& s) {
            return s.Press(RoadSteps::PressPath(card()->JumpButton()->GameObject())) ||
                   (s.Say("the arena did not open"), false);
        },
        Await([] { return RoadSteps::Dialog<UIArenaDialog>() != nullptr; }, "the arena did not open"),
    });
}

/// The editor's layout kind, its cells and its bar.
void PrintEditor(RoadSteps& s) {
    const UIBattleDeploy* editor = UIBattleDeploy::Instance();
    s.Say("editor open, layout type " + std::to_string(BattleMgr::Instance()->CurPlayerDataTypeValue()));
    for (const auto& entry : editor->UnitList()) {
        s.Say(CellLine(*editor, *entry));
    }
    s.Say(BarLine());
}

/// The button of the editor's cell of `entry`, or null while it is not shown.
const eng::Button* CellButton(const UnitPlaceData& entry) {
    const UIBattleDeploy* editor = UIBattleDeploy::Instance();
    const auto cell = editor->UiItems().find(entry.cfgId);
    const BattleUnitItem* item = cell != editor->UiItems().end() ? cell->second.get() : nullptr;
    return item ? item->selectUnitbtn.get() : nullptr;
}

}  // namespace

int DefenceEditRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kStepSeconds, "defence-edit");
    RoadFrames& frames = steps.frames;
    // Open once the clouds have gone from over its buttons.
    const auto editorReady = [] {
        const UIBattleDeploy* editor = UIBattleDeploy::Instance();
        return editor && editor->IsShow() && eng::UiPresser::ReachPoint("UIBattleDeploy/btnSave").ok();
    };
    const auto inHall = [] {
        const HallState* hall = HallState::Instance();
        return hall && hall->Active() && !UIBattleDeploy::Instance();
    };
    // The dialog is read again after each wait: a dialog that went meanwhile ends the road with a line.
    std::shared_ptr<UnitPlaceData> first;
    float share = 0;
    std::vector<RoadStep> taps;
    for (const auto& at : kTapCells) {
        taps.push_back(Tap(engine, MapBuildModel::MapXYToWorldPosition(at[0], at[1])));
    }
    return steps.Run({
        // The player's way in: the battle center, its arena card, and the arena's defence button, which sets the
        // layout kind and opens the editor.
        OpenArena,
        Press("UIArenaDialog/btnDeploy"),
        Await(editorReady, "the defence editor did not open"),
        Lines(PrintEditor),
        Check([] { return !UIBattleDeploy::Instance()->UnitList().empty(); }, "the base has no unit to place"),
        // The first cell's icon chooses its unit type; each tap on the map then places one unit of it.
        Do([&first] { first = UIBattleDeploy::Instance()->UnitList().front(); }),
        Check([&first] { return CellButton(*first) != nullptr; }, "the first cell is not shown"),
        [&first](RoadSteps& s) { return s.Press(RoadSteps::PressPath(CellButton(*first)->GameObject())); },
        Do([] { eng::RandomSource::Current().InitState(kPlacementSeed); }),
        [&taps](RoadSteps& s) { return s.Go(taps); },
        Await([&first] { return first->placed == kPlacements && UIBattleDeploy::Instance(); },
              [&first] {
                  return "placed " + std::to_string(first->placed) + " of " + std::to_string(kPlacements) + " units";
              }),
        Line([&first] { return "placed " + std::to_string(kPlacements) + " of unit " + std::to_string(first->cfgId); }),
        Line([&first] { return CellLine(*UIBattleDeploy::Instance(), *first); }),
        // The bar's fill moves to the new share over half a second; it is read once it stands there.
        Do([&share] {
            const UIBattleDeploy* editor = UIBattleDeploy::Instance();
            share = editor->maxPopulation() > 0
                        ? static_cast<float>(editor->curPopulation()) / static_cast<float>(editor->maxPopulation())
                        : 0.0f;
        }),
        Await([&share] { return std::fabs(BarFill() - share) < 1e-4f; }, "the bar did not fill to the placed share"),
        Line(BarLine),
        Press("UIBattleDeploy/btnSave"),
        Await([&] { return !frames.replies[kSave].empty(); },
              [&] {
                  return frames.requests[kSave].empty() ? "no " + std::string(kSave) + " request was sent"
                                                        : "no answer to " + std::string(kSave);
              }),
        Line([&] { return "-> " + std::string(kSave) + " " + frames.requests[kSave].front(); }),
        Line([&] { return "<- " + std::string(kSave) + " " + frames.replies[kSave].front(); }),
        // Saved: the close button goes back at once, with no question.
        Press("UIBattleDeploy/btnkBtn"),
        Await(inHall, "the editor did not go back to the hall"),
        Say("back in hall"),
    });
}

}  // namespace wendle::app
