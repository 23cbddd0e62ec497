// The growable array list of the foundation library, with its backing array exposed so hot
// code reads elements in place.
#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/TypeName.h"
#include "foundation/datatype/ContainerGrowth.h"
#include "foundation/datatype/ElementText.h"
#include "foundation/datatype/FastEnumerable.h"

namespace wendle {

/// Elements live in slots 0..Count-1 of the backing array, whose length is the capacity.
/// Slots past Count keep what was last written unless an operation resets them to T{}. No
/// index is compared with Count; an index outside the backing array throws std::out_of_range.
/// Growth replaces the backing array, so callers holding it fetch it again after Add,
/// AddRange, Insert, EnsureCapacity or being the target of CopyTo.
template <class T>
class FastList : public FastEnumerable<T> {
    static_assert(!std::is_same_v<T, bool>, "the backing array must be addressable");

public:
    using Array = std::vector<T>;              ///< a backing array; its size is the capacity
    static constexpr int DefaultCapacity = 8;  ///< capacity of a default list

    FastList() : FastList(DefaultCapacity) {}
    explicit FastList(int startCapacity)
        : array_(std::make_shared<Array>(static_cast<size_t>(std::max(0, startCapacity)))) {
        Cache();
    }
    /// Adopts `startArray` itself (no copy): caller and list share it until the first growth.
    explicit FastList(std::shared_ptr<Array> startArray)
        : array_(startArray ? std::move(startArray) : std::make_shared<Array>()),
          count_(static_cast<int>(array_->size())) {
        Cache();
    }
    /// A copy of the other list's whole backing array (same capacity, every slot).
    FastList(const FastList& copyList) : array_(std::make_shared<Array>(*copyList.array_)), count_(copyList.count_) {
        Cache();
    }
    FastList& operator=(const FastList& o) {
        if (this != &o) {
            array_ = std::make_shared<Array>(*o.array_);
            count_ = o.count_;
            Cache();
        }
        return *this;
    }
    /// A moved-from list may only be assigned to or destroyed.
    FastList(FastList&&) noexcept = default;
    FastList& operator=(FastList&&) noexcept = default;

    /// The backing array as a span over the whole capacity.
    [[nodiscard]] std::span<T> InnerArray() { return std::span<T>(data_, static_cast<size_t>(cap_)); }
    [[nodiscard]] std::span<const T> InnerArray() const { return std::span<const T>(data_, static_cast<size_t>(cap_)); }
    /// The backing array itself, to hand to a consumer without copying.
    [[nodiscard]] const std::shared_ptr<Array>& SharedArray() const { return array_; }
    [[nodiscard]] int Count() const { return count_; }
    [[nodiscard]] int Capacity() const { return cap_; }
    [[nodiscard]] bool IsReadOnly() const { return false; }

    /// Reads or writes slot `index` (never changes Count).
    [[nodiscard]] T& operator[](int index) { return At(index); }
    [[nodiscard]] const T& operator[](int index) const { return data_[Check(index)]; }

    void Add(const T& item) { Append(&item, 1, count_ + 1); }
    /// Appends every element of `items`, reserving one slot more than they need.
    void AddRange(const FastList& items) { Append(items.data_, items.count_, count_ + items.count_ + 1); }
    void AddRange(std::span<const T> items) { AddRange(items, 0, static_cast<int>(items.size())); }
    void AddRange(std::span<const T> items, int startIndex, int count) {
        if (startIndex < 0 || count < 0 ||
            static_cast<size_t>(startIndex) + static_cast<size_t>(count) > items.size()) {
            throw std::out_of_range("FastList::AddRange: range outside the source array");
        }
        Append(items.data() + startIndex, count, count_ + count + 1);
    }
    /// Moves elements index..Count-1 up one slot and stores `item` at index (Count appends).
    void Insert(int index, const T& item) {
        T value(item);  // `item` may be a slot of this list that the growth or the shift moves
        EnsureCapacity(count_ + 1);
        Check(index);
        std::move_backward(data_ + index, data_ + count_, data_ + count_ + 1);
        data_[index] = std::move(value);
        ++count_;
    }
    /// Removes keeping the order; the removed slot is reset first.
    void RemoveAt(int index) {
        // An empty list throws and stays empty: a negative Count would let Add write before the array.
        Check(count_ - 1);
        At(index) = T{};
        --count_;
        if (index < count_) {
            std::move(data_ + index + 1, data_ + count_ + 1, data_ + index);
        }
    }
    /// Removes `count` elements from `index`; no slot is reset.
    void RemoveRange(int index, int count) {
        if (index < 0 || count < 0 || index + count > Capacity() || count_ < index + count) {
            throw std::out_of_range("FastList::RemoveRange: range outside the list");
        }
        std::move(data_ + index + count, data_ + count_, data_ + index);
        count_ -= count;
    }
    /// Moves the last element into the hole (order not kept) and resets the last slot.
    void FastRemoveAt(int index) {
        Check(index);
        Check(count_ - 1);
        --count_;
        data_[index] = std::move(data_[count_]);
        data_[count_] = T{};
    }
    bool Remove(const T& item) {
        const int i = IndexOf(item);
        if (i < 0) {
            return false;
        }
        RemoveAt(i);
        return true;
    }
    bool FastRemove(const T& item) {
        const int i = IndexOf(item);
        if (i < 0) {
            return false;
        }
        FastRemoveAt(i);
        return true;
    }
    /// Takes the last element; its slot is not reset. An empty list throws and stays empty.
    T PopLast() {
        Check(count_ - 1);
        --count_;
        return data_[count_];
    }
    [[nodiscard]] int IndexOf(const T& item) const {
        for (int i = 0; i < count_; ++i) {
            if (data_[i] == item) {
                return i;
            }
        }
        return -1;
    }
    [[nodiscard]] bool Contains(const T& item) const { return IndexOf(item) != -1; }

