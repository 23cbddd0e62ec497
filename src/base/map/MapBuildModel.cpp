// The home-base grid's conversions, footprints, rings and random picks.
#include "base/map/MapBuildModel.h"

#include <cmath>

#include "base/map/BaseMapBuildData.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapDefine.h"
#include "ecs/pathfind/IsoWorld.h"
#include "ecs/pathfind/MapGrid.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "util/log/DebugLogger.h"

namespace wendle {

namespace {

// The unsized defaults, used while no map is shown.
constexpr uint16_t kDefaultXNumber = 44;
// Like the other defaults here, it matters only while no map is shown; both counts are even, so
// the grid can be centred exactly on the origin.
constexpr uint16_t kDefaultYNumber = 54;
// Minus half the grid's extent on each axis: 44 * 0.2 / 2 = 4.4 and 54 * 0.2 / 2 = 5.4. Changing a
// count or the cell size means changing this too.
constexpr eng::Vector2 kDefaultAnchor{-4.4f, -5.4f};
constexpr int32_t kDefaultGridPixelSize = 20;
// The same cell side as the 20 hundredths above; the integer and float formulas only agree while
// the two match.
constexpr float kDefaultGridSize = 0.2f;

// Ceiling of x * 0.5 in single precision, as the packed-position formulas take it.
int32_t HalfCeil(int32_t x) { return static_cast<int32_t>(std::ceil(static_cast<float>(x) * 0.5f)); }

// Packs two lattice-snapped iso hundredths into a world position in hundredths.
eng::Vector2Int IsoToPacked(int32_t c, int32_t d) { return {c - d, (c + d) / 2}; }

}  // namespace

MapBuildModel::State& MapBuildModel::Static() { return eng::Global<State>(); }

// The current map is looked up anew on each call, here and in the getters below, so values kept
// across a change of map no longer belong together.
int32_t MapBuildModel::GridPixelSize() {
    IMapDataControl* map = MapDefine::CurrentMap();
    return map ? map->GridPixelSize() : kDefaultGridPixelSize;
}

float MapBuildModel::GridSize() {
    IMapDataControl* map = MapDefine::CurrentMap();
    return map ? map->gridSize() : kDefaultGridSize;
}

eng::Vector2 MapBuildModel::Anchor() {
    IMapDataControl* map = MapDefine::CurrentMap();
    return map ? map->Anchor() : kDefaultAnchor;
}

uint16_t MapBuildModel::XNumber() {
    IMapDataControl* map = MapDefine::CurrentMap();
    return map ? map->XNumber() : kDefaultXNumber;
}

uint16_t MapBuildModel::YNumber() {
    IMapDataControl* map = MapDefine::CurrentMap();
    return map ? map->YNumber() : kDefaultYNumber;
}

// Null has two causes, no current map or a map that is not sized yet, so callers have to test it.
MapGrid* MapBuildModel::Grid() {
    IMapDataControl* map = MapDefine::CurrentMap();
    return map ? map->Grid() : nullptr;
}

const std::vector<eng::Vector2Int>& MapBuildModel::MapBoundPoints() {
    IMapDataControl* map = MapDefine::CurrentMap();
    if (map) {
        return map->MapBoundPoints();
    }
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const std::vector<eng::Vector2Int> kNone;
    return kNone;
}

bool MapBuildModel::Collision() {
    MapDefine* root = MapDefine::HasInstance() ? MapDefine::Instance() : nullptr;
    return root && root->collision;
}

// Computes the cell's iso corner in hundredths, snaps it and packs it as (c - d, (c + d) / 2).
// With the default sizes, cell (0, 0) has iso (-440, -540) and packs to (100, -490).
eng::Vector2Int MapBuildModel::MapXYToSPosition(int32_t x, int32_t y) {
    const float gridSize = GridSize();
    const eng::Vector2 anchor = Anchor();
    // Single-precision products truncated toward zero; the snap absorbs their error.
    const float isoX = (gridSize * static_cast<float>(x) + anchor.x) * 100.0f;
    const float isoY = (gridSize * static_cast<float>(y) + anchor.y) * 100.0f;
    const int32_t c = IsoWorld::IsoCorrect(static_cast<int32_t>(isoX));
    const int32_t d = IsoWorld::IsoCorrect(static_cast<int32_t>(isoY));
    return IsoToPacked(c, d);
}

void MapBuildModel::SPositionToIndex(const BaseMapBuildData& data, int32_t& x, int32_t& y, int32_t& index) {
    SPositionToIndex(data.SPosition(), x, y, index);
}

// Undoes the packing: half of x added to y gives the first iso axis, subtracted from y the second.
// With the default sizes (100, -490) gives h = 50, iso (-440, -540) and cell (0, 0). Bounds are
// not checked: x = 44, y = 0 yields index 44, the same as cell (0, 1), so the index means
// something only when x and y are on the map.
void MapBuildModel::SPositionToIndex(eng::Vector2Int sPosition, int32_t& x, int32_t& y, int32_t& index) {
    const int32_t p = GridPixelSize();
    const int32_t xNumber = XNumber();
    // Avoids a division by zero; the result then looks the same as cell (0, 0).
    if (p == 0) {
        x = y = index = 0;
        return;
    }
    const int32_t h = HalfCeil(sPosition.x);
    // The origin comes from the cell counts: the centre is (0, 0) and both counts are even.
    const int32_t ox = -(p * xNumber) / 2;
    const int32_t oy = -(p * static_cast<int32_t>(YNumber())) / 2;
    x = (sPosition.y + h - ox) / p;
    y = (sPosition.y - h - oy) / p;
    index = x + xNumber * y;
}

// Unpacks to iso, adds the offset in hundredths, snaps and packs again; the record itself is not
// changed. Moving (100, -490) by (1, 0) with 20-hundredth cells gives iso (-420, -540) and so
// (120, -480), the corner of cell (1, 0).
eng::Vector2Int MapBuildModel::OffsetSPosition(const BaseMapBuildData& data, eng::Vector2 offset) {
    const int32_t p = GridPixelSize();
    const eng::Vector2Int s = data.SPosition();
    const int32_t h = HalfCeil(s.x);
    const int32_t ox = static_cast<int32_t>(std::ceil(offset.x * static_cast<float>(p)));
    const int32_t oy = static_cast<int32_t>(std::ceil(offset.y * static_cast<float>(p)));
    const int32_t d = IsoWorld::IsoCorrect(h + s.y + ox);
    const int32_t e = IsoWorld::IsoCorrect(s.y + oy - h);
    return IsoToPacked(d, e);
}

// Works in world units without snapping, unlike MapXYToSPosition, so fractions of a cell survive.
eng::Vector2 MapBuildModel::MapXYToWorldPosition(float x, float y) {
    const float gridSize = GridSize();
    const eng::Vector2 anchor = Anchor();
    return IsoWorld::IsoToScreen(eng::Vector2{gridSize * x + anchor.x, gridSize * y + anchor.y});
}

eng::Vector2 MapBuildModel::MapWorldPositionToFloatXY(eng::Vector2 worldPosition) {
    const float gridSize = GridSize();
    const eng::Vector2 anchor = Anchor();
    const eng::Vector2 iso = IsoWorld::ScreenToIso(worldPosition);
    if (gridSize == 0) {
        return {};
    }
    return {(iso.x - anchor.x) / gridSize, (iso.y - anchor.y) / gridSize};
}

// Floor, not a cast, keeps points just below the low edge outside: -0.3 becomes -1, where a cast
// would give cell 0 and pass XYInMap.
eng::Vector2Int MapBuildModel::MapWorldPositionToXY(eng::Vector2 worldPosition) {
    const eng::Vector2 xy = MapWorldPositionToFloatXY(worldPosition);
    return {static_cast<int32_t>(std::floor(xy.x)), static_cast<int32_t>(std::floor(xy.y))};
}

// Cells run from x - 1 down to x - n, and likewise in y, so (x, y) itself is not part of the
// footprint. Side 3 at (10, 10) covers 7 to 9 on both axes, and only (8, 8) blocks.
PlaceList MapBuildModel::GetPlaceList(int32_t n, int32_t x, int32_t y) {
    PlaceList list;
    if (n <= 0) {
        DebugLogger::LogError("获取建筑所占index异常");
        return list;
    }
    // A single cell is all border and would count as passable under the rule below, yet it has to
    // block.
    if (n == 1) {
        list.emplace_back(eng::Vector2Int{x - 1, y - 1}, true);
        return list;
    }
    list.reserve(static_cast<size_t>(n) * static_cast<size_t>(n));
    for (int32_t i = 1; i <= n; ++i) {
        for (int32_t j = 1; j <= n; ++j) {
            // Side 2 blocks nothing; from side 3 on the outer ring stays passable.
            const bool inner = n >= 3 && i >= 2 && i <= n - 1 && j >= 2 && j <= n - 1;
            list.emplace_back(eng::Vector2Int{x - i, y - j}, inner);
        }
    }
    return list;
}

std::vector<eng::Vector2Int> MapBuildModel::GetPlaceListByAnchor(int32_t n, int32_t x, int32_t y) {
    std::vector<eng::Vector2Int> cells;
    for (const auto& [cell, obstacle] : GetPlaceList(n, x, y)) {
        (void)obstacle;
        cells.push_back(cell);
    }
    return cells;
}

// Walks the border once around, each loop starting one cell past the corner the previous one
// reached. Side 3 at (5, 5) gives (4, 4), (3, 4), (2, 4), (2, 3), (2, 2), (3, 2), (4, 2), (4, 3)
// and (4, 4) again: 4 * (n - 1) + 1 entries.
std::vector<eng::Vector2Int> MapBuildModel::GetPlaceAroundList(const BaseMapBuildData& data) {
    const int32_t n = data.GridNumber;
    const int32_t bx = data.XY.x;
    const int32_t by = data.XY.y;
    std::vector<eng::Vector2Int> ring;
    // Added whatever the side is, so the ring is never empty; with side 1 it is the sole entry and
    // nothing repeats it.
    ring.emplace_back(bx - 1, by - 1);
    for (int32_t x = bx - 2; x >= bx - n; --x) {
        ring.emplace_back(x, by - 1);
    }
    for (int32_t y = by - 2; y >= by - n; --y) {
        ring.emplace_back(bx - n, y);
    }
    for (int32_t x = bx - n + 1; x <= bx - 1; ++x) {
        ring.emplace_back(x, by - n);
    }
    for (int32_t y = by - n + 1; y <= by - 1; ++y) {
        ring.emplace_back(bx - 1, y);
    }
    return ring;
}

eng::Vector2 MapBuildModel::GetRandomAroundPosition(const BaseMapBuildData& data) {
    const std::vector<eng::Vector2Int> ring = GetPlaceAroundList(data);
    // The last entry repeats the first, so it is left out of the draw.
    const int32_t index = eng::RandomSource::Current().Range(0, static_cast<int32_t>(ring.size()) - 1);
    const eng::Vector2Int cell = ring[static_cast<size_t>(index)];
    return MapXYToWorldPosition(static_cast<float>(cell.x), static_cast<float>(cell.y));
}

eng::Vector2 MapBuildModel::GetRandomEmptyPosition() {
    MapGrid* grid = Grid();
    const int32_t xNumber = XNumber();
    const int32_t total = xNumber * static_cast<int32_t>(YNumber());
    // The index is validated before the node is read. The grid pointer is not tested here, so call
    // this only under the check below.
    auto freeAt = [grid](int32_t index) { return grid->IsIndexValid(index) && grid->Item(index).obstacle == 0; };
    auto toWorld = [xNumber](int32_t index) {
        // Splits the row-by-row index back into a cell: with 44 columns, index 90 is cell (2, 2).
        const eng::Vector2Int s = MapXYToSPosition(index % xNumber, index / xNumber);
        return eng::Vector2{static_cast<float>(s.x) * 0.01f, static_cast<float>(s.y) * 0.01f};
    };
    // A positive total also means xNumber is not 0, which the division in toWorld relies on.
    if (grid && total > 0) {
        eng::RandomSource& random = eng::RandomSource::Current();
        // A full grid would keep the draws going for ever: after as many draws as cells, scan.
        for (int32_t draw = 0; draw < total; ++draw) {
            const int32_t index = random.Range(0, total - 1);
            if (freeAt(index)) {
                return toWorld(index);
            }
        }
        // Finds a free cell the draws missed. This pick is not random: the lowest free index wins.
        for (int32_t index = 0; index < total; ++index) {
            if (freeAt(index)) {
                return toWorld(index);
            }
        }
    }
    eng::Logger::Write(eng::LogType::Error, "MapBuildModel: no free cell on the map, the walker stays at (0, 0)");
    // Callers cannot tell this from a real result by value, since (0, 0) is also a cell corner on
    // a map centred on the origin.
    return {};
}

// Reads the counts, not the grid, so without a map it tests against 44 x 54.
bool MapBuildModel::XYInMap(eng::Vector2Int xy) {
    return xy.x >= 0 && xy.y >= 0 && xy.x < static_cast<int32_t>(XNumber()) && xy.y < static_cast<int32_t>(YNumber());
}

// The box around the footprint's diamond, which is twice as wide as it is high. Side 3 at (0, 0)
// gives x from -0.6 to 0.6 and y from -0.6 to 0. The cell side is fixed at 0.2 here and does not
// follow GridSize().
ClickRect MapBuildModel::CreateClickRect(eng::Vector2 anchor, int32_t n) {
    const float side = 0.2f * static_cast<float>(n);
    return ClickRect{anchor.x - side, anchor.x + side, anchor.y - side, anchor.y, static_cast<float>(n)};
}

}  // namespace wendle
