// FastQueue<T>: a growable first-in first-out ring with separate head and tail positions.
#pragma once

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <vector>

#include "foundation/datatype/ContainerGrowth.h"

namespace wendle {

/// Queue for buffers refilled every frame: constant-time add, pop and `FastClear`; it grows
/// only when full and keeps the order across the wrap. Popped slots keep their old contents.
template <class T>
class FastQueue {
public:
    /// A queue of 8 slots.
    FastQueue() : FastQueue(8) {}
    /// A queue of `capacity` slots (0 allowed; the first add grows it).
    explicit FastQueue(int capacity) : innerArray(ContainerGrowth::Length(capacity)) {}

    [[nodiscard]] int Count() const { return count_; }                                  ///< number of elements
    [[nodiscard]] int Capacity() const { return static_cast<int>(innerArray.size()); }  ///< length of the ring

    /// Appends `item` as the newest element; a full ring (head = tail) grows first.
    void Add(T item) {
        if (head == tail) {
            SetCapacity(count_ + 1);
        }
        innerArray[static_cast<size_t>(tail)] = std::move(item);
        if (++tail == Capacity()) {
            tail = 0;
        }
        ++count_;
    }
    /// Takes the oldest element; its slot keeps a copy. Callers keep Count >= 1.
    T Pop() {
        assert(count_ > 0 && "FastQueue::Pop on an empty queue");
        T item = Slot(head);
        if (++head == Capacity()) {
            head = 0;
        }
        --count_;
        return item;
    }
    /// The oldest element. Callers keep Count >= 1.
    [[nodiscard]] const T& Peek() const {
        assert(count_ > 0 && "FastQueue::Peek on an empty queue");
        return Slot(head);
    }
    /// The newest element. Callers keep Count >= 1.
    [[nodiscard]] const T& PeekTail() const {
        assert(count_ > 0 && "FastQueue::PeekTail on an empty queue");
        return Slot(tail == 0 ? Capacity() - 1 : tail - 1);
    }

    /// Grows the ring to max(2 x Capacity, min) when it is smaller than `min`; the elements move
    /// to the start of the new ring, oldest first.
    void SetCapacity(int min) {
        if (Capacity() >= min) {
            return;
        }
        std::vector<T> grown(static_cast<size_t>(ContainerGrowth::Grown(Capacity(), min)));
        CopyOut(grown.begin());
        head = 0;
        tail = count_;
        innerArray = std::move(grown);
    }
    /// Empties the queue in constant time; the slots keep their old contents.
    void FastClear() {
        count_ = 0;
        head = tail = 0;
    }
    /// A new array of the Count elements, oldest first.
    [[nodiscard]] std::vector<T> ToArray() const {
        std::vector<T> out(static_cast<size_t>(std::max(count_, 0)));
        CopyOut(out.begin());
        return out;
    }

private:
    // A slot of the ring; outside it (a ring of 0 slots) raises std::out_of_range.
    [[nodiscard]] const T& Slot(int slot) const { return innerArray.at(static_cast<size_t>(slot)); }
    // Copies the elements, oldest first: one run when they do not wrap, else the run from head to
    // the end of the ring followed by the run from slot 0 up to tail.
    template <class It>
    void CopyOut(It out) const {
        if (count_ <= 0) {
            return;
        }
        const auto begin = innerArray.begin();
        if (head < tail) {
            std::copy(begin + head, begin + head + count_, out);
        } else {
            out = std::copy(begin + head, innerArray.end(), out);
            std::copy(begin, begin + tail, out);
        }
    }

    std::vector<T> innerArray;  // the ring; its length is the capacity
    int head = 0;               // slot of the oldest element
    int tail = 0;               // slot the next added element takes; (head + count) mod capacity
    int count_ = 0;             // number of elements
};

}  // namespace wendle
