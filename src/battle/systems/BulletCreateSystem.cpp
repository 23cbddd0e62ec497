// The bullet requests of a step.
#include "battle/systems/BulletCreateSystem.h"

namespace wendle {

int32_t BulletCreateInfo::CompareTo(const BulletCreateInfo& other) const {
    if (sourceUniqueId != other.sourceUniqueId) {
        return sourceUniqueId < other.sourceUniqueId ? -1 : 1;
    }
    if (targetUniqueId != other.targetUniqueId) {
        return targetUniqueId < other.targetUniqueId ? -1 : 1;
    }
    if (id != other.id) {
        return id < other.id ? -1 : 1;
    }
    return 0;
}

void BulletCreateSystem::OnCreate() {
    BattleSystem::OnCreate();
    __createList.reserve(128);
}

void BulletCreateSystem::OnExitBattle() { __createList.clear(); }

void BulletCreateSystem::Step() {
    // Requests live for one step only; the next step's launchers start from an empty list.
    __createList.clear();
}

}  // namespace wendle
