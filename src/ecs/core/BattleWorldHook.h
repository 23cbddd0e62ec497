// The running battle as the entity layer sees it: the battle library, above this one, registers
// its world here while a battle runs, so map-side code can ask for battle entities and draws.
#pragma once

#include <cstdint>

#include "engine/ecs/Entity.h"
#include "engine/math/Vector2.h"

namespace wendle {

/// What the entity layer asks of the current battle world. Nothing is registered outside a
/// battle; then `Instance()` is null and the static forms answer none, false and 0.
class BattleWorldHook {
public:
    virtual ~BattleWorldHook() = default;

    /// The entity registered for (isAttacker, instanceId), or the null entity.
    [[nodiscard]] virtual eng::ecs::Entity GetEntity(int64_t instanceId, bool isAttacker) const = 0;
    /// The battle's creation info asks for the map's path grid (`HasSceneGrid()`).
    [[nodiscard]] virtual bool HasSceneGrid() const = 0;
    /// `GRandom.NextFloat`: 0 up to `max` in steps of 0.001, from the stream of unit `uniqueId`.
    [[nodiscard]] virtual float NextFloat(float max, uint16_t uniqueId) = 0;

    // What the unit factory needs of the battle while it builds a battle unit. The defaults are
    // the answers of a battle that knows no player records.
    /// Records a new unit under its server instance id (`BattleWorld.OnNewUnit`).
    virtual void OnNewUnit(int64_t instanceId, bool isAttacker, eng::ecs::Entity entity) {
        (void)instanceId, (void)isAttacker, (void)entity;
    }
    /// Records a new unit under its unique id.
    virtual void OnNewUnit(int uniqueId, eng::ecs::Entity entity) { (void)uniqueId, (void)entity; }
    /// A unit of an instance already placed on its side was refused before anything was made.
    virtual void OnPlacedAgain(int64_t instanceId, bool isAttacker) { (void)instanceId, (void)isAttacker; }
    /// The battle's mode (an `EBattleGroupType` value).
    [[nodiscard]] virtual int BattleMode() const { return 0; }
    /// The battle is a replay run without presentation (`ignoreProcessIsPlayback`).
    [[nodiscard]] virtual bool IgnoreProcessIsPlayback() const { return false; }
    /// The battle is one of the defense modes.
    [[nodiscard]] virtual bool IsDefenseMode() const { return false; }
    /// The defender building's hit points on the server; -1 when absent.
    [[nodiscard]] virtual int64_t GetEnemyBuildingHp(int64_t instanceId) const {
        (void)instanceId;
        return -1;
    }
    /// The mine's server record is filled.
    [[nodiscard]] virtual bool CheckMineFill(int64_t instanceId) const {
        (void)instanceId;
        return false;
    }
    /// The point of the pillbox that garrisons the defender unit, when one does.
    [[nodiscard]] virtual bool TryGetPillboxPosition(int64_t instanceId, eng::Vector2& position) const {
        (void)instanceId, (void)position;
        return false;
    }
    /// The hero's skill level; 1 for an unknown hero.
    [[nodiscard]] virtual int GetHeroSkillLv(int64_t instanceId, bool isAttacker) const {
        (void)instanceId, (void)isAttacker;
        return 1;
    }
    /// A pillbox (alive at birth) was made.
    virtual void OnPillboxCreate(eng::ecs::Entity entity, int64_t instanceId, bool isAttacker) {
        (void)entity, (void)instanceId, (void)isAttacker;
    }
    /// A hero base (alive at birth) was made.
    virtual void OnHeroBaseCreate(eng::ecs::Entity entity, int64_t instanceId, bool isAttacker) {
        (void)entity, (void)instanceId, (void)isAttacker;
    }
    /// A hero was made.
    virtual void OnHeroBorn(eng::ecs::Entity entity) { (void)entity; }

    /// The registered battle world; null outside a battle.
    [[nodiscard]] static BattleWorldHook* Instance();
    /// Registers `world` as the current battle (null: no battle). The caller keeps it alive
    /// while registered and unregisters it before it goes.
    static void Register(BattleWorldHook* world);
};

/// The map's path grid as the entity layer sees it: the map root, above this library, installs
/// the look-up of the current map while one is loaded.
class MapGridHook {
public:
    virtual ~MapGridHook() = default;

    /// The iso point lies on an obstacle cell of the current map's path grid.
    [[nodiscard]] virtual bool IsObstacle(float isoX, float isoY) const = 0;

    /// The installed look-up; null while no map is loaded.
    [[nodiscard]] static MapGridHook* Current();
    /// Installs `grid` (null: no map). The caller keeps it alive while installed.
    static void Install(MapGridHook* grid);
};

}  // namespace wendle
