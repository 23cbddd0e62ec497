// Storage that the nested records of one read are allocated from together.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace eng::json {

/// Bump storage for the shared records one read makes: a few large blocks instead of one heap
/// object per record. Each record made in it (object and count together, through
/// ArenaAllocator) holds the arena until its storage is released, and the arena is freed when
/// the last of them goes, so a record kept alone keeps the storage of its whole read. Allocation is for the one thread
/// that reads; releasing records is safe from any thread.
class RecordArena {
public:
    /// A new arena whose first block holds `firstBlock` bytes; the caller holds one reference
    /// and settles the arena when its read is done (ArenaHandle does both), or it is never freed.
    [[nodiscard]] static RecordArena* Create(size_t firstBlock);

    RecordArena(const RecordArena&) = delete;
    RecordArena& operator=(const RecordArena&) = delete;

    /// `bytes` aligned to `align` (a power of two, at most alignof(std::max_align_t)).
    [[nodiscard]] void* Allocate(size_t bytes, size_t align) {
        const uintptr_t at = (reinterpret_cast<uintptr_t>(next_) + align - 1) & ~(uintptr_t{align} - 1);
        const auto end = reinterpret_cast<uintptr_t>(end_);
        // A block's end need not be aligned: rounding up may pass it.
        if (next_ && at <= end && bytes <= end - at) [[likely]] {
            next_ = reinterpret_cast<char*>(at + bytes);
            return reinterpret_cast<void*>(at);
        }
        return AllocateInNewBlock(bytes, align);
    }
    /// As Allocate, and the storage holds one more reference until it is released. While the
    /// reader has not settled the arena, that reference is counted without an atomic operation:
    /// the arena was made holding a reserve of them.
    [[nodiscard]] void* AllocateHeld(size_t bytes, size_t align) {
        void* p = Allocate(bytes, align);
        if (!settled_ && held_ < kReserve) [[likely]] {
            ++held_;
        } else {
            Retain();
        }
        return p;
    }
    /// Gives back the part of the reserve no storage took; the reading thread calls it once,
    /// when its read makes nothing more (ArenaHandle does). Storage allocated after it retains
    /// as usual.
    void Settle() noexcept {
        if (!settled_) {
            settled_ = true;
            refs_.fetch_sub(kReserve - held_, std::memory_order_acq_rel);
        }
    }

    /// True once the reader has settled the arena: its read makes nothing more.
    [[nodiscard]] bool Settled() const noexcept { return settled_; }

    /// Takes one more reference.
    void Retain() noexcept { refs_.fetch_add(1, std::memory_order_relaxed); }
    /// References held now (the caller's and one per live storage), for the reading thread.
    [[nodiscard]] size_t References() const noexcept {
        return refs_.load(std::memory_order_acquire) - (settled_ ? 0 : kReserve - held_);
    }
    /// Drops one reference; the last frees every block. While a ReleaseBatch is open on the
    /// calling thread, the drop is counted there and made with the batch's others.
    void Release() noexcept {
        if (t_batch.depth != 0) {
            Defer();
            return;
        }
        if (refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            Destroy();
        }
    }

private:
    friend class ReleaseBatch;
    struct Block;

    /// The releases a thread's open batches have counted, all of one arena.
    struct Batch {
        uint32_t depth;      ///< ReleaseBatch scopes open on the thread
        RecordArena* arena;  ///< the arena the counted releases drop references of; null for none
        size_t pending;      ///< how many
    };
    static inline thread_local constinit Batch t_batch{0, nullptr, 0};

    void Defer() noexcept {
        if (t_batch.arena != this) {
            Flush();
            t_batch.arena = this;
        }
        ++t_batch.pending;
    }
    /// Drops the references the thread's batch has counted, in one step.
    static void Flush() noexcept {
        if (RecordArena* arena = std::exchange(t_batch.arena, nullptr)) {
            const size_t n = std::exchange(t_batch.pending, 0);
            if (arena->refs_.fetch_sub(n, std::memory_order_acq_rel) == n) {
                arena->Destroy();
            }
        }
    }

    RecordArena() = default;
    ~RecordArena() = default;
    /// Allocate where the newest block has no room left: from a new block.
    [[nodiscard]] void* AllocateInNewBlock(size_t bytes, size_t align);
    void Destroy() noexcept;

