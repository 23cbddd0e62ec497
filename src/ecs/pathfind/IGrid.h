// The operations a path grid offers to path searches and navigation.
#pragma once

#include <cstdint>

#include "ecs/pathfind/Node.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

namespace wendle {

/// A rectangular grid of cells in iso space with one node per cell, in index order.
class IGrid {
public:
    virtual ~IGrid() = default;

    [[nodiscard]] virtual eng::Rect GridRect() const = 0;
    [[nodiscard]] virtual eng::Vector2 Anchor() const = 0;
    [[nodiscard]] virtual eng::Vector2Int MapSize() const = 0;
    [[nodiscard]] virtual int32_t Total() const = 0;
    [[nodiscard]] virtual float GridSize() const = 0;
    /// The node memory (Total() nodes in index order).
    [[nodiscard]] virtual Node* GetPtr() = 0;
    /// The node at `index`, which must be valid.
    [[nodiscard]] virtual Node& Item(int32_t index) = 0;
    /// A copy of the node of cell (x, y), which must be valid.
    [[nodiscard]] virtual Node GetNode(int32_t x, int32_t y) const = 0;
    /// The cell under iso point `p`; not range checked.
    virtual void IsoToIndex(eng::Vector2 p, int32_t& x, int32_t& y, int32_t& index) const = 0;
    /// The iso corner (or with `center` the centre) of the cell of node `index`.
    [[nodiscard]] virtual eng::Vector2 IndexToIso(int32_t index, bool center) const = 0;
};

}  // namespace wendle
