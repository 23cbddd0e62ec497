// One queued request of the battle weapon info panel: the unit kind and the attacker's weapons for it.
#pragma once

#include <memory>
#include <vector>

#include "config/legacy/WeaponEnums.gen.h"

namespace wendle {

class WeaponData;

/// A first placement of a unit kind waiting for the weapon info panel.
struct BattleWeaponInfoCache {
    EWeaponEquipType t = EWeaponEquipType::NONE;    ///< the unit kind
    std::vector<std::shared_ptr<WeaponData>> list;  ///< the attacker's weapons of that kind
};

}  // namespace wendle
