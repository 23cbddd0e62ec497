// An asset package: bundles of assets by location, loaded at once or after a number of frames.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/fwd.h"
#include "engine/assets/PackageManifest.h"
#include "engine/core/StringHash.h"

namespace eng {

/// What a package knows of one location: the bundle that holds it, or why it cannot be loaded.
struct AssetInfo {
    std::string location;  ///< the location asked about
    std::string bundle;    ///< the bundle that holds it; empty when none does
    std::string error;     ///< why it cannot be loaded; empty when it can
};

/// Base of the packages. It knows which bundle holds which location; where the bytes come
/// from is the derived class's business (`ReadAsset`). Asynchronous requests complete in the
/// frame `LoadFrames()` frames after they were made, stepped by the `AssetSystem` the
/// package was added to.
class Package {
public:
    explicit Package(PackageManifest manifest);
    virtual ~Package();
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;

    [[nodiscard]] const std::string& Name() const { return manifest_.package; }
    [[nodiscard]] const PackageManifest& Manifest() const { return manifest_; }

    /// How many frames an asynchronous request takes (0: it completes when made).
    [[nodiscard]] int LoadFrames() const { return loadFrames_; }
    void SetLoadFrames(int frames) { loadFrames_ = frames < 0 ? 0 : frames; }

    /// True when a bundle lists `location`.
    [[nodiscard]] bool Contains(std::string_view location) const;
    /// The bundle that holds `location`, or null.
    [[nodiscard]] const BundleInfo* BundleOf(std::string_view location) const;
    /// The bundle of that name, or null.
    [[nodiscard]] const BundleInfo* FindBundle(std::string_view name) const;

    /// Loads one asset now; the handle is done when it returns.
    [[nodiscard]] AssetHandle LoadAssetSync(std::string_view location);
    /// Loads one asset after `LoadFrames()` frames; among requests due in the same frame,
    /// higher priorities are served first.
    [[nodiscard]] AssetHandle LoadAssetAsync(std::string_view location, uint32_t priority = 0);
    /// Loads the raw file at `location` after `LoadFrames()` frames: its bytes as stored, which
    /// the layers above read themselves and never turn into an object (`AssetHandle::IsRawFile`).
    [[nodiscard]] AssetHandle LoadRawFileAsync(std::string_view location, uint32_t priority = 0);
    /// What the package knows of `location`; its error says why it cannot be loaded.
    [[nodiscard]] AssetInfo GetAssetInfo(std::string_view location) const;
    /// Loads every asset of the bundle that holds `location`, in bundle order, after
    /// `LoadFrames()` frames. Unreadable files are logged and left out.
    [[nodiscard]] AssetHandle LoadAllAssetsAsync(std::string_view location, uint32_t priority = 0);

    /// Number of requests still waiting for their frame.
    [[nodiscard]] size_t PendingCount() const { return pending_.size(); }

    /// Completes the requests due by `frame` (called by the asset system once per frame).
    void Step(int64_t frame);

protected:
    /// Lists `location` at the end of `bundle`, making the bundle when it is new (the
    /// caller has checked that the location is safe and not listed yet).
    void AddToBundle(std::string_view bundle, std::string_view location);
    /// Puts a checked manifest in place of the current one (a package updated to a new version).
    void ReplaceManifest(PackageManifest manifest);
    /// The bytes of a listed location, or why they cannot be read.
    [[nodiscard]] virtual Result<std::string> ReadAsset(const std::string& location) = 0;

private:
    friend class AssetSystem;

    std::shared_ptr<detail::AssetRequest> MakeRequest(std::string_view location, bool wholeBundle, uint32_t priority,
                                                      int frames, bool rawFile = false);
    void Complete(detail::AssetRequest& req);

    PackageManifest manifest_;
    StringMap<size_t> bundleOf_;  // location -> index into manifest_.bundles
    StringMap<size_t> bundleByName_;
    int loadFrames_ = 1;
    AssetSystem* system_ = nullptr;  // set while added to a system
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
    std::vector<std::shared_ptr<detail::AssetRequest>> pending_;  // in request order
};

}  // namespace eng
