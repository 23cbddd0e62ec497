// The tutorial's checks and the multi-check that runs them one after another.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
#include "guide/tutorial/GuideChecks.gen.h"
#include "guide/tutorial/GuideMultiCheck.h"
#include "guide/tutorial/GuideUnitCache.h"
#include "GuidePortFakes.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// Drives the tutorial checks through the scheduler against a fake battle world, one 0.1 s frame at
// a time. Most tests hand their checks to `RunMulti`, which starts the multi-check, steps frames
// and returns how many passed before it was over, while a callback clicks or kills units at a
// chosen frame. The rest step a check's own routine by hand. Whether a unit lives is decided by
// two pieces of shared state that must agree: the side recorded in `GuideUnitCache` and the side
// and id pairs in `battle->alive`.
constexpr double kStep = 0.1;  // seconds of one frame

class GuideChecksTest : public ::testing::Test {
protected:
    GuideChecksTest() {
        // The members below are already built when this body runs, so `battle` is set here. The
        // fake goes in before the first frame and is taken out again in the destructor.
        BattleWorldPort::Install(battle);
        h.Frame(0);
        Scheduler::Instance();
    }
    ~GuideChecksTest() override { BattleWorldPort::Install(nullptr); }

    /// Runs the multi-check of `checks` on the scheduler; the frames until it is over (-1: not in `maxFrames`).
    int RunMulti(GuideMultiCheck& multi, std::vector<std::shared_ptr<IGuideCheck>> checks, int maxFrames = 100,
                 const std::function<void(int)>& eachFrame = nullptr) {
        // A deque keeps references to its elements valid when it grows at the end, so handles of
        // earlier runs stay where they are while a test starts further ones.
        Scheduler::Instance()->StartCoroutine(multi.Run(std::move(checks)), runs_.emplace_back());
        for (int frame = 0; frame <= maxFrames; ++frame) {
            // Read before the frame is stepped, so the result is the number of frames after the
            // start: 0 means that the multi-check ended inside `StartCoroutine`. With `maxFrames`
            // 10 the flag is read at 0 to 10 and eleven frames are stepped before -1 comes back.
            if (multi.IsOver) {
                return frame;
            }
            if (eachFrame) {
                // Called ahead of the step, so what it does at frame 5 happens after five frames,
                // 0.5 s in, and can first show in the count at 6.
                eachFrame(frame);
            }
            h.Frame(kStep);
        }
        // Giving up does not stop the routine. Its handle stays in `runs_`, and several tests step
        // more frames afterwards to see the same run end, so their multi-check must still be in
        // scope.
        return -1;
    }

    /// A scene object with a button.
    eng::Ref<eng::SceneObject> MakeButton() {
        eng::SceneObject* obj = eng::Scene::Current()->CreateObject("btn");
        obj->AddComponent<eng::Button>();
        return obj;
    }

    eng::test::EngineHarness h;
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    std::shared_ptr<RecordingBattle> battle = std::make_shared<RecordingBattle>(log);
    // Declared last and therefore destroyed first, while the battle fake and the harness still
    // exist.
    std::deque<eng::RoutineHandle> runs_;  ///< one per run, so a run never stops the one before
};

TEST_F(GuideChecksTest, AnEmptyMultiCheckIsOverInItsFirstStep) {
    GuideMultiCheck multi;
    EXPECT_EQ(RunMulti(multi, {}), 0);
    EXPECT_EQ(RunMulti(multi, {nullptr}), 0) << "an empty entry is skipped";
}

TEST_F(GuideChecksTest, ChecksThatAreOverInTheirFirstStepRunInOrderInOneGo) {
    std::vector<std::shared_ptr<IGuideCheck>> checks;
    for (int i = 0; i < 5; ++i) {
        checks.push_back(std::make_shared<CUnitDead>());  // no ids: over at once
    }
    GuideMultiCheck multi;
    const int frames = RunMulti(multi, checks);
    EXPECT_GE(frames, 0);
    // Five checks in at most two frames rules out a frame spent on each one.
    EXPECT_LE(frames, 2);
    // `RunMulti` got a copy of the list, so the original is still here to compare. Shared pointers
    // compare by address, which proves both the order and that these are the same objects.
    EXPECT_EQ(multi.OverChecks, checks);
}

