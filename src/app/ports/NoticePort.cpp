// The notice data's slot.
#include "app/ports/NoticePort.h"

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

// Holds the port in global state, starting with a default instance so that callers get a usable
// object before anything is installed.
struct NoticeSlot {
    std::shared_ptr<NoticePort> notices = std::make_shared<NoticePort>();  ///< never null
};

}  // namespace

std::shared_ptr<NoticePort> NoticePort::Current() { return eng::Global<NoticeSlot>().notices; }

void NoticePort::Install(std::shared_ptr<NoticePort> notices) {
    // Null is swapped for a fresh default, since Current() hands the pointer out unchecked.
    eng::Global<NoticeSlot>().notices = notices ? std::move(notices) : std::make_shared<NoticePort>();
}

}  // namespace wendle
