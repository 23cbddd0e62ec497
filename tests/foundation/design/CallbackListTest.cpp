// Callback lists: order, subscription handles, and changes made while firing.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/design/CallbackList.h"

namespace wendle {
namespace {

// Exercises lists whose listeners stay only as long as their subscription handle: resetting,
// overwriting or destroying the handle removes the listener, and the list itself may go first.
// Other tests change the list from inside a running listener, where a removal counts at once, an
// addition waits for the next fire, and the running callable stays alive until it returns.
TEST(CallbackListTest, ListenersChangedWhileFiringTakeEffectSafely) {
    CallbackList<int> list;
    std::vector<std::string> seen;
    // Declared before the first listener is added, because that listener captures both by
    // reference and changes them while it runs.
    eng::Subscription second, late;
    eng::Subscription first = list.Add([&](int v) {
        seen.push_back("a" + std::to_string(v));
        second.Reset();                                                               // skipped in this fire
        late = list.Add([&](int w) { seen.push_back("late" + std::to_string(w)); });  // runs from the next fire
    });
    second = list.Add([&](int v) { seen.push_back("b" + std::to_string(v)); });
    eng::Subscription none = list.Add(nullptr);
    EXPECT_FALSE(none) << "an empty callback is not added";
    EXPECT_EQ(list.Count(), 2u);
    list.Invoke(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1"}));
    // Left in place, the first listener would log a2 in the next fire and replace the late handle,
    // removing the listener that is to be seen.
    first.Reset();
    seen.clear();
    list.Invoke(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"late2"}));
    list.Clear();
    EXPECT_TRUE(list.Empty());
    EXPECT_FALSE(late.Active()) << "a cleared listener's handle no longer owns it";
}

TEST(CallbackListTest, HandlesRemoveTheirListenerWhenTheyGo) {
    struct Case {
        const char* name;
        void (*end)(eng::Subscription&);  // how the handle lets go
    };
    const Case cases[] = {
        {"destroyed", [](eng::Subscription& s) { [[maybe_unused]] eng::Subscription gone = std::move(s); }},
        {"reset", [](eng::Subscription& s) { s.Reset(); }},
        {"assigned over", [](eng::Subscription& s) { s = eng::Subscription(); }},
    };
    for (const Case& c : cases) {
        CallbackList<> list;
        int calls = 0;
        eng::Subscription s = list.Add([&] { ++calls; });
        eng::Subscription moved = std::move(s);
        EXPECT_FALSE(s) << c.name << ": a moved-from handle owns nothing";
        s.Reset();  // and resetting it removes nothing
        list.Invoke();
        EXPECT_EQ(calls, 1) << c.name;
        // By now moved is the only owner, so ending it must empty the list and keep calls at 1 in
        // the next fire.
        c.end(moved);
        EXPECT_TRUE(list.Empty()) << c.name;
        list.Invoke();
        EXPECT_EQ(calls, 1) << c.name;
    }
}

TEST(CallbackListTest, AHandleThatOutlivesItsListIsHarmless) {
    eng::Subscription s;
    {
        CallbackList<> list;
        s = list.Add([] {});
        EXPECT_TRUE(s.Active());
    }
    EXPECT_FALSE(s.Active());
    s.Reset();  // the list is gone: nothing to reach
}

TEST(CallbackListTest, AListenerThatRemovesItselfKeepsItsStateUntilItReturns) {
    // The listener's state lives in its callable (a heap-held capture); removing itself must not
    // free it while it still runs.
    CallbackList<> list;
    std::vector<int> seen;
    eng::Subscription self;
    auto state = std::make_shared<std::vector<int>>(std::vector<int>{1, 2, 3});
    // The vector pointer and pad are held by value inside the callable, so reading them after
    // Reset() shows that it still exists: 1, 2, 3 come from state and 64 is the length of pad.
    self = list.Add([&self, &seen, state, pad = std::string(64, 'x')] {
        self.Reset();
        seen.insert(seen.end(), state->begin(), state->end());
        seen.push_back(static_cast<int>(pad.size()));
    });
    list.Invoke();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 64}));
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(state.use_count(), 1) << "the callable is released once the fire is over";
}

TEST(CallbackListTest, DestroyingTheListInsideAFireCallsNoOneElse) {
    auto list = std::make_unique<CallbackList<>>();
    std::vector<std::string> seen;
    eng::Subscription first = list->Add([&] {
        seen.push_back("first");
        // Invoke is still on the call stack when the list dies here, and it must return without
        // going on to the second listener.
        list.reset();
    });
    eng::Subscription second = list->Add([&] { seen.push_back("second"); });
    list->Invoke();
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(second.Active());
}

}  // namespace
}  // namespace wendle
