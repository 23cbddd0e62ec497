// Shared world-map figures: the power of a set of troops, plain or raised by buffs.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace wendle {

class SlgBuffData;
class SlgUnitData;

class SlgUtil {
public:
    using UnitList = std::vector<std::shared_ptr<SlgUnitData>>;
    using BuffList = std::vector<std::shared_ptr<SlgBuffData>>;

    /// The troops' power added up; the flag changes nothing. Cut to the int32 range.
    [[nodiscard]] static int32_t CalculateUnitPower(const UnitList& units, bool isUseBuff);
    /// Each troop's power times a whole multiplier: 1 plus its buff total (in 1/10000, only the
    /// buffs aimed at its kind or at every kind) divided by 10000 toward zero. Cut to the int32
    /// range; null entries count nothing.
    [[nodiscard]] static int32_t CalculateUnitPower(const UnitList& units, const BuffList* buffList);
};

}  // namespace wendle
