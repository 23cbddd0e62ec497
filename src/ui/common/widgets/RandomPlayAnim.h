// Plays an animation clip again and again after random pauses, while enabled.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Animation;
}  // namespace eng

namespace wendle {

/// From its enabling on, plays `Anim`'s default clip after a pause drawn uniformly from
/// [`DelayMin`, `DelayMax`] (the engine's random source), then after a new pause, and so on
/// (game time, through a timed call); disabling cancels the pending play.
class RandomPlayAnim : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Animation> Anim;  ///< the clip player (skipped while unset)
    float DelayMin = 1;             ///< shortest pause, seconds
    float DelayMax = 5;             ///< longest pause, seconds

    /// The set-up while authoring: `Anim` becomes the clip player on its own object.
    void Reset();
    /// True between a start and a stop.
    [[nodiscard]] bool Playing() const { return _play; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartPlay();
    void StopPlay();
    void PlayStep();  // the timed call
    void ScheduleNext();

    bool _play = false;  ///< started
};

}  // namespace wendle
