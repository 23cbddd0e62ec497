// The engine's asset packages.
#include "engine/assets/AssetSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

AssetSystem::AssetSystem(Engine& engine) : engine_(engine) {
    // The callback holds a bare `this`, so the hook must not outlive the object.
    hook_ = engine_.Loop().Add(Phase::DrainQueue, [this] { Step(); });
}

AssetSystem::~AssetSystem() {
    // Unhooked first, so no frame step can reach packages that are being destroyed.
    hook_.Reset();
    default_ = nullptr;
    // Newest first, as the engine tears its services down.
    while (!packages_.empty()) {
        packages_.pop_back();
    }
}

AssetSystem& AssetSystem::Get() { return Engine::CurrentService<AssetSystem>("AssetSystem::Get"); }

Package* AssetSystem::AddPackage(std::unique_ptr<Package> package) {
    if (!package) {
        return nullptr;
    }
    if (GetPackage(package->Name())) {
        // The refused package is destroyed on return, as this function already owns it.
        Logger::Write(LogType::Error, "asset package " + package->Name() + " exists already");
        return nullptr;
    }
    package->system_ = this;
    packages_.push_back(std::move(package));
    // The address of the package itself, which stays valid when the vector grows and moves its
    // owning pointers.
    Package* added = packages_.back().get();
    // Also true after the default was removed: the next package added then takes its place.
    if (!default_) {
        default_ = added;
    }
    return added;
}

void AssetSystem::RemovePackage(std::string_view name) {
    for (auto it = packages_.begin(); it != packages_.end(); ++it) {
        if ((*it)->Name() == name) {
            if (default_ == it->get()) {
                // Cleared before the erase frees the package. No other package is promoted, so
                // there is no default until one is set or added.
                default_ = nullptr;
            }
            packages_.erase(it);
            // Leaves at once because the erase invalidated `it`; names are unique, so there is no
            // second match.
            return;
        }
    }
}

Package* AssetSystem::GetPackage(std::string_view name) const {
    for (const auto& p : packages_) {
        if (p->Name() == name) {
            return p.get();
        }
    }
    return nullptr;
}

bool AssetSystem::SetDefaultPackage(std::string_view name) {
    Package* p = GetPackage(name);
    if (!p) {
        return false;
    }
    default_ = p;
    return true;
}

std::optional<AssetInfo> AssetSystem::GetAssetInfo(std::string_view location) const {
    if (!default_) {
        return std::nullopt;
    }
    return default_->GetAssetInfo(location);
}

int64_t AssetSystem::CurrentFrame() const { return engine_.GetClock().FrameCount(); }

void AssetSystem::Step() {
    // Read once, so that all packages are stepped against the same frame.
    int64_t frame = CurrentFrame();
    // Indexed: a completion may not add packages, but stay safe if one does.
    for (size_t i = 0; i < packages_.size(); ++i) {
        packages_[i]->Step(frame);
    }
}

}  // namespace eng
