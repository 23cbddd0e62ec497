// The sprite table's name map.
#include "ui/common/render/SpriteTable.h"

namespace wendle {

// Turns the sprite list into a map by name, built on the first look-up and kept until the next
// explicit rebuild.
void SpriteTable::RebuildTable() {
    auto table = std::make_unique<std::unordered_map<std::string, eng::SpritePtr>>();
    for (const eng::SpritePtr& s : Sprites) {
        if (s) {
            (*table)[s->name] = s;
        }
    }
    // Replaces the old map whole, so names dropped from the list disappear.
    _spriteTable = std::move(table);
}

eng::SpritePtr SpriteTable::GetSprite(const std::string& spriteName) {
    if (!_spriteTable) {
        RebuildTable();
    }
    auto it = _spriteTable->find(spriteName);
    return it == _spriteTable->end() ? nullptr : it->second;
}

}  // namespace wendle
