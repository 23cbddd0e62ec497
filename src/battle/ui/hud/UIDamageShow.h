// One floating number label of the battle: set from a request, then rising until it parks out of view.
#pragma once

#include <cstdint>
#include <string>

#include "battle/ui/hud/NumberTipData.h"
#include "engine/core/Life.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {
class RandomSource;
class Text;
}  // namespace eng

namespace wendle {

/// Registered as "UIDamageShow"; the damage dialog copies it from its template "textItem" and reuses it.
class UIDamageShow : public eng::Component {
public:
    static constexpr float kJitter = 0.2f;      ///< the start's scatter around the hit, each way
    static constexpr float kLift = 0.2f;        ///< the start's height above the hit
    static constexpr float kRise = 0.4f;        ///< how far a number rises before it parks
    static constexpr float kShownZ = -100;      ///< depth of a rising number
    static constexpr float kParkedZ = -100000;  ///< depth out of view

    // ---- layout fields ----
    eng::Ref<eng::Text> text;  ///< the label

    /// Shows `data` from a scattered start above its position; colour and text are written only when they may
    /// differ from the previous use.
    void SetView(const NumberTipData& data);
    /// Rises by the speed times `deltaTime`; true (parked out of view) once it has risen more than `kRise`.
    bool Move(float deltaTime);
    /// The same, but a label that finishes is only marked parked: its owner puts it out of view with `Park` at the
    /// end of the frame unless a new number has taken it meanwhile, so a label reused in the frame it finished is
    /// moved once, not twice.
    bool MoveDeferringPark(float deltaTime);
    /// Puts a label marked parked out of view; nothing for one taken again since.
    void Park();

    /// `InstanceID`: the unit of the latest use.
    [[nodiscard]] int64_t InstanceID() const { return lastData_.instanceId; }
    /// `IsDamageTip`: the current number is damage.
    [[nodiscard]] bool IsDamageTip() const { return isDamageTip_; }
    /// `__currentPosition`.
    [[nodiscard]] const eng::Vector3& CurrentPosition() const { return currentPosition_; }
    /// `__initialPosition`.
    [[nodiscard]] const eng::Vector3& InitialPosition() const { return initialPosition_; }

    /// The generator the start's scatter draws from; none: no scatter.
    void SetJitter(eng::RandomSource* jitter) { jitter_ = jitter; }
    /// The world-to-local matrix of the label's parent, kept current by its owner each frame, so a move is one
    /// multiplication rather than a walk up the parent chain; none: the label asks its transform.
    void SetParentSpace(const eng::Matrix4x4* worldToParent) { worldToParent_ = worldToParent; }

private:
    void PutAt(const eng::Vector3& world);

    eng::Vector3 initialPosition_;  ///< `__initialPosition`
    eng::Vector3 currentPosition_;  ///< `__currentPosition`
    NumberTipData lastData_;        ///< `__lastData`: all zero before the first use
    float moveSpeed_ = 0.6f;        ///< `__moveSpeed`: world units per second
    bool isDamageTip_ = false;      ///< `__isDamageTip`
    bool parkPending_ = false;      // finished, not yet put out of view
    std::string valueText_;         // the label's text buffer, reused for every amount
    eng::RandomSource* jitter_ = nullptr;
    const eng::Matrix4x4* worldToParent_ = nullptr;
};

}  // namespace wendle
