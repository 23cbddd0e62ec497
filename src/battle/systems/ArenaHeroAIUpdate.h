// The hero-arena heroes' machine: walk the lane, stop to fight what the arena search finds,
// walk on when the fight is over.
#pragma once

#include "battle/systems/BattleSystem.h"
#include "engine/ecs/Entity.h"

namespace eng::ecs {
class EntityManager;
class Query;
}  // namespace eng::ecs

namespace wendle {

/// The lane walk and fights of the hero-arena heroes. Its changes are not traced.
class ArenaHeroAIUpdate final : public BattleSystem {
public:
    ArenaHeroAIUpdate() : BattleSystem(true) {}

protected:
    void OnCreate() override;
    void Step() override;

private:
    void AIUpdateJob(eng::ecs::EntityManager& em, eng::ecs::Entity e);

    eng::ecs::Query* query_ = nullptr;
};

}  // namespace wendle
