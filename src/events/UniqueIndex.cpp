// The slot-key pool of the event bus's handler groups.
#include <algorithm>
#include <iostream>

#include "events/CEventManager.h"

namespace wendle {

CEventManager::UniqueIndex::UniqueIndex(int32_t count) {
    count = std::max<int32_t>(count, 0);
    indexes_.resize(static_cast<size_t>(count));
    alloc_index_ = count;
    count_ = count;
    // Bottom of the stack holds the highest key, so keys go out 0, 1, 2, ...
    for (int32_t i = 0; i < count_; ++i) {
        indexes_[static_cast<size_t>(i)] = count_ - 1 - i;
    }
}

int32_t CEventManager::UniqueIndex::Alloc() {
    if (alloc_index_ < 1) {
        return -1;
    }
    --alloc_index_;
    return indexes_[static_cast<size_t>(alloc_index_)];
}

void CEventManager::UniqueIndex::Free(int32_t index) {
    if (static_cast<size_t>(alloc_index_) < indexes_.size()) {
        indexes_[static_cast<size_t>(alloc_index_)] = index;
        ++alloc_index_;
    }
}

void CEventManager::UniqueIndex::Grow(int32_t n) {
    if (n <= 0) {
        return;
    }
    indexes_.resize(static_cast<size_t>(count_) + static_cast<size_t>(n));
    // New keys go on top of the free ones, lowest first, so the highest new key goes out next.
    for (int32_t i = 0; i < n; ++i) {
        indexes_[static_cast<size_t>(alloc_index_ + i)] = count_ + i;
    }
    alloc_index_ += n;
    count_ += n;
}

void CEventManager::UniqueIndex::RemoveAll() {
    alloc_index_ = 0;
}

void CEventManager::UniqueIndex::Print() const {
    std::cout << "alloc_index:" << alloc_index_ << " \n";
    for (int32_t i = 0; i < alloc_index_; ++i) {
        std::cout << "  " << indexes_[static_cast<size_t>(i)] << '\n';
    }
    std::cout.flush();
}

}  // namespace wendle
