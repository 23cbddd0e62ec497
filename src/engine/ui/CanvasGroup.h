// Alpha, interactability and ray-cast blocking shared by a whole subtree.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiInterfaces.h"

namespace eng {

/// Multiplies the alpha of everything below it, and can make it non-interactable or let ray
/// casts through. Groups above multiply in too, up to a group that ignores its parents.
class CanvasGroup : public Component, public ICanvasRaycastFilter {
public:
    [[nodiscard]] float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
    bool interactable = true;         ///< selectables below react to input
    bool blocksRaycasts = true;       ///< graphics below can be hit
    bool ignoreParentGroups = false;  ///< groups above do not apply

    [[nodiscard]] bool IsRaycastLocationValid(Vector2) const override { return blocksRaycasts; }

    /// Product of the alphas of every enabled group from `obj` up (stopping after a group that
    /// ignores its parents).
    [[nodiscard]] static float AlphaFor(const SceneObject& obj);
    /// False when an enabled group from `obj` up is not interactable.
    [[nodiscard]] static bool InteractableFor(const SceneObject& obj);

private:
    float alpha_ = 1;  ///< 0 (invisible) .. 1
};

}  // namespace eng
