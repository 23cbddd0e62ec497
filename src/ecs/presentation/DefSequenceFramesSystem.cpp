// Advancing single-sprite frames on the ticks of their clocks.
#include "ecs/presentation/DefSequenceFramesSystem.h"

#include "ecs/Placement.gen.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"

namespace wendle {

// Steps the frame index of visible sprites whose clock is due and raises update, which is what
// makes DefSpriteChangeSystem look the new frame up. The change filter passes whole blocks, so
// each row still tests its own clock.
void DefSequenceFramesSystem::OnCreate() {
    query_ = &GetQuery(eng::ecs::QueryDesc{}
                           .With<VisibleState, DefSpritePlay, DefSprite, SpriteCreated>()
                           .Changed<AnimationFpsTimer>());
}

void DefSequenceFramesSystem::OnUpdate() {
    query_->ForEach<const AnimationFpsTimer, DefSpritePlay>(
        [](eng::ecs::Entity, const AnimationFpsTimer& timer, DefSpritePlay& play) {
            if (!timer.enable || !timer.playEnable) {
                return;
            }
            const int32_t next = play.index + 1;
            // maxIndex is itself shown: a loop from 0 to 3 runs 0, 1, 2, 3, 0.
            if (next <= play.maxIndex) {
                play.index = next;
                play.update = true;
            } else if (play.loop) {
                play.index = play.minIndex;
                play.update = true;
            }
        });
}

}  // namespace wendle
