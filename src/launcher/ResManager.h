// The launcher's update manager: its settings, the asset-system start, the two update stages'
// entry points, the channel and language rules, and the hand-over to the game's boot.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "foundation/design/MonoSingleton.h"

namespace wendle {

/// What both update stages report to their receiver.
enum class eResUpdateState : int32_t {
    Free = 0,
    Checking = 1,
    Downloading = 2,
    Finish = 3,
    CheckTimeOut = 4,
    CheckApk = 5,
    CheckApkSuccess = 6,
    CheckApkFailed = 7,
    InstallApk = 8,
    Disconnect = 9,
    ResInitFailed = 10,
    ResVerFailed = 11,
    ResMFFailed = 12,
};

/// The launcher's addresses, as the first scene sets them on `BaseBoot`.
struct LauncherSettings {
    /// The before-login data endpoint on the domestic announcement host.
    std::string _httpUrl = "https://notice.wendle.example.com/api/getBeforeLoginData";
    /// The overseas host's address of the same endpoint (taken by the first version check).
    std::string _httpUrlOverseas = "https://notice-ov.wendle.example.com/api/getBeforeLoginData";
    std::string _cdnDefault = "https://cdn.wendle.example.com";   ///< CDN root used first
    std::string _cdnFallback = "https://cdn.wendle.example.com";  ///< CDN root when the first fails
    std::string _upgradeUrl = "https://play.google.com/store/apps/details?id=com.pellarin.hv";  ///< store page
};

/// Receiver of a stage's states: (state, total bytes, current bytes, other; always null).
using ResUpdateCallback = std::function<void(eResUpdateState, uint64_t, uint64_t, const void*)>;

/// The asset-package system's play modes.
enum class ResPlayMode : int32_t {
    EditorSimulateMode = 0,
    OfflinePlayMode = 1,
    HostPlayMode = 2,
    WebPlayMode = 3,
};

/// Made by the start sequence on an object under "Boot"; lives for the process. The game module
/// reads `HttpUrl` and `DefaultCDNRoot`.
class ResManager : public MonoSingleton<ResManager> {
public:
    static constexpr const char* BasePackageName = "BasePackage";
    static constexpr const char* DefaultPackageName = "DefaultPackage";
    /// The module and class the hand-over adds to the scene object "Boot".
    static constexpr const char* GameModuleName = "Game.Runtime";
    static constexpr const char* GameBootClassName = "Boot";

    std::string HttpUrl;
    std::string DefaultCDNRoot;
    std::string FallbackCNDRoot;  ///< (sic)
    bool TagCN = true;            ///< the launcher's texts are Chinese
    std::string _upgradeUrl;
    ResPlayMode _playMode = ResPlayMode::OfflinePlayMode;
    std::string _pkgName = DefaultPackageName;
    std::string _packageVersion;
    bool _bResDownloadConfirm = false;
    bool _bUseApk = false;
    uint64_t _apkSize = 0;
    uint64_t _apkDownloadSize = 0;
    ResUpdateCallback _apkUpdateCallback;
    ResUpdateCallback _resUpdateCallback;

    /// Copies the settings in and writes `DefaultCDNRoot` into the file downloads' CDN base.
    void ApplySettings(const LauncherSettings& settings);
    /// Sets `DefaultCDNRoot` (and the downloads' CDN base with it) and `FallbackCNDRoot`.
    void SetCDNRoots(std::string defaultRoot, std::string fallbackRoot);

    /// The download channel id (the host bridge's, cached for the process).
    static std::string GetDownloadChannel();
    /// The channel is "google", "googleru" or "iosglobal".
    static bool IsOverseas();
    /// Overseas: `TagCN` exactly when the device speaks Chinese; otherwise `TagCN` is kept.
    void InitLanguage();
    /// root + "/" + ("OVCDN" or "CDN") + platform folder + "v" + application version.
    [[nodiscard]] std::string GetHostServerURL(bool useDefault) const;
    void InitPlayMode() { _playMode = ResPlayMode::HostPlayMode; }

    /// The asset-system start: host mode, "BasePackage" (the application's own files) made the
    /// default package even when it cannot be opened. Ends the frame after.
    eng::Routine InitAssetSystem();

    /// The application-update stage: `Disconnect` without a network, else `Finish`.
    void ProcessApkUpdate(ResUpdateCallback callback);
    /// The resource-update stage of `pkgName`: `Disconnect` without a network, else `Finish`.
    void ProcessResUpdate(const std::string& pkgName, ResUpdateCallback callback);

    void SwitchToBoot();
    /// Reports "switchToBoot", makes "DefaultPackage" the default and adds the registered game
    /// boot to the scene object "Boot" (nothing without that object or class); ends a frame later.
    eng::Routine DoSwitchToBoot();

private:
    eng::RoutineHandle _routine;
};

}  // namespace wendle
