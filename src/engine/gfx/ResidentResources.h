// Which textures and clips have been loaded for drawing: what a warm-up pass makes ready.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

/// The resources of one engine that are ready to draw. A real device uploads a texture or
/// decodes a clip the first time it is used, which makes that frame slow; code that wants the
/// cost paid early touches them here first. Entries go when their resource goes.
class ResidentResources final : public Service {
public:
    explicit ResidentResources(Engine&) {}

    /// The current engine's table (made on first use); null without an engine.
    [[nodiscard]] static ResidentResources* Current();

    /// Loads `resource` for drawing (nothing when it is null or already loaded).
    void MakeResident(const std::shared_ptr<const void>& resource);
    /// True when `resource` was loaded and still exists.
    [[nodiscard]] bool IsResident(const void* resource) const;
    /// Number of loaded resources that still exist.
    [[nodiscard]] size_t Count() const;

private:
    std::vector<std::weak_ptr<const void>> loaded_;  // loaded resources, oldest first
};

}  // namespace eng
