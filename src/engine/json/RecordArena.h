// Storage that the nested records of one read are allocated from together.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>

namespace eng::json {

/// Bump storage for the shared records one read makes: a few large blocks instead of one heap
/// object per record. Each record made in it (object and count together, through
/// ArenaAllocator) holds the arena until its storage is released, and the arena is freed when
/// the last of them goes, so a record kept alone keeps the storage of its whole read. Allocation is for the one thread
/// that reads; releasing records is safe from any thread.
class RecordArena {
public:
    /// A new arena whose first block holds `firstBlock` bytes; the caller holds one reference.
    [[nodiscard]] static RecordArena* Create(size_t firstBlock);

    RecordArena(const RecordArena&) = delete;
    RecordArena& operator=(const RecordArena&) = delete;

    /// `bytes` aligned to `align` (a power of two, at most alignof(std::max_align_t)).
    [[nodiscard]] void* Allocate(size_t bytes, size_t align);

    /// Takes one more reference.
    void Retain() noexcept { refs_.fetch_add(1, std::memory_order_relaxed); }
    /// Drops one reference; the last frees every block.
    void Release() noexcept {
        if (refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            Destroy();
        }
    }

private:
    struct Block;

    RecordArena() = default;
    ~RecordArena() = default;
    void Destroy() noexcept;

    std::atomic<size_t> refs_{1};  ///< the reader's handle and every record's storage
    Block* blocks_ = nullptr;      ///< newest first
    char* next_ = nullptr;         ///< free space of the newest block
    char* end_ = nullptr;          ///< end of the newest block
    size_t nextBlock_ = 0;         ///< size of the next block to take
};

/// Allocates from a RecordArena. Each allocation holds a reference to the arena until it is
/// deallocated, so copies of the allocator (shared_ptr makes several per record) cost nothing.
template <class T>
class ArenaAllocator {
public:
    using value_type = T;

    explicit ArenaAllocator(RecordArena& arena) noexcept : arena_(&arena) {}
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>& other) noexcept : arena_(other.arena_) {}  // NOLINT: rebinding

    [[nodiscard]] T* allocate(size_t n) {
        T* p = static_cast<T*>(arena_->Allocate(n * sizeof(T), alignof(T)));
        arena_->Retain();
        return p;
    }
    /// The storage stays in the arena's blocks; the arena may go with this call.
    void deallocate(T*, size_t) noexcept { arena_->Release(); }

    template <class U>
    [[nodiscard]] bool operator==(const ArenaAllocator<U>& other) const noexcept {
        return arena_ == other.arena_;
    }

private:
    template <class U>
    friend class ArenaAllocator;
    RecordArena* arena_;  ///< never null
};

/// One reference to an arena, dropped on destruction.
class ArenaHandle {
public:
    explicit ArenaHandle(RecordArena* arena) noexcept : arena_(arena) {}
    ArenaHandle(const ArenaHandle&) = delete;
    ArenaHandle& operator=(const ArenaHandle&) = delete;
    ~ArenaHandle() {
        if (arena_) {
            arena_->Release();
        }
    }
    [[nodiscard]] RecordArena* Get() const noexcept { return arena_; }

private:
    RecordArena* arena_;  ///< null for none
};

}  // namespace eng::json
