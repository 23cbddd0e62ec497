// The slot of the floating numbers, and the recording default.
#include "battle/world/ports/UIBattleDamagePort.h"

#include <utility>

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

// Holds the installed port and a built-in recorder together in one global slot, so Current falls
// back to the recorder whenever the pointer is null. Install replaces only the pointer, so numbers
// already recorded stay.
struct UIBattleDamageSlot {
    std::shared_ptr<UIBattleDamagePort> port;
    RecordingUIBattleDamage recording;
};

}  // namespace

UIBattleDamagePort* UIBattleDamagePort::Current() {
    UIBattleDamageSlot& slot = eng::Global<UIBattleDamageSlot>();
    return slot.port ? slot.port.get() : &slot.recording;
}

void UIBattleDamagePort::Install(std::shared_ptr<UIBattleDamagePort> port) {
    eng::Global<UIBattleDamageSlot>().port = std::move(port);
}

void RecordingUIBattleDamage::ShowTip(int64_t instanceId, float x, float y, int32_t value, bool isDamage) {
    ++shown_;
    // Dropping before adding caps the list at kKept; after 300 calls shown_ is 300 and tips_ holds
    // the last 256.
    if (tips_.size() >= kKept) {
        tips_.pop_front();
    }
    tips_.push_back({instanceId, x, y, value, isDamage});
}

}  // namespace wendle
