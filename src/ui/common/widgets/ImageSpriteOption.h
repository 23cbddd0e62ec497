// A layout's choice of sprites for one image, picked by position.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace wendle {

/// One image and the sprites it may show.
struct ImageSpriteOption {
    eng::Ref<eng::Image> Image;           ///< the target
    std::vector<eng::SpritePtr> Options;  ///< its sprites, by position
};

}  // namespace wendle
