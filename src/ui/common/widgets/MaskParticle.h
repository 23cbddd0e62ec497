// Clips a particle effect shown in a masked panel to the mask's world rectangle.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/Material.h"

namespace eng {
class RectTransform;
class SceneObject;
class Transform;
}  // namespace eng

namespace wendle {

/// Placed in effect layouts on a particle effect (or the root of one with several parts). On
/// enabling it finds the nearest masked ancestor, switches every renderer of the effect to the
/// clipping shader on its own material instance and gives that shader the mask's world bounds;
/// with `isUpdate` the bounds follow the mask every frame.
class MaskParticle : public eng::Component {
public:
    static constexpr const char* kShader = "Custom/MaskAdditive";  ///< the clipping shader
    static constexpr const char* kMinX = "_MinX";
    static constexpr const char* kMaxX = "_MaxX";
    static constexpr const char* kMinY = "_MinY";
    static constexpr const char* kMaxY = "_MaxY";

    // ---- layout fields ----
    bool isUpdate = false;                    ///< refresh the clip rectangle every frame
    eng::Ref<eng::RectTransform> maskRectTr;  ///< the rectangle that clips the effect

    bool isHaveMask = false;  ///< an enclosing mask was found at the last enabling
    /// The world corners of `maskRectTr`: bottom-left, top-left, top-right, bottom-right.
    std::array<eng::Vector3, 4> clipRange{};
    /// The material instances whose bounds this component keeps current (only grows).
    std::vector<std::weak_ptr<eng::Material>> materials;

    /// Uses `rectangle` as the mask: reads its corners and registers every descendant's renderer.
    void SetMaskRectTr(eng::RectTransform* rectangle);
    void SetMaskUpdate(bool update) { isUpdate = update; }
    /// Reads the four world corners of `maskRectTr` into `clipRange`; nothing without one.
    void SetClipRange();
    /// Registers `child`'s renderer: its own material on the clipping shader, with the bounds.
    void SetClipRange(eng::SceneObject* child);
    /// Registers every descendant of `parent`, each object before its own descendants.
    void TraverseParticles(eng::SceneObject* parent);

protected:
    void OnEnable() override;
    void Update() override;

private:
    /// Writes the four bounds of `clipRange` on `material`.
    void ApplyBounds(eng::Material& material) const;

    bool shaderMissingLogged_ = false;
};

}  // namespace wendle
