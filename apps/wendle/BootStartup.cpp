// The client's first scene: the launcher, which hands over to the game's boot.
#include "BootStartup.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/Boot.h"
#include "app/Global.h"
#include "app/ports/AudioPort.h"
#include "app/ports/LauncherPort.h"
#include "app/states/InitState.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/core/Engine.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/design/FsmBase.h"
#include "launcher/AudioManager.h"
#include "launcher/BaseBoot.h"
#include "launcher/FileStreamDecryption.h"
#include "launcher/GameQueryServices.h"
#include "launcher/LauncherReport.h"
#include "launcher/RemoteServices.h"
#include "launcher/ResManager.h"
#include "launcher/UISystem.h"
#include "RealTimeFrames.h"
#include "ui/common/download/FileDownloadMgr.h"
#include "ui/flow/UIInit.h"

namespace wendle::app {
namespace {

/// The launcher's objects, as the launcher leaves them for the game.
class ProgramLauncher final : public LauncherPort {
public:
    explicit ProgramLauncher(std::string httpUrl) : httpUrl_(std::move(httpUrl)) {}
    // The running ResManager's address takes precedence; the constructor's address answers only
    // while no manager instance exists, so the result can change once the manager is up.
    std::string HttpUrl() override { return ResManager::HasInstance() ? ResManager::Instance()->HttpUrl : httpUrl_; }
    bool HasUISystem() override { return UISystem::Instance() != nullptr; }
    // Null while the scene has no UISystem, so the caller must check it.
    eng::Camera* UISystemCamera() override {
        UISystem* ui = UISystem::Instance();
        return ui ? ui->Camera : nullptr;
    }
    bool HasAudioManager() override { return AudioManager::Instance() != nullptr; }
    // The bundle key is read from ResManager at the moment of the call. Services made while no
    // manager exists are default-constructed and do not pick up a key set later.
    std::shared_ptr<eng::IDecryptionServices> MakeDecryptionServices() override {
        ResManager* res = ResManager::HasInstance() ? ResManager::Instance() : nullptr;
        return res ? std::make_shared<FileStreamDecryption>(res->_bundleKey) : std::make_shared<FileStreamDecryption>();
    }
    std::shared_ptr<eng::IBuiltinQueryServices> MakeBuiltinQueryServices() override {
        return std::make_shared<GameQueryServices>();
    }
    std::shared_ptr<eng::IRemoteServices> MakeRemoteServices(const std::string& mainUrl,
                                                             const std::string& fallbackUrl) override {
        return std::make_shared<RemoteServices>(mainUrl, fallbackUrl);
    }

private:
    // Answer of HttpUrl() until ResManager has an instance.
    std::string httpUrl_;
};

/// The sound manager of the scene, when there is one.
class ProgramAudio final : public AudioPort {
public:
    // Each method looks the manager up again instead of keeping a pointer, so this port can be
    // installed before the scene's AudioManager is created. Until then the void calls do nothing.
    void BgmEnable(bool on) override {
        if (AudioManager* a = AudioManager::Instance()) {
            a->SetBgmEnable(on);
        }
    }
    void AudioEnable(bool on) override {
        if (AudioManager* a = AudioManager::Instance()) {
            a->SetAudioEnable(on);
        }
    }
    void PlaySound(const std::string& name, AudioGroupType group, eng::SceneObject* node, float volume) override {
        if (AudioManager* a = AudioManager::Instance()) {
            // A null node selects the overload without a position object. Both overloads' results
            // are dropped, so a sound started here cannot be stopped by handle; PlayOnce returns
            // one.
            if (node) {
                (void)a->PlaySound(group, name, node, volume);
            } else {
                (void)a->PlaySound(group, name, volume);
            }
        }
    }
    void SetBgm(const std::string& key) override {
        if (AudioManager* a = AudioManager::Instance()) {
            a->SetBgm(key);
        }
    }
    eng::SceneObject* ListenerNode() override {
        AudioManager* a = AudioManager::Instance();
        return a ? a->AudioListenerNode : nullptr;
    }
    // Returns the manager's handle, the value StopSound takes, or 0 when there is no manager.
    uint32_t PlayOnce(AudioGroupType group, const std::string& name, float volume) override {
        AudioManager* a = AudioManager::Instance();
        return a ? a->PlaySound(group, name, volume) : 0;
    }
    uint32_t PlayLoopSound(AudioGroupType group, const std::string& name, float volume) override {
        AudioManager* a = AudioManager::Instance();
        return a ? a->PlayLoopSound(group, name, volume) : 0;
    }
    void StopSound(uint32_t handleId) override {
        if (AudioManager* a = AudioManager::Instance()) {
            a->StopSound(handleId);
        }
    }
    // False means that no manager exists and the callback was dropped, not queued: the caller has
    // to register it again later. True means the manager now holds it.
    bool SetSoundFinish(std::function<void(uint32_t)> callback) override {
        AudioManager* a = AudioManager::Instance();
        if (!a) {
            return false;
        }
        a->SetSoundFinishCallback(std::move(callback));
        return true;
    }
    void Clear() override {
        if (AudioManager* a = AudioManager::Instance()) {
            a->Clear();
        }
    }
};

// Returns by value, so the c_str() taken in the observer's printf stays valid until that call
// ends. An empty state name prints as "(none)", for example "(none) -> X" when there is no state
// to leave.
std::string NameOr(const std::optional<std::string>& name) { return name ? *name : "(none)"; }

}  // namespace

std::shared_ptr<LauncherPort> MakeProgramLauncher(std::string httpUrl) {
    return std::make_shared<ProgramLauncher>(std::move(httpUrl));
}

std::shared_ptr<AudioPort> MakeProgramAudio() { return std::make_shared<ProgramAudio>(); }

BootStartup::BootStartup(bool verbose) {
    states_ = FsmBase::AddStateObserver([](const IFsm&, const auto& from, const auto& to) {
        std::printf("state: %s -> %s\n", NameOr(from).c_str(), NameOr(to).c_str());
    });
    // The reporters capture nothing, so none of them depends on this object's address.
    Boot::SetReporter([](const std::string& line) { std::printf("boot: %s\n", line.c_str()); });
    UIInit::RegisterClass();
    UIInit::SetReporter([](const std::string& line) { std::printf("init: %s\n", line.c_str()); });
    if (verbose) {
        SetLauncherReporter([](const std::string& line) { std::printf("launcher: %s\n", line.c_str()); });
    }
}

// The reporters are set through static or free functions and would outlive this object, so they
// are cleared here. The launcher's is cleared even when the constructor was not verbose.
BootStartup::~BootStartup() {
    Boot::SetReporter(nullptr);
    UIInit::SetReporter(nullptr);
    SetLauncherReporter(nullptr);
}

// Builds the launcher's scene, then runs frames until the boot's state machine has a current state
// and InitState is no longer active, or the time is up. A scene must already be current when this
// is called.
bool BootStartup::Run(eng::Engine& engine, double seconds, std::string httpUrl, bool checkVersion, std::string cdnRoot,
                      const std::function<void()>& onDialogManager) {
    // Copied here, not moved, because the launcher settings below still need the address.
    LauncherPort::Install(MakeProgramLauncher(httpUrl));
    AudioPort::Install(MakeProgramAudio());
    // The program is built with no files of its own for the launcher: its built-in package is
    // empty, and the launcher builds its screen and pop-up from their widget tables.
    eng::AssetSystem& assets = eng::AssetSystem::Get();
    // Added only when absent, so a package already registered under this name is kept.
    if (!assets.GetPackage(ResManager::BasePackageName)) {
        assets.AddPackage(std::make_unique<eng::MemoryPackage>(ResManager::BasePackageName));
    }
    eng::Scene& scene = *eng::Scene::Current();
    if (!scene.Find("Boot")) {
        scene.CreateObject("Boot");
    }
    eng::SceneObject* ui = scene.CreateObject("UISystem");
    // The camera child is made first, so it already exists when the UISystem component is added.
    scene.CreateObject("UICamera", ui)->AddComponent<eng::Camera>();
    ui->AddComponent<UISystem>();
    scene.CreateObject("AudioManager")->AddComponent<AudioManager>();
    // Against a given server (`--server`), the program's own content server stays the CDN root the
    // media and pictures read; the built-in local server serves its packed CDN tree instead.
    LauncherSettings settings;
    settings._httpUrl = std::move(httpUrl);
    // Copied from the settings field, since httpUrl was moved from on the line above.
    settings._httpUrlOverseas = settings._httpUrl;  // one local server answers every channel
    settings._allowLoopbackHttpCdn = true;
    settings._checkVersion = checkVersion;
    // Both CDN roots start as the download settings' base; a non-empty cdnRoot replaces both below
    // and also switches the package name.
    settings._cdnDefault = settings._cdnFallback = HVFile::GetFileDownloadSettings().CDNBase;
    if (!cdnRoot.empty()) {
        // The local server's CDN tree: plain http to this machine, which the debug setting above allows.
        settings._cdnDefault = settings._cdnFallback = std::move(cdnRoot);
        settings._resPackageName = kLocalPackageName;
    }
    // Added last, once the ports, the package, the UISystem and the AudioManager are in place. The
    // settings are moved in and must not be read afterwards.
    scene.CreateObject("BaseBoot")->AddComponent<BaseBoot>(std::move(settings));

    // The boot's frames leave most of their time idle; a frame that runs long is made up by the frames after it.
    bool managerTold = !onDialogManager;
    RunRealTimeFrames(
        engine, seconds,
        [] {
            // InitState is also inactive before the boot has begun, so that test alone would end
            // the run at once; the current state has to exist as well.
            Boot* b = Boot::Instance();
            return b && b->Fsm() && b->Fsm()->CurrentState() && !InitState::IsInstanceActive();
        },
        [&](int) {
            // Checked as frames run, because the manager appears partway through the boot. The
            // flag is set before the call, so the callback runs at most once.
            if (!managerTold && Global::ui_mgr()) {
                managerTold = true;
                onDialogManager();
            }
        });
    // The run can end by success or by timeout, so the same conditions are tested again here to
    // tell them apart and to name which stage was not reached.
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
