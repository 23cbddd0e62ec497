// GameMode: the kinds of match a game context is made for.
#pragma once

#include <cstdint>

namespace wendle::legacy {

/// The match kinds of the legacy engine.
enum class GameMode : int32_t {
    Null = 0,  ///< no particular match
    PVE = 1,   ///< a match against the computer
    Max = 2,   ///< count of the kinds; what a class without a mode answers
};

}  // namespace wendle::legacy
