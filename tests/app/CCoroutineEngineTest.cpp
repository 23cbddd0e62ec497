// The routine engine: routines side by side, the late-frame queue, the one-by-one runner and the
// deferred destruction.
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/CCoroutineEngine.h"
#include "app/CObjectManager.h"
#include "app/TestCoCmd.h"
#include "engine/scene/Scene.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

/// One thing a command did: what, in which frame, in which phase.
struct Entry {
    std::string what;
    int64_t frame;
    eng::Phase phase;
    // Compares all three fields, so an entry with the right text in the wrong frame or phase still
    // fails.
    bool operator==(const Entry&) const = default;
};

int64_t FrameNow() { return eng::Engine::Current()->GetClock().FrameCount(); }
eng::Phase PhaseNow() { return eng::Engine::Current()->CurrentPhase(); }

/// Logs its start and each step; each step waits one frame; `onStart` runs in its first step.
class Recorder final : public IQueueCmd {
public:
    Recorder(std::string name, std::vector<Entry>& log, int steps, std::function<void()> onStart = {})
        : name_(std::move(name)), log_(log), steps_(steps), onStart_(std::move(onStart)) {}
    eng::Routine Execute() override {
        log_.push_back({name_ + " start", FrameNow(), PhaseNow()});
        if (onStart_) {
            onStart_();
        }
        // With two steps the log reads start, step 1, step 2, end. Nothing is awaited after the
        // last step, so it shares its frame with the end; with no steps, start and end share one.
        for (int i = 1; i <= steps_; ++i) {
            co_await eng::NextFrame{};
            log_.push_back({name_ + " step " + std::to_string(i), FrameNow(), PhaseNow()});
        }
        log_.push_back({name_ + " end", FrameNow(), PhaseNow()});
    }

private:
    std::string name_;
    std::vector<Entry>& log_;
    int steps_;
    std::function<void()> onStart_;
};

/// Counts its destruction and logs which object it was on.
class Doomed final : public eng::Component {
public:
    std::vector<std::string>* log = nullptr;
    int destroyed = 0;

protected:
    void OnDestroy() override {
        ++destroyed;
        if (log) {
            // Writes name and frame as in "a@3", which lets one string prove both the order and
            // the moment of a destruction. Without a list only the counter moves.
            log->push_back(GameObject().name() + "@" + std::to_string(FrameNow()));
        }
    }
};

class CCoroutineEngineTest : public ::testing::Test {
protected:
    eng::test::EngineHarness h;
    CObjectManager mgr;
    // Created through the manager, which is declared above it. The fixture's own pointer keeps the
    // object usable after Dispose, when the manager no longer returns it.
    std::shared_ptr<CCoroutineEngine> engine = mgr.CreateSingleT<CCoroutineEngine>();
    eng::Scene& scene = h.GetEngine().Get<eng::Scene>();
    std::vector<Entry> log;

    std::shared_ptr<Recorder> Cmd(const std::string& name, int steps, std::function<void()> onStart = {}) {
        return std::make_shared<Recorder>(name, log, steps, std::move(onStart));
    }
    Doomed* Object(const std::string& name, std::vector<std::string>* died) {
        Doomed* d = scene.CreateObject(name)->AddComponent<Doomed>();
        d->log = died;
        return d;
    }
};

