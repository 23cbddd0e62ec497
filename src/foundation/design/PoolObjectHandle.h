// Handles on pooled objects that go empty once the object is recycled, and a list of them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "foundation/design/ObjectPool.h"

namespace wendle {

/// Refers to one use of a versioned object: valid while the object's version is the one it
/// had when the handle was set, empty for good once the object is recycled (also after the
/// pool hands the same object out again).
template <class T>
class PoolObjectHandle {
    static_assert(std::is_base_of_v<IVersionObject, T>, "handles need a versioned class");

public:
    PoolObjectHandle() = default;
    PoolObjectHandle(T* obj) { Set(obj); }

    /// Refers to `obj` at its current version (version 0 for null).
    void Set(T* obj) {
        val_ = obj;
        version_ = obj ? obj->PoolVersion() : 0u;
    }
    /// The object while it is still the same use of it; null otherwise.
    [[nodiscard]] T* Value() const { return HasValue() ? val_ : nullptr; }
    [[nodiscard]] bool HasValue() const { return val_ && val_->PoolVersion() == version_; }
    [[nodiscard]] uint32_t Version() const { return version_; }
    operator T*() const { return Value(); }

private:
    T* val_ = nullptr;      // the object referred to
    uint32_t version_ = 0;  // its version when the handle was set
};

/// A list of objects kept through handles: an element recycled since it was stored reads as
/// null. Indexes are not checked; callers stay within 0..Count (0..Count-1 for reads).
template <class T>
class PoolObjectHandleList {
public:
    static constexpr int32_t DefaultCapacity = 8;  ///< first size when an empty list grows

    PoolObjectHandleList() = default;
    explicit PoolObjectHandleList(int32_t capacity) : innerArray_(static_cast<size_t>(capacity)) {}

    [[nodiscard]] int32_t Count() const { return count_; }
    void SetCount(int32_t count) { count_ = count; }
    [[nodiscard]] int32_t Capacity() const { return static_cast<int32_t>(innerArray_.size()); }
    void SetCapacity(int32_t capacity) { innerArray_.resize(static_cast<size_t>(capacity)); }
    [[nodiscard]] bool IsReadOnly() const { return false; }

    [[nodiscard]] T* operator[](int32_t i) const { return innerArray_[static_cast<size_t>(i)].Value(); }
    /// Stores a new handle to `item` in slot i.
    void Set(int32_t i, T* item) { innerArray_[static_cast<size_t>(i)].Set(item); }

    void Add(T* item) {
        EnsureCapacity(count_ + 1);
        innerArray_[static_cast<size_t>(count_)].Set(item);
        ++count_;
    }
    void Insert(int32_t index, T* item) {
        EnsureCapacity(count_ + 1);
        std::move_backward(innerArray_.begin() + index, innerArray_.begin() + count_, innerArray_.begin() + count_ + 1);
        innerArray_[static_cast<size_t>(index)].Set(item);
        ++count_;
    }
    /// Shifts the later slots down; the vacated last slot keeps its old contents.
    void RemoveAt(int32_t index) {
        --count_;
        std::move(innerArray_.begin() + index + 1, innerArray_.begin() + count_ + 1, innerArray_.begin() + index);
    }
    void RemoveRange(int32_t index, int32_t count) {
        std::move(innerArray_.begin() + index + count, innerArray_.begin() + count_, innerArray_.begin() + index);
        count_ -= count;
    }
    /// Removes the first slot whose value is `item`.
    bool Remove(T* item) {
        int32_t i = IndexOf(item);
        if (i < 0) {
            return false;
        }
        RemoveAt(i);
        return true;
    }
    /// First slot whose value is `item`; null matches a slot whose object was recycled.
    [[nodiscard]] int32_t IndexOf(T* item) const {
        for (int32_t i = 0; i < count_; ++i) {
            if (innerArray_[static_cast<size_t>(i)].Value() == item) {
                return i;
            }
        }
        return -1;
    }
    [[nodiscard]] bool Contains(T* item) const { return IndexOf(item) >= 0; }
    /// Copies the values of the first min(Count, size - arrayIndex) slots to `array` from
    /// `arrayIndex` on.
    void CopyTo(std::vector<T*>& array, int32_t arrayIndex) const {
        int32_t n = std::min<int32_t>(count_, static_cast<int32_t>(array.size()) - arrayIndex);
        for (int32_t i = 0; i < n; ++i) {
            array[static_cast<size_t>(arrayIndex + i)] = innerArray_[static_cast<size_t>(i)].Value();
        }
    }
    /// Empties every slot up to the capacity.
    void Clear() {
        std::fill(innerArray_.begin(), innerArray_.end(), PoolObjectHandle<T>());
        count_ = 0;
    }
    /// Only resets the count.
    void FastClear() { count_ = 0; }
    /// Grows to double the capacity, or to max(8, min) when that is not enough.
    void EnsureCapacity(int32_t min) {
        int32_t cap = Capacity();
        if (cap >= min) {
            return;
        }
        cap *= 2;
        if (cap < min) {
            cap = std::max(DefaultCapacity, min);
        }
        innerArray_.resize(static_cast<size_t>(cap));
    }
    /// Keeps, in order, only the slots whose object is still valid.
    void Trim() {
        int32_t w = 0;
        for (int32_t i = 0; i < count_; ++i) {
            if (innerArray_[static_cast<size_t>(i)].HasValue()) {
                innerArray_[static_cast<size_t>(w++)] = innerArray_[static_cast<size_t>(i)];
            }
        }
        count_ = w;
    }

    /// Walks the values of slots 0..Count-1 (null for recycled objects), reading Count afresh
    /// at each step.
    class iterator {
    public:
        iterator(const PoolObjectHandleList* list, int32_t i) : list_(list), i_(i) {}
        T* operator*() const { return (*list_)[i_]; }
        iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator!=(const iterator&) const { return i_ < list_->count_; }

    private:
        const PoolObjectHandleList* list_;
        int32_t i_;
    };
    [[nodiscard]] iterator begin() const { return iterator(this, 0); }
    [[nodiscard]] iterator end() const { return iterator(this, 0); }

private:
    std::vector<PoolObjectHandle<T>> innerArray_;  // the slots
    int32_t count_ = 0;                            // slots in use
};

}  // namespace wendle
