// Comparable delegates with arguments, and UI events with their two kinds of listeners.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Delegate.h"
#include "engine/core/UiEvent.h"

namespace eng {
namespace {

// Shared by the handlers of all tests here and never cleared by itself, so a test that compares it
// must clear it first.
std::vector<std::string> g_log;

void FreeInt(int v) { g_log.push_back("free " + std::to_string(v)); }
void OtherInt(int v) { g_log.push_back("other " + std::to_string(v)); }

// The tag goes into the log line, which shows not just which method ran but on which object.
struct Target {
    std::string tag;
    void OnInt(int v) { g_log.push_back(tag + " " + std::to_string(v)); }
    void OnOther(int v) { g_log.push_back(tag + " other " + std::to_string(v)); }
    void OnConst(int v) const { g_log.push_back(tag + " const " + std::to_string(v)); }
};

using IntDelegate = Delegate<void(int)>;

TEST(DelegateTest, EqualityFollowsTheCallableNotItsBytes) {
    Target a{"a"}, b{"b"};
    // One closure object used for both sides of its row, so both delegates hold the same closure
    // type; with no captures there is nothing else to tell them apart.
    const auto captureless = [](int) {};
    struct Case {
        const char* what;
        IntDelegate x, y;
        bool equal;
    };
    // A bound method is equal only if object and method both match, and each of the two is varied
    // alone. Null counts as empty, and an empty delegate equals another empty one but not one with
    // a target.
    const std::vector<Case> cases = {
        {"same free function", IntDelegate(&FreeInt), IntDelegate(&FreeInt), true},
        {"two free functions", IntDelegate(&FreeInt), IntDelegate(&OtherInt), false},
        {"same method, same object", IntDelegate(&a, &Target::OnInt), IntDelegate(&a, &Target::OnInt), true},
        {"same method, two objects", IntDelegate(&a, &Target::OnInt), IntDelegate(&b, &Target::OnInt), false},
        {"two methods, one object", IntDelegate(&a, &Target::OnInt), IntDelegate(&a, &Target::OnOther), false},
        {"const method", IntDelegate(static_cast<const Target*>(&a), &Target::OnConst),
         IntDelegate(static_cast<const Target*>(&a), &Target::OnConst), true},
        {"captureless lambda twice", IntDelegate(captureless), IntDelegate(captureless), true},
        {"pointer captures, one object", IntDelegate([p = &a](int v) { p->OnInt(v); }),
         IntDelegate([p = &a](int v) { p->OnInt(v); }), false},  // two closure types
        {"empty and null", IntDelegate(), IntDelegate(nullptr), true},
        {"empty and function", IntDelegate(), IntDelegate(&FreeInt), false},
        {"method and function", IntDelegate(&a, &Target::OnInt), IntDelegate(&FreeInt), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.x == c.y, c.equal) << c.what;
    }
    // One closure type made twice over the same pointer compares by value.
    auto make = [](Target* t) { return IntDelegate([t](int v) { t->OnInt(v); }); };
    // The helper contains a single lambda expression, so its calls share one closure type and the
    // captured pointer decides: equal for the same object, different for two.
    EXPECT_TRUE(make(&a) == make(&a));
    EXPECT_FALSE(make(&a) == make(&b));
    // A float capture has no single representation: only copies are equal.
    auto withFloat = [](float f) { return IntDelegate([f](int) { (void)f; }); };
    // Bytes cannot decide equality for floats: 0.0 and -0.0 are equal with different bytes. Two
    // delegates made separately from 1.5 therefore differ, while a copy equals its source.
    const IntDelegate f1 = withFloat(1.5f);
    const IntDelegate f1copy = f1;
    EXPECT_TRUE(f1 == f1copy);
    EXPECT_FALSE(f1 == withFloat(1.5f));
}

TEST(DelegateTest, EveryKindReceivesItsArguments) {
    g_log.clear();
    Target a{"a"};
    IntDelegate{&FreeInt}(1);
    IntDelegate{&a, &Target::OnInt}(2);
    IntDelegate{static_cast<const Target*>(&a), &Target::OnConst}(3);
    IntDelegate{[](int v) { g_log.push_back("lambda " + std::to_string(v)); }}(4);
    IntDelegate{}(5);  // empty: nothing
    // A second signature, with a reference and two arguments. The literal becomes a temporary
    // string that lives until the call has returned, so the handler may read it.
    Delegate<void(const std::string&, int)>{
        [](const std::string& s, int n) { g_log.push_back(s + std::to_string(n)); }}("two ", 6);
    // Six calls leave five lines, as the empty delegate adds none.
    EXPECT_EQ(g_log, (std::vector<std::string>{"free 1", "a 2", "a const 3", "lambda 4", "two 6"}));
}

TEST(UiEventTest, LayoutListenersRunFirstAndSurviveRemoveAll) {
    g_log.clear();
    Target layout{"layout"}, code{"code"};
    UiEvent<int> e;
    // This listener is added before the layout one, so "layout 1" in first place comes from the
    // kind of listener and not from the order of adding.
    e.AddListener(IntDelegate(&code, &Target::OnInt));
    e.AddLayoutListener(IntDelegate(&layout, &Target::OnInt));
    e.AddListener(IntDelegate(&FreeInt));
    e.Invoke(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"layout 1", "code 1", "free 1"}));

