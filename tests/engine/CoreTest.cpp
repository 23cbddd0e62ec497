// Engine core: clock, frame phases, type registry, type names.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/TypeName.h"
#include "engine/core/TypeRegistry.h"
#include "support/EngineHarness.h"

namespace demo {
// A chain of three classes in which each gives its own Kind, so a test that holds an object
// through a base pointer can tell which class was really made.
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
// Empty, as the type name test needs just a template with a namespaced argument.
template <class T>
struct Box {};
}  // namespace demo

namespace {

TEST(ClockTest, GameTimeScalesRealTimeDoesNot) {
    eng::test::EngineHarness h;
    auto& c = h.engine().GetClock();
    // 30 frames of 0.1 s give 3 s on both clocks. The next 10 run at scale 0 and add 1 s to the
    // unscaled time alone, hence 3.0 and 4.0. Paused frames still count, which makes 40.
    h.RunFrames(30, 0.1);
    c.SetTimeScale(0);
    h.RunFrames(10, 0.1);
    EXPECT_EQ(c.FrameCount(), 40);
    // Compared with a tolerance because 0.1 has no exact binary form and the sum gathers rounding
    // errors.
    EXPECT_NEAR(c.Time(), 3.0, 1e-9);
    EXPECT_NEAR(c.UnscaledTime(), 4.0, 1e-9);
    EXPECT_NEAR(c.RealtimeSinceStartup(), 4.0, 1e-9);
    h.time().Advance(2.5);  // a hitch between frames moves only real time
    EXPECT_NEAR(eng::Time::realtimeSinceStartup(), 6.5, 1e-9);
    // The wall clock moves with real time: 4.0 s of frames and 2.5 s of hitch make 6,500,000
    // microseconds on top of the harness's start value.
    EXPECT_EQ(eng::Time::wallUtcMicros(), 1'700'000'000'000'000 + 6'500'000);
}

TEST(FrameLoopTest, PhasesRunInTheDocumentedOrder) {
    eng::test::EngineHarness h;
    std::vector<eng::Phase> seen;
    // Adds the hooks from the last phase to the first, so the expected order cannot come from the
    // order of adding. The test happens before the decrement, so the body sees Count - 1 down to 0
    // and the unsigned counter does not wrap inside the loop.
    for (uint8_t p = static_cast<uint8_t>(eng::Phase::Count); p-- > 0;) {
        h.engine().Loop().Add(static_cast<eng::Phase>(p), [&seen, p] { seen.push_back(static_cast<eng::Phase>(p)); });
    }
    bool drainedFirst = false;
    // Posted after the hooks were added, yet it must find the list empty: the queue is drained
    // before the first phase runs.
    h.engine().Queue().Post([&] { drainedFirst = seen.empty(); });
    h.Frame();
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
        // The engine made last is the current one. If the older one goes first, nothing changes;
        // if the newer one goes first, the older becomes current again.
        EXPECT_EQ(eng::Engine::Current(), b.get());
        if (firstGoesFirst) {
            a.reset();
            EXPECT_EQ(eng::Engine::Current(), b.get());
        } else {
            b.reset();
            EXPECT_EQ(eng::Engine::Current(), a.get());
        }
        // One of the two pointers is already empty at this point, and resetting an empty one does
        // nothing, so both branches can share these lines.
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
    // Looks up the other service while the engine is being torn down. The pointer must be set
    // before that, as it is written through without a check.
    ~EarlierService() override { *found = engine.Find<LaterService>(); }
    eng::Engine& engine;
    LaterService** found = nullptr;
};

TEST(EngineTest, AServiceGoneFirstIsAbsentToThoseTornDownAfterIt) {
    // The starting value is not null, so a null at the end proves that the destructor ran and
    // wrote it. The value is compared and not dereferenced.
    LaterService* found = reinterpret_cast<LaterService*>(&found);  // anything but null
    {
        eng::Engine e;
        // Get creates the service on first use, so the order of these calls sets the order of
        // teardown. The variable lives outside the block because the destructor writes to it when
        // the engine goes away.
        e.Get<EarlierService>().found = &found;
        (void)e.Get<LaterService>();  // made after the earlier one, so it goes first
        ASSERT_NE(e.Find<LaterService>(), nullptr);
    }
    EXPECT_EQ(found, nullptr);
}

TEST(TypeNameTest, SimpleNamesDropNamespaces) {
    EXPECT_EQ(eng::SimpleTypeName<demo::Leaf>(), "Leaf");
    EXPECT_EQ(eng::QualifiedTypeName<demo::Leaf>(), "demo::Leaf");
    // The namespace is dropped from the outer name alone; the template argument keeps its own.
    EXPECT_EQ(eng::SimpleTypeName<demo::Box<demo::Leaf>>(), "Box<demo::Leaf>");
}

TEST(TypeRegistryTest, MarkersAreInheritedAndClassesMadeByName) {
    eng::TypeRegistry reg;
    reg.Register<demo::Base>();
    // The second type names the direct base. Markers follow these links downwards: marking Mid
    // also marks Leaf, two steps below Base, and leaves Base unmarked.
    reg.Register<demo::Mid, demo::Base>();
    reg.Register<demo::Leaf, demo::Mid>();
    reg.Mark<demo::Mid>("auto-create");

    EXPECT_FALSE(reg.HasMarker<demo::Base>("auto-create"));
    EXPECT_TRUE(reg.HasMarker<demo::Mid>("auto-create"));
    EXPECT_TRUE(reg.HasMarker<demo::Leaf>("auto-create"));
    auto marked = reg.WithMarker("auto-create");
    ASSERT_EQ(marked.size(), 2u);
    EXPECT_EQ(marked[0]->simpleName, "Mid");

    // The name picks the class to make and the template argument is the type it is returned as.
    // Leaf fits Base through Mid, and Kind 2 shows that a real Leaf was made.
    auto leaf = reg.Create<demo::Base>("Leaf");
    ASSERT_TRUE(leaf);
    EXPECT_EQ(leaf->Kind(), 2);
    // The name is known, but a Mid cannot be returned as a Leaf, so the result is null, the same
    // as for an unknown name.
    EXPECT_EQ(reg.Create<demo::Leaf>("Mid"), nullptr) << "a base is not a Leaf";
    EXPECT_EQ(reg.Create<demo::Base>("Unknown"), nullptr);

    // Creator and deleter pass the object as void*, which carries no type. Both must therefore use
    // exactly demo::Leaf, or the deleter would run on a wrong type.
    reg.SetCreator(typeid(demo::Leaf), [] { return static_cast<void*>(new demo::Leaf()); },
                   [](void* p) { delete static_cast<demo::Leaf*>(p); });
    // The qualified name works as well as the simple one, and the object can be returned as its
    // direct base.
    EXPECT_EQ(reg.Create<demo::Mid>("demo::Leaf")->Kind(), 2);
}

}  // namespace
