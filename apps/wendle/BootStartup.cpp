// The launcher's hand-over, stood in for by the client.
#include "BootStartup.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/Boot.h"
#include "app/ports/LauncherPort.h"
#include "app/states/InitState.h"
#include "engine/core/Engine.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/design/FsmBase.h"
#include "RealTimeFrames.h"
#include "StartupPorts.h"
#include "ui/flow/UIInit.h"

namespace wendle::app {
namespace {

constexpr const char* kUISystem = "UISystem";          // the launcher's UI root
constexpr const char* kAudioManager = "AudioManager";  // the launcher's sound manager

/// The launcher's scene objects, found by name as the launcher's components are.
class SceneLauncher final : public LauncherPort {
public:
    explicit SceneLauncher(std::string httpUrl) : httpUrl_(std::move(httpUrl)) {}
    std::string HttpUrl() override { return httpUrl_; }
    bool HasUISystem() override { return Find(kUISystem) != nullptr; }
    eng::Camera* UISystemCamera() override {
        eng::SceneObject* root = Find(kUISystem);
        return root ? root->GetComponentInChildren<eng::Camera>() : nullptr;
    }
    bool HasAudioManager() override { return Find(kAudioManager) != nullptr; }

private:
    static eng::SceneObject* Find(const char* name) {
        eng::Scene* scene = eng::Scene::Current();
        return scene ? scene->Find(name) : nullptr;
    }

    std::string httpUrl_;
};

std::string NameOr(const std::optional<std::string>& name) { return name ? *name : "(none)"; }

}  // namespace

std::shared_ptr<LauncherPort> MakeProgramLauncher(std::string httpUrl) {
    return std::make_shared<SceneLauncher>(std::move(httpUrl));
}

BootStartup::BootStartup() {
    states_ = FsmBase::AddStateObserver([](const IFsm&, const auto& from, const auto& to) {
        std::printf("state: %s -> %s\n", NameOr(from).c_str(), NameOr(to).c_str());
    });
    Boot::SetReporter([](const std::string& line) { std::printf("boot: %s\n", line.c_str()); });
    UIInit::RegisterClass();
    UIInit::SetReporter([](const std::string& line) { std::printf("init: %s\n", line.c_str()); });
}

BootStartup::~BootStartup() {
    Boot::SetReporter(nullptr);
    UIInit::SetReporter(nullptr);
}

bool BootStartup::Run(eng::Engine& engine, double seconds, std::string httpUrl) {
    LauncherPort::Install(MakeProgramLauncher(std::move(httpUrl)));
    StartupPorts::Install();  // the init state opens its dialog through them
    eng::Scene& scene = *eng::Scene::Current();
    eng::SceneObject* ui = scene.CreateObject(kUISystem);
    ui->DontDestroyOnLoad();
    scene.CreateObject("UICamera", ui)->AddComponent<eng::Camera>();
    scene.CreateObject(kAudioManager)->DontDestroyOnLoad();
    eng::SceneObject* boot = scene.Find("Boot");
    if (!boot) {
        boot = scene.CreateObject("Boot");
    }
    boot->AddComponent<Boot>();

    RunRealTimeFrames(engine, seconds, [] {
        Boot* b = Boot::Instance();
        return b && b->Fsm() && b->Fsm()->CurrentState() && !InitState::IsInstanceActive();
    });
    Boot* b = Boot::Instance();
    if (!b || !b->Fsm() || !b->Fsm()->CurrentState()) {
        std::fprintf(stderr, "wendle: the boot did not reach its first state within %.0f s\n", seconds);
        return false;
    }
    if (InitState::IsInstanceActive()) {
        std::fprintf(stderr, "wendle: the splash did not finish within %.0f s\n", seconds);
        return false;
    }
    return true;
}

}  // namespace wendle::app
