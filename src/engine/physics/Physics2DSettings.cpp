// The flat-physics settings a scene carries: its gravity, and their registration by type name.
#include "engine/physics/Physics2DSettings.h"

#include <array>

#include "engine/physics/Physics2D.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace eng {

// Lets layouts read and write the gravity as two numbers, and swaps it with the one in force as
// the component comes and goes. Enabling saves the current gravity before setting its own;
// disabling puts the saved one back.
void Physics2DSettings::RegisterType(UiTypeTable& table) {
    using S = Physics2DSettings;
    table.Register<S>("Physics2DSettings", {fields::Vector<S, 2>(
                                               "gravity",
                                               [](const S& s) {
                                                   return std::array<float, 2>{s.gravity.x, s.gravity.y};
                                               },
                                               [](S& s, std::array<float, 2> v) {
                                                   s.gravity = {v[0], v[1]};
                                               })});
}

void Physics2DSettings::OnEnable() {
    // Must be read before the set below, or the component would save its own value. With (0,
    // -9.81) in force and (0, -20) here, disabling brings back (0, -9.81).
    before_ = Physics2D::Gravity();
    applied_ = true;
    Physics2D::SetGravity(gravity);
}

void Physics2DSettings::OnDisable() {
    // Without a matching enable, `before_` holds no saved gravity, so nothing is written.
    if (applied_) {
        applied_ = false;
        Physics2D::SetGravity(before_);
    }
}

}  // namespace eng