    e.RemoveAllListeners();
    g_log.clear();
    e.Invoke(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"layout 2"}));
    // The counts are kept per kind: removing all took the two run-time listeners and left the
    // layout one.
    EXPECT_EQ(e.ListenerCount(), 0u);
    EXPECT_EQ(e.LayoutListenerCount(), 1u);
}

TEST(UiEventTest, RemoveByIdentityTakesOnlyTheEqualHandlers) {
    g_log.clear();
    Target a{"a"}, b{"b"};
    UiEvent<int> e;
    e.AddListener(IntDelegate(&a, &Target::OnInt));
    e.AddListener(IntDelegate(&b, &Target::OnInt));
    e.AddListener(IntDelegate(&a, &Target::OnInt));  // added twice: both go
    e.AddLayoutListener(IntDelegate(&a, &Target::OnInt));
    e.RemoveListener(IntDelegate(&a, &Target::OnInt));  // run-time ones only
    e.Invoke(7);
    // Of the run-time listeners a, b, a only b is left. The "a 7" comes from the equal layout
    // listener, which RemoveListener does not touch and which runs first.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a 7", "b 7"}));
}

struct SelfRemover {
    UiEvent<int>* event = nullptr;
    int runs = 0;
    void Run(int) {
        ++runs;
        // Builds a new delegate instead of keeping the one that was added; the removal finds its
        // match by equality of object and method.
        event->RemoveListener(IntDelegate(this, &SelfRemover::Run));
        event->AddListener(IntDelegate(&FreeInt));  // added while running: next time
    }
};

TEST(UiEventTest, AHandlerMayRemoveItselfWhileTheEventRuns) {
    g_log.clear();
    UiEvent<int> e;
    SelfRemover r{&e};
    Target after{"after"};
    e.AddListener(IntDelegate(&r, &SelfRemover::Run));
    e.AddListener(IntDelegate(&after, &Target::OnInt));
    e.Invoke(1);
    EXPECT_EQ(r.runs, 1);
    // Removing the running handler must not make the loop skip the one behind it, and the handler
    // added meanwhile must not run yet.
    EXPECT_EQ(g_log, (std::vector<std::string>{"after 1"}));
    g_log.clear();
    e.Invoke(2);
    EXPECT_EQ(r.runs, 1);
    // The added function stands behind the older listener. A second run of the removed handler
    // would have raised the count to 2.
    EXPECT_EQ(g_log, (std::vector<std::string>{"after 2", "free 2"}));
}

}  // namespace
}  // namespace eng
