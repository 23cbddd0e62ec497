// The kinds of island marker on the sea map.
#pragma once

#include <cstdint>

namespace wendle {

/// `PlayerInfoDefine`: what a sea-map marker stands for.
enum class PlayerInfoDefine : int32_t {
    My = 0,          ///< the own island
    Search = 1,      ///< the search island, which finds a random opponent
    PLayerList = 2,  ///< a player of the server's list (sic)
    AI = 3,          ///< an AI island
    Activity = 4,    ///< an open activity's island
};

}  // namespace wendle
