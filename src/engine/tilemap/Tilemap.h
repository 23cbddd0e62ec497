// A rectangular grid of painted cells on a scene object: its cell bounds, its cell size, its colour and the cells
// own tints, and the conversions between world positions and cells.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/scene/Component.h"

namespace eng {

/// A box of cells: its lowest corner and its extent on each axis; the highest corner
/// (`xMax` …) lies just outside it.
struct BoundsInt {
    Vector3Int position;  ///< lowest corner
    Vector3Int size;      ///< extent in cells

    [[nodiscard]] constexpr int32_t xMin() const { return position.x; }
    [[nodiscard]] constexpr int32_t yMin() const { return position.y; }
    [[nodiscard]] constexpr int32_t zMin() const { return position.z; }
    [[nodiscard]] constexpr int32_t xMax() const { return position.x + size.x; }
    [[nodiscard]] constexpr int32_t yMax() const { return position.y + size.y; }
    [[nodiscard]] constexpr int32_t zMax() const { return position.z + size.z; }
    /// Whether the cell lies inside (lowest corner in, highest corner out).
    [[nodiscard]] constexpr bool Contains(Vector3Int c) const {
        return c.x >= xMin() && c.x < xMax() && c.y >= yMin() && c.y < yMax() && c.z >= zMin() && c.z < zMax();
    }
    [[nodiscard]] constexpr bool operator==(const BoundsInt&) const = default;
};

/// Cells of a rectangular layout, painted or not. The grid's origin is its object's world position;
/// cell (0, 0, 0) spans [origin, origin + cellSize). Painting a cell grows the bounds to hold it;
/// `CompressBounds` shrinks them back to the painted cells. Layouts give "cellSize" and "painted",
/// a list of boxes [x, y, width, height] on layer 0; a copy (`Instantiate`) keeps every cell.
class Tilemap final : public Component {
public:
    /// The most cells one layout may paint: a layout is outside data.
    static constexpr int64_t kMaxLayoutCells = int64_t{1} << 20;

    /// World size of one cell; x and y must be positive for the conversions.
    Vector3 cellSize{1, 1, 0};
    /// The colour the whole map is drawn with, times each cell's tint (layouts give "color").
    Color color{1, 1, 1, 1};

    [[nodiscard]] const BoundsInt& cellBounds() const { return bounds_; }
    /// Sets the bounds outright (painted cells outside them stay painted).
    void SetCellBounds(const BoundsInt& bounds) {
        bounds_ = bounds;
        ++revision_;
    }
    /// Grows whenever the painted cells or the bounds change, so a reader may keep what it derived from them.
    [[nodiscard]] uint64_t Revision() const { return revision_; }

    /// Paints the cell (`painted` true) or clears it.
    void SetTile(Vector3Int cell, bool painted = true);
    [[nodiscard]] bool HasTile(Vector3Int cell) const { return tiles_.contains(cell); }
    [[nodiscard]] size_t TileCount() const { return tiles_.size(); }
    /// Tints one cell; white is no tint. A tint stays with its cell whether the cell is painted or not.
    void SetColor(Vector3Int cell, Color tint);
    /// The cell's tint: white for a cell never tinted.
    [[nodiscard]] Color GetColor(Vector3Int cell) const;
    /// The colour a cell is drawn with: the map's colour times the cell's tint.
    [[nodiscard]] Color DrawnColor(Vector3Int cell) const;
    /// Every painted cell, by layer, then row, then column.
    [[nodiscard]] std::vector<Vector3Int> PaintedCells() const;
    /// Shrinks (or grows) the bounds to the smallest box holding every painted cell; empty bounds
    /// at the origin when nothing is painted.
    void CompressBounds();

    /// The cell that holds a world position (floor per axis; z is 0 when the cell depth is 0).
    [[nodiscard]] Vector3Int WorldToCell(Vector3 world) const;
    /// The world position of a cell's centre.
    [[nodiscard]] Vector3 GetCellCenterWorld(Vector3Int cell) const;

protected:
    bool CopyTo(Component& copy, const CloneMap& map) const override;

private:
    struct CellHash {
        size_t operator()(const Vector3Int& c) const noexcept {
            uint64_t h = static_cast<uint32_t>(c.x);
            h = h * 0x9E3779B97F4A7C15ULL ^ static_cast<uint32_t>(c.y);
            h = h * 0x9E3779B97F4A7C15ULL ^ static_cast<uint32_t>(c.z);
            return static_cast<size_t>(h ^ (h >> 29));
        }
    };
    BoundsInt bounds_;
    std::unordered_set<Vector3Int, CellHash> tiles_;
    std::unordered_map<Vector3Int, Color, CellHash> tints_;
    uint64_t revision_ = 0;
};

}  // namespace eng
