// The heaps: order of equal priorities, the left child's win of a tie, growth and overflow, the
// bounded k-smallest heaps and the failures of the managed ones.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ecs/core/KSmallestHeap.h"
#include "ecs/core/MaxHeap.h"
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

TEST(MinHeapTest, EqualKeysLeaveAGrowingMinHeapInTheOrderOfItsSiftRules) {
    // Grown from room 1: pushes of keys 2, 1, 1, 1, 0 with objects 'a'..'e'.
    MinHeap<char> heap(1);
    const std::vector<std::pair<char, float>> pushes = {{'a', 2}, {'b', 1}, {'c', 1}, {'d', 1}, {'e', 0}};
    for (const auto& [obj, key] : pushes) {
        heap.PushObj(obj, key);
    }
    // Worked by hand: [a2] -> b rises over a -> [b1 a2] -> c stays (equal root) -> [b1 a2 c1] ->
    // d (slot 4) rises over a -> [b1 d1 c1 a2] -> e (slot 5) rises over d, then over b ->
    // [e0 b1 c1 a2 d1]. Pop e: d1 to the root, children b1 and c1: d is not larger, so it stays.
    std::string order;
    std::vector<float> keys;
    while (heap.Count() > 0) {
        float key;
        order.push_back(heap.PopObj(key));
        keys.push_back(key);
    }
    EXPECT_EQ(order, "edbca");
    EXPECT_EQ(keys, (std::vector<float>{0, 1, 1, 1, 2}));
}

TEST(MinHeapTest, KeyOnlyHeapsOrderBothWays) {
    MinHeap<> minHeap(1);
    MaxHeap<> maxHeap(1);
    for (float k : {3.f, -1.f, 7.f, 3.f, 0.f}) {
        minHeap.PushValue(k);
        maxHeap.PushValue(k);
    }
    EXPECT_EQ(minHeap.HeadValue(), -1.f);
    EXPECT_EQ(maxHeap.HeadValue(), 7.f);
    std::vector<float> up, down;
    while (minHeap.Count() > 0) {
        up.push_back(minHeap.PopValue());
        down.push_back(maxHeap.PopValue());
    }
    EXPECT_EQ(up, (std::vector<float>{-1, 0, 3, 3, 7}));
    EXPECT_EQ(down, (std::vector<float>{7, 3, 3, 0, -1}));

    MaxHeap<int> objs(0);  // no room at all: the first push grows it
    objs.PushObj(1, 1);
    objs.PushObj(2, 9);
    EXPECT_EQ(objs.HeadHeapObject(), 2);
    EXPECT_EQ(objs.PopObj(), 2);
}

TEST(MinHeapTest, ManagedHeapsRefuseTheOperationsTheyDoNotServe) {
    const auto message = [](auto&& call) -> std::string {
        try {
            call();
        } catch (const HeapError& e) {
            return e.what();
        }
        return "no error";
    };
    MinHeap<int> keyed;
    MinHeap<> keys;
    KSmallestHeap<int> bounded(2);
    MaxHeap<int> maxKeyed;
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"pop of an empty keyed heap", [&] { (void)keyed.PopObj(); }, "Heap is empty!"},
        {"pop of an empty key heap", [&] { (void)keys.PopValue(); }, "Heap is empty!"},
        {"pop of an empty bounded heap", [&] { (void)bounded.PopObj(); }, "Heap is empty!"},
        {"pop of an empty max heap", [&] { (void)maxKeyed.PopObj(); }, "Heap is empty!"},
        {"key-only push into a keyed heap", [&] { keyed.PushValue(1); }, "Use Push(T, float)!"},
        {"key-only pop of a keyed heap", [&] { (void)keyed.PopValue(); }, "Use PopObj()!"},
        {"key-only push into a bounded keyed heap", [&] { bounded.PushValue(1); }, "Use Push(T, float)!"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(message(c.call), c.expected) << c.name;
    }
    BaseHeap base(4);
    EXPECT_THROW(base.PushValue(1), HeapError);
    EXPECT_THROW((void)base.PopValue(), HeapError);
}

TEST(MinHeapTest, KSmallestHeapKeepsTheSmallestKeysAndAnEqualKeyReplacesTheHead) {
    KSmallestHeap<int> heap(2);
    heap.PushObj(10, 1);
    heap.PushObj(50, 5);
    ASSERT_TRUE(heap.Full());
    heap.PushObj(51, 5);  // equal to the head: replaces it
    EXPECT_EQ(heap.HeadHeapObject(), 51);
    heap.PushObj(60, 6);  // larger: dropped
    EXPECT_EQ(heap.HeadHeapObject(), 51);
    EXPECT_EQ(heap.Count(), 2);
    heap.PushObj(0, 0);  // smaller: the head goes
    std::vector<int> objs;
    std::vector<float> keys;
    heap.FlushResult(objs, &keys);
    EXPECT_EQ(objs, (std::vector<int>{10, 0}));  // largest kept key first
    EXPECT_EQ(keys, (std::vector<float>{1, 0}));
    EXPECT_EQ(heap.Count(), 0);

    KSmallestHeap<> plain(2);
    for (float k : {4.f, 9.f, 1.f, 9.f, 2.f}) {
        plain.PushValue(k);
    }
    EXPECT_EQ(plain.PopValue(), 2.f);
    EXPECT_EQ(plain.PopValue(), 1.f);

    KSmallestHeap<int> none(0);  // room for nothing keeps nothing
    none.PushObj(1, 1);
    EXPECT_EQ(none.Count(), 0);
}

TEST(MinHeapTest, NativeHeapHeadIsTheLowestEntry) {
    NativeMinHeap<int> heap(4);
    heap.Push(1, 3);
    heap.Push(2, 1);
    heap.Push(3, 1);
    EXPECT_EQ(heap.Head(), 2);
    EXPECT_EQ(heap.Pop(), 2);
    EXPECT_EQ(heap.Head(), 3);
}

}  // namespace
}  // namespace wendle::test
