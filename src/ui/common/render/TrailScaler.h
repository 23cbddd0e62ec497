// Keeps the width of a trail proportional to its object's world scale.
#pragma once

#include "ui/common/render/WidthScaler.h"

namespace eng {
class TrailRenderer;
}  // namespace eng

namespace wendle {

/// A width scaler of a trail renderer: the scale is the larger of the absolute x and y world
/// scales of `Trans`.
class TrailScaler : public WidthScaler<eng::TrailRenderer> {
public:
    // ---- layout fields (with those of the base: Trans, DefaultWidth) ----
    eng::Ref<eng::TrailRenderer> Tr;  ///< the trail renderer

protected:
    eng::Ref<eng::TrailRenderer>& Driven() override { return Tr; }
    const eng::Ref<eng::TrailRenderer>& Driven() const override { return Tr; }
    std::optional<float> MeasureScale(const eng::Transform& trans) const override;
};

}  // namespace wendle
