// The mini game's screens: the countdown, the lane-shooter's clock, hit points and bars, pause and resume, giving
// up, held buttons and arrow keys, the choose map's boss, replay and leaving, the same frames of play however many
// frames came before, the picker and the hall's ports.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/minigame/Enemy.h"
#include "battle/minigame/EnemySpawner.h"
#include "battle/minigame/HeroController.h"
#include "battle/ui/minigame/MiniGameBtnView.h"
#include "battle/ui/minigame/MiniGameScreenKit.h"
#include "engine/core/Engine.h"
#include "engine/core/RandomSource.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "support/EventTap.h"

namespace wendle::test {
namespace {

using UIMiniGameTest = MiniGameScreenKit;

/// One step of an input script: at `frame` of play, `key` goes down or up.
struct KeyStep {
    int frame;
    eng::KeyCode key;
    bool down;
};

/// Sends the steps of `script` that fall on `frame`.
void InjectDue(std::span<const KeyStep> script, int frame) {
    // The whole script is searched on each frame, so its steps need no sorting. Steps on the same
    // frame are sent in script order, for example right up and then left down.
    for (const KeyStep& s : script) {
        if (s.frame == frame) {
            eng::Input::Get().InjectKey(s.key, s.down);
        }
    }
}

TEST_F(UIMiniGameTest, TheCountdownShowsThreeTwoOneASecondApartThenPlays) {
    UIMiniGameChoose* screen = Enter<MiniBattleChooseMgr, UIMiniGameChoose>();
    ASSERT_NE(screen, nullptr);
    MiniBattleChooseMgr* mgr = MiniBattleChooseMgr::Instance();
    // The hero is placed by entering the map, so its sound has been played before the countdown
    // has run at all.
    EXPECT_EQ(HowPlayed("hero_attack_1"), "Order 0.5") << "hero 1 is placed";
    ASSERT_TRUE(screen->_goTimeNode->ActiveSelf());
    // The first number is read before any frame runs, so "3" is there on entry and only two more
    // seconds are needed to see "2" and "1".
    std::vector<std::string> shown{screen->_timeText->text()};
    for (int second = 0; second < 2; ++second) {
        h.RunFor(1.0);
        shown.push_back(screen->_timeText->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_FALSE(mgr->IsPlay);
    EXPECT_EQ(Played("humvee_1"), 0u);
    // The last second is 60 frames, and the limit of 70 leaves a little room. `humvee_1` marks the
    // start of play, so it must not be heard earlier.
    ASSERT_TRUE(h.RunUntil([mgr] { return mgr->IsPlay; }, 70)) << "the last second";
    EXPECT_EQ(HowPlayed("humvee_1"), "Order 0.5");
    EXPECT_FALSE(screen->_goTimeNode->ActiveSelf());
    EXPECT_TRUE(screen->isMoveMap);
}

TEST_F(UIMiniGameTest, TheClockShowsOneAtOnceAndTheHundredthTickWins) {
    UIMiniGame* screen = Enter<MiniGameMgr, UIMiniGame>();
    ASSERT_NE(screen, nullptr);
    screen->enemySpawners.clear();  // nothing to fight: only the clock runs
    MiniGameMgr* mgr = MiniGameMgr::Instance();
    mgr->heroController()->_mgrType = 0;  // and no shots, whose sounds would fill every source
    ASSERT_TRUE(h.RunUntil([mgr] { return mgr->IsPlay; }, 400));
    // The first tick falls on the start of play and not a second later. Tick n therefore comes n -
    // 1 seconds in, and the hundredth after 99 s.
    EXPECT_EQ(screen->curTime, 1);
    // The clock's value is there at once, but its text is checked only after a frame has run.
    h.Frame();
    EXPECT_EQ(screen->_goStageText1->text(), "1/100");
    // With the frame above this is about 98.92 s of play, just short of the hundredth tick. The
    // next 0.2 s cross 99 s, where the count becomes 100 and the battle is won.
    h.RunFor(98.9);
    EXPECT_EQ(screen->curTime, 99);
    EXPECT_FALSE(screen->End_->ActiveSelf());
    h.RunFor(0.2);
    EXPECT_EQ(screen->curTime, 100);
    EXPECT_TRUE(screen->End_->ActiveSelf());
    EXPECT_TRUE(screen->End_->FindChild("win")->ActiveSelf());
    EXPECT_FALSE(screen->End_->FindChild("fail")->ActiveSelf());
    EXPECT_EQ(HowPlayed("victory"), "Order 0.5");
    EXPECT_FALSE(mgr->IsPlay);
    // The end of a battle also takes the hero away, so a pointer kept from before must not be used
    // after it.
    EXPECT_EQ(mgr->heroController(), nullptr);
}

TEST_F(UIMiniGameTest, AHitLeavingOnePlaysOnAndZeroLosesWithTheBarFull) {
    UIMiniGame* screen = Enter<MiniGameMgr, UIMiniGame>();
    ASSERT_NE(screen, nullptr);
    screen->enemySpawners.clear();
    MiniGameMgr* mgr = MiniGameMgr::Instance();
    ASSERT_TRUE(h.RunUntil([mgr] { return mgr->IsPlay; }, 400));
    EXPECT_EQ(screen->hp, 10);
    // Nine of ten hit points go, which leaves 1, the smallest number that still plays on. The
    // event is handled at once, while the text is checked after a frame.
    CEventManager::FireEvent(EventSender(nullptr), AttackDamage(9));
    h.Frame();
    EXPECT_EQ(screen->hp, 1);
    EXPECT_TRUE(mgr->IsPlay);
    EXPECT_EQ(screen->_goStageText->text(), "1/10");
    // No frame runs after this hit: losing, the end panel and the reset displays all happen while
    // the event is handled.
    CEventManager::FireEvent(EventSender(nullptr), AttackDamage(1));
    EXPECT_EQ(screen->hp, 0);
    EXPECT_FALSE(mgr->IsPlay);
    EXPECT_TRUE(screen->End_->FindChild("fail")->ActiveSelf());
    EXPECT_FALSE(screen->End_->FindChild("win")->ActiveSelf());
    EXPECT_EQ(HowPlayed("failure"), "Order 0.5");
    EXPECT_FLOAT_EQ(screen->_goStageProcess->fillAmount(), 1);
    // The displays go back to their starting state, though `hp` itself still reads 0 here. The
    // text is thus no measure of the hit points once the battle is over.
    EXPECT_EQ(screen->_goStageText->text(), "10/10");
    EXPECT_FLOAT_EQ(screen->_goStageProcess1->fillAmount(), 0);
    EXPECT_EQ(screen->_goStageText1->text(), "0/100");
}

TEST_F(UIMiniGameTest, PauseFreezesTheHeroAndTheClockAndResumeAddsNoSecondSchedule) {
    UIMiniGame* screen = Enter<MiniGameMgr, UIMiniGame>();
    ASSERT_NE(screen, nullptr);
    MiniGameMgr* mgr = MiniGameMgr::Instance();
    ASSERT_TRUE(h.RunUntil([mgr] { return mgr->IsPlay; }, 400));
    EnemySpawner* spawner = screen->enemySpawners.front().get();
    // A spawn adds three enemies, so a full first group means that the spawner's schedule is
    // running before the pause.
    ASSERT_TRUE(h.RunUntil([spawner] { return spawner->enemyList.size() == 3u; }, 200));
    h.RunFor(0.5);

    eng::test::UiDriver ui(h);
    // The same button pauses and resumes, depending on whether play is running.
    ASSERT_TRUE(ui.Click("MiniUI/Canvas/_btnPlay"));
    EXPECT_FALSE(mgr->IsPlay);
    const int32_t clock = screen->curTime;
    HeroController* hero = mgr->heroController();
    const eng::Vector3 at = hero->transform().position();
    // The key is held through the pause to show that input does not move the hero either. It is
    // released, with a frame to take effect, before play resumes, or it would move the hero
    // afterwards.
    eng::Input::Get().InjectKey(eng::KeyCode::RightArrow, true);
    h.RunFor(2);
    eng::Input::Get().InjectKey(eng::KeyCode::RightArrow, false);
    h.Frame();
    EXPECT_EQ(screen->curTime, clock);
    EXPECT_EQ(hero->transform().position(), at);

    ASSERT_TRUE(ui.Click("MiniUI/Canvas/_btnPlay"));
    EXPECT_TRUE(mgr->IsPlay);
    const size_t before = spawner->enemyList.size();
    // Spawns fall at 0 s and 2 s after the resume, and 3.9 s stops short of the one at 4 s. Two
    // groups of three make the 6, and a schedule left over from before the pause would add more.
    h.RunFor(3.9);
    EXPECT_EQ(spawner->enemyList.size(), before + 6) << "one schedule: a spawn at the resume and one 2 s later";
}

TEST_F(UIMiniGameTest, GivingUpDuringTheCountdownStaysStopped) {
    UIMiniGame* screen = Enter<MiniGameMgr, UIMiniGame>();
    ASSERT_NE(screen, nullptr);
    // One of the three seconds has gone, so the countdown is still running when the player gives
    // up.
    h.RunFor(1);
    eng::test::UiDriver ui(h);
    ASSERT_TRUE(ui.Click("MiniUI/Canvas/_btnClose"));
    EXPECT_TRUE(screen->End_->FindChild("fail")->ActiveSelf());
    // Five seconds are well past the two that were left, so a countdown that had kept going would
    // have started play by now.
    h.RunFor(5);
    EXPECT_FALSE(MiniGameMgr::Instance()->IsPlay);
    EXPECT_EQ(Played("humvee_1"), 0u);
    EXPECT_FALSE(screen->_goTimeNode->ActiveSelf());
}

TEST_F(UIMiniGameTest, ACountdownStartBelowOneCountsAsOne) {
    UIMiniGame* screen = Enter<MiniGameMgr, UIMiniGame>();
    ASSERT_NE(screen, nullptr);
    screen->enemySpawners.clear();
    // Ending the battle brings up the panel with the restart button, which is the way to begin a
    // new countdown with the changed start value.
    screen->GameOver(1);
    screen->timeDis = 0;
    eng::test::UiDriver ui(h);
    ASSERT_TRUE(ui.Click("MiniUI/Canvas/_End/_btnRest"));
    // A start value of 0 is raised to 1, so the player sees "1" and waits about a second instead
    // of starting at zero.
    EXPECT_EQ(screen->_timeText->text(), "1");
    ASSERT_TRUE(h.RunUntil([] { return MiniGameMgr::Instance()->IsPlay; }, 70)) << "about a second";
}

TEST_F(UIMiniGameTest, HeldButtonsAndArrowKeysMoveTheHeroWhilePlaying) {
    UIMiniGameChoose* screen = Enter<MiniBattleChooseMgr, UIMiniGameChoose>();
    ASSERT_NE(screen, nullptr);
    screen->emenySpeed = 0;
    MiniBattleChooseMgr* mgr = MiniBattleChooseMgr::Instance();
    HeroController* hero = mgr->heroController();
    eng::test::UiDriver ui(h);
    // The button is held during the countdown first. The hero has to stay at x 0, which also fixes
    // the starting point for the distance measured below.
    ASSERT_TRUE(ui.Hold("MiniUI/Canvas/_rightBtn", 0.5));
    EXPECT_EQ(hero->transform().position().x, 0) << "not during the countdown";
    ASSERT_TRUE(h.RunUntil([mgr] { return mgr->IsPlay; }, 400));
    ASSERT_TRUE(ui.Hold("MiniUI/Canvas/_rightBtn", 0.5));
    const float right = hero->transform().position().x;
    // Half a second moves the hero about 1 unit, so the speed is about 2 units a second. The range
    // allows for the frames at which the hold begins and ends.
    EXPECT_GT(right, 0.8f);
    EXPECT_LT(right, 1.2f);
    eng::Input::Get().InjectKey(eng::KeyCode::LeftArrow, true);
    // From x near 1 to the bound at -2 are about 3 units, or some 1.5 s at that speed. Two seconds
    // are enough to arrive and to push against the bound.
    h.RunFor(2);
    eng::Input::Get().InjectKey(eng::KeyCode::LeftArrow, false);
    EXPECT_NEAR(hero->transform().position().x, -2, 0.1f) << "stops within 0.1 of the bound";
}

TEST_F(UIMiniGameTest, TheBossWinsTheChooseMapWhichPlaysAgainOrLeaves) {
    UIMiniGameChoose* screen = Enter<MiniBattleChooseMgr, UIMiniGameChoose>();
    ASSERT_NE(screen, nullptr);
    MiniBattleChooseMgr* mgr = MiniBattleChooseMgr::Instance();
    ASSERT_TRUE(h.RunUntil([mgr] { return mgr->IsPlay; }, 400));
    h.RunFor(1);
    // The map moves towards the hero, so after a second of play its y has gone below -0.9.
    EXPECT_LT(mgr->mapRigidbody2d->transform().LocalPosition().y, -0.9f) << "the map part scrolls";
    // The last argument tells the boss's buff from an ordinary gate's. Only the second event, with
    // true, may end the battle.
    CEventManager::FireEvent(EventSender(nullptr), EnemyAddBuff(0, 0, 0, false));
    EXPECT_FALSE(screen->End_->ActiveSelf()) << "a buff that is not the boss's";
    CEventManager::FireEvent(EventSender(nullptr), EnemyAddBuff(0, 0, 0, true));
    EXPECT_TRUE(screen->End_->FindChild("win")->ActiveSelf());
    EXPECT_EQ(HowPlayed("victory"), "Order 0.5");
    EXPECT_FALSE(mgr->IsPlay);
    EXPECT_FALSE(screen->isMoveMap);
    // The map part is put back to its starting position when the battle ends, so the restart below
    // begins from the top of the map.
    EXPECT_EQ(mgr->mapRigidbody2d->transform().LocalPosition(), eng::Vector3(0.73f, 0, 0));
    EXPECT_EQ(mgr->heroController(), nullptr);

    eng::test::UiDriver ui(h);
    ASSERT_TRUE(ui.Click("MiniUI/Canvas/_End/_btnRest"));
    EXPECT_FALSE(screen->End_->ActiveSelf());
    // The hero was removed at the win, so the restart has to place a new one, again with id 1.
    ASSERT_NE(mgr->heroController(), nullptr);
    EXPECT_EQ(mgr->heroController()->id, 1);
    // No enemy was shot down through `EnemyList` in this test, and after the restart each one in
    // the list has to be active.
    for (const eng::Ref<Enemy>& e : mgr->EnemyList) {
        EXPECT_TRUE(e->GameObject().ActiveSelf());
    }
    EXPECT_TRUE(screen->_goTimeNode->ActiveSelf()) << "the countdown again";
    ASSERT_TRUE(h.RunUntil([mgr] { return mgr->IsPlay; }, 400));

    // This time the battle is given up while playing, which leads to the panel for losing and its
    // own close button.
    ASSERT_TRUE(ui.Click("MiniUI/Canvas/_btnClose"));
    EXPECT_TRUE(screen->End_->FindChild("fail")->ActiveSelf());
    // The tap is made only now, so the one event it holds comes from leaving the map.
    EventTap<CEvent::ChangeHallState> tap;
    ASSERT_TRUE(ui.Click("MiniUI/Canvas/_End/fail/_btnCloseF"));
    EXPECT_FALSE(mgr->mapRoot->ActiveSelf());
    EXPECT_EQ(tap.Size(), 1u);
    EXPECT_EQ(HallState::Instance()->CurState, EMainState::MiniBattle) << "only the hall's home button goes home";
}

TEST_F(UIMiniGameTest, TheSameSeedAndInputScriptGiveTheSameEventsAndPositions) {
    // Frames and fixed steps of one exact length, so a second mini battle runs on the same grid of times.
    constexpr double kStep = 1.0 / 64;
    // The step is a power of two, so adding it up many times brings no rounding error. With 1/60
    // the later battles would meet slightly different times.
    eng::Engine::Current()->GetClock().SetFixedDeltaTime(kStep);
    UIMiniGame* screen = Enter<MiniGameMgr, UIMiniGame>();
    ASSERT_NE(screen, nullptr);
    MiniGameMgr* mgr = MiniGameMgr::Instance();
    // At 64 frames a second this holds right for 128 / 64 = 2 s and then left for one second.
    const KeyStep script[] = {{0, eng::KeyCode::RightArrow, true},
                              {128, eng::KeyCode::RightArrow, false},
                              {128, eng::KeyCode::LeftArrow, true},
                              {192, eng::KeyCode::LeftArrow, false}};
    auto play = [&] {
        std::vector<std::string> seen;
        // The tap lives inside the run, so each battle starts with an empty record and its indexes
        // begin at 0.
        EventTap<AttackDamage, EnemyAddCount, EnemyAddBuff> tap;
        // Waits out the countdown: 64 * 3 = 192 frames for the three seconds, with 8 to spare.
        for (int frame = 0; frame < 64 * 3 + 8 && !mgr->IsPlay; ++frame) {
            h.Frame(kStep);
        }
        for (int frame = 0; frame < 64 * 20 && !screen->End_->ActiveSelf(); ++frame) {
            InjectDue(script, frame);
            // Events beyond this index were fired during the frame below, which is how each gets
            // the number of its frame.
            const size_t before = tap.Size();
            h.Frame(kStep);
            for (size_t i = before; i < tap.Size(); ++i) {
                seen.push_back(std::to_string(frame) + " " + tap.All()[i].name);
            }
            // The hero's position is written once a second. The hero is gone once the battle has
            // ended, hence the test of the pointer.
            if (frame % 64 == 0 && mgr->heroController()) {
                seen.push_back(std::to_string(frame) + " hero x " +
                               std::to_string(mgr->heroController()->transform().position().x));
            }
        }
        // The positions of the enemies left at the end go into the record too, in the order found,
        // so a difference that fired no event still shows.
        for (Enemy* e : eng::FindObjectsOfType<Enemy>()) {
            seen.push_back("enemy at " + std::to_string(e->transform().position().x) + "," +
                           std::to_string(e->transform().position().y));
        }
        return seen;
    };
    auto again = [&] {
        screen->GameOver(1);
        h.Frame(kStep);
        // The seed is set after the old battle has ended and right before the restart, so random
        // numbers drawn by the old battle cannot shift those of the new one.
        eng::RandomSource::Current().InitState(7);
        EXPECT_TRUE(eng::test::UiDriver(h).Click("MiniUI/Canvas/_End/_btnRest"));
        return play();
    };
    // A first mini battle loads the enemy and bullet templates; the two after it start alike.
    (void)play();
    const std::vector<std::string> first = again();
    const std::vector<std::string> second = again();
    EXPECT_EQ(first, second);
    // Two empty or uneventful records would also be equal. This makes sure that the comparison
    // covers hits on the hero.
    EXPECT_NE(std::find_if(first.begin(), first.end(),
                           [](const std::string& s) { return s.find("AttackDamage") != std::string::npos; }),
              first.end())
        << "enemies reached the hero";
}

// The program's frames of 1/60 s against the flat physics' steps of 0.02 s: entered after any number of frames, the
// choose map plays the same mini battle frame for frame (every hit, gate and buff on the same frame of play). Each
// mini battle is played on a map made anew, as shot-down enemies do not come back.
TEST_F(UIMiniGameTest, TheChooseMapPlaysTheSameFramesHoweverManyFramesCameBeforeIt) {
    const KeyStep script[] = {{0, eng::KeyCode::RightArrow, true},
                              {120, eng::KeyCode::RightArrow, false},
                              {120, eng::KeyCode::LeftArrow, true},
                              {180, eng::KeyCode::LeftArrow, false}};
    // Prepares the map, waits `before` frames, enters, counts down and plays to the end, then drops the map and its
    // manager; what happened on which frame of play.
    auto play = [&](int before) {
        std::vector<std::string> seen;
        MiniBattleChooseMgr* mgr = MiniBattleChooseMgr::Instance();
        mgr->InitMap();
        EXPECT_TRUE(h.RunUntil([mgr] { return mgr->IsLoaded(); }, 60));
        // Waiting between loading and entry shifts where the frames of play fall against the
        // physics steps, which is the one thing that differs between the runs.
        h.RunFrames(before);
        mgr->EnterMap(true);
        const std::vector<UIMiniGameChoose*> screens = eng::FindObjectsOfType<UIMiniGameChoose>();
        EXPECT_EQ(screens.size(), 1u);
        UIMiniGameChoose* screen = screens.empty() ? nullptr : screens.front();
        // If the screen is missing or play does not begin, the record is returned empty. The first
        // run is asserted not to be empty, and a later one would differ from it.
        if (!screen || !h.RunUntil([mgr] { return mgr->IsPlay; }, 200)) {
            return seen;
        }
        EventTap<AttackDamage, EnemyAddCount, EnemyAddBuff> tap;
        // Holds the last health seen for each enemy, by its place in `EnemyList`; an empty
        // reference counts as 0. The loop below uses the same index for both, so the list must not
        // grow during play.
        std::vector<int32_t> health;
        for (const eng::Ref<Enemy>& e : mgr->EnemyList) {
            health.push_back(e ? e->currentHealth : 0);
        }
        int frame = 0;
        // Play is limited to 60 * 30 = 1800 frames, or 30 s, so a battle that does not end still
        // comes back as "not won".
        for (; frame < 60 * 30 && !screen->End_->ActiveSelf(); ++frame) {
            InjectDue(script, frame);
            const size_t fired = tap.Size();
            h.Frame();
            for (size_t i = fired; i < tap.Size(); ++i) {
                seen.push_back(std::to_string(frame) + " " + tap.All()[i].name);
            }
            for (size_t i = 0; i < mgr->EnemyList.size(); ++i) {
                const Enemy* e = mgr->EnemyList[i].get();
                // Only changes are written, as frame, name and new health, for example "90 boss
                // 12". A hit that lands one frame later therefore already makes the records
                // differ.
                if (e && e->currentHealth != health[i]) {
                    health[i] = e->currentHealth;
                    seen.push_back(std::to_string(frame) + " " + e->GameObject().name() + " " +
                                   std::to_string(e->currentHealth));
                }
            }
        }
        seen.push_back(std::to_string(frame) + (screen->End_->FindChild("win")->ActiveSelf() ? " won" : " not won"));
        // The map is left by the winner's close button, so this also fails for a battle that was
        // not won.
        EXPECT_TRUE(eng::test::UiDriver(h).Click(*screen->End_, "win/_btnCloseW"));
        eng::Destroy(mgr->mapRoot.get());
        // Map and manager both go, and a frame passes, before the next run asks for the manager
        // and prepares a map of its own. Keeping either would carry shot-down enemies into the
        // next record.
        MiniBattleChooseMgr::DestroyInstance();
        h.Frame();
        return seen;
    };
    const std::vector<std::string> first = play(0);
    ASSERT_FALSE(first.empty());
    // The last line of a record holds the outcome and the frame on which play ended.
    EXPECT_TRUE(first.back().ends_with(" won")) << first.back();
    // Each kind of target and event has to occur at least once, or equal records would say nothing
    // about it.
    for (const char* part : {"hitter", "heroGate", "boss", "EnemyAddCount", "AttackDamage", "EnemyAddBuff"}) {
        EXPECT_TRUE(std::any_of(first.begin(), first.end(), [part](const std::string& line) {
            return line.find(part) != std::string::npos;
        })) << part;
    }
    // Six frames are five steps: every way the frames before can fall against the steps.
    for (int before = 1; before <= 6; ++before) {
        // Adds the number of waited frames to a failure message, as the comparison is the same
        // line for all six runs.
        SCOPED_TRACE(before);
        EXPECT_EQ(play(before), first);
    }
}

TEST_F(UIMiniGameTest, ThePortsReachBothMapsAsTheHallDrivesThem) {
    // Entering the map hides the object called "UI" and leaving shows it again, so the test has to
    // supply one.
    eng::SceneObject* ui = eng::SceneObject::Create("UI");
    std::shared_ptr<MiniBattleChooseMgrPort> choose = MiniBattleChooseMgrPort::Current();
    choose->InitMap();
    MiniBattleChooseMgr* mgr = MiniBattleChooseMgr::Instance();
    ASSERT_TRUE(h.RunUntil([mgr] { return mgr->IsLoaded(); }, 60));
    choose->EnterMap(true);
    EXPECT_TRUE(mgr->mapRoot->ActiveSelf());
    EXPECT_FALSE(ui->ActiveSelf());
    // The other map was not prepared in this test, so leaving it has to cope with having nothing
    // to hide.
    MiniGameMgrPort::Current()->EnterMap(false);
    choose->EnterMap(false);
    EXPECT_FALSE(mgr->mapRoot->ActiveSelf());
    EXPECT_TRUE(ui->ActiveSelf());
}

TEST_F(UIMiniGameTest, ThePickerPassesItsModeAndHidesItself) {
    // The type is looked up by name in the table of UI types. A field found there shows that the
    // entry describes the picker's buttons and is not an empty one.
    const eng::UiType* type = eng::UiTypeTable::Instance().Find("MiniGameBtnView");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->Field("btnMiniGame2"), nullptr) << "the hall's picker type has the picker's buttons";
    eng::SceneObject* o = eng::SceneObject::Create("imgMiniGame");
    auto* picker = o->AddComponent<minigame::MiniGameBtnView>();
    picker->OnClickGoBattle(2);  // no callback yet: nothing
    std::vector<int32_t> asked;
    picker->SetInfo([&asked](int32_t type) { asked.push_back(type); });
    // Each click hands its mode to the callback unchanged. The click made before `SetInfo` is not
    // kept for later, so the list holds just 1 and 2.
    picker->OnClickGoBattle(1);
    picker->OnClickGoBattle(2);
    EXPECT_EQ(asked, (std::vector<int32_t>{1, 2}));
    picker->OnClickClose();
    EXPECT_FALSE(o->ActiveSelf());
}

}  // namespace
}  // namespace wendle::test
