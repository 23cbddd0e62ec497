// UniqueIndex: the free-number stack and its growth.
#include "foundation/datatype/UniqueIndex.h"

#include <cassert>
#include <cstdio>

namespace wendle {

UniqueIndex::UniqueIndex(int count) {
    assert(count >= 0 && "UniqueIndex needs a count >= 0");
    if (count < 0) {
        count = 0;
    }
    indexes_.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        indexes_[static_cast<size_t>(i)] = count - 1 - i;
    }
    alloc_index_ = count_ = count;
    handedOut_.assign(static_cast<size_t>(count), 0);
}

int UniqueIndex::Alloc() {
    if (alloc_index_ <= 0) {
        return -1;
    }
    const int index = indexes_[static_cast<size_t>(--alloc_index_)];
    handedOut_[static_cast<size_t>(index)] = 1;
    return index;
}

void UniqueIndex::Free(int index) {
    if (index < 0 || index >= count_ || handedOut_[static_cast<size_t>(index)] == 0) {
        return;
    }
    if (alloc_index_ < static_cast<int>(indexes_.size())) {
        handedOut_[static_cast<size_t>(index)] = 0;
        indexes_[static_cast<size_t>(alloc_index_++)] = index;
    }
}

void UniqueIndex::Grow(int n) {
    assert(n > 0 && "UniqueIndex::Grow needs n > 0");
    if (n <= 0) {
        return;
    }
    indexes_.resize(static_cast<size_t>(count_) + static_cast<size_t>(n));
    handedOut_.resize(indexes_.size(), 0);
    for (int i = 0; i < n; ++i) {
        indexes_[static_cast<size_t>(alloc_index_ + i)] = count_ + i;
    }
    alloc_index_ += n;
    count_ += n;
}

void UniqueIndex::RemoveAll() {
    for (int i = 0; i < alloc_index_; ++i) {
        handedOut_[static_cast<size_t>(indexes_[static_cast<size_t>(i)])] = 1;
    }
    alloc_index_ = 0;
}

void UniqueIndex::Print() const {
    std::printf("alloc_index:%d \n", alloc_index_);
    for (int i = 0; i < alloc_index_; ++i) {
        std::printf("  %d\n", indexes_[static_cast<size_t>(i)]);
    }
}

}  // namespace wendle
