// How the scripted tutorial reaches into a running battle: units named by their server instance
// id and side are paused, protected, healed, moved, selected, aimed or removed.
#pragma once

#include <cstdint>

#include "ecs/Movement.gen.h"
#include "engine/ecs/Entity.h"
#include "engine/math/Vector2.h"

namespace wendle {

/// Stateless; every operation whose unit is not found does nothing (or answers false / `None`).
class BattleGuideHelper {
public:
    /// The world's entity of (instanceId, side); true only when it still exists.
    static bool TryGet(int64_t instanceId, bool isAttacker, eng::ecs::Entity& entity);
    /// True lets the battle logic run, false stops it (the presentation goes on).
    static void PauseGame(bool isPause);
    /// Nothing targets the unit any more.
    static void SetUnitNotAsGoal(int64_t instanceId, bool isAttacker = true);
    static void CancelUnitNotAsGoal(int64_t instanceId, bool isAttacker = true);
    /// The unit's hit points, its maximum unchanged.
    static void SetHp(int64_t instanceId, int hp, bool isAttacker = true);
    /// The unit exists and has hit points above 0.
    [[nodiscard]] static bool IsAlive(int64_t instanceId, bool isAttacker = true);
    static void MoveTo(int64_t instanceId, eng::Vector2 position, bool isAttacker = true);
    [[nodiscard]] static NavAgentStatus::State GetMoveState(int64_t instanceId, bool isAttacker = true);
    /// Shows the unit as selected and, in the tutorial battle, makes it the selection.
    static void SelectUnit(int64_t instanceId, bool isAttacker = true);
    /// The unit attacks the goal; both are looked up on the one side `isAttacker` names.
    static void SetGoal(int64_t instanceId, int64_t goalInstanceId, bool isAttacker = true);
    /// Queues the automatic-fight switch.
    static void SetAutoMode(bool isAuto);
    /// Destroys the unit's entity at once.
    static void Destroy(int64_t instanceId, bool isAttacker = true);
    /// Removes every battle entity at once.
    static void ClearAll();
};

}  // namespace wendle
