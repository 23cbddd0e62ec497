// The open-list heaps: order of equal priorities, the left child's win of a tie, growth and overflow.
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ecs/core/MinHeap.h"
#include "ecs/core/NativeMinHeap.h"

namespace wendle::test {
namespace {

const std::vector<std::pair<int, float>> kEntries = {{1, 5}, {2, 3}, {3, 3}, {4, 7}, {5, 3}, {6, 1}, {7, 5}, {8, 3}};

template <class Heap, class PushFn, class PopFn, class CountFn>
std::vector<int> Drain(Heap& heap, PushFn push, PopFn pop, CountFn count) {
    for (const auto& [v, p] : kEntries) {
        push(heap, v, p);
    }
    std::vector<int> out;
    while (count(heap) > 0) {
        out.push_back(pop(heap));
    }
    return out;
}

TEST(MinHeapTest, BothHeapsPopLowestFirstAndKeepTheSameOrderOfEqualPriorities) {
    NativeMinHeap<int> native(16);
    const std::vector<int> a = Drain(
        native, [](auto& h, int v, float p) { h.Push(v, p); }, [](auto& h) { return h.Pop(); },
        [](auto& h) { return h.Count(); });
    MinHeap<int> managed(2);  // grows past its initial room
    const std::vector<int> b = Drain(
        managed, [](auto& h, int v, float p) { h.PushObj(v, p); }, [](auto& h) { return h.PopObj(); },
        [](auto& h) { return h.Count(); });
    EXPECT_EQ(a, b);
    ASSERT_EQ(a.size(), kEntries.size());
    EXPECT_EQ(a.front(), 6);
    EXPECT_EQ(a.back(), 4);
    // The four entries of priority 3 come out before both of priority 5.
    for (size_t i = 1; i <= 4; ++i) {
        EXPECT_TRUE(a[i] == 2 || a[i] == 3 || a[i] == 5 || a[i] == 8) << i;
    }
}

TEST(MinHeapTest, ARisingEntryNeverPassesAnEqualParentAndTheLeftChildWinsATie) {
    NativeMinHeap<int> heap(8);
    heap.Push(1, 2);
    heap.Push(2, 2);  // equal to its parent: stays below it
    EXPECT_EQ(heap.Pop(), 1);
    EXPECT_EQ(heap.Pop(), 2);
    // After the root goes, the last entry sinks and the left child wins over an equal right one.
    heap.Push(10, 0);
    heap.Push(11, 1);
    heap.Push(12, 1);
    heap.Push(13, 5);
    EXPECT_EQ(heap.Pop(), 10);
    EXPECT_EQ(heap.Pop(), 11);
    EXPECT_EQ(heap.Pop(), 12);
    EXPECT_EQ(heap.Pop(), 13);
    EXPECT_TRUE(heap.IsEmpty());
}

TEST(MinHeapTest, AFullNativeHeapRaisesAndClearEmptiesIt) {
    NativeMinHeap<int> heap(2);
    heap.Push(1, 1);
    heap.Push(2, 2);
    EXPECT_THROW(heap.Push(3, 0), HeapOverflowError);
    EXPECT_EQ(heap.Count(), 2);
    heap.Clear();
    EXPECT_TRUE(heap.IsEmpty());
    heap.Push(4, 1);
    EXPECT_EQ(heap.Pop(), 4);
    EXPECT_THROW((void)heap.Pop(), std::logic_error);
}

}  // namespace
}  // namespace wendle::test
