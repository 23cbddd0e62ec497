// What the doctors' machines share: a move order (the only order a doctor takes), the reset that
// starts a new search for a patient, taking a patient on, and the automatic machine's rules,
// which the defending doctors follow too.
#pragma once

#include "ecs/battle/BattleUnit.gen.h"
#include "engine/ecs/Entity.h"

namespace eng::ecs {
class EntityManager;
}  // namespace eng::ecs

namespace wendle {

class DoctorAI {
public:
    using State = BattleDoctorFsm::State;

    /// Whose reset: the attacking side's manual or automatic machine, or the defending side's.
    enum class Variant { Manual, Automatic, Defending };

    /// Carries out a pending move order; an attack order is left pending, untouched. Records no
    /// state change.
    static void ManualOrderInputJob(eng::ecs::EntityManager& em, eng::ecs::Entity doctor);
    /// The writes of a reset to `Alert`: a search for the doctor's own heal groups, nothing locked,
    /// the cure off, and the move each variant makes.
    static void Reset(eng::ecs::EntityManager& em, eng::ecs::Entity doctor, Variant variant);
    /// The doctor follows its locked patient up to its reach, never giving up.
    static void AcquirePatient(eng::ecs::EntityManager& em, eng::ecs::Entity doctor);
    /// The reset rules of the automatic and the defending machines after their own tests.
    [[nodiscard]] static bool MustReset(const eng::ecs::EntityManager& em, eng::ecs::Entity doctor, State s);
    /// One step of `Alert` with a patient found, `Pursue`, `Attack` and `CmdMoveTo` in the
    /// automatic and the defending machines; the next state. `Alert` without a patient, and
    /// the other states, come back as they are.
    [[nodiscard]] static State StepAutomatic(eng::ecs::EntityManager& em, eng::ecs::Entity doctor, State s);
    /// Stores the state and the automatic mark; a change of state is listed for the trace first.
    static void SetState(eng::ecs::EntityManager& em, eng::ecs::Entity doctor, State next, bool autoFight);
};

}  // namespace wendle
