// The launcher's update manager: its settings, the asset-system start, the two update stages'
// entry points, the channel and language rules, and the hand-over to the game's boot.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "foundation/design/MonoSingleton.h"

namespace eng {
class HttpClient;
class HostPackage;
class ResourceDownloader;
struct HttpResponse;
}  // namespace eng

namespace wendle {

struct CJsonVersionCheckData;
class _DownloadHandler;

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
    /// Debug: a version reply's `cdn` of plain http to this machine replaces the roots too (the
    /// local update server); off, only an https:// root does.
    bool _allowLoopbackHttpCdn = false;
    double _versionTimeoutSeconds = 30;  ///< the whole version exchange
    /// The distributor's download channels whose packages go to the second installer ("InstallAPK2").
    std::vector<std::string> _installApk2Channels;
    /// Real seconds without a new byte after which a package download starts again.
    double _apkStallSeconds = 60;
    /// False: the application-update stage asks nothing and ends (a program run against a game
    /// server that has no version endpoint).
    bool _checkVersion = true;
    /// The key package files are scrambled with (the packing tool's default).
    std::string _bundleKey;
    /// Where downloaded package files are kept; empty: "packages" under the persistent data folder.
    std::string _packageCacheRoot;
    /// The package the asset-package stage brings up to date.
    std::string _resPackageName = "DefaultPackage";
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
    std::string _httpUrlOverseas;  ///< the version check's address on overseas channels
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
    std::shared_ptr<CJsonVersionCheckData> _versionCheckData;  ///< the last usable version reply's data
    bool _allowLoopbackHttpCdn = false;
    double _versionTimeoutSeconds = 30;

    /// Seconds between a failed or unusable version check and the next one.
    static constexpr double kVersionRetrySeconds = 2;

    ResManager();
    /// Stops the version check and its retry; no state is reported afterwards.
    ~ResManager() override;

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
    /// default package even when it cannot be opened. The package opens in the call, so it is
    /// over when it returns.
    void InitAssetSystem();

    /// The application-update stage: keeps the receiver; `Disconnect` without a network, else
    /// the version check.
    void ProcessApkUpdate(ResUpdateCallback callback);
    /// Stops a running version check (and a pending retry) and starts the request anew on the
    /// `Scheduler`.
    void DoCheckVersion();
    void ClearApkUpdateCallback() { _apkUpdateCallback = nullptr; }
    /// Passes a state to the application-update receiver, when there is one.
    void ApkUpdate(eResUpdateState state, uint64_t total, uint64_t current, const void* other);
    /// The version reply handler: a usable reply moves the CDN roots (https only, see
    /// LauncherSettings) and ends the stage or starts the offer; anything else is logged and
    /// the check runs again `kVersionRetrySeconds` later.
    void OnVersionReply(const eng::HttpResponse& response);
    /// The version check's address: `base` + "?channel=" ... "&os=" ... "&version=" ..., each
    /// value percent-encoded so that none can add keys of its own.
    [[nodiscard]] static std::string VersionCheckUrl(const std::string& base, const std::string& channel,
                                                     const std::string& os, const std::string& version);
    /// Whether a reply's `cdn` may replace the roots: https://, or with `allowLoopbackHttp`
    /// http:// to this machine.
    [[nodiscard]] static bool AcceptableCdnRoot(const std::string& cdn, bool allowLoopbackHttp);
    /// The download target of a new package, under the persistent data folder.
    [[nodiscard]] static std::string LocalApkPath();
    /// A repacked package's place; only ever deleted here.
    [[nodiscard]] static std::string RepackedApkPath();
    [[nodiscard]] static std::string GetPlatformStr() { return "android"; }
    /// Receiver of the update offer: 2 (OK) opens the store page and exits on the browser
    /// path; 1 (Cancel) or 99 (closed) exits on a forced update and ends the stage on an
    /// optional one.
    void OnClickUpgrade(int32_t button);
    /// The offer's text for `updateType` (1 forced, 2 optional); `sizeText` only on the package path.
    [[nodiscard]] static std::string UpgradeText(int32_t updateType, bool usePackage, bool chinese,
                                                 const std::string& sizeText);
    /// d + "/" + t + "MB" with bytes already there, else t + "MB"; both in MiB with two decimals.
    [[nodiscard]] static std::string UpgradeSizeText(uint64_t downloaded, uint64_t total);

    /// Receiver of the pop-up after a failed package check: 2 offers the download again; else
    /// a forced update exits and an optional one ends the stage.
    void OnClickDownloadApk(int32_t button);
    /// Starts the package download again from the bytes on disk.
    void RetryDownloadApk();
    /// Stops the package download and releases its writer (its file closed, its buffer returned).
    void ApkDownloadDispose();
    /// Stops both downloads: the package's and the asset package files'.
    void OnApplicationQuit() override;
    /// Whether the file's MD5 is exactly `md5` (an empty `md5` never verifies).
    [[nodiscard]] static bool PackageVerified(const std::string& path, const std::string& md5);

    static constexpr double kApkRetrySeconds = 5;  ///< from a failed download attempt to the next
    static constexpr int kNeverSleep = -1;         ///< `sleepTimeout` while a package downloads: never

