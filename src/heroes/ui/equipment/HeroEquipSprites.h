// The layout field of a list of sprites, as the equipment cells' star badges name them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "engine/ui/UiFields.h"

namespace wendle::hero_equip_sprites {

/// A list field of sprite names resolved through the layout's assets; an unknown name is kept as an empty entry
/// with one warning, so tiers keep their positions.
[[nodiscard]] eng::UiField SpriteList(std::string name, std::string owner,
                                      std::function<std::vector<eng::SpritePtr>*(eng::Component&)> member);

}  // namespace wendle::hero_equip_sprites
