// The step's damage and cure pieces.
#include "battle/systems/BattleHpUpdateSystem.h"

namespace wendle {

void BattleHpUpdateSystem::OnCreate() {
    BattleSystem::OnCreate();
    __damageList.reserve(256);
    __cureList.reserve(64);
}

void BattleHpUpdateSystem::Step() {
    // Pieces belong to one step; the next step's producers start from empty lists.
    __damageList.clear();
    __cureList.clear();
}

}  // namespace wendle
