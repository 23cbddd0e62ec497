// The game's scroll view: the engine's scroll view under the name the game's layouts give it.
#pragma once

#include "engine/ui/ScrollRect.h"

namespace wendle {

/// `ScrollRectEx`: a plain `eng::ScrollRect` (fields, drags and movement unchanged) that layouts name
/// "ScrollRectEx" and that counts as a "ScrollRect" wherever one is asked for.
class ScrollRectEx : public eng::ScrollRect {
public:
    ScrollRectEx();
    ~ScrollRectEx() override;
};

}  // namespace wendle
