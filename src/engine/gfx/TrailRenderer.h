// The renderer that draws the recent path of its object.
#pragma once

#include <vector>

#include "engine/gfx/Renderer.h"
#include "engine/math/Vector3.h"

namespace eng {

/// Leaves a trail behind its moving object: each late update while it is active and enabled it
/// adds the object's world position when that lies at least `minVertexDistance` from the last
/// point, and drops points older than `time` seconds of game time. Headless it keeps the points
/// and the width it would draw with.
class TrailRenderer final : public Renderer {
public:
    float time = 5;                  ///< seconds a point stays
    float minVertexDistance = 0.1f;  ///< shortest distance between two points

    /// Number of points.
    [[nodiscard]] int PositionCount() const { return static_cast<int>(points_.size()); }
    /// Point `i` (oldest first); the origin (logged) outside 0 .. count - 1.
    [[nodiscard]] Vector3 GetPosition(int i) const;
    /// Adds a point at `p` now.
    void AddPosition(Vector3 p);
    /// Removes every point.
    void Clear() { points_.clear(); }

    /// Factor on the trail's width.
    [[nodiscard]] float WidthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float w) { widthMultiplier_ = w; }

protected:
    void LateUpdate() override;

private:
    struct Point {
        Vector3 position;  ///< world position
        double born;       ///< game time it was added
    };
    std::vector<Point> points_;  // oldest first
    float widthMultiplier_ = 1;
};

}  // namespace eng
