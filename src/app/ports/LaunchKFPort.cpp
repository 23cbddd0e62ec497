// The customer-service message's slot.
#include "app/ports/LaunchKFPort.h"

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

struct LaunchKFSlot {
    std::shared_ptr<LaunchKFPort> sender = std::make_shared<LaunchKFPort>();  ///< never null
};

}  // namespace

std::shared_ptr<LaunchKFPort> LaunchKFPort::Current() { return eng::Global<LaunchKFSlot>().sender; }

void LaunchKFPort::Install(std::shared_ptr<LaunchKFPort> sender) {
    eng::Global<LaunchKFSlot>().sender = sender ? std::move(sender) : std::make_shared<LaunchKFPort>();
}

}  // namespace wendle
