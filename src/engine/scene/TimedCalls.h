// Timed calls of component members: after a delay of game time, once or repeating.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"

namespace eng {

class Component;
class Clock;

/// A member function of a component, by identity: it can be called on a component of its class
/// and compared with another, so calls can be cancelled and asked after by member.
class TimedMember {
public:
    virtual ~TimedMember() = default;
    /// Calls the member on `c` (a component of the member's class).
    virtual void Call(Component& c) const = 0;
    /// True when `other` names the same member of the same class.
    [[nodiscard]] virtual bool Same(const TimedMember& other) const = 0;
};

/// `void (T::*)()` as a TimedMember.
template <class T>
class TimedMemberOf final : public TimedMember {
public:
    using Method = void (T::*)();
    explicit TimedMemberOf(Method m) : m_(m) {}
    void Call(Component& c) const override { (static_cast<T&>(c).*m_)(); }
    [[nodiscard]] bool Same(const TimedMember& other) const override {
        const auto* o = dynamic_cast<const TimedMemberOf*>(&other);
        return o && o->m_ == m_;
    }

private:
    Method m_;
};

/// The pending timed calls of one scene. They run in the update phase, after every component's
/// update, earliest due first (ties in the order they were scheduled), each at most once a
/// frame. They go on while their component is disabled or its object inactive, and end with the
/// component. A call scheduled while the calls run waits for the next frame's pass.
class TimedCalls {
public:
    TimedCalls() = default;
    TimedCalls(const TimedCalls&) = delete;
    TimedCalls& operator=(const TimedCalls&) = delete;

    /// Calls `member` on `owner` when the game clock reaches `now + delay`, then, when `rate` is
    /// 0 or more, every `rate` seconds after that (0: every frame). A frame longer than `rate`
    /// gives one call, not a burst of late ones.
    void Add(Component& owner, std::unique_ptr<TimedMember> member, double now, double delay, double rate);
    /// Drops the owner's pending calls of `member` (all of them for null).
    void Cancel(const Component& owner, const TimedMember* member);
    /// True when the owner has a pending call of `member` (of any member for null).
    [[nodiscard]] bool Pending(const Component& owner, const TimedMember* member) const;
    /// Runs the calls due at game time `now`.
    void Run(double now);
    /// Pending calls of every owner.
    [[nodiscard]] size_t Count() const;

private:
    struct Entry {
        Component* owner;                     // valid while `life` says so
        std::shared_ptr<LifeToken> life;      // the owner's
        std::unique_ptr<TimedMember> member;  // what to call
        double due;                           // game time of the next call
        double rate;                          // seconds between calls; negative: once
        bool done = false;                    // ran (once), cancelled, or its owner ended
    };

    [[nodiscard]] bool Live(const Entry& e) const { return !e.done && e.life && e.life->IsAlive(); }

    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<Entry*> due_;  // the pass's due entries, reused
    bool running_ = false;
};

}  // namespace eng
