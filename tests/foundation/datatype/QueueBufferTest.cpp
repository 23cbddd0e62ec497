// QueueBuffer: appends with compaction, LockRead, commits, consumes, capacity changes and bad ranges.
#include <cstdint>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/datatype/QueueBuffer.h"

namespace wendle {
namespace {

using Bytes = std::vector<uint8_t>;

// Tests a byte queue whose pending bytes lie between a start and an end offset in one block of
// storage. Appending moves the end and consuming moves the start; an append that does not fit
// behind the end first shifts the pending bytes to the front, unless LockRead forbids it. Pending
// copies out what is left through the indexer without consuming it, so tests can compare contents
// before and after a call.
Bytes Pending(const QueueBuffer& buffer) {
    Bytes out;
    for (int i = 0; i < buffer.Length(); ++i) {
        out.push_back(buffer[i]);
    }
    return out;
}

// 8 bytes of storage holding 1..6, of which 1..4 are consumed: 5 and 6 pending at offset 4.
class QueueBufferTest : public ::testing::Test {
protected:
    // EXPECT is used because gtest's ASSERT macros return from the function, which a constructor
    // does not allow.
    QueueBufferTest() : buffer(8) {
        EXPECT_TRUE(buffer.Enqueue(Bytes{1, 2, 3, 4, 5, 6}));
        EXPECT_TRUE(buffer.Dequeue(4));
    }
    QueueBuffer buffer;
};

TEST_F(QueueBufferTest, AppendThatDoesNotFitCompactsFirst) {
    EXPECT_EQ(buffer.LeftLength(), 2);
    // Five bytes exceed the 2 free at the end, but 2 pending + 5 = 7 fit into 8 once the pending
    // ones move to offset 0.
    EXPECT_TRUE(buffer.Enqueue(Bytes{7, 8, 9, 10, 11}));
    EXPECT_EQ(buffer.StartOffset(), 0);
    EXPECT_EQ(buffer.EndOffset(), 7);
    EXPECT_EQ(Pending(buffer), (Bytes{5, 6, 7, 8, 9, 10, 11}));
}

TEST_F(QueueBufferTest, LockReadRefusesTheCompactingAppendAndTheSkip) {
    buffer.LockRead = true;
    EXPECT_FALSE(buffer.Enqueue(Bytes{7, 8, 9, 10, 11}));
    EXPECT_FALSE(buffer.AdjustOffset());
    EXPECT_EQ(buffer.StartOffset(), 4);
    EXPECT_EQ(buffer.EndOffset(), 6);
    EXPECT_TRUE(buffer.Enqueue(Bytes{7, 8}));  // fits behind the written bytes
    EXPECT_FALSE(buffer.Dequeue(1));
    Bytes out(3);
    // Writing starts at index 1 of out, so its first byte stays 0.
    EXPECT_TRUE(buffer.Dequeue(out, 1, 2));  // copying consume ignores LockRead
    EXPECT_EQ(out, (Bytes{0, 5, 6}));
    EXPECT_EQ(Pending(buffer), (Bytes{7, 8}));
}

TEST_F(QueueBufferTest, CommitNeverCompacts) {
    // This overload commits bytes the caller has already written behind the end offset. Compacting
    // would move the end away from them, so 3 bytes against 2 free is refused.
    EXPECT_FALSE(buffer.Enqueue(3));
    EXPECT_EQ(buffer.StartOffset(), 4);
    // Index 6 is the end offset in raw storage, the place the next commit takes in.
    buffer.Bytes()[6] = 42;
    EXPECT_TRUE(buffer.Enqueue(1));
    EXPECT_EQ(Pending(buffer), (Bytes{5, 6, 42}));
}

TEST_F(QueueBufferTest, ConsumesReportShortageAndBadRangesAsFalse) {
    Bytes out(4);
    EXPECT_FALSE(buffer.Dequeue(3));
    EXPECT_FALSE(buffer.Dequeue(out, 0, 3));
    // 3 + 2 = 5 passes the 4 bytes of out, although enough bytes are pending.
    EXPECT_FALSE(buffer.Dequeue(out, 3, 2));  // destination too short
    EXPECT_FALSE(buffer.Dequeue(out, -1, 1));
    EXPECT_FALSE(buffer.Dequeue(-1));
    EXPECT_FALSE(buffer.Enqueue(-1));
    const Bytes source{9, 9, 9};
    EXPECT_FALSE(buffer.Enqueue(source, 2, 2));  // source range too short
    EXPECT_FALSE(buffer.Enqueue(source, -1, 1));
    EXPECT_FALSE(buffer.Enqueue(source, 0, -1));
    EXPECT_EQ(Pending(buffer), (Bytes{5, 6}));
    EXPECT_TRUE(buffer.Dequeue(out, 0, 2));
    EXPECT_TRUE(buffer.Empty());
}

TEST_F(QueueBufferTest, ShrinkingTheCapacityClampsTheOffsets) {
    // The end drops from 6 to 5, which loses the byte 6; at capacity 2 both offsets land on 2 and
    // nothing is pending.
    buffer.Capicity(5);
    EXPECT_EQ(buffer.StartOffset(), 4);
    EXPECT_EQ(buffer.EndOffset(), 5);
    EXPECT_EQ(Pending(buffer), (Bytes{5}));
    buffer.Capicity(2);
    EXPECT_EQ(buffer.StartOffset(), 2);
    EXPECT_EQ(buffer.EndOffset(), 2);
    EXPECT_TRUE(buffer.Empty());
    EXPECT_EQ(buffer.LeftLength(), 0);
    EXPECT_TRUE(buffer.Enqueue(Bytes{1, 2}));  // compacts to the start of the shrunk storage
    EXPECT_EQ(Pending(buffer), (Bytes{1, 2}));
}

TEST_F(QueueBufferTest, GrowingTheCapacityKeepsTheBytesAndIsExact) {
    buffer.EnsureCapicity(7);
    EXPECT_EQ(buffer.Capicity(), 8);
    buffer.EnsureCapicity(11);
    EXPECT_EQ(buffer.Capicity(), 11);
    EXPECT_EQ(Pending(buffer), (Bytes{5, 6}));
    // The end offset stays at 6, so 11 - 6 = 5: growing does not compact.
    EXPECT_EQ(buffer.LeftLength(), 5);
    EXPECT_THROW(buffer.Capicity(-1), std::length_error);
    EXPECT_EQ(buffer.Capicity(), 11);
}

TEST_F(QueueBufferTest, IndexerOutsideTheStorageRaises) {
    EXPECT_EQ(buffer[0], 5);
    // Indices count from the start offset 4, so 4 means storage position 8 and -5 means -1, both
    // outside the 8 bytes.
    EXPECT_THROW((void)buffer[4], std::out_of_range);
    EXPECT_THROW((void)buffer[-5], std::out_of_range);
}

TEST(QueueBufferEmptyTest, ZeroLengthBufferRefusesEveryNonEmptyAppend) {
    QueueBuffer buffer(0);
    EXPECT_EQ(buffer.Capicity(), 0);
    EXPECT_FALSE(buffer.Enqueue(Bytes{1}));
    EXPECT_FALSE(buffer.Enqueue(1));
    // An empty append needs no room, so it succeeds even without storage.
    EXPECT_TRUE(buffer.Enqueue(Bytes{}));
    EXPECT_TRUE(buffer.Empty());
    buffer.Clear();
    EXPECT_EQ(buffer.Length(), 0);
}

}  // namespace
}  // namespace wendle
