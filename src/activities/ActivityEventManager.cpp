// The activity event relay: adding, removing and dispatching the entry actions of an id.
#include "activities/ActivityEventManager.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace wendle {

ActivityEventManager::HandlerKey ActivityEventManager::AddEvent(int64_t id,
                                                                ActivityEvent::ActivityEventHandler handler) {
    ActivityEvent& event = btnEvent_[id];
    auto list = std::make_shared<std::vector<ActivityEvent::Entry>>(*event.btnEvnet);
    const HandlerKey key = ++nextKey_;
    list->push_back({key, std::move(handler)});
    event.btnEvnet = std::move(list);
    return key;
}

void ActivityEventManager::RemoveEvent(int64_t id, HandlerKey key) {
    const auto it = btnEvent_.find(id);
    if (it == btnEvent_.end()) {
        return;
    }
    auto list = std::make_shared<std::vector<ActivityEvent::Entry>>(*it->second.btnEvnet);
    std::erase_if(*list, [key](const ActivityEvent::Entry& e) { return e.key == key; });
    it->second.btnEvnet = std::move(list);
}

void ActivityEventManager::Dispatch(int64_t id) {
    eng::Logger::Write(eng::LogType::Log, "entry: " + std::to_string(id));
    const auto it = btnEvent_.find(id);
    if (it == btnEvent_.end()) {
        return;
    }
    // The list as it is now: handlers added or removed by a handler count from the next dispatch.
    const std::shared_ptr<const std::vector<ActivityEvent::Entry>> list = it->second.btnEvnet;
    CallGuard guard(*this);
    for (const ActivityEvent::Entry& e : *list) {
        if (e.handler) {
            e.handler();
        }
    }
}

size_t ActivityEventManager::HandlerCount(int64_t id) const {
    const auto it = btnEvent_.find(id);
    return it == btnEvent_.end() ? 0 : it->second.btnEvnet->size();
}

}  // namespace wendle
