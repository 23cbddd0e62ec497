// BufferAllocator: the process-wide pool of byte arrays, handed out by length and taken back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wendle {

/// Pool of free byte arrays ordered by length, shortest first (equal lengths in the order they
/// came back). Arrays move in and out of the pool, so a caller that gave one back no longer
/// holds it and cannot give it back twice. Main thread only; the pool has no size limit. The
/// pool is global state: a reset empties it.
struct BufferAllocator {
    BufferAllocator() = delete;

    /// An array of at least `length` bytes: the shortest free one that is long enough (it may be
    /// longer than asked), else a new zero-filled one of `length` bytes (`noPow`) or of
    /// MakePow2(length) bytes. A length below 1 gives an empty array. A length above 2^30 without
    /// `noPow` raises std::length_error.
    [[nodiscard]] static std::vector<uint8_t> Alloc(int length, bool noPow);
    /// Puts `bytes` back, after every free array of the same or shorter length. An empty array
    /// (the shared empty one, or one already given back) is not kept.
    static void Free(std::vector<uint8_t>&& bytes);
    /// Empties the pool.
    static void ClearAll();
    /// The smallest power of two not below `length` for 1 <= length <= 2^30; 0 gives 0. Other
    /// lengths raise std::length_error.
    [[nodiscard]] static int MakePow2(int length);
};

}  // namespace wendle
