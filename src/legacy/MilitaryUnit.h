// MilitaryUnit: a fighting unit of the legacy engine, as far as the entity manager's collections and ticks use it.
#pragma once

#include "legacy/Entity.h"

namespace wendle {

/// A unit that defends or attacks: alive or dead, in play or retreated.
class MilitaryUnit : public Entity {
public:
    bool IsAttacker = false;   ///< on the attacking side
    bool IsDead = false;       ///< killed
    bool IsRetreated = false;  ///< left the field by retreating
};

}  // namespace wendle
