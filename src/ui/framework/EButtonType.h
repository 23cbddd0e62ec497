// The button that closed a confirmation dialog.
#pragma once

#include <cstdint>

namespace wendle {

/// The button that closed a confirmation dialog; `No`/`Cancel` and `Yes`/`OK` are aliases.
enum class EButtonType : int32_t {
    None = 0,     ///< the close button, or a programmatic close
    Button1 = 1,  ///< the first button ("btn0")
    No = 1,       ///< alias of `Button1`
    Cancel = 1,   ///< alias of `Button1`
    Button2 = 2,  ///< the second button ("btn1")
    Yes = 2,      ///< alias of `Button2`
    OK = 2,       ///< alias of `Button2`
};

}  // namespace wendle
