// The blocked-cell bits answer as the table's own "x,y" look-up does, for near cells, far cells and odd keys.
#include <memory>

#include <gtest/gtest.h>

#include "config/tables/JCMine.gen.h"
#include "engine/json/RecordMapper.h"
#include "worldmap/grid/BlockedCellBitmap.h"

namespace wendle::test {
namespace {

TEST(BlockedCellBitmapTest, TheBitsAgreeWithTheTablesOwnLookUp) {
    // The keys mix plain cells, both map corners, cells outside 0 to 499, and spellings such as
    // "03,5" or "7" that no pair of integers turns into.
    auto table = eng::json::ParseRecord<JCMapAvailable>(
        R"({"map_available":{"3,4":{},"0,0":{},"03,5":{},"x,1":{},"7":{},"5000,2":{},"-1,2":{},"499,499":{}}})");
    ASSERT_TRUE(table) << table.error();
    const std::shared_ptr<const JCMapAvailable> shared = *table;
    const BlockedCellBitmap bits(shared);
    EXPECT_EQ(bits.Source(), shared.get());
    // The columns and rows straddle both edges of the map. IsAvailable is false for a listed cell,
    // so the bit is compared with its negation.
    for (int32_t x : {-2, -1, 0, 3, 4, 5, 7, 499, 500, 5000}) {
        for (int32_t y : {0, 1, 2, 3, 4, 5, 499, 500}) {
            EXPECT_EQ(bits.IsBlocked(x, y), !shared->IsAvailable(x, y)) << x << "," << y;
        }
    }
    EXPECT_TRUE(bits.IsBlocked(3, 4));
    EXPECT_FALSE(bits.IsBlocked(4, 3)) << "column first";
    EXPECT_FALSE(bits.IsBlocked(3, 5)) << "\"03,5\" names no cell";
    EXPECT_TRUE(bits.IsBlocked(5000, 2)) << "beyond the bits, from the table";
    EXPECT_TRUE(bits.IsBlocked(-1, 2));
    // Without a table there is nothing listed, so (3, 4), blocked above, is free here.
    const BlockedCellBitmap none(nullptr);
    EXPECT_FALSE(none.IsBlocked(3, 4));
    EXPECT_EQ(none.Source(), nullptr);
}

}  // namespace
}  // namespace wendle::test
