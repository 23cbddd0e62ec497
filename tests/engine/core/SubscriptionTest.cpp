// Subscription handles of the frame loop and the engine log: removal when the handle goes,
// handles that outlive their source, and log listeners removed while another thread calls them.
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "support/EngineHarness.h"

namespace {

TEST(FrameHookTest, AHookLastsAsLongAsItsHandle) {
    struct Case {
        const char* name;
        void (*end)(eng::Subscription&);
    };
    const Case cases[] = {
        {"reset", [](eng::Subscription& s) { s.Reset(); }},
        {"destroyed", [](eng::Subscription& s) { [[maybe_unused]] eng::Subscription gone = std::move(s); }},
        {"assigned over", [](eng::Subscription& s) { s = eng::Subscription(); }},
    };
    for (const Case& c : cases) {
        eng::test::EngineHarness h;
        int runs = 0;
        eng::Subscription hook = h.GetEngine().Loop().Add(eng::Phase::LateUpdate, [&] { ++runs; });
        EXPECT_EQ(h.GetEngine().Loop().Count(eng::Phase::LateUpdate), 1u) << c.name;
        h.Frame();
        c.end(hook);
        EXPECT_FALSE(hook.Active()) << c.name;
        h.RunFrames(3);
        EXPECT_EQ(runs, 1) << c.name;
        EXPECT_EQ(h.GetEngine().Loop().Count(eng::Phase::LateUpdate), 0u) << c.name;
    }
}

TEST(FrameHookTest, AHookRemovedWhileItsPhaseRunsIsNotCalledAgain) {
    eng::test::EngineHarness h;
    std::vector<std::string> seen;
    eng::Subscription second;
    eng::Subscription first = h.GetEngine().Loop().Add(eng::Phase::Update, [&] {
        seen.push_back("first");
        first.Reset();   // itself, while it runs
        second.Reset();  // a later hook of the same phase
    });
    second = h.GetEngine().Loop().Add(eng::Phase::Update, [&] { seen.push_back("second"); });
    h.RunFrames(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
}

TEST(FrameHookTest, AHandleThatOutlivesItsEngineIsHarmless) {
    eng::Subscription hook;
    {
        eng::Engine engine;
        hook = engine.Loop().Add(eng::Phase::Update, [] {});
        EXPECT_TRUE(hook.Active());
    }
    EXPECT_FALSE(hook.Active());
    hook.Reset();
}

TEST(LogListenerTest, AListenerLastsAsLongAsItsHandleAndMayRemoveItself) {
    eng::test::LogCapture quiet;
    std::vector<std::string> heard;
    eng::Subscription self;
    self = eng::Logger::AddListener([&](eng::LogType, std::string_view text) {
        heard.emplace_back(text);
        self.Reset();  // from inside its own call: must neither wait for itself nor free itself
        heard.emplace_back("still here");
    });
    eng::Subscription other = eng::Logger::AddListener(
        [&](eng::LogType, std::string_view text) { heard.push_back("other " + std::string(text)); });
    eng::Logger::Write(eng::LogType::Warning, "one");
    eng::Logger::Write(eng::LogType::Warning, "two");
    other.Reset();
    eng::Logger::Write(eng::LogType::Warning, "three");
    EXPECT_EQ(heard, (std::vector<std::string>{"one", "still here", "other one", "other two"}));
}

TEST(LogListenerTest, RemovalWaitsForACallRunningOnAnotherThread) {
    // The writer thread stays inside the listener until released; the listener's state must
    // outlive that call, so the handle's reset may only return once the call is over.
    auto state = std::make_shared<std::atomic<bool>>(false);  // "the call has ended"
    std::promise<void> entered, release;
    std::shared_future<void> released = release.get_future().share();
    eng::Subscription listener = eng::Logger::AddListener([&, state](eng::LogType, std::string_view text) {
        if (text != "from the writer") {
            return;
        }
        entered.set_value();
        released.wait();
        state->store(true);
    });
    eng::Logger::SetConsole(false);
    std::thread writer([] { eng::Logger::Write(eng::LogType::Warning, "from the writer"); });
    entered.get_future().wait();
    std::future<bool> reset = std::async(std::launch::async, [&] {
        listener.Reset();
        return state->load();  // whether the call had ended when the reset returned
    });
    // The reset must still be waiting. The bounded look only catches a reset that returns too
    // early: one that waits as it should is never ready here, however slow the machine.
    EXPECT_EQ(reset.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout)
        << "the reset returned while the listener's call was still running";
    release.set_value();
    EXPECT_TRUE(reset.get()) << "the reset returned before the listener's call was over";
    writer.join();
    EXPECT_EQ(eng::Logger::ListenerCount(), 0u);
    eng::Logger::SetConsole(true);
}

}  // namespace
