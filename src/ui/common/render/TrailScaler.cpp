// Trail widths that follow the object's world scale.
#include "ui/common/render/TrailScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/TrailRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiFields.h"

namespace wendle {
namespace {

// Gives the shared width scaler its layout names and the scale to multiply by; when that scale is
// read and the width written is decided in the base.
void RegisterTypes(eng::UiTypeTable& table) {
    table.Register<TrailScaler>("TrailScaler", TrailScaler::LayoutFields("Tr", "TrailRenderer"));
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

std::optional<float> TrailScaler::MeasureScale(const eng::Transform& trans) const {
    const eng::Vector3 s = trans.LossyScale();
    // Signs are dropped so mirroring keeps the width positive: (-2, 1.5) gives 2.
    return std::max(std::fabs(s.x), std::fabs(s.y));
}

}  // namespace wendle
