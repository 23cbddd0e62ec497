// One bit per world-map cell for the cells the blocked-cell table lists, read without building a key per cell.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace wendle {

struct JCMapAvailable;

/// Built once from the blocked-cell table ("x,y" keys). Cells from 0 up to the largest listed column and row (at
/// most `kMaxSide` each) are bits; a listed cell beyond that, which no real map has, is still answered from the
/// table itself. Keys that name no cell match no cell, as in the table's own look-up.
class BlockedCellBitmap {
public:
    static constexpr int32_t kMaxSide = 4096;  ///< the most columns or rows kept as bits

    BlockedCellBitmap() = default;
    /// The bits of `table` (none for a null table); the bitmap keeps the table.
    explicit BlockedCellBitmap(std::shared_ptr<const JCMapAvailable> table);

    /// Whether the table lists grid cell (`x`, `y`).
    [[nodiscard]] bool IsBlocked(int32_t x, int32_t y) const {
        if (x >= 0 && y >= 0 && x < _width && y < _height) {
            return _bits[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)] != 0;
        }
        return _farCells && FarBlocked(x, y);
    }
    /// The table the bits were built from (null when none).
    [[nodiscard]] const JCMapAvailable* Source() const { return _table.get(); }

private:
    [[nodiscard]] bool FarBlocked(int32_t x, int32_t y) const;

    std::shared_ptr<const JCMapAvailable> _table;
    std::vector<uint8_t> _bits;
    int32_t _width = 0;
    int32_t _height = 0;
    bool _farCells = false;  ///< the table lists a cell beyond the bits
};

}  // namespace wendle
