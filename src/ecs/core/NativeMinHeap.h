// A fixed-capacity binary min-heap of (value, priority) entries, the open list of path searches.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "ecs/core/HeapSift.h"

namespace wendle {

/// An entry pushed into a full fixed-capacity heap.
class HeapOverflowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Binary min-heap stored 1-based in two parallel arrays of capacity + 1 slots, allocated once.
/// It never grows: a push into a full heap raises `HeapOverflowError` rather than writing past the
/// arrays. The sift rules fix the order of equal priorities: a rising entry passes only a strictly
/// larger parent, and a sinking entry takes the left child when it is strictly smaller, then the
/// right child only when that is strictly smaller than the chosen one.
template <class T>
class NativeMinHeap {
public:
    explicit NativeMinHeap(int capacity = 0)
        : capacity_(capacity < 0 ? 0 : capacity),
          data_(static_cast<size_t>(capacity_) + 1),
          priority_(static_cast<size_t>(capacity_) + 1) {}

    [[nodiscard]] int Capacity() const { return capacity_; }
    [[nodiscard]] int Count() const { return count_; }
    [[nodiscard]] bool IsEmpty() const { return count_ == 0; }
    /// The data of the top entry; meaningful only while the heap is not empty.
    [[nodiscard]] const T& Head() const { return data_[1]; }

    void Push(const T& data, float priority) {
        if (count_ >= capacity_) {
            throw HeapOverflowError("NativeMinHeap: push past its capacity of " + std::to_string(capacity_));
        }
        ++count_;
        heap::SiftUp(data_.data(), priority_.data(), static_cast<size_t>(count_), data, priority);
    }

    /// The data of the lowest priority; a pop of an empty heap is a caller's bug and raises.
    T Pop() {
        if (count_ == 0) {
            throw std::logic_error("NativeMinHeap: pop of an empty heap");
        }
        const T top = data_[1];
        const T last = data_[static_cast<size_t>(count_)];
        const float lastPriority = priority_[static_cast<size_t>(count_)];
        --count_;
        heap::SiftDownFromRoot(data_.data(), priority_.data(), static_cast<size_t>(count_), last, lastPriority);
        return top;
    }

    /// Zeroes both arrays and empties the heap.
    void Clear() {
        for (size_t i = 0; i < data_.size(); ++i) {
            data_[i] = T{};
            priority_[i] = 0;
        }
        count_ = 0;
    }
    /// Frees both arrays; the heap holds nothing afterwards.
    void Dispose() {
        data_ = {};
        priority_ = {};
        capacity_ = 0;
        count_ = 0;
    }

private:
    int capacity_;
    int count_ = 0;
    std::vector<T> data_;          // slot 0 unused
    std::vector<float> priority_;  // slot 0 unused
};

}  // namespace wendle