TEST_F(GuideChecksTest, ChecksRunOneAfterAnotherSoAClickBeforeItsTurnIsNotCounted) {
    auto wait = std::make_shared<CWaitTime>();
    // 2 s is 20 frames of 0.1 s. The press at frame 5 falls inside the wait, the one at frame 40
    // well after it, when the click check has had its turn.
    wait->WaitTime = 2;
    auto click = std::make_shared<ClickUIGameObject>();
    const eng::Ref<eng::SceneObject> button = MakeButton();
    // The empty entry comes first, so the button behind it is reached only if empty entries are
    // passed over.
    click->UiObjs = {nullptr, button};
    GuideMultiCheck multi;
    bool clickedLate = false;
    const int frames = RunMulti(multi, {wait, click}, 100, [&](int frame) {
        if (frame == 5) {
            button->GetComponent<eng::Button>()->Press();  // 0.5 s in: the click check is not installed yet
        }
        if (frame == 40 && !clickedLate) {
            EXPECT_FALSE(click->IsFinish()) << "the early click was not counted";
            EXPECT_EQ(multi.OverChecks.size(), 1u);
            button->GetComponent<eng::Button>()->Press();
            clickedLate = true;
        }
    });
    // The second press is made before frame 40 is stepped, so 41 is the earliest count that can
    // see its effect.
    EXPECT_GT(frames, 40);
    ASSERT_EQ(multi.OverChecks.size(), 2u);
    EXPECT_EQ(multi.OverChecks[0], wait);
    EXPECT_EQ(multi.OverChecks[1], click);
    EXPECT_TRUE(multi.StartChecks.empty());
}

TEST_F(GuideChecksTest, AClickCheckWithoutAButtonNeverEndsAndTheDelayedOneEndsOnItsTime) {
    auto click = std::make_shared<ClickUIGameObject>();
    click->UiObjs = {eng::Scene::Current()->CreateObject("no button")};
    GuideMultiCheck multi;
    EXPECT_EQ(RunMulti(multi, {click}, 50), -1);
    EXPECT_FALSE(click->IsFinish());

    struct Case {
        int autoTime;
        int wantFrames;
    };
    // A time of 0 needs about one frame. A time of 1 s needs ten frames of 0.1 s and one more to
    // be seen, so 11. With one frame of slack either way the accepted counts are 0 to 2 and 10 to
    // 12.
    for (const Case c : {Case{0, 1}, Case{1, 11}}) {
        SCOPED_TRACE(c.autoTime);
        auto delay = std::make_shared<ClickUIDelay>();
        delay->AutoTime = c.autoTime;
        GuideMultiCheck m;
        const int frames = RunMulti(m, {delay});
        EXPECT_TRUE(delay->IsFinish());
        // The check reports in the frame its condition holds; the multi-check sees it the frame after.
        EXPECT_LE(frames, c.wantFrames + 1);
        EXPECT_GE(frames, c.wantFrames - 1);
    }
}

TEST_F(GuideChecksTest, ADelayedClickCheckEndsOnAClickBeforeItsTime) {
    auto delay = std::make_shared<ClickUIDelay>();
    // 100 s would take 1000 frames, far past the limit of 50, so an end within the limit has to
    // come from the click.
    delay->AutoTime = 100;
    const eng::Ref<eng::SceneObject> button = MakeButton();
    delay->UiObjs = {button};
    GuideMultiCheck multi;
    const int frames = RunMulti(multi, {delay}, 50, [&](int frame) {
        if (frame == 3) {
            button->GetComponent<eng::Button>()->Press();
        }
    });
    EXPECT_GT(frames, 3);
    EXPECT_LT(frames, 8);
}

TEST_F(GuideChecksTest, AWaitCountsRealTimeEvenWhileTheGameIsStopped) {
    // With a time scale of 0 game time stands still. The 3 s wait still has to end after about 30
    // frames of 0.1 s; a wait on game time would run into the frame limit and return -1.
    eng::Engine::Current()->GetClock().SetTimeScale(0);
    auto wait = std::make_shared<CWaitTime>();
    wait->WaitTime = 3;
    GuideMultiCheck multi;
    const int frames = RunMulti(multi, {wait});
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 33);
}

TEST_F(GuideChecksTest, UnitsDeadIsOverAtOnceWithoutIdsAndReChecksEverySecondFrameWhileOneLives) {
    auto none = std::make_shared<CUnitDead>();
    eng::Routine r = none->Check();
    ASSERT_TRUE(r.Step());  // installed and finished in one go, uninstalling waits a frame
    EXPECT_TRUE(none->IsFinish());

    GuideUnitCache::SetAttacker(5, true);
    battle->alive = {{true, 5}};
    auto dead = std::make_shared<CUnitDead>();
    // Unit 99 is not among the living and 5 is, so the list starts with one dead and one living
    // unit.
    dead->UnitIds = {99, 5};
    GuideMultiCheck multi;
    int diedAt = -1;
    const int frames = RunMulti(multi, {dead}, 100, [&](int frame) {
        if (frame == 6) {
            battle->alive.clear();
            diedAt = frame;
        }
    });
    ASSERT_GT(frames, diedAt);
    EXPECT_LE(frames - diedAt, 4) << "found dead within two frames, reported and seen";
}

