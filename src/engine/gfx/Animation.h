// The legacy clip player (states by clip name, sampling, rewinding) and the animator.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/AnimationClip.h"
#include "engine/scene/Component.h"

namespace eng {

/// How one clip of a clip player is played: switched on or off, its blend weight and where in
/// the clip it stands.
struct AnimationState {
    std::string name;       ///< the name the player knows the clip by
    AnimationClipPtr clip;  ///< the clip
    bool enabled = false;   ///< it plays (and is sampled)
    float weight = 0;       ///< blend weight, 0..1
    float time = 0;         ///< seconds into the clip
};

/// One enabled state as the player last sampled it.
struct SampledClip {
    std::string name;  ///< the state's name
    float time = 0;    ///< where it was sampled
    float weight = 0;  ///< with what weight
};

/// Plays clips by name: the default clip `clip` and those added with `AddClip`, each through its
/// state. Headless there are no curves: a state's time moves only when it is set, and `Sample`
/// records what would have been posed, so callers can see it.
class Animation final : public Component {
public:
    AnimationClipPtr clip;  ///< the default clip, or null

    /// Lets the player play `c` by `name` (replacing a clip of that name); a null clip or an
    /// empty name adds nothing.
    void AddClip(AnimationClipPtr c, std::string name);
    /// The state of the clip called `name` (the default clip by its own name, or one added),
    /// made on first request and kept with the player; null when it knows no clip of that name.
    [[nodiscard]] AnimationState* State(std::string_view name);
    /// Plays the default clip from its start at full weight, every other state switched off;
    /// false (nothing changes) without a default clip.
    bool Play();
    /// True while some state is enabled.
    [[nodiscard]] bool IsPlaying() const;
    /// Seconds of the clip the player is on now: the first enabled state's (in the order states
    /// were made), else the default clip's, which an object plays from the start; 0 without either.
    /// A clip player has a single layer, so this is its first layer's current state.
    [[nodiscard]] float CurrentStateLength() const;
    /// Puts every state back to the start of its clip.
    void Rewind();
    /// Poses the object as the enabled states say now (recorded in `LastSample`).
    void Sample();
    /// The enabled states at the last `Sample`, in the order their states were made.
    [[nodiscard]] const std::vector<SampledClip>& LastSample() const { return lastSample_; }
    /// Samples taken so far.
    [[nodiscard]] uint32_t SampleCount() const { return samples_; }
    /// Times `Play` started the default clip.
    [[nodiscard]] uint32_t PlayCount() const { return plays_; }

protected:
    /// A copy plays the same clips (the default and the added ones); its states start afresh.
    bool CopyTo(Component& copy, const CloneMap& map) const override;

private:
    struct Named {
        std::string name;
        AnimationClipPtr clip;
    };
    std::vector<Named> clips_;           // added clips, by name
    std::deque<AnimationState> states_;  // made on first request, in that order; never moved
    std::vector<SampledClip> lastSample_;
    uint32_t samples_ = 0;
    uint32_t plays_ = 0;
};

/// Plays the states of a controller.
class Animator final : public Component {
public:
    AnimatorControllerPtr runtimeAnimatorController;  ///< the controller, or null
};

}  // namespace eng
