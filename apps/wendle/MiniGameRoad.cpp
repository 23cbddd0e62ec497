// The mini-game road: the hall's mini-game button, a scripted mini battle on the choose map and the way back out.
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "hall/ports/MiniGameBtnView.h"
#include "hall/UIHallMain.h"
#include "HallRoad.h"
#include "RealTimeFrames.h"
#include "RoadLines.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/CUIManager.h"

namespace wendle::app {
namespace {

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
    Announcements(RoadSteps& steps, const UIMiniGameChoose& screen) : steps_(steps), screen_(screen) {
        CEventManager::RegEventHandler<EnemyAddCount>(this, [this](const EventSender&, const EnemyAddCount& e) {
            HeroController* hero = MiniBattleChooseMgr::Instance()->heroController();
            steps_.Say("gate: bullets " + std::string(e.addNum >= 0 ? "+" : "") + std::to_string(e.addNum) + " -> " +
                       (hero ? std::to_string(hero->baseBulletNum) : std::string("-")));
        });
        CEventManager::RegEventHandler<EnemyAddBuff>(this, [this](const EventSender&, const EnemyAddBuff& e) {
            steps_.Say("buff: damage " + std::to_string(e.addDamage) + ", interval " + X(e.addAttackSpeed) +
                       (e.isBossDown ? ", boss down" : ""));
        });
        CEventManager::RegEventHandler<AttackDamage>(this, [this](const EventSender&, const AttackDamage& e) {
            steps_.Say("reached: damage " + std::to_string(e.damage) + ", hit points " + std::to_string(screen_.hp) +
                       "/" + std::to_string(screen_.maxHp));
        });
    }
    ~Announcements() { CEventManager::UnregEventHandler(this); }
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;

private:
    RoadSteps& steps_;
    const UIMiniGameChoose& screen_;
};

/// The month card's arrival pop-up while it is shown.
bool MonthCardFace() {
    CUIManager* dialogs = CUIManager::Current();
    CGameUI* face = dialogs ? dialogs->Get("UIFaceMonthCard") : nullptr;
    return face && face->IsShow();
}

/// "view Mini, picker shown": the hall's view and whether its mini-game picker shows.
std::string ViewLine() {
    const UIHallMain* hall = UIHallMain::Instance();
    const bool pickerShown = hall && hall->MiniGameView() && hall->MiniGameView()->GameObject().ActiveInHierarchy();
    return "view " + ViewName(HallState::Instance()->CurState) + ", picker " + (pickerShown ? "shown" : "hidden");
}

/// Whether the mini battle's end panel shows.
bool Ended(const UIMiniGameChoose& screen) { return screen.End() && screen.End()->ActiveSelf(); }

}  // namespace

int MiniGameRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kStepSeconds, "mini-game");
    MiniBattleChooseMgr* mgr = MiniBattleChooseMgr::Instance();
    UIMiniGameChoose* screen = nullptr;
    std::unique_ptr<Announcements> announcements;
    // The mini battle runs on stepped frames once it is entered, so its lines do not depend on the machine's speed.
    const int maxFrames = FramesIn(kBattleSeconds);
    int frame = 0;
    int play = 0;
    const auto countdown = [&](RoadSteps& s) {
        std::string shown;
        for (; frame < maxFrames && !mgr->IsPlay; ++frame) {
            if (screen->TimeText() && screen->TimeText()->text() != shown) {
                shown = screen->TimeText()->text();
                s.Say("countdown " + shown);
            }
            engine.Frame(kFrameStep);
        }
        return mgr->IsPlay || !s.Fail("the countdown did not end");
    };
    const auto fight = [&](RoadSteps& s) {
        std::map<const Enemy*, int32_t> health;
        for (const eng::Ref<Enemy>& e : mgr->EnemyList) {
            health[e.get()] = e->currentHealth;
        }
        int32_t heroId = mgr->heroController() ? mgr->heroController()->id : 0;
        eng::Input& input = eng::Input::Get();
        // The play is timed from its own first frame: the countdown may have begun on the real-time frames before the
        // stepped ones, so the frames counted from there differ by one from run to run on a loaded machine.
        for (; frame < maxFrames && !Ended(*screen); ++frame, ++play) {
            for (const KeyStep& step : kScript) {
                if (step.frame == play) {
                    input.InjectKey(step.key, step.down);
                    s.Say(std::string(step.down ? "hold " : "release ") +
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
                    s.Say("hit " + e->GameObject().name() + ": " + std::to_string(e->currentHealth) + "/" +
                          std::to_string(e->maxHealth));
                }
                it->second = e->currentHealth;
            }
            if (HeroController* hero = mgr->heroController(); hero && hero->id != heroId) {
                heroId = hero->id;
                s.Say("hero " + std::to_string(heroId) + " at x " + X(hero->transform().position().x) + ", bullets " +
                      std::to_string(hero->baseBulletNum));
            }
        }
        return Ended(*screen) || !s.Fail("the mini battle did not end");
    };
    const auto won = [&screen] {
        const eng::SceneObject* win = screen->End()->FindChild("win");
        return win && win->ActiveSelf();
    };
    return steps.Run({
        Wait([] { return UIHallMain::Instance() != nullptr; }, "hall screen"),
        Wait([mgr] { return mgr->IsLoaded(); }, "mini-game map"),
        // The month card's arrival pop-up covers the hall's buttons: once the arrival pop-ups have come to it (or
        // ended), the road closes it as a player would.
        [](RoadSteps& s) {
            s.Wait([] { return !HallMainState::havePopupShow() || MonthCardFace(); });
            return !MonthCardFace() || s.Press("UIFaceMonthCard/btnClose");
        },
        Press("imgCircleBg"),
        Press("btnMiniGame"),
        Line(ViewLine),
        [&](RoadSteps& s) {
            const std::vector<UIMiniGameChoose*> screens = eng::FindObjectsOfType<UIMiniGameChoose>();
            if (screens.empty()) {
                return !s.Fail("no mini-game screen");
            }
            screen = screens.front();
            announcements = std::make_unique<Announcements>(s, *screen);
            return true;
        },
        countdown,
        Say("play"),
        fight,
        Line([&] {
            return std::string("end ") + (won() ? "win" : "fail") + " after " + X(static_cast<float>(play) / 60.0f) +
                   " s of play, hit points " + std::to_string(screen->hp) + "/" + std::to_string(screen->maxHp);
        }),
        [&](RoadSteps& s) { return s.Press(won() ? "_btnCloseW" : "_btnCloseF"); },
        Line([mgr] {
            return std::string("map ") + (mgr->mapRoot->ActiveSelf() ? "shown" : "hidden") + ", view " +
                   ViewName(HallState::Instance()->CurState);
        }),
        Line([] { return HallRoad::Line(); }),
    });
}

}  // namespace wendle::app
