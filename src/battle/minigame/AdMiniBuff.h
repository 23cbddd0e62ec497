// The buff a mini-game enemy or gate hands to the hero: a bullet-count change, or damage, interval and the boss mark.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace wendle {

/// `AdMiniBuff`: the boss is an enemy whose buff has `addCount` 0 and `isBossDown` set.
class AdMiniBuff final : public eng::Component {
public:
    int32_t addCount = 0;           ///< bullet-count change
    int32_t addDamage = 0;          ///< bullet damage bonus
    float addBullectSpeed = 0;      ///< bullet speed value passed on (sic)
    float addFireBullectSpeed = 0;  ///< new time between volleys in seconds, 0 keeps it (sic)
    bool isBossDown = false;        ///< this is the boss

    /// Fires `EnemyAddCount` when `addCount` is not 0, else `EnemyAddBuff` with the other values.
    void ChangeMiniBuff();
};

}  // namespace wendle