    /// Grows to max(2 x capacity, min) slots when the capacity is below min; every old slot
    /// is copied.
    void EnsureCapacity(int min) {
        const int cap = Capacity();
        if (cap >= min) {
            return;
        }
        auto grown = GrownArray(min);
        std::move(array_->begin(), array_->end(), grown->begin());
        array_ = std::move(grown);
        Cache();
    }
    void Reverse() { std::reverse(data_, data_ + count_); }
    /// Count 0; no slot is touched.
    void Clear() { count_ = 0; }
    /// Resets every slot of the capacity; Count 0.
    void DeepClear() {
        std::fill(array_->begin(), array_->end(), T{});
        count_ = 0;
    }
    /// A new array of exactly Count elements.
    [[nodiscard]] Array ToArray() const { return Array(data_, data_ + count_); }
    [[nodiscard]] Array TrimmedArray() const { return ToArray(); }
    /// Copies the elements into `array` from `arrayIndex` on.
    void CopyTo(std::span<T> array, int arrayIndex) const {
        if (arrayIndex < 0 || static_cast<size_t>(arrayIndex) + static_cast<size_t>(count_) > array.size()) {
            throw std::out_of_range("FastList::CopyTo: destination too small");
        }
        std::copy(data_, data_ + count_, array.begin() + arrayIndex);
    }
    /// Grows `target` to this list's capacity (not its count), copies the elements into its
    /// first slots and sets its Count; its later slots stay as they were.
    void CopyTo(FastList& target) const {
        if (&target == this) {
            return;
        }
        target.EnsureCapacity(Capacity());
        std::copy(data_, data_ + count_, target.data_);
        target.count_ = count_;
    }
    void Enumerate(FastList<T>& output) override {
        output.Clear();
        output.AddRange(*this);
    }

    /// The type name, then ": " and the element texts joined by ", " when there are any.
    [[nodiscard]] std::string ToString() const {
        std::string out(eng::QualifiedTypeName<FastList<T>>());
        if (count_ < 1) {
            return out;
        }
        out += ": ";
        for (int i = 0; i < count_; ++i) {
            if (i > 0) {
                out += ", ";
            }
            out += detail::ElementText<detail::ElementTypeName::Qualified>(data_[i]);
        }
        return out;
    }

    /// The list's own iterator: made before the first element, each advance reads Count anew;
    /// once an advance reports false it stays finished. Reset is not supported.
    class Enumerator {
    public:
        explicit Enumerator(const FastList* list) : list_(list) {}
        bool MoveNext() {
            if (done_) {
                return false;
            }
            ++pos_;
            if (pos_ >= list_->count_) {
                done_ = true;
                return false;
            }
            current_ = list_->data_[pos_];
            return true;
        }
        [[nodiscard]] const T& Current() const { return current_; }
        [[noreturn]] void Reset() { throw std::logic_error("FastList enumerator: Reset is not supported"); }

    private:
        const FastList* list_;
        int pos_ = -1;
        bool done_ = false;
        T current_{};
    };
    [[nodiscard]] Enumerator GetEnumerator() const { return Enumerator(this); }

    /// Range-for over slots 0..Count-1, re-reading Count and the array at each step (safe
    /// when the loop appends).
    template <class L, class V>
    class Cursor {
    public:
        Cursor(L* list, int i) : list_(list), i_(i) {}
        V& operator*() const { return list_->data_[i_]; }
        Cursor& operator++() {
            ++i_;
            return *this;
        }
        bool operator!=(const Cursor&) const { return i_ < list_->count_; }

    private:
        L* list_;
        int i_;
    };
    [[nodiscard]] Cursor<FastList, T> begin() { return {this, 0}; }
    [[nodiscard]] Cursor<FastList, T> end() { return {this, 0}; }
    [[nodiscard]] Cursor<const FastList, const T> begin() const { return {this, 0}; }
    [[nodiscard]] Cursor<const FastList, const T> end() const { return {this, 0}; }

private:
    int Check(int index) const {
        if (index < 0 || index >= cap_) [[unlikely]] {
            throw std::out_of_range("FastList: index outside the backing array");
        }
        return index;
    }
    T& At(int index) { return data_[Check(index)]; }
    [[nodiscard]] std::shared_ptr<Array> GrownArray(int min) const {
        return std::make_shared<Array>(ContainerGrowth::Length(ContainerGrowth::Grown(cap_, min)));
    }
    // Appends copies of items[0..n-1], growing first (as EnsureCapacity) when the array has fewer
    // than `min` slots. As in std::vector, growth copies the items into the new array before the
    // old elements are moved out and the old array is freed, so `items` may lie in this list's own
    // array. Growth happens only when the items reach the old array's end, so no old slot past
    // Count survives it.
    void Append(const T* items, int n, int min) {
        if (cap_ >= min) {
            std::copy(items, items + n, data_ + count_);
        } else {
            auto grown = GrownArray(min);
            std::copy(items, items + n, grown->begin() + count_);
            std::move(data_, data_ + count_, grown->begin());
            array_ = std::move(grown);
            Cache();
        }
        count_ += n;
    }
    void Cache() {
        data_ = array_->data();
        cap_ = static_cast<int>(array_->size());
    }

    std::shared_ptr<Array> array_;  // backing array; its size is the capacity
    T* data_ = nullptr;             // array_->data(), kept at hand for the hot paths
    int cap_ = 0;                   // array_->size()
    int count_ = 0;                 // number of elements
};

}  // namespace wendle
