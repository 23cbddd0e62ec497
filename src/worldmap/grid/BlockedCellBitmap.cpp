// The blocked-cell bits, from the table's "x,y" keys.
#include "worldmap/grid/BlockedCellBitmap.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "config/tables/JCMine.gen.h"
#include "foundation/text/AsciiText.h"

namespace wendle {

namespace {

std::optional<std::pair<int32_t, int32_t>> CellOf(std::string_view key) {
    const size_t comma = key.find(',');
    // A key without a comma is no cell and is passed over, not treated as an error.
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    const auto x = ParseAsciiInt<int32_t>(key.substr(0, comma));
    const auto y = ParseAsciiInt<int32_t>(key.substr(comma + 1));
    // The table's own look-up matches a key only as the cell's numbers print: "03,4" names no cell.
    if (!x || !y || std::to_string(*x) + "," + std::to_string(*y) != key) {
        return std::nullopt;
    }
    return std::make_pair(*x, *y);
}

}  // namespace

BlockedCellBitmap::BlockedCellBitmap(std::shared_ptr<const JCMapAvailable> table) : _table(std::move(table)) {
    // With no table both sides stay 0, so `IsBlocked` answers false for every cell.
    if (!_table) {
        return;
    }
    // The cells are gathered first because the row length, which places each one, is known only
    // after the last key.
    std::vector<std::pair<int32_t, int32_t>> cells;
    for (const auto& [key, row] : _table->map_available) {
        (void)row;
        if (const auto cell = CellOf(key)) {
            // The limit keeps one stray large key from sizing the whole array; at most 4096 × 4096
            // entries are made.
            if (cell->first >= 0 && cell->second >= 0 && cell->first < kMaxSide && cell->second < kMaxSide) {
                cells.push_back(*cell);
                _width = std::max(_width, cell->first + 1);
                _height = std::max(_height, cell->second + 1);
            } else {
                _farCells = true;
            }
        }
    }
    _bits.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), 0);
    for (const auto& [x, y] : cells) {
        // Must use the same row-by-row index as `IsBlocked`. If "2,1" is the only key, width is 3
        // and height 2, and entry 1 × 3 + 2 = 5 of 6 is set.
        _bits[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)] = 1;
    }
}

// The table answers whether a cell is available, so its answer is turned round.
bool BlockedCellBitmap::FarBlocked(int32_t x, int32_t y) const { return _table && !_table->IsAvailable(x, y); }

}  // namespace wendle
