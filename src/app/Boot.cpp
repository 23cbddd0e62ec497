// The boot sequence.
#include "app/Boot.h"

#include <typeinfo>
#include <vector>

#include "app/AssetsLoader.h"
#include "app/CCoroutineEngine.h"
#include "app/CObjectManager.h"
#include "app/GameManager.h"
#include "app/GameStates.h"
#include "app/Global.h"
#include "app/HotPatchManager.h"
#include "app/platform/PlatformBridge.h"
#include "app/ports/BattleWorldPort.h"
#include "app/ports/EntityWorldPort.h"
#include "app/ports/LauncherPort.h"
#include "app/ports/LegacyEnginePort.h"
#include "app/states/InitState.h"
#include "config/ConfigHelper.h"
#include "config/legacy/Device.h"
#include "config/legacy/Language.h"
#include "engine/app/Application.h"
#include "engine/assets/MessageDispatcher.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Life.h"
#include "engine/core/Log.h"
#include "engine/core/MethodInfo.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/math/EngineRandom.h"
#include "foundation/schedule/Scheduler.h"
#include "ui/common/localization/Localization.h"

namespace wendle {
namespace {

constexpr const char* kDialogManagerClass = "CUIManager";  // in the dialog framework, above this layer
constexpr float kEntityWorldDelay = 0.5f;                  // seconds of game time before the entity world
constexpr int32_t kSpriteRenderLayer = 2;                  // the instanced sprite renderer's layer

struct BootState {
    eng::Ref<Boot> instance;   ///< `_instance`: the Boot that completed its initialisation
    bool initialized = false;  ///< `IsInitialized`
    Boot::Reporter reporter;   ///< where the step reports go
};

BootState& State() { return eng::Global<BootState>(); }

// The launcher finds the component by its class name among the classes of the game module.
[[maybe_unused]] const bool kRegistered = [] {
    eng::TypeRegistry& reg = eng::TypeRegistry::Global();
    reg.Register<Boot, eng::Component>();  // made as a component by the launcher's hand-over
    reg.Mark<Boot>(Boot::ModuleName);
    return true;
}();

/// Makes the dialog manager by its registered class name and starts its purge timer through the
/// registry; null (logged) when the dialog framework is not linked in.
std::shared_ptr<CLoopObject> MakeDialogManager(CObjectManager& objs) {
    eng::TypeRegistry& reg = eng::TypeRegistry::Global();
    const eng::TypeInfo* type = reg.Find(kDialogManagerClass);
    std::shared_ptr<CObject> made = type ? objs.CreateSingleT(type) : nullptr;
    auto mgr = std::dynamic_pointer_cast<CLoopObject>(made);
    if (!mgr) {
        eng::Logger::Write(eng::LogType::Error, "boot: no dialog manager class " + std::string(kDialogManagerClass));
        return nullptr;
    }
    if (const eng::MethodInfo* start = reg.FindMethod(type->id, "StartTimer", {})) {
        // The target goes as its own class, at its own address.
        const eng::MethodArg target{std::shared_ptr<void>(made, dynamic_cast<void*>(made.get())), &typeid(*made)};
        (void)start->Invoke(std::span<const eng::MethodArg>(&target, 1));
    }
    return mgr;
}

}  // namespace

void Boot::SetReporter(Reporter reporter) { State().reporter = std::move(reporter); }

void Boot::Report(const std::string& line) {
    if (const Reporter& r = State().reporter) {
        r(line);
    }
}

bool Boot::IsInitialized() { return State().initialized; }

void Boot::Initialize() {
    BootState& s = State();
    if (s.instance) {
        return;  // a live Boot finished its initialisation already
    }
    GameObject().DontDestroyOnLoad();
    LegacyEnginePort::Get().Init();
    Language::init();
    ConfigHelper::Init();
    Report("Game.Init (language " + Device::getLanguage() + ")");
    fsm_ = CreateGameFsm();
    std::string states;
    for (IFsmState* state : fsm_->AllStates()) {
        states += " " + state->StateName();
    }
    Report("Fsm" + states);
    fsm_->AddBlackboard("PlayMode", AnyRef::Make<EPlayMode>(_playMode));
    s.instance = this;
    s.initialized = true;
    StartRoutine(DelayInitECSWorld());
}

void Boot::Uninitialize() {
    EntityWorldPort::Get().DisposeAStarPath2D();
    BattleWorldPort::Current()->Destroy();
}

void Boot::SetGameCamera(eng::Camera* camera) {
    _SceneCamera = camera;
    EntityWorldPort::Get().SetSpriteRenderCamera(camera);
}

eng::Routine Boot::DelayInitECSWorld() {
    co_await eng::WaitSeconds{kEntityWorldDelay};
    InitECSWorld();
}

void Boot::InitECSWorld() {
    // Once: made earlier for a quick login, the world is not set up again when the delay ends.
    if (ecsWorldMade_) {
        return;
    }
    ecsWorldMade_ = true;
    EntityWorldPort& world = EntityWorldPort::Get();
    world.CreateDefaultWorld();
    // InitializeECSSpriteRenderSystem
    world.SetTimeScale(1, 1);
    world.SetSpriteRenderCamera(GameCamera());
    world.SetSpriteRenderLayer(kSpriteRenderLayer);
}

void Boot::Start() { StartRoutine(BootSequence()); }

eng::Routine Boot::BootSequence() {
    eng::Application& app = eng::Application::Get();
    app.targetFrameRate = 60;
    app.runInBackground = true;
    app.sleepTimeout = DefaultSleepTime;

    HotPatchManager* patches = HotPatchManager::Instance();
    co_await patches->DoStartPatch();
    Report("code patch " + (patches->PatchInfo().empty() ? std::string("none") : patches->PatchInfo()));

    Global::obj_mgr() = std::make_unique<CObjectManager>();
    CObjectManager& objs = *Global::obj_mgr();
    std::vector<std::string> made = {"CObjectManager"};
    if ((Global::ui_mgr() = MakeDialogManager(objs))) {
        made.push_back(kDialogManagerClass);
    }
    Global::asset_loader_plus() = objs.CreateSingleT<AssetsLoader>();
    made.push_back("AssetsLoader");
    Global::coroutine() = objs.CreateSingleT<CCoroutineEngine>();
    made.push_back("CCoroutineEngine");
    std::string line;
    for (const std::string& name : made) {
        line += (line.empty() ? "" : " ") + name;
    }
    Report(line);

    // The launcher's UI root and sound manager: a frame passes only while one is missing.
    while (!LauncherPort::Current()->HasUISystem()) {
        co_await eng::NextFrame{};
    }
    Global::SetUiCamera(LauncherPort::Current()->UISystemCamera());
    while (!LauncherPort::Current()->HasAudioManager()) {
        co_await eng::NextFrame{};
    }

    (void)EngineRandom::Default().NextRandom();  // its first use seeds the engine's generator
    Scheduler::CreateInstance();
    GameManager::Instance().Behaviour = this;  // the routine host of the game module's own flows
    eng::MessageDispatcher::Initialize();

    PlatformBridge& bridge = *PlatformBridge::Instance();
    Localization::SetCfgLanguages(bridge.GetSupportLanguages());
    co_await Localization::Instance()->LoadLanguage();
    fsm_->EnterState(InitState::Name());
    bridge.SetEvent("gameBoot", std::vector<std::string>{});
    bridge.InitSupport();
}

void Boot::OnApplicationPause(bool paused) {
    CEvent::ApplicationPause e;
    e.pause = paused;
    CEventManager::FireEvent(EventSender(this), e);
}

void Boot::OnApplicationQuit() {
    CEventManager::FireEvent(EventSender(this), CEvent::ApplicationQuit{});
    BattleWorldPort::Current()->GRandomDispse();
}

}  // namespace wendle
