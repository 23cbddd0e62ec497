// WeaponCenter: its record settings, its slot limit and its power usage.
#include "legacy/WeaponCenter.h"

#include "config/legacy/BUILDING_TYPE.gen.h"
#include "config/legacy/Item.gen.h"

namespace wendle::legacy {

void WeaponCenter::PreInitialize(const Data* data) {
    Building::PreInitialize(data);
    Type = static_cast<int32_t>(BUILDING_TYPE::BUILDING_WEAPON_CENTER);
}

void WeaponCenter::SetProps() {
    Building::SetProps();
    m_pSlotLimit = ItemConfig ? ItemConfig->Get("capacity", Level - 1) : 0;
}

int32_t WeaponCenter::PowerUsage(bool inProducing, bool inUpgrading, bool levelUp) const {
    return ProducerPowerUsage(inProducing, inUpgrading, levelUp);
}

}  // namespace wendle::legacy
