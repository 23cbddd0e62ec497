// What draws an object in the world: the renderer's switch, the materials it draws with, its
// sorting, its property block, whether a camera sees it, and the box it covers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/gfx/MaterialPropertyBlock.h"
#include "engine/gfx/Mesh.h"
#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"
#include "engine/ui/Material.h"

namespace eng {

class RendererRegistry;

/// A renderer of the world (meshes, sprites, particles). Headless it keeps what it would draw
/// with; its component switch (`enabled`) says whether it draws. While active and enabled it is
/// listed in its engine's `RendererRegistry`, which in the render phase of each frame gives the
/// components of its object their before-draw call when the renderer is visible.
class Renderer : public Component {
public:
    // ---- materials ----

    /// The materials shared with every other renderer using them, one per sub-mesh.
    [[nodiscard]] const std::vector<MaterialPtr>& SharedMaterials() const { return sharedMaterials_; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials) { sharedMaterials_ = std::move(materials); }
    /// The first shared material (possibly destroyed: test with `Alive`), or null.
    [[nodiscard]] MaterialPtr SharedMaterial() const {
        return sharedMaterials_.empty() ? nullptr : sharedMaterials_.front();
    }
    /// Replaces the first shared material (makes the first slot when there is none).
    void SetSharedMaterial(MaterialPtr m);
    /// This renderer's own material: on first request a copy of the first shared material (named
    /// "<name> (Instance)"), which from then on is this renderer's first shared material; null
    /// while the first shared material is missing or destroyed. Asked again it gives the same copy
    /// until the first slot is set to another material.
    [[nodiscard]] MaterialPtr material();
    /// True when the first slot holds the copy `material()` made.
    [[nodiscard]] bool HasInstanceMaterial() const;

    // ---- sorting ----

    [[nodiscard]] const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    /// Order within the layer (higher drawn later, in front).
    [[nodiscard]] int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    /// The layer's draw position counted from "Default" (the current engine's sorting layers).
    [[nodiscard]] int SortingLayerValue() const;

    // ---- property block ----

    /// Draws with a copy of `block` over its materials' values (an empty block: none).
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    /// Copies the block it draws with into `out` (an empty one when it has none).
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    [[nodiscard]] bool HasPropertyBlock() const { return !block_.IsEmpty(); }
    /// The block it draws with (read-only view, for tests and snapshots).
    [[nodiscard]] const MaterialPropertyBlock& PropertyBlock() const { return block_; }

    // ---- visibility and bounds ----

    /// Seen by a camera. Headless every renderer is seen unless told otherwise (tests do). A
    /// change reaches the components of its object in the next render phase (became visible,
    /// became invisible); disabling a seen renderer tells them at once that it is no longer seen.
    [[nodiscard]] bool IsVisible() const { return visible_; }
    void SetVisible(bool visible);
    /// What its object's components were last told: seen or not.
    [[nodiscard]] bool ReportedVisible() const { return reportedVisible_; }
    /// Tells its object's components when `seen` differs from what they were told last (the
    /// render phase calls it).
    void ReportVisibility(bool seen);
    /// The box it covers in its object's space (none: an empty box at the origin).
    [[nodiscard]] virtual Bounds LocalBounds() const { return {}; }
    /// The world-space box around `localBounds` as its object's transform places it.
    [[nodiscard]] Bounds bounds() const;

    /// When it was last enabled (ties of the draw order go to the earlier one).
    [[nodiscard]] uint64_t RegistrationOrder() const { return registration_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RendererRegistry;

    std::vector<MaterialPtr> sharedMaterials_;  ///< one per sub-mesh; entries may be null
    MaterialPtr instance_;                      ///< the copy `material()` made, or null
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    MaterialPropertyBlock block_;
    bool visible_ = true;
    bool reportedVisible_ = false;  ///< the object's components were told it is seen
    /// Its place in the registry's list while listed, -1 otherwise: enabling and disabling a
    /// renderer (a marker shown and hidden each frame) then costs no search of the list.
    int32_t registrySlot_ = -1;
    /// The registry listing it, or null. The registry keeps, by slot, whether the render pass may
    /// have something to tell its object (see `MarkPassDue`).
    RendererRegistry* registry_ = nullptr;

    /// The render pass may have something to tell its object: called whenever the visibility or
    /// what was told of it changes (enabling lists it as due); a pass that finds nothing to tell
    /// clears it. Kept in the registry, so the pass reads it without visiting every renderer.
    void MarkPassDue();
    uint64_t registration_ = 0;
};

/// How a sprite-like renderer reacts to sprite masks.
enum class SpriteMaskInteraction : uint8_t {
    None,                ///< masks do not affect it
    VisibleInsideMask,   ///< drawn only inside masks
    VisibleOutsideMask,  ///< drawn only outside masks
};

/// How a particle renderer draws each particle.
enum class ParticleSystemRenderMode : uint8_t {
    Billboard,  ///< a quad facing the camera
    Stretch,    ///< a quad stretched along the particle's motion
    Mesh,       ///< the renderer's `mesh`
};

/// The renderer of a particle system.
class ParticleSystemRenderer final : public Renderer {
public:
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;        ///< reaction to sprite masks
    ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;  ///< what a particle looks like
    MeshPtr mesh;  ///< drawn for each particle with `ParticleSystemRenderMode::Mesh`
};

/// Appends every renderer of `root` and its descendants to `out`, depth first, each object's in
/// component order. Without `includeInactive` objects inactive in the hierarchy (and their
/// subtrees) are skipped; disabled renderers on active objects are listed either way.
void CollectRenderers(const SceneObject& root, bool includeInactive, std::vector<Renderer*>& out);

}  // namespace eng
