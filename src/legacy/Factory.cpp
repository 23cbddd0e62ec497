// Factory: the boost read from the record and counted down by the whole-second tick.
#include "legacy/Factory.h"

#include "config/legacy/Data.h"

namespace wendle::legacy {

void Factory::PreInitialize(const Data* data) {
    Building::PreInitialize(data);
    if (data) {
        m_BoostCatchUp = static_cast<int32_t>(data->getUInteger("ba"));
        m_BoostExpire = data->getInteger("be");
        IsBoost = m_BoostExpire > 0;
    }
}

void Factory::Tick(float time) {
    Building::Tick(time);
    if (IsBoost) {
        --m_BoostExpire;
        if (m_BoostExpire < 1) {
            IsBoost = false;
        }
    }
}

}  // namespace wendle::legacy
