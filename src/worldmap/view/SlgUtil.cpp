/*
 * Adds up troop power in 64 bits, bounding each step, and narrows to int32 only at the end, so
 * large armies stop at the limit instead of wrapping. The two overloads differ in whether buffs
 * scale each troop before it is added.
 */
#include "worldmap/view/SlgUtil.h"

#include <algorithm>
#include <limits>

#include "base/soldiers/SlgUnitData.h"
#include "heroes/SlgBuffData.h"

namespace wendle {
namespace {

int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Adds without overflowing 64 bits; a sum past the int32 range is cut anyway.
int64_t AddClamped(int64_t sum, int64_t add) {
    constexpr int64_t kBound = int64_t{1} << 40;
    return std::clamp<int64_t>(sum + std::clamp<int64_t>(add, -kBound, kBound), -kBound, kBound);
}

}  // namespace

int32_t SlgUtil::CalculateUnitPower(const UnitList& units, bool isUseBuff) {
    int64_t sum = 0;
    for (const auto& unit : units) {
        if (unit) {
            sum = AddClamped(sum, unit->Power(isUseBuff));
        }
    }
    return Saturate(sum);
}

int32_t SlgUtil::CalculateUnitPower(const UnitList& units, const BuffList* buffList) {
    int64_t sum = 0;
    for (const auto& unit : units) {
        if (!unit) {
            continue;
        }
        int64_t bonus = 0;
        // A null list leaves the bonus at zero and so the multiplier at 1.
        if (buffList) {
            for (const auto& buff : *buffList) {
                if (buff) {
                    bonus += buff->GetBuffValue(unit->UnitType());
                }
            }
        }
        // Integer division drops the remainder: a bonus of 9999 keeps the multiplier at 1, 15000
        // gives 2, and -10000 gives 0.
        const int64_t multiplier = std::clamp<int64_t>(bonus / 10000 + 1, -(int64_t{1} << 20), int64_t{1} << 20);
        // The bounds keep the product within 2^60, which fits in 64 bits, before AddClamped cuts
        // it again.
        sum = AddClamped(sum,
                         std::clamp<int64_t>(unit->Power(false), -(int64_t{1} << 40), int64_t{1} << 40) * multiplier);
    }
    return Saturate(sum);
}

}  // namespace wendle
