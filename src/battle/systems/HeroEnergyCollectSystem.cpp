// The step's hero energy.
#include "battle/systems/HeroEnergyCollectSystem.h"

namespace wendle {

void HeroEnergyCollectSystem::Step() {
    // Energy belongs to one step; the next step's producers start from an empty list.
    energyCollectList.clear();
}

}  // namespace wendle
