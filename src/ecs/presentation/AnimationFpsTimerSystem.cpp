// Ticking the frame clocks of animated sprites.
#include "ecs/presentation/AnimationFpsTimerSystem.h"

#include "ecs/Placement.gen.h"
#include "ecs/Sprites.gen.h"
#include "engine/ecs/Query.h"

namespace wendle {

void AnimationFpsTimerSystem::OnCreate() {
    query_ = &GetQuery(eng::ecs::QueryDesc{}.With<VisibleState, AnimationFpsTimer, AnimationFpsVariable>());
}

void AnimationFpsTimerSystem::OnUpdate() {
    const float dt = DeltaTime();
    query_->ForEach<AnimationFpsTimer, const AnimationFpsVariable>(
        [dt](eng::ecs::Entity, AnimationFpsTimer& timer, const AnimationFpsVariable& interval) {
            if (!timer.enable) {
                return;
            }
            const float t = timer.time + dt;
            // The time past the interval is dropped: a frame stays up for whole display frames.
            if (t > interval.runtime) {
                timer.time = 0;
                timer.playEnable = true;
            } else {
                timer.time = t;
                timer.playEnable = false;
            }
        });
}

}  // namespace wendle
