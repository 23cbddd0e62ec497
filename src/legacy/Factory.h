// Factory: a producing building of the legacy engine, with its production boost counted in seconds.
#pragma once

#include <cstdint>

#include "legacy/Building.h"

namespace wendle::legacy {

/// A factory. A boost read from its record runs for "be" whole-second ticks.
class Factory : public Building {
public:
    /// The building's record, then the boost: "ba" and "be", boosted while "be" is above 0;
    /// a null record leaves the boost as it is.
    void PreInitialize(const Data* data);
    /// The building's tick, then one second off a running boost, which ends below 1.
    void Tick(float time) override;
    /// Has no effect.
    void Boost() {}
    void SetBoostExpire(int32_t value) { m_BoostExpire = value; }

    bool IsBoost = false;        ///< the boost runs
    int32_t m_BoostCatchUp = 0;  ///< record "ba"
    int32_t m_BoostExpire = 0;   ///< seconds of boost left (record "be")
};

}  // namespace wendle::legacy
