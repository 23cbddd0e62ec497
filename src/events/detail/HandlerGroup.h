// The handler groups of the event bus: one payload type's slot array and slot-key pool.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "events/CEventManager.h"
#include "foundation/datatype/UniqueIndex.h"

namespace wendle {

/// The handlers of one payload type: an array of slots and the pool of their keys. Read
/// access is public for inspection; only the bus changes a group.
class CEventManager::HandlerGroup final : public CEventManager::Slots {
public:
    /// The payload type the group serves.
    [[nodiscard]] EventTypeId Type() const { return type; }
    /// Length of the slot array (equals the pool's Count).
    [[nodiscard]] int32_t SlotCount() const { return static_cast<int32_t>(handlers.size()); }
    /// The record in slot `key`, or null for an empty slot or a key outside the array.
    [[nodiscard]] const IHandler* Slot(int32_t key) const;
    /// The group's slot-key pool.
    [[nodiscard]] const UniqueIndex& IndexPool() const { return index_pool; }

private:
    friend class CEventManager;

    explicit HandlerGroup(EventTypeId event_type);
    /// Puts a new record of the callable at `recv` into a free slot (growing by 5 when none is
    /// free); returns the token, a second record of the same subscription.
    std::unique_ptr<IHandler> Create(void* recv, RecordFactory make);
    /// Empties the token's slot and frees its key, when the slot still holds that subscription.
    void Remove(const IHandler* h);
    /// Lengthens the slot array by `n` empty entries, exactly.
    void GrowSlots(int32_t n);

    EventTypeId type;        ///< payload type served
    UniqueIndex index_pool;  ///< free slot keys
};

}  // namespace wendle
