// The sea-battle road: the sea-map road up to the battle's reply, then the battle its attack gives, left from its
// screen, the result screen the settlement opens and its home button back to the hall.
#include "SeaBattleRoad.h"

#include <cstdio>
#include <string>

#include "app/HallState.h"
#include "battle/session/BattleMgr.h"
#include "battle/ui/hud/UIBattleControl.h"
#include "battle/ui/results/BattleGetResItem.h"
#include "battle/ui/results/UIBattleEndResult.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "RealTimeFrames.h"
#include "RoadFrames.h"
#include "SeaMapRoad.h"

namespace wendle::app {
namespace {

constexpr const char* kLeave = "game.leaveBattle";

void Print(const std::string& line) {
    std::printf("road sea-battle: %s\n", line.c_str());
    std::fflush(stdout);
}

bool Under(const eng::SceneObject* o, const eng::SceneObject* parent) {
    for (; o; o = o->parent()) {
        if (o == parent) {
            return true;
        }
    }
    return false;
}

/// The count labels of the result screen's cells under `parent`, in order.
std::string Cells(const UIBattleEndResult& screen, const eng::SceneObject* parent) {
    std::string out;
    for (const auto& cell : screen.ResItems()) {
        if (cell && parent && Under(&cell->GameObject(), parent)) {
            out += (out.empty() ? "" : ", ") + (cell->resCount ? cell->resCount->text() : std::string("-"));
        }
    }
    return out.empty() ? "none" : out;
}

}  // namespace

int SeaBattleRoad::Run(eng::Engine& engine) {
    RoadFrames frames;
    if (!SeaMapRoad::WalkToAttack(engine, frames, Print)) {
        return 1;
    }
    // Every wait prints the battle's fight and its end as they come. The phases before the fight follow the
    // server's pushes within a frame or two of each other, so they are not printed.
    std::string phase;
    const auto notePhase = [&] {
        const BattlePhase now = BattleMgr::Instance()->CurrentPhase();
        if ((now == BattlePhase::Fighting || now == BattlePhase::Over) && std::string(ToString(now)) != phase) {
            phase = std::string(ToString(now));
            Print("phase " + phase);
        }
    };
    const auto wait = [&](const std::function<bool()>& stop, const std::string& what) {
        return AwaitOrSay(
            engine, kStepSeconds,
            [&] {
                notePhase();
                return stop();
            },
            what, Print);
    };
    if (!wait([] { return UIBattleControl::Instance() && UIBattleControl::Instance()->IsShow(); }, "battle screen")) {
        return 1;
    }
    BattleMgr& battle = *BattleMgr::Instance();
    Print("battle: mode " + std::to_string(static_cast<int32_t>(battle.BattleMode())) + " against " +
          std::to_string(battle.PlayerDefender().PlayerData ? battle.PlayerDefender().PlayerData->player_id : 0));

    if (!wait([&] { return BattleMgr::Instance()->CurrentPhase() == BattlePhase::Fighting; }, "fight")) {
        return 1;
    }
    // Left from the battle's screen: the settlement comes as the server's push and opens the result screen.
    eng::UiPresser presser = RoadPresser(engine);
    if (!PressWhenFree(engine, presser, "UIBattleControl/btnkBtn", kStepSeconds, Print) ||
        !wait([&] { return !frames.requests[kLeave].empty(); }, "leave")) {
        return 1;
    }
    Print("press UIBattleControl/btnkBtn: leave sent");  // its body carries the input log, which differs by run
    if (!wait([] { return UIBattleEndResult::Instance() && UIBattleEndResult::Instance()->IsShow(); },
              "result screen")) {
        return 1;
    }
    const UIBattleEndResult& screen = *UIBattleEndResult::Instance();
    // The program has no grey shader, so the unlit stars look lit: the stars are read from the result on show.
    const CJsonBattleResult* result = screen.Result().get();
    const std::string stars = result ? std::to_string(result->star) : std::string("-");
    Print("result: " + std::string(result && result->winner == 10001 ? "won" : "lost") + ", stars " + stars +
          ", percentage " + (screen._textBattlePercent ? screen._textBattlePercent->text() : std::string("-")));
    Print("rewards: " + Cells(screen, screen._goResGroup));
    Print("own losses: " + Cells(screen, screen._goSelfCostSoldierScroll));
    Print("enemy losses: " + Cells(screen, screen._goEnemyCostSoldierScroll));

    if (!PressWhenFree(engine, presser, "UIBattleEndResult/btnGoHome", kStepSeconds, Print)) {
        return 1;
    }
    Print("press UIBattleEndResult/btnGoHome");
    if (!wait(
            [] {
                const HallState* hall = HallState::Instance();
                return hall && hall->Active() && ScreenFree();
            },
            "hall")) {
        return 1;
    }
    Print("back in hall");
    return 0;
}

}  // namespace wendle::app
