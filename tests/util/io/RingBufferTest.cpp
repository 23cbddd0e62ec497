// RingBuffer: growth across the wrap, insertion and removal at every position and front offset.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "util/io/RingBuffer.h"

namespace wendle {
namespace {

// A ring whose front sits at slot `front` and which then holds `items`.
RingBuffer<int> RingAt(int front, const std::vector<int>& items) {
    RingBuffer<int> ring;
    for (int i = 0; i < front; ++i) {
        ring.Push(-1);
    }
    for (int i = 0; i < front; ++i) {
        ring.Pop();
    }
    for (int item : items) {
        ring.Push(item);
    }
    return ring;
}

std::vector<int> Contents(const RingBuffer<int>& ring) {
    std::vector<int> out;
    for (int i = 0; i < ring.Count(); ++i) {
        out.push_back(ring[i]);
    }
    return out;
}

// Front offsets that put the elements from slot 0, in the middle, and wrapping after 1 or 2 of them.
constexpr int kFronts[] = {0, 10, 62, 63};

TEST(RingBufferTest, FullRingGrowsAndKeepsTheOrder) {
    std::vector<int> items;
    for (int i = 0; i < 64; ++i) {
        items.push_back(i);
    }
    auto ring = RingAt(10, items);  // 64 elements, front at slot 10, wrapped
    ASSERT_EQ(ring.Count(), 64);
    ring.Push(64);
    items.push_back(64);
    EXPECT_EQ(Contents(ring), items);
    for (int i = 65; i < 200; ++i) {  // and once more, from 128 to 256 slots
        ring.Push(i);
        items.push_back(i);
    }
    EXPECT_EQ(Contents(ring), items);
}

TEST(RingBufferTest, RemoveAtEveryPositionFromEveryFront) {
    for (int front : kFronts) {
        for (int idx = -1; idx <= 4; ++idx) {
            auto ring = RingAt(front, {1, 2, 3, 4});
            std::vector<int> expected{1, 2, 3, 4};
            if (idx >= 0 && idx < 4) {
                expected.erase(expected.begin() + idx);
            }
            ring.RemoveAt(idx);
            EXPECT_EQ(Contents(ring), expected) << "front " << front << ", idx " << idx;
        }
    }
}

TEST(RingBufferTest, InsertAtEveryPositionFromEveryFront) {
    for (int front : kFronts) {
        for (int idx = -2; idx <= 6; ++idx) {
            auto ring = RingAt(front, {1, 2, 3, 4});
            std::vector<int> expected{1, 2, 3, 4};
            expected.insert(expected.begin() + std::clamp(idx, 0, 4), 9);
            ring.Insert(idx, 9);
            EXPECT_EQ(Contents(ring), expected) << "front " << front << ", idx " << idx;
            ring.Push(10);  // the ring stays consistent behind the insertion
            expected.push_back(10);
            EXPECT_EQ(Contents(ring), expected) << "front " << front << ", idx " << idx;
        }
    }
}

TEST(RingBufferTest, InsertIntoAFullRingGrowsFirst) {
    for (int front : kFronts) {
        std::vector<int> items(64);
        for (int i = 0; i < 64; ++i) {
            items[static_cast<size_t>(i)] = i;
        }
        auto ring = RingAt(front, items);
        ring.Insert(5, 100);
        items.insert(items.begin() + 5, 100);
        EXPECT_EQ(Contents(ring), items) << "front " << front;
    }
}

TEST(RingBufferTest, InsertAtTheFrontOfAnEmptyRingMakesTheOnlyElement) {
    RingBuffer<std::string> ring;
    ring.Insert(0, "x");
    EXPECT_EQ(ring.Count(), 1);
    EXPECT_EQ(ring.Peek(), "x");
    EXPECT_EQ(ring[0], "x");
    for (int i = 0; i < 63; ++i) {
        ring.Push("y");  // fills the 64 slots from slot 63 round to slot 62
    }
    ring.Push("z");
    EXPECT_EQ(ring.Count(), 65);
    EXPECT_EQ(ring[0], "x");
    EXPECT_EQ(ring[63], "y");
    EXPECT_EQ(ring[64], "z");
}

TEST(RingBufferTest, EmptyRingPeeksTheDefaultAndRefusesPop) {
    RingBuffer<std::string> ring;
    EXPECT_EQ(ring.Peek(), "");
    EXPECT_FALSE(ring.Pop());
    ring.Push("a");
    ring.Push("b");
    EXPECT_TRUE(ring.Pop());
    EXPECT_EQ(ring.Peek(), "b");
    ring.Clear();
    EXPECT_EQ(ring.Count(), 0);
    EXPECT_FALSE(ring.Pop());
    ring[0] = "w";  // a write through the indexer does not change the count
    EXPECT_EQ(ring.Count(), 0);
    EXPECT_THROW((void)ring[-1], std::out_of_range);
}

}  // namespace
}  // namespace wendle
