// The game module's own update flow for one asset package.
#include "app/PatchOperation.h"

#include <utility>

#include "app/GameManager.h"
#include "app/PatchEventDefine.h"
#include "app/ports/LauncherPort.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/HostPackage.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "util/host/AppUtil.h"
#include "util/io/UtilityFile.h"

namespace wendle {
namespace {

using namespace PatchEventDefine;
using namespace UserEventDefine;

void Info(const std::string& line) { eng::Logger::Write(eng::LogType::Log, line); }
void Warn(const std::string& line) { eng::Logger::Write(eng::LogType::Warning, line); }

// Waits for a package request to complete.
eng::Until Completed(const std::shared_ptr<eng::PackageOperation>& op) {
    return eng::Until{[op] { return op->done; }};
}

}  // namespace

PatchSettings& PatchOperation::Settings() { return eng::Global<PatchSettings>(); }

PatchOperation::PatchOperation(std::string packageName, std::string buildPipeline, int32_t playMode)
    : _packageName(std::move(packageName)), _buildPipeline(std::move(buildPipeline)), _playMode(playMode) {
    auto handler = [this](const eng::IEventMessage& m) { OnHandleEventMessage(m); };
    _eventGroup.AddListener<UserTryInitialize>(handler);
    _eventGroup.AddListener<UserTryUpdatePackageVersion>(handler);
    _eventGroup.AddListener<UserTryUpdatePatchManifest>(handler);
    _eventGroup.AddListener<UserTryDownloadWebFiles>(handler);
    _eventGroup.AddListener<UserBeginDownloadWebFiles>(handler);
}

PatchOperation::~PatchOperation() = default;

void PatchOperation::ExecutePatch(PatchState state) {
    _curState = state;
    _isPathing = false;
}

std::string PatchOperation::GetHostServerURL() {
    return Settings().hostServerBase + "/CDN" + AppUtil::CdnPlatformFolder() + "v1";
}

void PatchOperation::OnHandleEventMessage(const eng::IEventMessage& message) {
    PatchState next = PatchState::None;
    if (dynamic_cast<const UserTryInitialize*>(&message)) {
        next = PatchState::InitializePackage;
    } else if (dynamic_cast<const UserTryUpdatePackageVersion*>(&message)) {
        next = PatchState::UpdatePackageVersion;
    } else if (dynamic_cast<const UserTryUpdatePatchManifest*>(&message)) {
        next = PatchState::UpdatePackageManifest;
    } else if (dynamic_cast<const UserTryDownloadWebFiles*>(&message)) {
        next = PatchState::CreatePackageDownloader;
    } else if (dynamic_cast<const UserBeginDownloadWebFiles*>(&message)) {
        next = PatchState::DownloadPackageFiles;
    } else {
        throw PatchNotImplementedError(message.ClassName());
    }
    // Only a stage that waits for the player takes an answer: one that came while a stage runs
    // would start a second stage beside it (two downloaders at once).
    if (!_waitingAnswer) {
        Warn(std::string("patch: answer ") + message.ClassName() + " while no stage waits for one; dropped");
        return;
    }
    _waitingAnswer = false;
    ExecutePatch(next);
}

void PatchOperation::OnStart() {
    _curState = PatchState::InitializePackage;
    _isPathing = false;
}

void PatchOperation::OnUpdate() {
    if (_curState == PatchState::None || _curState == PatchState::Done || _isPathing) {
        return;
    }
    for (int32_t stage = 1; stage <= static_cast<int32_t>(PatchState::UpdaterDone); ++stage) {
        if (static_cast<int32_t>(_curState) != stage) {
            continue;
        }
        _isPathing = true;
        if (_curState == PatchState::UpdaterDone) {
            _eventGroup.RemoveAllListener();
            _curState = PatchState::Done;
            Succeed();
            Info("**********Last.补丁流程结束，准备开始游戏");
            return;
        }
        StartStage(_curState);  // a stage that ends at once lets the next one start in this call
    }
}

void PatchOperation::StartStage(PatchState state) {
    auto self = shared_from_this();
    GameManager& host = GameManager::Instance();
    switch (state) {
        case PatchState::InitializePackage:
            PatchStatesChange::SendEventMessage("初始化资源包......");
            host.StartCoroutine(InitPackage(self));
            break;
        case PatchState::UpdatePackageVersion:
            PatchStatesChange::SendEventMessage("获取最新的资源版本......");
            host.StartCoroutine(UpdateVersion(self));
            break;
        case PatchState::UpdatePackageManifest:
            PatchStatesChange::SendEventMessage("更新资源清单......");
            host.StartCoroutine(UpdateManifest(self));
            break;
        case PatchState::CreatePackageDownloader:
            PatchStatesChange::SendEventMessage("创建补丁下载器......");
            host.StartCoroutine(CreateDownloader(self));
            break;
        case PatchState::DownloadPackageFiles:
            PatchStatesChange::SendEventMessage("开始下载补丁文件......");
            host.StartCoroutine(BeginDownload(self));
            break;
        case PatchState::ClearPackageCache:
            PatchStatesChange::SendEventMessage("清理未使用的缓存文件......");
            host.StartCoroutine(ClearCache(self));
            break;
        default:
            break;
    }
}

eng::HostPackage* PatchOperation::Package() const {
    auto* host = dynamic_cast<eng::HostPackage*>(eng::AssetSystem::Get().GetPackage(_packageName));
    if (!host) {
        Warn("patch: package " + _packageName + " is not a remote package");
    }
    return host;
}

eng::Routine PatchOperation::InitPackage(std::shared_ptr<PatchOperation> self) {
    eng::AssetSystem& assets = eng::AssetSystem::Get();
    if (!assets.GetPackage(self->_packageName)) {
        assets.AddPackage(std::make_unique<eng::HostPackage>(self->_packageName));
    }
    eng::HostPackage* package = self->Package();
    std::string error;
    std::shared_ptr<eng::PackageOperation> op;
    if (!package) {
        error = "package " + self->_packageName + " cannot be updated here";
    } else if (self->_playMode == 0) {
        // No editor runs this client: there is no simulated build to initialise from.
        error = "the editor simulation (build pipeline " + self->_buildPipeline + ") is not available";
    } else {
        LauncherPort& launcher = *LauncherPort::Current();
        const PatchSettings& settings = Settings();
        eng::HostPlayModeParameters parameters;
        parameters.decryptionServices = launcher.MakeDecryptionServices();
        // The package reads its built-in files through the query service in every mode.
        parameters.builtinQueryServices = launcher.MakeBuiltinQueryServices();
        if (self->_playMode == 2 || self->_playMode == 3) {
            const std::string url = GetHostServerURL();
            parameters.remoteServices = launcher.MakeRemoteServices(url, url);
        }
        parameters.cacheRoot =
            settings.cacheRoot.empty() ? Utility::PersistentDataPath() + "/packages" : settings.cacheRoot;
        parameters.builtinRoot = eng::Application::Get().StreamingAssetsPath() + "/" + self->_packageName;
        parameters.allowPlainHttp = settings.allowLoopbackHttp;
        op = package->InitializeAsync(std::move(parameters));
        eng::Until done = Completed(op);
        co_await std::move(done);
        if (op->succeeded) {
            eng::HostPackage* ready = self->Package();
            Info("**********1.加载和初始化资源包成功 版本:" + (ready ? ready->GetPackageVersion() : std::string()));
            self->ExecutePatch(PatchState::UpdatePackageVersion);
            co_return;
        }
        error = op->error;
    }
    Warn("**********1.加载和初始化资源包失败:" + eng::PeerText(error));
    self->WaitForAnswer();
    InitializeFailed::SendEventMessage();
}

eng::Routine PatchOperation::UpdateVersion(std::shared_ptr<PatchOperation> self) {
    co_await eng::WaitRealSeconds{kStageDelaySeconds};
    std::string error = "package gone";
    if (eng::HostPackage* package = self->Package()) {
        auto op = package->RequestPackageVersionAsync(true, kTimeoutSeconds);
        eng::Until done = Completed(op);
        co_await std::move(done);
        if (op->succeeded) {
            self->_packageVersion = op->version;
            Info("**********2.检查更新资源包版本号成功");
            self->ExecutePatch(PatchState::UpdatePackageManifest);
            co_return;
        }
        error = op->error;
    }
    Warn("**********2.检查更新资源包版本号失败：" + eng::PeerText(error));
    self->WaitForAnswer();
    PackageVersionUpdateFailed::SendEventMessage();
}

eng::Routine PatchOperation::UpdateManifest(std::shared_ptr<PatchOperation> self) {
    co_await eng::WaitRealSeconds{kStageDelaySeconds};
    std::string error = "package gone";
    if (eng::HostPackage* package = self->Package()) {
        auto op = package->UpdatePackageManifestAsync(self->_packageVersion, kTimeoutSeconds);
        eng::Until done = Completed(op);
        co_await std::move(done);
        if (op->succeeded) {
            Info("**********3.更新资源清单成功");
            self->ExecutePatch(PatchState::CreatePackageDownloader);
            co_return;
        }
        error = op->error;
    }
    Warn("**********3.更新资源清单失败:" + eng::PeerText(error));
    self->WaitForAnswer();
    PatchManifestUpdateFailed::SendEventMessage();
}

eng::Routine PatchOperation::CreateDownloader(std::shared_ptr<PatchOperation> self) {
    co_await eng::WaitRealSeconds{kStageDelaySeconds};
    eng::HostPackage* package = self->Package();
    if (!package) {
        self->WaitForAnswer();
        co_return;
    }
    if (self->_downloaderOperation) {
        self->_downloaderOperation->CancelDownload();  // a new downloader replaces one that failed
    }
    self->_downloaderOperation = package->CreateResourceDownloader(kMaxDownloads, kDownloadRetries, kTimeoutSeconds);
    eng::ResourceDownloader& downloader = *self->_downloaderOperation;
    if (downloader.TotalDownloadCount() == 0) {
        Info("**********4.创建文件下载器检测更新完成[没有文件需要下载]");
        self->ExecutePatch(PatchState::UpdaterDone);
        co_return;
    }
    self->WaitForAnswer();
    FoundUpdateFiles::SendEventMessage(downloader.TotalDownloadCount(),
                                       static_cast<int64_t>(downloader.TotalDownloadBytes()));
}

eng::Routine PatchOperation::BeginDownload(std::shared_ptr<PatchOperation> self) {
    eng::ResourceDownloader* downloader = self->_downloaderOperation.get();
    if (!downloader) {
        Warn("patch: no downloader to begin with");
        self->WaitForAnswer();
        co_return;
    }
    downloader->OnDownloadErrorCallback = [](const std::string& fileName, const std::string& error) {
        WebFileDownloadFailed::SendEventMessage(fileName, error);
    };
    downloader->OnDownloadProgressCallback = [](int32_t totalCount, int32_t currentCount, uint64_t totalBytes,
                                                uint64_t currentBytes) {
        DownloadProgressUpdate::SendEventMessage(totalCount, currentCount, static_cast<int64_t>(totalBytes),
                                                 static_cast<int64_t>(currentBytes));
    };
    downloader->BeginDownload();
    eng::Until over{[downloader] { return downloader->IsDone(); }};
    co_await std::move(over);
    if (downloader->Succeeded()) {
        Info("**********5.下载文件完成");
        self->ExecutePatch(PatchState::ClearPackageCache);
        co_return;
    }
    // Each failed file was reported on its own; the player chooses what runs next.
    self->WaitForAnswer();
}

eng::Routine PatchOperation::ClearCache(std::shared_ptr<PatchOperation> self) {
    eng::HostPackage* package = self->Package();
    if (!package) {
        self->WaitForAnswer();
        co_return;
    }
    auto op = package->ClearUnusedCacheFilesAsync();
    eng::Until done = Completed(op);
    co_await std::move(done);
    Info("**********6.清理未使用缓存完成");
    self->ExecutePatch(PatchState::UpdaterDone);
}

}  // namespace wendle
