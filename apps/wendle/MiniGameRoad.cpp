// The mini-game road: the hall's mini-game button, a scripted mini battle on the choose map and the way back out.
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "app/HallMainState.h"
#include "app/HallState.h"
#include "battle/minigame/Enemy.h"
#include "battle/minigame/HeroController.h"
#include "battle/minigame/MiniBattleChooseMgr.h"
#include "battle/ui/minigame/UIMiniGameChoose.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "hall/ports/MiniGameBtnView.h"
#include "hall/UIHallMain.h"
#include "HallRoad.h"
#include "RealTimeFrames.h"
#include "RoadFrames.h"
#include "RoadLines.h"
#include "Roads.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/CUIManager.h"

namespace wendle::app {
namespace {

void Print(const std::string& line) {
    std::printf("road mini-game: %s\n", line.c_str());
    std::fflush(stdout);
}

/// One step of the input script: at `frame` of play, `key` goes down or up.
struct KeyStep {
    int frame;
    eng::KeyCode key;
    bool down;
};

/// Right held for 2 s from the start of play, then left for 1 s.
constexpr KeyStep kScript[] = {
    {0, eng::KeyCode::RightArrow, true},
    {120, eng::KeyCode::RightArrow, false},
    {120, eng::KeyCode::LeftArrow, true},
    {180, eng::KeyCode::LeftArrow, false},
};

std::string X(float x) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", static_cast<double>(x));
    return b;
}

/// Prints the mini game's announcements as they are fired.
class Announcements final : public CEventOwner {
public:
    explicit Announcements(const UIMiniGameChoose& screen) : screen_(screen) {
        CEventManager::RegEventHandler<EnemyAddCount>(this, [](const EventSender&, const EnemyAddCount& e) {
            HeroController* hero = MiniBattleChooseMgr::Instance()->heroController();
            Print("gate: bullets " + std::string(e.addNum >= 0 ? "+" : "") + std::to_string(e.addNum) + " -> " +
                  (hero ? std::to_string(hero->baseBulletNum) : std::string("-")));
        });
        CEventManager::RegEventHandler<EnemyAddBuff>(this, [](const EventSender&, const EnemyAddBuff& e) {
            Print("buff: damage " + std::to_string(e.addDamage) + ", interval " + X(e.addAttackSpeed) +
                  (e.isBossDown ? ", boss down" : ""));
        });
        CEventManager::RegEventHandler<AttackDamage>(this, [this](const EventSender&, const AttackDamage& e) {
            Print("reached: damage " + std::to_string(e.damage) + ", hit points " + std::to_string(screen_.hp) + "/" +
                  std::to_string(screen_.maxHp));
        });
    }
    ~Announcements() { CEventManager::UnregEventHandler(this); }
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;

private:
    const UIMiniGameChoose& screen_;
};

}  // namespace

