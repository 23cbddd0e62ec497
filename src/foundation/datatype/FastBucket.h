// FastBucket<T>: elements in numbered slots that never move, with freed slots handed out again.
#pragma once

#include <cassert>
#include <stdexcept>
#include <vector>

#include "foundation/datatype/ContainerGrowth.h"
#include "foundation/datatype/FastEnumerable.h"
#include "foundation/datatype/FastList.h"
#include "foundation/datatype/FastStack.h"

namespace wendle {

/// Slot storage whose slot numbers stay valid as handles until the element is removed. Freed
/// slots are reused, the most recently freed first, before a never-used slot; an occupancy bit
/// per slot tells live slots from free ones and `PeakCount` bounds every scan.
template <class T>
class FastBucket : public FastEnumerable<T> {
public:
    /// An empty bucket of 8 slots.
    FastBucket() : innerArray(8), arrayAllocation(8, false) {}

    [[nodiscard]] int Count() const { return count_; }  ///< number of occupied slots
    [[nodiscard]] int PeakCount() const {
        return peakCount_;
    }  ///< one past the highest slot handed out since the last clear
    [[nodiscard]] const std::vector<bool>& ArrayAllocation() const {
        return arrayAllocation;
    }  ///< bit i: slot i is occupied

    /// Stores `item` in the most recently freed slot, else in the next never-used one; returns the slot.
    int Add(T item) {
        const int slot = OpenSlots.Count > 0 ? OpenSlots.Pop() : peakCount_++;
        _AddAt(std::move(item), slot);
        return slot;
    }
    /// Stores `item` in slot `index` chosen by the caller: a free slot is taken off the free list
    /// (slots skipped below it become free ones), an occupied slot has its element replaced.
    /// A negative `index` raises std::out_of_range.
    void InsertAt(T item, int index) {
        CheckIndex(index);
        if (static_cast<size_t>(index) >= arrayAllocation.size() || !arrayAllocation[static_cast<size_t>(index)]) {
            CheckCapacity(index + 1);
            if (index < peakCount_) {
                TakeOffOpenSlots(index);
            } else {
                for (int slot = peakCount_; slot < index; ++slot) {
                    OpenSlots.Push(slot);
                }
                peakCount_ = index + 1;
            }
            ++count_;
        }
        innerArray[static_cast<size_t>(index)] = std::move(item);
        arrayAllocation[static_cast<size_t>(index)] = true;
    }
    /// Removes the first occupied slot whose element equals `item`; false when there is none.
    bool Remove(const T& item) {
        for (int slot = 0; slot < peakCount_; ++slot) {
            if (arrayAllocation[static_cast<size_t>(slot)] && innerArray[static_cast<size_t>(slot)] == item) {
                RemoveAt(slot);
                return true;
            }
        }
        return false;
    }
    /// Frees occupied slot `index` and resets it to the default value. Callers give an occupied
    /// slot; a free one is left alone (so it can never be handed out twice).
    void RemoveAt(int index) {
        const bool occupied = ContainsAt(index);
        assert(occupied && "FastBucket::RemoveAt on a free slot");
        if (!occupied) {
            return;
        }
        OpenSlots.Push(index);
        arrayAllocation[static_cast<size_t>(index)] = false;
        innerArray[static_cast<size_t>(index)] = T{};
        --count_;
    }
    /// Removes slot `index` when it holds an element equal to `item`; false otherwise.
    bool SafeRemoveAt(int index, const T& item) {
        if (!ContainsAt(index, item)) {
            return false;
        }
        RemoveAt(index);
        return true;
    }
    /// True when slot `index` is occupied and its element equals `item`.
    [[nodiscard]] bool ContainsAt(int index, const T& item) const {
        return ContainsAt(index) && innerArray[static_cast<size_t>(index)] == item;
    }
    /// The element of occupied slot `index`; a free slot or one outside the bucket raises std::out_of_range.
    [[nodiscard]] T& operator[](int index) { return innerArray[OccupiedSlot(index)]; }
    [[nodiscard]] const T& operator[](int index) const { return innerArray[OccupiedSlot(index)]; }

    /// Resets every slot to the default value, then empties the bucket.
    void Clear() {
        for (T& slot : innerArray) {
            slot = T{};
        }
        FastClear();
    }
    /// Empties the bucket without touching the slots' contents.
    void FastClear() {
        arrayAllocation.assign(arrayAllocation.size(), false);
        OpenSlots.FastClear();
        peakCount_ = 0;
        count_ = 0;
    }
    /// Replaces the contents of `output` with the live elements in slot order.
    void Enumerate(FastList<T>& output) override {
        output.Clear();
        for (int slot = 0; slot < peakCount_; ++slot) {
            if (arrayAllocation[static_cast<size_t>(slot)]) {
                output.Add(innerArray[static_cast<size_t>(slot)]);
            }
        }
    }

private:
    [[nodiscard]] bool ContainsAt(int index) const {
        return index >= 0 && index < peakCount_ && arrayAllocation[static_cast<size_t>(index)];
    }
    static void CheckIndex(int index) {
        if (index < 0) {
            throw std::out_of_range("FastBucket slot number is negative");
        }
    }
    [[nodiscard]] size_t OccupiedSlot(int index) const {
        if (!ContainsAt(index)) {
            throw std::out_of_range("FastBucket slot is free");
        }
        return static_cast<size_t>(index);
    }
    // Sets up a free slot taken by Add.
    void _AddAt(T item, int index) {
        CheckCapacity(index + 1);
        arrayAllocation[static_cast<size_t>(index)] = true;
        innerArray[static_cast<size_t>(index)] = std::move(item);
        ++count_;
    }
    // Grows to max(2 x capacity, min) unless the capacity is already above `min`, so using the
    // last slot grows the bucket first.
    void CheckCapacity(int min) {
        const int capacity = static_cast<int>(innerArray.size());
        if (capacity > min) {
            return;
        }
        const auto grown = static_cast<size_t>(ContainerGrowth::Grown(capacity, min));
        innerArray.resize(grown);
        arrayAllocation.resize(grown, false);
    }
    // Removes slot number `index` from the free list; the entries above it move down one place.
    void TakeOffOpenSlots(int index) {
        for (int i = 0; i < OpenSlots.Count; ++i) {
            if (OpenSlots.innerArray[static_cast<size_t>(i)] == index) {
                for (int j = i + 1; j < OpenSlots.Count; ++j) {
                    OpenSlots.innerArray[static_cast<size_t>(j - 1)] = OpenSlots.innerArray[static_cast<size_t>(j)];
                }
                --OpenSlots.Count;
                return;
            }
        }
    }

    std::vector<T> innerArray;          // slot storage; its length is the capacity
    std::vector<bool> arrayAllocation;  // bit i set while slot i holds an element; as long as innerArray
    int count_ = 0;                     // number of occupied slots
    int peakCount_ = 0;                 // slots below it are occupied or on OpenSlots
    FastStack<int> OpenSlots;           // free slots below peakCount_, the most recently freed on top
};

}  // namespace wendle
