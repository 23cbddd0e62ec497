// A count-up on a text: from one whole number to another over a few seconds, the text enlarged while it counts.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace wendle {

/// Sits on the object of the text it counts. The count runs as a routine of this component, so hiding the object
/// stops it where it is (the text keeps its enlargement until the next start or a caller's reset).
class NumberAnimator : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> targetText;  ///< the counted text, taken from this object at each start
    float duration = 3;              ///< seconds of the count
    float scaleFactor = 1.5f;        ///< enlargement while counting

    /// Counts the text from `startValue` to `endValue`, each step shown after `prefix`. Without a text on the
    /// object it logs a warning and counts nothing.
    void StartAnimation(int32_t startValue, int32_t endValue, const std::string& prefix);

    /// The value shown at share `t` (clamped to 0..1) of the way, rounded to the nearest whole number, halves to
    /// the even neighbour.
    [[nodiscard]] static int64_t ValueAt(int32_t startValue, int32_t endValue, float t);
    /// Whether a count is running.
    [[nodiscard]] bool Counting() const { return counting_; }

protected:
    void OnDisable() override { counting_ = false; }

private:
    eng::Routine AnimateNumber(int32_t startValue, int32_t endValue, std::string prefix);

    bool counting_ = false;
};

}  // namespace wendle
