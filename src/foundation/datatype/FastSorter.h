// FastSorter<T>: a sorted array with the smallest and largest element at hand, a double-ended priority queue.
#pragma once

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <utility>
#include <vector>

#include "foundation/datatype/ContainerGrowth.h"

namespace wendle {

/// Keeps its elements sorted by `Comparer` in one array. The sorted run floats inside the array:
/// taking the minimum advances a start offset, and an insertion moves the cheaper side of the
/// run when there is room on both sides. Equal elements do not keep their insertion order.
template <class T>
class FastSorter {
public:
    /// Negative when `source` sorts before `other`, 0 when equal in order, positive after.
    using SortCompare = int (*)(const T& source, const T& other);

    static constexpr int defaultCapacity = 4;  ///< capacity given by both constructors

    SortCompare Comparer = nullptr;  ///< the comparison in force

    /// The default comparison: the element type's own ordering (`<`).
    static int CompareWithIComparable(const T& source, const T& other) {
        if (source < other) {
            return -1;
        }
        return other < source ? 1 : 0;
    }

    /// A sorter by the element type's own ordering.
    FastSorter() { _Init(&CompareWithIComparable, defaultCapacity); }
    /// A sorter by `comparer`.
    explicit FastSorter(SortCompare comparer) { _Init(comparer, defaultCapacity); }

    [[nodiscard]] int Count() const { return count_; }                                  ///< number of elements
    [[nodiscard]] int Capacity() const { return static_cast<int>(innerArray.size()); }  ///< length of the backing array
    [[nodiscard]] int Offset() const { return _offset; }  ///< slot of the smallest element

    /// Inserts `item` at its sorted place. A sorter without a comparison raises std::invalid_argument.
    void Add(T item) {
        if (Comparer == nullptr) {
            throw std::invalid_argument("FastSorter has no comparison");
        }
        int place = 0;
        if (count_ > 0) {
            int lo = 0;
            int hi = count_;
            bool tie = false;
            while (lo < hi) {
                const int mid = GetSplit(lo, hi);
                const int c = Comparer(item, innerArray[static_cast<size_t>(GetIndex(mid))]);
                if (c == 0) {
                    place = mid + 1;
                    tie = true;
                    break;
                }
                if (c < 0) {
                    hi = mid;
                } else {
                    lo = mid + 1;
                }
            }
            if (!tie) {
                place = lo;
            }
        }
        Insert(std::move(item), place);
        ++count_;
    }
    /// Takes the smallest element and resets its slot. Callers keep Count >= 1.
    T PopMin() {
        assert(count_ > 0 && "FastSorter::PopMin on an empty sorter");
        T item = std::exchange(innerArray.at(static_cast<size_t>(_offset)), T{});
        ++_offset;
        if (--count_ <= 0) {
            _offset = 0;
        }
        return item;
    }
    /// The smallest element. Callers keep Count >= 1.
    [[nodiscard]] const T& PeekMin() const {
        assert(count_ > 0 && "FastSorter::PeekMin on an empty sorter");
        return innerArray.at(static_cast<size_t>(_offset));
    }
    /// Takes the largest element and resets its slot. An empty sorter raises std::out_of_range.
    T PopMax() {
        T item = std::exchange(innerArray[MaxSlot()], T{});
        --count_;
        if (count_ == 0) {
            _offset = 0;
        }
        return item;
    }
    /// The largest element. An empty sorter raises std::out_of_range.
    [[nodiscard]] const T& PeekMax() const { return innerArray[MaxSlot()]; }
    /// Empties the sorter; unless `fast`, the live slots are reset to the default value.
    void Clear(bool fast) {
        if (!fast) {
            for (int i = 0; i < count_; ++i) {
                innerArray[static_cast<size_t>(GetIndex(i))] = T{};
            }
        }
        count_ = 0;
        _offset = 0;
    }

private:
    void _Init(SortCompare comparer, int startCapacity) {
        Comparer = comparer;
        innerArray.assign(ContainerGrowth::Length(startCapacity), T{});
        _offset = 0;
    }
    [[nodiscard]] static int GetSplit(int min, int max) { return min + (max - min) / 2; }
    [[nodiscard]] int GetIndex(int place) const { return place + _offset; }
    // The slot of the largest element, checked before PopMax changes anything.
    [[nodiscard]] size_t MaxSlot() const {
        if (count_ < 1) {
            throw std::out_of_range("FastSorter is empty");
        }
        return static_cast<size_t>(_offset + count_ - 1);
    }

    // Stores `item` at `place`, moving the lower side of the run down when there is no room at
    // the back (or when fewer elements lie before the place than after it), else the upper side up.
    void Insert(T item, int place) {
        const int n = count_;
        const int o = Offset();
        const int p = o + place;
        bool mustShiftLeft = false;
        if (o + n >= Capacity()) {
            if (o > 0) {
                mustShiftLeft = true;
            } else {
                CheckCapacity(n + o + 1);
            }
        }
        if (n != 0) {
            if (mustShiftLeft || (o > 0 && (n - place) >= (place + 1))) {
                Shift(innerArray, o, p, -1);
                _offset = o - 1;
            } else {
                Shift(innerArray, p, o + n, 1);
            }
        }
        innerArray[static_cast<size_t>(GetIndex(place))] = std::move(item);
    }
    // Lengthens the array to max(2 x Capacity, min) when it is shorter; slots keep their positions.
    void CheckCapacity(int min) {
        if (Capacity() >= min) {
            return;
        }
        innerArray.resize(static_cast<size_t>(ContainerGrowth::Grown(Capacity(), min)));
    }
    // Moves the slots min .. max - 1 by `shiftAmount` places.
    static void Shift(std::vector<T>& array, int min, int max, int shiftAmount) {
        if (shiftAmount == 0 || min >= max) {
            return;
        }
        const auto first = array.begin() + min;
        const auto last = array.begin() + max;
        if (shiftAmount < 0) {
            std::move(first, last, first + shiftAmount);
        } else {
            std::move_backward(first, last, last + shiftAmount);
        }
    }

    std::vector<T>
        innerArray;   // backing array, as long as the capacity; the run is slots _offset .. _offset + count_ - 1
    int _offset = 0;  // slot of the smallest element; 0 whenever the sorter is empty
    int count_ = 0;   // number of elements
};

}  // namespace wendle
