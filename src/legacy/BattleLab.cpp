// BattleLab: its record settings.
#include "legacy/BattleLab.h"

#include "config/legacy/BUILDING_TYPE.gen.h"

namespace wendle::legacy {

// The training camp's setup runs first, so the type and unit group assigned after it are what
// remain.
void BattleLab::PreInitialize(const Data* data) {
    TrainingCamp::PreInitialize(data);
    Type = static_cast<int32_t>(BUILDING_TYPE::BUILDING_BATTAL_LAB);
    m_nUnitGroup = UNIT_GROUP::GROUP_VEHICLE;
}

}  // namespace wendle::legacy
