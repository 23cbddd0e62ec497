// What a subscription handle removes itself from, and the link through which handles reach it:
// all a source (frame loop, callback list) needs, without the handle itself.
#pragma once

#include <cstdint>
#include <memory>

namespace eng {

/// What a subscription handle removes itself from. A source owns one `SubscriptionLink` and
/// gives every handle a weak reference to it, so a handle that outlives its source does nothing.
class SubscriptionSource {
public:
    /// Removes the subscription `id`; an unknown id is ignored.
    virtual void Unsubscribe(uint64_t id) = 0;
    /// True while the subscription `id` is in place.
    [[nodiscard]] virtual bool Subscribed(uint64_t id) const = 0;

protected:
    ~SubscriptionSource() = default;
};

/// The link between a source and its handles. The source makes it with `MakeLink` and keeps the
/// only strong reference; dropping that reference (the source's destruction) detaches every handle.
struct SubscriptionLink {
    SubscriptionSource* source = nullptr;  ///< where handles unsubscribe
};

/// A fresh link to `source`, for the source to hold.
[[nodiscard]] inline std::shared_ptr<SubscriptionLink> MakeLink(SubscriptionSource* source) {
    auto link = std::make_shared<SubscriptionLink>();
    link->source = source;
    return link;
}

}  // namespace eng
