// Moves along quadratic curves.
#include "ecs/motion/BezierMoveSystem.h"

#include "ecs/core/GlobalSetting.h"
#include "ecs/core/mathtool.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"

namespace wendle {

// Adds the logic step to the elapsed time of each enabled curve that has not arrived, then places
// the entity at the curve point for elapsed over total time. `Rotate` is not part of the query, so
// blocks without it still move and merely keep no heading.
void BezierMoveSystem::OnCreate() {
    moves_ = &GetQuery(eng::ecs::QueryDesc().With<Position, BezierMoveStatus, BezierMoveDataKeepTime>());
}

void BezierMoveSystem::OnUpdate() {
    moves_->ForEachBlock([](eng::ecs::BlockView& b) {
        Rotate* rotates = b.Has<Rotate>() ? b.Write<Rotate>().data() : nullptr;
        auto positions = b.Write<Position>();
        auto statuses = b.Write<BezierMoveStatus>();
        auto times = b.Write<BezierMoveDataKeepTime>();
        for (uint32_t i = 0; i < b.Count(); ++i) {
            BezierMoveStatus& s = statuses[i];
            if (!s.enable || s.arrive) {
                continue;
            }
            BezierMoveDataKeepTime& k = times[i];
            const float t = k.interpolationTime + GlobalSetting::LOGIC_ELAPSE;
            if (t >= k.totalTime) {
                // The arriving step still falls through to the position update below; the row is
                // skipped only from the next step on.
                s.arrive = true;
            }
            k.interpolationTime = t;
            // A curve of no duration ends on its end point instead of dividing by zero.
            const float h = k.totalTime > 0 ? t / k.totalTime : 1.0f;
            const eng::Vector2 p = mathtool::bezierCurve(h, s.startPosition, s.center, s.endPosition);
            // Read before the row is overwritten, since the heading runs from the old point to the
            // new one.
            const eng::Vector2 previous = positions[i].position;
            // The row is replaced whole, so anything else `Position` holds returns to its default.
            Position fresh;
            fresh.position = p;
            positions[i] = fresh;
            if (s.updateToward && rotates) {
                rotates[i].angle = mathtool::angle(previous, p);
            }
        }
    });
}

}  // namespace wendle
