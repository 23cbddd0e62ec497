// The context payload of the alliance reinforcement dialog, which the chat and alliance-war rows open: the player.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace wendle {

/// Who receives the reinforcement.
struct UIAllianceReinforceData {
    int64_t playerId = 0;
    std::string name;
    int32_t lev = 0;
    int32_t vipLev = 0;

    UIAllianceReinforceData() = default;
    UIAllianceReinforceData(int64_t id, std::string n, int32_t level, int32_t vip)
        : playerId(id), name(std::move(n)), lev(level), vipLev(vip) {}
};

}  // namespace wendle
