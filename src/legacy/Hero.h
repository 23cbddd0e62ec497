// Hero: a hero of the legacy engine, as far as the entity manager creates, ticks and revives it.
#pragma once

#include <cstdint>

#include "legacy/MilitaryUnit.h"

namespace wendle {

/// A hero: a unit that revives after its countdown.
class Hero : public MilitaryUnit {
public:
    /// Reads the unit's record, then the revive countdown "rc" when the record has one.
    void PreInitialize(const Data* data, bool isAttacker);

    int32_t ReliveCd = 0;  ///< seconds left until it revives; below 1 it is in play
};

}  // namespace wendle
