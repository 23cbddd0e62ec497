// Counting down life timelines.
#include "ecs/motion/LifeTimelineSystem.h"

#include "ecs/core/GlobalSetting.h"
#include "ecs/Lifetime.gen.h"

namespace wendle {

// Takes one logic step off each enabled timeline whose life is not negative, and keeps `alive`
// true only while some life is left.
void LifeTimelineSystem::OnCreate() { timelines_ = &GetQuery(eng::ecs::QueryDesc().With<LifeTimeline>()); }

void LifeTimelineSystem::OnUpdate() {
    timelines_->ForEach<LifeTimeline>([](eng::ecs::Entity, LifeTimeline& t) {
        // A life that has dropped below zero is skipped here as well, so its `alive` stays false
        // until something writes it.
        if (t.enable && !(t.life < 0)) {
            t.life -= GlobalSetting::LOGIC_ELAPSE;
            t.alive = t.life > 0;
        }
    });
}

}  // namespace wendle
