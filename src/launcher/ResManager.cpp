// The launcher's update manager: settings, channel and language, the asset-system start, the
// stages' entry points and the hand-over.
#include "launcher/ResManager.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/DirectoryPackage.h"
#include "engine/assets/HostPackage.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/core/Result.h"
#include "engine/core/TypeRegistry.h"
#include "engine/json/RecordMapper.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/schedule/Scheduler.h"
#include "launcher/FileStreamDecryption.h"
#include "launcher/GameQueryServices.h"
#include "launcher/LauncherReport.h"
#include "launcher/PlatformBridge2.h"
#include "launcher/RemoteServices.h"
#include "launcher/UIPopupBaseDialog.h"
#include "launcher/VersionCheck.gen.h"
#include "ui/common/download/_DownloadHandler.h"
#include "ui/common/download/FileDownloadMgr.h"
#include "ui/common/resources/ResUtility.h"
#include "util/host/AppUtil.h"
#include "util/io/FileError.h"
#include "util/io/UtilityFile.h"

namespace wendle {
namespace {

/// The CDN folder of the platform the client runs on.
void RemoveIfPresent(const std::string& path) {
    // The error_code overload keeps this from throwing. A file that is not there sets no error, so
    // the warning appears only for a real failure, and the caller goes on in either case.
    std::error_code ec;
    if (std::filesystem::remove(path, ec); ec) {
        eng::Logger::Write(eng::LogType::Warning, "ResManager: cannot delete " + path + ": " + ec.message());
    }
}

// Guards the store page before it goes to the browser. An address that does not parse counts as
// not https, and unlike AcceptableCdnRoot there is no loopback exception.
bool CheckServiceHttps(const std::string& url) {
    auto parsed = eng::ParseUrl(url);
    return parsed && parsed->scheme == "https";
}

// Asked once at the start of each update stage. It only tells that there is no connection at all;
// a server that cannot be reached shows up later as a failed request and goes through the retries.
bool NoNetwork() { return eng::Application::Get().InternetReachability() == eng::NetworkReachability::NotReachable; }

}  // namespace

ResManager::ResManager() = default;

// The version transfer's callback and the downloader's callbacks hold `this`, and the two check
// coroutines live in the Scheduler, so all of them are ended before the members go.
// StopVersionCheck and ApkDownloadDispose both cancel through `_http` and need it still alive.
ResManager::~ResManager() {
    StopVersionCheck();
    ApkDownloadDispose();
    _resDownloader.reset();
}

// An empty bundle key or package name means "use the default". An empty `_packageCacheRoot` is
// kept as it is and replaced only in InitPackageRoutine. The roots go through SetCDNRoots, not
// plain assignment, so that the picture and media downloads get the same root.
void ResManager::ApplySettings(const LauncherSettings& settings) {
    HttpUrl = settings._httpUrl;
    _httpUrlOverseas = settings._httpUrlOverseas;
    _allowLoopbackHttpCdn = settings._allowLoopbackHttpCdn;
    _versionTimeoutSeconds = settings._versionTimeoutSeconds;
    _installApk2Channels = settings._installApk2Channels;
    _apkStallSeconds = settings._apkStallSeconds;
    _checkVersion = settings._checkVersion;
    _bundleKey = settings._bundleKey.empty() ? eng::BundleScrambleSettings{}.key : settings._bundleKey;
    _packageCacheRoot = settings._packageCacheRoot;
    _pkgName = settings._resPackageName.empty() ? DefaultPackageName : settings._resPackageName;
    _upgradeUrl = settings._upgradeUrl;
    SetCDNRoots(settings._cdnDefault, settings._cdnFallback);
}

// Give both roots without a slash at the end, because GetHostServerURL puts one after them.
// OnVersionReply calls this with one address for both, after which the fallback is no longer a
// different server.
void ResManager::SetCDNRoots(std::string defaultRoot, std::string fallbackRoot) {
    DefaultCDNRoot = std::move(defaultRoot);
    FallbackCNDRoot = std::move(fallbackRoot);
    // The media components and network pictures read the one root through the downloads' settings.
    HVFile::GetFileDownloadSettings().CDNBase = DefaultCDNRoot;
}

std::string ResManager::GetDownloadChannel() { return PlatformBridge2::GetDownloadChannel(); }

// Exact, case-sensitive matches. When the host gives no channel the answer is "tov", which is not
// in this list, so such a client uses the home version address and the "CDN" folder.
bool ResManager::IsOverseas() {
    const std::string channel = GetDownloadChannel();
    return channel == "google" || channel == "googleru" || channel == "iosglobal";
}

// On channels that are not overseas `TagCN` keeps the value it already has; only overseas builds
// follow the system language. The flag then picks the Chinese or English text of the dialogs here.
void ResManager::InitLanguage() {
    if (!IsOverseas()) {
        return;
    }
    const eng::SystemLanguage lang = eng::Application::Get().systemLanguage;
    TagCN = lang == eng::SystemLanguage::Chinese || lang == eng::SystemLanguage::ChineseSimplified ||
            lang == eng::SystemLanguage::ChineseTraditional;
}

// Nothing is put around the platform folder, so its slashes must come from CdnPlatformFolder
// itself. With root R, folder "/X/" and version 1.2 an overseas client gets "R/OVCDN/X/v1.2", any
// other "R/CDN/X/v1.2".
std::string ResManager::GetHostServerURL(bool useDefault) const {
    const std::string& root = useDefault ? DefaultCDNRoot : FallbackCNDRoot;
    return root + "/" + (IsOverseas() ? "OVCDN" : "CDN") + AppUtil::CdnPlatformFolder() + "v" +
           AppUtil::GetAppVersionFull();
}

// The play mode is settled first because InitPackageRoutine later chooses its services by it. A
// second call finds the base package already there and only makes it the default again.
void ResManager::InitAssetSystem() {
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
    // The package opens (or falls back to an empty one) in the call, so the initialisation is over here: the
    // default is set at once and the start sequence goes on in the same frame. Whatever the opening gave, the
    // launcher goes on with this package as the default.
    assets.SetDefaultPackage(BasePackageName);
}

// The callback is stored before anything else, since Disconnect and Finish are reported inside
// this very call. The network is tested before `_checkVersion`, so an offline client hears
// Disconnect even with the check turned off. Nothing is retried after Disconnect; the caller has
// to start the stage again.
void ResManager::ProcessApkUpdate(ResUpdateCallback callback) {
    _apkUpdateCallback = std::move(callback);
    if (NoNetwork()) {
        ApkUpdate(eResUpdateState::Disconnect, 0, 0, nullptr);
        return;
    }
    if (!_checkVersion) {
        ApkUpdate(eResUpdateState::Finish, 0, 0, nullptr);
        return;
    }
    DoCheckVersion();
}

// Does nothing without a callback. `total` and `current` are byte counts with Downloading and 0
// with the other states; `other` is nullptr in each call made here.
void ResManager::ApkUpdate(eResUpdateState state, uint64_t total, uint64_t current, const void* other) {
    if (_apkUpdateCallback) {
        _apkUpdateCallback(state, total, current, other);
    }
}

// One fixed name for the package of whatever version. A file found here therefore says nothing
// about which version it is, and UpdateOffer compares its MD5 with the current reply before
// installing it.
std::string ResManager::LocalApkPath() { return Utility::PersistentDataPath() + "/apks/qxtmp.apk"; }

std::string ResManager::RepackedApkPath() { return Utility::PersistentDataPath() + "/apks/qxtmp2.apk"; }

// Each value is percent-encoded so that it cannot start a parameter of its own: channel "a&b" is
// sent as "a%26b". `base` is used as it stands and must not already contain a query, because "?"
// is appended.
std::string ResManager::VersionCheckUrl(const std::string& base, const std::string& channel, const std::string& os,
                                        const std::string& version) {
    return base + "?channel=" + eng::PercentEncode(channel) + "&os=" + eng::PercentEncode(os) +
           "&version=" + eng::PercentEncode(version);
}

// Used for the CDN root of the version reply and for the package address. Plain http passes only
// when the setting allows it and the parsed host is a loopback one; an empty text or another
// scheme is refused.
bool ResManager::AcceptableCdnRoot(const std::string& cdn, bool allowLoopbackHttp) {
    if (cdn.starts_with("https://")) {
        return true;
    }
    if (!allowLoopbackHttp || !cdn.starts_with("http://")) {
        return false;
    }
    auto parsed = eng::ParseUrl(cdn);
    return parsed && parsed->IsLoopback();
}

// Ends whatever part of a check is under way: the transfer, the routine that sent it and the wait
// for the next try. An id of 0 means no transfer. The HasInstance test lets the destructor call
// this when there is no Scheduler any more.
void ResManager::StopVersionCheck() {
    if (_http && _versionTransfer != 0) {
        _http->Cancel(_versionTransfer);
    }
    _versionTransfer = 0;
    if (Scheduler::HasInstance()) {
        Scheduler::Instance()->StopCoroutine(_checkRoutine);
        Scheduler::Instance()->StopCoroutine(_retryRoutine);
    }
    _checkRoutine = {};
    _retryRoutine = {};
}

// Stopping first keeps it to one check at a time, so the reply to an older request cannot arrive
// beside the new one and start a second offer.
void ResManager::DoCheckVersion() {
    StopVersionCheck();
    Scheduler::Instance()->StartCoroutine(CheckVersionRoutine(), _checkRoutine);
}

eng::Routine ResManager::CheckVersionRoutine() {
    std::string address = HttpUrl;
    const std::string channel = GetDownloadChannel();
    // `HttpUrl` itself is overwritten, not just the local copy, so whoever reads it after the
    // first check on an overseas channel sees the overseas address.
    if (IsOverseas()) {
        HttpUrl = _httpUrlOverseas;
        address = _httpUrlOverseas;
    }
    const std::string url = VersionCheckUrl(address, channel, GetPlatformStr(), AppUtil::GetAppVersionFull());
    ReportLauncher("version query " + url);
    if (eng::Engine* engine = eng::Engine::Current()) {
        // Made on first use and then shared with the package download, which is why the two
        // transfers keep separate ids for cancelling.
        if (!_http) {
            _http = std::make_unique<eng::HttpClient>(*engine);
        }
        eng::HttpRequest request;
        request.url = url;
        request.timeoutSeconds = _versionTimeoutSeconds;
        request.noCache = true;
        request.keepAlive = false;
        // The id is cleared before the reply is handled: the transfer is over, and a
        // StopVersionCheck that follows from the reply must not cancel it by an old id.
        _versionTransfer = _http->Get(std::move(request), [this](eng::HttpResponse response) {
            _versionTransfer = 0;
            OnVersionReply(response);
        });
    } else {
        eng::Logger::Write(eng::LogType::Error, "ResManager: no engine to send the version check");
        RetryCheckVersionLater();
    }
    // Reported on each try, so after a failed check the callback sees Checking again with the next
    // request. It is also reported when there was no engine and only a retry was arranged.
    ApkUpdate(eResUpdateState::Checking, 0, 0, nullptr);
    co_await eng::NextFrame{};
    _checkRoutine = {};
}

eng::Routine ResManager::RetryCheckVersion() {
    co_await eng::WaitSeconds{kVersionRetrySeconds};
    // The handle is emptied before DoCheckVersion, because that calls StopVersionCheck, which
    // would otherwise stop the very coroutine that is running here.
    _retryRoutine = {};
    DoCheckVersion();
}

// A wait already running is replaced, so several failures in a row still lead to one next try.
// There is no limit on the number of tries: the check repeats every `kVersionRetrySeconds` until a
// usable reply comes.
void ResManager::RetryCheckVersionLater() {
    if (Scheduler::HasInstance()) {
        Scheduler::Instance()->StopCoroutine(_retryRoutine);
    }
    Scheduler::Instance()->StartCoroutine(RetryCheckVersion(), _retryRoutine);
}

// Tests the reply from the outside in: transport, status, JSON, data, updateType. Each failure
// before the CDN step returns with the CDN roots and `_versionCheckData` as they were and asks
// again later. Text that came from the server passes through PeerText before it is logged.
void ResManager::OnVersionReply(const eng::HttpResponse& response) {
    if (!response.error.empty()) {
        if (response.kind == eng::HttpErrorKind::ConnectTimeout) {
            eng::Logger::Write(eng::LogType::Error, "--Connect Time Out--!");
        } else if (response.timedOut) {
            eng::Logger::Write(eng::LogType::Error, "--Process Time Out--!");
        }
        eng::Logger::Write(eng::LogType::Error, "ResManager: version check failed: " + eng::PeerText(response.error));
        RetryCheckVersionLater();
        return;
    }
    if (response.status != 200) {
        // Another success status carries no reply this stage knows either: asked again like a failure.
        eng::Logger::Write(eng::LogType::Error,
                           "ResManager: version check answered status " + std::to_string(response.status));
        RetryCheckVersionLater();
        return;
    }
    ReportLauncher("version answer " + eng::PeerText(response.body));
    auto parsed = eng::json::ParseRecord<CJsonVersionCheck>(response.body);
    if (!parsed) {
        eng::Logger::Write(eng::LogType::Error, "ResManager: cannot read the version reply: " + parsed.error() + ": " +
                                                    eng::PeerText(response.body));
        RetryCheckVersionLater();
        return;
    }
    std::shared_ptr<CJsonVersionCheckData> data = (*parsed)->data;
    if (!data) {
        eng::Logger::Write(eng::LogType::Error,
                           "ResManager: the version reply has no data: " + eng::PeerText(response.body));
        RetryCheckVersionLater();
        return;
    }
    // 0 means no update, 1 a required one and 2 an optional one, as Declined and UpgradeText treat
    // them. Another value, such as 3, is asked for again and not taken as one of these.
    if (data->updateType < 0 || data->updateType > 2) {
        eng::Logger::Write(eng::LogType::Error, "ResManager: the version reply has an unknown updateType " +
                                                    std::to_string(data->updateType));
        RetryCheckVersionLater();
        return;
    }
    // Done before the update type is looked at, so the new root also counts when there is no new
    // package. The resource stage builds its addresses from it afterwards. A refused root is only
    // skipped: the configured roots stay and the rest of the reply is still used.
    if (!data->cdn.empty()) {
        if (AcceptableCdnRoot(data->cdn, _allowLoopbackHttpCdn)) {
            SetCDNRoots(data->cdn, data->cdn);
        } else {
            eng::Logger::Write(eng::LogType::Warning,
                               "ResManager: ignoring the CDN root '" + eng::PeerText(data->cdn, 80) + "': not https");
        }
    }
    _versionCheckData = data;
    // With nothing to install, a package left from an earlier update is of no more use, so both
    // files go before the stage is reported as finished.
    if (data->updateType == 0) {
        RemoveIfPresent(LocalApkPath());
        RemoveIfPresent(RepackedApkPath());
        ApkUpdate(eResUpdateState::Finish, 0, 0, nullptr);
        return;
    }
    // No Finish is reported here. For types 1 and 2 the stage goes on in the offer, and its
    // outcome depends on the user's answer.
    StartUpdateOffer();
}

// Clearing `_packageVersion` makes the new stage ask the server for the version. Retries inside a
// stage do not come through here, so they keep a version already received.
void ResManager::ProcessResUpdate(const std::string& pkgName, ResUpdateCallback callback) {
    _resUpdateCallback = std::move(callback);
    _pkgName = pkgName;
    _packageVersion.clear();
    // A new stage: the retry a failed download of the last one arranged must not run into it.
    StopRoutine(_resOverRetry);
    _resOverRetry = {};
    if (NoNetwork()) {
        ResUpdate(eResUpdateState::Disconnect, 0, 0, nullptr);
        return;
    }
    DoInitPackage();
}

void ResManager::ResUpdate(eResUpdateState state, uint64_t total, uint64_t current, const void* other) {
    if (_resUpdateCallback) {
        _resUpdateCallback(state, total, current, other);
    }
}

// One handle serves opening, version check, the waits between them and the hand-over to the game.
// What runs is stopped before the next one starts, so no two of them work on the package together.
void ResManager::DoInitPackage() {
    if (_routine) {
        StopRoutine(_routine);
    }
    HoldRoutine(InitPackageRoutine());
}

void ResManager::DoResVersionCheck() {
    if (_routine) {
        StopRoutine(_routine);
    }
    HoldRoutine(ResVersionRoutine());
}

// Example: the outer call takes serial 1, and its routine calls HoldRoutine again before its first
// wait. That inner call takes serial 2 and stores its own handle. Back in the outer call 1 no
// longer equals 2, so the newer handle stays. Without the test, a later stop would hit the
// finished routine and leave the newer one running.
void ResManager::HoldRoutine(eng::Routine routine) {
    // A routine runs to its first wait inside StartRoutine and may start the next one there:
    // the handle kept is the newest routine's, not the one that has already handed over.
    const uint64_t serial = ++_routineSerial;
    eng::RoutineHandle handle = StartRoutine(std::move(routine));
    if (serial == _routineSerial) {
        _routine = handle;
    }
}

// The result is null exactly when the registered package is not a HostPackage, and `localOnly` is
// then true. The asset system owns the package; a retry gets the same object back instead of
// adding a second one.
eng::HostPackage* ResManager::TakePackage(bool& localOnly) {
    localOnly = false;
    eng::AssetSystem& assets = eng::AssetSystem::Get();
    eng::Package* package = assets.GetPackage(_pkgName);
    if (!package) {
        package = assets.AddPackage(std::make_unique<eng::HostPackage>(_pkgName));
    }
    auto* host = dynamic_cast<eng::HostPackage*>(package);
    if (!host) {
        // A package the program put in place from its own files: there is nothing to fetch for it.
        localOnly = true;
        ReportLauncher("package " + _pkgName + " is the program's own; nothing to update");
    }
    return host;
}

// `init` says where to resume: true opens the package again, false goes back to the version step.
// With a version already held, that step goes straight on to the manifest.
eng::Routine ResManager::RetryResLater(bool init) {
    co_await eng::WaitSeconds{kResRetrySeconds};
    if (init) {
        DoInitPackage();
    } else {
        DoResVersionCheck();
    }
}

eng::Routine ResManager::InitPackageRoutine() {
    bool localOnly = false;
    eng::HostPackage* package = TakePackage(localOnly);
    // Both cases end the stage successfully without touching the network, so the caller needs no
    // special path for local or simulated packages.
    if (!package || _playMode == ResPlayMode::EditorSimulateMode) {
        ResUpdate(eResUpdateState::Finish, 0, 0, nullptr);
        co_return;
    }
    eng::HostPlayModeParameters parameters;
    parameters.decryptionServices = std::make_shared<FileStreamDecryption>(_bundleKey);
    // Offline mode leaves `remoteServices` unset and so has only the built-in files. In the other
    // modes the two addresses are worked out once, here; a CDN root that changes later does not
    // reach this object.
    if (_playMode == ResPlayMode::OfflinePlayMode) {
        parameters.builtinQueryServices = std::make_shared<GameQueryServices>();
    } else {
        parameters.builtinQueryServices = std::make_shared<GameQueryServices>();
        parameters.remoteServices = std::make_shared<RemoteServices>(GetHostServerURL(true), GetHostServerURL(false));
    }
    parameters.cacheRoot = _packageCacheRoot.empty() ? Utility::PersistentDataPath() + "/packages" : _packageCacheRoot;
    parameters.builtinRoot = eng::Application::Get().StreamingAssetsPath() + "/" + _pkgName;
    parameters.allowPlainHttp = _allowLoopbackHttpCdn;
    auto op = package->InitializeAsync(std::move(parameters));
    // The lambda holds its own copy of `op`, so the operation outlives the wait whatever else lets
    // go of it.
    eng::Until wait{[op] { return op->done; }};
    co_await std::move(wait);
    if (op->succeeded) {
        eng::Logger::Write(eng::LogType::Log,
                           "**********1.加载和初始化资源包成功 版本:" + package->GetPackageVersion());
        ReportLauncher("package " + _pkgName + " initialised, version " + package->GetPackageVersion());
        DoResVersionCheck();
        co_return;
    }
    eng::Logger::Write(eng::LogType::Warning, "**********1.加载和初始化资源包失败:" + op->error);
    // A failure state is not final: the callback hears it, and after `kResRetrySeconds` the
    // package is opened again. This repeats without a limit until it succeeds or another routine
    // takes over.
    ResUpdate(eResUpdateState::ResInitFailed, 0, 0, nullptr);
    HoldRoutine(RetryResLater(true));
}

eng::Routine ResManager::ResVersionRoutine() {
    // This wait means that HoldRoutine has stored the handle before the routine reports anything
    // or starts a successor.
    co_await eng::NextFrame{};
    bool localOnly = false;
    eng::HostPackage* package = TakePackage(localOnly);
    if (!package) {
        ResUpdate(eResUpdateState::Finish, 0, 0, nullptr);
        co_return;
    }
    // Filled only after a successful request. A retry after a failed manifest or download finds it
    // set and skips the request, so all tries of one stage aim at the same version.
    if (_packageVersion.empty()) {
        auto op = package->RequestPackageVersionAsync(true, kResTimeoutSeconds);
        eng::Until wait{[op] { return op->done; }};
        co_await std::move(wait);
        if (!op->succeeded) {
            eng::Logger::Write(eng::LogType::Warning,
                               "**********2.检查更新资源包版本号失败：" + eng::PeerText(op->error));
            ResUpdate(eResUpdateState::ResVerFailed, 0, 0, nullptr);
            HoldRoutine(RetryResLater(false));
            co_return;
        }
        _packageVersion = op->version;
        eng::Logger::Write(eng::LogType::Log, "**********2.检查更新资源包版本号成功" + _packageVersion);
        ReportLauncher("package version " + _packageVersion);
    }
    {
        auto op = package->UpdatePackageManifestAsync(_packageVersion, kResTimeoutSeconds);
        eng::Until wait{[op] { return op->done; }};
        co_await std::move(wait);
        if (!op->succeeded) {
            eng::Logger::Write(eng::LogType::Warning, "**********3.更新资源清单失败:" + eng::PeerText(op->error));
            ResUpdate(eResUpdateState::ResMFFailed, 0, 0, nullptr);
            HoldRoutine(RetryResLater(false));
            co_return;
        }
        eng::Logger::Write(eng::LogType::Log, "**********3.更新资源清单成功");
    }
    // Built only now because the list of files to fetch follows from the manifest just updated. A
    // count of 0 means the cache already holds everything, and the stage ends without a dialog.
    _resDownloader = package->CreateResourceDownloader(kResMaxDownloads, kResDownloadRetries, kResTimeoutSeconds);
    if (_resDownloader->TotalDownloadCount() == 0) {
        eng::Logger::Write(eng::LogType::Log, "**********4.创建文件下载器检测更新完成[没有文件需要下载]");
        ReportLauncher("package files: none to fetch");
        ResUpdate(eResUpdateState::Finish, 0, 0, nullptr);
        co_return;
    }
    // Reset before the dialog opens: a true left over from an earlier try would end the wait below
    // at once and start the download without an answer.
    _bResDownloadConfirm = false;
    const double sizeMB = ResDownloadSizeMB(_resDownloader->TotalDownloadBytes());
    const std::string text = ResDownloadSizeText(sizeMB, TagCN);
    ReportLauncher("package files: " + std::to_string(_resDownloader->TotalDownloadCount()) + " to fetch, " + text);
    // Smaller updates start without asking. The wait ends only through the second button; the
    // other answer leaves the application. A try after a failed download comes through here again
    // and asks again.
    if (sizeMB >= kResAskSizeMB) {
        UIPopupBaseDialog::Open2(TagCN ? "更新资源" : "Update Resources", text, TagCN ? "退出" : "Exit",
                                 TagCN ? "更新" : "Update", [this](int32_t button) { OnDownloadResConfirm(button); });
        eng::Until confirmed{[this] { return _bResDownloadConfirm; }};
        co_await std::move(confirmed);
    }
    // All four callbacks are set before BeginDownload, so no early notification is lost. They hold
    // `this`, which is why the destructor drops the downloader.
    _resDownloader->OnDownloadErrorCallback = [this](const std::string& f, const std::string& e) {
        OnDownloadError(f, e);
    };
    _resDownloader->OnDownloadProgressCallback = [this](int32_t tc, int32_t cc, uint64_t tb, uint64_t cb) {
        OnDownloadProgress(tc, cc, tb, cb);
    };
    _resDownloader->OnDownloadOverCallback = [this](bool ok) { OnDownloadOver(ok); };
    _resDownloader->OnStartDownloadFileCallback = [this](const std::string& f, uint64_t size) {
        ReportLauncher("package file " + f + " (" + std::to_string(size) + " bytes)");
        OnStartDownloadFile(f, size);
    };
    _resDownloader->BeginDownload();
    {
        // The plain pointer stays good during the wait, because only a later run of this routine
        // puts a new downloader in place, and DoResVersionCheck stops this run first.
        eng::ResourceDownloader* downloader = _resDownloader.get();
        eng::Until over{[downloader] { return downloader->IsDone(); }};
        co_await std::move(over);
        if (!downloader->Succeeded()) {
            co_return;  // the over-notification has arranged the next try
        }
    }
    eng::Logger::Write(eng::LogType::Log, "**********5.下载文件完成");
    // Comes after the download has succeeded, so files of the former version are given up only
    // once the new ones are there. A failure here costs disk space only and does not hold up
    // Finish.
    auto clear = package->ClearUnusedCacheFilesAsync();
    eng::Until cleared{[clear] { return clear->done; }};
    co_await std::move(cleared);
    if (!clear->succeeded) {
        eng::Logger::Write(eng::LogType::Warning, "ResManager: clearing the package cache failed: " + clear->error);
    }
    ResUpdate(eResUpdateState::Finish, 0, 0, nullptr);
}

void ResManager::OnApplicationQuit() {
    ApkDownloadDispose();
    if (_resDownloader) {
        _resDownloader->CancelDownload();
    }
}

// Sets the flag that ResVersionRoutine polls. Refusing always ends the application: unlike an
// optional package, a resource update cannot be skipped.
void ResManager::OnDownloadResConfirm(int32_t button) {
    if (button == UIPopupBaseDialog::AnswerSecond) {
        _bResDownloadConfirm = true;
        return;
    }
    AppUtil::ForceExit();
}

// Only logs the one file. Whether the whole download failed is known in OnDownloadOver, which
// arranges the retry.
void ResManager::OnDownloadError(const std::string& fileName, const std::string& error) {
    eng::Logger::Write(eng::LogType::Error, "OnDownloadError:" + fileName + "   error:" + eng::PeerText(error));
}

void ResManager::OnDownloadProgress(int32_t totalDownloadCount, int32_t currentDownloadCount,
                                    uint64_t totalDownloadBytes, uint64_t currentDownloadBytes) {
    (void)totalDownloadCount;
    (void)currentDownloadCount;
    ResUpdate(eResUpdateState::Downloading, totalDownloadBytes, currentDownloadBytes, nullptr);
}

// Success needs nothing here, because ResVersionRoutine waits on IsDone and carries on itself. The
// retry has its own handle since that routine may still be running in `_routine`; ProcessResUpdate
// stops this handle when a new stage begins.
void ResManager::OnDownloadOver(bool isSucceed) {
    if (isSucceed) {
        return;
    }
    StopRoutine(_resOverRetry);
    _resOverRetry = StartRoutine(RetryResLater(false));
}

// A rounded figure for the dialog and its threshold. 500 bytes give 0.1, 5000 bytes give 1, and
// 5767168 bytes (5.5 MiB) give 5, because the division is done on integers and drops the rest.
double ResManager::ResDownloadSizeMB(uint64_t totalBytes) {
    if (totalBytes < 1024) {
        return 0.1;
    }
    if (totalBytes < 1048576) {
        return 1;
    }
    return static_cast<double>(totalBytes / 1048576);
}

// "%g" writes no needless zeros: 0.1 stays "0.1" and 5 becomes "5", not "5.000000".
std::string ResManager::ResDownloadSizeText(double sizeMB, bool chinese) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", sizeMB);
    return chinese ? std::string("需要更新的资源文件大小为：") + buf + "MB！"
                   : std::string("The size of the resource file that needs to be updated is: ") + buf + "MB!";
}

