// The engine's asset packages by name, the default package, and the per-frame request step.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Package.h"
#include "engine/core/fwd.h"
#include "engine/core/Service.h"
#include "engine/core/Subscription.h"

namespace eng {

/// Owns the packages of one engine. Every frame, right after the main-thread queue is
/// drained, it completes the requests that are due, so routines see them in that frame.
class AssetSystem final : public Service {
public:
    explicit AssetSystem(Engine& engine);
    ~AssetSystem() override;

    /// The current engine's asset system (made on first use); requires an engine.
    [[nodiscard]] static AssetSystem& Get();

    /// Takes a package; null (logged) when one of that name exists already. The first
    /// package added becomes the default.
    Package* AddPackage(std::unique_ptr<Package> package);
    /// Removes a package: its pending requests fail and its handles turn invalid.
    void RemovePackage(std::string_view name);
    /// The package of that name, or null.
    [[nodiscard]] Package* GetPackage(std::string_view name) const;
    /// The package used when none is named, or null.
    [[nodiscard]] Package* DefaultPackage() const { return default_; }
    /// Makes the named package the default; false when there is none of that name.
    bool SetDefaultPackage(std::string_view name);

    /// What the default package knows of `location` (see `Package::GetAssetInfo`); none
    /// while there is no default package.
    [[nodiscard]] std::optional<AssetInfo> GetAssetInfo(std::string_view location) const;

    /// The engine's frame count, which request deadlines are counted in.
    [[nodiscard]] int64_t CurrentFrame() const;

private:
    void Step();

    Engine& engine_;
    std::vector<std::unique_ptr<Package>> packages_;  // in order of adding
    Package* default_ = nullptr;
    Subscription hook_;
};

}  // namespace eng
