// A growing binary min-heap of (object, priority) entries.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "ecs/core/HeapSift.h"

namespace wendle {

/// Binary min-heap with the sift rules of `NativeMinHeap` that grows beyond its initial room when
/// full. `Count` is the number of entries held.
template <class T>
class MinHeap {
public:
    explicit MinHeap(int maxNodes = 0) {
        data_.reserve(static_cast<size_t>(maxNodes < 0 ? 0 : maxNodes) + 1);
        priority_.reserve(data_.capacity());
        data_.emplace_back();
        priority_.push_back(0);
    }

    [[nodiscard]] int Count() const { return static_cast<int>(data_.size()) - 1; }

    void PushObj(const T& obj, float priority) {
        data_.push_back(obj);
        priority_.push_back(priority);
        heap::SiftUp(data_.data(), priority_.data(), data_.size() - 1, obj, priority);
    }

    /// The entry of the lowest priority; a pop of an empty heap is a caller's bug and raises.
    T PopObj() {
        if (Count() == 0) {
            throw std::logic_error("MinHeap: pop of an empty heap");
        }
        const T top = data_[1];
        const T last = data_.back();
        const float lastPriority = priority_.back();
        data_.pop_back();
        priority_.pop_back();
        heap::SiftDownFromRoot(data_.data(), priority_.data(), data_.size() - 1, last, lastPriority);
        return top;
    }

    /// Empties the heap, keeping its room.
    void Clear() {
        data_.resize(1);
        priority_.resize(1);
    }

private:
    std::vector<T> data_;          // slot 0 unused
    std::vector<float> priority_;  // slot 0 unused
};

}  // namespace wendle
