// Segment counts of the arc and the sector.
#include "ui/common/render/ArcGeometry.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace wendle::ArcGeometry {

// Turns an arc's opening and step into the segment count that sizes its mesh. The comparisons are
// written negated so that a NaN step or angle fails them and ends at 1 before the division.
int32_t SegmentCount(float angle, float step, int32_t maxSegments, std::string_view kind,
                     const eng::SceneObject& object) {
    if (!(step > 0) || !std::isfinite(step) || !(angle > 0)) {
        return 1;
    }
    const double n = std::ceil(static_cast<double>(angle) / static_cast<double>(step));
    // Checked before the cast, because converting a double beyond int32_t's range is undefined; an
    // infinite angle is held here too. 95° in steps of 10° gives 10.
    if (!(n <= static_cast<double>(maxSegments))) {
        eng::Logger::Write(eng::LogType::Warning, std::string(kind) + " on '" + object.Path() +
                                                      "': " + std::to_string(angle) + "° in steps of " +
                                                      std::to_string(step) + "° needs more than " +
                                                      std::to_string(maxSegments) + " segments; held there");
        return maxSegments;
    }
    return n < 1 ? 1 : static_cast<int32_t>(n);
}

}  // namespace wendle::ArcGeometry
