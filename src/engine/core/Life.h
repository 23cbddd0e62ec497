// Liveness of engine objects: a destroyed object tests as absent through any handle to it.
#pragma once

#include <memory>

namespace eng {

/// Shared by an object and every handle to it; cleared when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

/// A handle to an engine object (scene object or component) that tests false once the
/// object is destroyed, however long the handle is kept.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : p_(p), life_(p ? p->Life() : nullptr) {}

    [[nodiscard]] bool IsAlive() const { return p_ && life_ && life_->alive; }
    explicit operator bool() const { return IsAlive(); }
    /// The object, or null once it is destroyed.
    [[nodiscard]] T* get() const { return IsAlive() ? p_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }

private:
    T* p_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace eng
