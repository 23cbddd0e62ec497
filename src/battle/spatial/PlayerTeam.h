// One side's units as the spatial index holds them: tree points and the units sharing them.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/spatial/Node.h"

namespace wendle {

/// Slot i of `datas` describes tree point i, whose position is `positions[i]`.
struct PlayerTeam {
    static constexpr int MAX_UNIT_COUNT_PER_TEAM = 2048;

    PlayerTeam()
        : datas(MAX_UNIT_COUNT_PER_TEAM),
          positions(MAX_UNIT_COUNT_PER_TEAM),
          tags(MAX_UNIT_COUNT_PER_TEAM),
          overlapNodes(MAX_UNIT_COUNT_PER_TEAM) {}

    std::vector<kd::Node> datas;
    std::vector<eng::Vector2> positions;
    /// Slot i: what the common checker reads of `datas[i]`, for the tree to carry with the point.
    std::vector<uint32_t> tags;
    int32_t countSole = 0;  ///< tree points in use
    /// Bit `group % 64` is set when a tree point of that item group is injured: a search for the
    /// injured of groups whose bits are all clear can find nothing.
    uint64_t injuredGroups = 0;
    std::vector<kd::OverlapNode> overlapNodes;
    int32_t countOverlap = 0;  ///< overlap entries in use
};

}  // namespace wendle
