// Movement-sound events from action changes.
#include "ecs/presentation/AnimationSoundSystem.h"

#include "ecs/Lifetime.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/presentation/SoundPlaySystem.h"
#include "ecs/Sprites.gen.h"
#include "engine/ecs/Query.h"

namespace wendle {

// Compares each unit's current action with its last one and appends a start or stop event to the
// list owned by SoundPlaySystem. LinearMoveRequest only narrows the query and is not read, so a
// unit without it raises no event here.
void AnimationSoundSystem::OnCreate() {
    query_ = &GetQuery(eng::ecs::QueryDesc{}.With<ConfigID, LinearMoveRequest>().Changed<AnimationID>());
}

void AnimationSoundSystem::OnUpdate() {
    SoundPlaySystem* sounds = SoundPlaySystem::Instance();
    if (!sounds) {
        return;
    }
    query_->ForEach<const AnimationID, const ConfigID>(
        [sounds](eng::ecs::Entity, const AnimationID& id, const ConfigID& config) {
            using Action = AnimationID::Action;
            // The change filter works on written blocks, not on values, so rows whose action
            // stayed the same arrive here too.
            if (id.action == id.lastAction) {
                return;
            }
            bool start = false;
            if (id.action == Action::Move) {
                start = true;
            } else if (id.action == Action::Idle || (id.action == Action::Fire && id.lastAction == Action::Move)) {
                start = false;
            } else {
                // Fire after Idle ends here: no move came before it, so there is nothing to stop.
                return;
            }
            sounds->SoundMoveList.push_back(SoundMoveEvt{config.type, config.itemId, config.instanceId, start});
        });
}

}  // namespace wendle
