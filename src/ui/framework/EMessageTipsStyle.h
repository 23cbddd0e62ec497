// The styles of the message stream's lines, each with its colour.
#pragma once

#include <cstdint>

namespace wendle {

/// The style of a message line; a value not listed shows in the colour of `IDLE`.
enum class EMessageTipsStyle : int32_t {
    WEAPON_D = 1,   ///< (184, 192, 192)
    WEAPON_C = 2,   ///< (7, 255, 0)
    WEAPON_B = 3,   ///< (18, 191, 248)
    WEAPON_A = 4,   ///< (236, 40, 234)
    WEAPON_S = 5,   ///< (247, 180, 19)
    NORMAL = 1000,  ///< (255, 255, 255)
    AWARD = 1001,   ///< (102, 255, 0)
    WARING = 1002,  ///< (255, 204, 0) (sic)
    ERROR = 1003,   ///< (255, 51, 0)
    IDLE = 1004,    ///< (0, 255, 255), also the colour of any value not listed
};

}  // namespace wendle
