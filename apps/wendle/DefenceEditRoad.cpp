// The defence-edit road: the editor entered from the arena's defence button, the arena from the battle center's
// card, its cells, bar, save and close button pressed through the presser on real-time frames, and the units placed
// by taps on the map through the engine's input, so what is printed is what the game itself shows, sends and
// receives.
#include "DefenceEditRoad.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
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
#include "engine/core/PeerText.h"
#include "engine/core/RandomSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "guide/FunctionMgr.h"
#include "RealTimeFrames.h"
#include "RoadFrames.h"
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

void Print(const std::string& line) {
    std::printf("road defence-edit: %s\n", line.c_str());
    std::fflush(stdout);
}

/// Runs frames until `done` holds or the step's time is up; whether it held.
bool Await(eng::Engine& engine, const std::function<bool()>& done) {
    RunRealTimeFrames(engine, DefenceEditRoad::kStepSeconds, done);
    return done();
}

// A widget's text can be the server's (a player's or an alliance's name): escaped for the console.
std::string TextOf(const eng::Text* text) { return text ? eng::PeerText(text->text()) : std::string("(none)"); }

/// The line of the editor's cell of `entry`: its config id, its count text and its population.
std::string CellLine(const UIBattleDeploy& editor, const UnitPlaceData& entry) {
    const auto cell = editor.UiItems().find(entry.cfgId);
    const BattleUnitItem* item = cell != editor.UiItems().end() ? cell->second.get() : nullptr;
    return "cell " + std::to_string(entry.cfgId) + ": " + TextOf(item ? item->soilderCountText.get() : nullptr) +
           ", population " + std::to_string(entry.population) +
           (entry.type == UnitPlaceData::PlaceType::UnitAir ? ", air" : ", land");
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
    return "bar " + TextOf(text ? text->GetComponent<eng::Text>() : nullptr) + ", fill " +
           std::to_string(static_cast<int>(std::lround(BarFill() * 100))) + "%";
}

/// Taps map point `world` through the engine's input, where the map's camera shows it; false (after a line saying
/// why) when a press there would not reach the map.
bool Tap(eng::Engine& engine, eng::Vector2 world) {
    std::string why;
    const std::optional<eng::Vector2> at = RoadSteps::MapScreenPoint(world, why);
    if (!at) {
        Print("tap refused: " + why);
        return false;
    }
    RoadSteps::TapScreen(engine, *at);
    return true;
}

/// Opens the arena as the hall does, through the battle center and its arena card; false (after a line saying what)
/// when it did not show.
bool OpenArena(eng::Engine& engine, const std::function<bool(const std::string&)>& press) {
    ActivityMgr* activities = ActivityMgr::Instance();
    if (!activities->GetConfigFromType(kArenaActivity)) {
        activities->ReqActivityConfig(false);
    }
    FunctionMgr::Instance()->JumpFunc(UIBattleCenter::kBaseFuncID);
    const auto center = [] { return RoadSteps::Dialog<UIBattleCenter>(); };
    BattleCenterBase* card = nullptr;
    if (!Await(engine, [&] {
            card = center() ? center()->ShownCard(kArenaCard) : nullptr;
            return activities->GetConfigFromType(kArenaActivity) && card && card->_btnJump;
        })) {
        Print("no arena card on the battle center");
        return false;
    }
    if (!press(RoadSteps::PressPath(card->_btnJump->GameObject())) ||
        !Await(engine, [] { return RoadSteps::Dialog<UIArenaDialog>() != nullptr; })) {
        Print("the arena did not open");
        return false;
    }
    return true;
}

}  // namespace

int DefenceEditRoad::Run(eng::Engine& engine) {
    RoadFrames frames;
    eng::UiPresser presser = RoadPresser(engine);
    const auto press = [&](const std::string& path) {
        return PressWhenFree(engine, presser, path, kStepSeconds, Print);
    };

    // The player's way in: the battle center, its arena card, and the arena's defence button, which sets the layout
    // kind and opens the editor.
    if (!OpenArena(engine, press) || !press("UIArenaDialog/btnDeploy")) {
        return 1;
    }
    // Open once the clouds have gone from over its buttons.
    const auto editorReady = [] {
        const UIBattleDeploy* editor = UIBattleDeploy::Instance();
        return editor && editor->IsShow() && eng::UiPresser::ReachPoint("UIBattleDeploy/btnSave").ok();
    };
    if (!Await(engine, editorReady)) {
        Print("the defence editor did not open");
        return 1;
    }
    // The dialog is read again after each wait: a dialog that went meanwhile ends the road with a line.
    UIBattleDeploy* editor = UIBattleDeploy::Instance();
    Print("editor open, layout type " + std::to_string(BattleMgr::Instance()->CurPlayerDataTypeValue()));
    for (const auto& entry : editor->UnitList()) {
        Print(CellLine(*editor, *entry));
    }
    Print(BarLine());
    if (editor->UnitList().empty()) {
        Print("the base has no unit to place");
        return 1;
    }

    // The first cell's icon chooses its unit type; each tap on the map then places one unit of it.
    const std::shared_ptr<UnitPlaceData> first = editor->UnitList().front();
    const auto cell = editor->UiItems().find(first->cfgId);
    BattleUnitItem* item = cell != editor->UiItems().end() ? cell->second.get() : nullptr;
    if (!item || !item->selectUnitbtn) {
        Print("the first cell is not shown");
        return 1;
    }
    if (!press(RoadSteps::PressPath(item->selectUnitbtn->GameObject()))) {
        return 1;
    }
    eng::RandomSource::Current().InitState(kPlacementSeed);
    for (const auto& at : kTapCells) {
        if (!Tap(engine, MapBuildModel::MapXYToWorldPosition(at[0], at[1]))) {
            return 1;
        }
    }
    if (!Await(engine, [&] { return first->placed == kPlacements; }) || !(editor = UIBattleDeploy::Instance())) {
        Print("placed " + std::to_string(first->placed) + " of " + std::to_string(kPlacements) + " units");
        return 1;
    }
    Print("placed " + std::to_string(kPlacements) + " of unit " + std::to_string(first->cfgId));
    Print(CellLine(*editor, *first));
    // The bar's fill moves to the new share over half a second; it is read once it stands there.
    const float share = editor->maxPopulation() > 0
                            ? static_cast<float>(editor->curPopulation()) / static_cast<float>(editor->maxPopulation())
                            : 0.0f;
    if (!Await(engine, [&] { return std::fabs(BarFill() - share) < 1e-4f; })) {
        Print("the bar did not fill to the placed share");
        return 1;
    }
    Print(BarLine());

    if (!press("UIBattleDeploy/btnSave")) {
        return 1;
    }
    if (!Await(engine, [&] { return !frames.replies[kSave].empty(); })) {
        Print(frames.requests[kSave].empty() ? "no " + std::string(kSave) + " request was sent"
                                             : "no answer to " + std::string(kSave));
        return 1;
    }
    Print("-> " + std::string(kSave) + " " + frames.requests[kSave].front());
    Print("<- " + std::string(kSave) + " " + frames.replies[kSave].front());

    // Saved: the close button goes back at once, with no question.
    if (!press("UIBattleDeploy/btnkBtn")) {
        return 1;
    }
    const auto inHall = [] {
        const HallState* hall = HallState::Instance();
        return hall && hall->Active() && !UIBattleDeploy::Instance();
    };
    if (!Await(engine, inHall)) {
        Print("the editor did not go back to the hall");
        return 1;
    }
    Print("back in hall");
    return 0;
}

}  // namespace wendle::app
