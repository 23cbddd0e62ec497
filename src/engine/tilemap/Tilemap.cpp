// Painted cells, their bounds and the world-to-cell conversions of a rectangular layout.
#include "engine/tilemap/Tilemap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Transform.h"

namespace eng {

namespace {

int32_t CellOf(float world, float origin, float size) {
    if (!(size > 0)) {
        return 0;  // a flat axis (or a bad size) has one layer of cells
    }
    const double c = std::floor((static_cast<double>(world) - origin) / size);
    // Far-off or non-finite positions pin to the representable range instead of overflowing.
    if (!(c >= std::numeric_limits<int32_t>::min())) {
        return c > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
    }
    if (c > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(c);
}

}  // namespace

void Tilemap::SetTile(Vector3Int cell, bool painted) {
    if (!painted) {
        tiles_.erase(cell);
        return;
    }
    tiles_.insert(cell);
    if (bounds_.Contains(cell)) {
        return;
    }
    if (bounds_.size.x <= 0 || bounds_.size.y <= 0 || bounds_.size.z <= 0) {
        bounds_ = BoundsInt{cell, {1, 1, 1}};
        return;
    }
    const Vector3Int lo{std::min(bounds_.xMin(), cell.x), std::min(bounds_.yMin(), cell.y),
                        std::min(bounds_.zMin(), cell.z)};
    const Vector3Int hi{std::max(bounds_.xMax(), cell.x + 1), std::max(bounds_.yMax(), cell.y + 1),
                        std::max(bounds_.zMax(), cell.z + 1)};
    bounds_ = BoundsInt{lo, {hi.x - lo.x, hi.y - lo.y, hi.z - lo.z}};
}

void Tilemap::CompressBounds() {
    if (tiles_.empty()) {
        bounds_ = BoundsInt{};
        return;
    }
    Vector3Int lo{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(),
                  std::numeric_limits<int32_t>::max()};
    Vector3Int hi{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min(),
                  std::numeric_limits<int32_t>::min()};
    for (const Vector3Int& c : tiles_) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
    }
    bounds_ = BoundsInt{lo, {hi.x - lo.x + 1, hi.y - lo.y + 1, hi.z - lo.z + 1}};
}

Vector3Int Tilemap::WorldToCell(Vector3 world) const {
    const Vector3 origin = transform().position();
    return {CellOf(world.x, origin.x, cellSize.x), CellOf(world.y, origin.y, cellSize.y),
            CellOf(world.z, origin.z, cellSize.z)};
}

Vector3 Tilemap::GetCellCenterWorld(Vector3Int cell) const {
    const Vector3 origin = transform().position();
    return {origin.x + cellSize.x * (static_cast<float>(cell.x) + 0.5f),
            origin.y + cellSize.y * (static_cast<float>(cell.y) + 0.5f),
            origin.z + cellSize.z * (static_cast<float>(cell.z) + 0.5f)};
}

}  // namespace eng
