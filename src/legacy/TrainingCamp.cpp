// TrainingCamp: its record settings, its tick and its power usage.
#include "legacy/TrainingCamp.h"

namespace wendle::legacy {

void TrainingCamp::PreInitialize(const Data* data) {
    Building::PreInitialize(data);
    m_bTraining = false;
}

void TrainingCamp::Tick(float time) {
    Building::Tick(time);
    Update(0);
}

void TrainingCamp::Update(int32_t identity) { Building::Update(identity); }

int32_t TrainingCamp::PowerUsage(bool inProducing, bool inUpgrading, bool levelUp) const {
    return ProducerPowerUsage(inProducing, inUpgrading, levelUp);
}

}  // namespace wendle::legacy
