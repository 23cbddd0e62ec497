// MilitaryUnit: a fighting unit of the legacy engine, as far as the entity manager creates, holds, ticks and exports
// it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "legacy/Unit.h"

namespace wendle::legacy {

class Building;

/// A unit that defends or attacks: alive or dead, in play or retreated, in a bunker or not.
class MilitaryUnit : public Unit {
public:
    /// Reads the entity's record and takes its side: an attacker is the player's and attacks, a
    /// defender stands by. The sprite height is the tallest frame of the "static" state, raised
    /// for a flying row and lowered by a quarter for the vehicle kinds.
    void PreInitialize(const Data* data, bool isAttacker);
    /// The level (a stance of 100 or more carries one; a hero keeps its own; else 1), the unit's
    /// properties of that level, view range and damage, their scaling against a weakened enemy,
    /// and the clip and projectile of the row.
    void SetProps() override;
    /// The unit's export, then its target point as "x", "y", its ordered stance "s" and its
    /// bunker "c".
    void ExportData(ENTITY_DATA& data) const override;
    /// Whether the screen point lies in the current frame's rectangle around the hit point; false
    /// without a set-up presentation.
    [[nodiscard]] bool HitTest(eng::Vector2 point) const override;
    /// Regeneration missed: fills up to the missing hit points and answers what is left of the
    /// amount; nothing for a unit without hit points or for an amount below 1.
    int32_t CatchUp(int32_t amount) override;
    /// The name of a unit type, or its number as text.
    [[nodiscard]] static std::string FindNameById(int32_t unitType);
    /// A generated unit (stance 3).
    [[nodiscard]] bool IsGenerate() const { return m_nStance == 3; }

    /// The stance: an attacker's own; a player's unit (not a healer, not uncontrollable air)
    /// holds (2) while the AI switch is off; 0 against a weakened enemy; else 1 below 100 or
    /// the stance itself. Stance 2 holds the unit in place and keeps it from fleeing.
    [[nodiscard]] int32_t GetStance() const;

    /// Sets the presentation up once: the facing's frame, the shadow sprite of its kind, and a
    /// hero's skills hear that it entered.
    void Attach() override;
    /// Takes the presentation down; a hero's skills hear that it left.
    void Detach() override;
    /// The unit's reset, with an empty clip count, no reload and no fire animation.
    void ResetTick() override;

    // ---- behaviour and targets
    /// Nothing while blocked; otherwise the range multiplier for a flying target, then the step.
    void TickFast() override;
    /// Runs a pending order action once on a real change, then switches; a retreating unit
    /// heads for its starting point.
    void ChangeBehavior(UNIT_BEHAVIOR behavior) override;
    /// Standing by, at the target, or held in place by stance 2.
    [[nodiscard]] bool Stop() override;
    /// Searches the view range for the nearest unit or hero (squared distances of units in
    /// steps of 50), then the buildings, and takes what it finds.
    void FindTarget(bool forced) override;
    /// Drops a target that is gone, healed (for a healer) or out of reach.
    void CheckTarget() override;
    /// Follows the target unit and decides arrival by behaviour; spreads around a shared target.
    [[nodiscard]] bool CheckDistance() override;
    /// Forgets the target and the lock.
    void TargetGone(bool retargeting) override;
    /// Takes a delivered route: a re-targeting delivery searches again at once; a route taken
    /// toward a target makes the unit attack.
    bool SetWaypoints(const std::vector<eng::Vector2>& waypoints, Entity* target, bool retargeting) override;
    /// The unit's step with the fire rows: while the fire animation is on and the unit stands,
    /// the row moves on every eighth step within the fire rows.
    int32_t Move() override;
    /// Heads for a point, taking a free spot there when `findSpace`; false when a route had to
    /// be asked for.
    bool SetTarget(float x, float y, bool findSpace);
    /// Takes a unit or building as target; false when a route had to be asked for.
    bool SetTarget(const std::shared_ptr<Entity>& target);
    /// No target, AI on, standing by.
    void ClearTarget();
    /// Faces the centre of the map; with the AI on, sets its properties again and searches.
    void Path2Center();
    /// Selects or deselects the unit and shows its selection marker accordingly; selecting does
    /// nothing while the entity manager blocks selection.
    void SetSelected(bool selected);
    [[nodiscard]] bool IsSelected() const { return bSelected; }
    /// Moving under an order from outside (`BEHAVIOR_MOVE`).
    [[nodiscard]] bool IsOrdered() const { return eBehavior == UNIT_BEHAVIOR::BEHAVIOR_MOVE; }
    [[nodiscard]] bool IsMine() const { return bMine; }
    void SetMine(bool mine) { bMine = mine; }
    void SetAttacker(bool attacker) { IsAttacker = attacker; }
    void SetStartingPoint(eng::Vector2 point) { StartingPoint = point; }
    /// The unit did not move in its last step.
    [[nodiscard]] bool IsStandStill() const { return bNotMoved; }
    [[nodiscard]] int32_t GetDamage() const { return m_Damage; }
    [[nodiscard]] int32_t GetFireRate() const { return FireRate; }
    /// The display position.
    [[nodiscard]] eng::Vector2 GetHitPoint() const { return Position; }
    /// Shows the stance's picture; no effect in this class.
    void ChangeStanceImg(int32_t stance) { (void)stance; }
    /// Keeps the current position, truncated, for depth checks.
    void SetDepthCheckXY();
    [[nodiscard]] int32_t GetDepthCheckX() const { return m_nDepthCheckX; }
    [[nodiscard]] int32_t GetDepthCheckY() const { return m_nDepthCheckY; }

