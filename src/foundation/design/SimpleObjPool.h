// A bounded pool of idle objects with optional make, recycle and drop actions.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/TypeName.h"

namespace wendle {

namespace detail {
template <class T>
struct PoolElement {
    using type = T;  ///< the class an object of the pool is
    static T Make() { return T{}; }
};
template <class U>
struct PoolElement<std::shared_ptr<U>> {
    using type = U;
    static std::shared_ptr<U> Make() { return std::make_shared<U>(); }
};
template <class U>
struct PoolElement<std::unique_ptr<U>> {
    using type = U;
    static std::unique_ptr<U> Make() { return std::make_unique<U>(); }
};
}  // namespace detail

/// Keeps at most `size` idle objects so that a list view reuses its item objects instead of
/// making and dropping them. `T` is the item as handed out: a value, or a shared or unique
/// pointer, whose parameterless making gives a new object (`std::make_shared<U>()` for
/// `std::shared_ptr<U>`). Main thread only.
template <class T>
class SimpleObjPool {
public:
    using Action = std::function<void(T&)>;  ///< runs on one object
    using Factory = std::function<T()>;      ///< makes a new object

    /// A pool that keeps at most `max` idle objects (none for 0 or less).
    explicit SimpleObjPool(int32_t max, Action onRecycle = {}, Factory create = {}, Action dtor = {})
        : create_(std::move(create)),
          onRecycle_(std::move(onRecycle)),
          dtor_(std::move(dtor)),
          size_(max < 0 ? 0 : max) {
        stack_.reserve(static_cast<size_t>(size_));
    }

    /// An idle object when there is one (the last recycled), otherwise a new one.
    [[nodiscard]] T Get() {
        T item = [&] {
            if (!stack_.empty()) {
                T top = std::move(stack_.back());
                stack_.pop_back();
                return top;
            }
            return create_ ? create_() : detail::PoolElement<T>::Make();
        }();
        ++usedCount_;
        return item;
    }

    /// Takes an object back: `onRecycle` runs on it, then it is kept when fewer than `size`
    /// objects are idle, or dropped after `dtor` ran on it.
    void Recycle(T item) {
        if (onRecycle_) {
            onRecycle_(item);
        }
        if (static_cast<int32_t>(stack_.size()) < size_) {
            stack_.push_back(std::move(item));
        } else if (dtor_) {
            dtor_(item);
        }
        --usedCount_;
    }

    /// Drops every idle object, running `dtor` on each.
    void Purge() {
        while (!stack_.empty()) {
            T item = std::move(stack_.back());
            stack_.pop_back();
            if (dtor_) {
                dtor_(item);
            }
        }
    }

    /// "SimpleObjPool: item=[Name], inUse=[n], restInPool=[idle/size] ".
    [[nodiscard]] std::string ToString() const {
        return "SimpleObjPool: item=[" + std::string(eng::SimpleTypeName<typename detail::PoolElement<T>::type>()) +
               "], inUse=[" + std::to_string(usedCount_) + "], restInPool=[" + std::to_string(stack_.size()) + "/" +
               std::to_string(size_) + "] ";
    }

    [[nodiscard]] int32_t usedCount() const { return usedCount_; }  ///< handed out, not yet recycled
    [[nodiscard]] int32_t size() const { return size_; }            ///< the most idle objects kept
    /// Objects idle in the pool.
    [[nodiscard]] int32_t IdleCount() const { return static_cast<int32_t>(stack_.size()); }

private:
    std::vector<T> stack_;   ///< idle objects; the last is handed out first
    Factory create_;         ///< makes a new object; none: the parameterless making
    Action onRecycle_;       ///< runs on every recycled object
    Action dtor_;            ///< runs on objects dropped because the pool is full, and on purge
    int32_t size_;           ///< the most idle objects kept
    int32_t usedCount_ = 0;  ///< objects handed out and not yet recycled
};

}  // namespace wendle