// The part already on disk is shown only when there is one. For a package of 52428800 bytes, 0
// held gives "50.00MB" and 1572864 held gives "1.50/50.00MB".
std::string ResManager::UpgradeSizeText(uint64_t downloaded, uint64_t total) {
    auto mib = [](uint64_t bytes) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(bytes) / 1048576.0);
        return std::string(buf);
    };
    return downloaded > 0 ? mib(downloaded) + "/" + mib(total) + "MB" : mib(total) + "MB";
}

// Type 2 gets the wording of an offer, any other type that of a demand. Without a package the
// update comes from a store page, so `sizeText` is not used and may be empty.
std::string ResManager::UpgradeText(int32_t updateType, bool usePackage, bool chinese, const std::string& sizeText) {
    const bool optional = updateType == 2;
    if (!usePackage) {
        if (optional) {
            return chinese ? "有新版本哦，是否考虑下载新版本呢？"
                           : "There is a new version oh, is it considered to download the new version?";
        }
        return chinese ? "需要更新版本才能继续游戏哦！" : "Need to update the version to continue the game Oh!";
    }
    if (optional) {
        return chinese ? "有新版本哦，强烈推荐下载新版本！\n（<color=#C6B17F>安装包大小：" + sizeText + "</color>）"
                       : "There is a new version Oh, highly recommended to download the new version! \n "
                         "(<color=#C6B17F>Installation package size: " +
                             sizeText + "</color>)";
    }
    return chinese ? "需要下载新版本才能继续游戏！\n（<color=#C6B17F>安装包大小：" + sizeText + "</color>）"
                   : "You need to download the new version to continue the game! \n(<color=#C6B17F>Installation "
                     "package size: " +
                         sizeText + "</color>)";
}

