// Memory for routine frames: per-thread free lists of cache-line-sized blocks.
#include "engine/routine/FramePool.h"

#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace eng {
namespace {

constexpr size_t kClasses = FramePool::kMaxPooledSize / FramePool::kBlockAlign;
constexpr size_t kChunkSize = 16 * 1024;
// Two lines: a frame of two lines then sits in one pair that the hardware fetches together.
constexpr size_t kChunkAlign = 2 * FramePool::kBlockAlign;

struct FreeBlock {
    FreeBlock* next;
};

size_t ClassOf(size_t size) { return size == 0 ? 0 : (size - 1) / FramePool::kBlockAlign; }
size_t ClassSize(size_t cls) { return (cls + 1) * FramePool::kBlockAlign; }

// The lists of one thread. Plain data with a constant initialiser, so taking or giving a block
// reads the thread's lists without a first-use check.
struct ThreadLists {
    FreeBlock* heads[kClasses];
};
constinit thread_local ThreadLists t_lists{};
// Set once this thread has handed its lists over: a block freed later (by a thread-local object
// destroyed after the hand-over) goes straight to the shared lists, where it is not lost.
constinit thread_local bool t_handedOver = false;

// What the threads share: the blocks of threads that ended, and every chunk, which is kept for
// the life of the process (frames may outlive any one thread or engine). Reached only when a
// thread's list runs dry or a thread ends. Not part of the global state registry on purpose:
// clearing it while frames are alive would lose them.
struct Shared {
    std::mutex mutex;
    FreeBlock* orphans[kClasses] = {};
    std::vector<void*> chunks;
};

Shared& TheShared() {
    static Shared* shared = new Shared;  // never destroyed: threads may end after static destruction
    return *shared;
}

// Hands a thread's lists over to the shared ones when the thread ends.
struct ThreadExit {
    ~ThreadExit() {
        Shared& s = TheShared();
        std::lock_guard<std::mutex> lock(s.mutex);
        for (size_t cls = 0; cls < kClasses; ++cls) {
            FreeBlock* head = t_lists.heads[cls];
            if (head == nullptr) {
                continue;
            }
            FreeBlock* tail = head;
            while (tail->next != nullptr) {
                tail = tail->next;
            }
            tail->next = s.orphans[cls];
            s.orphans[cls] = head;
            t_lists.heads[cls] = nullptr;
        }
        t_handedOver = true;
    }
};

void HookThreadExit() {
    thread_local ThreadExit exitHook;
    (void)exitHook;
}

// Fills this thread's empty list of class `cls`: from blocks threads that ended left, else from a
// new chunk, cut so that the blocks are taken in address order.
void Refill(size_t cls) {
    if (!t_handedOver) {
        HookThreadExit();
    }
    Shared& s = TheShared();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.orphans[cls] != nullptr) {
        if (t_handedOver) {
            // After the hand-over this thread keeps no list: it takes the one block it asks for.
            FreeBlock* b = s.orphans[cls];
            s.orphans[cls] = b->next;
            b->next = nullptr;
            t_lists.heads[cls] = b;
        } else {
            t_lists.heads[cls] = std::exchange(s.orphans[cls], nullptr);
        }
        return;
    }
    const size_t blockSize = ClassSize(cls);
    auto* chunk = static_cast<char*>(::operator new (kChunkSize, std::align_val_t{kChunkAlign}));
    s.chunks.push_back(chunk);
    FreeBlock* head = nullptr;
    for (size_t n = kChunkSize / blockSize; n-- > 0;) {
        auto* b = reinterpret_cast<FreeBlock*>(chunk + n * blockSize);
        b->next = head;
        head = b;
    }
    t_lists.heads[cls] = head;
    if (t_handedOver) {
        // After the hand-over: the one block asked for stays here, the rest are shared.
        s.orphans[cls] = std::exchange(head->next, nullptr);
    }
}

// A block freed after this thread handed its lists over joins the shared ones.
void ReleaseHandedOver(FreeBlock* b, size_t cls) {
    Shared& s = TheShared();
    std::lock_guard<std::mutex> lock(s.mutex);
    b->next = s.orphans[cls];
    s.orphans[cls] = b;
}

}  // namespace

void* FramePool::Allocate(size_t size) {
    if (size > kMaxPooledSize) {
        return ::operator new(size);
    }
    const size_t cls = ClassOf(size);
    if (t_lists.heads[cls] == nullptr) {
        Refill(cls);
    }
    FreeBlock* b = t_lists.heads[cls];
    t_lists.heads[cls] = b->next;
    return b;
}

void FramePool::Release(void* block, size_t size) noexcept {
    if (block == nullptr) {
        return;
    }
    if (size > kMaxPooledSize) {
        // The unsized form: it matches the unsized new above, and clang offers the sized one only
        // with -fsized-deallocation.
        ::operator delete(block);
        return;
    }
    const size_t cls = ClassOf(size);
    auto* b = static_cast<FreeBlock*>(block);
    if (t_lists.heads[cls] == nullptr) {
        if (t_handedOver) {
            ReleaseHandedOver(b, cls);
            return;
        }
        HookThreadExit();  // a thread that only frees blocks hands them over too
    }
    b->next = t_lists.heads[cls];
    t_lists.heads[cls] = b;
}

size_t FramePool::FreeOnThisThread(size_t size) noexcept {
    if (size > kMaxPooledSize) {
        return 0;
    }
    size_t n = 0;
    for (const FreeBlock* b = t_lists.heads[ClassOf(size)]; b != nullptr; b = b->next) {
        ++n;
    }
    return n;
}

}  // namespace eng
