// What draws an object in the world: the renderer's switch and the materials it draws with.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Material.h"

namespace eng {

/// A renderer of the world (meshes, sprites, particles). Headless it keeps what it would draw
/// with; its component switch (`enabled`) says whether it draws.
class Renderer : public Component {
public:
    /// The materials shared with every other renderer using them, one per sub-mesh.
    [[nodiscard]] const std::vector<MaterialPtr>& sharedMaterials() const { return sharedMaterials_; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials) { sharedMaterials_ = std::move(materials); }
    /// The first shared material, or null.
    [[nodiscard]] MaterialPtr sharedMaterial() const {
        return sharedMaterials_.empty() ? nullptr : sharedMaterials_.front();
    }

private:
    std::vector<MaterialPtr> sharedMaterials_;  ///< one per sub-mesh; entries may be null
};

/// How a sprite-like renderer reacts to sprite masks.
enum class SpriteMaskInteraction : uint8_t {
    None,                ///< masks do not affect it
    VisibleInsideMask,   ///< drawn only inside masks
    VisibleOutsideMask,  ///< drawn only outside masks
};

/// The renderer of a particle system.
class ParticleSystemRenderer final : public Renderer {
public:
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;  ///< reaction to sprite masks
};

}  // namespace eng
