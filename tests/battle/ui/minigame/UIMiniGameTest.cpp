// The mini game's screens: the countdown, the lane-shooter's clock, hit points and bars, pause and resume, giving
// up, held buttons and arrow keys, the choose map's boss, replay and leaving, the picker and the hall's ports.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/minigame/Enemy.h"
#include "battle/minigame/EnemySpawner.h"
#include "battle/minigame/HeroController.h"
#include "battle/ui/minigame/MiniGameBtnView.h"
#include "battle/ui/minigame/MiniGameScreenKit.h"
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

TEST_F(UIMiniGameTest, TheCountdownShowsThreeTwoOneASecondApartThenPlays) {
    UIMiniGameChoose* screen = Enter<MiniBattleChooseMgr, UIMiniGameChoose>();
    ASSERT_NE(screen, nullptr);
    MiniBattleChooseMgr* mgr = MiniBattleChooseMgr::Instance();
    EXPECT_EQ(HowPlayed("hero_attack_1"), "Order 0.5") << "hero 1 is placed";
    ASSERT_TRUE(screen->_goTimeNode->ActiveSelf());
    std::vector<std::string> shown{screen->_timeText->text()};
    for (int second = 0; second < 2; ++second) {
        h.RunFor(1.0);
        shown.push_back(screen->_timeText->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_FALSE(mgr->IsPlay);
    EXPECT_EQ(Played("humvee_1"), 0u);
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
    EXPECT_EQ(screen->curTime, 1);
    h.Frame();
    EXPECT_EQ(screen->_goStageText1->text(), "1/100");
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
    EXPECT_EQ(mgr->heroController(), nullptr);
}

TEST_F(UIMiniGameTest, AHitLeavingOnePlaysOnAndZeroLosesWithTheBarFull) {
    UIMiniGame* screen = Enter<MiniGameMgr, UIMiniGame>();
    ASSERT_NE(screen, nullptr);
    screen->enemySpawners.clear();
    MiniGameMgr* mgr = MiniGameMgr::Instance();
    ASSERT_TRUE(h.RunUntil([mgr] { return mgr->IsPlay; }, 400));
    EXPECT_EQ(screen->hp, 10);
    CEventManager::FireEvent(EventSender(nullptr), AttackDamage(9));
    h.Frame();
    EXPECT_EQ(screen->hp, 1);
    EXPECT_TRUE(mgr->IsPlay);
    EXPECT_EQ(screen->_goStageText->text(), "1/10");
    CEventManager::FireEvent(EventSender(nullptr), AttackDamage(1));
    EXPECT_EQ(screen->hp, 0);
    EXPECT_FALSE(mgr->IsPlay);
    EXPECT_TRUE(screen->End_->FindChild("fail")->ActiveSelf());
    EXPECT_FALSE(screen->End_->FindChild("win")->ActiveSelf());
    EXPECT_EQ(HowPlayed("failure"), "Order 0.5");
    EXPECT_FLOAT_EQ(screen->_goStageProcess->fillAmount(), 1);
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
    ASSERT_TRUE(h.RunUntil([spawner] { return spawner->enemyList.size() == 3u; }, 200));
    h.RunFor(0.5);

    eng::test::UiDriver ui(h);
    ASSERT_TRUE(ui.Click("MiniUI/Canvas/_btnPlay"));
    EXPECT_FALSE(mgr->IsPlay);
    const int32_t clock = screen->curTime;
    HeroController* hero = mgr->heroController();
    const eng::Vector3 at = hero->transform().position();
    eng::Input::Get().InjectKey(eng::KeyCode::RightArrow, true);
    h.RunFor(2);
    eng::Input::Get().InjectKey(eng::KeyCode::RightArrow, false);
    h.Frame();
    EXPECT_EQ(screen->curTime, clock);
    EXPECT_EQ(hero->transform().position(), at);

    ASSERT_TRUE(ui.Click("MiniUI/Canvas/_btnPlay"));
    EXPECT_TRUE(mgr->IsPlay);
    const size_t before = spawner->enemyList.size();
    h.RunFor(3.9);
    EXPECT_EQ(spawner->enemyList.size(), before + 6) << "one schedule: a spawn at the resume and one 2 s later";
}

TEST_F(UIMiniGameTest, GivingUpDuringTheCountdownStaysStopped) {
    UIMiniGame* screen = Enter<MiniGameMgr, UIMiniGame>();
    ASSERT_NE(screen, nullptr);
    h.RunFor(1);
    eng::test::UiDriver ui(h);
    ASSERT_TRUE(ui.Click("MiniUI/Canvas/_btnClose"));
    EXPECT_TRUE(screen->End_->FindChild("fail")->ActiveSelf());
    h.RunFor(5);
    EXPECT_FALSE(MiniGameMgr::Instance()->IsPlay);
    EXPECT_EQ(Played("humvee_1"), 0u);
    EXPECT_FALSE(screen->_goTimeNode->ActiveSelf());
}

TEST_F(UIMiniGameTest, ACountdownStartBelowOneCountsAsOne) {
    UIMiniGame* screen = Enter<MiniGameMgr, UIMiniGame>();
    ASSERT_NE(screen, nullptr);
    screen->enemySpawners.clear();
    screen->GameOver(1);
    screen->timeDis = 0;
    screen->OnClickPlay();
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
    ASSERT_TRUE(ui.Hold("MiniUI/Canvas/_rightBtn", 0.5));
    EXPECT_EQ(hero->transform().position().x, 0) << "not during the countdown";
    ASSERT_TRUE(h.RunUntil([mgr] { return mgr->IsPlay; }, 400));
    ASSERT_TRUE(ui.Hold("MiniUI/Canvas/_rightBtn", 0.5));
    const float right = hero->transform().position().x;
    EXPECT_GT(right, 0.8f);
    EXPECT_LT(right, 1.2f);
    eng::Input::Get().InjectKey(eng::KeyCode::LeftArrow, true);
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
    EXPECT_LT(mgr->mapRigidbody2d->transform().LocalPosition().y, -0.9f) << "the map part scrolls";
    CEventManager::FireEvent(EventSender(nullptr), EnemyAddBuff(0, 0, 0, false));
    EXPECT_FALSE(screen->End_->ActiveSelf()) << "a buff that is not the boss's";
    CEventManager::FireEvent(EventSender(nullptr), EnemyAddBuff(0, 0, 0, true));
    EXPECT_TRUE(screen->End_->FindChild("win")->ActiveSelf());
    EXPECT_EQ(HowPlayed("victory"), "Order 0.5");
    EXPECT_FALSE(mgr->IsPlay);
    EXPECT_FALSE(screen->isMoveMap);
    EXPECT_EQ(mgr->mapRigidbody2d->transform().LocalPosition(), eng::Vector3(0.73f, 0, 0));
    EXPECT_EQ(mgr->heroController(), nullptr);

    eng::test::UiDriver ui(h);
    ASSERT_TRUE(ui.Click("MiniUI/Canvas/_End/_btnRest"));
    EXPECT_FALSE(screen->End_->ActiveSelf());
    ASSERT_NE(mgr->heroController(), nullptr);
    EXPECT_EQ(mgr->heroController()->id, 1);
    for (const eng::Ref<Enemy>& e : mgr->EnemyList) {
        EXPECT_TRUE(e->GameObject().ActiveSelf());
    }
    EXPECT_TRUE(screen->_goTimeNode->ActiveSelf()) << "the countdown again";
    ASSERT_TRUE(h.RunUntil([mgr] { return mgr->IsPlay; }, 400));

    screen->OnClickDown();
    EXPECT_TRUE(screen->End_->FindChild("fail")->ActiveSelf());
    EventTap<CEvent::ChangeHallState> tap;
    ASSERT_TRUE(ui.Click("MiniUI/Canvas/_End/fail/_btnCloseF"));
    EXPECT_FALSE(mgr->mapRoot->ActiveSelf());
    EXPECT_EQ(tap.Size(), 1u);
    EXPECT_EQ(HallState::Instance()->CurState, EMainState::MiniBattle) << "only the hall's home button goes home";
}

TEST_F(UIMiniGameTest, ThePortsReachBothMapsAsTheHallDrivesThem) {
    eng::SceneObject* ui = eng::SceneObject::Create("UI");
    std::shared_ptr<MiniBattleChooseMgrPort> choose = MiniBattleChooseMgrPort::Current();
    choose->InitMap();
    MiniBattleChooseMgr* mgr = MiniBattleChooseMgr::Instance();
    ASSERT_TRUE(h.RunUntil([mgr] { return mgr->IsLoaded(); }, 60));
    choose->EnterMap(true);
    EXPECT_TRUE(mgr->mapRoot->ActiveSelf());
    EXPECT_FALSE(ui->ActiveSelf());
    MiniGameMgrPort::Current()->EnterMap(false);
    choose->EnterMap(false);
    EXPECT_FALSE(mgr->mapRoot->ActiveSelf());
    EXPECT_TRUE(ui->ActiveSelf());
}

TEST_F(UIMiniGameTest, ThePickerPassesItsModeAndHidesItself) {
    const eng::UiType* type = eng::UiTypeTable::Instance().Find("MiniGameBtnView");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->Field("btnMiniGame2"), nullptr) << "the hall's picker type has the picker's buttons";
    eng::SceneObject* o = eng::SceneObject::Create("imgMiniGame");
    auto* picker = o->AddComponent<minigame::MiniGameBtnView>();
    picker->OnClickGoBattle(2);  // no callback yet: nothing
    std::vector<int32_t> asked;
    picker->SetInfo([&asked](int32_t type) { asked.push_back(type); });
    picker->OnClickGoBattle(1);
    picker->OnClickGoBattle(2);
    EXPECT_EQ(asked, (std::vector<int32_t>{1, 2}));
    picker->OnClickClose();
    EXPECT_FALSE(o->ActiveSelf());
}

}  // namespace
}  // namespace wendle::test
