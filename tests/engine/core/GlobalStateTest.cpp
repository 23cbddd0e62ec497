// The global state registry: made once on first use, destroyed newest first by one reset,
// thread-safe creation, and the engine log's defaults.
#include <atomic>
#include <latch>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/Subscription.h"

namespace {

// What the states of this file did, in order ("+A" made, "-A" destroyed).
std::vector<std::string>& Journal() {
    // A plain static and not a registered state, so that a reset leaves it alone and destructors
    // can still write to it while the reset runs.
    static std::vector<std::string> journal;
    return journal;
}

// The character makes each use a type of its own, and with it a separate global state.
template <char Name>
struct Recorded {
    Recorded() { Journal().push_back(std::string("+") + Name); }
    ~Recorded() { Journal().push_back(std::string("-") + Name); }
    // Marks an object: a changed value shows that it is still the same one, 0 that it was made
    // anew.
    int value = 0;
};
using A = Recorded<'A'>;
using B = Recorded<'B'>;
using C = Recorded<'C'>;

// Needs A while it is made and while it goes.
struct NeedsA {
    // A is completed inside this constructor and so counts as older, although NeedsA was asked for
    // first.
    NeedsA() { eng::Global<A>().value += 1; }
    // If A had gone before, this call would make a new one and the journal would show 0 here
    // instead of 1.
    ~NeedsA() { Journal().push_back("-NeedsA saw A=" + std::to_string(eng::Global<A>().value)); }
};

// Makes C while it goes: the reset must destroy that too.
struct MakesCWhenGone {
    ~MakesCWhenGone() {
        Journal().push_back("-MakesCWhenGone");
        (void)eng::Global<C>();
    }
};

struct AsksForItself {
    // Asks for the state before its own construction has finished, so there is no object to hand
    // out yet.
    AsksForItself() { (void)eng::Global<AsksForItself>(); }
};

// Atomic because constructors could run on several threads at once if creation were not guarded;
// the journal has no lock and could not be used for this.
std::atomic<int> g_countedMade{0};
struct Counted {
    Counted() { g_countedMade.fetch_add(1); }
};

class GlobalStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the clearing, since the destructors it runs write to the journal
        // and would leave their lines to the test.
        eng::ResetGlobalState();
        Journal().clear();
    }
    void TearDown() override { eng::ResetGlobalState(); }
};

TEST_F(GlobalStateTest, MadeOnceOnFirstUseAndAgainAfterAReset) {
    EXPECT_FALSE(eng::HasGlobal<A>()) << "asking whether it exists makes nothing";
    A& first = eng::Global<A>();
    first.value = 7;
    EXPECT_EQ(&eng::Global<A>(), &first);
    EXPECT_TRUE(eng::HasGlobal<A>());
    EXPECT_EQ(eng::GlobalStateCount(), 1u);
    eng::ResetGlobalState();
    EXPECT_FALSE(eng::HasGlobal<A>());
    EXPECT_EQ(eng::GlobalStateCount(), 0u);
    // The value decides and not the address, as new memory may lie where the old object was.
    EXPECT_EQ(eng::Global<A>().value, 0) << "a new object with its defaults";
    EXPECT_EQ(Journal(), (std::vector<std::string>{"+A", "-A", "+A"}));
}

TEST_F(GlobalStateTest, TheResetDestroysNewestFirstAndWhatItMakesMeanwhile) {
    struct Case {
        const char* name;
        // A plain function pointer, which the lambdas convert to because they capture nothing.
        void (*make)();                    // what the test makes, in order
        std::vector<std::string> journal;  // after the reset
    };
    const Case cases[] = {
        {"creation order",
         [] {
             (void)eng::Global<A>();
             (void)eng::Global<B>();
             (void)eng::Global<C>();
         },
         {"+A", "+B", "+C", "-C", "-B", "-A"}},
        {"what a constructor needs is older and outlives it",
         [] { (void)eng::Global<NeedsA>(); },
         {"+A", "-NeedsA saw A=1", "-A"}},
        {"state made by a destructor goes too",
         [] {
             (void)eng::Global<A>();
             (void)eng::Global<MakesCWhenGone>();
         },
         {"+A", "-MakesCWhenGone", "+C", "-C", "-A"}},
    };
    for (const Case& c : cases) {
        // Drops the lines of the case before, so that the comparison covers this case alone.
        Journal().clear();
        c.make();
        eng::ResetGlobalState();
        EXPECT_EQ(Journal(), c.journal) << c.name;
        EXPECT_EQ(eng::GlobalStateCount(), 0u) << c.name;
    }
}

