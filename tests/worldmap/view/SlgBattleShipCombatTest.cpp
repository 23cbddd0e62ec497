// The warship show: one show at a time, the salvo rounds and the end, where the hits land, the
// projectiles' heading in flight, explosions that last their clip, the default launch roots and a
// show cut short by hiding its carriage.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/RandomSource.h"
#include "engine/gfx/Animation.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineHarness.h"
#include "worldmap/view/SlgBattleShipCombat.h"

namespace wendle::test {
namespace {

using eng::SceneObject;
using eng::Vector3;

constexpr double kStep = 0.125;  // frames of an exact binary length, so round times add up exactly

/// Notes every copy of its template that comes to life, with where it stood then.
class Spawned : public eng::Component {
public:
    // Each list is optional: with a null pointer that side is simply not recorded. The lists
    // belong to the fixture, which must outlive every copy.
    std::vector<eng::Ref<SceneObject>>* objects = nullptr;
    std::vector<Vector3>* positions = nullptr;

protected:
    void OnEnable() override {
        // A copy is noted when it becomes active, not when it is cloned, so the lists count what
        // was really shown.
        if (objects) {
            objects->emplace_back(&GameObject());
        }
        if (positions) {
            positions->push_back(transform().position());
        }
    }
    // Hands the list pointers on to the copy. Without this a cloned projectile would come to life
    // with both pointers null and leave no trace, and every count in the tests would stay at zero.
    bool CopyTo(eng::Component& copy, const eng::CloneMap&) const override {
        auto* to = dynamic_cast<Spawned*>(&copy);
        if (to) {
            to->objects = objects;
            to->positions = positions;
        }
        return to != nullptr;
    }
};

class SlgBattleShipCombatTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixed seed makes the random spread the same on every run, which the check for a hit
        // more than 1 unit off the target relies on.
        eng::RandomSource::Current().InitState(1234);
        // Launches are only counted, so they get no position list. Both explosion templates write
        // to the same two lists, so `hits` holds every landing whichever weapon caused it.
        bullet = Template("bullet", &bullets, nullptr);
        missile = Template("missile", &missiles, nullptr);
        smallBoom = Template("smallBoom", &explosions, &hits);
        bigBoom = Template("bigBoom", &explosions, &hits);
    }

    SceneObject* Template(const char* name, std::vector<eng::Ref<SceneObject>>* objects, std::vector<Vector3>* at) {
        SceneObject* o = SceneObject::Create(name);
        // Deactivated before the recorder is added, so the template itself never counts as
        // something that came to life.
        o->SetActive(false);
        auto* s = o->AddComponent<Spawned>();
        s->objects = objects;
        s->positions = at;
        return o;
    }

    /// A ship at the origin with `small` and `big` launch points under "root1" and "root2".
    SlgBattleShipCombat* Ship(int small, int big) {
        // Overwrites the member, so a test that builds a second ship loses its handle on the first
        // one unless it destroyed that beforehand.
        ship = SceneObject::Create("ship");
        const int counts[2] = {small, big};
        const char* names[2] = {SlgBattleShipCombat::kRootSmall, SlgBattleShipCombat::kRootBig};
        for (int r = 0; r < 2; ++r) {
            SceneObject* root = SceneObject::Create(names[r], ship);
            for (int i = 0; i < counts[r]; ++i) {
                SceneObject* point = SceneObject::Create("p", root);
                // Points stand one unit apart from x = -1, with y telling the root: 0 for small, 1
                // for big. A lone small point is therefore at (-1, 0, 0.5), the start the flight
                // test measures from.
                point->transform().SetLocalPosition({static_cast<float>(i) - 1, static_cast<float>(r), 0.5f});
            }
        }
        // Added after both roots exist, because the show is expected to hold them by name as soon
        // as this returns, with nobody assigning `_launchRoots`.
        auto* show = ship->AddComponent<SlgBattleShipCombat>();
        show->_bulletTemplate = eng::Ref<SceneObject>(bullet);
        show->_missileTemplate = eng::Ref<SceneObject>(missile);
        show->_explosion_small_Amin = eng::Ref<SceneObject>(smallBoom);
        show->_explosion_Amin = eng::Ref<SceneObject>(bigBoom);
        return show;
    }

    [[nodiscard]] double Now() { return h.GetEngine().GetClock().Time(); }

