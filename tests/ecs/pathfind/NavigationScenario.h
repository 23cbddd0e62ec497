// A battle-sized movement scenario for the logic step: units walking a level-5 path grid among buildings.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/battle/BattleArgs.gen.h"
#include "config/legacy/BUILDING_TYPE.gen.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/core/GameLogicBeforeBattleGroup.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/pathfind/MapGrid.h"
#include "ecs/pathfind/UnitNavAgentUpdateSystem.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/World.h"

namespace wendle::test {

/// Walls on every third building, mines on every seventh, in a fight.
class ScenarioMap final : public IMapObstacleCost {
public:
    [[nodiscard]] bool IsFight() const override { return true; }
    [[nodiscard]] int32_t ObstacleModel(int64_t tag) const override {
        // Three is tested before seven, so tag 21 is a wall, not a mine. Tags 1 to 300 therefore
        // give 100 walls and 28 mines.
        if (tag % 3 == 0) {
            return static_cast<int32_t>(BUILDING_TYPE::BUILDING_WALL);
        }
        return tag % 7 == 0 ? static_cast<int32_t>(BUILDING_TYPE::BUILDING_MINE) : 1;
    }
};

/// `units` units on a 66 x 82 path grid with `buildings` one-cell buildings; every step
/// `repath` of them get a new target. Made in the default entity world.
class NavigationScenario {
public:
    NavigationScenario(int units, int buildings, int repath)
        : world_(CreateDefaultEntityWorld()), grid_(66, 82, 0.5f, {-16.5f, -20.5f}), repath_(repath) {
        // The hook must be in place before the loop below, since a cell's cost is settled when it
        // is marked.
        IMapObstacleCost::Install(&map_);
        for (int b = 0; b < buildings; ++b) {
            // Tags start at 1 because tag 0 makes an obstacle cost nothing. Two buildings may draw
            // the same cell, and then the later one replaces the earlier, so fewer than
            // `buildings` cells can end up marked.
            grid_.ObstacleWithIndex(static_cast<int32_t>(Next() % static_cast<uint32_t>(grid_.Total())), true, b + 1);
        }
        // The system works on this very grid by address, so grid_ has to stay put while the group
        // is updated.
        world_.GetExistingSystem<UnitNavAgentUpdateSystem>()->EnterBattle(NavAgentStyle::Grid, &grid_);
        eng::ecs::EntityManager& em = world_.Entities();
        for (int i = 0; i < units; ++i) {
            const eng::ecs::Entity e =
                em.CreateEntity<Position, Rotate, NavAgentRequest, NavAgentStatus, NavAgentWaypoint, LinearMoveRequest,
                                RotateRequest, RotateStatus, LinearMoveStatus, LinearMoveSpeed, TranslateFixedArgs,
                                TranslateVariable, ConfigID, Size, UniqueID>();
            Position p;
            p.centerIso = RandomIso();
            // This is the iso projection written out: centre (1, 2) gives position (-1, 1.5). Both
            // fields must describe the same point.
            p.position = {p.centerIso.x - p.centerIso.y, (p.centerIso.x + p.centerIso.y) / 2};
            em.SetComponent(e, p);
            TranslateVariable v;
            v.runtime = {360, 4, 2};
            em.SetComponent(e, v);
            em.SetComponent(e, TranslateFixedArgs{0.3f, 45, 0.04f});
            ConfigID c;
            c.type = ItemType::Army;
            // Units 0, 10, 20 and so on fly, which makes 20 of 200. They give the run straight
            // flights next to grid paths.
            c.group = i % 10 == 0 ? ItemGroup::ArmyAirForce : ItemGroup::ArmyInfantry;
            em.SetComponent(e, c);
            // Ids start at 1 and are 16 bits wide, so they stay distinct up to 65535 units.
            em.SetComponent(e, UniqueID{static_cast<uint16_t>(i + 1)});
            units_.push_back(e);
            Order(e);
        }
        group_ = world_.GetExistingSystem<GameLogicBeforeBattleGroup>();
    }
    // map_ dies with the scenario while the hook is global, so the hook is removed here.
    ~NavigationScenario() { IMapObstacleCost::Install(nullptr); }
    // A copy would leave the system and the hook pointing into the first object, and its
    // destructor would remove the hook early.
    NavigationScenario(const NavigationScenario&) = delete;
    NavigationScenario& operator=(const NavigationScenario&) = delete;

    /// One logic step: new targets for the next `repath` units, then the whole group.
    void Step() {
        // Targets go round robin: with 200 units and 20 per step, a unit is redirected every tenth
        // step. The empty check comes before the modulo, which would otherwise divide by zero.
        // Ordering before the update lets the new requests be handled in the same step.
        for (int k = 0; k < repath_ && !units_.empty(); ++k) {
            Order(units_[next_++ % units_.size()]);
        }
        group_->Update();
    }
    [[nodiscard]] std::string Digest() const { return world_.Entities().Digest(); }
    [[nodiscard]] eng::ecs::World& World() { return world_; }
    [[nodiscard]] const std::vector<eng::ecs::Entity>& Units() const { return units_; }

private:
    uint32_t Next() {
        // Unsigned overflow wraps by definition, so the sequence is the same on every platform.
        // The low 8 bits of such a generator repeat soonest and are shifted out.
        seed_ = seed_ * 1664525u + 1013904223u;
        return seed_ >> 8;
    }
    eng::Vector2 RandomIso() {
        const eng::Rect r = grid_.GridRect();
        // The fraction runs from 0 to 0.9999, so a point stays short of the far borders: x ends at
        // -16.5 + 0.9999 * 33 = 16.4967. Braces evaluate left to right, so x is drawn before y in
        // every run.
        return {r.x + static_cast<float>(Next() % 10000) / 10000.0f * r.width,
                r.y + static_cast<float>(Next() % 10000) / 10000.0f * r.height};
    }
    void Order(eng::ecs::Entity e) {
        // A fresh request replaces the whole component, so nothing of an earlier order, stop flags
        // included, carries over.
        NavAgentRequest r;
        r.enable = true;
        r.point = RandomIso();
        r.pointIsIso = true;
        world_.Entities().SetComponent(e, r);
    }

    ScenarioMap map_;
    eng::ecs::World& world_;
    MapGrid grid_;
    eng::ecs::SystemGroup* group_ = nullptr;
    std::vector<eng::ecs::Entity> units_;
    int repath_;
    size_t next_ = 0;
    // The fixed seed makes each scenario draw the same numbers. Adding, removing or reordering a
    // draw shifts everything drawn after it.
    uint32_t seed_ = 12345;
};

}  // namespace wendle::test
