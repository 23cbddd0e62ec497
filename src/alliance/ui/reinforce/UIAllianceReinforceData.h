// The member a reinforcement dialog sends units to.
#pragma once

#include <cstdint>
#include <string>

namespace wendle {

/// The context of the reinforcement dialog.
class UIAllianceReinforceData {
public:
    int64_t playerId = 0;
    std::string name;
    int32_t lev = 0;
    int32_t vipLev = 0;
};

}  // namespace wendle
