// The placement of a UI object: a rectangle anchored to its parent's rectangle.
#pragma once

#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Transform.h"

namespace eng {

/// A transform whose object is a rectangle. Its anchors are fractions of the parent's
/// rectangle; the size is the anchors' span plus `sizeDelta`; `anchoredPosition` places the
/// pivot relative to the anchors' reference point (the anchors blended by the pivot). Under a
/// parent without a rectangle the parent counts as a zero-sized rectangle at its origin.
class RectTransform final : public Transform {
public:
    /// Edges for `SetInsetAndSizeFromParentEdge`.
    enum class Edge : uint8_t {
        Left,    ///< measured from the parent's left edge
        Right,   ///< from the right edge
        Top,     ///< from the top edge
        Bottom,  ///< from the bottom edge
    };
    /// Axes for `SetSizeWithCurrentAnchors`.
    enum class Axis : uint8_t {
        Horizontal,  ///< width
        Vertical,    ///< height
    };

    RectTransform();

    [[nodiscard]] Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    [[nodiscard]] Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    [[nodiscard]] Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    [[nodiscard]] Vector2 AnchoredPosition() const { return anchored_; }
    void SetAnchoredPosition(Vector2 v);
    [[nodiscard]] Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    /// Lower-left corner relative to the lower-left anchor.
    [[nodiscard]] Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    /// Upper-right corner relative to the upper-right anchor.
    [[nodiscard]] Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);

    /// The rectangle in the object's own space (the pivot at the origin).
    [[nodiscard]] Rect rect() const;
    /// Local position of the pivot in the parent's space, from the anchors and the parent.
    [[nodiscard]] Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 p) override;

    /// Anchors both ends of one axis at `edge`, `inset` from it, with extent `size`.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    /// Makes the extent along `axis` `size` with the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    /// Corners in the object's space: bottom-left, top-left, top-right, bottom-right.
    [[nodiscard]] std::array<Vector3, 4> GetLocalCorners() const;
    /// The same corners in world space.
    [[nodiscard]] std::array<Vector3, 4> GetWorldCorners() const;
    /// The rectangle spanned by `child` and every rectangle below it, in `root`'s space.
    [[nodiscard]] static Rect CalculateRelativeBounds(const Transform& root, const Transform& child);

    /// The parent's rectangle, or a zero rectangle without a rect-transform parent.
    [[nodiscard]] Rect ParentRect() const;

protected:
    /// A copy takes the rectangle and the local values.
    bool CopyTo(Component& copy, const CloneMap& map) const override;

private:
    /// What the computed setters may change, taken before they change it.
    struct Placement {
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 anchored;
        Vector2 sizeDelta;
        Rect rect;
    };
    [[nodiscard]] Placement Now() const { return {anchorMin_, anchorMax_, anchored_, sizeDelta_, rect()}; }
    void Changed(bool dimensions);
    /// Reports what changed since `before`: nothing when every value is the same, a move when the rectangle kept
    /// its corners (the layout passes set every child's place again, mostly to what it was).
    void ChangedSince(const Placement& before);

    Vector2 anchorMin_{0.5f, 0.5f};  ///< lower-left anchor as a fraction of the parent
    Vector2 anchorMax_{0.5f, 0.5f};  ///< upper-right anchor
    Vector2 pivot_{0.5f, 0.5f};      ///< point of the rectangle that sits at the position
    Vector2 anchored_;               ///< pivot relative to the anchor reference point
    Vector2 sizeDelta_{100, 100};    ///< size beyond the anchors' span
};

}  // namespace eng
