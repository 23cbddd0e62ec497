// One team that defends a system city, as its defender list shows it.
#pragma once

#include <cstdint>
#include <string>

namespace wendle {

/// A value record: the team's place in the city's list, its owner's name and its totals.
struct SysCityDefendInfo {
    int32_t sqNum = 0;      ///< place in the city's list of teams, from 1
    std::string userName;   ///< the owner's name, or the generic defender name for an unknown owner
    int32_t teamCnt = 0;    ///< living soldiers of the team
    int32_t attackCnt = 0;  ///< total attack of the team
};

}  // namespace wendle
