// An asset package: bundle look-ups and the request queue.
#include "engine/assets/Package.h"

#include <algorithm>

#include "engine/assets/AssetSystem.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/core/Result.h"

namespace eng {
namespace {

/// The most of a refusal's reason one log line shows.
constexpr size_t kLoggedReasonBytes = 512;

// A refused request's line. The reason names the location asked for, which can come from a server's text (an
// alliance's badge picture is "u_f" and the alliance's flag): escaped, so it cannot forge a line or move the cursor.
void LogRefused(std::string_view what, const std::string& reason) {
    Logger::Write(LogType::Error, std::string(what) + PeerText(reason, kLoggedReasonBytes));
}

}  // namespace

Package::Package(PackageManifest manifest) { ReplaceManifest(std::move(manifest)); }

// Rebuilds both look-ups from the new manifest. They hold indexes, not pointers, so a growing
// bundle vector does not break them. `emplace` keeps the first entry for a duplicate: a location
// listed by bundles 0 and 2 resolves to 0. `BundleInfo` pointers handed out earlier must not be
// used after this call.
void Package::ReplaceManifest(PackageManifest manifest) {
    manifest_ = std::move(manifest);
    bundleOf_.clear();
    bundleByName_.clear();
    for (size_t i = 0; i < manifest_.bundles.size(); ++i) {
        const BundleInfo& b = manifest_.bundles[i];
        bundleByName_.emplace(b.name, i);
        for (const std::string& loc : b.assets) {
            bundleOf_.emplace(loc, i);
        }
    }
}

Package::~Package() {
    life_->End();
    // Handles share these requests and can outlive the package, so each one still waiting gets a
    // final status here instead of staying pending for good.
    for (auto& req : pending_) {
        req->status = AssetStatus::Failed;
        req->error = "package " + Name() + " was removed";
    }
}

void Package::AddToBundle(std::string_view bundle, std::string_view location) {
    auto it = bundleByName_.find(bundle);
    size_t index;
    if (it == bundleByName_.end()) {
        // The index is taken before the push: with three bundles present, the new one gets index
        // 3. The push may reallocate the vector, which invalidates pointers got from `BundleOf` or
        // `FindBundle`.
        index = manifest_.bundles.size();
        manifest_.bundles.push_back(BundleInfo{std::string(bundle), {}, {}});
        bundleByName_.emplace(std::string(bundle), index);
    } else {
        index = it->second;
    }
    manifest_.bundles[index].assets.emplace_back(location);
    bundleOf_.emplace(std::string(location), index);
}

bool Package::Contains(std::string_view location) const { return bundleOf_.contains(location); }

const BundleInfo* Package::BundleOf(std::string_view location) const {
    auto it = bundleOf_.find(location);
    return it == bundleOf_.end() ? nullptr : &manifest_.bundles[it->second];
}

const BundleInfo* Package::FindBundle(std::string_view name) const {
    auto it = bundleByName_.find(name);
    return it == bundleByName_.end() ? nullptr : &manifest_.bundles[it->second];
}

// Every load goes through here. With three load frames, a request made in frame 100 is due in
// frame 103. Without a system the start frame is 0 and only a request of zero frames can be
// served, since nothing would step the others.
std::shared_ptr<detail::AssetRequest> Package::MakeRequest(std::string_view location, bool wholeBundle,
                                                           uint32_t priority, int frames, bool rawFile) {
    auto req = std::make_shared<detail::AssetRequest>();
    req->wholeBundle = wholeBundle;
    req->rawFile = rawFile;
    req->location = std::string(location);
    req->priority = priority;
    req->packageLife = life_;
    req->startFrame = system_ ? system_->CurrentFrame() : 0;
    req->dueFrame = req->startFrame + frames;
    // Tested before the system check, so a synchronous load also works on a package that was not
    // added to a system.
    if (frames == 0) {
        Complete(*req);
    } else if (!system_) {
        req->status = AssetStatus::Failed;
        req->error = "package " + Name() + " is not added to an asset system";
        LogRefused("asset request failed: ", req->error);
    } else {
        pending_.push_back(req);
    }
    return req;
}

AssetHandle Package::LoadAssetSync(std::string_view location) {
    return AssetHandle(MakeRequest(location, false, 0, 0));
}

AssetHandle Package::LoadAssetAsync(std::string_view location, uint32_t priority) {
    return AssetHandle(MakeRequest(location, false, priority, loadFrames_));
}

AssetHandle Package::LoadRawFileAsync(std::string_view location, uint32_t priority) {
    return AssetHandle(MakeRequest(location, false, priority, loadFrames_, true));
}

// Consults the look-up only and reads no bytes, so an empty error means the location is listed;
// loading it can still fail.
AssetInfo Package::GetAssetInfo(std::string_view location) const {
    AssetInfo info;
    info.location = std::string(location);
    if (const BundleInfo* bundle = BundleOf(location)) {
        info.bundle = bundle->name;
    } else {
        info.error = "no bundle of package " + Name() + " holds " + info.location;
    }
    return info;
}

AssetHandle Package::LoadAllAssetsAsync(std::string_view location, uint32_t priority) {
    return AssetHandle(MakeRequest(location, true, priority, loadFrames_));
}

// The bundle is looked up now, not when the request was made, so a request that waited through a
// manifest change is answered from the new manifest. Failures end up in the request's status and
// error.
void Package::Complete(detail::AssetRequest& req) {
    const BundleInfo* bundle = BundleOf(req.location);
    if (!bundle) {
        req.status = AssetStatus::Failed;
        req.error = "no bundle of package " + Name() + " holds " + req.location;
        LogRefused("asset request failed: ", req.error);
        return;
    }
    if (!req.wholeBundle) {
        auto bytes = ReadAsset(req.location);
        if (!bytes) {
            req.status = AssetStatus::Failed;
            req.error = bytes.error();
            LogRefused("asset request failed: ", req.error);
            return;
        }
        req.assets.push_back(std::make_shared<const Asset>(req.location, std::move(*bytes)));
        req.status = AssetStatus::Succeeded;
        return;
    }
    req.assets.reserve(bundle->assets.size());
    // The loop walks the manifest's own list, so `ReadAsset` must not add to or replace the
    // manifest while it runs.
    for (const std::string& loc : bundle->assets) {
        auto bytes = ReadAsset(loc);
        if (!bytes) {
            // One unreadable file must not cost the rest of the bundle.
            LogRefused("asset skipped: ", bytes.error());
            continue;
        }
        req.assets.push_back(std::make_shared<const Asset>(loc, std::move(*bytes)));
    }
    // Reached even when every file was skipped, so a whole-bundle request can succeed with fewer
    // assets than the bundle lists, or none.
    req.status = AssetStatus::Succeeded;
}

void Package::Step(int64_t frame) {
    // Released requests go first, so no bytes are read for them.
    std::erase_if(pending_, [](const auto& r) { return r->released; });
    std::vector<std::shared_ptr<detail::AssetRequest>> due;
    // Due requests move to their own list before any is completed, so `pending_` is not being
    // walked while `ReadAsset` runs. The test is `<=`, so a request due in frame 101 is still
    // picked up if the next step is for frame 103.
    std::erase_if(pending_, [&](const auto& r) {
        if (r->dueFrame <= frame) {
            due.push_back(r);
            return true;
        }
        return false;
    });
    // Every due request completes in this one step, before any routine looks, so the
    // priority only orders work inside the step.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a->priority > b->priority; });
    // The sort was stable, so equal priorities keep request order: priorities 0, 5, 5 are served
    // as the second, the third, then the first.
    for (auto& r : due) {
        Complete(*r);
    }
}

}  // namespace eng
