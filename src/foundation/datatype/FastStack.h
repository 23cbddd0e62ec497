// FastStack<T>: an array-backed last-in first-out stack whose backing array is public.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/TypeName.h"
#include "foundation/datatype/ContainerGrowth.h"
#include "foundation/datatype/ElementText.h"

namespace wendle {

/// Stack for hot paths (tree walks, free-slot lists): push, pop and a constant-time
/// `FastClear`; callers may read `innerArray[0 .. Count - 1]` in place, bottom first.
template <class T>
class FastStack {
public:
    static constexpr int DefaultCapacity = 8;  ///< capacity of a default-made stack

    std::vector<T> innerArray;  ///< backing array; slots 0 .. Count - 1 hold the elements
    int Count = 0;              ///< number of elements; the top is at Count - 1
    int Capacity = 0;           ///< length of innerArray; every reallocation takes its length from here

    /// A stack of `DefaultCapacity` slots.
    FastStack() : FastStack(DefaultCapacity) {}
    /// A stack of `StartCapacity` slots (0 allowed; it grows on the first push).
    explicit FastStack(int StartCapacity)
        : innerArray(ContainerGrowth::Length(StartCapacity)), Capacity(StartCapacity) {}

    /// Puts `item` on top, growing the array when it is full.
    void Push(T item) {
        EnsureCapacity(Count + 1);
        innerArray.at(static_cast<size_t>(Count)) = std::move(item);
        ++Count;
    }
    /// Takes the top element; its slot keeps a copy. An empty stack raises std::out_of_range.
    T Pop() {
        T top = TopSlot();
        --Count;
        return top;
    }
    /// The top element without removing it. An empty stack raises std::out_of_range.
    [[nodiscard]] const T& Peek() const { return TopSlot(); }

    /// Grows to max(2 x Capacity, min) when Capacity < min; only the live elements move over.
    void EnsureCapacity(int min) {
        if (Capacity >= min) {
            return;
        }
        Capacity = ContainerGrowth::Grown(Capacity, min);
        std::vector<T> grown(static_cast<size_t>(Capacity));
        const size_t live = std::min(static_cast<size_t>(std::max(Count, 0)), innerArray.size());
        std::move(innerArray.begin(), innerArray.begin() + static_cast<std::ptrdiff_t>(live), grown.begin());
        innerArray = std::move(grown);
    }

    /// Slot `index` of the backing array, not compared with Count; outside the array it raises
    /// std::out_of_range.
    [[nodiscard]] T& operator[](int index) { return innerArray.at(static_cast<size_t>(index)); }
    [[nodiscard]] const T& operator[](int index) const { return innerArray.at(static_cast<size_t>(index)); }

    /// Empties the stack and drops the old array for a fresh one of `Capacity` default slots.
    void Clear() {
        innerArray = std::vector<T>(ContainerGrowth::Length(Capacity));
        Count = 0;
    }
    /// Empties the stack in constant time; the slots keep their old contents.
    void FastClear() { Count = 0; }

    /// The type name, and when not empty ": " and the elements bottom first joined by ", ".
    [[nodiscard]] std::string ToString() const {
        std::string text(eng::SimpleTypeName<FastStack<T>>());
        if (Count < 1) {
            return text;
        }
        text += ": ";
        for (int i = 0; i < Count; ++i) {
            if (i > 0) {
                text += ", ";
            }
            text += detail::ElementText<detail::ElementTypeName::Simple>((*this)[i]);
        }
        return text;
    }

private:
    // The top slot, checked before anything changes so a failed Pop leaves the stack as it was.
    [[nodiscard]] const T& TopSlot() const {
        if (Count < 1 || static_cast<size_t>(Count) > innerArray.size()) {
            throw std::out_of_range("FastStack is empty");
        }
        return innerArray[static_cast<size_t>(Count - 1)];
    }
};

}  // namespace wendle
