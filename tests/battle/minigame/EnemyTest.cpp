// The mini game's enemies, gates, spawner and sliding part: damage and death, the contact rules with the hero,
// the bullet-count and hero gates, the boss, the timed spawn window and the slide.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/minigame/AdMiniBuff.h"
#include "battle/minigame/Enemy.h"
#include "battle/minigame/EnemyAddBulletCount.h"
#include "battle/minigame/EnemySpawner.h"
#include "battle/minigame/HeroController.h"
#include "battle/minigame/MiniBattleChooseMgr.h"
#include "battle/minigame/MiniGameKit.h"
#include "battle/minigame/MiniGameMgr.h"
#include "battle/minigame/MoveLoop.h"
#include "engine/core/Engine.h"
#include "engine/core/RandomSource.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "support/EventTap.h"
#include "ui/common/GameObjectPool.h"

namespace wendle::test {
namespace {

// Drives placed enemies and gates by moving them onto the hero or by damaging them by hand, then
// steps the engine until an event or a state change shows up. Choose() comes first where a test
// needs the choose map, since it loads and enters the map and sets the play flag. An EventTap is
// created before the action under test, so that it catches what the action fires. The spawner
// tests further down run on the lane map with a fixture of their own, whose manager, spawner and
// start time are shared between its helpers and its tests.
class EnemyTest : public MiniGameKit {
protected:
    /// The choose map entered and playing, with its hero standing still.
    MiniBattleChooseMgr* Choose() {
        MiniBattleChooseMgr* mgr = Ready<MiniBattleChooseMgr>();
        mgr->EnterMap(true);
        mgr->IsPlay = true;
        mgr->heroController()->fireTimeDis = 1000;  // the tests shoot by hand
        return mgr;
    }
    /// The placed enemy named `name`.
    static Enemy* Placed(MiniBattleChooseMgr* mgr, const std::string& name) {
        // An entry that tests false is passed over, so an enemy that has been destroyed comes out
        // as nullptr. The tests below read that result as proof that it is gone.
        for (const eng::Ref<Enemy>& e : mgr->EnemyList) {
            if (e && e->GameObject().name() == name) {
                return e.get();
            }
        }
        return nullptr;
    }
    /// Moves `enemy` onto the hero and steps until `done` holds.
    void Touch(MiniBattleChooseMgr* mgr, Enemy* enemy, const std::function<bool()>& done) {
        // This sets the world position. The placed enemies hang under a map part shifted by 0.73
        // in x, so the hero's position used as a local one would put them beside the hero.
        enemy->transform().SetPosition(mgr->heroController()->transform().position());
        // A fatal assertion leaves just this helper. After a timeout the calling test still runs
        // on to its own checks.
        ASSERT_TRUE(h.RunUntil(done, 10));
    }
};

TEST_F(EnemyTest, AnEnemyThatReachesTheHeroDiesAndCostsItsDamage) {
    MiniBattleChooseMgr* mgr = Choose();
    EventTap<AttackDamage> tap;
    Enemy* hitter = Placed(mgr, "hitter");
    ASSERT_NE(hitter, nullptr);
    Touch(mgr, hitter, [&tap] { return tap.Size() > 0; });
    ASSERT_EQ(tap.Of<AttackDamage>().size(), 1u);
    // The 5 is the damage given in hitter's layout, and has nothing to do with its 50 hit points.
    EXPECT_EQ(tap.Of<AttackDamage>()[0].damage, 5);
    EXPECT_FALSE(hitter->boxCollider2D->enabled()) << "dying";
    h.RunFor(0.2);
    EXPECT_EQ(Placed(mgr, "hitter"), nullptr) << "an enemy without a buff is destroyed";
    // The collider went off with the first contact, so the dying enemy cannot cost the hero a
    // second time while it still overlaps.
    EXPECT_EQ(tap.Size(), 1u);
}

TEST_F(EnemyTest, ACountGateWithABuffRaisesTheCountHidesAndComesBack) {
    MiniBattleChooseMgr* mgr = Choose();
    EventTap<AttackDamage, EnemyAddCount> tap;
    HeroController* hero = mgr->heroController();
    // 4 plus the gate's 3 would be 7. Starting this close to the cap shows that the event carries
    // the full 3 while the hero stops at 5.
    hero->baseBulletNum = 4;
    Enemy* gate = Placed(mgr, "countGate");
    ASSERT_NE(gate, nullptr);
    Touch(mgr, gate, [&tap] { return tap.Size() > 0; });
    ASSERT_EQ(tap.Of<EnemyAddCount>().size(), 1u);
    EXPECT_EQ(tap.Of<EnemyAddCount>()[0].addNum, 3);
    EXPECT_EQ(hero->baseBulletNum, 5) << "up to the cap";
    EXPECT_FALSE(gate->GameObject().ActiveSelf());
    ASSERT_EQ(tap.Of<AttackDamage>().size(), 1u);
    EXPECT_EQ(tap.Of<AttackDamage>()[0].damage, 0) << "a gate costs nothing";
    // The gate can come back, and the pointer to it is still good, because its buff made it hide
    // instead of being destroyed.
    mgr->RestMap();
    EXPECT_TRUE(gate->GameObject().ActiveSelf());
}

TEST_F(EnemyTest, AHeroGateSwapsInItsHeroWithTheBulletRecord) {
    MiniBattleChooseMgr* mgr = Choose();
    HeroController* first = mgr->heroController();
    // The third, fourth and fifth values are read back from the new hero below: damage 4, interval
    // 0.3 and count 3.
    first->bulletData = BulletData(10, 1, 4, 0.3f, 3);
    Enemy* gate = Placed(mgr, "heroGate");
    ASSERT_NE(gate, nullptr);
    // Waits on the manager's hero and not on an event, because the swap itself is what the test is
    // about.
    Touch(mgr, gate, [mgr, first] { return mgr->heroController() != first; });
    HeroController* second = mgr->heroController();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->id, 2);
    ASSERT_TRUE(second->bulletData.has_value());
    EXPECT_EQ(second->bulletData->damage, 4);
    EXPECT_EQ(second->baseBulletNum, 3);
    EXPECT_FLOAT_EQ(second->fireTimeDis, 0.3f);
    // The replaced hero needs a moment to leave the scene, so live heroes are counted after these
    // frames.
    h.RunFrames(2);
    EXPECT_EQ(Heroes(), 1u);
    EXPECT_EQ(Placed(mgr, "heroGate"), nullptr) << "a gate without a buff is gone";
}

TEST_F(EnemyTest, ShootingTheBossDownAnnouncesItOnce) {
    MiniBattleChooseMgr* mgr = Choose();
    EventTap<EnemyAddBuff> tap;
    Enemy* boss = Placed(mgr, "boss");
    ASSERT_NE(boss, nullptr);
    // The boss has 6 hit points in its layout. 5 leaves it at 1 with nothing announced, and the
    // next single point brings it to 0.
    boss->TakeDamage(5);
    EXPECT_EQ(tap.Size(), 0u);
    boss->TakeDamage(1);
    ASSERT_EQ(tap.Of<EnemyAddBuff>().size(), 1u);
    EXPECT_TRUE(tap.Of<EnemyAddBuff>()[0].isBossDown);
    EXPECT_EQ(Played("hero_dead"), 1u);
    // Leaves time for a second announcement to reach the tap, and for the death to end with the
    // boss hidden.
    h.RunFor(0.5);
    EXPECT_EQ(tap.Size(), 1u);
    EXPECT_FALSE(boss->GameObject().ActiveSelf()) << "an enemy with a buff is hidden";
}

TEST_F(EnemyTest, DamageBelowZeroShowsTheNumberAndAnEmptyBar) {
    eng::SceneObject* o = eng::SceneObject::Create("e");
    eng::SceneObject* text = eng::SceneObject::Create("hp", o);
    Enemy* enemy = o->AddComponent<Enemy>();
    enemy->hpText = text->AddComponent<eng::Text>();
    enemy->maxHealth = 10;
    // Fills the hit points from maxHealth and writes them to the text, so this has to come after
    // both fields are set.
    enemy->ResetEnemy();
    EXPECT_EQ(enemy->hpText->text(), "10");
    // 10 less 13 is kept as -3 in the field and in the text. Nothing clamps it to 0.
    enemy->TakeDamage(13);
    EXPECT_EQ(enemy->currentHealth, -3);
    EXPECT_EQ(enemy->hpText->text(), "-3");
}

TEST_F(EnemyTest, AShotDownCountGateReportsItsCountOnce) {
    struct Case {
        int32_t num;
        const char* shown;
    };
    // A plus sign is added just for a count above 0: 2 shows as +2, 0 stays plain, and -2 has its
    // own minus. A count of 0 is still reported when the gate goes down.
    for (const Case c : {Case{2, "+2"}, Case{0, "0"}, Case{-2, "-2"}}) {
        // A new tap for each case, so that its size counts this gate's events and none from the
        // case before.
        EventTap<EnemyAddCount> tap;
        eng::SceneObject* o = eng::SceneObject::Create("gate");
        // The fields are set while the object is inactive, so that activation finds the count and
        // the text in place. The text is checked right after it, with no frame between.
        o->SetActive(false);
        auto* gate = o->AddComponent<EnemyAddBulletCount>();
        gate->textAddNum = eng::SceneObject::Create("num", o)->AddComponent<eng::Text>();
        gate->num = c.num;
        gate->maxHealth = 1;
        gate->currentHealth = 1;
        o->SetActive(true);
        EXPECT_EQ(gate->textAddNum->text(), c.shown);
        gate->TakeDamage(1);
        // The gate is already at 0 hit points here; the extra frames would let a repeated report
        // show up.
        h.RunFrames(3);
        ASSERT_EQ(tap.Of<EnemyAddCount>().size(), 1u) << c.num;
        EXPECT_EQ(tap.Of<EnemyAddCount>()[0].addNum, c.num);
    }
}

// Runs the lane map's spawner in steps of a fixed length. Start sets mgr and spawner, but a test
// that uses Watch must set start itself once the pool exists, since the recorded times count from
// there.
class SpawnerTest : public MiniGameKit {
protected:
    // Frames of a length that adds up exactly, so the spawn window ends on its second.
    static constexpr double kStep = 1.0 / 64;

