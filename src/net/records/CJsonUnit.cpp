// The unit's facing brought into 0..359.
#include <algorithm>

#include "net/records/BaseRecords.gen.h"

namespace wendle {

int32_t CJsonUnit::Angle() const {
    // In 64 bits, so the design's formula cannot overflow at the ends of the int range.
    const int64_t a = angle;
    const int64_t q = (359 - a + std::max<int64_t>(a, 0)) / 360;
    return static_cast<int32_t>((a + 360 * q) % 360);
}

}  // namespace wendle
