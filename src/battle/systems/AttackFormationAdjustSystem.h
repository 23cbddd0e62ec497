// The attack formation: several attackers of one target each get their own slot around it.
#pragma once

#include "battle/systems/BattleSystem.h"

namespace eng::ecs {
class Query;
}

namespace wendle {

/// Spreads the attackers of one target over their slots around it when the AI asks for a
/// formation; an accepted request holds the next off for 3 s.
class AttackFormationAdjustSystem final : public BattleSystem {
public:
    AttackFormationAdjustSystem() : BattleSystem(false) {}

protected:
    void OnCreate() override;
    void Step() override;

private:
    eng::ecs::Query* __setFormationQuery = nullptr;
};

}  // namespace wendle
