// Heroes earn skill energy by attacking, being hit and from buffs; the producers record it here
// during the step, keyed by the hero's skill entity, and this system applies it once per step.
#pragma once

#include <cstdint>
#include <map>

#include "battle/systems/BattleSystem.h"
#include "engine/ecs/Entity.h"

namespace eng::ecs {
class EntityManager;
}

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
    using CollectList = std::multimap<eng::ecs::Entity, EnergyCollectInfo>;

    HeroEnergyCollectSystem() : BattleSystem(true) {}
    ~HeroEnergyCollectSystem() override;
    /// The made system; null when none exists.
    [[nodiscard]] static HeroEnergyCollectSystem* Instance();

    [[nodiscard]] CollectList& EnergyCollectList() { return energyCollectList; }

    /// Applies the records of `list` to the skills' energy, each skill entity by itself, then
    /// empties `list`. Attack and hit energy get the hero's extra and its buff reduction and never
    /// lower the energy; buff energy goes in as it is. The result stays within 0 to 100.
    static void Apply(eng::ecs::EntityManager& em, CollectList& list);

protected:
    void Step() override;

private:
    CollectList energyCollectList;
};

}  // namespace wendle