void ResManager::StartUpdateOffer() {
    if (_apkRoutine) {
        StopRoutine(_apkRoutine);
    }
    _apkRoutine = StartRoutine(UpdateOffer());
}

// No MD5, or a file that cannot be read, counts as not verified, so nothing is installed
// unchecked. The comparison is of plain text: the server's MD5 must use the same letter case that
// md5file produces.
bool ResManager::PackageVerified(const std::string& path, const std::string& md5) {
    if (md5.empty()) {
        eng::Logger::Write(eng::LogType::Error, "ResManager: the package has no MD5 to check it against");
        return false;
    }
    try {
        return ResUtility::md5file(path) == md5;
    } catch (const ResFileError& e) {
        eng::Logger::Write(eng::LogType::Error, std::string("ResManager: ") + e.what());
        return false;
    }
}

eng::Routine ResManager::UpdateOffer() {
    CJsonVersionCheckData& data = *_versionCheckData;
    // A file that matches is installed at once, with no dialog, even for an optional update. One
    // that does not match belongs to another version or is damaged, and it is deleted before the
    // new offer.
    if (std::filesystem::exists(LocalApkPath())) {
        // A package finished earlier: installed only when it is the one this reply names.
        if (PackageVerified(LocalApkPath(), data.updateMd5)) {
            co_await InstallAndExit();
            co_return;
        }
        eng::Logger::Write(eng::LogType::Error, "ResManager: the package on disk does not verify; deleting it");
        RemoveIfPresent(LocalApkPath());
    }
    _bUseApk = true;
    _upgradeApkUrl = data.updateUrl;
    _apkSize = static_cast<uint64_t>(data.UpdateSize());
    _upgradeApkMd5 = data.updateMd5;
    // On this channel the address in the reply is a page to open, not a file to fetch. `_bUseApk`
    // carries that choice to the dialog text and to OnClickUpgrade.
    if (GetDownloadChannel() == "google") {
        _upgradeUrl = data.updateUrl;
        _bUseApk = false;
    }
    std::string sizeText;
    if (_bUseApk) {
        // Opened only to learn what an earlier attempt left; a changed address starts the part over.
        uint64_t held = 0;
        try {
            std::error_code ec;
            std::filesystem::create_directories(std::filesystem::path(LocalApkPath()).parent_path(), ec);
            auto handler = _DownloadHandler::Create(_upgradeApkUrl, LocalApkPath());
            held = handler->DownedLength();
            handler->OnDispose();
        } catch (const FileError& e) {
            eng::Logger::Write(eng::LogType::Error,
                               std::string("ResManager: cannot open the package download: ") + e.what());
        }
        sizeText = UpgradeSizeText(held, _apkSize);
    }
    const std::string text = UpgradeText(data.updateType, _bUseApk, TagCN, sizeText);
    ReportLauncher("offer " + text);
    UIPopupBaseDialog::Open2(TagCN ? "更新提示" : "Update Tip", text, TagCN ? "取消" : "Cancel", TagCN ? "确定" : "OK",
                             [this](int32_t button) { OnClickUpgrade(button); });
    co_await eng::NextFrame{};
}

