// Memory for routine frames: per-thread free lists of cache-line-sized blocks.
#pragma once

#include <cstddef>

namespace eng {

/// Where routine frames live. A runner's pass resumes every frame every frame, so frames are
/// cache-line aligned and carved side by side from larger chunks rather than scattered by
/// malloc, and a frame freed is kept for the next routine of its size: once warm, starting and
/// ending routines allocates nothing.
///
/// Blocks come in classes of whole cache lines up to kMaxPooledSize; a larger frame goes to the
/// plain operator new. Each thread keeps its own free lists, without locking: a block freed on
/// another thread than the one that took it joins the list of the thread that frees it. A thread
/// that ends hands its lists over to the threads that stay, and chunks are never given back, so
/// no block is lost.
class FramePool {
public:
    static constexpr size_t kBlockAlign = 64;
    static constexpr size_t kMaxPooledSize = 512;

    /// A block of at least `size` bytes; aligned to kBlockAlign when `size` is at most kMaxPooledSize.
    static void* Allocate(size_t size);
    /// Takes back a block from Allocate with the same `size`, on any thread.
    static void Release(void* block, size_t size) noexcept;

    /// Blocks of `size`'s class now on this thread's free list (for tests).
    static size_t FreeOnThisThread(size_t size) noexcept;
};

}  // namespace eng