TEST_F(CCoroutineEngineTest, QueuedCommandsStartTogetherInTheLateFrameInQueueOrder) {
    h.Frame();
    const int64_t f = FrameNow() + 1;  // the frame they are queued for
    engine->AddQueueCmd(Cmd("a", 2, [this] { engine->AddQueueCmd(Cmd("d", 1), false); }), false);
    engine->AddQueueCmd(Cmd("b", 2), false);
    std::thread other([this] { engine->AddQueueCmd(Cmd("c", 1), false); });
    // Joining before the frame runs fixes the order: c is queued from another thread, yet surely
    // after b.
    other.join();
    EXPECT_TRUE(log.empty()) << "nothing starts before the late frame";
    h.Frame();
    const auto late = eng::Phase::LateUpdate;
    const auto due = eng::Phase::Routines;
    // d comes last because it is queued only when a starts, and b and c are already waiting by
    // then.
    EXPECT_EQ(log, (std::vector<Entry>{
                       {"a start", f, late}, {"b start", f, late}, {"c start", f, late}, {"d start", f, late}}))
        << "one queued by a starting routine's first step starts in the same late frame";
    h.RunFrames(2);
    // Skips the four starts checked above. Within a frame the routines go on in the order they
    // started, now in the routine phase instead of the late frame.
    EXPECT_EQ(std::vector<Entry>(log.begin() + 4, log.end()), (std::vector<Entry>{{"a step 1", f + 1, due},
                                                                                  {"b step 1", f + 1, due},
                                                                                  {"c step 1", f + 1, due},
                                                                                  {"c end", f + 1, due},
                                                                                  {"d step 1", f + 1, due},
                                                                                  {"d end", f + 1, due},
                                                                                  {"a step 2", f + 2, due},
                                                                                  {"a end", f + 2, due},
                                                                                  {"b step 2", f + 2, due},
                                                                                  {"b end", f + 2, due}}))
        << "their routines then run side by side";
}

TEST_F(CCoroutineEngineTest, OneByOneCommandsNeverOverlapAndAdvanceEverySecondFrame) {
    h.Frame();
    const int64_t f = FrameNow() + 1;
    engine->AddQueueCmd(Cmd("x", 2), true);
    std::thread other([this] { engine->AddQueueCmd(Cmd("y", 1), true); });
    other.join();
    EXPECT_TRUE(engine->HasOneByOne());
    h.Frame();
    h.Frame();
    // Called while x is still under way: it must neither cut x short nor drop y, which is still
    // waiting.
    engine->StopAll();  // the one-by-one runner is not affected
    ASSERT_TRUE(h.RunUntil([&] { return !engine->HasOneByOne(); }, 50));
    std::vector<std::pair<std::string, int64_t>> seen;
    for (const Entry& e : log) {
        seen.emplace_back(e.what, e.frame);
    }
    // Each one-frame wait takes two frames here: x starts at f and steps at f+2 and f+4. y starts
    // one frame after x ends, at f+5, so the two never share a frame.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int64_t>>{{"x start", f},
                                                                  {"x step 1", f + 2},
                                                                  {"x step 2", f + 4},
                                                                  {"x end", f + 4},
                                                                  {"y start", f + 5},
                                                                  {"y step 1", f + 7},
                                                                  {"y end", f + 7}}));
}

