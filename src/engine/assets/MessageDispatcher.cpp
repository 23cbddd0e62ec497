// The process-wide typed message dispatcher.
#include "engine/assets/MessageDispatcher.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

struct Registration {
    uint64_t id;
    std::type_index type;
    MessageDispatcher::Listener listener;
};

struct DispatcherState {
    bool initialized = false;
    uint64_t nextId = 1;
    std::vector<Registration> listeners;  // in registration order
};

DispatcherState& State() { return Global<DispatcherState>(); }

}  // namespace

void MessageDispatcher::Initialize() { State().initialized = true; }

bool MessageDispatcher::IsInitialized() { return HasGlobal<DispatcherState>() && State().initialized; }

uint64_t MessageDispatcher::AddListener(std::type_index type, Listener listener) {
    DispatcherState& s = State();
    const uint64_t id = s.nextId++;
    s.listeners.push_back(Registration{id, type, std::move(listener)});
    return id;
}

void MessageDispatcher::RemoveListener(uint64_t id) {
    if (!HasGlobal<DispatcherState>()) {
        return;  // the registry was reset: nothing is registered any more
    }
    std::erase_if(State().listeners, [id](const Registration& r) { return r.id == id; });
}

size_t MessageDispatcher::ListenerCount() { return HasGlobal<DispatcherState>() ? State().listeners.size() : 0; }

void MessageDispatcher::SendMessage(const IEventMessage& message) {
    DispatcherState& s = State();
    if (!s.initialized) {
        Logger::Write(LogType::Error,
                      std::string("message ") + message.ClassName() + " sent before the dispatcher started");
        return;
    }
    const std::type_index type(typeid(message));
    // The ids of this class's listeners now: a listener may add or remove others while it runs.
    std::vector<uint64_t> ids;
    for (const Registration& r : s.listeners) {
        if (r.type == type) {
            ids.push_back(r.id);
        }
    }
    for (uint64_t id : ids) {
        auto it =
            std::find_if(s.listeners.begin(), s.listeners.end(), [id](const Registration& r) { return r.id == id; });
        if (it == s.listeners.end()) {
            continue;  // removed by an earlier listener of this message
        }
        Listener call = it->listener;  // the entry may move while the listener runs
        call(message);
    }
}

}  // namespace eng
