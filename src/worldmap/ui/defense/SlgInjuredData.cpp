// One row of the hospital's list: its counts.
#include "worldmap/ui/defense/SlgInjuredData.h"

#include <algorithm>
#include <limits>

#include "base/soldiers/SlgUnitData.h"
#include "net/records/BaseRecords.gen.h"

namespace wendle {

int32_t SlgInjuredData::InjuredNumber() const {
    return unitData && unitData->ServerData() ? unitData->ServerData()->injuredNumber : 0;
}

int32_t SlgInjuredData::CuringNumber() const { return cureInfo && cureInfo->size() > 1 ? (*cureInfo)[1] : 0; }

int32_t SlgInjuredData::GetTotalInjuredUnits() const {
    // Server counts are 32-bit each; their sum saturates instead of wrapping.
    const int64_t sum = static_cast<int64_t>(InjuredNumber()) + CuringNumber();
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool SlgInjuredData::IsCuring() const { return cureInfo && cureInfo->size() >= 3 && (*cureInfo)[2] > 0; }

}  // namespace wendle
