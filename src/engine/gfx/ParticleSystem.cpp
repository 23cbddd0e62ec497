// A particle system's playback clock: simulate, play and stop, alone or with its children.
#include "engine/gfx/ParticleSystem.h"

#include <vector>

#include "engine/scene/SceneObject.h"

namespace eng {

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    std::vector<ParticleSystem*> all;
    GameObject().GetComponentsInChildren<ParticleSystem>(all, true);
    for (ParticleSystem* p : all) {
        // Below this one only systems on active objects count; this one runs whatever its object says.
        if (p == this || p->GameObject().ActiveInHierarchy()) {
            f(*p);
        }
    }
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    const float step = t > 0 ? t : 0;
    ForEach(withChildren, [&](ParticleSystem& p) {
        if (restart) {
            p.time_ = 0;
        }
        p.time_ += step;
        p.state_ = PlayState::Paused;
    });
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) { p.state_ = PlayState::Playing; });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        p.state_ = PlayState::Stopped;
        p.time_ = 0;
    });
}

}  // namespace eng
