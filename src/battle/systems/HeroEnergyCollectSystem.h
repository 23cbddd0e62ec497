// Heroes earn skill energy by attacking, being hit and from buffs; the producers record it here
// during the step, keyed by the hero's skill entity.
#pragma once

#include <cstdint>
#include <map>

#include "battle/systems/BattleSystem.h"
#include "engine/ecs/Entity.h"

namespace wendle {

/// Energy points earned once.
struct EnergyCollectInfo {
    enum class From : int32_t { Atk = 0, Hit = 1, Buff = 2 };
    int32_t value = 0;  ///< energy points
    From from = From::Atk;
};

/// The energy of the step by skill entity, in entity order; emptied at the end of every update.
class HeroEnergyCollectSystem final : public BattleSystem {
public:
    HeroEnergyCollectSystem() : BattleSystem(true) {}

    [[nodiscard]] std::multimap<eng::ecs::Entity, EnergyCollectInfo>& EnergyCollectList() { return energyCollectList; }

protected:
    void Step() override;

private:
    std::multimap<eng::ecs::Entity, EnergyCollectInfo> energyCollectList;
};

}  // namespace wendle
