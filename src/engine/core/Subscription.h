// A move-only handle to one subscription (frame hook, log listener, callback) that removes it when it goes.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/SubscriptionSource.h"

namespace eng {

/// Owns one subscription: destroying, resetting or assigning over the handle removes it. An
/// empty handle (default-made, moved from or reset) owns nothing.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    /// Owns subscription `id` of the source behind `link`; an id of 0 makes an empty handle.
    Subscription(const std::shared_ptr<SubscriptionLink>& link, uint64_t id) : link_(link), id_(link ? id : 0) {}
    ~Subscription() { Reset(); }

    Subscription(Subscription&& other) noexcept : link_(std::move(other.link_)), id_(std::exchange(other.id_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            link_ = std::move(other.link_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    /// Removes the subscription now (when its source still exists) and empties the handle.
    void Reset() {
        const uint64_t id = std::exchange(id_, 0);
        std::shared_ptr<SubscriptionLink> link = link_.lock();
        link_.reset();
        if (id != 0 && link && link->source) {
            link->source->Unsubscribe(id);
        }
    }

    /// True while the subscription the handle owns is in place (its source exists and has not
    /// dropped it, as a cleared list does).
    [[nodiscard]] bool Active() const {
        if (id_ == 0) {
            return false;
        }
        std::shared_ptr<SubscriptionLink> link = link_.lock();
        return link && link->source && link->source->Subscribed(id_);
    }
    explicit operator bool() const { return Active(); }
    /// The subscription's number at its source; 0 for an empty handle.
    [[nodiscard]] uint64_t Id() const { return id_; }

private:
    std::weak_ptr<SubscriptionLink> link_;  ///< the source's link; expired once the source is gone
    uint64_t id_ = 0;                       ///< subscription number at the source, 0 when empty
};

}  // namespace eng
