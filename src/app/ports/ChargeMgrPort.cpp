// The payment manager's slot.
#include "app/ports/ChargeMgrPort.h"

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

struct ChargeMgrSlot {
    std::shared_ptr<ChargeMgrPort> manager = std::make_shared<ChargeMgrPort>();  ///< never null
};

}  // namespace

std::shared_ptr<ChargeMgrPort> ChargeMgrPort::Current() { return eng::Global<ChargeMgrSlot>().manager; }

void ChargeMgrPort::Install(std::shared_ptr<ChargeMgrPort> manager) {
    eng::Global<ChargeMgrSlot>().manager = manager ? std::move(manager) : std::make_shared<ChargeMgrPort>();
}

}  // namespace wendle
