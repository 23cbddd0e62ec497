// The real-time preview of clips and particle systems.
#include "ui/common/widgets/AnimSimulator.h"

#include "engine/core/Engine.h"
#include "engine/gfx/Animation.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/scene/FindObjects.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

// Previews effects on real time: `Restart` gathers the scene's players and sets the start time,
// `DoUpdate` advances them, and `Stop` ends the run. The three are also registered by name in the
// UI type table, so layouts can call them. The collected lists hold handles rather than bare
// pointers, and each use checks for null because an object may go away during a preview.
void RegisterType(eng::UiTypeTable& table) {
    using T = AnimSimulator;
    table.Register<T>("AnimSimulator", {},
                      {{"Restart", [](eng::Component& c, const eng::LayoutValue&) { static_cast<T&>(c).Restart(); }},
                       {"DoUpdate", [](eng::Component& c, const eng::LayoutValue&) { static_cast<T&>(c).DoUpdate(); }},
                       {"Stop", [](eng::Component& c, const eng::LayoutValue&) { static_cast<T&>(c).Stop(); }}});
}

// Nothing reads this constant; its initialiser exists to hand `RegisterType` to the type table
// during static initialisation.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

float RealNow() { return static_cast<float>(eng::Engine::Current()->GetClock().RealtimeSinceStartup()); }

template <class T>
std::vector<eng::Ref<T>> FindAll() {
    const std::vector<T*> found = eng::FindObjectsOfType<T>();
    return {found.begin(), found.end()};
}

}  // namespace

void AnimSimulator::Restart() {
    animations_ = FindAll<eng::Animation>();
    animators_ = FindAll<eng::Animator>();
    particles_ = FindAll<eng::ParticleSystem>();
    _started = true;
    // Both times start equal, so the first `DoUpdate` measures its particle step from the restart.
    _startTime = _lastTime = RealNow();
    Pose(0);
    for (const auto& ref : particles_) {
        eng::ParticleSystem* p = ref.get();
        if (p && p->GameObject().ActiveInHierarchy()) {
            p->Simulate(0, true, true);
        }
    }
}

void AnimSimulator::DoUpdate() {
    if (!_started) {
        return;
    }
    const float now = RealNow();
    // Clips take the total time and particles the step. After a restart at 10.0 s, updates at 10.5
    // and 10.7 pose clips at 0.5 and 0.7 but simulate particles by 0.5 and 0.2.
    Pose(now - _startTime);
    for (const auto& ref : particles_) {
        eng::ParticleSystem* p = ref.get();
        if (p && p->GameObject().ActiveInHierarchy()) {
            p->Simulate(now - _lastTime, false, false);
        }
    }
    _lastTime = now;
}

void AnimSimulator::Stop() {
    if (!_started) {
        return;
    }
    // Cleared first, so the call from `OnDestroy` after an explicit `Stop` does nothing. The lists
    // are kept and stay readable until the next `Restart`.
    _started = false;
    for (const auto& ref : animations_) {
        eng::Animation* a = ref.get();
        if (a && a->clip) {
            a->Rewind();
        }
    }
    for (const auto& ref : particles_) {
        // Inactive systems are stopped as well, unlike in `DoUpdate`, since one may have been
        // deactivated during the preview.
        if (eng::ParticleSystem* p = ref.get()) {
            p->Stop();
        }
    }
}

void AnimSimulator::OnDestroy() { Stop(); }

void AnimSimulator::Pose(float time) {
    for (const auto& ref : animations_) {
        eng::Animation* a = ref.get();
        if (!a || !a->enabled() || !a->clip) {
            continue;
        }
        if (eng::AnimationState* s = a->State(a->clip->name)) {
            s->enabled = true;
            s->weight = 1;
            s->time = time;
            // Sampling comes last so that it sees the state, weight and time just set.
            a->Sample();
        }
    }
}

}  // namespace wendle
