// The mapping of item categories to the sound layer's unit kinds.
#pragma once

#include "config/ConfigEnums.gen.h"

namespace wendle {

/// What the sound layer plays for an item category.
class ConfigExtendsNoFixed {
public:
    /// Hero and Army map to their sound kinds; anything else to None.
    [[nodiscard]] static SoundUnitType ToSoundUnitType(ItemType type);
};

}  // namespace wendle
