// The running battle as the entity layer sees it: the battle library, above this one, registers
// its world here while a battle runs, so map-side code can ask for battle entities and draws.
#pragma once

#include <cstdint>

#include "engine/ecs/Entity.h"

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