// The store path ends the application whether or not the page was opened, because the update then
// happens outside it. The package path keeps running and starts the download.
void ResManager::OnClickUpgrade(int32_t button) {
    if (button == UIPopupBaseDialog::AnswerSecond) {
        if (!_bUseApk) {
            if (CheckServiceHttps(_upgradeUrl)) {
                AppUtil::OpenUrlFromBrowser(_upgradeUrl, false);
            } else {
                eng::Logger::Write(eng::LogType::Error, "ResManager: not opening the store page '" +
                                                            eng::PeerText(_upgradeUrl, 80) + "': not https");
            }
            AppUtil::ForceExit();
            return;
        }
        RetryDownloadApk();
        return;
    }
    Declined();
}

// Refusing a required update (type 1) quits; refusing an optional one finishes the stage, and the
// game goes on with the installed version. DownloadApk also ends here when it may not use the
// address.
void ResManager::Declined() {
    if (_versionCheckData && _versionCheckData->updateType == 1) {
        AppUtil::ForceExit();
    } else {
        ApkUpdate(eResUpdateState::Finish, 0, 0, nullptr);
    }
}

void ResManager::OnClickDownloadApk(int32_t button) {
    if (button == UIPopupBaseDialog::AnswerSecond) {
        StartUpdateOffer();
    } else {
        Declined();
    }
}

