// Advancing the frames of unit and building sprite layers: the facing column, the rows of the
// current action and looping movies.
#pragma once

#include <cstdint>

#include "engine/ecs/System.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace wendle {

/// A sheet column of a facing and whether it is drawn mirrored.
struct TowardIndex {
    int32_t column = 0;     ///< sheet column
    bool mirrored = false;  ///< drawn mirrored
    [[nodiscard]] bool operator==(const TowardIndex&) const = default;
};

/// Advances the frames of item sprite layers on their clock's ticks. A facing layer shows the
/// column of the unit's facing in the rows of its action (cycling through them), a movie layer
/// its next frame; still layers stay. It runs in `GamePresentationGroup`.
class SequenceFramesLoopSystem final : public eng::ecs::SystemBase {
public:
    /// The column of `angle` among `towardsCount` facings of `angleOfPerToward` degrees: the
    /// angle truncated and wrapped to 0..359, divided and rounded half to even; an index past the
    /// facing list (or a count without one) takes entry 0.
    [[nodiscard]] static TowardIndex CalcTowardIndex(int32_t angle, float angleOfPerToward, int32_t towardsCount);
    /// The pivot of a trimmed frame: `pivot` is a fraction of the untrimmed `sourceSize` (y up)
    /// and `rect` the frame's place inside it; mirrored frames take 1 − x.
    [[nodiscard]] static eng::Vector2 SpritePivot(eng::Vector2 pivot, eng::Vector2 sourceSize, eng::Rect rect,
                                                  bool flipX);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* query_ = nullptr;
};

}  // namespace wendle
