// Units with an air bonus stop farther from a flying target: the bonus widens the squared stop
// distance of the follow request made when the target was acquired.
#pragma once

#include <vector>

#include "battle/systems/BattleSystem.h"
#include "engine/ecs/Entity.h"

namespace wendle {

/// A target acquired by a unit with an air bonus, in this step.
struct AirAdvantage {
    eng::ecs::Entity source;
    eng::ecs::Entity target;
    float addPercent = 0;  ///< the source's `toAirAdd` x 0.01
};

/// After the AI systems: for each record whose target flies, the source's stop distance squared
/// x (1 + addPercent^2); then the list is emptied.
class AirAdvantageAdjustSystem final : public BattleSystem {
public:
    AirAdvantageAdjustSystem() : BattleSystem(true) {}
    ~AirAdvantageAdjustSystem() override;
    /// The running system; null when none exists.
    [[nodiscard]] static AirAdvantageAdjustSystem* Instance();

    [[nodiscard]] std::vector<AirAdvantage>& AirAdvantageList() { return __airAdvantageList; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Step() override;

private:
    std::vector<AirAdvantage> __airAdvantageList;
};

}  // namespace wendle
