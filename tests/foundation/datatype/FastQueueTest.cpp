// FastQueue: wrap, growth across the wrap, the constant-time clear and ToArray.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/datatype/FastQueue.h"

namespace wendle {
namespace {

using Strings = std::vector<std::string>;

TEST(FastQueueTest, WrapsAroundAndReadsTheNewestElement) {
    FastQueue<std::string> queue(2);
    queue.Add("a");
    queue.Add("b");
    EXPECT_EQ(queue.Pop(), "a");
    queue.Add("c");  // takes slot 0
    EXPECT_EQ(queue.Capacity(), 2);
    // The newest element now sits in slot 0, in front of the head at slot 1, so reads at the tail
    // must wrap backwards.
    EXPECT_EQ(queue.PeekTail(), "c");
    EXPECT_EQ(queue.Peek(), "b");
    EXPECT_EQ(queue.ToArray(), (Strings{"b", "c"}));
}

TEST(FastQueueTest, FullQueueGrowsAndKeepsTheOrder) {
    FastQueue<std::string> queue(2);
    queue.Add("a");
    queue.Add("b");
    queue.Add("c");
    EXPECT_EQ(queue.Capacity(), 4);
    EXPECT_EQ(queue.Pop(), "a");
    EXPECT_EQ(queue.Pop(), "b");
    EXPECT_EQ(queue.Pop(), "c");
    EXPECT_EQ(queue.Count(), 0);
}

TEST(FastQueueTest, GrowthOfAWrappedRingKeepsTheOrder) {
    FastQueue<int> queue(4);
    for (int i = 0; i < 4; ++i) {
        queue.Add(i);
    }
    queue.Pop();
    queue.Pop();
    queue.Add(4);
    queue.Add(5);  // full again, head at slot 2
    // The array now reads 4, 5, 2, 3 from slot 0 up. Growth has to copy from the head and then
    // wrap; copying slot by slot would put 4 and 5 first.
    queue.Add(6);
    EXPECT_EQ(queue.Capacity(), 8);
    EXPECT_EQ(queue.ToArray(), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(queue.PeekTail(), 6);
}

TEST(FastQueueTest, ZeroCapacityQueueGrowsOneTwoFour) {
    // Growth needs a step from 0 to 1, since doubling alone would stay at 0.
    FastQueue<int> queue(0);
    const int expected[] = {1, 2, 4, 4};
    for (int i = 0; i < 4; ++i) {
        queue.Add(i);
        EXPECT_EQ(queue.Capacity(), expected[i]);
    }
    EXPECT_EQ(queue.ToArray(), (std::vector<int>{0, 1, 2, 3}));
}

TEST(FastQueueTest, SetCapacityOnlyGrows) {
    FastQueue<int> queue(4);
    queue.SetCapacity(3);
    EXPECT_EQ(queue.Capacity(), 4);
    queue.Add(1);
    // A request for 5 gives 8: the capacity doubles from 4 when that covers the request. The
    // smaller request above changed nothing.
    queue.SetCapacity(5);
    EXPECT_EQ(queue.Capacity(), 8);
    EXPECT_EQ(queue.Peek(), 1);
}

TEST(FastQueueTest, FastClearRestartsAtSlotZero) {
    FastQueue<std::string> queue(2);
    queue.Add("a");
    queue.Add("b");
    queue.Pop();  // head now at slot 1, which still holds "b"
    queue.FastClear();
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_TRUE(queue.ToArray().empty());
    queue.Add("x");
    EXPECT_EQ(queue.Peek(), "x");  // a stale head would read "b"
    queue.Add("y");
    // Both slots were usable again without growth, so the clear reset the write position as well
    // as the head.
    EXPECT_EQ(queue.Capacity(), 2);
    EXPECT_EQ(queue.ToArray(), (Strings{"x", "y"}));
}

TEST(FastQueueTest, PoppingAnEmptyQueueIsACallerError) {
    FastQueue<int> queue;
    // In a debug build this expects the assertion to end a child process; with NDEBUG the
    // statement simply runs. It stands last because the queue is not to be relied on after it.
    EXPECT_DEBUG_DEATH(queue.Pop(), "empty queue");
}

}  // namespace
}  // namespace wendle
