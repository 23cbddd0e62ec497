// IndexedQueue: growth across the wrap, positional insert and removal, searches and clears.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/datatype/IndexedQueue.h"

namespace wendle {
namespace {

using Strings = std::vector<std::string>;

// The first item ends up at the head. The capacity is only the start size: pushing more items than
// that makes the queue grow.
IndexedQueue<std::string> QueueOf(const Strings& items, int capacity = 8) {
    IndexedQueue<std::string> queue(capacity);
    for (const auto& item : items) {
        queue.Push(item);
    }
    return queue;
}

TEST(IndexedQueueTest, NinthPushGrowsToSixteenKeepingTheOrder) {
    IndexedQueue<int> queue;
    EXPECT_EQ(queue.Capacity(), 8);
    for (int i = 0; i < 8; ++i) {
        queue.Push(i);
    }
    queue.Push(8);
    EXPECT_EQ(queue.Capacity(), 16);
    EXPECT_EQ(queue.ToArray(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(IndexedQueueTest, WrappedRingReadsGrowsAndCopiesOldestFirst) {
    IndexedQueue<int> queue(4);
    for (int i = 0; i < 4; ++i) {
        queue.Push(i);
    }
    EXPECT_EQ(queue.Pop(), 0);
    EXPECT_EQ(queue.Pop(), 1);
    // Slots 0 and 1 were freed by the pops, so 4 and 5 wrap into them and the array reads 4, 5, 2,
    // 3.
    queue.Push(4);
    queue.Push(5);  // full, head at slot 2
    EXPECT_EQ(queue.Capacity(), 4);
    EXPECT_EQ(queue[0], 2);
    // Positions count from the head and wrap: position 3 is slot (2 + 3) mod 4 = 1.
    EXPECT_EQ(queue[3], 5);
    EXPECT_EQ(queue.PeekTail(), 5);
    EXPECT_EQ(queue.ToArray(), (std::vector<int>{2, 3, 4, 5}));
    // Growth has to unroll the ring from the head, or 4 and 5 would come out before 2 and 3.
    queue.Push(6);
    EXPECT_EQ(queue.Capacity(), 8);
    EXPECT_EQ(queue.ToArray(), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(queue.Peek(), 2);
}

TEST(IndexedQueueTest, ZeroCapacityQueueGrowsOneTwoFour) {
    IndexedQueue<int> queue(0);
    EXPECT_EQ(queue.Capacity(), 0);
    const int expected[] = {1, 2, 4, 4};
    for (int i = 0; i < 4; ++i) {
        queue.Push(i);
        EXPECT_EQ(queue.Capacity(), expected[i]);
    }
}

TEST(IndexedQueueTest, IndexerWritesDoNotChangeTheCount) {
    auto queue = QueueOf({"a", "b"});
    // The indexer gives a reference to the slot, so this replaces an element in place.
    queue[1] = "z";
    EXPECT_EQ(queue.Count(), 2);
    EXPECT_EQ(queue.ToArray(), (Strings{"a", "z"}));
}

TEST(IndexedQueueTest, InsertPlacesTheElementAtItsPosition) {
    struct Case {
        int idx;
        Strings expected;
    };
    // Positions outside the queue are clamped, not refused: -3 acts as the front and 9 as the end.
    const Case cases[] = {
        {-3, {"x", "a", "b", "c"}}, {0, {"x", "a", "b", "c"}}, {1, {"a", "x", "b", "c"}},
        {2, {"a", "b", "x", "c"}},  {3, {"a", "b", "c", "x"}}, {9, {"a", "b", "c", "x"}},
    };
    for (const auto& c : cases) {
        // After three pushes and pops the head is at slot 3, so a, b and c lie in slots 3, 0 and
        // 1, and shifting has to cross the end of the array.
        for (int popped : {0, 3}) {  // once from slot 0, once with the elements wrapping
            IndexedQueue<std::string> queue(4);
            for (int i = 0; i < popped; ++i) {
                queue.Push("old");
                queue.Pop();
            }
            for (const char* item : {"a", "b", "c"}) {
                queue.Push(item);
            }
            queue.Insert(c.idx, "x");
            EXPECT_EQ(queue.ToArray(), c.expected) << "idx " << c.idx << ", popped " << popped;
            // Three elements leave one free slot, which is enough at each position.
            EXPECT_EQ(queue.Capacity(), 4);
        }
    }
}

TEST(IndexedQueueTest, InsertAtTheFrontIsPoppedNextAndAFullQueueGrows) {
    auto queue = QueueOf({"a", "b"}, 2);
    // Both slots are taken, so the queue must grow before it shifts, and the new element must
    // become the head.
    queue.Insert(0, "x");
    EXPECT_EQ(queue.Capacity(), 4);
    EXPECT_EQ(queue.Pop(), "x");
    EXPECT_EQ(queue.Pop(), "a");
    EXPECT_EQ(queue.Pop(), "b");
}

TEST(IndexedQueueTest, RemoveAtMovesTheFrontPart) {
    auto queue = QueueOf({"a", "b", "c", "d"}, 4);
    // The elements before the gap move one slot towards the tail: a and b go to slots 1 and 2, d
    // stays in slot 3, and the head becomes 1.
    EXPECT_TRUE(queue.RemoveAt(2));
    EXPECT_EQ(queue.ToArray(), (Strings{"a", "b", "d"}));
    // The head advanced one slot, so the freed slot 0 takes the next push without growth.
    queue.Push("e");
    EXPECT_EQ(queue.Capacity(), 4);
    EXPECT_EQ(queue.ToArray(), (Strings{"a", "b", "d", "e"}));
    EXPECT_FALSE(queue.RemoveAt(-1));
    // Position 4 equals Count, one past the last element. Unlike Insert, RemoveAt does not clamp
    // but returns false and changes nothing.
    EXPECT_FALSE(queue.RemoveAt(4));
    EXPECT_EQ(queue.Count(), 4);
}

TEST(IndexedQueueTest, FreedSlotsAreResetButBulkRemovalAndFastClearKeepReferences) {
    auto item = std::make_shared<int>(1);
    auto other = std::make_shared<int>(2);
    IndexedQueue<std::shared_ptr<int>> queue;
    queue.Push(item);
    queue.Push(other);
    queue.Push(item);
    EXPECT_EQ(queue.Pop(), item);
    // The local owner and the third element are left; Pop gave up the reference in its slot.
    EXPECT_EQ(item.use_count(), 2);
    EXPECT_TRUE(queue.Remove(other));
    EXPECT_EQ(other.use_count(), 1);
    // Removing in bulk lowers the count without resetting the slots given up, unlike Pop and
    // Remove above.
    EXPECT_EQ(queue.RemoveAll([&](const std::shared_ptr<int>& p) { return p == item; }), 1);
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_EQ(item.use_count(), 2);  // the tail slot keeps its old reference
    queue.FastClear();
    EXPECT_EQ(item.use_count(), 2);
    queue.Clear();
    // Clear resets the slots even though the queue was already empty, which is how the leftover
    // reference goes away.
    EXPECT_EQ(item.use_count(), 1);
}

TEST(IndexedQueueTest, RemoveTakesTheFirstEqualElement) {
    auto queue = QueueOf({"a", "b", "a"});
    EXPECT_TRUE(queue.Remove("a"));
    // The search starts at the oldest element, so the later "a" stays and "b" moves to the front.
    EXPECT_EQ(queue.ToArray(), (Strings{"b", "a"}));
    EXPECT_FALSE(queue.Remove("q"));
    EXPECT_EQ(queue.Count(), 2);
}

TEST(IndexedQueueTest, RemoveAllKeepsTheOrderOfTheRest) {
    auto queue = QueueOf({"a", "b", "c", "d"});
    // The result is the number removed, and the last element closes up behind the first.
    EXPECT_EQ(queue.RemoveAll([](const std::string& s) { return s == "b" || s == "c"; }), 2);
    EXPECT_EQ(queue.ToArray(), (Strings{"a", "d"}));
    EXPECT_EQ(queue.RemoveAll([](const std::string&) { return false; }), 0);
}

TEST(IndexedQueueTest, SearchesFindInQueueOrderAndEmptyResultsAllocateNothing) {
    auto queue = QueueOf({"a1", "b", "a2"});
    EXPECT_EQ(queue.FindFirst([](const std::string& s) { return s[0] == 'a'; }), "a1");
    // A search without a match returns a default element instead of raising, so the result alone
    // does not tell it from a stored default.
    EXPECT_EQ(queue.FindFirst([](const std::string& s) { return s[0] == 'q'; }), "");
    EXPECT_EQ(queue.FindAll([](const std::string& s) { return s[0] == 'a'; }), (Strings{"a1", "a2"}));
    const auto none = queue.FindAll([](const std::string& s) { return s[0] == 'q'; });
    EXPECT_TRUE(none.empty());
    // A capacity of 0 shows that the vector never allocated, which an empty result with reserved
    // space would not pass.
    EXPECT_EQ(none.capacity(), 0U);
    IndexedQueue<std::string> empty;
    EXPECT_EQ(empty.ToArray().capacity(), 0U);
}

TEST(IndexedQueueTest, DrainLoopStopsAtTheDefaultValue) {
    IndexedQueue<std::shared_ptr<int>> queue;
    for (int i = 0; i < 5; ++i) {
        queue.Push(std::make_shared<int>(i));
    }
    int drained = 0;
    // Pop on an empty queue returns a default element, here a null pointer, and that ends the
    // loop. The pattern works only while no null is pushed, since a stored null would end it
    // early.
    while (auto item = queue.Pop()) {
        // The macro evaluates its arguments once, so the increment inside it is reliable and
        // counts the items.
        EXPECT_EQ(*item, drained++);
    }
    EXPECT_EQ(drained, 5);
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_EQ(queue.Pop(), nullptr);
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0);
}

TEST(IndexedQueueTest, AccessOutsideTheRingRaisesAndOutsideTheElementsAsserts) {
    IndexedQueue<int> zero(0);
#ifdef NDEBUG
    // Without the debug assertion, the check against an array of no slots is what raises.
    EXPECT_THROW((void)zero[0], std::out_of_range);
    EXPECT_THROW((void)zero.Peek(), std::out_of_range);
#else
    // With assertions on, the process ends before any exception, so this build needs a death test
    // for the same access.
    EXPECT_DEATH((void)zero[0], "outside its elements");
#endif
    IndexedQueue<int> queue(4);
    queue.Push(1);
    // Position 2 lies inside the four slots but past the single element, so only the assertion
    // notices it; with NDEBUG the read goes through.
    EXPECT_DEBUG_DEATH((void)queue[2], "outside its elements");
}

}  // namespace
}  // namespace wendle
