// The mini game's hero and bullets: gated moves toward the bounds, volleys centred on the muzzle, the count and buff
// rules, the upgrade effect, and bullets that hurt only enemies in view with hit points left.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "battle/minigame/Enemy.h"
#include "battle/minigame/HeroController.h"
#include "battle/minigame/MiniBullet.h"
#include "battle/minigame/MiniGameKit.h"
#include "battle/minigame/MiniGameMgr.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Transform.h"
#include "events/CEventManager.h"
#include "ui/common/GameObjectPool.h"

namespace wendle::test {
namespace {

// Sets up hero 1 of the lane map and drives it by hand: tests write its fields, send it count and
// buff events or call FireBullet, and then step frames. Playing() runs first, because it sets mgr
// and enters the map. LoadBullets follows where a test needs bullets or a bullet record, since the
// pool exists only once the template has arrived. Clearing IsPlay after that keeps the hero's own
// volleys out of a test that fires single bullets.
class HeroControllerTest : public MiniGameKit {
protected:
    /// Hero 1 of the lane-shooter map, playing.
    HeroController* Playing() {
        mgr = Ready<MiniGameMgr>();
        mgr->EnterMap(true);
        mgr->IsPlay = true;
        return mgr->heroController();
    }
    /// Steps until the hero's bullet template has arrived (its first volley starts the load).
    void LoadBullets(HeroController* hero) {
        ASSERT_TRUE(h.RunUntil([hero] { return hero->_pool != nullptr; }, 200));
    }
    /// An enemy at `at` with its collider.
    static Enemy* EnemyAt(eng::Vector3 at) {
        eng::SceneObject* o = eng::SceneObject::Create("target");
        o->transform().SetPosition(at);
        // A trigger, like the colliders in the templates, so that a contact is reported without
        // either body being pushed.
        o->AddComponent<eng::BoxCollider2D>()->isTrigger = true;
        // The caller sets currentHealth where hits matter, as no layout fills in the hit points
        // here.
        return o->AddComponent<Enemy>();
    }
    // Sends what a gate would send, but with a null sender, so a test needs no gate in the scene
    // to change the hero.
    static void Fire(const EnemyAddCount& e) { CEventManager::FireEvent(EventSender(nullptr), e); }
    static void Fire(const EnemyAddBuff& e) { CEventManager::FireEvent(EventSender(nullptr), e); }

