// The asset patch operation's progress and failure messages, and the player's answers to them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/MessageDispatcher.h"

namespace wendle {

namespace PatchEventDefine {

using eng::BareMessage;

/// The package initialisation failed.
struct InitializeFailed : BareMessage<InitializeFailed> {
    [[nodiscard]] const char* ClassName() const override { return "InitializeFailed"; }
};

/// A stage starts.
struct PatchStatesChange : eng::IEventMessage {
    std::string Tips;
    [[nodiscard]] const char* ClassName() const override { return "PatchStatesChange"; }
    static void SendEventMessage(std::string tips) {
        PatchStatesChange m;
        m.Tips = std::move(tips);
        eng::MessageDispatcher::SendMessage(m);
    }
};

/// Files to download were found.
struct FoundUpdateFiles : eng::IEventMessage {
    int32_t TotalCount = 0;
    int64_t TotalSizeBytes = 0;
    [[nodiscard]] const char* ClassName() const override { return "FoundUpdateFiles"; }
    static void SendEventMessage(int32_t totalCount, int64_t totalSizeBytes) {
        FoundUpdateFiles m;
        m.TotalCount = totalCount;
        m.TotalSizeBytes = totalSizeBytes;
        eng::MessageDispatcher::SendMessage(m);
    }
};

/// A progress report of the download.
struct DownloadProgressUpdate : eng::IEventMessage {
    int32_t TotalDownloadCount = 0;
    int32_t CurrentDownloadCount = 0;
    int64_t TotalDownloadSizeBytes = 0;
    int64_t CurrentDownloadSizeBytes = 0;
    [[nodiscard]] const char* ClassName() const override { return "DownloadProgressUpdate"; }
    static void SendEventMessage(int32_t totalDownloadCount, int32_t currentDownloadCount,
                                 int64_t totalDownloadSizeBytes, int64_t currentDownloadSizeBytes) {
        DownloadProgressUpdate m;
        m.TotalDownloadCount = totalDownloadCount;
        m.CurrentDownloadCount = currentDownloadCount;
        m.TotalDownloadSizeBytes = totalDownloadSizeBytes;
        m.CurrentDownloadSizeBytes = currentDownloadSizeBytes;
        eng::MessageDispatcher::SendMessage(m);
    }
};

/// The version request failed.
struct PackageVersionUpdateFailed : BareMessage<PackageVersionUpdateFailed> {
    [[nodiscard]] const char* ClassName() const override { return "PackageVersionUpdateFailed"; }
};

/// The manifest update failed.
struct PatchManifestUpdateFailed : BareMessage<PatchManifestUpdateFailed> {
    [[nodiscard]] const char* ClassName() const override { return "PatchManifestUpdateFailed"; }
};

/// A file failed to download.
struct WebFileDownloadFailed : eng::IEventMessage {
    std::string FileName;
    std::string Error;
    [[nodiscard]] const char* ClassName() const override { return "WebFileDownloadFailed"; }
    static void SendEventMessage(std::string fileName, std::string error) {
        WebFileDownloadFailed m;
        m.FileName = std::move(fileName);
        m.Error = std::move(error);
        eng::MessageDispatcher::SendMessage(m);
    }
};

// Defined for the player interface; the operation never sends them.
struct PatchStart : BareMessage<PatchStart> {
    [[nodiscard]] const char* ClassName() const override { return "PatchStart"; }
};
struct PatchEnd : BareMessage<PatchEnd> {
    [[nodiscard]] const char* ClassName() const override { return "PatchEnd"; }
};
struct LoadSceneObjEnd : BareMessage<LoadSceneObjEnd> {
    [[nodiscard]] const char* ClassName() const override { return "LoadSceneObjEnd"; }
};

}  // namespace PatchEventDefine

/// The player's answers, each selecting the stage the operation runs next.
namespace UserEventDefine {

using eng::BareMessage;

struct UserTryInitialize : BareMessage<UserTryInitialize> {
    [[nodiscard]] const char* ClassName() const override { return "UserTryInitialize"; }
};
struct UserTryUpdatePackageVersion : BareMessage<UserTryUpdatePackageVersion> {
    [[nodiscard]] const char* ClassName() const override { return "UserTryUpdatePackageVersion"; }
};
struct UserTryUpdatePatchManifest : BareMessage<UserTryUpdatePatchManifest> {
    [[nodiscard]] const char* ClassName() const override { return "UserTryUpdatePatchManifest"; }
};
struct UserTryDownloadWebFiles : BareMessage<UserTryDownloadWebFiles> {
    [[nodiscard]] const char* ClassName() const override { return "UserTryDownloadWebFiles"; }
};
struct UserBeginDownloadWebFiles : BareMessage<UserBeginDownloadWebFiles> {
    [[nodiscard]] const char* ClassName() const override { return "UserBeginDownloadWebFiles"; }
};

}  // namespace UserEventDefine

}  // namespace wendle
