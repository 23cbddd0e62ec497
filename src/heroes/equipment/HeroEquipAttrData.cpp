// An equipment attribute row's value texts and its level-up preview.
#include "heroes/equipment/HeroEquipAttrData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/tables/JCEffect.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/common/Util.h"

namespace wendle {

std::string HeroEquipAttrData::abilityValueStr() const {
    return effectCfg ? Util::GetBuffValue(*effectCfg, static_cast<float>(value), true) : std::string();
}

int32_t HeroEquipAttrData::GetUpValue(float per) const {
    if (!attrData) {
        return 0;
    }
    // The sum is taken in double and clamped, so a server value near the limits cannot overflow.
    const double up = std::trunc(static_cast<double>(static_cast<float>(attrData->base_value) * per));
    const double sum = static_cast<double>(attrData->value) + (std::isnan(up) ? 0.0 : up);
    return static_cast<int32_t>(std::clamp(sum, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}

std::string HeroEquipAttrData::GetUpValueStr(float per) const {
    return effectCfg ? Util::GetBuffValue(*effectCfg, static_cast<float>(GetUpValue(per)), true) : std::string();
}

}  // namespace wendle
