// Line and trail renderers: their points and their widths.
#include "engine/gfx/LineRenderer.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gfx/TrailRenderer.h"
#include "engine/scene/Transform.h"

namespace eng {

namespace {

// Keeps the points of lines and trails, logging an error for an index out of range. A line's
// points are set by its caller, while a trail also gathers its own: each late update drops the
// points that have outlived the trail's time, then appends the object's position if it has moved
// far enough. Trail points are stored oldest first, and the expiry depends on that order.
void LogIndex(const char* what, int i, int count) {
    Logger::Write(LogType::Error, std::string(what) + ": index " + std::to_string(i) + " outside the " +
                                      std::to_string(count) + " points");
}

}  // namespace

// ---- line ----

Vector3 LineRenderer::GetPosition(int i) const {
    if (i < 0 || i >= PositionCount()) {
        LogIndex("LineRenderer.GetPosition", i, PositionCount());
        return {};
    }
    return positions_[static_cast<size_t>(i)];
}

void LineRenderer::RefuseIndex(int i) const { LogIndex("LineRenderer.SetPosition", i, PositionCount()); }

void LineRenderer::SetPositions(std::span<const Vector3> points) { positions_.assign(points.begin(), points.end()); }

// ---- trail ----

Vector3 TrailRenderer::GetPosition(int i) const {
    if (i < 0 || i >= PositionCount()) {
        LogIndex("TrailRenderer.GetPosition", i, PositionCount());
        return {};
    }
    return points_[static_cast<size_t>(i)].position;
}

void TrailRenderer::AddPosition(Vector3 p) {
    Engine* e = Engine::Current();
    // Stamped with the same clock LateUpdate reads, so added points expire like gathered ones.
    points_.push_back({p, e ? e->GetClock().Time() : 0.0});
}

void TrailRenderer::LateUpdate() {
    Engine* e = Engine::Current();
    const double now = e ? e->GetClock().Time() : 0.0;
    size_t old = 0;
    // Stops at the first point still young enough. With a time of 2 at clock 10, a point born at
    // 7.5 goes and one born at 8 stays.
    while (old < points_.size() && now - points_[old].born > time) {
        ++old;
    }
    points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(old));
    const Vector3 here = transform().position();
    // The empty test must come first, as back() needs a point. Distance is measured from the last
    // stored point, not the last frame, so slow movement adds up until it reaches the minimum.
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance) {
        points_.push_back({here, now});
    }
}

}  // namespace eng
