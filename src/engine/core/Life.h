// Liveness of engine objects: a destroyed object tests as absent through any handle to it.
#pragma once

#include <cstdint>
#include <memory>

namespace eng {

/// Shared by an object and every handle to it; cleared when the object is destroyed.
class LifeToken {
public:
    /// Whether the object still goes.
    [[nodiscard]] bool IsAlive() const { return alive_; }
    /// The flag itself, read-only, for a holder that keeps a pointer to it instead of the token.
    [[nodiscard]] const bool* AliveFlag() const { return &alive_; }

    /// The object is gone: clears the flag and counts the end (see `LifeEnds`). The only way to
    /// clear it, so no end escapes the count that the handles' kept answers rely on.
    void End() {
        if (alive_) {
            alive_ = false;
            ++EndCount();
        }
    }

    /// How many tokens have ended in this run. While it stands still no token has ended, so a
    /// handle that saw its object alive at this count may answer again without reading the
    /// token, a separate allocation that frame loops over many handles would otherwise each miss.
    [[nodiscard]] static uint64_t LifeEnds() { return EndCount(); }

private:
    // A run-wide sequence like the instance ids, never reset: a count that went back could meet
    // a handle's kept count again and let it trust a dead object.
    static uint64_t& EndCount() {
        static constinit uint64_t ends = 0;
        return ends;
    }

    bool alive_ = true;
};

/// A kept answer to whether one life still goes, for holders that ask often (handles, tweens of a
/// target): a yes is trusted while no token has ended since (see `LifeToken::LifeEnds`). Its
/// holder forgets it when it starts to ask of another life.
class LifeSeen {
public:
    /// Whether `life` is alive; no token (null) is no life.
    [[nodiscard]] bool Alive(const LifeToken* life) const {
        if (!life) {
            return false;  // a holder moved from has no token, though its kept count came along
        }
        const uint64_t ends = LifeToken::LifeEnds();
        if (seenAt_ == ends) {
            return true;  // alive when last asked, and no token has ended since
        }
        if (life->IsAlive()) {
            seenAt_ = ends;
            return true;
        }
        return false;
    }
    void Forget() { seenAt_ = kNotSeen; }

private:
    // No count the sequence reaches: a new holder reads its token once.
    static constexpr uint64_t kNotSeen = ~uint64_t{0};
    mutable uint64_t seenAt_ = kNotSeen;  // the end count when the life was last seen going
};

/// A handle to an engine object (scene object or component) that tests false once the
/// object is destroyed, however long the handle is kept.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : p_(p), life_(p ? p->Life() : nullptr) {}

    [[nodiscard]] bool IsAlive() const { return p_ && seen_.Alive(life_.get()); }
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
    LifeSeen seen_;
};

}  // namespace eng
