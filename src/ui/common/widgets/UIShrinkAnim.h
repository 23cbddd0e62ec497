// Moves UI nodes between their normal places and their shrunk ones, by a ratio animated over time.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"

namespace eng {
class RectTransform;
}  // namespace eng

namespace wendle {

/// Ratio 0 is the normal layout, 1 the shrunk one: each node stands at its `BasePos` plus its
/// `Offset` times the ratio. `SetState` animates the ratio towards its target by one frame task:
/// a full shrink takes `ShrinkAnimTime`, a full revert `RevertAnimTime`, whatever the frame rate.
/// The task ends when the component is disabled and starts again when it is enabled off target.
class UIShrinkAnim : public eng::Component {
public:
    /// One animated node.
    struct AnimItem {
        eng::Ref<eng::RectTransform> Node;  ///< the node moved (skipped when unset)
        eng::Vector2 Offset;                ///< its displacement when fully shrunk
        eng::Vector2 BasePos;               ///< its anchored position, recorded on first use
    };

    // ---- layout fields ----
    std::vector<AnimItem> AnimNodes;  ///< the nodes moved
    float ShrinkAnimTime = 1;         ///< seconds from 0 to 1 (0 or less: at once)
    float RevertAnimTime = 0.5f;      ///< seconds from 1 to 0 (0 or less: at once)
    bool RealTime = true;             ///< steps by unscaled frame time (else by game time)

    /// Aims at the shrunk layout (`shrink`) or the normal one; a new target restarts the
    /// animation from the current ratio.
    void SetState(bool shrink);
    /// The current ratio.
    [[nodiscard]] float CurRatio() const { return _curRatio; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetRatio(float r);
    void StartAnim();
    void StopAnim();
    eng::Routine Animate();

    float _destRatio = 0;      ///< the target ratio
    float _curRatio = 0;       ///< the ratio shown
    bool _inited = false;      ///< the nodes' base positions are recorded
    eng::RoutineHandle anim_;  ///< the running animation, or none
};

}  // namespace wendle