TEST_F(GlobalStateTest, EnlistedEntriesGoInOrderWithTheMadeOnesAndMayLeaveFirst) {
    // Static so that the callbacks, which capture nothing, can reach the local list through it.
    static std::vector<std::string>* order = nullptr;
    std::vector<std::string> seen;
    order = &seen;
    // Only the addresses of these serve as keys; their values are never used.
    static int keyOne, keyTwo, keyThree;
    eng::EnlistGlobal(&keyOne, [] { order->push_back("one"); });
    (void)eng::Global<A>();
    eng::EnlistGlobal(&keyTwo, [] { order->push_back("two"); });
    eng::EnlistGlobal(&keyThree, [] { order->push_back("three"); });
    eng::LeaveGlobal(&keyTwo);
    eng::LeaveGlobal(&keyTwo);                                          // not there any more: nothing
    eng::EnlistGlobal(&keyOne, [] { order->push_back("one again"); });  // moves to the newest place
    eng::ResetGlobalState();
    // After the moves the order of age is A, three, one again, and the reset goes through it
    // backwards. The replaced callback "one" and the departed "two" are never called.
    EXPECT_EQ(seen, (std::vector<std::string>{"one again", "three"}));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"+A", "-A"}));
    // The list it points to ends with this test.
    order = nullptr;
}

TEST_F(GlobalStateTest, AConstructorThatAsksForItsOwnStateFailsInsteadOfRecursing) {
    EXPECT_THROW((void)eng::Global<AsksForItself>(), std::logic_error);
    // The failed construction must leave no entry behind, neither a half-made object nor a count.
    EXPECT_FALSE(eng::HasGlobal<AsksForItself>());
    EXPECT_EQ(eng::GlobalStateCount(), 0u);
}

TEST_F(GlobalStateTest, ThreadsAskingAtOnceShareOneObject) {
    constexpr int kThreads = 8;
    // Holds the threads until all eight have arrived, which makes it likely that their first
    // requests overlap.
    std::latch start(kThreads);
    // Sized before the threads start; each writes its own element, so no lock is needed, and the
    // elements are read after the joins.
    std::vector<Counted*> seen(kThreads, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            seen[static_cast<size_t>(i)] = &eng::Global<Counted>();
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    // No reset clears this counter, so the expected 1 relies on no other test asking for Counted.
    EXPECT_EQ(g_countedMade.load(), 1);
    for (Counted* p : seen) {
        EXPECT_EQ(p, seen.front());
    }
}

TEST_F(GlobalStateTest, TheEngineLogGetsItsDefaultsBackAndKeepsItsListeners) {
    int heard = 0;
    // Declared after the counter it captures, so the listener is taken off before the counter
    // goes.
    eng::Subscription listener = eng::Logger::AddListener([&](eng::LogType, std::string_view) { ++heard; });
    eng::Logger::SetConsole(false);
    eng::Logger::SetFilter(eng::LogType::Error);
    eng::ResetGlobalState();
    EXPECT_EQ(eng::Logger::Filter(), eng::Logger::kDefaultFilter);
    EXPECT_TRUE(eng::Logger::Console());
    // The reset has switched the console back on; this keeps the line below out of the test's
    // output, while the listener still hears it.
    eng::Logger::SetConsole(false);
    eng::Logger::Write(eng::LogType::Log, "after the reset");
    EXPECT_EQ(heard, 1) << "a listener lives as long as its handle";
    EXPECT_TRUE(listener.Active());
}

}  // namespace