    /// Frames of `kStep` until the show has told its end; the seconds it took.
    double RunToEnd(const int& ends, int maxFrames = 200) {
        // Expects a counter that is still zero, since one already above zero ends the wait at
        // once. The default limit of 200 frames is 25 seconds of show.
        const double start = Now();
        EXPECT_TRUE(h.RunUntil([&] { return ends > 0; }, maxFrames, kStep));
        return Now() - start;
    }

    eng::test::EngineHarness h;
    SceneObject* ship = nullptr;
    SceneObject* bullet = nullptr;
    SceneObject* missile = nullptr;
    SceneObject* smallBoom = nullptr;
    SceneObject* bigBoom = nullptr;
    // References rather than raw pointers: one turns false once its object is destroyed, while the
    // list keeps its length. The size tells how many were launched, the entries tell which still
    // exist.
    std::vector<eng::Ref<SceneObject>> bullets, missiles, explosions;
    std::vector<Vector3> hits;
};

TEST_F(SlgBattleShipCombatTest, TheDefaultsAreThoseOfANewShow) {
    SlgBattleShipCombat* show = SceneObject::Create("s")->AddComponent<SlgBattleShipCombat>();
    EXPECT_FLOAT_EQ(show->_spreadRadius, 2);
    EXPECT_FLOAT_EQ(show->_attackInterval, 0.5f);
    EXPECT_FLOAT_EQ(show->_missileSpeed, 10);
    EXPECT_FLOAT_EQ(show->_missileSpeedBig, 10);
    EXPECT_FLOAT_EQ(show->_arcHeight, 3);
    EXPECT_FLOAT_EQ(show->_arcHeightBig, 3);
    EXPECT_EQ(show->_arcEase, eng::Ease::OutQuad);
    EXPECT_FLOAT_EQ(show->_combatDuration, 5);
    EXPECT_FALSE(show->_isAttacking);
    EXPECT_TRUE(show->_missileInstances.empty());
}

TEST_F(SlgBattleShipCombatTest, SalvoRoundsRunUntilTheFirstRoundPastTheDuration) {
    struct Case {
        float duration;
        size_t rounds;  ///< small and big salvos each
        double end;
    };
    // Rounds start every 0.5 s as long as the duration is not exceeded. For 1.25 they start at 0,
    // 0.5 and 1.0, and the one due at 1.5 is past the duration, so three rounds end at 1.5. For 5
    // the round at exactly 5.0 still counts, giving 11 rounds and an end at 5.5. Even a duration
    // of 0 fires one round.
    for (const Case c : {Case{0, 1, 0.5}, Case{5, 11, 5.5}, Case{1.25f, 3, 1.5}}) {
        SCOPED_TRACE(c.duration);
        // The expected counts are per case, so the launches of the case before must not be carried
        // over.
        bullets.clear();
        missiles.clear();
        SlgBattleShipCombat* show = Ship(2, 3);
        show->_combatDuration = c.duration;
        int ends = 0;
        show->StartCombat({20, 0, 0}, [&] { ++ends; });
        EXPECT_TRUE(show->_isAttacking);
        EXPECT_EQ(bullets.size(), 2u) << "the first small salvo goes out at once";
        EXPECT_TRUE(missiles.empty());
        EXPECT_NEAR(RunToEnd(ends), c.end, 1e-9);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(show->_isAttacking);
        EXPECT_EQ(bullets.size(), 2 * c.rounds);
        EXPECT_EQ(missiles.size(), 3 * c.rounds) << "ending after a last big salvo";
        // Keeps running well past the end to catch a late salvo or a second report.
        h.RunFor(3, kStep);
        EXPECT_EQ(ends, 1) << "told once";
        EXPECT_EQ(bullets.size(), 2 * c.rounds) << "no salvo after the end";
        eng::DestroyImmediate(ship);
    }
}

