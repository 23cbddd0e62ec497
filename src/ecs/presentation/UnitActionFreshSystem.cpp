// The sheet rows of the action an item shows.
#include "ecs/presentation/UnitActionFreshSystem.h"

#include "config/battle/BattleArgs.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/Sprites.gen.h"
#include "engine/ecs/Query.h"

namespace wendle {

void UnitActionFreshSystem::OnCreate() {
    query_ = &GetQuery(eng::ecs::QueryDesc{}.With<VisibleState, AnimationArgs, AnimationID>().Without<DefAnimation>());
}

void UnitActionFreshSystem::OnUpdate() {
    query_->ForEach<const AnimationArgs, AnimationID>([](eng::ecs::Entity, const AnimationArgs& args, AnimationID& id) {
        // The sheet holds the idle rows, then the move rows, then the fire rows.
        switch (id.action) {
            case AnimationID::Action::Idle:
                id.actionFrameRows = args.idleRow;
                id.actionFrameStart = 0;
                id.actionFrameEnd = args.idleRow;
                break;
            case AnimationID::Action::Move:
                id.actionFrameRows = args.moveRow;
                id.actionFrameStart = args.idleRow;
                id.actionFrameEnd = args.idleRow + args.moveRow;
                break;
            case AnimationID::Action::Fire:
                id.actionFrameRows = args.fireRow;
                id.actionFrameStart = args.idleRow + args.moveRow;
                id.actionFrameEnd = args.idleRow + args.moveRow + args.fireRow;
                break;
            default:
                break;  // an unknown action keeps its rows
        }
        id.lastAction = id.action;
    });
}

}  // namespace wendle
