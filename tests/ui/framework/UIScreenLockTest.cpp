// The screen lock: timed and untimed keys, lapses on real time, releases before the blocker
// loaded, the rotating tip and the blocking of touches.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/RandomSource.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "support/UiDriver.h"
#include "ui/framework/PopupFixture.h"
#include "ui/framework/UIScreenLock.h"
#include "util/time/GameTimer.h"

namespace wendle::test {
namespace {

// Keys are added and removed through static calls that work even before the blocker has loaded,
// and the blocker shows while a key is held. A timed key lapses by itself, and an untimed one
// stays until it is removed or everything is reset. The tests step frames and compare against
// GameTimer's clock, using absolute target times so that frames spent loading count towards a
// deadline. The later tests read the rotating tip from the blocker and raycast through it to see
// what a touch would hit.
class UIScreenLockTest : public PopupTest {
protected:
    static bool Shown() { return UIScreenLock::Instance() && UIScreenLock::Instance()->IsShow(); }
    /// Frames until the blocker shows.
    bool ShownSoon() {
        return Until([] { return Shown(); });
    }
    /// Frames until real time reaches `t`.
    void RunTo(float t) {
        h.RunUntil([t] { return GameTimer::time() >= t; }, 2000, kDt);
    }
};

TEST_F(UIScreenLockTest, ATimedKeyLapsesAtTheFirstLateFrameAtItsDeadline) {
    // Taken before Add because the five seconds run from the call, not from the moment the blocker
    // appears.
    const float t0 = GameTimer::time();
    UIScreenLock::Add("game.useProp", 5);
    ASSERT_TRUE(ShownSoon());
    EXPECT_TRUE(UIScreenLock::IsLocked());
    // Just short of the deadline, to catch a lock that lapses early.
    RunTo(t0 + 5 - 0.02f);
    EXPECT_TRUE(Shown());
    RunTo(t0 + 5);
    EXPECT_FALSE(Shown()) << "lapsed at the first late frame at or after 5 s";
    EXPECT_FALSE(UIScreenLock::IsLocked());
    EXPECT_TRUE(UIScreenLock::Instance()) << "the hidden blocker stays cached";
}

TEST_F(UIScreenLockTest, KeysHoldAndReleaseByTheirTables) {
    struct Case {
        const char* what;
        std::function<void()> steps;  ///< after a first Add(k, 5) at t0
        float lapseCheckAt;           ///< seconds after t0
        bool shownThen;
    };
    const Case cases[] = {
        {"a second timed add 3 s later moves the deadline",
         [this] {
             // The second add comes at least 3 s after the first, so its deadline is no earlier
             // than 3 + 5 = 8 s. The check at 7.9 s is past the first deadline and before the new
             // one.
             Run(3);
             UIScreenLock::Add("k", 5);
         },
         7.9f, true},
        {"an untimed hold outlives the timed lapse", [] { UIScreenLock::Add("k", 0); }, 6, true},
        {"another key holds after one is removed",
         [] {
             // Added before "k" is removed, so there is no moment without a key.
             UIScreenLock::Add("b", 0);
             UIScreenLock::Remove("k");
         },
         1, true},
        {"removing the only key releases", [] { UIScreenLock::Remove("k"); }, 0.1f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Keys outlive a case: the untimed "k" or "b" of an earlier row would otherwise keep the
        // blocker up in a later one.
        UIScreenLock::Reset();
        const float t0 = GameTimer::time();
        UIScreenLock::Add("k", 5);
        ASSERT_TRUE(ShownSoon());
        c.steps();
        RunTo(t0 + c.lapseCheckAt);
        EXPECT_EQ(Shown(), c.shownThen);
    }
    // An untimed and a timed hold of one key: one Remove releases both.
    UIScreenLock::Reset();
    // Untimed first and timed second, the reverse of the table's order, so the untimed hold must
    // also survive a timed add that follows it.
    UIScreenLock::Add("k", 0);
    UIScreenLock::Add("k", 5);
    ASSERT_TRUE(ShownSoon());
    Run(5.1);
    EXPECT_TRUE(Shown()) << "the untimed hold stays after the timed lapse";
    // The earlier timed hold has lapsed, so it is added again to give the key both kinds of hold
    // before the single Remove.
    UIScreenLock::Add("k", 5);
    UIScreenLock::Remove("k");
    EXPECT_FALSE(Shown()) << "one Remove releases both";
}

TEST_F(UIScreenLockTest, TheTimedTwiceCaseLapsesFiveSecondsAfterTheSecondAdd) {
    const float t0 = GameTimer::time();
    UIScreenLock::Add("k", 5);
    ASSERT_TRUE(ShownSoon());
    RunTo(t0 + 3);
    // Read afresh because RunTo stops at the first frame at or after its target, which may be
    // slightly later than t0 + 3.
    const float t1 = GameTimer::time();
    UIScreenLock::Add("k", 5);
    // Past the first deadline at 5 s and well before the second at about 8 s.
    RunTo(t0 + 5.5f);
    EXPECT_TRUE(Shown()) << "the first deadline was replaced";
    RunTo(t1 + 5 - 0.02f);
    EXPECT_TRUE(Shown());
    RunTo(t1 + 5);
    EXPECT_FALSE(Shown());
}

TEST_F(UIScreenLockTest, ARemoveBeforeTheBlockerLoadedClosesItWhenShown) {
    UIScreenLock::Add("k", 0);
    ASSERT_FALSE(UIScreenLock::Instance()) << "still loading";
    // The lock is empty before there is a blocker to hide, so the finished load must not leave it
    // showing with no key.
    UIScreenLock::Remove("k");
    ASSERT_TRUE(Until([] { return UIScreenLock::Instance() != nullptr; }));
    // One more frame lets the newly loaded blocker act on the empty key set.
    h.Frame(kDt);
    EXPECT_FALSE(Shown());
}

TEST_F(UIScreenLockTest, CheckReportsOnlyUntimedKeysAndKeysCompareByValue) {
    int owner = 0;
    EXPECT_FALSE(UIScreenLock::Check("k")) << "false while the blocker is not loaded";
    UIScreenLock::Add("timed", 5);
    // Added as a std::string and checked below with a literal, so the match cannot depend on the
    // pointer.
    UIScreenLock::Add(std::string("k"), 0);
    UIScreenLock::Add(&owner, 0);
    ASSERT_TRUE(ShownSoon());
    EXPECT_FALSE(UIScreenLock::Check("timed"));
    EXPECT_TRUE(UIScreenLock::Check("k")) << "texts compare by content";
    EXPECT_TRUE(UIScreenLock::Check(&owner));
    int other = 0;
    EXPECT_FALSE(UIScreenLock::Check(&other)) << "objects compare by identity";
    // A typed null pointer, so the call passes a null text rather than an integer or a bare
    // nullptr.
    const char* none = nullptr;
    UIScreenLock::Add(none, 0);
    UIScreenLock::Remove(none);
    EXPECT_FALSE(UIScreenLock::Check(none)) << "a null key is ignored";
    UIScreenLock::Remove(&owner);
    UIScreenLock::Remove("k");
    EXPECT_TRUE(Shown()) << "the timed key still holds";
    // Reset drops the timed key as well, without waiting for its deadline.
    UIScreenLock::Reset();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(UIScreenLock::IsLocked());
}

TEST_F(UIScreenLockTest, TheTipIsSetOnShowAndChangesEveryTwoSeconds) {
    for (int i = 1; i <= UIScreenLock::kTipCount; ++i) {
        texts.texts[std::to_string(i)] = "tip " + std::to_string(i);
    }
    // Scripted before Add because the first draw happens on show. The draws are used in order: 7
    // on show, 12 at 2 s and 46 at 4 s, the last being the highest tip number.
    eng::RandomSource::Current().Script({7, 12, 46, 1});
    UIScreenLock::Add("k", 0);
    ASSERT_TRUE(ShownSoon());
    eng::Text* tip = UIScreenLock::Instance()->_txtTips;
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->text(), "tip 7") << "the first tip is set on show";
    const float shownAt = GameTimer::time();
    RunTo(shownAt + 1.9f);
    EXPECT_EQ(tip->text(), "tip 7");
    // The margin of 0.05 s leaves room for the frame on which the change falls.
    RunTo(shownAt + 2.05f);
    EXPECT_EQ(tip->text(), "tip 12");
    RunTo(shownAt + 4.05f);
    EXPECT_EQ(tip->text(), "tip 46");
    // Unscripted draws stay within the 46 tips.
    for (int i = 0; i < 20; ++i) {
        Run(2);
        const std::string t = tip->text();
        // Finding "tip " at position 0 shows that the number was found in the text table, and
        // makes substr(4) start at its digits.
        ASSERT_EQ(t.rfind("tip ", 0), 0u) << t;
        const int n = std::stoi(t.substr(4));
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 46);
    }
}

TEST_F(UIScreenLockTest, AClickOnAButtonUnderTheBlockerHitsTheBlocker) {
    UIB* below = Open<UIB>();
    ASSERT_TRUE(below);
    eng::SceneObject* button = eng::SceneObject::Find("UIB/btnClose");
    ASSERT_TRUE(button);
    const eng::Vector2 at = eng::test::UiDriver::Centre(*button);
    // Returns the front object of the raycast at the button's centre, or null when nothing is hit.
    // It runs a fresh raycast on each call, so the same point can be compared before, during and
    // after the lock.
    auto firstHit = [&]() -> eng::SceneObject* {
        eng::EventSystem* es = eng::EventSystem::Current();
        eng::PointerEventData data(es);
        data.position = at;
        std::vector<eng::RaycastResult> hits;
        es->RaycastAll(data, hits);
        return hits.empty() ? nullptr : hits.front().gameObject.get();
    };
    ASSERT_EQ(firstHit(), button) << "reachable without the lock";
    UIScreenLock::Add("k", 0);
    ASSERT_TRUE(ShownSoon());
    eng::SceneObject* hit = firstHit();
    ASSERT_TRUE(hit);
    bool underLock = false;
    // The ray may hit a child of the blocker, so the walk goes up the parents and accepts the
    // blocker's object anywhere on the way.
    for (eng::SceneObject* o = hit; o; o = o->parent()) {
        underLock = underLock || o == &UIScreenLock::Instance()->GameObject();
    }
    EXPECT_TRUE(underLock) << "hit " << hit->Path();
    UIScreenLock::Remove("k");
    EXPECT_EQ(firstHit(), button) << "reachable again once released";
}

}  // namespace
}  // namespace wendle::test
