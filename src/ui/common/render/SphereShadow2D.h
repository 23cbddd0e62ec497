// The footprint shadow drawn at order 1000 of the layer "Ground".
#pragma once

#include "ui/common/render/FootprintShadow2D.h"

namespace wendle {

/// A `FootprintShadow2D` whose mesh renderer draws at order 1000 of the layer "Ground".
class SphereShadow2D final : public FootprintShadow2D {
protected:
    [[nodiscard]] int GroundOrder() const override;
};

}  // namespace wendle
