// The slot of the installed battle session.
#include "battle/world/ports/BattleSessionPort.h"

#include <utility>

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

struct BattleSessionSlot {
    std::shared_ptr<BattleSessionPort> port;
};

}  // namespace

BattleSessionPort* BattleSessionPort::Current() { return eng::Global<BattleSessionSlot>().port.get(); }

void BattleSessionPort::Install(std::shared_ptr<BattleSessionPort> port) {
    eng::Global<BattleSessionSlot>().port = std::move(port);
}

}  // namespace wendle