TEST_F(CCoroutineEngineTest, TheSampleCommandsWaitAsTheySay) {
    struct Case {
        const char* name;
        std::shared_ptr<IQueueCmd> cmd;
        int frames;  // frames from the start to the end at 60 frames a second
    };
    const Case cases[] = {{"TestCoCmd", std::make_shared<TestCoCmd>(), 61},
                          {"TestCoCmdBar", std::make_shared<TestCoCmdBar>(), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int64_t ended = -1;
        // Awaits the command from a routine of the test's own, which is how its end can be noted.
        // The lambda has to stay alive until then, since the routine reads its captures through
        // it.
        auto wrap = [&]() -> eng::Routine {
            co_await c.cmd->Execute();
            ended = FrameNow();
        };
        const int64_t start = FrameNow();
        engine->Execute(wrap());
        ASSERT_TRUE(h.RunUntil([&] { return ended >= 0; }, 200));
        EXPECT_EQ(ended - start, c.frames);
    }
}

TEST_F(CCoroutineEngineTest, StopAndStopAllEndRoutinesAndEmptyTheLateFrameQueue) {
    int a = 0, b = 0;
    auto loop = [](int& n) -> eng::Routine {
        for (;;) {
            ++n;
            co_await eng::NextFrame{};
        }
    };
    eng::RoutineHandle ha = engine->Execute(loop(a));
    engine->Execute(loop(b));
    h.Frame();
    engine->Stop(ha);
    h.Frame();
    // Execute runs the first pass at once, so both counters stand at 1 before a frame has run. The
    // first frame makes them 2; then a is stopped and only b reaches 3.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    engine->AddQueueCmd(Cmd("never", 1), false);
    engine->StopAll();
    h.RunFrames(2);
    EXPECT_EQ(b, 3);
    EXPECT_TRUE(log.empty()) << "StopAll empties the late-frame queue";
}

TEST_F(CCoroutineEngineTest, SafeDestroyDestroysOnePerFrameLastFirstAndSkipsWhatIsGone) {
    std::vector<std::string> died;
    Doomed* a = Object("a", &died);
    Doomed* b = Object("b", &died);
    Doomed* c = Object("c", &died);
    Doomed* d = Object("d", &died);
    eng::Ref<Doomed> cRef = c;
    const int64_t f = FrameNow() + 1;
    engine->SafeDestroy(&a->GameObject());
    std::thread other([&] { engine->SafeDestroy(b); });  // a component, from another thread
    other.join();
    engine->SafeDestroy(&c->GameObject());
    engine->SafeDestroy(&c->GameObject());
    engine->SafeDestroy(&d->GameObject());
    eng::DestroyImmediate(&d->GameObject());  // destroyed meanwhile
    // Drops the entry that d left when it was destroyed directly, so only the deferred
    // destructions are compared.
    died.clear();
    h.RunFrames(5);
    // The list holds a, b, c, c, d and is worked from the end, one entry a frame. d is already
    // gone and uses up frame f, c dies at f+1, its second entry uses up f+2, then b and a follow
    // at f+3 and f+4.
    EXPECT_EQ(died, (std::vector<std::string>{"c@" + std::to_string(f + 1), "b@" + std::to_string(f + 3),
                                              "a@" + std::to_string(f + 4)}));
    engine->SafeDestroyUnusedObject();  // an empty list: nothing happens
    EXPECT_FALSE(cRef);
}

TEST_F(CCoroutineEngineTest, DisposalStopsEverythingAndDestroysEveryRecordedObjectAtOnceLastFirst) {
    std::vector<std::string> died;
    Doomed* a = Object("a", &died);
    Doomed* b = Object("b", &died);
    int steps = 0;
    auto loop = [&]() -> eng::Routine {
        for (;;) {
            ++steps;
            co_await eng::NextFrame{};
        }
    };
    engine->Execute(loop());
    engine->AddQueueCmd(Cmd("late", 1), false);
    engine->AddQueueCmd(Cmd("serial", 3), true);
    engine->SafeDestroy(&a->GameObject());
    engine->SafeDestroy(&b->GameObject());
    // No frame has run yet, so the queued commands have not started and the loop has made only its
    // first pass, the one inside Execute.
    engine->Dispose();
    h.RunFrames(3);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(log.empty()) << "no queued command starts";
    EXPECT_FALSE(engine->HasOneByOne()) << "the one-by-one runner went with the driver";
    EXPECT_EQ(scene.Find("CCoroutineEngineLoop"), nullptr);
    // Both carry the same frame, whereas the deferred list would have needed one frame for each.
    EXPECT_EQ(died, (std::vector<std::string>{"b@1", "a@1"})) << "all at once, last recorded first";
    EXPECT_EQ(mgr.GetSingleT<CCoroutineEngine>(), nullptr);
    // The object still exists through the fixture's pointer, so the call itself is valid; the
    // command must simply never start.
    std::thread late([this] { engine->AddQueueCmd(Cmd("after", 1), true); });  // no runner left to reach
    late.join();
    h.RunFrames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(engine->HasOneByOne());
}

}  // namespace
}  // namespace wendle::test
