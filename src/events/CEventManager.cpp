// The event bus: owner registry, group table, registration bookkeeping, dispatch and full reset.
#include "events/CEventManager.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "events/detail/HandlerGroup.h"
#include "events/EventBusError.h"

namespace wendle {

namespace {

// Group indexes are handed out once per payload type for the whole process, so a type keeps
// its index across bus instances.
int32_t g_nextGroupIndex = 0;
uint64_t g_nextSubscription = 0;

}  // namespace

struct CEventManager::OwnerTokens {
    std::vector<std::pair<EventTypeId, std::unique_ptr<IHandler>>> entries;  ///< one token per payload type
};

struct CEventManager::OwnerRegistry {
    std::unordered_map<uint64_t, OwnerTokens> owners;  ///< owner id -> its tokens
};

CEventManager::CEventManager() = default;
CEventManager::~CEventManager() {
    // A handler destroyed the bus while groups were being walked: each of those is left to
    // free itself when its outermost dispatch ends (Uninitialize has emptied it already).
    for (std::unique_ptr<Slots>& group : event_handlers) {
        if (group && static_cast<HandlerGroup&>(*group).type->group == group.get()) {
            static_cast<HandlerGroup&>(*group).type->group = nullptr;
        }
        if (group && group->dispatching_ > 0) {
            group->orphaned_ = true;
            group->pendingEnd_ = true;
            (void)group.release();
        }
    }
}

void CEventManager::Initialize() {}

void CEventManager::Uninitialize() { RemoveAllSubscriptions(); }

void CEventManager::Logout() { RemoveAllSubscriptions(); }

bool CEventManager::IsBus() const { return HasInstance() && Instance() == this; }

CEventManager::OwnerRegistry& CEventManager::_regEventHandlers() {
    static OwnerRegistry* registry = new OwnerRegistry();
    return *registry;
}

uint64_t CEventManager::NextSubscription() noexcept { return ++g_nextSubscription; }

void CEventManager::ThrowWrongPayload(EventTypeId expected, EventTypeId got) {
    throw EventBusError("CEventManager: a handler of " + std::string(expected->name) +
                        " was called with a payload of " + std::string(got ? got->name : "no type"));
}

CEventManager::OwnerTokens* CEventManager::OwnerEntryFor(const CEventOwner* registerObject, EventTypeId type) {
    if (!registerObject) {
        throw EventBusError("RegEventHandler: the owner is null");
    }
    auto [it, added] = _regEventHandlers().owners.try_emplace(registerObject->OwnerId());
    OwnerTokens& tokens = it->second;
    if (added) {
        tokens.entries.reserve(4);  // owners mostly subscribe to a handful of types
    }
    for (const auto& entry : tokens.entries) {
        if (entry.first == type) {
            return nullptr;
        }
    }
    return &tokens;
}

void CEventManager::FileToken(OwnerTokens& tokens, EventTypeId type, std::unique_ptr<IHandler> token) {
    tokens.entries.emplace_back(type, std::move(token));
}

size_t CEventManager::RegisteredCount(const CEventOwner* registerObject) {
    if (!registerObject) {
        return 0;
    }
    const auto& owners = _regEventHandlers().owners;
    auto it = owners.find(registerObject->OwnerId());
    return it == owners.end() ? 0 : it->second.entries.size();
}

void CEventManager::UnregEventHandler(const CEventOwner* registerObject) {
    if (!registerObject) {
        throw EventBusError("UnregEventHandler: the owner is null");
    }
    DropOwner(registerObject->OwnerId(), false);
}

void CEventManager::DropOwner(uint64_t ownerId, bool report) noexcept {
    // The entry leaves the registry first and its tokens die last: a callable's captures that
    // unregister other owners while being released then find a consistent registry.
    auto node = _regEventHandlers().owners.extract(ownerId);
    if (node.empty()) {
        return;
    }
    const auto& tokens = node.mapped().entries;
    if (HasInstance()) {
        CEventManager* bus = Instance();
        for (const auto& [type, token] : tokens) {
            bus->UnregEventHandler(type, token.get());
        }
    }
    // Logged only once the handlers are gone: a log listener that fires events must not reach
    // the handlers of an owner that is being destroyed.
    if (report && !tokens.empty()) {
        std::string text =
            "event owner destroyed with " + std::to_string(tokens.size()) + " subscription(s) still registered:";
        for (const auto& entry : tokens) {
            text += ' ';
            text += entry.first->name;
        }
        eng::Logger::Write(eng::LogType::Warning, text);
    }
}

void CEventManager::RemoveAllSubscriptions() {
    if (!IsBus()) {
        // A table of its own holds no owner's subscriptions: only its own records go.
        for (std::unique_ptr<Slots>& group : event_handlers) {
            if (group && group->dispatching_ == 0) {
                group.reset();
            }
        }
        return;
    }
    std::unordered_map<uint64_t, OwnerTokens> doomed;
    doomed.swap(_regEventHandlers().owners);
    // Owners in the order they were made (ids ascend), so the keys each group gets back, and
    // hands out again most recently freed first, come in a fixed order.
    std::vector<decltype(doomed)::iterator> owners;
    owners.reserve(doomed.size());
    for (auto it = doomed.begin(); it != doomed.end(); ++it) {
        owners.push_back(it);
    }
    std::sort(owners.begin(), owners.end(), [](const auto& a, const auto& b) { return a->first < b->first; });
    CEventManager* bus = HasInstance() ? Instance() : this;
    for (const auto& owner : owners) {
        for (const auto& [type, token] : owner->second.entries) {
            bus->UnregEventHandler(type, token.get());
        }
    }
}

CEventManager::HandlerGroup& CEventManager::GroupFor(EventTypeId type) {
    if (type->groupIndex < 0) {
        type->groupIndex = g_nextGroupIndex++;
    }
    const auto index = static_cast<size_t>(type->groupIndex);
    if (index >= event_handlers.size()) {
        event_handlers.resize(index + 1);
    }
    std::unique_ptr<Slots>& group = event_handlers[index];
    if (!group) {
        group.reset(new HandlerGroup(type));
        // Only the process-wide bus is reached by a firing; another instance's table is its own.
        if (IsBus()) {
            type->group = group.get();
        }
    }
    return static_cast<HandlerGroup&>(*group);  // the map holds only groups
}

std::unique_ptr<CEventManager::IHandler> CEventManager::AddHandler(EventTypeId type, void* recv, RecordFactory make) {
    return GroupFor(type).Create(recv, make);
}

const CEventManager::HandlerGroup* CEventManager::FindGroup(EventTypeId type) const {
    return static_cast<const HandlerGroup*>(Lookup(type));
}

void CEventManager::UnregEventHandler(EventTypeId type, const IHandler* h) {
    if (Slots* group = Lookup(type)) {
        static_cast<HandlerGroup*>(group)->Remove(h);
    }
}

}  // namespace wendle
