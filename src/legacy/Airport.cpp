// Airport: its record settings.
#include "legacy/Airport.h"

#include "config/legacy/BUILDING_TYPE.gen.h"
#include "config/legacy/Common.gen.h"

namespace wendle::legacy {

// The weapon factory's setup runs first, so the type, group, icon and rally settings assigned
// after it are the ones that stand.
void Airport::PreInitialize(const Data* data) {
    WeaponFactory::PreInitialize(data);
    Type = static_cast<int32_t>(BUILDING_TYPE::BUILDING_AIRPORT);
    m_bHaveRallyArea = false;
    m_nGroupId = static_cast<int32_t>(UNIT_GROUP::GROUP_AIR);
    m_eIcon = STATE_ICON::ICON_AIR;
    m_rallyPoint = Constants::NULL_POINT;
}

}  // namespace wendle::legacy
