// The attribute kinds of the hero attribute rows.
#pragma once

#include <cstdint>

namespace wendle {

/// The attribute kind of a row; its title comes from `UIHeroAttrItem::GetTitle`.
enum class EHeroAttrType : int32_t {
    DPS = 0,
    Damage = 1,
    HP = 2,
    AttackRange = 3,
    Speed = 4,
    Score = 5,
    Level = 6,
};

}  // namespace wendle
