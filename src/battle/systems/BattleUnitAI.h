// What the unit AI systems share: the two forms of the attack switch, carrying out a player's
// order, the command and engagement sub-machines, target acquisition and the state record.
#pragma once

#include <cstdint>

#include "ecs/battle/BattleUnit.gen.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/EntityManager.h"
#include "engine/math/Vector2.h"

namespace wendle {

/// Rules on one unit's components. A component the unit lacks is neither read (it counts as
/// its default) nor written.
class BattleUnitAI {
public:
    using State = BattleUnitFsm::State;

    /// {enable true, lastTargetPoint (0, 0), cureEnd false}.
    [[nodiscard]] static AttackData AttackOn();
    /// All fields zero.
    [[nodiscard]] static AttackData AttackOff() { return AttackData{}; }

    /// Carries out the unit's manual order when it has one that is not yet obsolete and whose
    /// command is a move or an attack; attackers also lock or clear a wall and mark a move as
    /// the player's. True when an order was carried out. Records no state change.
    static bool ExecuteManualOrder(eng::ecs::EntityManager& em, eng::ecs::Entity unit, bool isAttacker);
    /// One step of the command states (6 to 9); the next state (another state comes back as it is).
    [[nodiscard]] static State StepCommand(eng::ecs::EntityManager& em, eng::ecs::Entity unit, State state);
    /// One step of `Pursue` and `AttackFormation`; the next state (others come back as they are).
    [[nodiscard]] static State StepEngagement(eng::ecs::EntityManager& em, eng::ecs::Entity unit, State state);
    /// The unit follows its locked target; a unit with an air bonus is listed for the adjustment
    /// unless `airAdvantage` is off (doctors, whose targets are friends).
    static void AcquireTarget(eng::ecs::EntityManager& em, eng::ecs::Entity unit, float fleeDistanceSq,
                              bool airAdvantage = true);
    /// Stores `next` as the unit's state; a change is listed for the trace first.
    static void SetState(eng::ecs::EntityManager& em, eng::ecs::Entity unit, State next);
    /// Lists a change of any machine's state from `stored` to `next` for the trace, with the unit's
    /// position as it is now; nothing when the two are equal.
    static void RecordChange(const eng::ecs::EntityManager& em, eng::ecs::Entity unit, int32_t next, int32_t stored);
    /// The unit stands on its guard point: equal after x 10000 truncation to 64 bits, or within a
    /// squared distance of 0.2.
    [[nodiscard]] static bool AtGuardPoint(eng::Vector2 position, eng::Vector2 guard);
    /// Writes `value` over the unit's T when it has one.
    template <class T>
    static void Put(eng::ecs::EntityManager& em, eng::ecs::Entity e, const T& value) {
        if (em.HasComponent<T>(e)) {
            em.WriteComponent<T>(e) = value;
        }
    }
    /// The unit's T, or T's default when it has none.
    template <class T>
    [[nodiscard]] static T Get(const eng::ecs::EntityManager& em, eng::ecs::Entity e) {
        const T* v = em.TryGetComponent<T>(e);
        return v ? *v : T{};
    }
    /// A target reference that names nothing, or a unit gone from the battle.
    [[nodiscard]] static bool IsNone(const eng::ecs::EntityManager& em, eng::ecs::Entity target) {
        return target.IsNull() || !em.Exists(target);
    }
    /// The same, from record tables a pass that makes and destroys no entity holds in locals.
    [[nodiscard]] static bool IsNone(const eng::ecs::RecordTables& records, eng::ecs::Entity target) {
        return target.IsNull() || !records.Find(target);
    }
    /// A command state (6 to 9).
    [[nodiscard]] static bool IsCommandState(State s) { return s >= State::CmdMoveTo && s <= State::CmdAttack; }
};

}  // namespace wendle
