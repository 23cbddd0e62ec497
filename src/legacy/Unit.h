// Unit: the moving entity of the legacy engine: steering along a route with limited turning, acceleration and
// braking, its animation rows and the sprite frame of its facing.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "config/legacy/GameEnums.gen.h"
#include "engine/json/OrderedMap.h"
#include "engine/math/Vector2.h"
#include "legacy/Entity.h"

namespace wendle::legacy {

class Building;
class MilitaryUnit;

/// An entity that moves in screen space toward `TargetPoint`, along `Waypoints` when it has a
/// route. Angles are degrees in the screen plane (0 along +x, positive toward +y). The targeting
/// hooks are neutral here; the military unit fills them.
class Unit : public Entity {
public:
    /// Waypoints closer than this (plain screen distance) count as reached.
    static constexpr float kArrivalDistance = 30;

    // ---- entity operations
    void Attach() override;
    /// The entity's export, then "l" -1 and "a" the target angle.
    void ExportData(ENTITY_DATA& data) const override;
    /// Hit points, then top speed, braking distance, attack range and animation pace.
    void SetProps() override;
    void ResetTick() override;
    /// One step: targeting hooks, waypoints reached, movement and its picture.
    void TickFast() override;

    // ---- unit operations, in slot order
    /// Takes a computed route unless it is refused; true when taken.
    virtual bool SetWaypoints(const std::vector<eng::Vector2>& waypoints, Entity* target, bool retargeting);
    /// Asks for a route to the side of the building facing the unit.
    virtual void GetWaypoints(Building* targetBuilding);
    /// Asks for a route to a point (toward a unit, or none).
    virtual void GetWaypoints(eng::Vector2 targetPoint, MilitaryUnit* targetUnit);
    virtual void FindTarget(bool forced) { (void)forced; }
    virtual void ChangeBehavior(UNIT_BEHAVIOR behavior);
    virtual void AfterMove() {}
    virtual void CheckTarget() {}
    [[nodiscard]] virtual bool CheckDistance() { return HasTarget && HasTargetPoint; }
    virtual void TargetGone(bool retargeting);
    /// True without a target or at it.
    [[nodiscard]] virtual bool Stop() { return !HasTarget || bAtTarget; }
    /// Shows the frame of the facing and row; false without a set-up performer.
    virtual bool Render(int32_t row);
    [[nodiscard]] virtual bool CanTurn() { return true; }
    /// One movement step; answers the animation row.
    virtual int32_t Move();

    // ---- operations
    /// Reads the entity's record, the angle "a", and takes ("x", "y") as target and starting point.
    void PreInitialize(const Data* data);
    /// Steers to (x, y) unless it is the null point.
    void SetTargetPoint(float x, float y);
    [[nodiscard]] int32_t GetAttackRange() const { return AttackRange; }
    /// The facing's direction index among the row's `loopLength` directions.
    [[nodiscard]] int32_t DirectionIndex() const;
    /// The sprite frame of a direction in an animation row, and whether it is mirrored; false
    /// when the frame map has no such direction. Rows of a 32-direction sheet lie 17 frames apart.
    bool FrameOf(int32_t direction, int32_t row, bool& flip, int32_t& frame) const;
    /// max(30, v n - r (n + 1) n / 2 + 10) for top speed v, braking r per step and n = ceil(v / r)
    /// steps to stand; 30 for a unit that does not brake.
    [[nodiscard]] static float BrakeDistanceOf(float v, float r);

    // ---- fields
    bool IsAttacker = false;
    float Angle = 0;
    float PreviousAngle = 999;
    float TargetAngle = 0;
    float PreviousX = 0;
    float PreviousY = 0;
    int32_t PreviousRow = 0;
    int32_t Frame = 0;
    bool HasTarget = false;
    bool bAtTarget = false;
    UNIT_BEHAVIOR eBehavior = UNIT_BEHAVIOR::BEHAVIOR_STANDBY;
    float Speed = 0;
    bool IsPathing = false;
    int32_t Return2StartCD = 0;
    std::deque<eng::Vector2> Waypoints;
    float TargetDistance = 0;
    eng::Vector2 TargetPoint;
    bool HasTargetPoint = false;
    float BrakeDistance = 0;
    int32_t MaxSpeed = 0;  ///< hundredths of a screen unit per step
    int32_t AnimSkip = 1;
    eng::Vector2 StartingPoint;
    bool bNotMoved = false;
    int32_t AttackRange = 0;
    bool bUseAI = false;
    int32_t ShootAngle = 0;
    std::shared_ptr<Building> TargetBuilding;
    std::shared_ptr<MilitaryUnit> TargetUnit;
    eng::OrderedMap<int32_t, int32_t> m_dictFrameIdxMap;  ///< direction -> frame; negative: mirrored
    eng::Vector2 OldWaypointsFront = Constants::NULL_POINT;
    int32_t DisFrameCount = 0;
    bool bNeedDispersion = false;
};

/// Tests on unit types.
class UnitBiz {
public:
    UnitBiz() = delete;
    /// True for types 6001 and 6003.
    [[nodiscard]] static bool UnitIsActionAttack(const Entity* entity);
};

}  // namespace wendle::legacy
