// A callback taking arguments and returning nothing that can be compared with another one:
// same function, or same method on the same object, or the same small lambda with equal captures.
#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace eng {

template <class Signature>
class Delegate;

namespace detail {
/// A number no other delegate construction has had; copies share it.
inline uint64_t NextDelegateIdentity() {
    static std::atomic<uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}
}  // namespace detail

/// A callback stored without allocation that knows whether it equals another callback, so
/// that code can register a handler and later remove "the same" handler:
///   Delegate<void(int)>(&FreeFunction), Delegate<void(int)>(this, &Dialog::OnValue),
///   Delegate<void(int)>([this](int v) { Show(v); }).
/// Equality compares values, never raw storage bytes (which hold padding and, for a lambda
/// without captures, a byte nobody wrote):
///   - free functions: the same function;
///   - member functions: the same member function on the same object;
///   - lambdas and function objects: the same closure type, and then
///       * no captures: always equal;
///       * a type with its own `==`: that comparison;
///       * captures without padding and with one representation per value (pointers,
///         integers, `[this]`): equal values, so `[this] { ... }` made twice for one object
///         compares equal;
///       * anything else (floats, padding, captures by reference): only copies of one
///         delegate compare equal.
/// A lambda must be trivially copyable and at most `kStorage` bytes; capture more through a
/// member function instead.
template <class... Args>
class Delegate<void(Args...)> {
public:
    static constexpr size_t kStorage = 24;  ///< bytes available for a function, method or lambda

    /// The empty delegate; calling it does nothing.
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    /// A free or static function.
    Delegate(void (*fn)(Args...)) {
        if (fn) {
            Store(fn);
            ops_ = &kFreeOps;
        }
    }

    /// A member function on `target`.
    template <class T>
    Delegate(T* target, void (T::*method)(Args...)) {
        if (target && method) {
            target_ = target;
            Store(method);
            ops_ = &kMemberOps<T, void (T::*)(Args...)>;
        }
    }
    template <class T>
    Delegate(const T* target, void (T::*method)(Args...) const) {
        if (target && method) {
            target_ = const_cast<T*>(target);
            Store(method);
            ops_ = &kMemberOps<const T, void (T::*)(Args...) const>;
        }
    }

    /// A small, trivially copyable lambda or function object.
    template <class F>
    requires(std::is_invocable_r_v<void, F&, Args...> && !std::is_pointer_v<std::decay_t<F>> &&
             !std::is_same_v<std::decay_t<F>, Delegate> && !std::is_same_v<std::decay_t<F>, std::nullptr_t>)
        Delegate(F f) {
        static_assert(std::is_trivially_copyable_v<F>, "Delegate keeps only trivially copyable callables");
        static_assert(sizeof(F) <= kStorage && alignof(F) <= alignof(std::max_align_t),
                      "callable too large for Delegate: bind a member function instead");
        Store(f);
        ops_ = &kObjectOps<F>;
        if constexpr (!ComparesByValue<F>()) {
            identity_ = detail::NextDelegateIdentity();
        }
    }

    /// Runs the callback (nothing for the empty delegate). Whatever it throws reaches the caller.
    void operator()(Args... args) const {
        if (ops_) {
            ops_->call(*this, std::forward<Args>(args)...);
        }
    }
    [[nodiscard]] explicit operator bool() const { return ops_ != nullptr; }
    [[nodiscard]] bool Empty() const { return ops_ == nullptr; }

    /// The same callable, as the class comment defines it.
    [[nodiscard]] bool operator==(const Delegate& o) const {
        if (!ops_ || !o.ops_) {
            return ops_ == o.ops_;
        }
        // One table is one type; otherwise types are compared rather than table addresses, as
        // a table may exist once per shared library that instantiates it.
        if (ops_ != o.ops_ && *ops_->type != *o.ops_->type) {
            return false;
        }
        return ops_->equal(*this, o);
    }

private:
    /// What a delegate does with the callable it holds, one table per kind of callable.
    struct Ops {
        void (*call)(const Delegate&, Args&&...);         ///< runs the callable
        bool (*equal)(const Delegate&, const Delegate&);  ///< both hold this kind: are they the same?
        const std::type_info* type;                       ///< the stored callable's type
    };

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

    /// Closure types whose values can be told apart without an identity of their own.
    template <class F>
    static constexpr bool ComparesByValue() {
        return std::is_empty_v<F> || std::equality_comparable<F> || std::has_unique_object_representations_v<F>;
    }

    static void CallFree(const Delegate& a, Args&&... args) {
        a.Load<void (*)(Args...)>()(std::forward<Args>(args)...);
    }
    static bool EqualFree(const Delegate& a, const Delegate& b) {
        return a.Load<void (*)(Args...)>() == b.Load<void (*)(Args...)>();
    }
    // GCC checks the virtual branch of a member-pointer call even for classes without a
    // vtable and then warns about reading one (out of bounds, or not yet written); the branch
    // is never taken for them.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
    template <class T, class M>
    static void CallMember(const Delegate& a, Args&&... args) {
        (static_cast<T*>(a.target_)->*a.Load<M>())(std::forward<Args>(args)...);
    }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    template <class M>
    static bool EqualMember(const Delegate& a, const Delegate& b) {
        return a.target_ == b.target_ && a.Load<M>() == b.Load<M>();
    }
    template <class F>
    static void CallObject(const Delegate& a, Args&&... args) {
        // The callable lives in the storage bytes; it is trivially copyable, so a copy runs it.
        alignas(F) unsigned char buf[sizeof(F)];
        std::memcpy(buf, a.storage_, sizeof(F));
        (*std::launder(reinterpret_cast<F*>(buf)))(std::forward<Args>(args)...);
    }
    template <class F>
    static bool EqualObject(const Delegate& a, const Delegate& b) {
        if constexpr (std::is_empty_v<F>) {
            return true;  // its one byte is padding: there is no value to compare
        } else if constexpr (std::equality_comparable<F>) {
            alignas(F) unsigned char x[sizeof(F)];
            alignas(F) unsigned char y[sizeof(F)];
            std::memcpy(x, a.storage_, sizeof(F));
            std::memcpy(y, b.storage_, sizeof(F));
            return static_cast<bool>(*std::launder(reinterpret_cast<const F*>(x)) ==
                                     *std::launder(reinterpret_cast<const F*>(y)));
        } else if constexpr (std::has_unique_object_representations_v<F>) {
            // Every bit belongs to a value and each value has one form, so equal bytes are equal values.
            return std::memcmp(a.storage_, b.storage_, sizeof(F)) == 0;
        } else {
            return a.identity_ == b.identity_;
        }
    }

    static constexpr Ops kFreeOps{&CallFree, &EqualFree, &typeid(void (*)(Args...))};
    template <class T, class M>
    static constexpr Ops kMemberOps{&CallMember<T, M>, &EqualMember<M>, &typeid(M)};
    template <class F>
    static constexpr Ops kObjectOps{&CallObject<F>, &EqualObject<F>, &typeid(F)};

    const Ops* ops_ = nullptr;  ///< how to run and compare the callable; null for the empty delegate
    void* target_ = nullptr;    ///< the object of a member function
    uint64_t identity_ = 0;     ///< for callables compared by identity: the construction they come from
    alignas(std::max_align_t) unsigned char storage_[kStorage] = {};  ///< the function, method or callable
};

}  // namespace eng
