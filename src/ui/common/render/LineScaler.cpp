// Line widths that follow the object's scale across the line.
#include "ui/common/render/LineScaler.h"

#include "engine/gfx/LineRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiFields.h"

namespace wendle {
namespace {

// Measures how much a transform stretches a line across its direction, judged by the line's end
// points, as the scale for the `WidthScaler` base.
void RegisterTypes(eng::UiTypeTable& table) {
    table.Register<LineScaler>("LineScaler", LineScaler::LayoutFields("Lr", "LineRenderer"));
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

std::optional<float> LineScaler::MeasureScale(const eng::Transform& trans) const {
    const eng::LineRenderer* line = Lr.get();
    if (!line || line->PositionCount() < 2) {
        return std::nullopt;
    }
    // A line along x has `d` = (1, 0, 0), turned to (0, 1, 0), so an object scaled by (3, 2, 1)
    // measures 2.
    const eng::Vector3 d = (line->positions().back() - line->positions().front()).Normalized();
    return trans.TransformVector({-d.y, d.x, 0}).Magnitude();
}

}  // namespace wendle
