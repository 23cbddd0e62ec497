// Drives the scene's animation clips and particle systems by real time, whatever the game clock
// does, for previewing effects.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Animation;
class Animator;
class ParticleSystem;
}  // namespace eng

namespace wendle {

/// `Restart` takes every clip player, animator and particle system on the active objects of the
/// scene and puts them at time 0; each `DoUpdate` then poses the clips at the real time since the
/// restart and moves the particle systems on by the real time since the last call; `Stop` rewinds
/// and stops them. The animators are collected but not driven. It stops itself when destroyed.
class AnimSimulator : public eng::Component {
public:
    void Restart();
    void DoUpdate();
    void Stop();
    /// True between `Restart` and `Stop`.
    [[nodiscard]] bool Started() const { return _started; }
    /// What the last `Restart` found.
    [[nodiscard]] const std::vector<eng::Ref<eng::Animation>>& Animations() const { return animations_; }
    [[nodiscard]] const std::vector<eng::Ref<eng::Animator>>& Animators() const { return animators_; }
    [[nodiscard]] const std::vector<eng::Ref<eng::ParticleSystem>>& Particles() const { return particles_; }

protected:
    void OnDestroy() override;

private:
    // Every enabled clip player with a clip: its clip's state on, full weight, at `time`, sampled.
    void Pose(float time);

    std::vector<eng::Ref<eng::Animation>> animations_;      ///< clip players found
    std::vector<eng::Ref<eng::Animator>> animators_;        ///< animators found (not driven)
    std::vector<eng::Ref<eng::ParticleSystem>> particles_;  ///< particle systems found
    float _startTime = 0;                                   ///< real time since start-up at the restart
    float _lastTime = 0;                                    ///< real time since start-up at the last step
    bool _started = false;                                  ///< between a restart and a stop
};

}  // namespace wendle
