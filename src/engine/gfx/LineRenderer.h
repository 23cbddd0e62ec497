// The renderer that draws a polyline through an array of points.
#pragma once

#include <span>
#include <vector>

#include "engine/gfx/Renderer.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace eng {

/// Draws a strip through `positions` (world space unless `useWorldSpace` is off), as wide as its
/// width times `widthMultiplier`. Headless it keeps the points and the width it would draw with.
class LineRenderer final : public Renderer {
public:
    bool useWorldSpace = true;     ///< the points are world positions (else in its object's space)
    Color startColor{1, 1, 1, 1};  ///< colour at the first point
    Color endColor{1, 1, 1, 1};    ///< colour at the last point
    bool loop = false;             ///< the last point joins the first

    /// Number of points.
    [[nodiscard]] int PositionCount() const { return static_cast<int>(positions_.size()); }
    /// Keeps the first `n` points (a negative count: none); new points are at the origin.
    void SetPositionCount(int n) {
        const size_t count = n > 0 ? static_cast<size_t>(n) : 0;
        if (count != positions_.size()) {
            positions_.resize(count);
        }
    }
    /// The points as drawn.
    [[nodiscard]] const std::vector<Vector3>& positions() const { return positions_; }
    /// Point `i`; the origin (logged) outside 0 .. count - 1.
    [[nodiscard]] Vector3 GetPosition(int i) const;
    /// Moves point `i`; refused (logged) outside 0 .. count - 1. Lines that follow moving
    /// objects call it every frame, so the in-range case stays inline.
    void SetPosition(int i, Vector3 p) {
        if (i >= 0 && i < PositionCount()) {
            positions_[static_cast<size_t>(i)] = p;
        } else {
            RefuseIndex(i);
        }
    }
    /// Replaces every point: the line then has as many points as `points` (copied).
    void SetPositions(std::span<const Vector3> points);

    /// Factor on the line's width.
    [[nodiscard]] float WidthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float w) { widthMultiplier_ = w; }

private:
    void RefuseIndex(int i) const;

    std::vector<Vector3> positions_;
    float widthMultiplier_ = 1;
};

}  // namespace eng
