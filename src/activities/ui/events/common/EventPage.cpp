// The base of an event dialog's page: its subscriptions follow its showing.
#include "activities/ui/events/common/EventPage.h"

#include "events/CEventManager.h"

namespace wendle {

EventPage::~EventPage() { CEventManager::UnregEventHandler(this); }

void EventPage::OnEnable() { OnShow(); }

void EventPage::OnDisable() {
    CEventManager::UnregEventHandler(this);
    OnHide();
}

}  // namespace wendle
