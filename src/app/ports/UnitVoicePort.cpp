// The unit voice manager's slot.
#include "app/ports/UnitVoicePort.h"

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

struct UnitVoiceSlot {
    std::shared_ptr<UnitVoicePort> voices = std::make_shared<UnitVoicePort>();  ///< never null
};

}  // namespace

std::shared_ptr<UnitVoicePort> UnitVoicePort::Current() { return eng::Global<UnitVoiceSlot>().voices; }

void UnitVoicePort::Install(std::shared_ptr<UnitVoicePort> manager) {
    eng::Global<UnitVoiceSlot>().voices = manager ? std::move(manager) : std::make_shared<UnitVoicePort>();
}

}  // namespace wendle
