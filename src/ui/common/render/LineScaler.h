// Keeps the width of a line proportional to its object's scale across the line.
#pragma once

#include "ui/common/render/WidthScaler.h"

namespace eng {
class LineRenderer;
}  // namespace eng

namespace wendle {

/// A width scaler of a line renderer: the scale is the length of `Trans`'s mapping of the unit
/// vector across the line (from its first point to its last one, turned a quarter about z),
/// none without the line or with fewer than 2 points.
class LineScaler : public WidthScaler<eng::LineRenderer> {
public:
    // ---- layout fields (with those of the base: Trans, DefaultWidth) ----
    eng::Ref<eng::LineRenderer> Lr;  ///< the line renderer

protected:
    eng::Ref<eng::LineRenderer>& Driven() override { return Lr; }
    const eng::Ref<eng::LineRenderer>& Driven() const override { return Lr; }
    std::optional<float> MeasureScale(const eng::Transform& trans) const override;
};

}  // namespace wendle
