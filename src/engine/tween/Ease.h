// Easing curves: how far along its change a tween is at a fraction of its time.
#pragma once

#include <cstdint>

namespace eng {

/// The curves tweens move by. `Unset` takes the manager's default (out-quad unless set).
enum class Ease : uint8_t {
    Unset,   ///< the default ease
    Linear,  ///< constant speed
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,  ///< overshoot by `overshoot` (1.70158 by default)
};

/// The eased value of `t` in [0, 1] (clamped): 0 at 0 and 1 at 1 for every curve; back
/// curves pass outside [0, 1] in between. `Unset` evaluates as out-quad.
[[nodiscard]] float EaseValue(Ease ease, float t, float overshoot = 1.70158f);

}  // namespace eng
