// Bump storage for the records of one read.
#include "engine/json/RecordArena.h"

#include <algorithm>
#include <cstdint>
#include <new>

namespace eng::json {

// A block's header; its storage follows it.
struct RecordArena::Block {
    Block* older;  ///< the block taken before this one
};

namespace {
constexpr size_t kHeader = (sizeof(void*) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
                           alignof(std::max_align_t);  // header rounded up so storage starts aligned
constexpr size_t kMinBlock = 256;                      // a small reply pins little when one of its records is kept
constexpr size_t kMaxBlock = size_t{1} << 20;          // blocks grow by doubling up to this
}  // namespace

RecordArena* RecordArena::Create(size_t firstBlock) {
    auto* arena = new RecordArena();
    arena->nextBlock_ = std::clamp(firstBlock, kMinBlock, kMaxBlock);
    return arena;
}

void* RecordArena::AllocateInNewBlock(size_t bytes, size_t align) {
    const size_t size = std::max(nextBlock_, bytes + align);
    char* raw = static_cast<char*>(::operator new(kHeader + size));
    auto* block = new (raw) Block{blocks_};
    blocks_ = block;
    next_ = raw + kHeader;
    end_ = next_ + size;
    nextBlock_ = std::min(nextBlock_ * 2, kMaxBlock);
    const uintptr_t at = (reinterpret_cast<uintptr_t>(next_) + align - 1) & ~(uintptr_t{align} - 1);
    next_ = reinterpret_cast<char*>(at + bytes);
    return reinterpret_cast<void*>(at);
}

void RecordArena::Destroy() noexcept {
    for (Block* b = blocks_; b;) {
        Block* older = b->older;
        b->~Block();
        ::operator delete(static_cast<void*>(b));
        b = older;
    }
    delete this;
}

}  // namespace eng::json
