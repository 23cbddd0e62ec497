// Skills of dead heroes: a hero that lost its hit points (or was destroyed) keeps its skill link
// until this system destroys the skill entity and removes the link, so the skill stops
// triggering in the step its owner dies.
#pragma once

#include <vector>

#include "battle/systems/BattleSystem.h"
#include "engine/ecs/Entity.h"

namespace eng::ecs {
class EntityManager;
class Query;
}  // namespace eng::ecs

namespace wendle {

class UnitSkillCheckSystem final : public BattleSystem {
public:
    UnitSkillCheckSystem() : BattleSystem(false) {}

    /// Appends the skill of every hero of `dead` (skill links without hit points) in chunk
    /// order to `destroyList`, removes those links and destroys the listed skills; `heroes` and
    /// `destroyList` are room for the pass (emptied).
    static void CleanDeadUnitSkillJob(eng::ecs::EntityManager& em, eng::ecs::Query& dead,
                                      std::vector<eng::ecs::Entity>& heroes,
                                      std::vector<eng::ecs::Entity>& destroyList);

protected:
    void OnCreate() override;
    void Step() override;

private:
    eng::ecs::Query* deadUnitQuery = nullptr;
    std::vector<eng::ecs::Entity> heroes_;
    std::vector<eng::ecs::Entity> destroyList;
};

}  // namespace wendle
