// The code-patch interpreter's slot.
#include "app/ports/HotPatchPort.h"

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

struct HotPatchSlot {
    std::shared_ptr<HotPatchPort> port = std::make_shared<HotPatchPort>();  ///< never null
};

}  // namespace

std::shared_ptr<HotPatchPort> HotPatchPort::Current() { return eng::Global<HotPatchSlot>().port; }

void HotPatchPort::Install(std::shared_ptr<HotPatchPort> port) {
    eng::Global<HotPatchSlot>().port = port ? std::move(port) : std::make_shared<HotPatchPort>();
}

}  // namespace wendle
