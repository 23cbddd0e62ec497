// The boot sequence on a virtual clock: the order of its steps, its waits for the launcher's
// objects, the entity world's delay, the duplicate component, and the pause and quit relays.
#include <any>
#include <memory>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "app/Boot.h"
#include "app/CLoopObject.h"
#include "app/GameManager.h"
#include "app/Global.h"
#include "app/platform/PlatformBridge.h"
#include "app/ports/BattleWorldPort.h"
#include "app/ports/EntityWorldPort.h"
#include "app/ports/LauncherPort.h"
#include "app/ports/LegacyEnginePort.h"
#include "app/ports/SupportPort.h"
#include "app/states/InitState.h"
#include "engine/app/Application.h"
#include "engine/assets/MessageDispatcher.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gfx/Camera.h"
#include "engine/host/HostBridge.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "foundation/design/FsmBase.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "ui/common/localization/Localization.h"

namespace wendle::test::boot {

using Trace = std::vector<std::string>;

// Returns a reference to the pointer, so callers can assign the sink as well as read it. Null
// means that nobody is tracing.
Trace*& TraceSink() {
    static Trace* sink = nullptr;
    return sink;
}
// The fakes call this from wherever the boot reaches them. With no sink set the step is dropped,
// so calls before or after a test's trace exists do no harm to it.
void Note(const std::string& step) {
    if (TraceSink()) {
        TraceSink()->push_back(step);
    }
}
/// Points the trace at `t` for as long as it lives, also when an assertion ends the test early.
struct SinkGuard {
    explicit SinkGuard(Trace& t) { TraceSink() = &t; }
    ~SinkGuard() { TraceSink() = nullptr; }
};
// Reads the current engine's clock, so an engine has to exist when this is called.
int64_t FrameNow() { return eng::Engine::Current()->GetClock().FrameCount(); }

// Stands in for the dialog manager of the layer above, found by the boot under its class name.
class CUIManager : public CLoopObject {
public:
    CUIManager() : CLoopObject("CUIManager") {}
    void Initialize() override {
        frame = FrameNow();
        Note("CUIManager");
    }
    void StartTimer() { Note("UIClearTimer"); }
    void Update() override {}
    // Static because the boot creates the object and the test holds no pointer to it. -1 means not
    // made yet, and tests set it back since the value outlives an engine.
    static inline int64_t frame = -1;  ///< the frame it was made in
};

namespace {

// The constant exists for the lambda's side effect: the types are registered while static objects
// are initialised, before a test runs. Each base is registered ahead of the class that names it.
const bool kRegistered = [] {
    eng::TypeRegistry& reg = eng::TypeRegistry::Global();
    reg.Register<CObject>();
    reg.Register<CLoopObject, CObject>();
    reg.Register<CUIManager, CLoopObject>();
    // Registered under its name, so StartTimer can be called by a string without the caller
    // knowing this class.
    reg.AddMethod<CUIManager>("StartTimer", &CUIManager::StartTimer);
    return true;
}();

// The launcher's UI root and sound manager, present from a given frame on.
class FakeLauncher final : public LauncherPort {
public:
    // Presence depends on the frame count alone, so a test sets the arrival by choosing a frame.
    // The default 0 means present from the start.
    bool HasUISystem() override { return FrameNow() >= uiFrom; }
    eng::Camera* UISystemCamera() override {
        Note("uiCamera");
        return camera;
    }
    bool HasAudioManager() override {
        const bool there = FrameNow() >= audioFrom;
        if (there) {
            // Overwritten on each successful query, so it holds the latest frame in which the
            // sound manager was found.
            audioFrame = FrameNow();
        }
        return there;
    }
    int64_t uiFrom = 0, audioFrom = 0;
    int64_t audioFrame = -1;  ///< the frame in which the sound manager was found
    eng::Camera* camera = nullptr;
};

class TracingLegacyEngine final : public LegacyEnginePort {
public:
    void Init() override {
        ++inits;
        Note("Game.Init");
    }
    // Kept outside the object because the port takes ownership of it; the count covers all
    // instances and is zeroed in SetUp.
    static inline int inits = 0;
};

class TracingWorld final : public EntityWorldPort {
public:
    void CreateDefaultWorld() override { worldAt = eng::Engine::Current()->GetClock().Time(); }
    // Packs both factors into one number, so that one comparison checks them and their order: 1
    // and 1 give 11, while 2 and 1 would give 21 and 1 and 2 would give 12.
    void SetTimeScale(float logic, float time) override { scales.push_back(logic * 10 + time); }
    void SetSpriteRenderCamera(eng::Camera* c) override { cameras.push_back(c); }
    void SetSpriteRenderLayer(int32_t layer) override { layers.push_back(layer); }
    void DisposeAStarPath2D() override { Note("DisposeAStarPath2D"); }
    // Clock time at which the world was created; -1 means that it was not, which the wait test
    // checks before it compares times.
    static inline double worldAt = -1;
    static inline std::vector<float> scales;
    static inline std::vector<eng::Camera*> cameras;
    static inline std::vector<int32_t> layers;
    /// Forgets what an earlier case traced and installs a new world in the port.
    static void Install() {
        worldAt = -1;
        scales.clear();
        layers.clear();
        EntityWorldPort::Install(std::make_unique<TracingWorld>());
    }
};

// A host that takes the boot's "gameBoot" report.
void InstallReportingHost(eng::test::EngineHarness& h) {
    auto host = std::make_shared<eng::FakeHost>();
    eng::Host::Install(h.GetEngine(), host);
    host->Respond("addCustomEvent", eng::HostResult::Ok());
}

class TracingSupport final : public SupportPort {
public:
    void Init(const std::string&, const std::string&) override { Note("InitSupport"); }
};

class TracingBattle final : public BattleWorldPort {
public:
    void GRandomDispse() override { Note("GRandom.Dispse"); }
    void Destroy() override { Note("BattleWorld.Destroy"); }
};

// Installs tracing fakes for the ports and then lets each test hand over a Boot. Whatever the boot
// does through those ports, its reporter or its state machine lands in one list, so order across
// them can be compared.
class BootTest : public ::testing::Test {
protected:
    void SetUp() override {
        TraceSink() = &trace;
        // These records are static and survive from one test to the next, so they are cleared
        // before anything can write to them.
        TracingLegacyEngine::inits = 0;
        TracingWorld::worldAt = -1;
        TracingWorld::scales.clear();
        TracingWorld::cameras.clear();
        TracingWorld::layers.clear();
        CUIManager::frame = -1;
        // The ports have to be in place before HandOver, because the boot already calls Game.Init
        // while the component is being added, without a frame in between.
        LegacyEnginePort::Install(std::make_unique<TracingLegacyEngine>());
        EntityWorldPort::Install(std::make_unique<TracingWorld>());
        BattleWorldPort::Install(std::make_shared<TracingBattle>());
        LauncherPort::Install(launcher);
        eng::Host::Install(h.GetEngine(), host);
        host->Respond("doGetDownloadChannelId", eng::HostResult::Ok(std::string("google")));
        host->OnCall("addCustomEvent", [](const std::vector<eng::HostValue>& args) {
            // An empty argument list, or a first argument that is not a string, gives a null name
            // and is noted as an event without one.
            const std::string* name = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
            Note("event " + (name ? *name : std::string()));
            return eng::HostResult::Ok();
        });
        Boot::SetReporter([](const std::string& line) { Note("report " + line); });
        // State changes go into the same trace as the steps. A change to no state is written as
        // "(none)".
        observer = FsmBase::AddStateObserver(
            [](const IFsm&, const auto&, const auto& to) { Note("state " + to.value_or("(none)")); });
    }
    // The trace is destroyed before the engine harness, so the sink is cleared first; a fake
    // called while the engine shuts down would otherwise write to a dead list.
    void TearDown() override { TraceSink() = nullptr; }