int MiniGameRoad::Run(eng::Engine& engine) {
    if (!AwaitOrSay(
            engine, kStepSeconds, [] { return UIHallMain::Instance() != nullptr; }, "hall screen", Print)) {
        return 1;
    }
    MiniBattleChooseMgr* mgr = MiniBattleChooseMgr::Instance();
    if (!AwaitOrSay(
            engine, kStepSeconds, [mgr] { return mgr->IsLoaded(); }, "mini-game map", Print)) {
        return 1;
    }
    eng::UiPresser presser = RoadPresser(engine);
    // The month card's arrival pop-up covers the hall's buttons: once the arrival pop-ups have come to it (or ended),
    // the road closes it as a player would.
    CUIManager* dialogs = CUIManager::Current();
    const auto monthCardFace = [dialogs] {
        CGameUI* face = dialogs ? dialogs->Get("UIFaceMonthCard") : nullptr;
        return face && face->IsShow();
    };
    RunRealTimeFrames(engine, kStepSeconds, [&] { return !HallMainState::havePopupShow() || monthCardFace(); });
    if (monthCardFace() && !PressWhenFree(engine, presser, "UIFaceMonthCard/btnClose", kStepSeconds, Print)) {
        return 1;
    }
    if (!PressWhenFree(engine, presser, "imgCircleBg", kStepSeconds, Print) ||
        !PressWhenFree(engine, presser, "btnMiniGame", kStepSeconds, Print)) {
        return 1;
    }
    const UIHallMain* hall = UIHallMain::Instance();
    const bool pickerShown = hall && hall->MiniGameView() && hall->MiniGameView()->GameObject().ActiveInHierarchy();
    Print("view " + ViewName(HallState::Instance()->CurState) + ", picker " + (pickerShown ? "shown" : "hidden"));
    const std::vector<UIMiniGameChoose*> screens = eng::FindObjectsOfType<UIMiniGameChoose>();
    if (screens.empty()) {
        Print("no mini-game screen");
        return 1;
    }
    UIMiniGameChoose& screen = *screens.front();
    Announcements announcements(screen);

    // The mini battle runs on stepped frames from here, so its lines do not depend on the machine's speed.
    const int maxFrames = FramesIn(kBattleSeconds);
    std::string shown;
    int frame = 0;
    for (; frame < maxFrames && !mgr->IsPlay; ++frame) {
        if (screen._timeText && screen._timeText->text() != shown) {
            shown = screen._timeText->text();
            Print("countdown " + shown);
        }
        engine.Frame(kFrameStep);
    }
    if (!mgr->IsPlay) {
        Print("the countdown did not end");
        return 1;
    }
    Print("play");
    std::map<const Enemy*, int32_t> health;
    for (const eng::Ref<Enemy>& e : mgr->EnemyList) {
        health[e.get()] = e->currentHealth;
    }
    int32_t heroId = mgr->heroController() ? mgr->heroController()->id : 0;
    eng::Input& input = eng::Input::Get();
    // The play is timed from its own first frame: the countdown may have begun on the real-time frames before the
    // stepped ones, so the frames counted from there differ by one from run to run on a loaded machine.
    int play = 0;
    for (; frame < maxFrames && !screen.End_->ActiveSelf(); ++frame, ++play) {
        for (const KeyStep& step : kScript) {
            if (step.frame == play) {
                input.InjectKey(step.key, step.down);
                Print(std::string(step.down ? "hold " : "release ") +
                      (step.key == eng::KeyCode::LeftArrow ? "left" : "right") + ", hero at x " +
                      X(mgr->heroController() ? mgr->heroController()->transform().position().x : 0));
            }
        }
        engine.Frame(kFrameStep);
        for (const eng::Ref<Enemy>& e : mgr->EnemyList) {
            auto it = health.find(e.get());
            if (!e || it == health.end() || e->currentHealth == it->second) {
                continue;
            }
            if (e->currentHealth < it->second) {
                Print("hit " + e->GameObject().name() + ": " + std::to_string(e->currentHealth) + "/" +
                      std::to_string(e->maxHealth));
            }
            it->second = e->currentHealth;
        }
        if (HeroController* hero = mgr->heroController(); hero && hero->id != heroId) {
            heroId = hero->id;
            Print("hero " + std::to_string(heroId) + " at x " + X(hero->transform().position().x) + ", bullets " +
                  std::to_string(hero->baseBulletNum));
        }
    }
    if (!screen.End_->ActiveSelf()) {
        Print("the mini battle did not end");
        return 1;
    }
    const eng::SceneObject* win = screen.End_->FindChild("win");
    const bool won = win && win->ActiveSelf();
    Print(std::string("end ") + (won ? "win" : "fail") + " after " + X(static_cast<float>(play) / 60.0f) +
          " s of play, hit points " + std::to_string(screen.hp) + "/" + std::to_string(screen.maxHp));

    if (!PressWhenFree(engine, presser, won ? "_btnCloseW" : "_btnCloseF", kStepSeconds, Print)) {
        return 1;
    }
    Print(std::string("map ") + (mgr->mapRoot->ActiveSelf() ? "shown" : "hidden") + ", view " +
          ViewName(HallState::Instance()->CurState));
    Print(HallRoad::Line());
    return 0;
}

}  // namespace wendle::app
