// BuildingTower: its counters and its per-frame step.
#include "legacy/BuildingTower.h"

#include "legacy/ModeManager.h"

namespace wendle::legacy {

void BuildingTower::ResetTick() {
    m_nFindTargetTick = 0;
    m_nFireTick = 0;
}

void BuildingTower::TickFast() {
    if (ModeManager::IsAttack()) {
        Entity::TickFast();
    }
}

}  // namespace wendle::legacy
