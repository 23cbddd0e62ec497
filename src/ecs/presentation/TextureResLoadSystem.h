// The system that loads the textures entities are drawn with.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that loads the textures entities are drawn with. It runs in `GamePresentationGroup`; its work comes with
/// its feature.
class TextureResLoadSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
