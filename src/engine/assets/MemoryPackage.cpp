// A package held in memory.
#include "engine/assets/MemoryPackage.h"

#include "engine/core/Result.h"

namespace eng {

namespace {
PackageManifest Empty(std::string name) {
    PackageManifest m;
    m.package = std::move(name);
    return m;
}
}  // namespace

MemoryPackage::MemoryPackage(std::string name) : Package(Empty(std::move(name))) {}

// Both refusals come before any change, so a false return leaves the bundle list and the bytes as
// they were.
bool MemoryPackage::Add(std::string_view bundle, std::string_view location, std::string bytes) {
    if (!IsSafeAssetLocation(location) || bundle.empty()) {
        return false;
    }
    const BundleInfo* holder = BundleOf(location);
    if (holder && holder->name != bundle) {
        return false;
    }
    // A listed location is not listed twice. After `Remove` the holder is still found, so adding
    // the location again only brings its bytes back.
    if (!holder) {
        AddToBundle(bundle, location);
    }
    bytes_[std::string(location)] = std::move(bytes);
    return true;
}

void MemoryPackage::Remove(std::string_view location) { bytes_.erase(std::string(location)); }

// Hands out a copy, so the stored bytes can be read any number of times.
Result<std::string> MemoryPackage::ReadAsset(const std::string& location) {
    auto it = bytes_.find(location);
    if (it == bytes_.end()) {
        return Fail("no bytes for " + location + " in package " + Name());
    }
    return it->second;
}

}  // namespace eng
