// CAlgorithm: binary-search bounds, the heap sort and the max-heap priority queue.
#include <algorithm>
#include <random>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "util/io/CAlgorithm.h"

namespace wendle {
namespace {

// The list item comes first and the probe second, and the sign tells where the item stands
// relative to the probe. The order matters because the two may have different types.
int CompareInt(const int& item, const int& probe) { return item < probe ? -1 : (item > probe ? 1 : 0); }

TEST(CAlgorithmTest, BoundsOverASortedList) {
    const std::vector<int> list{1, 2, 2, 2, 3};
    struct Case {
        int probe, lower, upper;
    };
    // The lower bound is the first index whose item is not less than the probe, the upper bound
    // the first whose item is greater. For probe 2 they are 1 and 4, so their difference, 3,
    // counts the matches; for an absent probe such as 5 both are the insertion point.
    const Case cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 1, 4}, {3, 4, 5}, {5, 5, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(CAlgorithm::LowerBound(list, c.probe, CompareInt), c.lower) << c.probe;
        EXPECT_EQ(CAlgorithm::UpperBound(list, c.probe, CompareInt), c.upper) << c.probe;
        // No bound can be -9, so a result left unwritten would be noticed.
        int lower = -9;
        int upper = -9;
        CAlgorithm::EqualBound(list, 0, 5, c.probe, CompareInt, lower, upper);
        EXPECT_EQ(lower, c.lower) << c.probe;
        EXPECT_EQ(upper, c.upper) << c.probe;
    }
}

TEST(CAlgorithmTest, BoundsStayInsideTheirRangeAndAcceptOtherProbeTypes) {
    const std::vector<int> list{1, 2, 2, 2, 3};
    // Ranges include their start and exclude their end. The first 2 is at index 1, yet a search
    // from 2 to 4 answers 2, the start of its range; likewise the upper bound within 0 to 2 stops
    // at 2.
    EXPECT_EQ(CAlgorithm::LowerBound(list, 2, 4, 2, CompareInt), 2);
    EXPECT_EQ(CAlgorithm::UpperBound(list, 0, 2, 2, CompareInt), 2);
    EXPECT_EQ(CAlgorithm::LowerBound(list, 4, 5, 0, CompareInt), 4);
    int lower = 0;
    int upper = 0;
    CAlgorithm::EqualBound(list, 2, 3, 2, CompareInt, lower, upper);
    EXPECT_EQ(lower, 2);
    EXPECT_EQ(upper, 3);
    const auto byHalf = [](const int& item, const double& probe) { return item < probe ? -1 : (item > probe ? 1 : 0); };
    // No item equals 2.5, so the bound falls between the last 2 and the 3, at index 4.
    EXPECT_EQ(CAlgorithm::LowerBound(list, 2.5, byHalf), 4);
    // An end of 6 or 9 passes the five items, and a start of -1 precedes them; each is refused
    // instead of being clamped.
    EXPECT_THROW((void)CAlgorithm::LowerBound(list, 0, 6, 2, CompareInt), std::out_of_range);
    EXPECT_THROW((void)CAlgorithm::UpperBound(list, -1, 3, 2, CompareInt), std::out_of_range);
    EXPECT_THROW(CAlgorithm::EqualBound(list, 0, 9, 2, CompareInt, lower, upper), std::out_of_range);
}

TEST(CAlgorithmTest, HeapSortSortsAscending) {
    std::vector<int> small{3, 1, 2};
    CAlgorithm::Heap<int>::HeapSort(small);
    EXPECT_EQ(small, (std::vector<int>{1, 2, 3}));

    std::mt19937 random(99);
    // Lengths 0 and 1 leave nothing to sort. At 100 and 1000 the 40 possible values must repeat,
    // which covers duplicates, and the fixed seed keeps a failure repeatable.
    for (int length : {0, 1, 2, 7, 100, 1000}) {
        std::vector<int> values(static_cast<size_t>(length));
        for (int& v : values) {
            v = static_cast<int>(random() % 40);
        }
        auto expected = values;
        std::sort(expected.begin(), expected.end());
        CAlgorithm::Heap<int>::HeapSort(values);
        EXPECT_EQ(values, expected) << length;
    }
}

TEST(CAlgorithmTest, HeapStepsRefusePositionsOutsideTheArray) {
    std::vector<int> values{1, 2, 3};
    EXPECT_THROW(CAlgorithm::Heap<int>::heapAdjustFromTop(values, 0, 4), std::out_of_range);
    EXPECT_THROW(CAlgorithm::Heap<int>::heapAdjustFromBottom(values, 3), std::out_of_range);
    EXPECT_THROW(CAlgorithm::Heap<int>::swap(values, 0, 3), std::out_of_range);
    // The parent of index 2 is (2 - 1) / 2 = 0, so 3 and 1 change places and the 2 stays. The
    // result also relies on the refused calls above having left the array untouched.
    CAlgorithm::Heap<int>::heapAdjustFromBottom(values, 2);  // 3 rises above 1
    EXPECT_EQ(values, (std::vector<int>{3, 2, 1}));
}

TEST(CAlgorithmTest, PriorityQueueGivesTheGreatestFirst) {
    CAlgorithm::PriorityQueue<int> queue;
    EXPECT_TRUE(queue.Empty());
    for (int v : {5, 9, 1}) {
        queue.Push(v);
    }
    EXPECT_EQ(queue.Top(), 9);
    queue.Pop();
    EXPECT_EQ(queue.Top(), 5);

    CAlgorithm::PriorityQueue<int> many;  // past the 16 slots it starts with
    std::mt19937 random(7);
    std::vector<int> pushed;
    for (int i = 0; i < 100; ++i) {
        pushed.push_back(static_cast<int>(random() % 30));
        many.Push(pushed.back());
    }
    // Sorting through reverse iterators leaves the vector in descending order, the order in which
    // the queue must hand its values out.
    std::sort(pushed.rbegin(), pushed.rend());
    std::vector<int> popped;
    while (!many.Empty()) {
        popped.push_back(many.Top());
        many.Pop();
    }
    EXPECT_EQ(popped, pushed);
}

TEST(CAlgorithmTest, EmptyPriorityQueueRaisesOverflow) {
    CAlgorithm::PriorityQueue<int> queue;
    EXPECT_THROW((void)queue.Top(), std::overflow_error);
    EXPECT_THROW(queue.Pop(), std::overflow_error);
    // A queue that has been filled and drained must refuse Pop just as a new one does.
    queue.Push(1);
    queue.Pop();
    EXPECT_THROW(queue.Pop(), std::overflow_error);
}

}  // namespace
}  // namespace wendle
