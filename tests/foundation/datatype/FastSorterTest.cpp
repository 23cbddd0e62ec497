// FastSorter: sorted order, the floating run, growth, both pops and the two clears.
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/datatype/FastSorter.h"

namespace wendle {
namespace {

// Empties the caller's sorter, which is taken by reference, so a test can look at its state
// afterwards. The order comes from PopMin alone and is therefore what the tests check.
std::vector<int> PopAllMin(FastSorter<int>& sorter) {
    std::vector<int> out;
    while (sorter.Count() > 0) {
        out.push_back(sorter.PopMin());
    }
    return out;
}

TEST(FastSorterTest, KeepsTheSmallestAndLargestAtHand) {
    FastSorter<int> sorter;
    for (int v : {5, 1, 3}) {
        sorter.Add(v);
    }
    EXPECT_EQ(sorter.PeekMin(), 1);
    EXPECT_EQ(sorter.PeekMax(), 5);
    EXPECT_EQ(PopAllMin(sorter), (std::vector<int>{1, 3, 5}));
    // Offset is the slot of the smallest element and moves up with each PopMin. Taking the last
    // element has to bring it back to 0, or the free front slots would stay out of use.
    EXPECT_EQ(sorter.Offset(), 0);
}

TEST(FastSorterTest, FifthAddOfAFreshSorterDoublesTheCapacity) {
    FastSorter<int> sorter;
    for (int v : {4, 3, 2, 1}) {
        sorter.Add(v);
    }
    EXPECT_EQ(sorter.Capacity(), 4);
    // Each value was a new minimum and no pop had freed a front slot, so with four of four slots
    // taken the only way is to grow.
    sorter.Add(0);
    EXPECT_EQ(sorter.Capacity(), 8);
    EXPECT_EQ(PopAllMin(sorter), (std::vector<int>{0, 1, 2, 3, 4}));
}

// Capacity 4 holding 1, 2, 3, 4 with 1 popped: the run is slots 1 .. 3 and the back is full.
class FastSorterFullBackTest : public ::testing::Test {
protected:
    // Runs anew for each TEST_F, so the tests do not see each other's changes. It uses EXPECT
    // because fatal ASSERT macros cannot be used in a constructor.
    FastSorterFullBackTest() {
        for (int v : {1, 2, 3, 4}) {
            sorter.Add(v);
        }
        EXPECT_EQ(sorter.PopMin(), 1);
        EXPECT_EQ(sorter.Offset(), 1);
    }
    FastSorter<int> sorter;
};

TEST_F(FastSorterFullBackTest, NewMinimumTakesTheFreeFrontSlot) {
    // The new value belongs before 2, which sits in slot 1. Slot 0 is free, so only the offset
    // goes down and nothing has to move.
    sorter.Add(0);
    EXPECT_EQ(sorter.Capacity(), 4);
    EXPECT_EQ(sorter.Offset(), 0);
    EXPECT_EQ(PopAllMin(sorter), (std::vector<int>{0, 2, 3, 4}));
}

TEST_F(FastSorterFullBackTest, NewMaximumMovesTheRunDown) {
    // The new value belongs behind 4, which sits in the last slot. The run moves from slots 1 .. 3
    // to 0 .. 2, which frees slot 3 and avoids growth.
    sorter.Add(9);
    EXPECT_EQ(sorter.Capacity(), 4);
    EXPECT_EQ(sorter.Offset(), 0);
    EXPECT_EQ(sorter.PeekMax(), 9);
    EXPECT_EQ(PopAllMin(sorter), (std::vector<int>{2, 3, 4, 9}));
}

TEST(FastSorterTest, WithRoomOnBothSidesTheCheaperSideMoves) {
    // Capacity 8 with the run 10, 20, 30, 40, 50 in slots 2 .. 6.
    auto make = [] {
        FastSorter<int> sorter;
        // Seven adds end in slots 0 .. 6, the fifth having doubled the capacity to 8. The two pops
        // below then free slots 0 and 1, while slot 7 was never filled.
        for (int v : {0, 1, 10, 20, 30, 40, 50}) {
            sorter.Add(v);
        }
        sorter.PopMin();
        sorter.PopMin();
        return sorter;
    };
    auto lower = make();
    ASSERT_EQ(lower.Offset(), 2);
    lower.Add(15);  // place 1: one element before it, four after: the lower side moves down
    // Only 10 moved, from slot 2 to slot 1, and 15 took its place.
    EXPECT_EQ(lower.Offset(), 1);
    auto upper = make();
    upper.Add(45);  // place 4: the upper side moves up
    // Here only 50 moved, from slot 6 to slot 7, so the start of the run stays where it was.
    EXPECT_EQ(upper.Offset(), 2);
    EXPECT_EQ(upper.Capacity(), 8);
    EXPECT_EQ(PopAllMin(lower), (std::vector<int>{10, 15, 20, 30, 40, 50}));
    EXPECT_EQ(PopAllMin(upper), (std::vector<int>{10, 20, 30, 40, 45, 50}));
}

TEST(FastSorterTest, StaysSortedLikeAMultisetUnderMixedUse) {
    // The fixed seed makes a failure repeat with the same steps.
    std::mt19937 random(12345);
    FastSorter<int> sorter;
    std::multiset<int> model;
    for (int step = 0; step < 2000; ++step) {
        const int action = static_cast<int>(random() % 4);
        // About half the steps add, and an empty model forces an add, so neither pop ever meets an
        // empty sorter. With only 50 different values, duplicates are common.
        if (action < 2 || model.empty()) {
            const int v = static_cast<int>(random() % 50);
            sorter.Add(v);
            model.insert(v);
        } else if (action == 2) {
            ASSERT_EQ(sorter.PopMin(), *model.begin());
            model.erase(model.begin());
        } else {
            ASSERT_EQ(sorter.PopMax(), *model.rbegin());
            // erase does not take a reverse iterator, so the largest element is named by the
            // iterator just before end().
            model.erase(std::prev(model.end()));
        }
        ASSERT_EQ(sorter.Count(), static_cast<int>(model.size()));
        if (!model.empty()) {
            ASSERT_EQ(sorter.PeekMin(), *model.begin());
            ASSERT_EQ(sorter.PeekMax(), *model.rbegin());
        }
    }
}

TEST(FastSorterTest, CustomComparisonDecidesTheOrder) {
    // The comparison returns a negative number when a goes first: for 7 and 2 it is 2 - 7 = -5.
    // "Min" therefore means first in this order, here the largest number.
    FastSorter<int> sorter([](const int& a, const int& b) { return b - a; });  // descending
    for (int v : {2, 7, 5}) {
        sorter.Add(v);
    }
    EXPECT_EQ(sorter.PopMin(), 7);
    EXPECT_EQ(sorter.PopMax(), 2);
    // Comparer is a public field and can be replaced at any time. Without one, Add has to raise
    // before it changes anything, so the 5 that is left still counts as one.
    sorter.Comparer = nullptr;
    EXPECT_THROW(sorter.Add(1), std::invalid_argument);
    EXPECT_EQ(sorter.Count(), 1);
}

TEST(FastSorterTest, PopMaxOfTheLastElementResetsTheOffset) {
    FastSorter<int> sorter;
    sorter.Add(1);
    sorter.Add(2);
    sorter.PopMin();
    EXPECT_EQ(sorter.Offset(), 1);
    // PopMax does not move the offset as a rule, but when it takes the last element it must reset
    // it just as PopMin does.
    EXPECT_EQ(sorter.PopMax(), 2);
    EXPECT_EQ(sorter.Count(), 0);
    EXPECT_EQ(sorter.Offset(), 0);
    EXPECT_THROW(sorter.PopMax(), std::out_of_range);
    EXPECT_THROW((void)sorter.PeekMax(), std::out_of_range);
    EXPECT_EQ(sorter.Count(), 0);
    // The two pops treat an empty sorter differently: PopMax raises in every build, PopMin has a
    // debug assertion.
    EXPECT_DEBUG_DEATH(sorter.PopMin(), "empty sorter");
}

TEST(FastSorterTest, PopsAndFullClearResetSlotsFastClearKeepsThem) {
    struct Less {
        // Orders by the numbers pointed to, not by address, and dereferences both sides, so a null
        // element must not be added.
        static int Compare(const std::shared_ptr<int>& a, const std::shared_ptr<int>& b) { return *a - *b; }
    };
    auto one = std::make_shared<int>(1);
    auto two = std::make_shared<int>(2);
    FastSorter<std::shared_ptr<int>> sorter(&Less::Compare);
    sorter.Add(one);
    sorter.Add(two);
    sorter.PopMin();
    // Only the local variable is left: PopMin must reset the slot it empties, or the object would
    // live on outside the elements.
    EXPECT_EQ(one.use_count(), 1);
    sorter.Clear(true);
    EXPECT_EQ(sorter.Count(), 0);
    // With true the clear only drops the count: the second owner is the old slot 1.
    EXPECT_EQ(two.use_count(), 2);
    sorter.Add(one);
    sorter.Add(two);  // overwrites the stale slot
    // With false the slots are reset too, so both objects are back to their local owner.
    sorter.Clear(false);
    EXPECT_EQ(one.use_count(), 1);
    EXPECT_EQ(two.use_count(), 1);
    EXPECT_EQ(sorter.Offset(), 0);
}

}  // namespace
}  // namespace wendle
