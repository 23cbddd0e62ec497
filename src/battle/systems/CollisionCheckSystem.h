// The collision check: every living, targetable unit of both sides against every area of the
// step, the overlaps handed to the mine, skill-object and super-trap systems.
#pragma once

#include <span>
#include <vector>

#include "battle/systems/BattleSystem.h"
#include "battle/systems/CollisionCollectSystem.h"
#include "ecs/core/IEnterBattleHandler.h"
#include "engine/ecs/Entity.h"

namespace eng::ecs {
class Query;
struct QueryDesc;
}  // namespace eng::ecs

namespace wendle {

struct CollisionMineResult;
struct CollisionSkillObjResult;
struct CollisionTrapResult;

/// Runs the check over the attackers, then over the defenders. Nothing is deduplicated: a unit
/// may be reported against several areas and an area against several units.
class CollisionCheckSystem final : public BattleSystem, public IEnterBattleHandler {
public:
    CollisionCheckSystem() : BattleSystem(true) {}
    void OnEnterBattle(int mode) override { battleMode = mode; }

    /// The living, targetable units of one side that the check looks at.
    [[nodiscard]] static eng::ecs::QueryDesc UnitQuery(bool attackers);

    /// One side's units against the areas, in chunk order, areas in list order. A null output
    /// drops that kind of overlap.
    struct CollisionCheckJob {
        bool side = false;  ///< true: the attackers
        int battleMode = 0;
        std::span<const CollisionItem> items;
        std::vector<CollisionMineResult>* mines = nullptr;
        std::vector<CollisionSkillObjResult>* skillObjs = nullptr;
        std::vector<CollisionTrapResult>* traps = nullptr;

        void Run(eng::ecs::Query& units) const;
    };

protected:
    void OnCreate() override;
    void Step() override;

private:
    eng::ecs::Query* attackerQuery = nullptr;
    eng::ecs::Query* defenderQuery = nullptr;
    int battleMode = 0;
};

}  // namespace wendle
