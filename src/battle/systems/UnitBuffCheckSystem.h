// Buffs of dead carriers: a destroyed unit keeps its buff list until this system destroys every
// buff in it and removes the list, which finishes the unit.
#pragma once

#include <vector>

#include "battle/systems/BattleSystem.h"
#include "engine/ecs/Entity.h"

namespace eng::ecs {
class EntityManager;
class Query;
}  // namespace eng::ecs

namespace wendle {

class UnitBuffCheckSystem final : public BattleSystem {
public:
    UnitBuffCheckSystem() : BattleSystem(false) {}

    /// Destroys the buffs listed by every unit of `dead` (buff lists without hit points), removes
    /// those lists, and finishes the buff entities. `deadUnitBuffList` and `units` are room for
    /// the pass (emptied).
    static void Run(eng::ecs::EntityManager& em, eng::ecs::Query& dead, std::vector<eng::ecs::Entity>& units,
                    std::vector<eng::ecs::Entity>& deadUnitBuffList);

protected:
    void OnCreate() override;
    void Step() override;

private:
    eng::ecs::Query* __deadUnitQuery = nullptr;
    std::vector<eng::ecs::Entity> __deadUnits;
    std::vector<eng::ecs::Entity> deadUnitBuffList;
};

}  // namespace wendle
