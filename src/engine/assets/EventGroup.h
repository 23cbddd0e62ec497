// A group of message listeners that leave the dispatcher together.
#pragma once

#include <cstdint>
#include <functional>
#include <typeindex>
#include <vector>

#include "engine/assets/MessageDispatcher.h"

namespace eng {

/// The registrations of one owner: all of them are dropped at once by `RemoveAllListener` and
/// when the group goes.
class EventGroup {
public:
    EventGroup() = default;
    EventGroup(const EventGroup&) = delete;
    EventGroup& operator=(const EventGroup&) = delete;
    ~EventGroup() { RemoveAllListener(); }

    /// Registers `listener` for messages of class `T`.
    template <class T>
    void AddListener(MessageDispatcher::Listener listener) {
        ids_.push_back(MessageDispatcher::AddListener(std::type_index(typeid(T)), std::move(listener)));
    }
    /// Drops every registration of the group.
    void RemoveAllListener();
    /// Registrations the group holds.
    [[nodiscard]] size_t Count() const { return ids_.size(); }

private:
    std::vector<uint64_t> ids_;
};

}  // namespace eng
