// Bonus results and buff totals turned into the runtime speeds, intervals and ranges the rest of
// the step reads. Every runtime value is computed from its original value, so recomputing gives
// the same result.
#pragma once

#include "battle/systems/BattleSystem.h"

namespace eng::ecs {
class Query;
}

namespace wendle {

struct BuffOut;
struct EffectOut;
struct FightVariable;
struct TranslateVariable;

class BuffEffectMergeSystem final : public BattleSystem {
public:
    /// The attack-speed factor's floor (the float just below 0.01): a unit slowed by all its
    /// attack speed still fires, about a hundred times more slowly.
    static constexpr float kMinAtkSpeedFactor = 0.00999999f;

    BuffEffectMergeSystem() : BattleSystem(false) {}

    /// The movement factor: the two percentages summed, held within ±0.9 once they reach ±1.
    [[nodiscard]] static float MoveFactor(const BuffOut& buffs, const EffectOut& effects);
    /// The attack-speed factor: 1 plus the two percentages, or the floor at −1 and below.
    [[nodiscard]] static float AtkSpeedFactor(const BuffOut& buffs, const EffectOut& effects);
    /// Speeds of a mover from its original values.
    static void MergeTranslate(float moveFactor, TranslateVariable& translate);
    /// Rates and ranges of a fighter from its original values; the splash is left alone.
    static void MergeFight(float atkSpeedFactor, const EffectOut& effects, FightVariable& fight);

protected:
    void OnCreate() override;
    void Step() override;

private:
    eng::ecs::Query* __unitQuery = nullptr;
    eng::ecs::Query* __buildingQuery = nullptr;
};

}  // namespace wendle
