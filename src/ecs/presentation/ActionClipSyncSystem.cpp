// The animation action of battle units.
#include "ecs/presentation/ActionClipSyncSystem.h"

#include <vector>

#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"

namespace wendle {

// Picks the Idle, Move or Fire action of battle units from their movement, attack and navigation
// state. The query narrows the work to units whose move or navigation status changed, and OnUpdate
// writes an action only when it differs.
void ActionClipSyncSystem::OnCreate() {
    query_ = &GetQuery(eng::ecs::QueryDesc{}
                           .With<VisibleState, AttackData, AnimationID, BattleEntityTag>()
                           .Changed<LinearMoveStatus, NavAgentStatus>());
}

void ActionClipSyncSystem::OnUpdate() {
    using Action = AnimationID::Action;
    eng::ecs::EntityManager& em = Entities();
    for (eng::ecs::Entity e : query_->ToEntityArray()) {
        const LinearMoveStatus& linear = em.GetComponent<LinearMoveStatus>(e);
        Action action = Action::Idle;
        // The order is a priority: a running leg beats firing, and firing beats navigation. The
        // last test covers a unit that has arrived at waypoint 1 of 3: its leg is over, but it
        // keeps Move rather than flicking to Idle.
        if (linear.enable && !linear.arrive) {
            action = Action::Move;
        } else if (em.GetComponent<AttackData>(e).enable) {
            action = Action::Fire;
        } else if (em.GetComponent<NavAgentStatus>(e).state == NavAgentStatus::State::Moving) {
            action = Action::Move;
        }
        // Leaving here also keeps the timer below from being restarted while a walk goes on.
        if (action == em.GetComponent<AnimationID>(e).action) {
            continue;
        }
        em.WriteComponent<AnimationID>(e).action = action;
        if (action == Action::Move && em.HasComponent<AnimationFpsTimer>(e) &&
            em.HasComponent<AnimationFpsVariable>(e)) {
            // The walk starts on the next frame rather than after a whole interval.
            AnimationFpsTimer& timer = em.WriteComponent<AnimationFpsTimer>(e);
            timer.time = em.GetComponent<AnimationFpsVariable>(e).runtime;
            timer.playEnable = true;
        }
    }
}

}  // namespace wendle
