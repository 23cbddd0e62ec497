// The launcher's update manager: settings, channel and language, the asset-system start, the
// stages' entry points and the hand-over.
#include "launcher/ResManager.h"

#include <memory>

#include "engine/app/Application.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/DirectoryPackage.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "launcher/PlatformBridge2.h"
#include "ui/common/download/FileDownloadMgr.h"
#include "util/host/AppUtil.h"

namespace wendle {
namespace {

/// The CDN folder of the platform the client runs on.
std::string PlatformFolder() {
    const std::string& platform = eng::Application::Get().platform();
    if (platform == "Android") {
        return "/Android/";
    }
    if (platform == "IPhonePlayer" || platform == "IPhone" || platform == "iOS") {
        return "/IPhone/";
    }
    if (platform == "WebGL") {
        return "/WebGL/";
    }
    return "/PC/";
}

bool NoNetwork() { return eng::Application::Get().InternetReachability() == eng::NetworkReachability::NotReachable; }

}  // namespace

void ResManager::ApplySettings(const LauncherSettings& settings) {
    HttpUrl = settings._httpUrl;
    _upgradeUrl = settings._upgradeUrl;
    SetCDNRoots(settings._cdnDefault, settings._cdnFallback);
}

void ResManager::SetCDNRoots(std::string defaultRoot, std::string fallbackRoot) {
    DefaultCDNRoot = std::move(defaultRoot);
    FallbackCNDRoot = std::move(fallbackRoot);
    // The media components and network pictures read the one root through the downloads' settings.
    HVFile::GetFileDownloadSettings().CDNBase = DefaultCDNRoot;
}

std::string ResManager::GetDownloadChannel() { return PlatformBridge2::GetDownloadChannel(); }

bool ResManager::IsOverseas() {
    const std::string channel = GetDownloadChannel();
    return channel == "google" || channel == "googleru" || channel == "iosglobal";
}

void ResManager::InitLanguage() {
    if (!IsOverseas()) {
        return;
    }
    const eng::SystemLanguage lang = eng::Application::Get().systemLanguage;
    TagCN = lang == eng::SystemLanguage::Chinese || lang == eng::SystemLanguage::ChineseSimplified ||
            lang == eng::SystemLanguage::ChineseTraditional;
}

std::string ResManager::GetHostServerURL(bool useDefault) const {
    const std::string& root = useDefault ? DefaultCDNRoot : FallbackCNDRoot;
    return root + "/" + (IsOverseas() ? "OVCDN" : "CDN") + PlatformFolder() + "v" + AppUtil::GetAppVersionFull();
}

eng::Routine ResManager::InitAssetSystem() {
    InitPlayMode();
    eng::AssetSystem& assets = eng::AssetSystem::Get();
    if (!assets.GetPackage(BasePackageName)) {
        // The application's own files: the package folder beside the game data, when it opens.
        const std::string root = eng::Application::Get().StreamingAssetsPath() + "/" + BasePackageName;
        auto opened = eng::DirectoryPackage::Open(root);
        if (opened) {
            assets.AddPackage(std::move(*opened));
        } else {
            eng::Logger::Write(eng::LogType::Warning,
                               std::string("ResManager: ") + BasePackageName + " did not open: " + opened.error());
            assets.AddPackage(std::make_unique<eng::MemoryPackage>(BasePackageName));
        }
    }
    co_await eng::NextFrame{};
    // Whatever the opening gave, the launcher goes on with this package as the default.
    assets.SetDefaultPackage(BasePackageName);
}

void ResManager::ProcessApkUpdate(ResUpdateCallback callback) {
    _apkUpdateCallback = std::move(callback);
    if (_apkUpdateCallback) {
        _apkUpdateCallback(NoNetwork() ? eResUpdateState::Disconnect : eResUpdateState::Finish, 0, 0, nullptr);
    }
}

void ResManager::ProcessResUpdate(const std::string& pkgName, ResUpdateCallback callback) {
    _pkgName = pkgName;
    _resUpdateCallback = std::move(callback);
    if (_resUpdateCallback) {
        _resUpdateCallback(NoNetwork() ? eResUpdateState::Disconnect : eResUpdateState::Finish, 0, 0, nullptr);
    }
}

void ResManager::SwitchToBoot() {
    if (_routine) {
        StopRoutine(_routine);
    }
    _routine = StartRoutine(DoSwitchToBoot());
}

eng::Routine ResManager::DoSwitchToBoot() {
    PlatformBridge2::SetEvent("switchToBoot");
    eng::AssetSystem::Get().SetDefaultPackage(DefaultPackageName);
    const eng::TypeInfo* bootClass = nullptr;
    eng::TypeRegistry& reg = eng::TypeRegistry::Global();
    for (const eng::TypeInfo* info : reg.WithMarker(GameModuleName)) {
        if (info->simpleName == GameBootClassName) {
            bootClass = info;
            break;
        }
    }
    eng::Scene* scene = eng::Scene::Current();
    eng::SceneObject* bootObject = scene ? scene->Find("Boot") : nullptr;
    if (!bootClass) {
        eng::Logger::Write(eng::LogType::Error, std::string("ResManager: no class ") + GameBootClassName +
                                                    " in the module " + GameModuleName);
    } else if (bootObject) {
        if (!bootObject->AddComponent(reg.Create<eng::Component>(*bootClass))) {
            eng::Logger::Write(eng::LogType::Error, "ResManager: the game's boot is not a component");
        }
    }
    co_await eng::NextFrame{};
}

}  // namespace wendle
