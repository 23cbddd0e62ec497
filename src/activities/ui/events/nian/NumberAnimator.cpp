// A count-up on a text: its layout fields, its rounding and its routine.
#include "activities/ui/events/nian/NumberAnimator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

// Counts a text from one whole number to another and offers the three fields that steer the count
// to the layout. StartAnimation takes the text from its own object, ends any running count and
// starts AnimateNumber, which draws one value a frame through ValueAt. The routine reads
// targetText and duration again on every frame, but scaleFactor only once, at its start.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = NumberAnimator;
    table.Register<T>("NumberAnimator", {MemberComponentRef<eng::Text, &T::targetText>("targetText", "Text"),
                                         Number<T>(
                                             "duration", [](const T& t) { return t.duration; },
                                             [](T& t, double v) { t.duration = static_cast<float>(v); }),
                                         Number<T>(
                                             "scaleFactor", [](const T& t) { return t.scaleFactor; },
                                             [](T& t, double v) { t.scaleFactor = static_cast<float>(v); })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

int64_t NumberAnimator::ValueAt(int32_t startValue, int32_t endValue, float t) {
    const double share = std::clamp(static_cast<double>(t), 0.0, 1.0);
    // Both ends are widened to double before the subtraction, so the distance between two far
    // 32-bit values cannot overflow. From 10 to 15 at share 0.5 this gives 12.5, which is shown as
    // 12.
    const double v = static_cast<double>(startValue) + share * (static_cast<double>(endValue) - startValue);
    // The default rounding mode rounds halves to the even neighbour.
    return static_cast<int64_t>(std::nearbyint(v));
}

void NumberAnimator::StartAnimation(int32_t startValue, int32_t endValue, const std::string& prefix) {
    targetText = GameObject().GetComponent<eng::Text>();
    if (!targetText) {
        eng::Logger::Write(eng::LogType::Warning, "No Text Component attached to " + GameObject().name());
        return;
    }
    // An earlier count has to end first, or two routines would write the same text in turn.
    StopAllRoutines();
    StartRoutine(AnimateNumber(startValue, endValue, prefix));
}

// The prefix is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first suspension.
eng::Routine NumberAnimator::AnimateNumber(int32_t startValue, int32_t endValue, std::string prefix) {
    counting_ = true;
    eng::Transform& tr = transform();
    const eng::Vector3 originalScale = tr.localScale();
    if (eng::Text* t = targetText.get()) {
        t->SetText(prefix + std::to_string(startValue));
    }
    tr.SetLocalScale(originalScale * scaleFactor);
    float elapsed = 0;
    // A duration of zero or less skips the loop, so the end value appears at once.
    while (elapsed < duration) {
        const float share = duration > 0 ? elapsed / duration : 1.0f;
        if (eng::Text* t = targetText.get()) {
            t->SetText(prefix + std::to_string(ValueAt(startValue, endValue, share)));
        }
        elapsed += static_cast<float>(eng::Time::deltaTime());
        co_await eng::NextFrame{};
    }
    // Inside the loop the share stays below 1, so the exact end value has to be written here.
    if (eng::Text* t = targetText.get()) {
        t->SetText(prefix + std::to_string(endValue));
    }
    tr.SetLocalScale(originalScale);
    counting_ = false;
}

}  // namespace wendle
