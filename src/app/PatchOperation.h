// The game module's own update flow for one asset package: initialise, version, manifest,
// downloader, download after the player agrees, cache clearing; every stage reported by message.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/EventGroup.h"
#include "engine/assets/GameAsyncOperation.h"
#include "engine/routine/Routine.h"

namespace eng {
class HostPackage;
class ResourceDownloader;
}  // namespace eng

namespace wendle {

/// The stages of the update, in their order.
enum class PatchState : int32_t {
    None = 0,
    InitializePackage = 1,
    UpdatePackageVersion = 2,
    UpdatePackageManifest = 3,
    CreatePackageDownloader = 4,
    DownloadPackageFiles = 5,
    ClearPackageCache = 6,
    UpdaterDone = 7,
    Done = 8,
};

/// Raised by the answer handler for a message it does not know; the text is the message's class.
struct PatchNotImplementedError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Where the update fetches from and keeps its files.
struct PatchSettings {
    std::string hostServerBase = "https://cdn.wendle.example.com";  ///< the package server's root
    std::string cacheRoot;           ///< where packages keep their files; "" = the persistent folder's "packages"
    bool allowLoopbackHttp = false;  ///< plain http to this machine (a local update server); else https only
};

/// Runs as an operation of `eng::OperationSystem`; make it with `std::make_shared`. Stages run as
/// routines on `GameManager`'s host and advance only through `ExecutePatch`: when a routine ends
/// well, when the cache is cleared, or when the player answers a failure or the files found.
class PatchOperation final : public eng::GameAsyncOperation, public std::enable_shared_from_this<PatchOperation> {
public:
    static constexpr int kMaxDownloads = 10;           ///< files fetched at once
    static constexpr int kDownloadRetries = 3;         ///< further tries of a failed file
    static constexpr double kTimeoutSeconds = 60;      ///< per request
    static constexpr double kStageDelaySeconds = 0.5;  ///< real time before stages 2 to 4

    /// Registers the answer handler and keeps the arguments. `playMode` is the asset-package
    /// manager's: 0 editor simulation, 1 offline, 2 host, 3 web.
    PatchOperation(std::string packageName, std::string buildPipeline, int32_t playMode);
    ~PatchOperation() override;

    /// Sets `_curState` to `state` and clears `_isPathing`.
    void ExecutePatch(PatchState state);
    /// The package server's address for host and web modes: the base, the platform folder and "v1".
    [[nodiscard]] static std::string GetHostServerURL();

    /// The settings every operation made afterwards reads (global state: a reset restores them).
    [[nodiscard]] static PatchSettings& Settings();

    /// The answer handler: each of the five answers selects its stage. An answer is taken only
    /// while a stage waits for one; any other message class raises
    /// `PatchNotImplementedError` naming it.
    void OnHandleEventMessage(const eng::IEventMessage& message);

    [[nodiscard]] PatchState CurState() const { return _curState; }
    [[nodiscard]] bool IsPathing() const { return _isPathing; }
    [[nodiscard]] const std::string& PackageVersion() const { return _packageVersion; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnAbort() override {}

private:
    void StartStage(PatchState state);
    /// The package being updated, or null (logged) when it is gone or not a remote package.
    [[nodiscard]] eng::HostPackage* Package() const;
    /// A stage ended waiting for the player's answer.
    void WaitForAnswer() { _waitingAnswer = true; }

    static eng::Routine InitPackage(std::shared_ptr<PatchOperation> self);
    static eng::Routine UpdateVersion(std::shared_ptr<PatchOperation> self);
    static eng::Routine UpdateManifest(std::shared_ptr<PatchOperation> self);
    static eng::Routine CreateDownloader(std::shared_ptr<PatchOperation> self);
    static eng::Routine BeginDownload(std::shared_ptr<PatchOperation> self);
    static eng::Routine ClearCache(std::shared_ptr<PatchOperation> self);

    eng::EventGroup _eventGroup;
    PatchState _curState = PatchState::None;
    bool _isPathing = false;
    bool _waitingAnswer = false;  // a failure or the files found wait for the player
    std::string _packageName;
    std::string _buildPipeline;
    int32_t _playMode = 0;
    std::string _packageVersion;
    std::unique_ptr<eng::ResourceDownloader> _downloaderOperation;
};

}  // namespace wendle
