// The rewards of a sign-in reply flying from the screen to the hall's counters.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector2.h"

namespace wendle {

struct JCItemData;
struct PropMoveData;

/// One flying item per reward, in order, from the screen's own position; a hero card (kind 81) flies as its card.
class RewardFlyOut {
public:
    static constexpr float kGapSeconds = 0.05F;  ///< between two launches

    /// The flying items for `rewards`, starting at `startPos`.
    [[nodiscard]] static std::vector<std::shared_ptr<PropMoveData>> Moves(
        const std::vector<std::shared_ptr<JCItemData>>& rewards, eng::Vector2 startPos);
    /// Flies them with the hall's fly-out overlay, with no end callback; nothing for no rewards.
    static void Play(const std::vector<std::shared_ptr<JCItemData>>& rewards, eng::Vector2 startPos);
};

}  // namespace wendle
