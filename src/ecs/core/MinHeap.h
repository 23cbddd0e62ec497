// A growing binary min-heap of (object, priority) entries.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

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
        size_t i = data_.size() - 1;
        while (i > 1 && priority < priority_[i / 2]) {
            data_[i] = data_[i / 2];
            priority_[i] = priority_[i / 2];
            i /= 2;
        }
        data_[i] = obj;
        priority_[i] = priority;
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
        const size_t n = data_.size() - 1;
        size_t i = 1;
        for (;;) {
            const size_t left = i * 2;
            const size_t right = left + 1;
            size_t chosen = i;
            float chosenPriority = lastPriority;
            if (left <= n && priority_[left] < chosenPriority) {
                chosen = left;
                chosenPriority = priority_[left];
            }
            if (right <= n && priority_[right] < chosenPriority) {
                chosen = right;
            }
            if (chosen == i) {
                break;
            }
            data_[i] = data_[chosen];
            priority_[i] = priority_[chosen];
            i = chosen;
        }
        if (n > 0) {
            data_[i] = last;
            priority_[i] = lastPriority;
        }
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
