// A layout's choice of colours for one graphic, picked by position.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

namespace wendle {

/// One graphic and the colours it may take.
struct GraphicColorOption {
    eng::Ref<eng::Graphic> Graphic;   ///< the target
    std::vector<eng::Color> Options;  ///< its colours, by position
};

}  // namespace wendle
