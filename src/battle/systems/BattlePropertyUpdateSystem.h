// The defender's armed buildings fight with half their attack while the defender's base lacks
// power, and with all of it again when power returns.
#pragma once

#include "battle/systems/BattleSystem.h"
#include "ecs/core/IEnterBattleHandler.h"
#include "ecs/core/IExitBattleHandler.h"
#include "events/CEventOwner.h"

namespace eng::ecs {
class EntityManager;
class Query;
}  // namespace eng::ecs

namespace wendle {

class BattlePropertyUpdateSystem final : public BattleSystem,
                                         public IEnterBattleHandler,
                                         public IExitBattleHandler,
                                         public CEventOwner {
public:
    BattlePropertyUpdateSystem() : BattleSystem(true) {}
    ~BattlePropertyUpdateSystem() override;

    /// The power state is taken from the map, and applied at the next step.
    void OnEnterBattle(int mode) override;
    void OnExitBattle() override;

    [[nodiscard]] bool PowerEnough() const { return powerEnough; }

    /// Sets the attack of every building of `buildings` from its original value: all of it with
    /// power, half of it (truncated) without. Fixed attack bonuses are not kept.
    static void ApplyPower(eng::ecs::Query& buildings, bool powerEnough);

protected:
    void OnCreate() override;
    void Step() override;

private:
    eng::ecs::Query* __buildingQuery = nullptr;
    bool refresh = false;      ///< a battle is running
    bool powerChange = false;  ///< the power state changed and must be applied
    bool powerEnough = false;  ///< the defender's base has enough power
};

}  // namespace wendle
