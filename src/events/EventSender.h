// The sender handed along with a fired payload: any object, or nothing.
#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>

namespace wendle {

/// Names the object that fired a payload without owning it. Handlers compare it with an object
/// they know, or ask for it as its exact (most derived) class.
class EventSender {
public:
    constexpr EventSender() noexcept = default;
    constexpr EventSender(std::nullptr_t) noexcept {}
    /// Any object; a polymorphic object is remembered as its most derived class.
    template <class U>
    EventSender(U* object) noexcept {
        if (!object) {
            return;
        }
        using Bare = std::remove_cv_t<U>;
        Bare* bare = const_cast<Bare*>(object);
        if constexpr (std::is_polymorphic_v<Bare>) {
            address_ = dynamic_cast<void*>(bare);
            type_ = &typeid(*bare);
        } else {
            address_ = static_cast<void*>(bare);
            type_ = &typeid(Bare);
        }
        readOnly_ = std::is_const_v<U>;
    }

    /// True when a sender was given.
    [[nodiscard]] bool HasValue() const noexcept { return address_ != nullptr; }
    explicit operator bool() const noexcept { return HasValue(); }
    /// The sender's address (of its most derived object), or null.
    [[nodiscard]] const void* Address() const noexcept { return address_; }
    /// True when the sender's exact class is U.
    template <class U>
    [[nodiscard]] bool Is() const noexcept {
        return type_ && *type_ == typeid(std::remove_cv_t<U>);
    }
    /// The sender as U when its exact class is U, else null. A sender fired as a const object
    /// is only handed out as const.
    template <class U>
    [[nodiscard]] U* As() const noexcept {
        if (!Is<U>() || (readOnly_ && !std::is_const_v<U>)) {
            return nullptr;
        }
        return static_cast<U*>(address_);
    }

    /// Same sender: same object, or both absent.
    bool operator==(const EventSender& other) const noexcept { return address_ == other.address_; }

private:
    void* address_ = nullptr;               ///< most derived object, or null for no sender
    const std::type_info* type_ = nullptr;  ///< its exact class
    bool readOnly_ = false;                 ///< fired as a const object
};

}  // namespace wendle
