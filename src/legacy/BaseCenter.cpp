// BaseCenter: its record settings and its power usage.
#include "legacy/BaseCenter.h"

#include <cmath>

#include "engine/math/FloatMath.h"

namespace wendle::legacy {

// Adds a first-damage mark to the building setup and derives power from the level.
void BaseCenter::PreInitialize(const Data* data) {
    Building::PreInitialize(data);
    m_bFirstDamage = true;
}

int32_t BaseCenter::PowerUsage(bool inProducing, bool inUpgrading, bool levelUp) const {
    (void)inProducing;
    const double f = inUpgrading ? 0.5 : 1.0;
    const int32_t b = inUpgrading || levelUp ? 1 : 0;
    // Level 4 draws 100, or 125 for a level-up; upgrading gives 0.5 * 5 * 25 = 62.5, rounded up to
    // 63.
    return eng::TruncToInt(std::ceil(f * (static_cast<double>(Level) + b) * 25));
}

}  // namespace wendle::legacy
