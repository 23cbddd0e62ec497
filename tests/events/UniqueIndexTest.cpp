// The slot-key pool: hand-out order, reuse, growth, exhaustion and its printed form.
#include <gtest/gtest.h>

#include <vector>

#include "events/CEventManager.h"

namespace wendle {
namespace {

using UniqueIndex = CEventManager::UniqueIndex;

// Does not ask CanAlloc first, so asking for more keys than are free puts -1 into the result.
std::vector<int32_t> Take(UniqueIndex& pool, int n) {
    std::vector<int32_t> keys;
    for (int i = 0; i < n; ++i) {
        keys.push_back(pool.Alloc());
    }
    return keys;
}

TEST(UniqueIndexTest, NewPoolHandsOutAscendingThenGrownKeysHighestFirst) {
    UniqueIndex pool(10);
    EXPECT_EQ(Take(pool, 10), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(pool.CanAlloc());
    EXPECT_EQ(pool.Alloc(), -1) << "an empty pool refuses and changes nothing";
    EXPECT_EQ(pool.CanAllocCount(), 0);
    // Adds keys 10 to 14 with the highest on top of the stack, so 14 is handed out first.
    pool.Grow(5);
    EXPECT_EQ(pool.Count(), 15);
    EXPECT_EQ(Take(pool, 5), (std::vector<int32_t>{14, 13, 12, 11, 10}));
}

TEST(UniqueIndexTest, FreedKeysComeBackMostRecentFirstAndAboveGrownOnes) {
    UniqueIndex pool(10);
    (void)Take(pool, 10);
    // The free keys form a stack: 7 is returned last and therefore leaves first.
    pool.Free(3);
    pool.Free(7);
    EXPECT_EQ(Take(pool, 2), (std::vector<int32_t>{7, 3}));
    // Growth pushes new keys above keys that are still free.
    pool.Free(4);
    pool.Grow(5);
    // Key 4 plus five new ones make six; 4 lies at the bottom and comes out last.
    EXPECT_EQ(pool.CanAllocCount(), 6);
    EXPECT_EQ(Take(pool, 6), (std::vector<int32_t>{14, 13, 12, 11, 10, 4}));
}

TEST(UniqueIndexTest, FreeOnAFullStackAndRemoveAllChangeOnlyWhatTheySay) {
    UniqueIndex pool(3);
    pool.Free(1);  // every key already free: dropped
    EXPECT_EQ(pool.CanAllocCount(), 3);
    // Had the extra Free been stored, key 1 could have been handed out twice.
    EXPECT_EQ(Take(pool, 3), (std::vector<int32_t>{0, 1, 2}));

    UniqueIndex emptied(10);
    emptied.RemoveAll();
    EXPECT_FALSE(emptied.CanAlloc());
    EXPECT_EQ(emptied.CanAllocCount(), 0);
    // Count is the number of keys the pool was made for, not how many are free, so emptying the
    // stack leaves it at 10.
    EXPECT_EQ(emptied.Count(), 10);
    EXPECT_EQ(emptied.Alloc(), -1);
}

TEST(UniqueIndexTest, PrintListsTheFreeKeysFromTheBottomOfTheStack) {
    UniqueIndex pool(10);
    testing::internal::CaptureStdout();
    pool.Print();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "alloc_index:10 \n  9\n  8\n  7\n  6\n  5\n  4\n  3\n  2\n  1\n  0\n");
    (void)Take(pool, 9);
    // Keys 0 to 8 are out by now, which leaves 9, the bottom entry. The first capture must have
    // been collected before another starts.
    testing::internal::CaptureStdout();
    pool.Print();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "alloc_index:1 \n  9\n");
}

}  // namespace
}  // namespace wendle
