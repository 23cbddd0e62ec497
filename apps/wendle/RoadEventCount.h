// A road's count of one event's firings, so a road can wait for the next one a press causes.
#pragma once

#include "events/CEventManager.h"
#include "events/CEventOwner.h"

namespace wendle::app {

/// Counts the firings of `E` from its making to its end.
template <class E>
class RoadEventCount final : public CEventOwner {
public:
    RoadEventCount() {
        CEventManager::RegEventHandler<E>(this, [this](const EventSender&, const E&) { ++count; });
    }
    ~RoadEventCount() { CEventManager::UnregEventHandler(this); }
    RoadEventCount(const RoadEventCount&) = delete;
    RoadEventCount& operator=(const RoadEventCount&) = delete;
    int count = 0;
};

}  // namespace wendle::app