    MiniGameMgr* mgr = nullptr;
};

TEST_F(HeroControllerTest, AVolleyIsCentredOnTheMuzzle) {
    HeroController* hero = Playing();
    ASSERT_NE(hero, nullptr);
    LoadBullets(hero);
    // Loading took a volley of the hero's own. Its bullets go back first, so that the search below
    // finds the new volley alone.
    hero->_pool->RCycleAll();
    hero->baseBulletNum = 3;
    // A timer that has reached the interval makes a volley due in the very next frame.
    hero->fireTime = hero->fireTimeDis;
    h.Frame();
    const float muzzle = hero->bromBulletRoot->transform().position().x;
    std::vector<float> xs;
    for (MiniBullet* b : eng::FindObjectsOfType<MiniBullet>()) {
        // Rounded to hundredths, so that float error in the positions does not break the exact
        // comparison below.
        xs.push_back(std::round((b->transform().position().x - muzzle) * 100) / 100);
    }
    // Neighbours are 0.2 apart and the row is centred: three bullets stand at -0.2, 0 and 0.2,
    // where two would stand at -0.1 and 0.1.
    EXPECT_EQ(xs, (std::vector<float>{-0.2f, 0, 0.2f}));
    // One sound for each bullet makes at least 3. The volley that started the load may have added
    // to the count.
    EXPECT_GE(Played("rifle"), 3u);
}

TEST_F(HeroControllerTest, ShotsBeforeTheTemplateArrivesFireNothingAndStartOneLoad) {
    HeroController* hero = Playing();
    package->SetLoadFrames(4);
    hero->FireBullet({0, 0, 0});
    h.Frame();
    hero->FireBullet({0, 0, 0});
    // The load was set to take 4 frames and one has passed, so the second shot also finds no pool.
    EXPECT_EQ(hero->_pool, nullptr);
    EXPECT_EQ(Played("rifle"), 2u) << "the sounds still play";
    LoadBullets(hero);
    // Holding a reference keeps this pool alive, so a replacement could not turn up at the same
    // address and pass for it.
    const std::shared_ptr<GameObjectPool> pool = hero->_pool;
    // 40 frames are far more than the 4 a load takes, so a second load started by the early shots
    // would have ended by now.
    h.RunFrames(40);
    EXPECT_TRUE(hero->_pool == pool) << "no later load replaces the pool";
}

TEST_F(HeroControllerTest, TheBulletCountIsHeldBetweenOneAndTheCap) {
    struct Case {
        int32_t from;
        int32_t add;
        int32_t to;
    };
    HeroController* hero = Playing();
    // 3 - 10 = -7 is raised to 1, and 3 + 10 = 13 is lowered to 5. Sums within the range, and a
    // change of 0, pass through as they are.
    for (const Case c : {Case{3, -10, 1}, Case{3, 10, 5}, Case{1, 2, 3}, Case{2, 0, 2}}) {
        hero->baseBulletNum = c.from;
        Fire(EnemyAddCount(c.add));
        EXPECT_EQ(hero->baseBulletNum, c.to) << c.from << " + " << c.add;
    }
}

TEST_F(HeroControllerTest, BeforeTheTemplateLoadsACountChangeHoldsAndABuffIsIgnored) {
    HeroController* hero = Playing();
    // Damage is worked out from the bullet template, so without one the whole buff is dropped,
    // including the interval of 0.25 that it brings.
    Fire(EnemyAddBuff(5, 0.25f, 0, false));
    EXPECT_FALSE(hero->bulletData.has_value());
    EXPECT_FLOAT_EQ(hero->fireTimeDis, 0.5f);
    // The count has a field of its own on the hero and can change without a record: it starts at
    // 1, and 1 + 2 = 3.
    Fire(EnemyAddCount(2));
    EXPECT_EQ(hero->baseBulletNum, 3);
    EXPECT_FALSE(hero->bulletData.has_value()) << "no record without the template";
    LoadBullets(hero);
    // The first count change after the load creates the record. It takes in the 3 reached earlier,
    // so fireCount is 3 + 1 = 4, next to the template's damage of 3.
    Fire(EnemyAddCount(1));
    ASSERT_TRUE(hero->bulletData.has_value());
    EXPECT_EQ(hero->bulletData->fireCount, 4);
    EXPECT_EQ(hero->bulletData->damage, 3);
    // The new record has a life time of 1, not the 3 of the bullet template.
    EXPECT_FLOAT_EQ(hero->bulletData->lifeTime, 1.0f);
}

TEST_F(HeroControllerTest, BuffsSetTheDamageFromTheTemplatesAndTheIntervalWhenGiven) {
    HeroController* hero = Playing();
    LoadBullets(hero);
    struct Case {
        int32_t addDamage;
        float addAttackSpeed;
        int32_t damage;
        float interval;
    };
    // Damage is the template's 3 plus the buff's value, at least 1: 3 - 5 gives 1 and 3 + 4 gives
    // 7. The repeated last case stays at 7 because buffs do not add up. An interval of 0 means
    // none given, so 0.25 stays in force after the second case.
    for (const Case c : {Case{-5, 0, 1, 0.5f}, Case{0, 0.25f, 3, 0.25f}, Case{4, 0, 7, 0.25f}, Case{4, 0, 7, 0.25f}}) {
        Fire(EnemyAddBuff(c.addDamage, c.addAttackSpeed, 9, false));
        ASSERT_TRUE(hero->bulletData.has_value());
        EXPECT_EQ(hero->bulletData->damage, c.damage) << c.addDamage;
        EXPECT_FLOAT_EQ(hero->fireTimeDis, c.interval);
        EXPECT_FLOAT_EQ(hero->bulletData->fireTime, c.interval);
        EXPECT_FLOAT_EQ(hero->bulletData->speed, 10) << "the bullet speed of a buff is not applied";
    }
}

TEST_F(HeroControllerTest, HeldInputMovesTheHeroToTheBoundAndAPauseFreezesIt) {
    HeroController* hero = Playing();
    hero->MoveRight();
    EXPECT_TRUE(hero->isMoving);
    h.Frame();
    EXPECT_FALSE(hero->isMoving) << "each request moves the hero for about one frame";
    const float once = hero->transform().position().x;
    // The hero moves 2.5 units a second, which is about 0.042 in one frame of 1/60 s.
    EXPECT_NEAR(once, 2.5f / 60, 1e-4);
    ASSERT_TRUE(h.RunUntil(
        [hero] {
            // The condition also makes the request. One request lasts about a frame, so it has to
            // be repeated on each check to keep the hero moving, as a held key would.
            hero->MoveRight();
            return hero->transform().position().x >= 1.9f;
        },
        200));
    h.RunFrames(30, eng::test::EngineHarness::kFrame);
    // The right marker stands at x 2, so the hero may come close to it but not pass it.
    EXPECT_LE(hero->transform().position().x, 2.0f);
    EXPECT_GE(hero->transform().position().x, 1.9f);

    mgr->IsPlay = false;
    const eng::Vector3 at = hero->transform().position();
    // The volley timer is compared as well, because a pause has to stop it too, not just hold back
    // the shots.
    const float fireTime = hero->fireTime;
    for (int i = 0; i < 30; ++i) {
        hero->MoveLeft();
        h.Frame();
    }
    EXPECT_EQ(hero->transform().position(), at);
    EXPECT_FLOAT_EQ(hero->fireTime, fireTime) << "no volleys while paused";
}

TEST_F(HeroControllerTest, AHeroOfNoManagerNeverActs) {
    HeroController* hero = Playing();
    // The templates give heroes type 1 on the lane map and 2 on the choose map. 0 belongs to
    // neither manager, so the hero takes no part in play.
    hero->_mgrType = 0;
    const eng::Vector3 at = hero->transform().position();
    // One second, twice the starting interval of 0.5, so a volley would have come due.
    for (int i = 0; i < 60; ++i) {
        hero->MoveRight();
        h.Frame();
    }
    EXPECT_EQ(hero->transform().position(), at);
    // A first volley would have started the template load, so the missing pool shows that none was
    // tried.
    EXPECT_EQ(hero->_pool, nullptr);
}

TEST_F(HeroControllerTest, TheUpgradeEffectShowsForOneAndAHalfSeconds) {
    HeroController* hero = Playing();
    // The hero template has no upgrade effect, so one is attached here. It starts hidden, so that
    // its showing can come only from the event.
    eng::SceneObject* effect = eng::SceneObject::Create("up", &hero->GameObject());
    effect->SetActive(false);
    hero->upEffect = effect;
    Fire(EnemyAddCount(1));
    EXPECT_TRUE(effect->ActiveSelf());
    h.RunFor(1.4);
    EXPECT_TRUE(effect->ActiveSelf());
    // 1.4 s and then 1.6 s lie on either side of the 1.5 s for which the effect is shown.
    h.RunFor(0.2);
    EXPECT_FALSE(effect->ActiveSelf());
}

TEST_F(HeroControllerTest, MuzzleCopiesStandAtTheVolleyPositions) {
    HeroController* hero = Playing();
    hero->baseBulletNum = 2;
    // Cleared on purpose, so that the next call has to look the muzzle up by name.
    hero->bromBulletRoot = nullptr;
    hero->UpdateHeroesPositions();
    ASSERT_NE(hero->bromBulletRoot.get(), nullptr) << "found as bulletRoot1";
    ASSERT_EQ(hero->bulletRootList.size(), 2u);
    const float muzzle = hero->bromBulletRoot->transform().position().x;
    // Two copies 0.2 apart and centred on the muzzle stand 0.1 to each side, matching the offsets
    // of a volley of two.
    EXPECT_NEAR(hero->bulletRootList[0]->transform().position().x - muzzle, -0.1f, 1e-5);
    EXPECT_NEAR(hero->bulletRootList[1]->transform().position().x - muzzle, 0.1f, 1e-5);
    eng::SceneObject* first = hero->bulletRootList[0].get();
    hero->RemoveBromBulletRoot(first);
    EXPECT_EQ(hero->bulletRootList.size(), 1u);
}

TEST_F(HeroControllerTest, ABulletHurtsOnlyAnEnemyInViewWithHitPointsAndAlwaysGoesBack) {
    struct Case {
        const char* name;
        eng::Vector3 at;
        int32_t health;
        int32_t after;
    };
    HeroController* hero = Playing();
    LoadBullets(hero);
    mgr->IsPlay = false;  // no volleys of its own
    // The template's damage is 3, so 10 becomes 7. The enemy at x 30 is outside the camera's view
    // and keeps its 10, and one already at 0 is not taken below it.
    for (const Case c : {Case{"in view", {3, 2, 0}, 10, 7}, Case{"out of view", {30, 2, 0}, 10, 10},
                         Case{"at 0 hit points", {3, 2, 0}, 0, 0}}) {
        SCOPED_TRACE(c.name);
        hero->_pool->RCycleAll();
        Enemy* enemy = EnemyAt(c.at);
        enemy->currentHealth = c.health;
        // Fired from the enemy's own position, so the two overlap from the start and the flight
        // plays no part.
        hero->FireBullet(c.at);
        const std::vector<MiniBullet*> flying = eng::FindObjectsOfType<MiniBullet>();
        ASSERT_EQ(flying.size(), 1u);
        // The object outlives its flight, since going back to the pool just deactivates it. That
        // is why it can be polled below.
        eng::SceneObject* bullet = &flying.front()->GameObject();
        ASSERT_TRUE(h.RunUntil([bullet] { return !bullet->ActiveSelf(); }, 10)) << "back in the pool";
        EXPECT_EQ(enemy->currentHealth, c.after);
        // Destroyed at once and not at the end of the frame: the first and last cases use the same
        // spot, and a leftover enemy could take the next bullet.
        eng::DestroyImmediate(&enemy->GameObject());
    }
}

TEST_F(HeroControllerTest, ABulletThatHitsNothingGoesBackAfterItsLifeTime) {
    HeroController* hero = Playing();
    LoadBullets(hero);
    mgr->IsPlay = false;
    hero->_pool->RCycleAll();
    hero->FireBullet({-6, 0, 0});
    const std::vector<MiniBullet*> flying = eng::FindObjectsOfType<MiniBullet>();
    ASSERT_EQ(flying.size(), 1u);
    eng::SceneObject* bullet = &flying.front()->GameObject();
    // 2.9 s and then 3.1 s lie on either side of the template's life time of 3.
    h.RunFor(2.9);
    EXPECT_TRUE(bullet->ActiveSelf());
    h.RunFor(0.2);
    EXPECT_FALSE(bullet->ActiveSelf());
}

TEST_F(HeroControllerTest, ABulletWithoutAPoolIsDestroyedWithAWarning) {
    eng::test::LogCapture log;
    eng::SceneObject* o = eng::SceneObject::Create("loose");
    MiniBullet* bullet = o->AddComponent<MiniBullet>();
    // No pool was ever set on this bullet, so the return falls back to destroying its object.
    bullet->ReturnToPool();
    // The object is gone after the frame, so live objects are counted only then.
    h.Frame();
    EXPECT_TRUE(log.Contains("BulletPool is not assigned."));
    EXPECT_EQ(eng::test::LiveRootsNamed("loose"), 0u);
}

}  // namespace
}  // namespace wendle::test
