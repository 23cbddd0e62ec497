// The scouting target's distance.
#include <cmath>
#include <cstdint>
#include <limits>

#include "net/records/WorldMapRecords.gen.h"

namespace wendle {

int32_t DetectiveInfo::time() {
    // An end the pop-up left unset counts as the cell (0, 0).
    const Pos none;
    const Pos& a = startPos ? *startPos : none;
    const Pos& b = endPos ? *endPos : none;
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    // Cells from the server may lie far apart; the distance stops at the largest count.
    _time = d >= std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(d);
    return _time;
}

}  // namespace wendle
