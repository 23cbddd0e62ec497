// BufferAllocator: the pool's binary searches by length.
#include "util/io/BufferAllocator.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "engine/core/GlobalState.h"

namespace wendle {

namespace {

constexpr int kMaxPow2Length = 1 << 30;  // the largest length whose power of two fits an int

// The free arrays, ordered by length, shortest first; equal lengths in the order they came back.
struct FreeArrays {
    std::vector<std::vector<uint8_t>> bufferList;
};

std::vector<std::vector<uint8_t>>& Pool() { return eng::Global<FreeArrays>().bufferList; }

// First position whose array is at least `length` long (`strict`: longer than `length`).
size_t Search(const std::vector<std::vector<uint8_t>>& pool, size_t length, bool strict) {
    auto size = [](const std::vector<uint8_t>& a) { return a.size(); };
    auto at =
        strict ? std::ranges::upper_bound(pool, length, {}, size) : std::ranges::lower_bound(pool, length, {}, size);
    return static_cast<size_t>(at - pool.begin());
}

}  // namespace

std::vector<uint8_t> BufferAllocator::Alloc(int length, bool noPow) {
    if (length < 1) {
        return {};
    }
    auto& pool = Pool();
    const size_t found = Search(pool, static_cast<size_t>(length), false);
    if (found < pool.size()) {
        std::vector<uint8_t> bytes = std::move(pool[found]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(found));
        return bytes;
    }
    return std::vector<uint8_t>(static_cast<size_t>(noPow ? length : MakePow2(length)));
}

void BufferAllocator::Free(std::vector<uint8_t>&& bytes) {
    if (bytes.empty()) {
        return;
    }
    auto& pool = Pool();
    const size_t at = Search(pool, bytes.size(), true);
    pool.insert(pool.begin() + static_cast<std::ptrdiff_t>(at), std::move(bytes));
    bytes = {};
}

void BufferAllocator::ClearAll() { Pool().clear(); }

int BufferAllocator::MakePow2(int length) {
    if (length < 0 || length > kMaxPow2Length) {
        throw std::length_error("BufferAllocator length outside 0 .. 2^30");
    }
    if (length == 0) {
        return 0;
    }
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(length)));
}

}  // namespace wendle
