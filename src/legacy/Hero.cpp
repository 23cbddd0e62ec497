// Hero: reading its record.
#include "legacy/Hero.h"

#include "config/legacy/Data.h"

namespace wendle {

void Hero::PreInitialize(const Data* data, bool isAttacker) {
    MilitaryUnit::PreInitialize(data, isAttacker);
    if (data && data->hasProperty("rc")) {
        ReliveCd = data->getInteger("rc");
    }
}

}  // namespace wendle
