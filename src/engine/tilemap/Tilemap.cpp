// Painted cells, their bounds and the world-to-cell conversions of a rectangular layout.
#include "engine/tilemap/Tilemap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/FloatMath.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace eng {

namespace {

// Keeps a sparse set of painted cells with a bounding box and a sparse map of tints, and converts
// between world positions and cells on a per-axis grid. Layout data enters through the field
// setter, which checks a list of boxes and paints them cell by cell; it leaves through the getter,
// which sorts the cells and joins neighbours into boxes again. Painting only ever grows the
// bounds, and compressing recomputes them from the cells. Changes to cells or bounds move a
// revision counter, which cached readers can compare.
int32_t CellOf(float world, float origin, float size) {
    if (!(size > 0)) {
        return 0;  // a flat axis (or a bad size) has one layer of cells
    }
    // Floor, not truncation, keeps cells even across the origin: with origin 0 and size 1, -0.5
    // gives cell -1, where a plain cast would give 0. The negated comparison below also catches
    // NaN, which ends up at the lowest cell.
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

// The painted cells as boxes one cell high: runs along x, row by row.
LayoutValue PaintedRuns(const std::vector<Vector3Int>& sorted) {
    std::vector<LayoutValue> boxes;
    auto box = [&boxes](Vector3Int start, int32_t width) {
        boxes.push_back(LayoutValue::List({LayoutValue::Number(start.x), LayoutValue::Number(start.y),
                                           LayoutValue::Number(width), LayoutValue::Number(1)}));
    };
    // Needs input sorted by row and then x, as PaintedCells returns it, since a run only looks at
    // the next element. Cells x 0, 1 and 3 of row 0 become the boxes [0, 0, 2, 1] and [3, 0, 1,
    // 1].
    for (size_t i = 0; i < sorted.size();) {
        size_t j = i + 1;
        while (j < sorted.size() && sorted[j].y == sorted[i].y && sorted[j].x == sorted[j - 1].x + 1) {
            ++j;
        }
        box(sorted[i], static_cast<int32_t>(j - i));
        i = j;
    }
    return LayoutValue::List(std::move(boxes));
}

// Paints the boxes of a layout; refuses the whole list when a box is malformed or the cells
// would pass the cap, so a bad layout cannot make the map grow without bound.
bool PaintBoxes(Tilemap& map, const LayoutValue& v) {
    if (!v.IsList()) {
        return false;
    }
    // Every box is checked before the first cell is painted, so a refusal leaves the map as it
    // was.
    int64_t cells = 0;
    std::vector<std::array<int32_t, 4>> boxes;
    for (const LayoutValue& item : v.items) {
        std::array<float, 4> f{};
        if (!item.Floats(f.data(), 4)) {
            return false;
        }
        std::array<int32_t, 4> b{};
        for (size_t k = 0; k < 4; ++k) {
            b[k] = TruncToInt(f[k]);
        }
        if (b[2] < 0 || b[3] < 0) {
            return false;
        }
        // Overlapping boxes count their shared cells twice, as the sum is of areas. The 64-bit
        // product of two non-negative 32-bit sizes cannot overflow, and the sum is tested after
        // each box, so it stays in range too.
        cells += int64_t{b[2]} * b[3];
        if (cells > Tilemap::kMaxLayoutCells) {
            Logger::Write(LogType::Warning, "layout: a tile map paints more than " +
                                                std::to_string(Tilemap::kMaxLayoutCells) + " cells; none painted");
            return false;
        }
        boxes.push_back(b);
    }
    // Painting adds to the map; cells painted earlier are not cleared.
    for (const auto& b : boxes) {
        // The 64-bit counters let a box that starts near the largest 32-bit coordinate run past it
        // without wrapping; the cells beyond are skipped below.
        for (int64_t x = b[0]; x < int64_t{b[0]} + b[2]; ++x) {
            for (int64_t y = b[1]; y < int64_t{b[1]} + b[3]; ++y) {
                if (x <= std::numeric_limits<int32_t>::max() && y <= std::numeric_limits<int32_t>::max()) {
                    map.SetTile({static_cast<int32_t>(x), static_cast<int32_t>(y), 0});
                }
            }
        }
    }
    return true;
}

void RegisterTypes(UiTypeTable& table) {
    UiField painted;
    painted.name = "painted";
    painted.kind = UiFieldKind::List;
    // A component of another type makes the setter return false, and the getter below return an
    // empty value.
    painted.set = [](Component& c, const LayoutValue& v, const std::vector<UiRef>&) {
        auto* map = dynamic_cast<Tilemap*>(&c);
        return map && PaintBoxes(*map, v);
    };
    painted.get = [](const Component& c) {
        auto* map = dynamic_cast<const Tilemap*>(&c);
        return map ? PaintedRuns(map->PaintedCells()) : LayoutValue{};
    };
    painted.copy = [](const Component&, Component&, const CloneMap&) {};  // the copy hook copies the cells
    table.Register<Tilemap>(
        "Tilemap", {fields::Vector<Tilemap, 3>(
                        "cellSize",
                        [](const Tilemap& t) {
                            return std::array<float, 3>{t.cellSize.x, t.cellSize.y, t.cellSize.z};
                        },
                        [](Tilemap& t, const std::array<float, 3>& a) {
                            t.cellSize = {a[0], a[1], a[2]};
                        }),
                    fields::Colour<Tilemap>(
                        "color", [](const Tilemap& t) { return t.color; }, [](Tilemap& t, Color c) { t.color = c; }),
                    std::move(painted)});
}

// Initialised for its side effect: the registration function is handed over during static
// initialisation, and nothing reads the constant itself.
[[maybe_unused]] const bool kShipped = [] {
    UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

std::vector<Vector3Int> Tilemap::PaintedCells() const {
    std::vector<Vector3Int> cells(tiles_.begin(), tiles_.end());
    // The set iterates in no fixed order, so sorting is what makes the result repeatable and puts
    // the cells of a run side by side.
    std::sort(cells.begin(), cells.end(), [](const Vector3Int& a, const Vector3Int& b) {
        return a.z != b.z ? a.z < b.z : a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    return cells;
}

bool Tilemap::CopyTo(Component& copy, const CloneMap&) const {
    auto* to = dynamic_cast<Tilemap*>(&copy);
    if (!to) {
        return false;
    }
    to->cellSize = cellSize;
    // The bounds are copied as they stand, not recomputed, because they may have been set wider or
    // narrower than the painted cells.
    to->bounds_ = bounds_;
    to->tiles_ = tiles_;
    to->color = color;
    to->tints_ = tints_;
    return true;
}

void Tilemap::SetColor(Vector3Int cell, Color tint) {
    // White is stored as absence: the map holds only real tints, and GetColor answers white for a
    // missing cell. Tints leave the revision alone.
    if (tint == Color{1, 1, 1, 1}) {
        tints_.erase(cell);
        return;
    }
    tints_[cell] = tint;
}

Color Tilemap::GetColor(Vector3Int cell) const {
    const auto it = tints_.find(cell);
    return it == tints_.end() ? Color{1, 1, 1, 1} : it->second;
}

Color Tilemap::DrawnColor(Vector3Int cell) const {
    const Color t = GetColor(cell);
    return {color.r * t.r, color.g * t.g, color.b * t.b, color.a * t.a};
}

void Tilemap::SetTile(Vector3Int cell, bool painted) {
    // Moves on every call, even when the cell already had the wanted state.
    ++revision_;
    if (!painted) {
        // The bounds keep their size when a cell is cleared; CompressBounds is the way to shrink
        // them.
        tiles_.erase(cell);
        return;
    }
    tiles_.insert(cell);
    if (bounds_.Contains(cell)) {
        return;
    }
    // Empty bounds are replaced, not merged, or their corner would be counted as a cell: a first
    // cell at (5, 5, 0) must give a box of one cell there, not one stretching from the origin.
    if (bounds_.size.x <= 0 || bounds_.size.y <= 0 || bounds_.size.z <= 0) {
        bounds_ = BoundsInt{cell, {1, 1, 1}};
        return;
    }
    const Vector3Int lo{std::min(bounds_.xMin(), cell.x), std::min(bounds_.yMin(), cell.y),
                        std::min(bounds_.zMin(), cell.z)};
    // The high corner is exclusive, hence the + 1: bounds covering x 0 to 2 that take in a cell at
    // x 5 get lo 0 and hi 6, so size 6.
    const Vector3Int hi{std::max(bounds_.xMax(), cell.x + 1), std::max(bounds_.yMax(), cell.y + 1),
                        std::max(bounds_.zMax(), cell.z + 1)};
    bounds_ = BoundsInt{lo, {hi.x - lo.x, hi.y - lo.y, hi.z - lo.z}};
}

void Tilemap::CompressBounds() {
    ++revision_;
    if (tiles_.empty()) {
        bounds_ = BoundsInt{};
        return;
    }
    // Starts inside out, so the first cell sets both corners; the early return above keeps these
    // extremes from ever reaching the bounds.
    Vector3Int lo{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(),
                  std::numeric_limits<int32_t>::max()};
    Vector3Int hi{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min(),
                  std::numeric_limits<int32_t>::min()};
    for (const Vector3Int& c : tiles_) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
    }
    // Here hi is the last painted cell itself, so the size needs + 1: cells from x -2 to 3 give 6.
    bounds_ = BoundsInt{lo, {hi.x - lo.x + 1, hi.y - lo.y + 1, hi.z - lo.z + 1}};
}

Vector3Int Tilemap::WorldToCell(Vector3 world) const {
    // Only the object's position counts; its rotation and scale play no part in the grid.
    const Vector3 origin = transform().position();
    return {CellOf(world.x, origin.x, cellSize.x), CellOf(world.y, origin.y, cellSize.y),
            CellOf(world.z, origin.z, cellSize.z)};
}

Vector3 Tilemap::GetCellCenterWorld(Vector3Int cell) const {
    const Vector3 origin = transform().position();
    // Half a cell past the low corner: with origin 0 and size 2, cell -1 has its centre at -1,
    // which WorldToCell maps back to -1. An axis of size 0 yields the origin's coordinate.
    return {origin.x + cellSize.x * (static_cast<float>(cell.x) + 0.5f),
            origin.y + cellSize.y * (static_cast<float>(cell.y) + 0.5f),
            origin.z + cellSize.z * (static_cast<float>(cell.z) + 0.5f)};
}

}  // namespace eng
