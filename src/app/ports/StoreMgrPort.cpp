// The store manager's slot.
#include "app/ports/StoreMgrPort.h"

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

struct StoreMgrSlot {
    std::shared_ptr<StoreMgrPort> manager = std::make_shared<StoreMgrPort>();  ///< never null
};

}  // namespace

std::shared_ptr<StoreMgrPort> StoreMgrPort::Current() { return eng::Global<StoreMgrSlot>().manager; }

void StoreMgrPort::Install(std::shared_ptr<StoreMgrPort> manager) {
    eng::Global<StoreMgrSlot>().manager = manager ? std::move(manager) : std::make_shared<StoreMgrPort>();
}

}  // namespace wendle
