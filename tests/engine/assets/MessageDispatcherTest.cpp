// The typed message dispatcher with its listener groups, and the scheduler of asynchronous
// operations.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/EventGroup.h"
#include "engine/assets/MessageDispatcher.h"
#include "engine/assets/OperationSystem.h"
#include "engine/core/GlobalState.h"
#include "support/EngineHarness.h"

namespace eng::test {
namespace {

// Exercises two globally shared services: the message dispatcher, reached through listener groups,
// and the scheduler that drives asynchronous operations. In the dispatcher tests each listener
// appends a word to the fixture's `heard`, so one comparison of that vector checks who was called,
// how often and in what order. The fixture starts the dispatcher before each test, since a message
// sent earlier is dropped. The scheduler test runs frames through the harness and reads the
// counters of an operation that ends itself from its own update.
struct Ping : BareMessage<Ping> {
    [[nodiscard]] const char* ClassName() const override { return "Ping"; }
};
struct Pong : IEventMessage {
    int value = 0;
    [[nodiscard]] const char* ClassName() const override { return "Pong"; }
};

class MessageDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { MessageDispatcher::Initialize(); }
    EngineHarness h;
    std::vector<std::string> heard;
};

TEST_F(MessageDispatcherTest, AMessageReachesTheListenersOfItsOwnClassInOrder) {
    EventGroup a;
    EventGroup b;
    a.AddListener<Ping>([this](const IEventMessage& m) { heard.push_back(std::string("a ") + m.ClassName()); });
    b.AddListener<Pong>([this](const IEventMessage& m) {
        // The cast is unchecked: it relies on a listener registered for Pong being handed nothing
        // but Pong messages.
        heard.push_back("b pong " + std::to_string(static_cast<const Pong&>(m).value));
    });
    b.AddListener<Ping>([this](const IEventMessage&) { heard.push_back("b ping"); });
    Ping::SendEventMessage();
    Pong pong;
    pong.value = 7;
    MessageDispatcher::SendMessage(pong);
    // Both Ping listeners come first, in the order they registered, although b's Pong listener was
    // added between them; the Pong went out with the second send.
    EXPECT_EQ(heard, (std::vector<std::string>{"a Ping", "b ping", "b pong 7"}));
}

TEST_F(MessageDispatcherTest, AGroupDroppedAtOnceRemovesAllItsRegistrations) {
    EventGroup group;
    group.AddListener<Ping>([this](const IEventMessage&) { heard.push_back("ping"); });
    group.AddListener<Pong>([this](const IEventMessage&) { heard.push_back("pong"); });
    EventGroup other;
    other.AddListener<Ping>([this](const IEventMessage&) { heard.push_back("other"); });
    // Counts registrations, not groups: two of `group` and one of `other`.
    EXPECT_EQ(MessageDispatcher::ListenerCount(), 3u);
    group.RemoveAllListener();
    EXPECT_EQ(group.Count(), 0u);
    Ping::SendEventMessage();
    MessageDispatcher::SendMessage(Pong{});
    EXPECT_EQ(heard, (std::vector<std::string>{"other"}));
    {
        EventGroup gone;
        gone.AddListener<Pong>([this](const IEventMessage&) { heard.push_back("gone"); });
    }
    MessageDispatcher::SendMessage(Pong{});
    EXPECT_EQ(heard, (std::vector<std::string>{"other"})) << "a group that goes takes its listeners along";
}

TEST_F(MessageDispatcherTest, AMessageNobodyListensToDoesNothingAndOneBeforeTheStartIsDropped) {
    MessageDispatcher::SendMessage(Pong{});  // no listener: nothing happens, nothing is logged
    // Undoes what SetUp did, so the group below registers and the message is sent with no
    // dispatcher started.
    ResetGlobalState();
    EXPECT_FALSE(MessageDispatcher::IsInitialized());
    EventGroup group;
    group.AddListener<Ping>([this](const IEventMessage&) { heard.push_back("ping"); });
    LogCapture log;
    Ping::SendEventMessage();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(log.Contains("message Ping sent before the dispatcher started"));
}

TEST_F(MessageDispatcherTest, AListenerMayRemoveAnotherOrAddOneWhileAMessageIsSent) {
    EventGroup first;
    EventGroup second;
    EventGroup late;
    // `second` registered later, so its listener is still due when this one removes it in the
    // middle of the send; `late` joins during the same send and must not hear it.
    first.AddListener<Ping>([&](const IEventMessage&) {
        heard.push_back("first");
        second.RemoveAllListener();
        late.AddListener<Ping>([this](const IEventMessage&) { heard.push_back("late"); });
    });
    second.AddListener<Ping>([this](const IEventMessage&) { heard.push_back("second"); });
    Ping::SendEventMessage();
    EXPECT_EQ(heard, (std::vector<std::string>{"first"})) << "removed: not called; added: hears the next";
    late.RemoveAllListener();
    first.RemoveAllListener();
}

// Counts its calls and ends when told.
class CountingOperation final : public GameAsyncOperation {
public:
    int starts = 0;
    int updates = 0;
    int aborts = 0;
    int endAfter = -1;  // updates before it succeeds; -1 never
    bool failIt = false;

protected:
    void OnStart() override { ++starts; }
    void OnUpdate() override {
        // Counts before comparing, so `endAfter` of 3 ends the operation in its third update. The
        // count is never below 1 here, which is why -1 cannot match.
        if (++updates == endAfter) {
            if (failIt) {
                Fail("broken");
            } else {
                Succeed();
            }
        }
    }
    void OnAbort() override { ++aborts; }
};

TEST(OperationSystemTest, AnOperationStartsOnceAndIsUpdatedEveryFrameUntilItEnds) {
    EngineHarness h;
    OperationSystem& ops = OperationSystem::Get();
    auto ok = std::make_shared<CountingOperation>();
    ok->endAfter = 3;
    auto bad = std::make_shared<CountingOperation>();
    bad->endAfter = 2;
    bad->failIt = true;
    ops.StartOperation(ok);
    ops.StartOperation(bad);
    ops.StartOperation(ok);  // already started: ignored
    // No frame has run yet, so OnStart is called from within StartOperation itself.
    EXPECT_EQ(ok->starts, 1);
    EXPECT_EQ(ok->Status(), EOperationStatus::Processing);
    // Five frames are more than either operation needs: counts that stay at 3 and 2 show that an
    // ended one is no longer updated.
    h.RunFrames(5);
    EXPECT_EQ(ok->updates, 3);
    EXPECT_EQ(ok->Status(), EOperationStatus::Succeed);
    EXPECT_EQ(bad->updates, 2);
    EXPECT_EQ(bad->Status(), EOperationStatus::Failed);
    EXPECT_EQ(bad->Error(), "broken");
    EXPECT_EQ(ops.Count(), 0u);

    auto endless = std::make_shared<CountingOperation>();
    ops.StartOperation(endless);
    h.RunFrames(2);
    ops.AbortAll();
    EXPECT_EQ(endless->aborts, 1);
    EXPECT_EQ(ops.Count(), 0u);
}

}  // namespace
}  // namespace eng::test
