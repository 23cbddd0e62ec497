// A shared reference to a value of any class, compared by identity: the "object" argument
// that state machines pass to their states and keep on their blackboard.
#pragma once

#include <cstddef>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace wendle {

/// Holds a `std::shared_ptr<T>` for any T and hands it back only as that same T, so a wrong
/// guess of the type gives null instead of a bad cast. Two references are equal when they
/// point at the same object (or are both empty); values are never compared.
class AnyRef {
public:
    AnyRef() = default;
    AnyRef(std::nullptr_t) {}
    template <class T>
    AnyRef(std::shared_ptr<T> p)
        : ptr_(std::const_pointer_cast<std::remove_const_t<T>>(std::move(p))), type_(&typeid(std::remove_const_t<T>)) {
        if (!ptr_) {
            type_ = nullptr;
        }
    }

    /// A reference to a new T made from `args`.
    template <class T, class... Args>
    [[nodiscard]] static AnyRef Make(Args&&... args) {
        return AnyRef(std::make_shared<T>(std::forward<Args>(args)...));
    }

    /// The object as a T when it was stored as exactly that class; null otherwise.
    template <class T>
    [[nodiscard]] T* Get() const {
        return type_ && *type_ == typeid(std::remove_const_t<T>) ? static_cast<T*>(ptr_.get()) : nullptr;
    }
    /// The object as a shared T (empty on a type mismatch).
    template <class T>
    [[nodiscard]] std::shared_ptr<T> Shared() const {
        return Get<T>() ? std::shared_ptr<T>(ptr_, static_cast<T*>(ptr_.get())) : nullptr;
    }
    /// A reference to `object`, which the caller vouches is a `type` (for code that moves
    /// objects through type-erased calls and back); empty when `object` is.
    [[nodiscard]] static AnyRef FromErased(std::shared_ptr<void> object, const std::type_info& type) {
        AnyRef r;
        if (object) {
            r.ptr_ = std::move(object);
            r.type_ = &type;
        }
        return r;
    }
    /// The object without its class, sharing its ownership (empty when empty).
    [[nodiscard]] const std::shared_ptr<void>& Erased() const { return ptr_; }
    /// The class the object was stored as; null when empty.
    [[nodiscard]] const std::type_info* Type() const { return type_; }

    /// Address of the object, for identity tests.
    [[nodiscard]] const void* Address() const { return ptr_.get(); }
    [[nodiscard]] explicit operator bool() const { return ptr_ != nullptr; }
    [[nodiscard]] bool operator==(const AnyRef& o) const { return ptr_ == o.ptr_; }

private:
    std::shared_ptr<void> ptr_;
    const std::type_info* type_ = nullptr;  // the class the object was stored as
};

}  // namespace wendle
