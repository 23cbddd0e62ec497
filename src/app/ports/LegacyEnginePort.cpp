// LegacyEnginePort: the installed port, kept in the global state.
#include "app/ports/LegacyEnginePort.h"

#include <utility>

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

// The installed port; the default one when none is.
struct LegacyEnginePortSlot {
    std::unique_ptr<LegacyEnginePort> installed;
    LegacyEnginePort none;
};

}  // namespace

LegacyEnginePort& LegacyEnginePort::Get() {
    LegacyEnginePortSlot& slot = eng::Global<LegacyEnginePortSlot>();
    return slot.installed ? *slot.installed : slot.none;
}

void LegacyEnginePort::Install(std::unique_ptr<LegacyEnginePort> port) {
    eng::Global<LegacyEnginePortSlot>().installed = std::move(port);
}

}  // namespace wendle
