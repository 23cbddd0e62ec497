// A value snapshot of a path grid that searches work on; it points at the grid's node memory.
#pragma once

#include <cmath>
#include <cstdint>

#include "ecs/pathfind/Node.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

namespace wendle {

/// The grid's geometry and a pointer to its nodes (not owned); invalid once the grid is disposed.
struct GridNative {
    Node* nodes = nullptr;
    int32_t total = 0;
    float gridSize = 0;
    eng::Vector2Int mapSize;
    eng::Vector2 anchor;
    eng::Rect rect;

    /// As `MapGrid::IsoToIndex`: not range checked.
    void IsoToIndex(eng::Vector2 p, int32_t& x, int32_t& y, int32_t& index) const {
        x = static_cast<int32_t>(std::floor((p.x - anchor.x) / gridSize));
        y = static_cast<int32_t>(std::floor((p.y - anchor.y) / gridSize));
        index = x + y * mapSize.x;
    }
    /// As `MapGrid::IndexToIso`; `index` must be valid.
    [[nodiscard]] eng::Vector2 IndexToIso(int32_t index, bool center) const {
        const float c = center ? 0.5f : 0.0f;
        const Node& n = nodes[index];
        return {(static_cast<float>(n.x) + c) * gridSize + anchor.x,
                (static_cast<float>(n.y) + c) * gridSize + anchor.y};
    }
    /// Forgets the node memory.
    void Dispose() { nodes = nullptr; }
};

}  // namespace wendle
