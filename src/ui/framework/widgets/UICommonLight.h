// A light bar swept across its parent again and again.
#pragma once

#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace eng {
class RectTransform;
}

namespace wendle {

/// Takes its parent's size on creation; each time it shows, a fresh sequence of `_loop` loops
/// (−1: endless) pauses `_interval` seconds and then moves the light from `_startPos` to
/// `_endPos` over `_duration` seconds.
class UICommonLight : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::RectTransform> _rectLight;  ///< the light
    int _loop = -1;                           ///< loops; −1 endless
    eng::LoopType _loopType = eng::LoopType::Restart;
    eng::Ease _ease = eng::Ease::Linear;
    eng::Vector2 _startPos{-276, 0};  ///< where each sweep starts
    eng::Vector2 _endPos{276, 0};     ///< where it ends
    float _duration = 1;              ///< seconds of a sweep
    float _interval = 2;              ///< seconds of the pause before it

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
