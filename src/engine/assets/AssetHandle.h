// The handle of an asset request: completion, progress, the loaded assets, validity, release.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Life.h"

namespace eng {

/// Where a request stands.
enum class AssetStatus : uint8_t {
    None,       ///< empty handle
    Pending,    ///< waiting for its frame
    Succeeded,  ///< assets loaded (a bundle request may have skipped unreadable files, logged)
    Failed,     ///< nothing loaded; `LastError` says why
};

namespace detail {
/// Shared state of one request, owned jointly by the package (while pending) and its handles.
struct AssetRequest {
    AssetStatus status = AssetStatus::Pending;
    bool wholeBundle = false;                // all assets of the bundle holding `location`
    bool rawFile = false;                    // a raw file: its bytes as stored, never made into an object
    bool released = false;                   // released by a holder; the package drops it
    std::string location;                    // location asked for
    uint32_t priority = 0;                   // higher completes first among requests due together
    int64_t startFrame = 0;                  // frame count when made
    int64_t dueFrame = 0;                    // frame in which it completes
    std::string error;                       // why it failed
    std::vector<AssetPtr> assets;            // the result, in package order
    std::shared_ptr<LifeToken> packageLife;  // cleared when the package goes away
};
}  // namespace detail

/// Refers to one request. Copies share the request: releasing through any copy releases it
/// for all. A handle turns invalid when released or when its package is removed; the assets
/// themselves stay alive for whoever still holds them.
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<detail::AssetRequest> request) : req_(std::move(request)) {}

    /// True while the request exists, is not released and its package still exists.
    [[nodiscard]] bool IsValid() const;
    /// True once the request has finished, whether it succeeded or failed.
    [[nodiscard]] bool IsDone() const;
    [[nodiscard]] AssetStatus Status() const;
    /// 0 when made, 1 when done, rising with the frames in between.
    [[nodiscard]] float Progress() const;
    /// Why the request failed; empty otherwise.
    [[nodiscard]] const std::string& LastError() const;
    /// The first loaded asset (the only one of a single-asset request), or null.
    [[nodiscard]] AssetPtr AssetObject() const;
    /// Every loaded asset in package order; empty until done or once released.
    [[nodiscard]] const std::vector<AssetPtr>& AllAssetObjects() const;
    /// True for a raw-file request (`Package::LoadRawFileAsync`).
    [[nodiscard]] bool IsRawFile() const { return req_ && req_->rawFile; }
    /// Drops the request: a pending one never completes, the handle's assets are let go.
    void Release();

private:
    std::shared_ptr<detail::AssetRequest> req_;
};

}  // namespace eng