    EnemySpawner* Start() {
        mgr = Ready<MiniGameMgr>();
        mgr->EnterMap(true);
        mgr->IsPlay = true;
        mgr->heroController()->_mgrType = 0;  // no bullets in the way
        spawner = eng::SceneObject::Find("spawner")->GetComponent<EnemySpawner>();
        spawner->StartSpawnEnemy();
        return spawner;
    }
    /// (time, x) of every enemy the spawner has taken from its pool so far.
    void Watch(std::vector<std::pair<double, float>>& seen) {
        if (!spawner->_pool) {
            return;
        }
        for (Enemy* e : eng::FindObjectsOfType<Enemy>()) {
            const float x = e->transform().position().x;
            // A spawned enemy walks straight down, so its x stays as spawned and serves as its
            // identity across frames. This relies on no two spawns sharing exactly the same x.
            if (std::none_of(seen.begin(), seen.end(), [x](const auto& s) { return s.second == x; })) {
                // In whole frames, so two runs compare exactly.
                seen.emplace_back(std::round((eng::Time::time() - start) / kStep) * kStep, x);
            }
        }
    }

    MiniGameMgr* mgr = nullptr;
    EnemySpawner* spawner = nullptr;
    // Engine time at which the test saw the pool for the first time, the zero point for Watch.
    double start = 0;
};

TEST_F(SpawnerTest, ThreeEnemiesEveryTwoSecondsForTenSecondsOfPlay) {
    // A fixed seed keeps the spawn positions the same from run to run, which the comparisons of x
    // values depend on.
    eng::RandomSource::Current().InitState(7);
    Start();
    ASSERT_TRUE(h.RunUntil([this] { return spawner->_pool != nullptr; }, 60, kStep));
    start = eng::Time::time();
    std::vector<std::pair<double, float>> seen;
    // 64 * 14 frames of 1/64 s make 14 seconds, well past the 10 second window, so a spawn after
    // its end would be counted too.
    for (int i = 0; i < 64 * 14; ++i) {
        h.Frame(kStep);
        Watch(seen);
    }
    // With an interval of 2 and a window of 10, groups start at 0, 2, 4, 6 and 8 seconds, and none
    // at 10.
    ASSERT_EQ(seen.size(), 15u) << "five spawns of three";
    for (size_t i = 0; i < seen.size(); ++i) {
        // Groups are 2 s apart and their members 0.05 s. For i = 7, 7 / 3 gives group 2 and 7 % 3
        // gives member 1, so it is due at 4.05 s.
        const double due = 2.0 * static_cast<double>(i / 3) + 0.05 * static_cast<double>(i % 3);
        EXPECT_NEAR(seen[i].first, due, 0.05) << i;
        // The bounds are the x positions of the spawner's left and right markers.
        EXPECT_GE(seen[i].second, -2.0f);
        EXPECT_LE(seen[i].second, 2.0f);
    }
    EXPECT_NE(seen[0].second, seen[1].second) << "each at its own x";
    EXPECT_EQ(spawner->enemyList.size(), 15u);
}

TEST_F(SpawnerTest, AStartAgainAddsNoSecondSchedule) {
    Start();
    ASSERT_TRUE(h.RunUntil([this] { return spawner->_pool != nullptr; }, 60, kStep));
    // Long enough for the whole first group, which comes at 0, 0.05 and 0.1 seconds.
    h.RunFor(0.5, kStep);
    spawner->StartSpawnEnemy();
    spawner->StartSpawnEnemy();
    // The restarted schedule spawns at 0, 2 and 4 seconds after the restart, so 3 + 9 = 12. Had
    // the first schedule lived on, its groups at 2 and 4 seconds would have added 6 more.
    h.RunFor(4.6, kStep);
    EXPECT_EQ(spawner->enemyList.size(), 12u) << "the first spawn, then the restarted schedule's three";
}

TEST_F(SpawnerTest, HidingTheSpawnerEndsItAndRemovesItsEnemies) {
    Start();
    ASSERT_TRUE(h.RunUntil([this] { return spawner->enemyList.size() == 3u; }, 200, kStep));
    spawner->GameObject().SetActive(false);
    // Checked with no frame in between: hiding empties the list at once.
    EXPECT_TRUE(spawner->enemyList.empty());
    EXPECT_FALSE(spawner->IsInvoking());
    // Showing it again and stepping a frame proves that hiding ended the spawning and did not
    // merely pause it.
    spawner->GameObject().SetActive(true);
    h.Frame(kStep);
    EXPECT_EQ(spawner->GameObject().transform().ChildCount(), 2u) << "only its two markers are left";
    EXPECT_TRUE(eng::FindObjectsOfType<Enemy>().empty());
}

TEST_F(SpawnerTest, SpawnedEnemiesWalkDownOnlyWhilePlaying) {
    Start();
    // Stops at the first enemy of the group, before the second one follows 0.05 s later.
    ASSERT_TRUE(h.RunUntil([this] { return spawner->enemyList.size() == 1u; }, 200, kStep));
    Enemy* enemy = spawner->enemyList.front().get();
    const float y = enemy->transform().position().y;
    h.RunFor(1, kStep);
    // The enemy template has speed 1, so one second of play takes 1 off y.
    EXPECT_NEAR(enemy->transform().position().y, y - 1, 0.05f);
    mgr->IsPlay = false;
    const float paused = enemy->transform().position().y;
    h.RunFor(1, kStep);
    EXPECT_EQ(enemy->transform().position().y, paused);
}

TEST_F(SpawnerTest, TheSameSeedGivesTheSameSpawns) {
    std::vector<std::vector<std::pair<double, float>>> runs;
    for (int run = 0; run < 2; ++run) {
        // Seeded again before each start, so that both runs draw the same random numbers.
        eng::RandomSource::Current().InitState(7);
        Start();
        ASSERT_TRUE(h.RunUntil([this] { return spawner->_pool != nullptr; }, 60, kStep));
        start = eng::Time::time();
        runs.emplace_back();
        for (int i = 0; i < 64 * 5; ++i) {
            h.Frame(kStep);
            Watch(runs.back());
        }
        // Hiding removes this run's enemies, which Watch would otherwise record in the next run as
        // well. Showing the spawner again makes it ready for the next Start.
        spawner->GameObject().SetActive(false);
        spawner->GameObject().SetActive(true);
        mgr->ClearAll();
    }
    ASSERT_FALSE(runs[0].empty());
    // An exact comparison of doubles works here because Watch rounds the times to whole frames,
    // and multiples of 1/64 have no rounding error.
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(EnemyTest, TheSlideGoesLeftFirstThenRightAndStopsWhenHidden) {
    eng::SceneObject* o = eng::SceneObject::Create("slider");
    o->SetActive(false);
    o->AddComponent<MoveLoop>()->duration = 0.5f;
    o->SetActive(true);
    float low = 0;
    float high = 0;
    bool lowFirst = false;
    // 60 frames are one second, twice the duration set above, which is enough to see both ends of
    // the slide.
    for (int i = 0; i < 60; ++i) {
        h.Frame();
        const float x = o->transform().LocalPosition().x;
        // Becomes true if x gets close to the left end while the largest x so far is still below
        // 0.5, that is, before any real move to the right.
        lowFirst = lowFirst || (x < -1.2f && high < 0.5f);
        low = std::min(low, x);
        high = std::max(high, x);
    }
    EXPECT_FLOAT_EQ(low, -1.26f);
    EXPECT_FLOAT_EQ(high, 1.0f);
    EXPECT_TRUE(lowFirst);
    o->SetActive(false);
    // Read after hiding and compared exactly, so even a tiny further step would fail the test.
    const float at = o->transform().LocalPosition().x;
    h.RunFor(0.5);
    EXPECT_EQ(o->transform().LocalPosition().x, at);
}

}  // namespace
}  // namespace wendle::test