// Can be called at any time, also twice: the id and the handler are tested and then cleared. The
// transfer is cancelled first so that it does not go on writing into a handler already disposed
// of.
void ResManager::ApkDownloadDispose() {
    if (_http && _apkWebRequest != 0) {
        _http->Cancel(_apkWebRequest);
    }
    _apkWebRequest = 0;
    if (_apkDownloadHandler) {
        _apkDownloadHandler->OnDispose();
        _apkDownloadHandler.reset();
    }
}

// Starts the first download as well as a later one. An offer or attempt still held in
// `_apkRoutine` is stopped first.
void ResManager::RetryDownloadApk() {
    if (_apkRoutine) {
        StopRoutine(_apkRoutine);
    }
    _apkRoutine = StartRoutine(DownloadApk());
}

eng::Routine ResManager::RetryDownloadApkLater() {
    co_await eng::WaitSeconds{kApkRetrySeconds};
    // This wait is the routine held in the handle: the next attempt takes the handle over.
    _apkRoutine = StartRoutine(DownloadApk());
}

// A failing installer is only logged, so InstallAndExit still goes on to its remaining steps.
// Channels listed in `_installApk2Channels` must match exactly to get InstallApk2.
void ResManager::InstallApk() {
    const std::string channel = GetDownloadChannel();
    bool second = false;
    for (const std::string& c : _installApk2Channels) {
        second = second || c == channel;
    }
    try {
        if (second) {
            AppUtil::InstallApk2(LocalApkPath());
        } else {
            AppUtil::InstallApk(LocalApkPath());
        }
    } catch (const std::exception& e) {
        eng::Logger::Write(eng::LogType::Error, std::string("ResManager: the installer failed: ") + e.what());
    }
}

