// A chosen count held between 0 and a limit.
#include "base/dialogs/CountStepper.h"

#include <algorithm>

#include "engine/ui/Slider.h"

namespace wendle::count_stepper {

void Place(eng::Slider* slider, int32_t count, int32_t limit) {
    if (!slider) {
        return;
    }
    // Set without a notification: the count already holds, reading it back through the slider could round it down,
    // and no flag has to skip the notification (one set by a button that leaves the slider where it is would
    // swallow the next drag). A limit of 0 leaves the slider at 0 instead of dividing by it.
    slider->SetValueWithoutNotify(limit > 0 ? (1.0f / static_cast<float>(limit)) * static_cast<float>(count) : 0.0f);
}

void Press(int32_t& count, int32_t limit, int32_t by, const std::function<void()>& placeSlider,
           const std::function<void()>& updateNumber) {
    count = by < 0 ? std::max(count - 1, 0) : std::min(count + 1, limit);
    updateNumber();
    placeSlider();
}

void Slide(float value, int32_t& count, int32_t limit, const std::function<void()>& placeSlider,
           const std::function<void()>& updateNumber) {
    if (limit <= 0) {
        return;
    }
    count = static_cast<int32_t>(value * static_cast<float>(limit));
    if (count <= 0) {
        count = 0;
        placeSlider();
    }
    updateNumber();
}

}  // namespace wendle::count_stepper
