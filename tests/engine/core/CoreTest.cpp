// Engine core: clock, frame phases, type registry, type names, lives.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Life.h"
#include "engine/core/Result.h"
#include "engine/core/Subscription.h"
#include "engine/core/TypeName.h"
#include "engine/core/TypeRegistry.h"
#include "support/EngineHarness.h"

namespace demo {
// Kind returns 0, 1 or 2 down the chain, so a test holding a Base pointer can tell which class was
// really made.
struct Base {
    virtual ~Base() = default;
    virtual int Kind() const { return 0; }
};
struct Mid : Base {
    int Kind() const override { return 1; }
};
struct Leaf : Mid {
    int Kind() const override { return 2; }
};
// Its argument has a namespace of its own, which shows what happens to qualified names inside the
// angle brackets.
template <class T>
struct Box {};
}  // namespace demo

namespace {

TEST(ClockTest, GameTimeScalesRealTimeDoesNot) {
    eng::test::EngineHarness h;
    auto& c = h.GetEngine().GetClock();
    h.RunFrames(30, 0.1);
    // The first 30 frames ran at scale 1 and gave 3.0 s on both counts. The 10 frames at scale 0
    // still count as frames and add 1.0 s of unscaled time, while game time stands still.
    c.SetTimeScale(0);
    h.RunFrames(10, 0.1);
    EXPECT_EQ(c.FrameCount(), 40);
    EXPECT_NEAR(c.Time(), 3.0, 1e-9);
    EXPECT_NEAR(c.UnscaledTime(), 4.0, 1e-9);
    EXPECT_NEAR(c.RealtimeSinceStartup(), 4.0, 1e-9);
    h.time().Advance(2.5);  // a hitch between frames moves only real time
    EXPECT_NEAR(eng::Time::RealtimeSinceStartup(), 6.5, 1e-9);
    // The harness's wall clock moves with its real time: 4.0 s of frames and the hitch of 2.5 s
    // make 6'500'000 microseconds past its start.
    EXPECT_EQ(eng::Time::WallUtcMicros(), 1'700'000'000'000'000 + 6'500'000);
}

// The mean divides by the frames seen so far, up to eight: 0.1 and 0.2 give 0.3 / 2 = 0.15. Seven
// steps of 0.02 and one of 0.1 give 0.24 / 8 = 0.03. The negative step still takes a place in the
// window: (0.1 + 0) / 2 = 0.05.
TEST(ClockTest, TheSmoothedStepIsTheMeanOfTheLastEightScaledSteps) {
    struct Case {
        const char* what;
        std::vector<double> steps;  // frame steps, in order
        double scale;               // time scale throughout
        double smooth;              // the smoothed step after them
    } cases[] = {
        {"no frame yet", {}, 1, 0},
        {"fewer frames than the window: the mean of those", {0.1, 0.2}, 1, 0.15},
        {"one long frame moves it by an eighth of its excess",
         {0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.1},
         1,
         0.03},
        {"older frames leave the window", {1.0, 1.0, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02}, 1, 0.02},
        {"scaled steps, as deltaTime", {0.1, 0.1, 0.1}, 0.5, 0.05},
        {"a negative step counts as 0", {0.1, -0.3}, 1, 0.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine per case starts with an empty window; steps left from the case before would
        // shift the mean.
        eng::test::EngineHarness h;
        h.GetEngine().GetClock().SetTimeScale(c.scale);
        for (double dt : c.steps) {
            h.Frame(dt);
        }
        EXPECT_NEAR(h.GetEngine().GetClock().SmoothDeltaTime(), c.smooth, 1e-12);
        EXPECT_NEAR(eng::Time::SmoothDeltaTime(), c.smooth, 1e-12);
    }
    // The last harness went with its loop pass, so the static call has no engine to ask and must
    // cope with that.
    EXPECT_EQ(eng::Time::SmoothDeltaTime(), 0) << "no engine: 0";
}

TEST(FrameLoopTest, PhasesRunInTheDocumentedOrder) {
    eng::test::EngineHarness h;
    std::vector<eng::Phase> seen;
    // Declared after the harness and the list, so the hooks are released before the engine and the
    // vector they write to.
    std::vector<eng::Subscription> hooks;
    // Adds the hooks from the last phase to the first, so the expected order cannot come from the
    // order of adding. The test p-- > 0 compares before it decrements, which lets the body see
    // Count - 1 down to 0 with an unsigned counter.
    for (uint8_t p = static_cast<uint8_t>(eng::Phase::Count); p-- > 0;) {
        hooks.push_back(h.GetEngine().Loop().Add(static_cast<eng::Phase>(p),
                                                 [&seen, p] { seen.push_back(static_cast<eng::Phase>(p)); }));
    }
    bool drainedFirst = false;  // after the frame's start only, before every other phase
    // The comparison is made when the posted task runs, not here. If the queue were drained later,
    // the list would hold more phases; if it were never drained, the flag would stay false.
    h.GetEngine().Queue().Post([&] { drainedFirst = seen == std::vector<eng::Phase>{eng::Phase::FrameStart}; });
    h.Frame();
    // One entry per phase; with the size fixed, the loop below proves both the order and that no
    // phase ran twice.
    ASSERT_EQ(seen.size(), static_cast<size_t>(eng::Phase::Count));
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(static_cast<size_t>(seen[i]), i);
    }
    EXPECT_TRUE(drainedFirst);
}

TEST(EngineTest, CurrentIsNeverAnEngineThatIsGone) {
    // In reverse order of creation, and out of order.
    for (bool firstGoesFirst : {false, true}) {
        SCOPED_TRACE(firstGoesFirst);
        auto a = std::make_unique<eng::Engine>();
        auto b = std::make_unique<eng::Engine>();
        EXPECT_EQ(eng::Engine::Current(), b.get());
        // Removing the older engine must leave the newer one current, and removing the newer one
        // must fall back to the older.
        if (firstGoesFirst) {
            a.reset();
            EXPECT_EQ(eng::Engine::Current(), b.get());
        } else {
            b.reset();
            EXPECT_EQ(eng::Engine::Current(), a.get());
        }
        // One of the two pointers is empty already, and resetting it again does nothing.
        a.reset();
        b.reset();
        EXPECT_EQ(eng::Engine::Current(), nullptr);
    }
}

// A service that looks up a later one while it is torn down, as the scene does when its
// objects' hooks reach other services.
struct LaterService final : eng::Service {
    explicit LaterService(eng::Engine&) {}
};
struct EarlierService final : eng::Service {
    explicit EarlierService(eng::Engine& e) : engine(e) {}
    // Writes through found without a null check, so a test that makes this service must set found
    // before the engine goes.
    ~EarlierService() override { *found = engine.Find<LaterService>(); }
    eng::Engine& engine;
    LaterService** found = nullptr;
};

TEST(EngineTest, AServiceGoneFirstIsAbsentToThoseTornDownAfterIt) {
    // The start value is a marker that is never dereferenced. A null at the end therefore proves
    // that the destructor ran and that its look-up found nothing.
    LaterService* found = reinterpret_cast<LaterService*>(&found);  // anything but null
    {
        eng::Engine e;
        e.Get<EarlierService>().found = &found;
        (void)e.Get<LaterService>();  // made after the earlier one, so it goes first
        // Shows that the look-up works while the engine is up, so the null seen later comes from
        // the teardown.
        ASSERT_NE(e.Find<LaterService>(), nullptr);
    }
    EXPECT_EQ(found, nullptr);
}

TEST(EngineTest, AServiceIsFoundOnlyOnceMadeAndEveryLookUpFindsTheSameOne) {
    // Starts as null, the opposite of the expected result, so the last check fails if the look-up
    // in the destructor finds nothing or never happens.
    LaterService* seenInTeardown = nullptr;
    const LaterService* later = nullptr;
    {
        eng::Engine e;
        EXPECT_EQ(e.Find<LaterService>(), nullptr);  // asked before it exists: that answer is not kept
        later = &e.Get<LaterService>();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(e.Find<LaterService>(), later);
            EXPECT_EQ(&e.Get<LaterService>(), later);
        }
        EXPECT_EQ(e.Find<EarlierService>(), nullptr);
        EarlierService& other = e.Get<EarlierService>();  // made last, so it goes first
        other.found = &seenInTeardown;
        EXPECT_EQ(e.Find<EarlierService>(), &other);
        EXPECT_EQ(e.Find<LaterService>(), later);
    }
    // The service itself is gone by now; only the address noted earlier is compared, nothing is
    // read through it.
    EXPECT_EQ(seenInTeardown, later);  // still there while the one made after it went
}

// A service whose teardown makes another, as an object destroyed with the scene queues its mesh
// for destruction.
struct MadeInTeardown final : eng::Service {
    explicit MadeInTeardown(eng::Engine&) {}
    ~MadeInTeardown() override { ++*destroyed; }
    // Static because the object is made by the engine inside another destructor, where the test
    // has no chance to hand it a pointer. It must point to a live counter before the object goes.
    static inline int* destroyed = nullptr;
};
struct MakerService final : eng::Service {
    explicit MakerService(eng::Engine& e) : engine(e) {}
    // Asks for a service that does not exist yet, which makes the engine create one in the middle
    // of its own teardown.
    ~MakerService() override { (void)engine.Get<MadeInTeardown>(); }
    eng::Engine& engine;
};

TEST(EngineTest, AServiceMadeWhileTheEngineIsTornDownIsTornDownToo) {
    int destroyed = 0;
    MadeInTeardown::destroyed = &destroyed;
    {
        eng::Engine e;
        (void)e.Get<MakerService>();
    }
    // A count of 0 would mean that the late service was never made or was left behind, and 2 that
    // it was destroyed twice.
    EXPECT_EQ(destroyed, 1);
    // The counter is a local of this test, so the static must not keep its address.
    MadeInTeardown::destroyed = nullptr;
}

TEST(TypeNameTest, SimpleNamesDropNamespaces) {
    EXPECT_EQ(eng::SimpleTypeName<demo::Leaf>(), "Leaf");
    EXPECT_EQ(eng::QualifiedTypeName<demo::Leaf>(), "demo::Leaf");
    // Only the qualification of the outer name is dropped; the template argument keeps its
    // namespace.
    EXPECT_EQ(eng::SimpleTypeName<demo::Box<demo::Leaf>>(), "Box<demo::Leaf>");
}

TEST(TypeRegistryTest, MarkersAreInheritedAndClassesMadeByName) {
    eng::TypeRegistry reg;
    reg.Register<demo::Base>();
    reg.Register<demo::Mid, demo::Base>();
    reg.Register<demo::Leaf, demo::Mid>();
    // The mark is set in the middle of the chain: it reaches down to Leaf but not up to Base, so
    // two classes are found below.
    reg.Mark<demo::Mid>("auto-create");

    EXPECT_FALSE(reg.HasMarker<demo::Base>("auto-create"));
    EXPECT_TRUE(reg.HasMarker<demo::Mid>("auto-create"));
    EXPECT_TRUE(reg.HasMarker<demo::Leaf>("auto-create"));
    auto marked = reg.WithMarker("auto-create");
    ASSERT_EQ(marked.size(), 2u);
    EXPECT_EQ(marked[0]->simpleName, "Mid");

    // Looks the class up by its simple name and returns it as the base asked for; Kind 2 shows
    // that the whole Leaf was built.
    auto leaf = reg.Create<demo::Base>("Leaf");
    ASSERT_TRUE(leaf);
    EXPECT_EQ(leaf->Kind(), 2);
    EXPECT_EQ(reg.Create<demo::Leaf>("Mid"), nullptr) << "a base is not a Leaf";
    EXPECT_EQ(reg.Create<demo::Base>("Unknown"), nullptr);

    // The creator and the deleter pass a void pointer between them, which carries no type. Both
    // must therefore mean the same class, and the registry must still turn a Leaf into the Mid
    // asked for in the next check.
    reg.SetCreator(
        typeid(demo::Leaf), [] { return static_cast<void*>(new demo::Leaf()); },
        [](void* p) { delete static_cast<demo::Leaf*>(p); });
    EXPECT_EQ(reg.Create<demo::Mid>("demo::Leaf")->Kind(), 2);
}

// A parser in the style of the engine's entry points: the value, or why there is none.
eng::Result<int> ParseDigit(char c) {
    if (c < '0' || c > '9') {
        return eng::Fail(std::string("not a digit: ") + c);
    }
    return c - '0';
}

TEST(ResultTest, HoldsTheValueOrTheReasonAndNeverBoth) {
    struct Case {
        char in;
        bool ok;
        int value;
        // Empty for a success, because error() may be asked in either state; in the failed row the
        // value -1 is the fallback handed to value_or.
        const char* error;
    } cases[] = {{'7', true, 7, ""}, {'0', true, 0, ""}, {'x', false, -1, "not a digit: x"}};
    for (const auto& c : cases) {
        const eng::Result<int> r = ParseDigit(c.in);
        EXPECT_EQ(r.ok(), c.ok) << c.in;
        EXPECT_EQ(static_cast<bool>(r), c.ok) << c.in;
        EXPECT_EQ(r.error(), c.error) << c.in;
        EXPECT_EQ(r.value_or(-1), c.value) << c.in;
        if (c.ok) {
            EXPECT_EQ(r.value(), c.value);
            EXPECT_EQ(*r, c.value);
        } else {
            // Reading a value that is not there is the caller's bug, and says why it is missing.
            try {
                (void)r.value();
                ADD_FAILURE() << "value() of a failed result returned";
            } catch (const std::logic_error& e) {
                // Looks for the reason inside the message, so other words may stand around it.
                EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
            }
        }
    }
}

TEST(ResultTest, MovesItsValueOutOfATemporaryAndCarriesAnyErrorType) {
    // A unique_ptr cannot be copied, so this compiles only if value() on a temporary moves its
    // content out.
    auto make = [] { return eng::Result<std::unique_ptr<int>>(std::make_unique<int>(5)); };
    std::unique_ptr<int> owned = make().value();  // move-only values leave a temporary intact
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(*owned, 5);
    eng::Result<std::string> text = std::string("abc");
    std::string moved = std::move(text).value();
    EXPECT_EQ(moved, "abc");

    // None comes first and so has the value 0, which is what a default-initialized error yields;
    // another enumerator in that place would break the check on the successful result.
    enum class Why { None, Short, Long };
    const eng::Result<std::string, Why> failed = eng::Fail(Why::Long);
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.error(), Why::Long);
    EXPECT_THROW((void)failed.value(), std::logic_error);
    const eng::Result<std::string, Why> fine = eng::Result<std::string, Why>::Ok("x");
    EXPECT_EQ(fine.error(), Why::None) << "a success reports the error type's default";