// The five seconds leave the system time to take the package over before the application quits. It
// quits whatever the installer did, so a routine awaiting this has nothing left to do afterwards.
eng::Routine ResManager::InstallAndExit() {
    InstallApk();
    co_await eng::NextFrame{};
    eng::Application::Get().OpenURL(LocalApkPath());
    co_await eng::WaitSeconds{5};
    AppUtil::ForceExit();
}

eng::Routine ResManager::DownloadApk() {
    eng::Application::Get().sleepTimeout = kNeverSleep;  // the screen stays on while the package comes
    ApkUpdate(eResUpdateState::Downloading, _apkSize, 0, nullptr);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(LocalApkPath()).parent_path(), ec);
    // The handler of the last attempt must let go of the file before a new one opens the same path
    // below.
    ApkDownloadDispose();
    eng::Engine* engine = eng::Engine::Current();
    if (!AcceptableCdnRoot(_upgradeApkUrl, _allowLoopbackHttpCdn) || !engine) {
        eng::Logger::Write(eng::LogType::Error, "ResManager: not downloading the package from '" +
                                                    eng::PeerText(_upgradeApkUrl, 80) + "': not https");
        Declined();
        co_return;
    }
    try {
        _apkDownloadHandler = _DownloadHandler::Create(_upgradeApkUrl, LocalApkPath());
    } catch (const FileError& e) {
        eng::Logger::Write(eng::LogType::Error,
                           std::string("ResManager: cannot open the package download: ") + e.what());
        _apkRoutine = StartRoutine(RetryDownloadApkLater());
        co_return;
    }
    if (!_http) {
        _http = std::make_unique<eng::HttpClient>(*engine);
    }
    std::shared_ptr<_DownloadHandler> handler = _apkDownloadHandler;
    eng::HttpRequest request;
    request.url = _upgradeApkUrl;
    // No whole-exchange limit: a large package takes longer than any fixed time; a stall ends it.
    request.timeoutSeconds = 0;
    request.sink = handler;
    // Continues after the bytes already on disk: with 1000 held the header is "bytes=1000-", which
    // asks for byte 1000 onward. With none held, "bytes=0-" asks for the whole file.
    request.headers.emplace_back("Range", "bytes=" + std::to_string(handler->DownedLength()) + "-");
    // The callback shares these two values instead of capturing the routine's locals by reference.
    // If the routine is stopped while the transfer runs, its frame goes away but the values stay
    // valid.
    auto responded = std::make_shared<bool>(false);
    auto error = std::make_shared<std::string>();
    _apkWebRequest = _http->Get(std::move(request), [responded, error](eng::HttpResponse r) {
        *responded = true;
        *error = r.error.empty() && !r.Ok() ? "status " + std::to_string(r.status) : r.error;
    });
    // Every attempt measures its own stall from its start.
    _apkDownloadSize = handler->DownedLength();
    _apkPreChangeTime = eng::Time::RealtimeSinceStartup();
    while (!*responded) {
        ApkUpdate(eResUpdateState::Downloading, _apkSize, handler->DownedLength(), nullptr);
        co_await eng::NextFrame{};
        const double now = eng::Time::RealtimeSinceStartup();
        // Any new byte restarts the clock, so a slow download is left alone. With a limit of 30,
        // only 30 seconds without a single new byte cancel the attempt and arrange another.
        if (handler->DownedLength() != _apkDownloadSize) {
            _apkDownloadSize = handler->DownedLength();
            _apkPreChangeTime = now;
        } else if (now - _apkPreChangeTime >= _apkStallSeconds) {
            eng::Logger::Write(eng::LogType::Error, "ResManager: the package download stalled; trying again");
            _apkPreChangeTime = now;
            ApkDownloadDispose();
            _apkRoutine = StartRoutine(RetryDownloadApkLater());
            co_return;
        }
    }
    _apkWebRequest = 0;
    // The end of the transfer alone is not enough: the handler must also have finished without an
    // error of its own, and the file must be at its final path. Missing any of these, the attempt
    // is repeated later.
    const bool complete = error->empty() && handler->TagFinish() && handler->CompleteError().empty() &&
                          std::filesystem::exists(LocalApkPath());
    if (!complete) {
        eng::Logger::Write(eng::LogType::Error,
                           "ResManager: the package download failed (" +
                               eng::PeerText(!error->empty()                    ? *error
                                             : handler->CompleteError().empty() ? std::string("incomplete")
                                                                                : handler->CompleteError()) +
                               "); trying again");
        ApkDownloadDispose();
        _apkRoutine = StartRoutine(RetryDownloadApkLater());
        co_return;
    }
    ApkDownloadDispose();
    ApkUpdate(eResUpdateState::Downloading, _apkSize, _apkSize, nullptr);
    // Lets a frame pass after each report so that the full bar and the checking state can be
    // drawn; the MD5 is computed in one call that holds up the frame.
    co_await eng::NextFrame{};
    ApkUpdate(eResUpdateState::CheckApk, 0, 0, nullptr);
    co_await eng::NextFrame{};
    // The bad file is deleted first, so a new offer does not find it and the download starts
    // afresh. No automatic retry follows: the second button leads to a new offer, the other to
    // Declined.
    if (!PackageVerified(LocalApkPath(), _upgradeApkMd5)) {
        RemoveIfPresent(LocalApkPath());
        ApkUpdate(eResUpdateState::CheckApkFailed, 0, 0, nullptr);
        UIPopupBaseDialog::Open2(TagCN ? "更新提示" : "Update Tip",
                                 TagCN ? "安装包校验失败，需要重新下载，是否下载？"
                                       : "Installer verification failed, need to re-download, whether to download?",
                                 TagCN ? "取消" : "Cancel", TagCN ? "确定" : "OK",
                                 [this](int32_t button) { OnClickDownloadApk(button); });
        co_return;
    }
    ApkUpdate(eResUpdateState::CheckApkSuccess, 0, 0, nullptr);
    ApkUpdate(eResUpdateState::InstallApk, 0, 0, nullptr);
    co_await InstallAndExit();
}

// Takes the shared handle, so an update step or a waiting resource retry held there is stopped
// before the game starts.
void ResManager::SwitchToBoot() {
    if (_routine) {
        StopRoutine(_routine);
    }
    HoldRoutine(DoSwitchToBoot());
}

eng::Routine ResManager::DoSwitchToBoot() {
    PlatformBridge2::SetEvent("switchToBoot");
    // From here on, assets asked for without a package name come from the game's package, no
    // longer from the base package that InitAssetSystem made the default.
    eng::AssetSystem::Get().SetDefaultPackage(DefaultPackageName);
    const eng::TypeInfo* bootClass = nullptr;
    eng::TypeRegistry& reg = eng::TypeRegistry::Global();
    // The launcher knows the game's boot class only by module and class name, so a renamed or
    // unregistered class shows up here as a logged error and not at compile time. The first match
    // is taken.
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
