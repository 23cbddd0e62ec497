// A layout's choice of colours for one shadow or outline effect, picked by position.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/ui/Shadow.h"

namespace wendle {

/// One shadow or outline effect and the colours it may take.
struct GraphicEffectColorOption {
    eng::Ref<eng::Shadow> Effect;     ///< the target (an outline is a shadow too)
    std::vector<eng::Color> Options;  ///< its colours, by position
};

}  // namespace wendle
