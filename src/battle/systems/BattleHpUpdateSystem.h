// Where hit points change: during a step the attack, bullet and skill systems only append damage
// and cure pieces here, and the end group applies them all at once.
#pragma once

#include <vector>

#include "battle/systems/BattleSystem.h"
#include "config/battle/BattleInfluence.gen.h"
#include "ecs/battle/BattleBonus.gen.h"

namespace wendle {

/// The damage and cure pieces of the step; kept for the battle and emptied at the end of every
/// update.
class BattleHpUpdateSystem final : public BattleSystem {
public:
    BattleHpUpdateSystem() : BattleSystem(true) {}

    [[nodiscard]] std::vector<DamagePiece>& DamageList() { return __damageList; }
    [[nodiscard]] std::vector<CurePiece>& CureList() { return __cureList; }

protected:
    void OnCreate() override;
    void Step() override;

private:
    std::vector<DamagePiece> __damageList;
    std::vector<CurePiece> __cureList;
};

}  // namespace wendle