    /// References the arena is made holding for the reader's allocations: one atomic add per
    /// record would cost a good part of a large read. Releases (from any thread, even during the
    /// read) take from the same count, which the unused reserve keeps above zero until Settle.
    static constexpr size_t kReserve = size_t{1} << 40;

    std::atomic<size_t> refs_{1 + kReserve};  ///< the reader's handle, every record's storage, the reserve
    size_t held_ = 0;                         ///< references the reserve has given storage; the reader's
    bool settled_ = false;                    ///< Settle has given the rest of the reserve back
    Block* blocks_ = nullptr;                 ///< newest first
    char* next_ = nullptr;                    ///< free space of the newest block
    char* end_ = nullptr;                     ///< end of the newest block
    size_t nextBlock_ = 0;                    ///< size of the next block to take
};

/// While one is open, the arena releases its thread makes (a list's or a record's storage given
/// back) are counted and dropped together, one atomic operation per run of releases of one arena
/// instead of one each: for freeing a table or a reply, whose thousands of lists mostly share one
/// arena. An arena whose last reference goes in a batch is freed when the batch closes (or when a
/// release of another arena follows), so a batch is opened only around such a freeing.
class ReleaseBatch {
public:
    ReleaseBatch() noexcept { ++RecordArena::t_batch.depth; }
    ~ReleaseBatch() {
        if (--RecordArena::t_batch.depth == 0) {
            RecordArena::Flush();
        }
    }
    ReleaseBatch(const ReleaseBatch&) = delete;
    ReleaseBatch& operator=(const ReleaseBatch&) = delete;
};

/// How the allocators of a read make an object: one made without arguments (a record, or a list
/// element sized before the reader fills it) is default-initialised when it is of a class. The
/// records, texts and lists a read makes give every member an initialiser of their own, and
/// value-initialisation would first fill the whole object with zeros under them (a string store
/// per element, for the thirty levels of each row of an upgrade table). Scalars are still made zero.
template <class U, class... Args>
void ConstructForRead(U* p, Args&&... args) {
    if constexpr (sizeof...(Args) == 0 && std::is_class_v<U> && !std::is_trivially_default_constructible_v<U>) {
        ::new (static_cast<void*>(p)) U;
    } else {
        std::construct_at(p, std::forward<Args>(args)...);
    }
}

/// Allocates from a RecordArena. Each allocation holds a reference to the arena until it is
/// deallocated, so copies of the allocator (shared_ptr makes several per record) cost nothing.
template <class T>
class ArenaAllocator {
public:
    using value_type = T;

    explicit ArenaAllocator(RecordArena& arena) noexcept : arena_(&arena) {}
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>& other) noexcept : arena_(other.arena_) {}  // NOLINT: rebinding

    [[nodiscard]] T* allocate(size_t n) { return static_cast<T*>(arena_->AllocateHeld(n * sizeof(T), alignof(T))); }
    /// The storage stays in the arena's blocks; the arena may go with this call.
    void deallocate(T*, size_t) noexcept { arena_->Release(); }
    /// A record made without arguments is default-initialised (see ConstructForRead).
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ConstructForRead(p, std::forward<Args>(args)...);
    }
    /// A record is freed with a batch open (see ReleaseBatch): the records, lists and maps it
    /// holds are mostly of its own arena, and their storage is then given back with one atomic
    /// count instead of one each (a login reply frees tens of thousands of them).
    template <class U>
    void destroy(U* p) noexcept {
        const ReleaseBatch batch;
        std::destroy_at(p);
    }

    template <class U>
    [[nodiscard]] bool operator==(const ArenaAllocator<U>& other) const noexcept {
        return arena_ == other.arena_;
    }

private:
    template <class U>
    friend class ArenaAllocator;
    RecordArena* arena_;  ///< never null
};

/// The reader's reference to an arena: on destruction it settles the arena and drops the reference.
class ArenaHandle {
public:
    explicit ArenaHandle(RecordArena* arena) noexcept : arena_(arena) {}
    ArenaHandle(const ArenaHandle&) = delete;
    ArenaHandle& operator=(const ArenaHandle&) = delete;
    ~ArenaHandle() {
        if (arena_) {
            arena_->Settle();
            arena_->Release();
        }
    }
    [[nodiscard]] RecordArena* Get() const noexcept { return arena_; }

private:
    RecordArena* arena_;  ///< null for none
};

}  // namespace eng::json
