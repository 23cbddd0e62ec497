// The start-up's way to the battle world and its random generator, a feature above the game flow.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/design/ServiceSlot.h"

namespace wendle {

struct BattleCreateInfo;

/// The order to make one battle entity: what `UnitFactory.CreateBattleUnit` is given.
struct BattleUnitOrder {
    int64_t instanceId = 0;  ///< 0 is refused an index entry (and logged)
    int32_t configId = 0;    ///< building, hero or army by its item type
    bool isAttacker = true;  ///< the attacking side (the player's)
    float x = 0;             ///< world position
    float y = 0;
    int32_t level = 1;                     ///< below 1 is logged and taken as 1
    std::string defaultState = "static";   ///< initial animation state
    std::string sortingLayer = "Default";  ///< sprite sorting layer
    float angle = 0;                       ///< facing
    int32_t order = 0;                     ///< `DefenseOrder.Order`: Await 0, Defense 1, Attack 2
};

/// The battle layer's own handle of an entity it made, handed back to it to set that entity's components.
struct BattleEntityKey {
    uint64_t value = 0;
    bool operator==(const BattleEntityKey&) const = default;
};

/// What the game flow asks of the battle layer: the boot object at its end and the battle states. This base is the
/// port's default and does nothing (no battle world is there); the program installs the real one when the battle layer
/// exists and tests install a recording one.
class BattleWorldPort : public ServiceSlot<BattleWorldPort> {
public:
    virtual ~BattleWorldPort() = default;

    /// `GRandom.Dispse()` (sic): releases the battle random generator's native tables.
    virtual void GRandomDispse() {}
    /// `BattleWorld.Destroy()`: disposes the current battle world, if any.
    virtual void Destroy() {}

    /// `LogRecording.Init()`: starts the battle trace of a new battle.
    virtual void LogRecordingInit() {}
    /// `BattleWorld.Create(info)`: builds the battle world for the creation data.
    virtual void Create(const std::shared_ptr<BattleCreateInfo>& info) { (void)info; }
    /// `BattleWorld.Launch()`: starts the created battle.
    virtual void Launch() {}
    /// The battle mode (`EBattleGroupType`) of the current world's creation data; none without a world.
    [[nodiscard]] virtual std::optional<int32_t> CreateInfoMode() { return std::nullopt; }
    /// `BattleLogicHelper.IsIgnoreFightProcess`: the battle is a playback whose fight processing is skipped.
    [[nodiscard]] virtual bool IsIgnoreFightProcess() { return false; }

    // ---- the tutorial's hold on the running battle (`BattleGuideHelper`): a unit is named by its instance id and
    // ---- its side (true: attacking); a unit that is not found is left alone.

    /// `BattleGuideHelper.IsAlive`: the unit exists, has hit points and they are above 0.
    [[nodiscard]] virtual bool IsAlive(int64_t instanceId, bool isAttacker) {
        (void)instanceId;
        (void)isAttacker;
        return false;
    }
    /// `BattleGuideHelper.MoveTo`: queues a move of the unit to the world point (x, y).
    virtual void MoveTo(int64_t instanceId, float x, float y, bool isAttacker) {
        (void)instanceId;
        (void)x;
        (void)y;
        (void)isAttacker;
    }
    /// `BattleGuideHelper.GetMoveState`: the unit's `NavAgentStatus.State` (`None` 0 when not found, `Moving` 4).
    [[nodiscard]] virtual int32_t GetMoveState(int64_t instanceId, bool isAttacker) {
        (void)instanceId;
        (void)isAttacker;
        return 0;
    }
    /// `BattleGuideHelper.SetUnitNotAsGoal`: other units no longer choose the unit as a target.
    virtual void SetUnitNotAsGoal(int64_t instanceId, bool isAttacker) {
        (void)instanceId;
        (void)isAttacker;
    }
    /// `BattleGuideHelper.CancelUnitNotAsGoal`: the unit can be targeted again.
    virtual void CancelUnitNotAsGoal(int64_t instanceId, bool isAttacker) {
        (void)instanceId;
        (void)isAttacker;
    }
    /// `BattleGuideHelper.PauseGame(run)`: false halts the battle simulation, true lets it run.
    virtual void PauseGame(bool run) { (void)run; }
    /// `BattleGuideHelper.SetAutoMode`: queues the player's automatic-fight switch.
    virtual void SetAutoMode(bool isAuto) { (void)isAuto; }
    /// `BattleGuideHelper.SetHp`: the unit's current hit points (its maximum unchanged).
    virtual void SetHp(int64_t instanceId, int32_t hp, bool isAttacker) {
        (void)instanceId;
        (void)hp;
        (void)isAttacker;
    }
    /// `BattleGuideHelper.Destroy`: destroys the unit's entity.
    virtual void DestroyUnit(int64_t instanceId, bool isAttacker) {
        (void)instanceId;
        (void)isAttacker;
    }
    /// `BattleGuideHelper.ClearAll`: the battle's clearing pass removes every battle entity at once.
    virtual void ClearAll() {}
    /// `BattleGuideHelper.SetGoal`: looks both units up on the one side and queues an attack of the first on the
    /// second; nothing unless both are found.
    virtual void SetGoal(int64_t instanceId, int64_t goalInstanceId, bool isAttacker) {
        (void)instanceId;
        (void)goalInstanceId;
        (void)isAttacker;
    }
    /// `BattleGuideHelper.SelectUnit`: marks the unit as the player's selection.
    virtual void SelectUnit(int64_t instanceId, bool isAttacker) {
        (void)instanceId;
        (void)isAttacker;
    }

    // ---- entities the tutorial makes (`UnitFactory.CreateBattleUnit`) and their components

    /// `UnitFactory.CreateBattleUnit`: makes the entity and, unless its id is 0, indexes it under (side, id);
    /// none when no battle is there to make it in. Raises the config's error for an id of no known item type.
    [[nodiscard]] virtual std::optional<BattleEntityKey> CreateBattleUnit(const BattleUnitOrder& unit) {
        (void)unit;
        return std::nullopt;
    }
    /// Sets the entity's `GuardPlace`: whether it stands on a hero base, the point it guards and the base centre.
    virtual void SetGuardPlace(BattleEntityKey entity, bool hasHeroBase, float x, float y, float baseCenterX,
                               float baseCenterY) {
        (void)entity;
        (void)hasHeroBase;
        (void)x;
        (void)y;
        (void)baseCenterX;
        (void)baseCenterY;
    }
    /// Sets the entity's `DefenseOrder` (`Await` 0, `Defense` 1, `Attack` 2).
    virtual void SetDefenseOrder(BattleEntityKey entity, int32_t order) {
        (void)entity;
        (void)order;
    }
};

}  // namespace wendle
