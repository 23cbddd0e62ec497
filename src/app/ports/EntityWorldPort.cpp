// EntityWorldPort: the installed port, kept in the global state.
#include "app/ports/EntityWorldPort.h"

#include <utility>

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

// The installed port; the default one when none is.
struct EntityWorldPortSlot {
    std::unique_ptr<EntityWorldPort> installed;
    EntityWorldPort none;
};

}  // namespace

EntityWorldPort& EntityWorldPort::Get() {
    EntityWorldPortSlot& slot = eng::Global<EntityWorldPortSlot>();
    return slot.installed ? *slot.installed : slot.none;
}

void EntityWorldPort::Install(std::unique_ptr<EntityWorldPort> port) {
    eng::Global<EntityWorldPortSlot>().installed = std::move(port);
}

}  // namespace wendle
