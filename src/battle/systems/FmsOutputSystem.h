// The unit AI's state changes of one step, written to the battle trace in unique-id order.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/systems/BattleSystem.h"
#include "ecs/core/IEnterBattleHandler.h"
#include "ecs/core/IExitBattleHandler.h"
#include "engine/math/Vector2.h"

namespace wendle {

/// One state change of a unit's AI machine.
struct AIStateInfo {
    int32_t uniqueId = 0;   ///< the unit's unique id, widened
    eng::Vector2 position;  ///< where the unit stood at the change
    int32_t curState = 0;   ///< the new state
    int32_t lastState = 0;  ///< the state before

    /// Orders by `uniqueId`, ascending.
    [[nodiscard]] int CompareTo(const AIStateInfo& other) const {
        return uniqueId < other.uniqueId ? -1 : (uniqueId > other.uniqueId ? 1 : 0);
    }
};

/// Last of the AI group: while the trace is written and the battle is fighting, writes the
/// step's state changes as one "UnitAIStateChange:" line; empties the list at every step.
class FmsOutputSystem final : public BattleSystem, public IEnterBattleHandler, public IExitBattleHandler {
public:
    FmsOutputSystem() : BattleSystem(false) {}
    ~FmsOutputSystem() override;
    /// The running system; null when none exists.
    [[nodiscard]] static FmsOutputSystem* Instance();

    /// The step's state changes, in the order the AI jobs made them.
    [[nodiscard]] std::vector<AIStateInfo>& StateChangeCollect() { return __stateChangeCollect; }
    [[nodiscard]] bool LogEnable() const { return logEnable; }

    void OnEnterBattle(int mode) override;
    void OnExitBattle() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Step() override;

private:
    std::vector<AIStateInfo> __stateChangeCollect;
    std::vector<AIStateInfo> sorted_;  // the sort's copy, kept between steps
    bool logEnable = false;
};

}  // namespace wendle
