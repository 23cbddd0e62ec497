// Hero: a hero of the legacy engine, as far as the entity manager's collections and ticks use it.
#pragma once

#include <cstdint>

#include "legacy/MilitaryUnit.h"

namespace wendle {

/// A hero: a unit that revives after its countdown.
class Hero : public MilitaryUnit {
public:
    int32_t ReliveCd = 0;  ///< seconds left until it revives; below 1 it is in play
};

}  // namespace wendle
