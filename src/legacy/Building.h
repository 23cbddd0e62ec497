// Building: a building of the legacy engine's base, as far as the entity manager's collections and ticks use it.
#pragma once

#include "legacy/Entity.h"

namespace wendle {

/// A building: placed on the base or not, destroyed or standing.
class Building : public Entity {
public:
    bool IsPlaced = false;     ///< standing on the base
    bool IsDestroyed = false;  ///< destroyed in the attack
};

}  // namespace wendle
