// MilitaryUnit: a fighting unit of the legacy engine, as far as the entity manager creates, holds, ticks and exports
// it.
#pragma once

#include <cstdint>
#include <memory>

#include "legacy/Unit.h"

namespace wendle {

class Building;

/// A unit that defends or attacks: alive or dead, in play or retreated, in a bunker or not.
class MilitaryUnit : public Unit {
public:
    /// Reads the entity's record and takes its side.
    void PreInitialize(const Data* data, bool isAttacker);
    /// A generated unit (stance 3).
    [[nodiscard]] bool IsGenerate() const { return m_nStance == 3; }

    bool IsDead = false;                  ///< killed
    bool IsRetreated = false;             ///< left the field by retreating
    std::shared_ptr<Building> Container;  ///< the bunker holding the unit (record "c"); null outside one
    int32_t m_nStance = 0;                ///< ordered stance; 3 marks a generated unit
    int32_t m_Damage = 0;                 ///< damage per shot, the heal amount of a healer
};

}  // namespace wendle
