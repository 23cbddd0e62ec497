// Ray casts against the graphics of one canvas.
#pragma once

#include <vector>

#include "engine/input/BaseRaycaster.h"
#include "engine/math/Matrix4x4.h"

namespace eng {

class Canvas;
class Graphic;

/// Sits on a canvas. A hit is a graphic that is active, a ray-cast target, contains the point
/// in its rect and passes its filters (alpha tests, masks, groups); a point off the screen hits nothing. Graphics of a
/// nested canvas with its own raycaster are left to that one. Depth is the draw order within the canvas, so it orders
/// hits of one canvas tree only; between canvas trees the root drawn later wins, as its render order priority says.
class GraphicRaycaster : public BaseRaycaster {
public:
    static constexpr uint32_t kKindGraphicRaycaster = 1u << 10;  ///< kind marker of graphic raycasters
    GraphicRaycaster() { AddKind(kKindGraphicRaycaster); }

    void Raycast(const PointerEventData& e, std::vector<RaycastResult>& results) override;
    /// Where its canvas tree is drawn: its root canvas's place among the drawn root canvases (0 for the first
    /// drawn, behind all others; -1 while the root is not drawn); 0 without a canvas or a UI system.
    [[nodiscard]] int RenderOrderPriority() const override;

    /// The graphics of `canvas` in draw order (parents before children, siblings in order).
    static void CollectGraphics(const Canvas& canvas, std::vector<Graphic*>& out);
    /// True when `screenPoint` lies within `rt`'s rect.
    [[nodiscard]] static bool RectangleContainsScreenPoint(const RectTransform& rt, Vector2 screenPoint);

protected:
    void Awake() override;

private:
    std::vector<Graphic*> graphics_;   // reused by every cast
    std::vector<Matrix4x4> matrices_;  // each graphic's object-to-world matrix, same order
};

}  // namespace eng
