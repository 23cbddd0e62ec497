// Keys and mouse buttons the headless client can be sent.
#pragma once

#include <cstdint>

namespace eng {

/// A key or button. Escape is the phone's back key.
enum class KeyCode : uint16_t {
    None = 0,          ///< no key
    Backspace = 8,     ///< deletes before the caret
    Tab = 9,           ///< next field
    Return = 13,       ///< ends an edit
    Escape = 27,       ///< the back key
    Space = 32,        ///< space bar
    Delete = 127,      ///< deletes after the caret
    LeftArrow = 276,   ///< caret left
    RightArrow = 275,  ///< caret right
    Mouse0 = 323,      ///< left mouse button
    Mouse1 = 324,      ///< right mouse button
    Mouse2 = 325,      ///< middle mouse button
};

}  // namespace eng
