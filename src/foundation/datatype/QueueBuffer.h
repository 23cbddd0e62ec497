// QueueBuffer: a byte queue over one flat array, appended at the end and consumed from the front.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace wendle {

/// Byte queue that a reader can parse in place: the pending bytes move back to the start of the
/// storage only when an append would not fit otherwise, and not at all while `LockRead` is set.
/// Every append and consume reports failure as false and leaves the pending bytes as they were.
class QueueBuffer {
public:
    bool LockRead = false;  ///< while set, the pending bytes are neither moved nor skipped by Dequeue(length)

    /// A buffer of `bufferLength` bytes (0 allowed; it then refuses every non-empty append).
    explicit QueueBuffer(int bufferLength) { Capicity(bufferLength); }

    /// The storage itself, for reading or writing in place.
    [[nodiscard]] std::span<uint8_t> Bytes() { return _bytes; }
    [[nodiscard]] std::span<const uint8_t> Bytes() const { return _bytes; }
    [[nodiscard]] int StartOffset() const { return _startOffset; }            ///< index of the first pending byte
    [[nodiscard]] int EndOffset() const { return _endOffset; }                ///< index just past the last written byte
    [[nodiscard]] int Length() const { return _endOffset - _startOffset; }    ///< number of pending bytes
    [[nodiscard]] int LeftLength() const { return Capicity() - _endOffset; }  ///< room after the written bytes
    [[nodiscard]] bool Empty() const { return _startOffset == _endOffset; }   ///< no pending bytes

    /// Length of the storage.
    [[nodiscard]] int Capicity() const { return static_cast<int>(_bytes.size()); }
    /// Reallocates the storage to `value` bytes, keeping the bytes that fit; a shrink clamps the
    /// offsets so they never point past the storage. A negative length raises std::length_error.
    void Capicity(int value);
    /// Sets the capacity to exactly `capicity` when the storage is shorter (no doubling).
    void EnsureCapicity(int capicity) {
        if (Capicity() < capicity) {
            Capicity(capicity);
        }
    }

    /// Pending byte `idx` (callers keep 0 <= idx < Length); outside the storage it raises
    /// std::out_of_range.
    [[nodiscard]] uint8_t operator[](int idx) const;

    /// Moves the pending bytes to the start of the storage; false (nothing moves) under LockRead.
    bool AdjustOffset();
    /// Drops every pending byte.
    void Clear() { _startOffset = _endOffset = 0; }

    /// Appends all of `bytes`.
    bool Enqueue(std::span<const uint8_t> bytes) { return Enqueue(bytes, 0, static_cast<int>(bytes.size())); }
    /// Appends `length` bytes of `bytes` from `offset` on, compacting first when they do not fit
    /// after the written bytes; false (nothing written) when they still do not fit or the range
    /// lies outside `bytes`. The storage never grows here.
    bool Enqueue(std::span<const uint8_t> bytes, int offset, int length);
    /// Commits `length` bytes the caller already wrote into Bytes() from EndOffset() on; false
    /// when they do not fit (no compaction is tried) or `length` is negative.
    bool Enqueue(int length);
    /// Skips `length` pending bytes; false under LockRead, when fewer are pending, or for a negative length.
    bool Dequeue(int length);
    /// Copies the first `length` pending bytes into `bytes` from `offset` on and consumes them; false
    /// when the range lies outside `bytes` or fewer are pending. LockRead does not stop it.
    bool Dequeue(std::span<uint8_t> bytes, int offset, int length);

private:
    std::vector<uint8_t> _bytes;  // storage; its length is the capacity
    int _startOffset = 0;         // index of the first pending byte
    int _endOffset = 0;           // index just past the last written byte
};

}  // namespace wendle