    // ---- combat
    /// After each step: fires when it has arrived in range of its target, runs the fire
    /// animation and reload countdowns, and sends a defender without target back to its start.
    void AfterMove() override;
    /// The damage taken: none for a dead or retreated unit or below 1; an attacker's hit goes
    /// through the statuses first. A surviving unit remembers the attacker and, using AI and
    /// idle, flees from an aircraft it cannot hit back.
    int32_t Damaged(int32_t damage, Entity* attacker, bool isSplash, bool isRebound, int32_t skillId) override;
    /// Leaves the battle when forced; true when it did.
    virtual bool Retreat(bool forced);
    /// Shoots at its target every `FireRate` steps while the clip holds shots; a suicide unit
    /// hits its target and blows up.
    virtual void Fire();
    /// One shot: a healer heals its target unit; every shot counts in the clip and restarts the
    /// reload; muzzle flashes by type.
    virtual void DoFire();
    /// Shows a muzzle flash; no effect in this class.
    virtual void ShowGleam(int32_t idGleam) { (void)idGleam; }
    /// The muzzle point: above a flying unit; else the facing's muzzle offset with the state's
    /// offset, or the row's shoot point when the facing has no offset.
    [[nodiscard]] virtual eng::Vector2 GetShootPosition();
    /// Changes the hit points by `hp`, kept within 0..HPMax; a unit reaching 0 dies (a hero's
    /// skills may keep it alive).
    void AdjustHealth(int32_t hp, bool isSplash, bool notDisplayDeadbody);
    /// Takes all its hit points.
    void Kill(bool isSplash, bool notDisplayDeadBody) { AdjustHealth(-HP, isSplash, notDisplayDeadBody); }
    /// Heals by a positive amount.
    void Heal(int32_t recover);
    /// Damages the living ground units and heroes of the other side within the row's splash
    /// radius by sqrt(1 - distance / radius) of the damage; a radius of 0 hits nothing.
    void SplashDamage();

protected:
    /// What a unit that survived a hit does about `attacker`: remembers it, and, using AI and idle, not held by
    /// stance 2 and unable to hit aircraft, flees from an aircraft, away from it to a free spot.
    void TakeHitFrom(Entity* attacker);

private:
    /// Hands the unit to the entity manager's removal, when a manager holds it.
    void RemoveFromManager();

public:
    bool IsDead = false;                  ///< killed
    bool IsRetreated = false;             ///< left the field by retreating
    std::shared_ptr<Building> Container;  ///< the bunker holding the unit (record "c"); null outside one
    bool bMine = false;                   ///< the unit belongs to the player
    int32_t nStance = 0;                  ///< stance code; 100 or more also carries a level
    int32_t m_nStance = 0;                ///< ordered stance; 3 marks a generated unit
    int32_t nViewRange = 0;               ///< view range, screen units
    int32_t nRunRange = 0;                ///< how far a defender follows beyond its attack range
    bool bTargetLock = false;             ///< keeps its target: automatic searches are skipped
    bool bSelected = false;               ///< selected by the player
    int32_t nFrameHeight = 0;             ///< height of the unit's sprite
    int32_t m_nDepthCheckX = 0;           ///< position snapshot for depth checks
    int32_t m_nDepthCheckY = 0;
    std::weak_ptr<Entity> PreviousTarget;                 ///< the target it is registered with as attacker
    eng::Vector2 AttackPosition = Constants::NULL_POINT;  ///< where it stands to attack; null for none
    std::function<void(MilitaryUnit&)> UnitOrderAction;   ///< one-shot action at the next change of behaviour
    int32_t m_nSetTargetCheckX = 0;                       ///< target position at the last re-targeting
    int32_t m_nSetTargetCheckY = 0;
    int32_t m_Damage = 0;                      ///< damage per shot, the heal amount of a healer
    int32_t FireRate = 0;                      ///< steps between shots
    int32_t ClipSize = 0;                      ///< shots per clip
    int32_t ReloadTime = 0;                    ///< steps after a shot until the clip is full
    int32_t ProjectileId = 0;                  ///< projectile config id
    int32_t nFired = 0;                        ///< shots fired from the current clip
    int32_t nReloadCD = 0;                     ///< steps until the clip is full again
    int32_t nFiringImageCD = 0;                ///< steps the fire animation stays on after a shot
    bool bAttackingFrame = false;              ///< the fire animation of the current shot has started
    bool bFiringSound = false;                 ///< the shots play a firing sound
    int32_t m_nFireEffectControl = 0;          ///< shot counter for flashes on every third shot
    float fTargetCenterDistance = 0;           ///< squared iso distance to the target's centre
    float fRangeMultiplier = 1;                ///< 1, or 1.2 while the target unit flies
    std::weak_ptr<Entity> LastAttacker;        ///< the last entity that damaged it
    const Entity* SplashTargetUnit = nullptr;  ///< the unit its suicide attack hit directly; compared only
    std::weak_ptr<Entity> FleeUnit;            ///< the aircraft it flees from
    /// The target a route was asked for when a wall on that route became the target building;
    /// nothing reads it back.
    std::weak_ptr<Entity> m_pNextTarget;
    /// Muzzle offsets per facing, loaded on first use.
    std::optional<std::vector<eng::Vector2>> m_pShootStartPos;
};

}  // namespace wendle::legacy
