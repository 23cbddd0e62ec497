// FastBucket: slot reuse order, growth, caller-chosen slots, free-slot reads and the two clears.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/datatype/FastBucket.h"
#include "foundation/datatype/FastList.h"

namespace wendle {
namespace {

using Strings = std::vector<std::string>;

// Exercises a container whose elements keep their slot index and which hands out freed slots
// before it uses new ones. Live copies the occupied slots, in index order, into a plain vector, so
// a test can compare the whole content at once. Count is the number of occupied slots, while
// PeakCount is one past the highest slot in use since the last clear and does not fall when an
// element is removed.
Strings Live(FastBucket<std::string>& bucket) {
    FastList<std::string> out;
    bucket.Enumerate(out);
    Strings live;
    for (int i = 0; i < out.Count(); ++i) {
        live.push_back(out[i]);
    }
    return live;
}

TEST(FastBucketTest, FreedSlotsComeBackLastFreedFirst) {
    FastBucket<std::string> bucket;
    EXPECT_EQ(bucket.Add("a"), 0);
    EXPECT_EQ(bucket.Add("b"), 1);
    EXPECT_EQ(bucket.Add("c"), 2);
    bucket.RemoveAt(1);
    bucket.RemoveAt(0);
    EXPECT_EQ(bucket.Count(), 1);
    EXPECT_EQ(bucket.Add("d"), 0);
    EXPECT_EQ(bucket.Add("e"), 1);
    EXPECT_EQ(bucket.Add("f"), 3);
    EXPECT_EQ(bucket.Count(), 4);
    EXPECT_EQ(bucket.PeakCount(), 4);
    EXPECT_EQ(Live(bucket), (Strings{"d", "e", "c", "f"}));
}

// Seven elements fit in eight slots, but the eighth, at index 7, already doubles the storage to
// 16.
TEST(FastBucketTest, UsingTheLastSlotGrowsFirst) {
    FastBucket<int> bucket;
    for (int i = 0; i < 7; ++i) {
        bucket.Add(i);
    }
    EXPECT_EQ(bucket.ArrayAllocation().size(), 8U);
    bucket.Add(7);
    EXPECT_EQ(bucket.ArrayAllocation().size(), 16U);
    EXPECT_EQ(bucket[7], 7);
}

TEST(FastBucketTest, InsertAtBeyondThePeakFreesTheSlotsItSkips) {
    FastBucket<std::string> bucket;
    bucket.InsertAt("x", 5);
    EXPECT_EQ(bucket.PeakCount(), 6);
    EXPECT_EQ(bucket.Count(), 1);
    // Slots 0 to 4 were skipped and went on the free list in rising order, so they come back as 4
    // down to 0. Then the list is empty and the peak, 6, is next.
    for (int expected : {4, 3, 2, 1, 0, 6}) {
        EXPECT_EQ(bucket.Add("y"), expected);
    }
    bucket.InsertAt("far", 40);
    EXPECT_EQ(bucket.ArrayAllocation().size(), 41U);  // max(2 x 16, 41)
    EXPECT_EQ(bucket[40], "far");
}

TEST(FastBucketTest, InsertAtAFreeSlotTakesItOffTheFreeList) {
    FastBucket<std::string> bucket;
    for (const char* item : {"a", "b", "c", "d"}) {
        bucket.Add(item);
    }
    bucket.RemoveAt(1);
    bucket.RemoveAt(2);
    // Slot 2 was freed last and heads the free list, so slot 1 has to be taken out from behind it.
    // If it stayed listed, the second Add below would overwrite z.
    bucket.InsertAt("z", 1);
    EXPECT_EQ(bucket.Count(), 3);
    EXPECT_EQ(bucket.Add("n"), 2);
    EXPECT_EQ(bucket.Add("m"), 4);  // slot 1 is not handed out again while occupied
    EXPECT_EQ(Live(bucket), (Strings{"a", "z", "n", "d", "m"}));
}

TEST(FastBucketTest, InsertAtAnOccupiedSlotReplacesTheElement) {
    FastBucket<std::string> bucket;
    bucket.Add("a");
    bucket.InsertAt("b", 0);
    EXPECT_EQ(bucket.Count(), 1);
    EXPECT_EQ(bucket[0], "b");
    EXPECT_THROW(bucket.InsertAt("c", -1), std::out_of_range);
}

TEST(FastBucketTest, FreeSlotsCannotBeRead) {
    FastBucket<std::string> bucket;
    bucket.Add("a");
    bucket.Add("b");
    bucket.RemoveAt(0);
    EXPECT_THROW((void)bucket[0], std::out_of_range);
    EXPECT_THROW((void)bucket[5], std::out_of_range);    // never used
    EXPECT_THROW((void)bucket[100], std::out_of_range);  // beyond the storage
    EXPECT_THROW((void)bucket[-1], std::out_of_range);
    // Unlike the index operator, ContainsAt answers false for a free or negative slot instead of
    // throwing.
    EXPECT_FALSE(bucket.ContainsAt(0, ""));
    EXPECT_FALSE(bucket.ContainsAt(-1, "a"));
    EXPECT_TRUE(bucket.ContainsAt(1, "b"));
    bucket[1] = "c";  // an occupied slot is written in place
    EXPECT_EQ(bucket[1], "c");
}

TEST(FastBucketTest, RemovalByValueAndBySlot) {
    FastBucket<std::string> bucket;
    bucket.Add("a");
    bucket.Add("b");
    bucket.Add("a");
    EXPECT_FALSE(bucket.SafeRemoveAt(1, "a"));
    EXPECT_TRUE(bucket.SafeRemoveAt(1, "b"));
    EXPECT_FALSE(bucket.SafeRemoveAt(1, "b"));
    // Removal by value takes the first match, slot 0, and leaves the equal element in slot 2.
    EXPECT_TRUE(bucket.Remove("a"));
    EXPECT_EQ(Live(bucket), (Strings{"a"}));
    EXPECT_TRUE(bucket.ContainsAt(2, "a"));
    EXPECT_FALSE(bucket.Remove("q"));
    EXPECT_EQ(bucket.Count(), 1);
}

TEST(FastBucketTest, RemoveAtAFreeSlotNeverFreesItTwice) {
    FastBucket<int> bucket;
    bucket.Add(1);
    bucket.Add(2);
    bucket.RemoveAt(0);
    // In a debug build the statement runs in a child process that dies, so this bucket is
    // untouched; in a release build it runs right here. The checks below have to hold either way.
    EXPECT_DEBUG_DEATH(bucket.RemoveAt(0), "free slot");
    EXPECT_EQ(bucket.Count(), 1);
    EXPECT_EQ(bucket.Add(3), 0);
    EXPECT_EQ(bucket.Add(4), 2);  // slot 0 was on the free list once only
}

TEST(FastBucketTest, FreedAndClearedSlotsDropTheirReferences) {
    auto item = std::make_shared<int>(1);
    FastBucket<std::shared_ptr<int>> bucket;
    bucket.Add(item);
    bucket.Add(item);
    bucket.RemoveAt(0);
    // One reference is held by item and one by slot 1; slot 0 let go of its own when it was freed.
    EXPECT_EQ(item.use_count(), 2);
    bucket.FastClear();
    EXPECT_EQ(bucket.Count(), 0);
    EXPECT_EQ(bucket.PeakCount(), 0);
    EXPECT_EQ(item.use_count(), 2);  // the fast clear leaves the slot's content
    EXPECT_EQ(bucket.Add(item), 0);  // the free list was emptied too
    // The peak is only 1 here, yet the copy that FastClear left in slot 1 has to go too, or the
    // count would stay at 2.
    bucket.Clear();
    EXPECT_EQ(item.use_count(), 1);
}

// Slot 0 may still hold the old a, although it is free again. Enumerating and removing by value
// have to skip it and find the live element in slot 5; a match on slot 0 would leave that one in
// place.
TEST(FastBucketTest, StaleCopiesAfterFastClearDoNotHideLiveElements) {
    FastBucket<std::string> bucket;
    bucket.Add("a");
    bucket.FastClear();
    bucket.InsertAt("a", 5);
    EXPECT_EQ(Live(bucket), (Strings{"a"}));
    EXPECT_TRUE(bucket.Remove("a"));
    EXPECT_EQ(bucket.Count(), 0);
    EXPECT_TRUE(Live(bucket).empty());
}

}  // namespace
}  // namespace wendle