    const eng::Status done;
    const eng::Status broken = eng::Status::Fail("disk full");
    EXPECT_TRUE(done);
    EXPECT_NO_THROW(done.value());
    EXPECT_FALSE(broken);
    EXPECT_EQ(broken.error(), "disk full");
    EXPECT_THROW(broken.value(), std::logic_error);
    // An empty text would look like success if the state were derived from the text.
    const eng::Status failedWithoutWords = eng::Status::Fail("");
    EXPECT_FALSE(failedWithoutWords) << "failure is the state, not a non-empty text";
}

// Whether code outside the token could clear its flag past the count of ended lives.
template <class T>
concept FlagWritable = requires(T t) {
    // Access counts in a requires expression: a private member makes the concept false instead of
    // stopping the build. It is also false if there is no such member.
    t.alive = false;
};

TEST(LifeTokenTest, ALifeEndsOnceAndOnlyThroughEndWhichCountsIt) {
    static_assert(!FlagWritable<eng::LifeToken>, "the flag is cleared only through End");
    eng::LifeToken life;
    const bool* flag = life.AliveFlag();
    EXPECT_TRUE(life.IsAlive());
    EXPECT_TRUE(*flag);
    // The count is shared by all tokens, so other lives may have ended already; the checks compare
    // with this value and not with 0.
    const uint64_t before = eng::LifeToken::LifeEnds();
    life.End();
    EXPECT_FALSE(life.IsAlive());
    EXPECT_FALSE(*flag) << "a kept flag sees the end";
    EXPECT_EQ(eng::LifeToken::LifeEnds(), before + 1);
    life.End();
    EXPECT_EQ(eng::LifeToken::LifeEnds(), before + 1) << "a second end is not counted again";
    // A new observer that has never seen the token alive must still report the ended life.
    eng::LifeSeen seen;
    EXPECT_FALSE(seen.Alive(&life));
}

}  // namespace
