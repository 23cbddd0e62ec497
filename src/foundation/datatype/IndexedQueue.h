// IndexedQueue<T>: a growable ring that is a first-in first-out queue and a list indexed from its head.
#pragma once

#include <cassert>
#include <stdexcept>
#include <utility>
#include <vector>

#include "foundation/datatype/ContainerGrowth.h"

namespace wendle {

/// Queue whose elements can also be read, replaced, inserted, searched and removed at any
/// position counted from the oldest one; the connection keeps its send and wait queues in it.
/// Slots that `Pop`, `RemoveAt` and `Clear` free are reset to the default value (null).
template <class T>
class IndexedQueue {
public:
    /// A queue of 8 slots.
    IndexedQueue() : IndexedQueue(8) {}
    /// A queue of `capacity` slots (0 allowed; the first push grows it).
    explicit IndexedQueue(int capacity) : innerArray(ContainerGrowth::Length(capacity)) {}

    [[nodiscard]] int Count() const { return count; }                                   ///< number of elements
    [[nodiscard]] int Capacity() const { return static_cast<int>(innerArray.size()); }  ///< length of the ring

    /// Position `idx` counted from the oldest element; not compared with Count (callers keep
    /// 0 <= idx < Count). A slot outside the ring raises std::out_of_range.
    [[nodiscard]] T& operator[](int idx) {
        assert(idx >= 0 && idx < count && "IndexedQueue index outside its elements");
        return Slot(idx);
    }
    [[nodiscard]] const T& operator[](int idx) const {
        assert(idx >= 0 && idx < count && "IndexedQueue index outside its elements");
        return Slot(idx);
    }

    /// Appends `item` as the newest element, growing a full ring first.
    void Push(T item) {
        if (count == Capacity()) {
            SetCapacity(count + 1);
        }
        Slot(count) = std::move(item);
        ++count;
    }
    /// Takes the oldest element and resets its slot; an empty queue gives the default value (null).
    T Pop() {
        if (count < 1) {
            return T{};
        }
        T item = std::exchange(innerArray[static_cast<size_t>(head)], T{});
        AdvanceHead();
        --count;
        return item;
    }
    /// The slot of the oldest element (callers check Count first).
    [[nodiscard]] const T& Peek() const {
        assert(count > 0 && "IndexedQueue::Peek on an empty queue");
        return innerArray.at(static_cast<size_t>(head));
    }
    /// The newest element (callers check Count first).
    [[nodiscard]] const T& PeekTail() const {
        assert(count > 0 && "IndexedQueue::PeekTail on an empty queue");
        return Slot(count - 1);
    }

    /// Puts `val` at position `idx`: 0 or less makes it the oldest, Count or more appends, and in
    /// between the elements from `idx` on move one position back.
    void Insert(int idx, T val) {
        if (count == Capacity()) {
            SetCapacity(count + 1);
        }
        const int capacity = Capacity();
        if (idx <= 0) {
            head = (head + capacity - 1) % capacity;
            innerArray[static_cast<size_t>(head)] = std::move(val);
        } else if (idx < count) {
            for (int i = count; i > idx; --i) {
                Slot(i) = std::move(Slot(i - 1));
            }
            Slot(idx) = std::move(val);
        } else {
            Slot(count) = std::move(val);
        }
        ++count;
    }
    /// Removes position `idx`, moving the elements before it one position on; false when `idx` is
    /// not an element's position.
    bool RemoveAt(int idx) {
        if (idx < 0 || idx >= count) {
            return false;
        }
        for (int i = idx; i >= 1; --i) {
            Slot(i) = std::move(Slot(i - 1));
        }
        innerArray[static_cast<size_t>(head)] = T{};
        AdvanceHead();
        --count;
        return true;
    }
    /// Removes the first element equal to `val`; false when there is none.
    bool Remove(const T& val) {
        for (int i = 0; i < count; ++i) {
            if (Slot(i) == val) {
                return RemoveAt(i);
            }
        }
        return false;
    }
    /// Removes every element that `match` accepts, keeping the order of the rest; returns how many.
    /// The slots freed at the tail end keep their old contents.
    template <class Match>
    int RemoveAll(Match&& match) {
        int removed = 0;
        for (int i = 0; i < count; ++i) {
            if (match(std::as_const(Slot(i)))) {
                ++removed;
            } else if (removed > 0) {
                Slot(i - removed) = Slot(i);
            }
        }
        count -= removed;
        return removed;
    }
    /// The first element from the oldest on that `match` accepts, else the default value (null).
    template <class Match>
    [[nodiscard]] T FindFirst(Match&& match) const {
        for (int i = 0; i < count; ++i) {
            if (match((*this)[i])) {
                return (*this)[i];
            }
        }
        return T{};
    }
    /// Every element that `match` accepts, oldest first; nothing found allocates nothing.
    template <class Match>
    [[nodiscard]] std::vector<T> FindAll(Match&& match) const {
        std::vector<T> found;
        for (int i = 0; i < count; ++i) {
            if (match((*this)[i])) {
                found.push_back((*this)[i]);
            }
        }
        return found;
    }

    /// Grows the ring to max(2 x Capacity, min) when it is smaller than `min`; the elements move to
    /// the start of the new ring, oldest first.
    void SetCapacity(int min) {
        const int capacity = Capacity();
        if (capacity >= min) {
            return;
        }
        std::vector<T> grown(static_cast<size_t>(ContainerGrowth::Grown(capacity, min)));
        for (int i = 0; i < count; ++i) {
            grown[static_cast<size_t>(i)] = std::move(Slot(i));
        }
        head = 0;
        innerArray = std::move(grown);
    }
    /// Empties the queue in constant time; the slots keep their old contents.
    void FastClear() { head = count = 0; }
    /// Empties the queue and resets every slot of the ring.
    void Clear() {
        head = count = 0;
        for (T& slot : innerArray) {
            slot = T{};
        }
    }
    /// A new array of the elements, oldest first; an empty queue allocates nothing.
    [[nodiscard]] std::vector<T> ToArray() const {
        std::vector<T> out;
        if (count < 1) {
            return out;
        }
        out.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            out.push_back(Slot(i));
        }
        return out;
    }

private:
    // The ring slot of position `idx`, (head + idx) mod capacity; a ring of 0 slots or a slot
    // before the start of the ring raises std::out_of_range.
    [[nodiscard]] size_t SlotOf(int idx) const {
        const size_t capacity = innerArray.size();
        const long long slot = static_cast<long long>(head) + idx;
        if (capacity == 0 || slot < 0) {
            throw std::out_of_range("IndexedQueue position outside the ring");
        }
        size_t at = static_cast<size_t>(slot);
        if (at >= capacity) {
            at -= capacity;
            if (at >= capacity) {
                at %= capacity;
            }
        }
        return at;
    }
    [[nodiscard]] T& Slot(int idx) { return innerArray[SlotOf(idx)]; }
    // head + 1, wrapping to 0 at the end of the ring (no division on the hot path).
    void AdvanceHead() {
        if (++head == Capacity()) {
            head = 0;
        }
    }
    [[nodiscard]] const T& Slot(int idx) const { return innerArray[SlotOf(idx)]; }

    std::vector<T> innerArray;  // the ring; its length is the capacity
    int head = 0;               // slot of position 0, the oldest element
    int count = 0;              // number of elements
};

}  // namespace wendle
