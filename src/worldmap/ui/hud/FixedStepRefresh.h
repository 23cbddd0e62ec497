// A routine that calls a widget's refresh at every fixed physics step, for the HUD widgets that follow the camera.
#pragma once

#include "engine/routine/Routine.h"

namespace wendle {

/// Calls `(widget->*refresh)()` after each fixed physics step until the routine is stopped (its widget's routines
/// stop when the widget is disabled or destroyed).
template <class T>
eng::Routine EveryFixedStep(T* widget, void (T::*refresh)()) {
    for (;;) {
        co_await eng::WaitForFixedUpdate{};
        (widget->*refresh)();
    }
}

}  // namespace wendle
