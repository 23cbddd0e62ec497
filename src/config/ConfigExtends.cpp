// Look-ups and adjustments of the item property records for the battle and the legacy engine.
#include "config/ConfigExtends.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "config/legacy/GamePropFormatError.h"

namespace wendle {
namespace {

// Twice `v`, kept in the int range: a file's extreme values must not overflow.
int32_t Twice(int32_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{v} * 2, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A float truncated toward zero into the int range; 0 for a value that is no number (a state
// without a frame height divides by 0).
int32_t Truncate(float v) {
    if (!std::isfinite(v)) {
        return 0;
    }
    if (v >= 2147483647.0f) {
        return std::numeric_limits<int32_t>::max();
    }
    if (v <= -2147483648.0f) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(v);
}

}  // namespace

// ---- shoot points of large items ----

void ConfigExtends::ResetShootPoint(Item& item) {
    if (item.id < 7000) {
        return;
    }
    const std::shared_ptr<STATE_DATA> state = item.getState("static");
    if (!state) {
        throw GamePropFormatError(0, "an item of id 7000 or more has no \"static\" state");
    }
    item.shootX = Twice(item.shootX);
    item.shootY = Twice(item.shootY);
    item.radiusX = Twice(item.radiusX);
    item.radiusY = Twice(item.radiusY);
    state->shootOffsetX = Twice(state->nOffsetX);
    const auto frameH = static_cast<float>(state->nFrameH);
    const float offsetY = std::fabs(static_cast<float>(state->nOffsetY)) / frameH * (2.0f * frameH);
    state->shootOffsetY = -Truncate(offsetY);
}

}  // namespace wendle
