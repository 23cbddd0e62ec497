// The mini-game maps' managers: prepared once, entered only once loaded, the hall's objects hidden and shown, the
// hero placed and replaced with its upgrades, and the choose map's part and enemies put back.
#include <vector>

#include <gtest/gtest.h>

#include "battle/minigame/Enemy.h"
#include "battle/minigame/MiniBattleChooseMgr.h"
#include "battle/minigame/MiniGameKit.h"
#include "battle/minigame/MiniGameMgr.h"
#include "engine/scene/Transform.h"
#include "events/catalog/CEvent.h"
#include "support/EventTap.h"

namespace wendle::test {
namespace {

using MiniMapMgrTest = MiniGameKit;

TEST_F(MiniMapMgrTest, EnteringBeforeThePreparationDoesNothingAndFiresNothing) {
    EventTap<CEvent::ChangeHallState> tap;
    // Fetching the manager prepares nothing. InitMap is left out on purpose, so both entering and
    // leaving meet an unprepared map.
    MiniBattleChooseMgr* mgr = MiniBattleChooseMgr::Instance();
    mgr->EnterMap(true);
    mgr->EnterMap(false);
    EXPECT_EQ(tap.Size(), 0u);
    EXPECT_EQ(HallState::Instance()->CurState, EMainState::Home);
    EXPECT_EQ(mgr->heroController(), nullptr);
}

TEST_F(MiniMapMgrTest, EnteringWhileTheTemplatesLoadIsRefusedWithOneLine) {
    eng::test::LogCapture log;
    EventTap<CEvent::ChangeHallState> tap;
    MiniBattleChooseMgr* mgr = MiniBattleChooseMgr::Instance();
    mgr->InitMap();
    // No frame has run since InitMap started the loads, so they cannot have ended yet.
    mgr->EnterMap(true);
    EXPECT_EQ(tap.Size(), 0u);
    EXPECT_EQ(HallState::Instance()->CurState, EMainState::Home);
    EXPECT_EQ(mgr->heroController(), nullptr);
    size_t refused = 0;
    for (const auto& [type, line] : log.Messages()) {
        refused += line.find("entry refused") != std::string::npos ? 1 : 0;
    }
    // Exactly one line: the refusal must be reported, but not repeated.
    EXPECT_EQ(refused, 1u);
    ASSERT_TRUE(h.RunUntil([mgr] { return mgr->IsLoaded(); }, 60));
    // The refused call left nothing behind that would block a later entry, and the single event in
    // the tap belongs to this call.
    mgr->EnterMap(true);
    EXPECT_EQ(tap.Size(), 1u) << "once loaded the entry goes through";
}

TEST_F(MiniMapMgrTest, TheMapIsPreparedOnceAndWaitsHidden) {
    MiniGameMgr* mgr = Ready<MiniGameMgr>();
    // Ready has called InitMap once already. This second call must neither build another map nor
    // load the templates again.
    mgr->InitMap();
    h.RunFrames(5);
    EXPECT_EQ(eng::test::LiveRootsNamed("mapRoot"), 1u);
    ASSERT_NE(mgr->mapRoot.get(), nullptr);
    // Loading leaves the map hidden; it is shown on entry.
    EXPECT_FALSE(mgr->mapRoot->ActiveSelf());
    EXPECT_EQ(mgr->mapRoot->ChildCount(), 1u) << "one copy of the map";
    EXPECT_NE(mgr->heroPrefab1, nullptr);
    EXPECT_NE(mgr->heroPrefab2, nullptr);
    EXPECT_NE(mgr->heroPrefab3, nullptr);
}

TEST_F(MiniMapMgrTest, EntryHidesTheHallPlacesHeroOneAndTellsTheHall) {
    // Both objects have to exist before the map is entered, under just these names, or there would
    // be nothing for the entry to hide.
    eng::SceneObject* ui = eng::SceneObject::Create("UI");
    eng::SceneObject* scene = eng::SceneObject::Create("SceneObject");
    MiniBattleChooseMgr* mgr = Ready<MiniBattleChooseMgr>();
    int played = 0;
    const eng::Subscription sub = mgr->OnPlayAction.Add([&played] { ++played; });
    EventTap<CEvent::ChangeHallState> tap;

    mgr->EnterMap(true);
    EXPECT_TRUE(mgr->mapRoot->ActiveSelf());
    EXPECT_FALSE(ui->ActiveSelf());
    EXPECT_FALSE(scene->ActiveSelf());
    EXPECT_EQ(HallState::Instance()->CurState, EMainState::MiniBattle);
    ASSERT_NE(mgr->heroController(), nullptr);
    EXPECT_EQ(mgr->heroController()->id, 1);
    EXPECT_EQ(mgr->heroController()->transform().position(), eng::Vector3(0, -4, 0)) << "at heroRoot";
    EXPECT_EQ(mgr->heroRootMin, eng::Vector3(-2, -4, 0));
    EXPECT_EQ(mgr->heroRootMax, eng::Vector3(2, -4, 0));
    // Compares the full list, so entry plays this one sound and no other.
    EXPECT_EQ(Sounds(), std::vector<std::string>{"hero_attack_1 Order 0.5"});
    EXPECT_EQ(tap.Count<CEvent::ChangeHallState>(), 1u);
    EXPECT_EQ(played, 1);
    // The four are hitter, countGate, heroGate and boss from the choose map's layout.
    EXPECT_EQ(mgr->EnemyList.size(), 4u) << "the placed enemies and gates";
    ASSERT_NE(mgr->mapRigidbody2d.get(), nullptr);

    // Hero 1 is already the current one, so the request is ignored. The sound count below would
    // give away a second spawn.
    mgr->SpawnHero(1);
    h.RunFrames(2);
    EXPECT_EQ(Heroes(), 1u) << "the current hero is not spawned again";
    EXPECT_EQ(Played("hero_attack_1"), 1u);

    mgr->EnterMap(false);
    EXPECT_FALSE(mgr->mapRoot->ActiveSelf());
    EXPECT_TRUE(ui->ActiveSelf());
    EXPECT_TRUE(scene->ActiveSelf());
    EXPECT_EQ(HallState::Instance()->CurState, EMainState::MiniBattle) << "only the hall's home button goes home";
    // Leaving fires the event again although the state itself has not changed, which makes two
    // with the one from the entry.
    EXPECT_EQ(tap.Count<CEvent::ChangeHallState>(), 2u);
}

TEST_F(MiniMapMgrTest, AHiddenHallObjectIsNotFoundNorShownAgain) {
    eng::SceneObject* ui = eng::SceneObject::Create("UI");
    ui->SetActive(false);
    MiniGameMgr* mgr = Ready<MiniGameMgr>();
    mgr->EnterMap(true);
    // The lookup passes over the inactive object, so the manager holds no reference and leaving
    // has nothing to show. An object that was hidden before the visit therefore stays hidden.
    EXPECT_EQ(mgr->UI.get(), nullptr);
    mgr->EnterMap(false);
    EXPECT_FALSE(ui->ActiveSelf());
}

TEST_F(MiniMapMgrTest, AReplacedHeroHandsItsUpgradesAndPlaceToItsSuccessor) {
    struct Case {
        int32_t asked;
        int32_t spawned;
    };
    // Ids 2 and 3 exist and are used as asked. 7 and 0 lie outside 1 to 3 and fall back to hero 1.
    for (const Case c : {Case{2, 2}, Case{3, 3}, Case{7, 1}, Case{0, 1}}) {
        SCOPED_TRACE(c.asked);
        MiniGameMgr* mgr = Ready<MiniGameMgr>();
        mgr->EnterMap(true);
        HeroController* first = mgr->heroController();
        ASSERT_NE(first, nullptr);
        // Away from the starting place at x 0, so that the successor's position can only have come
        // from the hero it replaces.
        first->transform().SetPosition({1.5f, -4, 0});
        // Damage 7, interval 0.25 and count 4 all differ from the starting values of 3, 0.5 and 1,
        // so a successor that began afresh would fail the checks.
        first->bulletData = BulletData(10, 1, 7, 0.25f, 4);
        first->id = 9;  // so that even hero 1 counts as another hero
        mgr->SpawnHero(c.asked);
        HeroController* next = mgr->heroController();
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next, first);
        EXPECT_EQ(next->id, c.spawned);
        EXPECT_EQ(next->transform().position(), eng::Vector3(1.5f, -4, 0));
        ASSERT_TRUE(next->bulletData.has_value());
        EXPECT_EQ(next->bulletData->damage, 7);
        EXPECT_EQ(next->baseBulletNum, 4);
        EXPECT_FLOAT_EQ(next->fireTimeDis, 0.25f);
        // The replaced hero is gone after one more frame, so the count is taken after it.
        h.RunFrames(1);
        EXPECT_EQ(Heroes(), 1u);
        // Clears the upgrades and the hero, so that the next case, which uses the same manager,
        // does not inherit this one's values.
        mgr->ClearAll();
        EXPECT_FALSE(mgr->bulletData.has_value()) << "a new mini battle starts with the template's values";
        EXPECT_EQ(mgr->heroController(), nullptr);
        h.RunFrames(1);
        EXPECT_EQ(Heroes(), 0u);
        // Leaving lets the next case start with a proper entry and a newly placed hero 1.
        mgr->EnterMap(false);
    }
}

TEST_F(MiniMapMgrTest, TheChooseMapIsPutBackAfterAMiniBattle) {
    MiniBattleChooseMgr* mgr = Ready<MiniBattleChooseMgr>();
    mgr->EnterMap(true);
    mgr->IsPlay = true;
    // Moves the map part 6 down, as if it had scrolled during play. Its x stays at 0.73, so the
    // check below shows that y is put back without losing x.
    mgr->mapRigidbody2d->transform().SetLocalPosition({0.73f, -6, 0});
    Enemy* first = mgr->EnemyList.front().get();
    ASSERT_NE(first, nullptr);
    // Takes off hit points, so that the reset further down has something to restore.
    first->TakeDamage(20);
    mgr->ClearAll();
    EXPECT_EQ(mgr->mapRigidbody2d->transform().LocalPosition(), eng::Vector3(0.73f, 0, 0));
    EXPECT_TRUE(mgr->IsPlay) << "the caller clears the flag";
    // ClearAll hides the placed enemies, damaged or not, and keeps them in the list. That is what
    // allows RestMap to bring the same ones back.
    for (const eng::Ref<Enemy>& e : mgr->EnemyList) {
        EXPECT_FALSE(e->GameObject().ActiveSelf()) << e->GameObject().name();
    }
    mgr->RestMap();
    for (const eng::Ref<Enemy>& e : mgr->EnemyList) {
        EXPECT_TRUE(e->GameObject().ActiveSelf()) << e->GameObject().name();
        // Showing an enemy again is not enough: its hit points have to be full as well, including
        // those of the one damaged above.
        EXPECT_EQ(e->currentHealth, e->maxHealth);
    }
    mgr->EnterMap(false);
    mgr->EnterMap(true);
    // Collecting the enemies anew without clearing the list would give 8.
    EXPECT_EQ(mgr->EnemyList.size(), 4u) << "a later entry resets the same enemies";
}

}  // namespace
}  // namespace wendle::test
