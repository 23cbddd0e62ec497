// The base of an event dialog's page: found by name in the host's layout, subscribed only while shown.
#pragma once

#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace wendle {

/// A page component of a tabbed event dialog. The host finds it by name in its own layout and configures it through
/// the page's setters each time the host is shown, whether the page is active then or not: a setter stores what it
/// is given and fills the page at once, and the page fills itself again when it becomes active. Subscriptions are
/// made in `OnShow` (each time the page becomes active) and all of them go when it is hidden or destroyed.
class EventPage : public eng::Component, public CEventOwner {
public:
    ~EventPage() override;

protected:
    /// Runs `OnShow`.
    void OnEnable() override;
    /// Removes every subscription of the page (`CEventManager::UnregEventHandler(this)`), then runs `OnHide`.
    void OnDisable() override;

    /// The page became active: subscribe and redraw here.
    virtual void OnShow() {}
    /// The page was hidden; its subscriptions are already gone. Stop countdowns here.
    virtual void OnHide() {}
};

}  // namespace wendle
