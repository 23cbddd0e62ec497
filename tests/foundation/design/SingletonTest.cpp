// Plain and component singletons: creation order, auto-create marker, duplicates, teardown.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GlobalState.h"
#include "foundation/design/FsmState.h"
#include "foundation/design/MonoSingleton.h"
#include "foundation/design/Singleton.h"
#include "support/EngineHarness.h"

namespace wendle {
namespace {

// Kept as a static in the test classes, so it outlives their instances. A test assigns {} before
// it counts, or it would start from the numbers of an earlier one.
struct Counts {
    int init = 0;
    int uninit = 0;
};

// Has no auto-create marker, so Instance gives null until CreateInstance has run.
class ManualMgr : public Singleton<ManualMgr> {
public:
    static inline Counts counts;
    void Initialize() override { ++counts.init; }
    void Uninitialize() override { ++counts.uninit; }
};

// Asking for Instance inside Initialize works only if the object is registered before Initialize
// runs. Otherwise the marker would make another object, whose Initialize would ask again, without
// end.
class AutoMgr : public Singleton<AutoMgr>, public AutoCreateSingletonAttribute {
public:
    static inline Counts counts;
    static inline AutoMgr* seenInsideInitialize = nullptr;
    void Initialize() override {
        ++counts.init;
        seenInsideInitialize = Instance();  // must be this object, not a second one
    }
    void Uninitialize() override { ++counts.uninit; }
};

// The marker on a base makes derived singletons auto-create.
struct MarkedBase : AutoCreateSingletonAttribute {};
class DerivedMgr : public Singleton<DerivedMgr>, public MarkedBase {};

TEST(SingletonTest, UnmarkedClassIsNullUntilCreated) {
    ManualMgr::counts = {};
    EXPECT_EQ(ManualMgr::Instance(), nullptr);
    ManualMgr* m = ManualMgr::CreateInstance();
    EXPECT_EQ(ManualMgr::Instance(), m);
    EXPECT_EQ(ManualMgr::CreateInstance(), m) << "a second create returns the same object";
    EXPECT_EQ(ManualMgr::counts.init, 1);
    ManualMgr::DestroyInstance();
    ManualMgr::DestroyInstance();  // nothing to destroy
    EXPECT_EQ(ManualMgr::counts.uninit, 1);
    EXPECT_FALSE(ManualMgr::HasInstance());
}

TEST(SingletonTest, MarkedClassCreatesOnFirstAccessAndAgainAfterDestroy) {
    AutoMgr::counts = {};
    EXPECT_FALSE(AutoMgr::HasInstance()) << "HasInstance never creates";
    AutoMgr* first = AutoMgr::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(AutoMgr::seenInsideInitialize, first);
    EXPECT_EQ(AutoMgr::counts.init, 1);
    AutoMgr::DestroyInstance();
    EXPECT_FALSE(AutoMgr::HasInstance());
    // The new object may land at the address of the freed one, so the init count, not a comparison
    // with first, shows that it is new.
    AutoMgr* second = AutoMgr::Instance();
    EXPECT_EQ(AutoMgr::counts.init, 2) << "a new instance initialises again";
    EXPECT_EQ(AutoMgr::seenInsideInitialize, second);
    AutoMgr::DestroyInstance();
    EXPECT_EQ(AutoMgr::counts.uninit, 2);
}

TEST(SingletonTest, MarkerIsInherited) {
    EXPECT_TRUE(AutoCreateSingletonAttribute::Check<DerivedMgr>());
    EXPECT_FALSE(AutoCreateSingletonAttribute::Check<ManualMgr>());
    EXPECT_NE(DerivedMgr::Instance(), nullptr);
    DerivedMgr::DestroyInstance();
}

// The component form with the marker: when none exists, Instance makes both the scene object and
// the component on it.
class Ticker : public MonoSingleton<Ticker>, public AutoCreateSingletonAttribute {
public:
    static inline Counts counts;
    static inline Ticker* seenInsideInitialize = nullptr;
    void Initialize() override {
        ++counts.init;
        seenInsideInitialize = Instance();
    }
    void Uninitialize() override { ++counts.uninit; }
};

// Has no marker, so it comes into being only through AddComponent on an object that the caller
// supplies.
class Placed : public MonoSingleton<Placed> {};

class MonoSingletonTest : public ::testing::Test {
protected:
    void SetUp() override { Ticker::counts = {}; }
    eng::test::EngineHarness h;
    // Must stay below h: members are initialised in the order of declaration, and this reference
    // comes from the harness's engine.
    eng::Scene& scene = h.GetEngine().Get<eng::Scene>();
};

TEST_F(MonoSingletonTest, LivesUnderBootNamedAfterTheClass) {
    // Has to exist before the first access, because that access decides where the new object is
    // placed; without it the object ends up at the root, as the next test shows.
    auto* boot = scene.CreateObject("Boot");
    Ticker* t = Ticker::Instance();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(&t->GameObject(), boot->FindChild("Ticker"));
    EXPECT_EQ(Ticker::seenInsideInitialize, t) << "registered before Initialize runs";
    EXPECT_EQ(Ticker::counts.init, 1);
}

TEST_F(MonoSingletonTest, AtTheRootWithoutBoot) {
    Ticker* t = Ticker::Instance();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GameObject().parent(), nullptr);
    EXPECT_EQ(scene.Find("/Ticker"), &t->GameObject());
}

TEST_F(MonoSingletonTest, DuplicateComponentDestroysItselfOnly) {
    Ticker* first = Ticker::Instance();
    auto* other = scene.CreateObject("other");
    // The new component finds first already registered and destroys itself before AddComponent
    // returns, so the Ref is empty from the start. It runs neither Initialize nor Uninitialize,
    // which is why the counts stay at 1 and 0.
    eng::Ref<Ticker> dup = other->AddComponent<Ticker>();
    EXPECT_FALSE(dup) << "the duplicate is gone at once";
    EXPECT_TRUE(eng::Ref<eng::SceneObject>(other)) << "its object stays";
    EXPECT_EQ(other->GetComponent<Ticker>(), nullptr);
    EXPECT_EQ(Ticker::Instance(), first);
    EXPECT_EQ(Ticker::counts.init, 1);
    EXPECT_EQ(Ticker::counts.uninit, 0);
}

TEST_F(MonoSingletonTest, DestroyInstanceRemovesTheObjectAndUninitializes) {
    // A Ref turns false once its object is gone, so it can be tested after the destruction, where
    // a plain pointer could not.
    eng::Ref<eng::SceneObject> obj = &Ticker::Instance()->GameObject();
    Ticker::DestroyInstance();
    EXPECT_FALSE(obj) << "destroyed immediately, not at the end of the frame";
    EXPECT_FALSE(Ticker::HasInstance());
    EXPECT_EQ(Ticker::counts.uninit, 1);
    Ticker* again = Ticker::Instance();
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(Ticker::counts.init, 2);
}

TEST_F(MonoSingletonTest, UnmarkedComponentRegistersWhenAddedAnywhere) {
    EXPECT_EQ(Placed::Instance(), nullptr);
    auto* obj = scene.CreateObject("Boot");
    Placed* p = obj->AddComponent<Placed>();
    EXPECT_EQ(Placed::Instance(), p);
    eng::Destroy(obj);
    EXPECT_TRUE(Placed::HasInstance()) << "deferred destroy happens at the end of the frame";
    // Running one frame carries out the deferred destroy, and the component unregisters as it
    // goes. DestroyInstance, by contrast, needs no frame.
    h.Frame();
    EXPECT_FALSE(Placed::HasInstance());
}

TEST_F(MonoSingletonTest, EngineTeardownUnregisters) {
    Ticker::Instance();
    // Restarting takes down the scene along with its components. The static instance pointer must
    // be cleared on this path too, or it would point at a destroyed component.
    h.Restart();
    EXPECT_FALSE(Ticker::HasInstance());
    EXPECT_EQ(Ticker::counts.uninit, 1);
}

// ---- the global state reset

std::vector<std::string>& Gone() {
    // Shared by the classes below, whose Uninitialize adds the class name, so the order of the
    // entries is the order of destruction. It outlives the tests and has to be cleared before use.
    static std::vector<std::string> gone;
    return gone;
}

class FirstMgr : public Singleton<FirstMgr>, public AutoCreateSingletonAttribute {
public:
    void Uninitialize() override { Gone().push_back("FirstMgr"); }
};
class InnerMgr : public Singleton<InnerMgr>, public AutoCreateSingletonAttribute {
public:
    void Uninitialize() override { Gone().push_back("InnerMgr"); }
};
// Makes InnerMgr in its Initialize, so InnerMgr is older and must outlive it.
class OuterMgr : public Singleton<OuterMgr> {
public:
    // The marker on InnerMgr makes this access create it while the creation of OuterMgr is still
    // under way.
    void Initialize() override { (void)InnerMgr::Instance(); }
    void Uninitialize() override { Gone().push_back("OuterMgr"); }
};
class PanelMgr : public MonoSingleton<PanelMgr>, public AutoCreateSingletonAttribute {
public:
    void Uninitialize() override { Gone().push_back("PanelMgr"); }
};
class FlowState : public SingletonFsmState<FlowState> {
public:
    void OnEnterState(const AnyRef&) override {}
    void OnLeaveState() override {}
    void Uninitialize() override { Gone().push_back("FlowState"); }
};

TEST(SingletonResetTest, OneResetDestroysEverySingletonNewestFirst) {
    // PanelMgr is a component and needs a running engine with a scene to live in.
    eng::test::EngineHarness h;
    Gone().clear();
    (void)FirstMgr::Instance();
    (void)PanelMgr::Instance();
    (void)FlowState::CreateInstance();
    (void)OuterMgr::CreateInstance();
    // Nothing in this test asks for InnerMgr directly; it exists because OuterMgr's Initialize
    // made it.
    ASSERT_TRUE(InnerMgr::HasInstance());
    eng::Ref<eng::SceneObject> panelObject = &PanelMgr::Instance()->GameObject();

    eng::ResetGlobalState();
    // Creation finished in the order FirstMgr, PanelMgr, FlowState, InnerMgr, OuterMgr, and the
    // reset walks it backwards. InnerMgr counts as older than OuterMgr because it was complete
    // before OuterMgr's Initialize returned.
    EXPECT_EQ(Gone(), (std::vector<std::string>{"OuterMgr", "InnerMgr", "FlowState", "PanelMgr", "FirstMgr"}));
    EXPECT_FALSE(FirstMgr::HasInstance());
    EXPECT_FALSE(OuterMgr::HasInstance());
    EXPECT_FALSE(InnerMgr::HasInstance());
    EXPECT_FALSE(FlowState::HasInstance());
    EXPECT_FALSE(PanelMgr::HasInstance());
    EXPECT_FALSE(panelObject) << "a component singleton leaves its scene the regular way";
    EXPECT_EQ(eng::GlobalStateCount(), 0u);

    // Destroyed by hand, a singleton leaves the registry: the next reset does not touch it again.
    Gone().clear();
    (void)FirstMgr::Instance();
    FirstMgr::DestroyInstance();
    eng::ResetGlobalState();
    EXPECT_EQ(Gone(), std::vector<std::string>{"FirstMgr"});
    EXPECT_NE(FirstMgr::Instance(), nullptr) << "a marked class is made again after the reset";
}

// Runs code it does not control under a call guard, as a dispatcher does.
class Dispatcher : public Singleton<Dispatcher> {
public:
    // Static because the tests read them after the instance is gone. Uninitialising and freeing
    // are counted apart since a guarded call can put time between them.
    static inline int uninitialized = 0;
    static inline int freed = 0;
    // The hooks outlive the instance, so a test that sets one must put it back to null, or the
    // next instance would run it as well.
    static inline std::function<void()> onInitialize;
    static inline std::function<void()> onUninitialize;
    ~Dispatcher() override { ++freed; }
    void Initialize() override {
        if (onInitialize) {
            onInitialize();
        }
    }
    void Uninitialize() override {
        ++uninitialized;
        if (onUninitialize) {
            onUninitialize();
        }
    }
    /// Calls `f` under a guard, then touches the object again.
    void Run(const std::function<void()>& f) {
        // While a guard is alive, DestroyInstance uninitialises and unregisters the object at once
        // but leaves its memory alone. The guard ends after the increment below, so that write
        // still reaches a live object.
        CallGuard guard(*this);
        f();
        ++completed;  // the object must still be there
    }
    int completed = 0;
};

TEST(SingletonResetTest, DestroyFromInsideItsOwnCallStackFreesWhenTheOutermostCallReturns) {
    struct Case {
        const char* name;
        int depth;  // nested guarded calls; the innermost destroys the instance
    };
    for (const Case c : {Case{"one call", 1}, Case{"nested calls", 3}}) {
        Dispatcher::uninitialized = Dispatcher::freed = 0;
        Dispatcher* d = Dispatcher::CreateInstance();
        std::vector<int> freedSeenOnTheWayOut;
        // Each level runs the next one inside its own guard, and the deepest destroys the
        // instance. The push comes after Run has returned, so the innermost level records first:
        // depth 3 gives {0, 0, 1} and depth 1 gives {1}.
        std::function<void(int)> dive = [&](int level) {
            d->Run([&] {
                if (level < c.depth) {
                    dive(level + 1);
                } else {
                    Dispatcher::DestroyInstance();
                    EXPECT_EQ(Dispatcher::uninitialized, 1) << c.name << ": uninitialised at once";
                    EXPECT_FALSE(Dispatcher::HasInstance()) << c.name;
                    Dispatcher::DestroyInstance();  // nothing left to destroy
                }
            });
            freedSeenOnTheWayOut.push_back(Dispatcher::freed);
        };
        dive(1);
        EXPECT_EQ(freedSeenOnTheWayOut.back(), 1) << c.name << ": freed once the outermost call returned";
        // Checks the entries before the last. Writing i + 1 < size() avoids subtracting from an
        // unsigned size; with depth 1 the loop does not run.
        for (size_t i = 0; i + 1 < freedSeenOnTheWayOut.size(); ++i) {
            EXPECT_EQ(freedSeenOnTheWayOut[i], 0) << c.name << ": not freed by an inner call";
        }
        EXPECT_EQ(Dispatcher::uninitialized, 1) << c.name;
    }
}

TEST(SingletonResetTest, DestroyFromItsOwnInitializeOrUninitializeIsSafe) {
    Dispatcher::uninitialized = Dispatcher::freed = 0;
    // CreateInstance is still running when its object is destroyed, so it must return null and not
    // the pointer it was about to hand out.
    Dispatcher::onInitialize = [] { Dispatcher::DestroyInstance(); };
    EXPECT_EQ(Dispatcher::CreateInstance(), nullptr) << "destroyed by its own Initialize";
    EXPECT_EQ(Dispatcher::freed, 1);
    EXPECT_EQ(Dispatcher::uninitialized, 1);
    // Cleared before the next CreateInstance, which would otherwise lose its object again. The
    // reset that follows would raise freed to 2 if the registry still held the destroyed instance.
    Dispatcher::onInitialize = nullptr;
    eng::ResetGlobalState();
    EXPECT_EQ(Dispatcher::freed, 1) << "it left the registry";

    // The inner call has to find nothing left to do: uninitialized goes from 1 to 2, while a
    // second run would call this hook again and recurse.
    Dispatcher::onUninitialize = [] { Dispatcher::DestroyInstance(); };
    (void)Dispatcher::CreateInstance();
    Dispatcher::DestroyInstance();
    EXPECT_EQ(Dispatcher::uninitialized, 2) << "a DestroyInstance from Uninitialize does not run it twice";
    EXPECT_EQ(Dispatcher::freed, 2);
    Dispatcher::onUninitialize = nullptr;
}

}  // namespace
}  // namespace wendle
