// The sound layer's unit kind of an item category.
#include "config/ConfigExtendsNoFixed.h"

namespace wendle {

SoundUnitType ConfigExtendsNoFixed::ToSoundUnitType(ItemType type) {
    switch (type) {
        case ItemType::Hero:
            return SoundUnitType::Hero;
        case ItemType::Army:
            return SoundUnitType::Army;
        default:
            return SoundUnitType::None;
    }
}

}  // namespace wendle
