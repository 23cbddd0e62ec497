// One cell of a KD tree, handed out by the tree's node pool.
#pragma once

#include <cstdint>

#include "battle/spatial/KDBounds.h"

namespace wendle {

/// A cell: its split (axis -1 for a leaf), children and the range of permutation entries it holds.
struct KDNode {
    int32_t partitionAxis = -1;       ///< 0 x, 1 y, -1 leaf
    float partitionCoordinate = 0;    ///< the splitting coordinate on that axis
    KDNode* negativeChild = nullptr;  ///< the cell below the coordinate
    KDNode* positiveChild = nullptr;  ///< the cell at or above it
    int32_t start = 0;                ///< first permutation entry of the cell
    int32_t end = 0;                  ///< one past its last
    KDBounds bounds;                  ///< the cell's box

    [[nodiscard]] int32_t Count() const { return end - start; }
    [[nodiscard]] bool Leaf() const { return partitionAxis == -1; }
};

}  // namespace wendle