TEST_F(GuideChecksTest, ABuildingCheckLooksTheIdUpOnItsRecordedSide) {
    GuideUnitCache::SetAttacker(70, true);
    battle->alive = {{true, 70}, {true, 71}};  // 71 was never recorded: looked up on the defending side
    auto attacking = std::make_shared<CBuildingDestory>();
    attacking->BuildingId = 70;
    auto unknown = std::make_shared<CBuildingDestory>();
    unknown->BuildingId = 71;
    GuideMultiCheck first;
    // The run is left going on purpose: the end of the test clears the living units and expects
    // this same run to finish within five more frames.
    EXPECT_EQ(RunMulti(first, {attacking}, 10), -1) << "alive on the attacking side";
    GuideMultiCheck second;
    EXPECT_GE(RunMulti(second, {unknown}, 10), 0) << "not alive on the defending side";
    battle->alive.clear();
    h.RunFrames(5, kStep);
    EXPECT_TRUE(first.IsOver);
}

TEST_F(GuideChecksTest, ABattleEndCheckWaitsForTheEventAndRunAgainEndsAtOnce) {
    auto end = std::make_shared<CBattleEnd>();
    GuideMultiCheck multi;
    EXPECT_EQ(RunMulti(multi, {end}, 10), -1);
    // Fired between frames while the first run is still on the scheduler, which is why a few more
    // frames are enough for it to end.
    CEventManager::FireEvent(EventSender(nullptr), CEvent::BattleEvt::GuideBattleEnd{});
    h.RunFrames(3, kStep);
    EXPECT_TRUE(multi.IsOver);
    EXPECT_TRUE(end->IsFinish());

    GuideMultiCheck again;
    // No second event is fired, so the short count shows that the check kept its finished state
    // from the first run.
    const int frames = RunMulti(again, {end}, 10);
    EXPECT_GE(frames, 0);
    EXPECT_LE(frames, 2);
}

TEST_F(GuideChecksTest, ACheckReportsOnceToItsSubscribersInOrderAndForcingItOverReinstallsIt) {
    auto check = std::make_shared<CUnitDead>();
    std::vector<int> heard;
    // The two integers serve only as subscriber keys through their addresses; their values are
    // never read.
    int a = 0;
    int b = 0;
    check->AddOverCallback(&a, [&](IGuideCheck&) { heard.push_back(1); });
    check->AddOverCallback(&b, [&](IGuideCheck&) { heard.push_back(2); });
    eng::Routine r = check->Check();
    while (r.Step()) {
    }
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    EXPECT_TRUE(check->IsFinish());
    EXPECT_FALSE(check->IsRun());

    // Forced over, then run again while a unit lives: the new run installs it afresh, unfinished.
    check->RemoveOverCallback(&a);
    check->ForceOver();
    EXPECT_TRUE(check->IsFinish());
    EXPECT_FALSE(check->IsRun());
    GuideUnitCache::SetAttacker(8, true);
    battle->alive = {{true, 8}};
    // The ids were empty in the first run, which let it end at once. The living unit 8 is what
    // holds the second run open.
    check->UnitIds = {8};
    eng::Routine again = check->Check();
    ASSERT_TRUE(again.Step());
    EXPECT_TRUE(check->IsRun());
    EXPECT_FALSE(check->IsFinish());
    battle->alive.clear();
    // This loop has no frame limit, so the living units must be cleared before it or it would not
    // end.
    while (again.Step()) {
    }
    // The removed subscriber adds no further 1, and the remaining one hears a single report across
    // the forced end and the second run together.
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 2}));
}

TEST_F(GuideChecksTest, AClearedMultiCheckClearsItsChecksAndAGoneOneIsNeverCalledBack) {
    auto wait = std::make_shared<CWaitTime>();
    wait->WaitTime = 1;
    auto second = std::make_shared<CWaitTime>();
    {
        GuideMultiCheck multi;
        // Frames 0 to 3 are stepped here, 0.4 s of the first check's 1 s wait, so the multi-check
        // is cleared and destroyed while that check is still running. The 15 frames after the
        // scope add 1.5 s, enough for it to finish.
        EXPECT_EQ(RunMulti(multi, {wait, second}, 3), -1);
        multi.Clear();
        EXPECT_TRUE(multi.StartChecks.empty());
        EXPECT_TRUE(multi.OverChecks.empty());
    }
    h.RunFrames(15, kStep);  // the first check runs on and reports to no one
    EXPECT_TRUE(wait->IsFinish());
    EXPECT_FALSE(second->IsRun()) << "the next check was never started";
}

}  // namespace
}  // namespace wendle::test
