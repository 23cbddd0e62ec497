// UniqueIndex: allocation order, reuse, growth, RemoveAll and numbers returned wrongly.
#include <string>

#include <gtest/gtest.h>

#include "foundation/datatype/UniqueIndex.h"

namespace wendle {
namespace {

// Treats the pool as a last-in, first-out stack of free numbers: a fresh pool has 0 on top, Alloc
// takes the top, Free puts a number back there, and -1 means that none is left. Each test builds
// its own pool, so an expected number follows from the Alloc, Free, Grow and RemoveAll calls
// before it in the same test.
TEST(UniqueIndexTest, FreshPoolHandsOutAscendingThenRunsOut) {
    UniqueIndex pool(3);
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_EQ(pool.Alloc(), 0);
    EXPECT_EQ(pool.Alloc(), 1);
    EXPECT_EQ(pool.Alloc(), 2);
    EXPECT_FALSE(pool.CanAlloc());
    EXPECT_EQ(pool.Alloc(), -1);
    pool.Free(1);
    EXPECT_EQ(pool.CanAllocCount(), 1);
    EXPECT_EQ(pool.Alloc(), 1);
}

TEST(UniqueIndexTest, LastReturnedIsHandedOutFirst) {
    UniqueIndex pool(4);
    for (int i = 0; i < 4; ++i) {
        (void)pool.Alloc();
    }
    pool.Free(2);
    pool.Free(0);
    EXPECT_EQ(pool.Alloc(), 0);
    EXPECT_EQ(pool.Alloc(), 2);
}

TEST(UniqueIndexTest, GrowAddsNewNumbersHighestFirst) {
    UniqueIndex pool(2);
    (void)pool.Alloc();
    (void)pool.Alloc();
    pool.Grow(2);
    EXPECT_EQ(pool.Count(), 4);
    EXPECT_EQ(pool.CanAllocCount(), 2);
    EXPECT_EQ(pool.Alloc(), 3);
    EXPECT_EQ(pool.Alloc(), 2);
    EXPECT_EQ(pool.Alloc(), -1);
    pool.Free(0);
    EXPECT_EQ(pool.Alloc(), 0);

    // Growth pushes the new numbers above numbers that are still free.
    pool.Free(1);
    // Only 1 is free here, as 0, 2 and 3 are still out; two more numbers stack 4 and then 5 over
    // it, which gives 5, 4, 1.
    pool.Grow(2);
    EXPECT_EQ(pool.CanAllocCount(), 3);
    EXPECT_EQ(pool.Alloc(), 5);
    EXPECT_EQ(pool.Alloc(), 4);
    EXPECT_EQ(pool.Alloc(), 1);
}

TEST(UniqueIndexTest, RemoveAllBlocksAllocationUntilNumbersComeBack) {
    UniqueIndex pool(5);
    pool.RemoveAll();
    EXPECT_FALSE(pool.CanAlloc());
    EXPECT_EQ(pool.CanAllocCount(), 0);
    EXPECT_EQ(pool.Alloc(), -1);
    pool.Free(3);
    EXPECT_EQ(pool.Alloc(), 3);
}

TEST(UniqueIndexTest, NumbersNotHandedOutAreNotTakenBack) {
    UniqueIndex pool(3);
    pool.Free(0);  // the stack is full: ignored
    EXPECT_EQ(pool.CanAllocCount(), 3);
    EXPECT_EQ(pool.Alloc(), 0);
    // With 1 and 2 still free, this return fills the stack to 3 again, and the three calls after
    // it must leave the count there.
    pool.Free(0);
    pool.Free(0);  // a second return must not let two users share 0
    pool.Free(-1);
    pool.Free(3);
    EXPECT_EQ(pool.CanAllocCount(), 3);
    EXPECT_EQ(pool.Alloc(), 0);
    EXPECT_EQ(pool.Alloc(), 1);
    EXPECT_EQ(pool.Alloc(), 2);
    EXPECT_EQ(pool.Alloc(), -1);
}

TEST(UniqueIndexTest, BadSizesAreCallerErrors) {
    UniqueIndex pool(1);
    // With NDEBUG the macro runs the statement in this process and expects no death, so the next
    // check then shows that the pool kept its size.
    EXPECT_DEBUG_DEATH(pool.Grow(0), "Grow needs n > 0");
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_DEBUG_DEATH(UniqueIndex(-2), "count >= 0");
}

TEST(UniqueIndexTest, PrintListsTheFreeNumbersBottomFirst) {
    UniqueIndex pool(3);
    (void)pool.Alloc();
    testing::internal::CaptureStdout();
    pool.Print();
    // The 2 matches the two numbers left after one Alloc, and the last line printed is the next
    // number to be handed out.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "alloc_index:2 \n  2\n  1\n");
}

}  // namespace
}  // namespace wendle
