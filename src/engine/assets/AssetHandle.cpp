// The handle of an asset request.
#include "engine/assets/AssetHandle.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Result.h"

namespace eng {

namespace {
// Shared empties, so that the accessors returning references have something lasting to refer to
// when there is no request.
const std::vector<AssetPtr> kNoAssets;
const std::string kNoError;
}  // namespace

bool AssetHandle::IsValid() const {
    return req_ && !req_->released && req_->packageLife && req_->packageLife->IsAlive();
}

// Ignores release and package removal: a finished request still counts as done when `IsValid` has
// turned false.
bool AssetHandle::IsDone() const {
    return req_ && (req_->status == AssetStatus::Succeeded || req_->status == AssetStatus::Failed);
}

AssetStatus AssetHandle::Status() const { return req_ ? req_->status : AssetStatus::None; }

float AssetHandle::Progress() const {
    if (!req_) {
        return 0;
    }
    if (req_->status != AssetStatus::Pending) {
        return 1;
    }
    // Made in frame 10 and due in 14, a request shows 2 / 4 = 0.5 in frame 12.
    int64_t total = req_->dueFrame - req_->startFrame;
    // A request due in the frame it was made in would otherwise divide by zero.
    if (total <= 0) {
        return 0;
    }
    int64_t passed = std::clamp<int64_t>(Time::frameCount() - req_->startFrame, 0, total);
    return static_cast<float>(passed) / static_cast<float>(total);
}

const std::string& AssetHandle::LastError() const { return req_ ? req_->error : kNoError; }

AssetPtr AssetHandle::AssetObject() const {
    if (!IsValid() || req_->assets.empty()) {
        return nullptr;
    }
    return req_->assets.front();
}

const std::vector<AssetPtr>& AssetHandle::AllAssetObjects() const { return IsValid() ? req_->assets : kNoAssets; }

void AssetHandle::Release() {
    if (!req_) {
        return;
    }
    // Set in the shared state before this handle lets go of it, since other copies and the package
    // see the release only there.
    req_->released = true;
    req_->assets.clear();
    req_.reset();
}

}  // namespace eng
