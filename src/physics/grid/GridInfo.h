// GridInfo: one cell of the collision world's grid, its colliders and the union masks that let a
// search skip it whole.
#pragma once

#include <cstdint>

namespace wendle {

class GridNode;

/// A cell one unit wide. Mask and CampMask are the unions over the cell's colliders with a
/// non-zero Mask, TargetMask and TargetCampMask those over its colliders with a non-zero
/// TargetMask; a cell without colliders has all four 0.
struct GridInfo {
    GridNode* Nodes = nullptr;    ///< the cell's colliders, newest first
    uint32_t CampMask = 0;        ///< camps of the colliders that are something
    uint32_t Mask = 0;            ///< detection kinds the colliders are
    uint32_t TargetCampMask = 0;  ///< camps targeted by the colliders that detect something
    uint32_t TargetMask = 0;      ///< detection kinds the colliders detect
};

}  // namespace wendle
