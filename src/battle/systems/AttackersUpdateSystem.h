// Who fights whom, rebuilt every step: each fighting unit's id in its target's `Attackers`
// buffer, ascending.
#pragma once

#include "battle/systems/BattleSystem.h"

namespace eng::ecs {
class Query;
}

namespace wendle {

class AttackersUpdateSystem final : public BattleSystem {
public:
    AttackersUpdateSystem() : BattleSystem(true) {}

protected:
    void OnCreate() override;
    void Step() override;

private:
    eng::ecs::Query* __allAttackersQuery = nullptr;
    eng::ecs::Query* __updateAttackersQuery = nullptr;
};

}  // namespace wendle