TEST_F(SlgBattleShipCombatTest, ASecondStartDuringAShowIsIgnored) {
    SlgBattleShipCombat* show = Ship(1, 1);
    show->_combatDuration = 1;
    int first = 0;
    int second = 0;
    show->StartCombat({10, 0, 0}, [&] { ++first; });
    // Stays below the 0.5 s interval, so the only bullet counted next is the one from the first
    // show's opening salvo.
    h.RunFor(0.25, kStep);
    show->StartCombat({-10, 0, 0}, [&] { ++second; });
    EXPECT_EQ(bullets.size(), 1u) << "no salvo of its own";
    // A duration of 1 fires at 0, 0.5 and 1.0 and ends at 1.5, of which 0.25 s has already run.
    EXPECT_NEAR(RunToEnd(first), 1.5 - 0.25, 1e-9) << "the first show keeps its time";
    EXPECT_EQ(second, 0);
    // Idle again, a new show is taken.
    show->StartCombat({10, 0, 0}, [&] { ++second; });
    RunToEnd(second);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(SlgBattleShipCombatTest, EveryHitLandsWithinTheSpreadAtTheTargetsHeight) {
    SlgBattleShipCombat* show = Ship(4, 4);
    const Vector3 target{12, 6, -3};
    int ends = 0;
    show->StartCombat(target, [&] { ++ends; });
    RunToEnd(ends);
    const size_t fired = bullets.size() + missiles.size();
    // Four points on each of two roots over the 11 rounds of the default 5 s duration: 4 × 2 × 11
    // = 88.
    ASSERT_EQ(fired, 88u);
    // Projectiles still in the air at the end land afterwards.
    ASSERT_TRUE(h.RunUntil([&] { return hits.size() == fired; }, 200, kStep));
    // The upper bound alone would also hold if every shot landed exactly on the target, so the
    // widest miss is kept to prove that the spread is used.
    float widest = 0;
    for (const Vector3& p : hits) {
        const float off = std::hypot(p.x - target.x, p.y - target.y);
        EXPECT_LE(off, show->_spreadRadius + 1e-4f);
        // The launch points are at z = 0.5 and the target at -3, so this holds only if a
        // projectile takes over the target's z; the spread is in x and y alone.
        EXPECT_NEAR(p.z, target.z, 1e-4f);
        widest = std::max(widest, off);
    }
    EXPECT_GT(widest, 1.0f) << "spread over the circle, not all on the target";
    for (const auto& b : bullets) {
        EXPECT_FALSE(b) << "every projectile is gone once it burst";
    }
}

TEST_F(SlgBattleShipCombatTest, AProjectileTurnsToItsMoveAndFliesForDistanceOverSpeed) {
    SlgBattleShipCombat* show = Ship(1, 0);
    // No spread puts the landing point exactly on the target, so distance, flight time and hit
    // position can be worked out beforehand.
    show->_spreadRadius = 0;
    show->_missileSpeed = 5;
    int ends = 0;
    show->StartCombat({9, 0, 0.5f}, [&] { ++ends; });  // from (−1, 0, 0.5): 10 units away
    ASSERT_EQ(bullets.size(), 1u);
    SceneObject* shell = bullets[0].get();
    ASSERT_TRUE(shell);
    EXPECT_EQ(shell->transform().parent(), &ship->transform()) << "under the show's object";
    Vector3 last = shell->transform().position();
    int checked = 0;
    const double launched = Now();
    // The five-second limit ends the loop if the projectile never bursts; the flight time check
    // below then fails.
    while (bullets[0] && Now() - launched < 5) {
        h.Frame(1.0 / 60);
        // The frame may have destroyed the projectile, and `shell` is a raw pointer that must not
        // be read after that.
        if (!bullets[0]) {
            break;
        }
        const Vector3 here = shell->transform().position();
        const Vector3 d = here - last;
        // A move of almost nothing has no usable direction, so such a frame is not compared.
        if (d.SqrMagnitude() > 1e-6f) {
            const float want = std::atan2(d.y, d.x) * 180 / 3.14159265f;
            float got = shell->transform().EulerAngles().z;
            // Brings the reading into the range of atan2, -180 to 180: 330 becomes -30. Otherwise
            // a projectile on its way down would seem a full turn off.
            got = got > 180 ? got - 360 : got;
            EXPECT_NEAR(got, want, 0.05f);
            ++checked;
        }
        last = here;
    }
    // Two seconds at 60 frames give about 120 moves; the minimum makes sure that the heading was
    // really compared and not skipped throughout.
    EXPECT_GT(checked, 30);
    EXPECT_NEAR(Now() - launched, 2.0, 0.05) << "10 units at 5 per second";
    // Only the first shell has landed by now: the next round's left half a second later and is
    // still in the air.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].x, 9, 1e-4f);
}

TEST_F(SlgBattleShipCombatTest, AnExplosionLastsItsClipAndTheDefaultRootsServeWhenNoneAreGiven) {
    // Put on the template, so every explosion cloned from it carries the clip. Its 0.75 s is six
    // frames of `kStep`.
    auto* clip = smallBoom->AddComponent<eng::Animation>();
    clip->clip = std::make_shared<eng::AnimationClip>();
    clip->clip->name = "boom";
    clip->clip->length = 0.75f;
    SlgBattleShipCombat* show = Ship(1, 0);
    EXPECT_EQ(show->_launchRoots[0].get(), &ship->transform().Find(SlgBattleShipCombat::kRootSmall)->GameObject());
    EXPECT_EQ(show->_launchRoots[1].get(), &ship->transform().Find(SlgBattleShipCombat::kRootBig)->GameObject());
    show->_spreadRadius = 0;
    // About 2 units at 100 per second take less than one frame, so the wait for the burst is
    // short.
    show->_missileSpeed = 100;
    int ends = 0;
    show->StartCombat({1, 0, 0}, [&] { ++ends; });
    ASSERT_TRUE(h.RunUntil([&] { return !explosions.empty(); }, 100, kStep));
    const double burst = Now();
    // A copy of the reference, because later rounds go on adding to the list while this explosion
    // is being watched.
    eng::Ref<SceneObject> boom = explosions[0];
    ASSERT_TRUE(h.RunUntil([&] { return !boom; }, 100, kStep));
    // The burst and the removal are both noticed only at the end of a frame, hence one frame of
    // tolerance.
    EXPECT_NEAR(Now() - burst, 0.75, kStep + 1e-9);
}

TEST_F(SlgBattleShipCombatTest, LaunchRootsWithoutPointsFireNothingAndTheShowStillEnds) {
    SlgBattleShipCombat* show = Ship(0, 0);
    show->_combatDuration = 1;
    int ends = 0;
    show->StartCombat({5, 5, 0}, [&] { ++ends; });
    // The same end as with launch points: the rounds run on time whether or not they have anything
    // to fire.
    EXPECT_NEAR(RunToEnd(ends), 1.5, 1e-9);
    EXPECT_TRUE(bullets.empty());
    EXPECT_TRUE(missiles.empty());
    // No templates at all: nothing either.
    SlgBattleShipCombat* bare = Ship(2, 2);
    bare->_bulletTemplate = {};
    bare->_missileTemplate = {};
    // Called directly to try each missing argument on its own: first a valid root without a
    // template, then a valid template without a root.
    bare->LaunchMissiles(bare->_launchRoots[0].get(), nullptr, {1, 1, 0}, 1, 1, 1);
    bare->LaunchMissiles(nullptr, bullet, {1, 1, 0}, 1, 1, 1);
    EXPECT_TRUE(bullets.empty());
}

TEST_F(SlgBattleShipCombatTest, HidingTheShipMidShowClearsItsProjectilesAndReportsTheEndOnce) {
    SlgBattleShipCombat* show = Ship(2, 2);
    int ends = 0;
    show->StartCombat({30, 0, 0}, [&] { ++ends; });
    h.RunFor(1, kStep);
    ASSERT_FALSE(show->_missileInstances.empty());
    // Copied before the hide, which empties the show's own list; the copies can still tell whether
    // the projectiles were destroyed.
    std::vector<eng::Ref<SceneObject>> inFlight = show->_missileInstances;
    ship->SetActive(false);
    EXPECT_FALSE(show->_isAttacking) << "a later show may start";
    EXPECT_TRUE(show->_missileInstances.empty());
    EXPECT_EQ(ends, 0) << "told on the next update, once whoever hid it has finished";
    h.Frame(kStep);
    EXPECT_EQ(ends, 1);
    for (const auto& p : inFlight) {
        EXPECT_FALSE(p) << "destroyed with the hidden ship";
    }
    const size_t fired = bullets.size();
    // Longer than the 5 s show and a flight of about 3 s (30 units at 10 per second) would need,
    // so any leftover salvo or hit would show up.
    h.RunFor(8, kStep);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(bullets.size(), fired) << "no more salvos";
    EXPECT_TRUE(hits.empty()) << "nothing landed after the hide";
}

}  // namespace
}  // namespace wendle::test
