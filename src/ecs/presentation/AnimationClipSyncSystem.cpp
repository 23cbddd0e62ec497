// Idle or move for home-base entities, from their movement state.
#include "ecs/presentation/AnimationClipSyncSystem.h"

#include "ecs/Lifetime.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/Sprites.gen.h"
#include "engine/ecs/Query.h"

namespace wendle {

// Rewrites the action of every entity in the blocks the query lets through, from two independent
// sources of movement: the navigation agent and the straight move. Either one is enough for the
// entity to count as moving.
void AnimationClipSyncSystem::OnCreate() {
    query_ = &GetQuery(eng::ecs::QueryDesc{}
                           .With<VisibleState, LinearMoveStatus, NavAgentStatus, AnimationID, BaseEntityTag>()
                           .Changed<LinearMoveStatus, NavAgentStatus>());
}

void AnimationClipSyncSystem::OnUpdate() {
    query_->ForEach<const LinearMoveStatus, const NavAgentStatus, AnimationID>(
        [](eng::ecs::Entity, const LinearMoveStatus& linear, const NavAgentStatus& nav, AnimationID& id) {
            // A straight move can stay enabled after it has arrived, so enable alone is not
            // enough.
            const bool moving = nav.state == NavAgentStatus::State::Moving || (linear.enable && !linear.arrive);
            id.action = moving ? AnimationID::Action::Move : AnimationID::Action::Idle;
        });
}

}  // namespace wendle