    /// The launcher's hand-over: `Boot` added to the scene object "Boot".
    Boot* HandOver() {
        eng::SceneObject* obj = eng::Scene::Current()->CreateObject("Boot");
        return obj->AddComponent<Boot>();
    }

    eng::test::EngineHarness h;
    Trace trace;
    std::shared_ptr<FakeLauncher> launcher = std::make_shared<FakeLauncher>();
    std::shared_ptr<eng::FakeHost> host = std::make_shared<eng::FakeHost>();
    // The lambda runs while the fixture is being built, after the harness, so the support port is
    // filled before SetUp begins.
    std::shared_ptr<TracingSupport> support = [] {
        auto s = std::make_shared<TracingSupport>();
        SupportPort::Install(s);
        return s;
    }();
    eng::Subscription observer;
};

TEST_F(BootTest, TheStepsRunInTheirOrderAndEndInTheInitState) {
    Boot* boot = HandOver();
    ASSERT_NE(boot->Fsm(), nullptr);
    // Adding the component builds the state machine and its blackboard but enters no state; that
    // comes only as frames run.
    EXPECT_EQ(boot->Fsm()->CurrentState(), nullptr) << "no state before the start routine's end";
    const EPlayMode* mode = boot->Fsm()->GetBlackboard("PlayMode").Get<EPlayMode>();
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(*mode, EPlayMode::OfflinePlayMode);
    EXPECT_TRUE(Boot::IsInitialized());
    ASSERT_TRUE(h.RunUntil([] { return InitState::IsInstanceActive(); }, 600));
    // Two frames more, so that steps noted after the state change are in the trace as well.
    h.RunFrames(2);

    // The whole list is compared, so an extra, missing or repeated step fails just as a swapped
    // one does. The managers come before the UI camera, and both come before the first state.
    const Trace want = {"Game.Init",
                        "report Game.Init (language zh-CN)",
                        "report Fsm InitState LoginState OnlineState LogoutState",
                        "report code patch none",
                        "CUIManager",
                        "UIClearTimer",
                        "report CObjectManager CUIManager AssetsLoader CCoroutineEngine",
                        "uiCamera",
                        "state InitState",
                        "event gameBoot",
                        "InitSupport"};
    EXPECT_EQ(trace, want);
    eng::Application& app = eng::Application::Get();
    EXPECT_EQ(app.targetFrameRate, 60);
    EXPECT_TRUE(app.runInBackground);
    EXPECT_EQ(app.sleepTimeout, Boot::DefaultSleepTime);
    EXPECT_TRUE(Global::obj_mgr() && Global::ui_mgr() && Global::asset_loader_plus() && Global::coroutine());
    EXPECT_EQ(Localization::CfgLanguages(), PlatformBridge::Instance()->GetSupportLanguages())
        << "the host's languages go to the localization";
    EXPECT_EQ(CUIManager::frame, launcher->audioFrame) << "with the launcher's objects there, one frame";
    EXPECT_EQ(GameManager::Instance().Behaviour.get(), boot) << "the boot hosts the game module's own routines";
    EXPECT_TRUE(eng::MessageDispatcher::IsInitialized());
}

// Plain TEST without the fixture, because each case needs an engine of its own. SinkGuard does the
// work that SetUp and TearDown do for the trace.
TEST(BootWaitTest, TheUiRootHoldsTheSequenceAndTheEntityWorldComesAfterHalfASecond) {
    struct Case {
        const char* what;
        int64_t uiLate;  ///< frames after the hand-over the UI root appears
    };
    for (const Case c : {Case{"present", 0}, Case{"three frames late", 3}}) {
        SCOPED_TRACE(c.what);
        eng::test::EngineHarness h;  // a fresh engine and global state per case
        Trace trace;
        SinkGuard sink(trace);
        CUIManager::frame = -1;
        InstallReportingHost(h);
        auto late = std::make_shared<FakeLauncher>();
        late->camera = eng::Scene::Current()->CreateObject("UICamera")->AddComponent<eng::Camera>();
        // Counted from the first frame after the hand-over: handed over in frame 10 with a
        // lateness of 3, the root appears in frame 14.
        late->uiFrom = FrameNow() + 1 + c.uiLate;
        LauncherPort::Install(late);
        TracingWorld::Install();
        const double t0 = eng::Engine::Current()->GetClock().Time();
        (void)eng::Scene::Current()->CreateObject("Boot")->AddComponent<Boot>();
        ASSERT_TRUE(h.RunUntil([&] { return CUIManager::frame >= 0; }, 600));
        while (FrameNow() < late->uiFrom) {
            EXPECT_EQ(Global::uiCamera(), nullptr) << "no UI camera before the UI root";
            h.Frame();
        }
        // One further frame, so the sequence gets a turn in which the UI root is already there.
        h.Frame();
        EXPECT_EQ(Global::uiCamera(), late->camera);
        h.RunFor(0.6);
        ASSERT_GE(TracingWorld::worldAt, 0) << "the entity world was made";
        // The delay can only be noticed when a frame runs, hence the tolerance of two frames
        // around 0.5 s.
        EXPECT_NEAR(TracingWorld::worldAt - t0, 0.5, 2 * eng::test::EngineHarness::kFrame);
        // A single 11 stands for one SetTimeScale call with both factors at 1.
        EXPECT_EQ(TracingWorld::scales, std::vector<float>{11});
        EXPECT_EQ(TracingWorld::layers, std::vector<int32_t>{2});
    }
}

TEST(BootWaitTest, AnEntityWorldAskedForSoonerIsMadeThenAndNeverTwice) {
    // A login quicker than the half-second delay asks for the world before its home base.
    struct Case {
        const char* what;
        double askAt;    ///< seconds after the hand-over the world is asked for
        double worldAt;  ///< seconds after the hand-over it is made
    };
    // Asked for at 0.2 s, the world is made at once, ahead of the delay. Asked for at 0.7 s, it
    // has existed since 0.5 s, so the call must leave it alone.
    for (const Case c : {Case{"before the delay", 0.2, 0.2}, Case{"after the delay", 0.7, 0.5}}) {
        SCOPED_TRACE(c.what);
        eng::test::EngineHarness h;  // a fresh engine and global state per case
        Trace trace;
        SinkGuard sink(trace);
        InstallReportingHost(h);
        LauncherPort::Install(std::make_shared<FakeLauncher>());
        TracingWorld::Install();
        const double t0 = eng::Engine::Current()->GetClock().Time();
        Boot* boot = eng::Scene::Current()->CreateObject("Boot")->AddComponent<Boot>();
        ASSERT_NE(boot, nullptr);
        h.RunFor(c.askAt);
        boot->InitECSWorld();
        EXPECT_NEAR(TracingWorld::worldAt - t0, c.worldAt, 2 * eng::test::EngineHarness::kFrame);
        const double madeAt = TracingWorld::worldAt;
        // In the first case this runs from 0.2 s to 1.2 s, past the half-second mark, so a delayed
        // step that made the world again would show up as a changed time.
        h.RunFor(1.0);
        boot->InitECSWorld();
        EXPECT_EQ(TracingWorld::worldAt, madeAt) << "made once";
        // One entry in each list proves that the settings, too, were applied once despite the
        // repeated calls.
        EXPECT_EQ(TracingWorld::scales, std::vector<float>{11});
        EXPECT_EQ(TracingWorld::layers, std::vector<int32_t>{2});
    }
}

TEST(BootRegistrationTest, TheLauncherFindsBootByItsClassNameInTheGameModule) {
    const eng::TypeInfo* boot = eng::TypeRegistry::Global().Find(Boot::ClassName);
    ASSERT_NE(boot, nullptr);
    // The name alone could belong to another type; comparing the type index ties it to this very
    // class.
    EXPECT_EQ(boot->id, std::type_index(typeid(Boot)));
    EXPECT_TRUE(eng::TypeRegistry::HasMarker(*boot, "Game.Runtime"));
}

TEST_F(BootTest, ASecondBootIsDestroyedAndTheFirstInitialisesOnce) {
    Boot* first = HandOver();
    eng::SceneObject* other = eng::Scene::Current()->CreateObject("Other");
    // The duplicate may be gone by the time AddComponent returns, so this pointer is not followed;
    // the check asks the scene object instead.
    Boot* second = other->AddComponent<Boot>();
    (void)second;
    EXPECT_EQ(other->GetComponent<Boot>(), nullptr) << "the duplicate component is gone";
    EXPECT_EQ(Boot::Instance(), first);
    EXPECT_EQ(TracingLegacyEngine::inits, 1);
    first->Initialize();  // a repeated call on the live, initialised Boot
    EXPECT_EQ(TracingLegacyEngine::inits, 1);
}

TEST_F(BootTest, PauseAndQuitAreRelayedToTheBus) {
    Boot* boot = HandOver();
    // Set up after the hand-over, so it collects only the events raised below: two pauses and one
    // quit.
    EventTap<CEvent::ApplicationPause, CEvent::ApplicationQuit> tap;
    eng::Scene::Current()->BroadcastApplicationPause(true);
    eng::Scene::Current()->BroadcastApplicationPause(false);
    // Drops the steps of the boot itself, so the final comparison covers the quit alone.
    trace.clear();
    h.GetEngine().Quit();
    ASSERT_EQ(tap.All().size(), 3u);
    EXPECT_TRUE(std::any_cast<CEvent::ApplicationPause>(tap.All()[0].payload).pause);
    EXPECT_FALSE(std::any_cast<CEvent::ApplicationPause>(tap.All()[1].payload).pause);
    EXPECT_EQ(tap.All()[2].name, "ApplicationQuit");
    EXPECT_EQ(tap.All()[0].sender, EventSender(boot));
    EXPECT_EQ(trace, Trace{"GRandom.Dispse"}) << "the random tables go after the quit event";
}

TEST_F(BootTest, TheSceneCameraIsTheSpriteRenderersToo) {
    Boot* boot = HandOver();
    eng::Camera* cam = eng::Scene::Current()->CreateObject("SceneCamera")->AddComponent<eng::Camera>();
    boot->SetGameCamera(cam);
    EXPECT_EQ(boot->GameCamera(), cam);
    ASSERT_FALSE(TracingWorld::cameras.empty());
    // The last camera counts, since the boot may have passed on another one before this.
    EXPECT_EQ(TracingWorld::cameras.back(), cam);
    trace.clear();
    // The component is destroyed within this call, so the trace is complete without another frame:
    // path data first, then the battle world. The boot pointer must not be used afterwards.
    eng::Scene::Current()->DestroyImmediate(&boot->GameObject());
    EXPECT_EQ(trace, (Trace{"DisposeAStarPath2D", "BattleWorld.Destroy"}));
}

}  // namespace
}  // namespace wendle::test::boot
