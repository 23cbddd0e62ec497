// Comparable actions: which two actions are "the same", whatever the bytes around their callables hold.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/design/Action.h"

namespace wendle {
namespace {

int g_runs = 0;

void FreeA() { ++g_runs; }
void FreeB() { ++g_runs; }

struct Obj {
    int n = 0;
    void A() { ++n; }
    void B() { ++n; }
    void C() const {}
};

/// A function object with padding between its members and a comparison of its own.
struct Padded {
    int* counter;
    char tag;
    void operator()() const { ++*counter; }
    bool operator==(const Padded& o) const { return counter == o.counter && tag == o.tag; }
};

/// Fills the stack below the caller with `pattern`, so that bytes nobody writes (the one byte
/// of an empty closure, padding) differ between two constructions made after two calls.
[[gnu::noinline]] void DirtyStack(unsigned char pattern) {
    volatile unsigned char junk[4096];
    for (auto& b : junk) {
        b = pattern;
    }
}

/// A Padded whose padding bytes hold `fill`.
Padded PaddedWith(int* counter, char tag, unsigned char fill) {
    alignas(Padded) unsigned char raw[sizeof(Padded)];
    std::memset(raw, fill, sizeof raw);
    auto* p = reinterpret_cast<Padded*>(raw);
    p->counter = counter;
    p->tag = tag;
    Padded out;
    std::memcpy(static_cast<void*>(&out), raw, sizeof out);
    return out;
}

TEST(ActionTest, ActionsMadeTwiceFromOneCallableAreEqual) {
    Obj x;
    int counter = 0;
    const auto captureless = [] { ++g_runs; };
    struct Case {
        const char* name;
        std::function<Action(unsigned char)> make;  // a new action; the argument fills what it can
    };
    const std::vector<Case> cases = {
        {"free function", [](unsigned char) { return Action(&FreeA); }},
        {"member function", [&](unsigned char) { return Action(&x, &Obj::A); }},
        {"const member function", [&](unsigned char) { return Action(static_cast<const Obj*>(&x), &Obj::C); }},
        {"captureless lambda", [&](unsigned char) { return Action(captureless); }},
        {"pointer capture", [&](unsigned char) { return Action([o = &x] { o->A(); }); }},
        {"function object with its own ==", [&](unsigned char p) { return Action(PaddedWith(&counter, 'k', p)); }},
    };
    for (const Case& c : cases) {
        DirtyStack(0x00);
        const Action first = c.make(0x00);
        for (unsigned char pattern : {0xFF, 0xA5, 0x5A, 0x01}) {
            DirtyStack(pattern);
            const Action again = c.make(pattern);
            EXPECT_TRUE(first == again) << c.name << ", made after filling with " << int(pattern);
        }
    }
}

TEST(ActionTest, DifferentCallablesAreNotEqual) {
    Obj x, y;
    int counter = 0, other = 0;
    const auto one = [] { ++g_runs; };
    const auto two = [] { ++g_runs; };  // same body, another closure type
    struct Case {
        const char* name;
        Action a, b;
    };
    const std::vector<Case> cases = {
        {"two free functions", Action(&FreeA), Action(&FreeB)},
        {"one method, two objects", Action(&x, &Obj::A), Action(&y, &Obj::A)},
        {"two methods, one object", Action(&x, &Obj::A), Action(&x, &Obj::B)},
        {"two captureless lambdas", Action(one), Action(two)},
        {"pointer captures of two objects", Action([o = &x] { o->A(); }), Action([o = &y] { o->A(); })},
        {"function objects that differ", Action(Padded{&counter, 'a'}), Action(Padded{&other, 'a'})},
        {"function object and lambda", Action(Padded{&counter, 'a'}), Action(one)},
        {"free function and empty", Action(&FreeA), Action()},
        {"method and free function", Action(&x, &Obj::A), Action(&FreeA)},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.a == c.b) << c.name;
        EXPECT_FALSE(c.b == c.a) << c.name;
    }
    EXPECT_TRUE(Action() == Action(nullptr));
}

TEST(ActionTest, CapturesWithoutAComparableValueCompareByIdentity) {
    int counter = 0;
    // A float has no single representation per value (0.0 and -0.0 compare equal), a char
    // next to a pointer leaves padding, and a reference capture is no value at all: none of
    // them can be compared by bytes.
    auto withFloat = [](float f) { return Action([f] { g_runs += static_cast<int>(f); }); };
    auto withPadding = [&counter](char c) { return Action([p = &counter, c] { *p += c; }); };
    auto byReference = [&counter] { return Action([&counter] { ++counter; }); };
    struct Case {
        const char* name;
        Action made;
        Action madeAgain;  // from the same values, separately
    };
    const std::vector<Case> cases = {
        {"float capture", withFloat(1.5f), withFloat(1.5f)},
        {"padded captures", withPadding('x'), withPadding('x')},
        {"reference capture", byReference(), byReference()},
    };
    for (const Case& c : cases) {
        const Action copy = c.made;
        Action assigned;
        assigned = c.made;
        EXPECT_TRUE(copy == c.made) << c.name;
        EXPECT_TRUE(assigned == c.made) << c.name;
        EXPECT_FALSE(c.madeAgain == c.made) << c.name << ": an action made on its own is another action";
    }
    g_runs = 0;
    withFloat(2.0f)();
    withPadding(3)();
    byReference()();
    EXPECT_EQ(g_runs, 2);
    EXPECT_EQ(counter, 4);
}

TEST(ActionTest, EveryKindRunsItsCallable) {
    Obj x;
    int counter = 0;
    g_runs = 0;
    Action{&FreeA}();
    Action{[] { ++g_runs; }}();
    Action{&x, &Obj::B}();
    Action{Padded{&counter, 'z'}}();
    Action{PaddedWith(&counter, 'z', 0xEE)}();
    Action{}();  // empty: nothing
    EXPECT_EQ(g_runs, 2);
    EXPECT_EQ(x.n, 1);
    EXPECT_EQ(counter, 2);
    EXPECT_FALSE(Action());
    EXPECT_TRUE(Action{&FreeA});
}

}  // namespace
}  // namespace wendle
