// PooledList: a result list lent from the shared pool of lists of its element type.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "foundation/design/ObjectPool.h"

namespace wendle {

/// Holds a list from ObjectPool<std::vector<E>>, emptied on loan, and gives it back when the
/// holder goes, so a search that fills one allocates nothing once the pool and the lists are
/// warm. Move-only; a moved-from holder holds nothing.
template <class E>
class PooledList {
public:
    using List = std::vector<E>;

    PooledList() : list_(ObjectPool<List>::DefaultAlloc()) { list_->clear(); }
    ~PooledList() { ObjectPool<List>::DefaultRecycle(list_); }
    PooledList(PooledList&& other) noexcept : list_(std::exchange(other.list_, nullptr)) {}
    PooledList& operator=(PooledList&& other) noexcept {
        if (this != &other) {
            ObjectPool<List>::DefaultRecycle(list_);
            list_ = std::exchange(other.list_, nullptr);
        }
        return *this;
    }
    PooledList(const PooledList&) = delete;
    PooledList& operator=(const PooledList&) = delete;

    [[nodiscard]] List& operator*() { return *list_; }
    [[nodiscard]] const List& operator*() const { return *list_; }
    [[nodiscard]] List* operator->() { return list_; }
    [[nodiscard]] const List* operator->() const { return list_; }
    [[nodiscard]] size_t size() const { return list_->size(); }
    [[nodiscard]] bool empty() const { return list_->empty(); }
    [[nodiscard]] const E& operator[](size_t i) const { return (*list_)[i]; }
    [[nodiscard]] auto begin() const { return list_->begin(); }
    [[nodiscard]] auto end() const { return list_->end(); }

private:
    List* list_;  // lent by the pool; null once moved from
};

}  // namespace wendle
