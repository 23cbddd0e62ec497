// The player's own place in the world-map ranking, with the top places kept for players above the minimum score.
#pragma once

#include <cstdint>

namespace wendle {

enum class ERankType : int32_t;

/// The own place as the ranking page and the reward list show it.
struct SlgOnRankPlace {
    static constexpr int32_t kUnrankedPlace = 10000;  ///< the place whose reward an unranked player is shown

    int32_t shown = 0;        ///< the place shown; 0 unranked
    int32_t rewardPlace = 0;  ///< the place whose rewards are shown
    int64_t score = 0;        ///< the own score

    /// The reserved top places (element 0 of `slgtopranklimit`); 0 without the setting.
    [[nodiscard]] static int32_t TopCount();
    /// The minimum score of a reserved place (element 1 of `slgtopranklimit`); 0 without the setting.
    [[nodiscard]] static int64_t MinScore();

    /// The own place of `type` from the last rank reply. Below the minimum score the player's place moves down past
    /// the `addEmpty` reserved places left empty.
    [[nodiscard]] static SlgOnRankPlace Own(ERankType type, int32_t addEmpty);
};

}  // namespace wendle
