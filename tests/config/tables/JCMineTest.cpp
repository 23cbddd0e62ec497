// The mine kinds and the world-map cells that cannot be used.
#include <gtest/gtest.h>

#include "config/tables/JCMine.gen.h"
#include "TablesTestSupport.h"

namespace wendle::test {
namespace {

// Checks the look-up that tells whether a world-map cell may be used, and the mapping of mine rows
// with their nested upgrade and cost records.
class JCMineTest : public TablesTest {};

TEST_F(JCMineTest, ACellNamedByTheTableIsBlockedByColumnThenRow) {
    auto table = Table<JCMapAvailable>();
    ASSERT_TRUE(table);
    struct Case {
        int32_t x, y;
        bool available;
    } cases[] = {{3, 4, false}, {4, 3, true}, {12, 40, false}, {40, 12, true}, {0, 0, true}, {-3, 4, true}};
    // The mirrored pairs catch swapped coordinates: (3,4) is blocked while (4,3) is free. A cell
    // the table does not name is free, even with a negative column.
    for (const Case& c : cases) {
        EXPECT_EQ(table->IsAvailable(c.x, c.y), c.available) << c.x << "," << c.y;
    }
    auto empty = FromJson<JCMapAvailable>(R"({"map_available":{}})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->IsAvailable(3, 4)) << "an empty table blocks no cell";
}

TEST_F(JCMineTest, MineKindsKeepTheirUpgradeAndBuildCosts) {
    auto table = Table<JCMine>();
    ASSERT_TRUE(table);
    ASSERT_EQ(table->mine.size(), 2u);
    // Mines are keyed by text, so the id is passed as a string.
    const JCMineData* mine = table->mine.Find("802");
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->upgrade.time, 120);
    EXPECT_EQ(mine->upgrade.r2, 100);
    EXPECT_EQ(mine->cost.r1, 20);
    EXPECT_EQ(mine->description, "mine2_description");
}

}  // namespace
}  // namespace wendle::test
