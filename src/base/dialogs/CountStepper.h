// A chosen count held between 0 and a limit, moved by a dialog's minus and plus buttons and its slider (the
// promotion and multi-create dialogs).
#pragma once

#include <cstdint>
#include <functional>

namespace eng {
class Slider;
}

namespace wendle::count_stepper {

/// Places `slider` at `count` of `limit` without a notification; a limit of 0 places it at 0.
void Place(eng::Slider* slider, int32_t count, int32_t limit);

/// One press of minus (`by` below 0) or plus: `count` one down, held at 0, or one up, held at `limit`; then
/// `updateNumber` redraws the count and `placeSlider` the slider.
void Press(int32_t& count, int32_t limit, int32_t by, const std::function<void()>& placeSlider,
           const std::function<void()>& updateNumber);

/// A slider move to `value`: nothing for a limit of 0; else `count` becomes the value's share of `limit`, a share
/// below one goes back to 0 with `placeSlider`, and `updateNumber` redraws the count.
void Slide(float value, int32_t& count, int32_t limit, const std::function<void()>& placeSlider,
           const std::function<void()>& updateNumber);

}  // namespace wendle::count_stepper
