// BufferAllocator and ByteBuffer: pool order, power-of-two rounding, and handles that give back once.
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GlobalState.h"
#include "util/io/BufferAllocator.h"
#include "util/io/ByteBuffer.h"

namespace wendle {
namespace {

// Every test starts and ends with the global state reset, so with an empty pool.
class BufferAllocatorTest : public ::testing::Test {
protected:
    void SetUp() override { eng::ResetGlobalState(); }
    void TearDown() override { eng::ResetGlobalState(); }
};

// With false as the second argument the length is rounded up to a power of two, so 100 becomes
// 128; with true it stays 100. A length of zero gives an empty array, and so does a negative one
// when no rounding is asked for.
TEST_F(BufferAllocatorTest, NewArraysAreRoundedUnlessAskedNotTo) {
    const auto rounded = BufferAllocator::Alloc(100, false);
    EXPECT_EQ(rounded.size(), 128U);
    EXPECT_EQ(std::vector<uint8_t>(128, 0), rounded);
    EXPECT_EQ(BufferAllocator::Alloc(100, true).size(), 100U);
    EXPECT_TRUE(BufferAllocator::Alloc(0, false).empty());
    EXPECT_TRUE(BufferAllocator::Alloc(-5, true).empty());
}

TEST_F(BufferAllocatorTest, PoolKeepsLengthOrderAndFreeOrder) {
    auto first64 = BufferAllocator::Alloc(64, true);
    auto only32 = BufferAllocator::Alloc(32, true);
    auto second64 = BufferAllocator::Alloc(64, true);
    // A moved vector keeps its storage, so the address taken here identifies each array after Free
    // has emptied the local variable.
    const uint8_t* first64Data = first64.data();
    const uint8_t* only32Data = only32.data();
    const uint8_t* second64Data = second64.data();
    BufferAllocator::Free(std::move(first64));
    BufferAllocator::Free(std::move(only32));
    BufferAllocator::Free(std::move(second64));
    EXPECT_TRUE(first64.empty());  // the pool took the array

    // The pool now holds 32, first 64, second 64. A request for 40 rounds to 64, passes over the
    // 32 and takes the 64 that was freed first.
    const auto a = BufferAllocator::Alloc(40, false);
    EXPECT_EQ(a.data(), first64Data);
    EXPECT_EQ(a.size(), 64U);
    // A pooled array may be longer than asked for: this one-byte request gets all 32 bytes, so a
    // caller must keep its own length instead of relying on size().
    const auto b = BufferAllocator::Alloc(1, false);
    EXPECT_EQ(b.data(), only32Data);
    const auto c = BufferAllocator::Alloc(64, false);
    EXPECT_EQ(c.data(), second64Data);
    const auto d = BufferAllocator::Alloc(2, false);  // the pool is empty again
    EXPECT_EQ(d.size(), 2U);
}

TEST_F(BufferAllocatorTest, ClearAllEmptiesThePool) {
    // A pooled array comes back as it was left; a new one is zero-filled.
    auto bytes = BufferAllocator::Alloc(16, false);
    bytes[3] = 7;
    BufferAllocator::Free(std::move(bytes));
    auto pooled = BufferAllocator::Alloc(16, false);
    // The 7 shows that reuse does not clear the bytes. A caller that needs zeros must write them
    // itself.
    EXPECT_EQ(pooled[3], 7);
    BufferAllocator::Free(std::move(pooled));
    BufferAllocator::ClearAll();
    const auto again = BufferAllocator::Alloc(16, false);
    EXPECT_EQ(again[3], 0);
}

TEST_F(BufferAllocatorTest, MakePow2RoundsUpToAPowerOfTwo) {
    // Powers of two map to themselves and other lengths go up to the next one: 204800 lies between
    // 131072 and 262144. The last case, 1 << 30, is the largest power of two an int can hold,
    // hence the exception one step above it.
    const std::pair<int, int> cases[] = {
        {0, 0}, {1, 1}, {2, 2}, {3, 4}, {5, 8}, {64, 64}, {65, 128}, {204800, 262144}, {1 << 30, 1 << 30}};
    for (const auto& [length, expected] : cases) {
        EXPECT_EQ(BufferAllocator::MakePow2(length), expected) << length;
    }
    EXPECT_THROW((void)BufferAllocator::MakePow2((1 << 30) + 1), std::length_error);
    EXPECT_THROW((void)BufferAllocator::MakePow2(-1), std::length_error);
    EXPECT_THROW((void)BufferAllocator::Alloc((1 << 30) + 1, false), std::length_error);
}

TEST_F(BufferAllocatorTest, ByteBufferGivesItsArrayBackOnce) {
    static_assert(!std::is_copy_constructible_v<ByteBuffer>);
    static_assert(!std::is_copy_assignable_v<ByteBuffer>);
    ByteBuffer buffer(100);
    EXPECT_EQ(buffer.Buffer().size(), 128U);
    buffer[5] = 9;
    EXPECT_EQ(static_cast<const std::vector<uint8_t>&>(buffer)[5], 9);
    const uint8_t* data = buffer.Buffer().data();
    buffer.Dispose();
    // The second call must change nothing. If the array went into the pool twice, reuse and fresh
    // below would share the same bytes.
    buffer.Dispose();
    EXPECT_TRUE(buffer.Buffer().empty());
    EXPECT_THROW(buffer[0] = 1, std::out_of_range);

    ByteBuffer reuse(100);
    EXPECT_EQ(reuse.Buffer().data(), data);  // the pooled array, not a new one
    ByteBuffer fresh(100);
    EXPECT_NE(fresh.Buffer().data(), data);  // the pool held it only once
}

TEST_F(BufferAllocatorTest, MovedHandlesGiveBackOnlyFromTheLastOwner) {
    const uint8_t* data = nullptr;
    {
        ByteBuffer outer;
        {
            ByteBuffer inner(10);
            data = inner.Buffer().data();
            outer = std::move(inner);
            EXPECT_TRUE(inner.Buffer().empty());
        }  // the moved-from handle gives nothing back
        // The array that inner allocated has 16 bytes and now belongs to outer. Had the destructor
        // of inner pooled it, this request would have received it.
        const auto unrelated = BufferAllocator::Alloc(16, false);
        EXPECT_NE(unrelated.data(), data);
        EXPECT_EQ(outer.Buffer().data(), data);
        ByteBuffer other(3);
        other = std::move(outer);  // gives its own 4-byte array back first
        EXPECT_EQ(other.Buffer().data(), data);
    }
    // By now the pool holds the 4-byte array and the 16-byte one, once each. Without the 4-byte
    // array this request would have taken the 16-byte one and the size check would fail; c differs
    // from data because b already took the single entry.
    auto a = BufferAllocator::Alloc(4, false);
    auto b = BufferAllocator::Alloc(16, false);
    auto c = BufferAllocator::Alloc(16, false);
    EXPECT_EQ(a.size(), 4U);
    EXPECT_EQ(b.data(), data);
    EXPECT_NE(c.data(), data);
}

}  // namespace
}  // namespace wendle
