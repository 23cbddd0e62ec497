// A doubly linked list object over elements that carry their own links, with a walk lock
// that refuses removals while a walk runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "foundation/datatype/LinkNode.h"
#include "foundation/datatype/WalkLock.h"

namespace wendle {

/// First and last element of a chain of `LinkNode<T>` elements. Adding is always allowed;
/// removing is refused (false) while a Foreach, InvForeach or FindFirst runs.
template <class T>
class LinkList {
public:
    [[nodiscard]] bool Empty() const { return first_ == nullptr; }
    [[nodiscard]] T* First() const { return first_; }
    [[nodiscard]] T* Last() const { return last_; }
    [[nodiscard]] bool CanRemove() const { return lockDepth_ == 0; }

    /// Links `t` after the last element; false for null.
    bool Add(T* t) {
        if (!t) {
            return false;
        }
        LinkNodeExtension::LinkAfter(t, last_);
        if (!first_) {
            first_ = t;
        }
        last_ = t;
        return true;
    }
    /// Links `t` before `beforeWitch` (Add when that is null); false for a null t.
    bool Insert(T* t, T* beforeWitch) {
        if (!beforeWitch) {
            return Add(t);
        }
        if (!t) {
            return false;
        }
        LinkNodeExtension::LinkBefore(t, beforeWitch);
        if (beforeWitch == first_) {
            first_ = t;
        }
        return true;
    }
    /// Unlinks `t` and then calls `act(t)` when given; false for null or during a walk.
    template <class F = std::nullptr_t>
    bool Remove(T* t, F&& act = nullptr) {
        if (!t || lockDepth_ > 0) {
            return false;
        }
        if (t == last_) {
            last_ = t->Prev;
        }
        if (t == first_) {
            first_ = t->Next;
        }
        LinkNodeExtension::UnlinkSelf(t);
        if constexpr (!std::is_same_v<std::decay_t<F>, std::nullptr_t>) {
            act(t);
        }
        return true;
    }
    /// Detaches every element, first to last, calling `act` for each; false during a walk.
    template <class F = std::nullptr_t>
    bool Clear(F&& act = nullptr) {
        if (lockDepth_ > 0) {
            return false;
        }
        T* n = first_;
        first_ = nullptr;
        last_ = nullptr;
        while (n) {
            T* next = n->Next;
            n->Prev = nullptr;
            n->Next = nullptr;
            if constexpr (!std::is_same_v<std::decay_t<F>, std::nullptr_t>) {
                act(n);
            }
            n = next;
        }
        return true;
    }
    /// Removes every element for which `pred` holds; false during a walk.
    template <class P, class F = std::nullptr_t>
    bool RemoveWhere(P&& pred, F&& act = nullptr) {
        if (lockDepth_ > 0) {
            return false;
        }
        for (T* n = first_; n;) {
            T* next = n->Next;
            if (pred(n)) {
                Remove(n, act);
            }
            n = next;
        }
        return true;
    }
    /// Calls `action` for each element, first to last, under the walk lock.
    template <class F>
    void Foreach(F&& action) {
        detail::WalkLock lock(lockDepth_);
        for (T* n = first_; n; n = n->Next) {
            action(n);
        }
    }
    /// The same, last to first.
    template <class F>
    void InvForeach(F&& action) {
        detail::WalkLock lock(lockDepth_);
        for (T* n = last_; n; n = n->Prev) {
            action(n);
        }
    }
    /// Under the walk lock, the first element for which `pred` holds.
    template <class P>
    [[nodiscard]] T* FindFirst(P&& pred) {
        detail::WalkLock lock(lockDepth_);
        for (T* n = first_; n; n = n->Next) {
            if (pred(n)) {
                return n;
            }
        }
        return nullptr;
    }

    /// Cursor over the elements; takes no walk lock.
    class iterator {
    public:
        explicit iterator(T* n) : n_(n) {}
        T* operator*() const { return n_; }
        iterator& operator++() {
            n_ = n_->Next;
            return *this;
        }
        bool operator!=(const iterator& o) const { return n_ != o.n_; }

    private:
        T* n_;
    };
    [[nodiscard]] iterator begin() const { return iterator(first_); }
    [[nodiscard]] iterator end() const { return iterator(nullptr); }

private:
    T* first_ = nullptr;     // first element
    T* last_ = nullptr;      // last element
    int32_t lockDepth_ = 0;  // walks in progress
};

}  // namespace wendle
