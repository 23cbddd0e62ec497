// A layout component that blinks an effect object: on for a while, off for a while, for as long as it is active.
#pragma once

#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}

namespace wendle {

/// Registered as "RepeatingEffect". Waits in game time; the settings are read at every wait, so a change takes
/// effect at the next phase.
class RepeatingEffect : public eng::Component {
public:
    // ---- layout fields ----
    float duration = 1.5f;              ///< seconds the effect stays on
    float interval = 2.0f;              ///< seconds the effect stays off
    bool autoStart = true;              ///< start whenever the component becomes active
    eng::Ref<eng::SceneObject> effect;  ///< the object switched on and off

    /// Registers the layout type (once).
    static void RegisterClass();

    /// Starts the blink unless it runs.
    void StartEffect();
    /// Stops the blink; the effect keeps the visibility it has now.
    void StopEffect();
    /// The blink runs.
    [[nodiscard]] bool IsPlaying() const { return static_cast<bool>(_playRoutine); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Waits `duration`, then off for `interval` and on for `duration`, without end.
    eng::Routine PlayRoutine();

    eng::RoutineHandle _playRoutine;  ///< the running blink, or none
};

}  // namespace wendle
