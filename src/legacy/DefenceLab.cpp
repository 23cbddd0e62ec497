// DefenceLab: its record settings.
#include "legacy/DefenceLab.h"

#include "config/legacy/BUILDING_TYPE.gen.h"

namespace wendle::legacy {

void DefenceLab::PreInitialize(const Data* data) {
    TrainingCamp::PreInitialize(data);
    // Set after the camp's read, so that whatever it stores in these two fields is replaced here.
    Type = static_cast<int32_t>(BUILDING_TYPE::BUILDING_DEFENCE_LAB);
    m_nUnitGroup = UNIT_GROUP::GROUP_TURRET;
}

}  // namespace wendle::legacy
