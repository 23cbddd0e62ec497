// A data asset naming sprites: a list filled by its author and a look-up by sprite name.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/Sprite.h"
#include "ui/common/resources/ResObject.h"

namespace wendle {

/// Loaded through the resource manager like any data asset. The name map is built at the first
/// `GetSprite` and kept; after `Sprites` changes, `RebuildTable` must be called again.
class SpriteTable final : public ScriptableObject {
public:
    std::vector<eng::SpritePtr> Sprites;  ///< the sprites, filled by the asset's author

    /// Builds the name map anew from `Sprites` in order, skipping empty entries; of two sprites
    /// of one name the later wins.
    void RebuildTable();
    /// The sprite named `spriteName` (the map built first when there is none), or null.
    [[nodiscard]] eng::SpritePtr GetSprite(const std::string& spriteName);

private:
    std::unique_ptr<std::unordered_map<std::string, eng::SpritePtr>> _spriteTable;  ///< name -> sprite
};

}  // namespace wendle