    std::string _upgradeApkUrl;
    std::string _upgradeApkMd5;
    double _apkPreChangeTime = 0;  ///< real time the download's byte count last changed
    std::vector<std::string> _installApk2Channels;
    double _apkStallSeconds = 60;
    bool _checkVersion = true;
    std::string _bundleKey;
    std::string _packageCacheRoot;

    /// The asset-package update stage of `pkgName`: forgets the version found before;
    /// `Disconnect` without a network, else the package's initialisation.
    void ProcessResUpdate(const std::string& pkgName, ResUpdateCallback callback);
    /// Passes a state to the asset-package update receiver, when there is one.
    void ResUpdate(eResUpdateState state, uint64_t total, uint64_t current, const void* other);
    /// Stops the routine in `_routine` and starts the package's initialisation in its place.
    void DoInitPackage();
    /// Stops the routine in `_routine` and starts the update (version, manifest, download) in its place.
    void DoResVersionCheck();
    /// Receiver of the size question: 2 (update) lets the download start; anything else exits.
    void OnDownloadResConfirm(int32_t button);
    void OnDownloadError(const std::string& fileName, const std::string& error);
    void OnDownloadProgress(int32_t totalDownloadCount, int32_t currentDownloadCount, uint64_t totalDownloadBytes,
                            uint64_t currentDownloadBytes);
    /// On failure the update runs again `kResRetrySeconds` later (outside `_routine`).
    void OnDownloadOver(bool isSucceed);
    void OnStartDownloadFile(const std::string& fileName, uint64_t sizeBytes) {
        (void)fileName;
        (void)sizeBytes;
    }
    /// The download's size as shown: 0.1 below 1 KiB, 1 below 1 MiB, else whole MiB (truncated).
    [[nodiscard]] static double ResDownloadSizeMB(uint64_t totalBytes);
    /// The size question's text for `sizeMB`, without trailing zeros.
    [[nodiscard]] static std::string ResDownloadSizeText(double sizeMB, bool chinese);
    /// From this size (MB) on, the player is asked before the download.
    static constexpr double kResAskSizeMB = 5;
    static constexpr double kResRetrySeconds = 2;     ///< from a failed package step to its next try
    static constexpr int kResMaxDownloads = 10;       ///< files downloading at once
    static constexpr int kResDownloadRetries = 10;    ///< tries of one file after the first
    static constexpr double kResTimeoutSeconds = 60;  ///< each version, manifest and file request

    void SwitchToBoot();
    /// Reports "switchToBoot", makes "DefaultPackage" the default and adds the registered game
    /// boot to the scene object "Boot" (nothing without that object or class); ends a frame later.
    eng::Routine DoSwitchToBoot();

private:
    /// The version request: address, GET (no cache, no keep-alive), `Checking`, one frame.
    eng::Routine CheckVersionRoutine();
    /// Waits `kVersionRetrySeconds`, then `DoCheckVersion`.
    eng::Routine RetryCheckVersion();
    void RetryCheckVersionLater();
    void StopVersionCheck();
    /// The update offer for `updateType` 1 or 2.
    eng::Routine UpdateOffer();
    void StartUpdateOffer();
    /// One package download attempt, its check and the hand-over to the installer.
    eng::Routine DownloadApk();
    eng::Routine RetryDownloadApkLater();
    /// Hands the package to the installer, opens its path and exits 5 s later.
    eng::Routine InstallAndExit();
    void InstallApk();
    /// Forced update: exit; optional: the stage is over.
    void Declined();
    /// The package named `_pkgName`, made (host mode) when the asset system has none; null when
    /// the one of that name is not served from the CDN.
    eng::HostPackage* TakePackage(bool& localOnly);
    /// Starts `routine` and keeps it in `_routine`, unless it started another one there itself.
    void HoldRoutine(eng::Routine routine);
    eng::Routine InitPackageRoutine();
    eng::Routine ResVersionRoutine();
    /// Waits `kResRetrySeconds`, then `DoInitPackage` or `DoResVersionCheck`.
    eng::Routine RetryResLater(bool init);

    eng::RoutineHandle _routine;
    eng::RoutineHandle _checkRoutine;  ///< the version request on the Scheduler
    eng::RoutineHandle _retryRoutine;  ///< the wait before the next version request
    std::unique_ptr<eng::HttpClient> _http;
    uint64_t _versionTransfer = 0;                            ///< the running version request; 0: none
    eng::RoutineHandle _apkRoutine;                           ///< the offer, a download attempt or its retry wait
    uint64_t _apkWebRequest = 0;                              ///< the running package request; 0: none
    std::shared_ptr<_DownloadHandler> _apkDownloadHandler;    ///< its writer
    std::shared_ptr<bool> _apkResponded;                      ///< set when the running package request ended
    std::shared_ptr<std::string> _apkError;                   ///< its failure; "" when it completed
    std::unique_ptr<eng::ResourceDownloader> _resDownloader;  ///< the package files' download
    eng::RoutineHandle _resOverRetry;                         ///< the wait after a failed download
    uint64_t _routineSerial = 0;                              ///< counts the routines kept in `_routine`
};

}  // namespace wendle
