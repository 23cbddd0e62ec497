// A light bar swept across its parent again and again.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace eng {
class RectTransform;
class Tween;
enum class Ease : uint8_t;
enum class LoopType : uint8_t;
}  // namespace eng

namespace wendle {

/// Takes its parent's size on creation; each time it shows, a fresh sequence of `_loop` loops
/// (−1: endless) pauses `_interval` seconds and then moves the light from `_startPos` to
/// `_endPos` over `_duration` seconds.
class UICommonLight : public eng::Component {
public:
    UICommonLight();

    // ---- layout fields ----
    eng::Ref<eng::RectTransform> _rectLight;  ///< the light
    int _loop = -1;                           ///< loops; −1 endless
    eng::LoopType _loopType;                  ///< how loops repeat (restart)
    eng::Ease _ease;                          ///< the move's easing (linear)
    eng::Vector2 _startPos{-276, 0};          ///< where each sweep starts
    eng::Vector2 _endPos{276, 0};             ///< where it ends
    float _duration = 1;                      ///< seconds of a sweep
    float _interval = 2;                      ///< seconds of the pause before it

    /// The running sequence, or null.
    [[nodiscard]] eng::Tween* Sequence() const { return _sequence.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    bool CopyTo(eng::Component& copy, const eng::CloneMap& map) const override;

private:
    eng::Ref<eng::Tween> _sequence;  ///< the running sequence
};

}  // namespace wendle
