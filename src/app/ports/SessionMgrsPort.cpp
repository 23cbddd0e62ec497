// The session managers' slot.
#include "app/ports/SessionMgrsPort.h"

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

// Keeps the session managers in one global slot that starts with a do-nothing default. Install
// changes what later Current calls return, and null puts a fresh default there, so callers need no
// null check.
struct SessionMgrsSlot {
    std::shared_ptr<SessionMgrsPort> managers = std::make_shared<SessionMgrsPort>();  ///< never null
};

}  // namespace

std::shared_ptr<SessionMgrsPort> SessionMgrsPort::Current() { return eng::Global<SessionMgrsSlot>().managers; }

void SessionMgrsPort::Install(std::shared_ptr<SessionMgrsPort> managers) {
    eng::Global<SessionMgrsSlot>().managers = managers ? std::move(managers) : std::make_shared<SessionMgrsPort>();
}

}  // namespace wendle
