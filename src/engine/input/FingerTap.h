// A tap source on the screen: a component that turns short, still touches into tap events.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace eng {

/// One tap as its listeners get it.
struct Finger {
    int fingerId = 0;        ///< the finger that tapped
    Vector2 ScreenPosition;  ///< where it lifted, in screen pixels (origin bottom-left)
};

/// Watches the engine's touches while it is active and enabled and reports a tap for every
/// finger that lifts at most `maxDuration` real seconds after it touched down and at most
/// `maxMovement` pixels from where it did. A touch the system cancels is no tap. Listeners are
/// called in the order they were added, each through the handle it got, until the handle goes
/// or the source is destroyed.
class FingerTap : public Component, private SubscriptionSource {
public:
    using Listener = std::function<void(const Finger&)>;

    FingerTap();
    ~FingerTap() override;

    float maxDuration = 0.25f;  ///< longest touch that still counts as a tap, real seconds
    float maxMovement = 20;     ///< farthest a tapping finger may move, pixels

    /// Calls `listener` for each tap from now on, until the handle goes.
    [[nodiscard]] Subscription AddTapListener(Listener listener);
    /// Listeners in place.
    [[nodiscard]] size_t ListenerCount() const;

protected:
    /// Tells every listener of `finger` (a test double's way of tapping without touches).
    void RaiseTap(const Finger& finger);

private:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Unsubscribe(uint64_t id) override;
    [[nodiscard]] bool Subscribed(uint64_t id) const override;

    struct Entry {
        uint64_t id;
        Listener listener;
    };
    /// A finger on the screen since `since`, landed at `from`.
    struct Down {
        int fingerId;
        Vector2 from;
        double since;
    };
    std::shared_ptr<SubscriptionLink> link_;
    std::vector<Entry> listeners_;  // in adding order
    std::vector<Down> down_;        // fingers being watched
    uint64_t nextId_ = 0;
};

}  // namespace eng
