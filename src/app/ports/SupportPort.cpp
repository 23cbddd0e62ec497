// The customer-support service's slot.
#include "app/ports/SupportPort.h"

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

struct SupportSlot {
    std::shared_ptr<SupportPort> service = std::make_shared<SupportPort>();  ///< never null
};

}  // namespace

std::shared_ptr<SupportPort> SupportPort::Current() { return eng::Global<SupportSlot>().service; }

void SupportPort::Install(std::shared_ptr<SupportPort> service) {
    eng::Global<SupportSlot>().service = service ? std::move(service) : std::make_shared<SupportPort>();
}

}  // namespace wendle
