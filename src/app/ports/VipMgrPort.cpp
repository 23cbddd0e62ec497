// The VIP manager's slot.
#include "app/ports/VipMgrPort.h"

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

struct VipMgrSlot {
    std::shared_ptr<VipMgrPort> manager = std::make_shared<VipMgrPort>();  ///< never null
};

}  // namespace

std::shared_ptr<VipMgrPort> VipMgrPort::Current() { return eng::Global<VipMgrSlot>().manager; }

void VipMgrPort::Install(std::shared_ptr<VipMgrPort> manager) {
    eng::Global<VipMgrSlot>().manager = manager ? std::move(manager) : std::make_shared<VipMgrPort>();
}

}  // namespace wendle
