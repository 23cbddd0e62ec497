// A parameterless callback that can be compared with another one: same function, or same
// method on the same object, or the same small lambda with the same captures.
#pragma once

#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace wendle {

/// A callback stored without allocation that knows whether it equals another callback, so
/// that code can register an action and later remove "the same" action:
///   Action(&FreeFunction), Action(this, &Dialog::OnTick), Action([this] { Tick(); }).
/// Equality: the same free function; the same member function on the same object; or a
/// lambda of the same type whose captured bytes are equal (so `[this] { ... }` written once
/// and made twice for one object compares equal). A lambda must be trivially copyable and
/// at most `kStorage` bytes; capture more through a member function instead.
class Action {
public:
    static constexpr size_t kStorage = 24;  ///< bytes available for a function, method or lambda

    /// The empty action; calling it does nothing.
    Action() = default;
    Action(std::nullptr_t) {}

    /// A free or static function.
    Action(void (*fn)()) {
        if (fn) {
            Store(fn);
            call_ = &CallFree;
        }
    }

    /// A member function on `target`.
    template <class T>
    Action(T* target, void (T::*method)()) {
        if (target && method) {
            target_ = target;
            Store(method);
            call_ = &CallMember<T, void (T::*)()>;
        }
    }
    template <class T>
    Action(const T* target, void (T::*method)() const) {
        if (target && method) {
            target_ = const_cast<T*>(target);
            Store(method);
            call_ = &CallMember<const T, void (T::*)() const>;
        }
    }

    /// A small, trivially copyable lambda or function object.
    template <class F>
        requires(std::is_invocable_r_v<void, F&> && !std::is_pointer_v<std::decay_t<F>> &&
                 !std::is_same_v<std::decay_t<F>, Action> && !std::is_same_v<std::decay_t<F>, std::nullptr_t>)
    Action(F f) {
        static_assert(std::is_trivially_copyable_v<F>, "Action keeps only trivially copyable callables");
        static_assert(sizeof(F) <= kStorage && alignof(F) <= alignof(std::max_align_t),
                      "callable too large for Action: bind a member function instead");
        Store(f);
        call_ = &CallObject<F>;
    }

    /// Runs the action (nothing for the empty action). Whatever it throws reaches the caller.
    void operator()() const {
        if (call_) {
            call_(*this);
        }
    }
    [[nodiscard]] explicit operator bool() const { return call_ != nullptr; }
    [[nodiscard]] bool Empty() const { return call_ == nullptr; }

    /// Same kind of callable, same target, same stored function or captures.
    [[nodiscard]] bool operator==(const Action& o) const {
        return call_ == o.call_ && target_ == o.target_ && std::memcmp(storage_, o.storage_, kStorage) == 0;
    }

private:
    using Call = void (*)(const Action&);

    template <class V>
    void Store(const V& v) {
        static_assert(sizeof(V) <= kStorage);
        std::memcpy(storage_, static_cast<const void*>(&v), sizeof(V));
    }
    template <class V>
    V Load() const {
        V v;
        std::memcpy(static_cast<void*>(&v), storage_, sizeof(V));
        return v;
    }

    static void CallFree(const Action& a) { a.Load<void (*)()>()(); }
    // GCC checks the virtual branch of a member-pointer call even for classes without a
    // vtable and then warns about reading one; the branch is never taken for them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
    template <class T, class M>
    static void CallMember(const Action& a) {
        (static_cast<T*>(a.target_)->*a.Load<M>())();
    }
#pragma GCC diagnostic pop
    template <class F>
    static void CallObject(const Action& a) {
        // The callable lives in the storage bytes; it is trivially copyable, so a copy runs it.
        alignas(F) unsigned char buf[sizeof(F)];
        std::memcpy(buf, a.storage_, sizeof(F));
        (*std::launder(reinterpret_cast<F*>(buf)))();
    }

    Call call_ = nullptr;
    void* target_ = nullptr;
    alignas(std::max_align_t) unsigned char storage_[kStorage] = {};
};

}  // namespace wendle
