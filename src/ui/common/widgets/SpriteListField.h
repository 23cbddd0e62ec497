// The layout field of a list of sprites named by the layout, as frame lists and badge tiers are written.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "engine/ui/UiFields.h"

namespace wendle {

struct SpriteListField {
    /// A list field `name` of `owner` whose sprite names are resolved through the layout's assets; an unknown name
    /// is kept as an empty entry with one warning, so entries keep their positions. A copy takes the sprites
    /// themselves (one made by code has no name the resolver knows).
    [[nodiscard]] static eng::UiField Make(std::string name, std::string owner,
                                           std::function<std::vector<eng::SpritePtr>*(eng::Component&)> member);
};

}  // namespace wendle
