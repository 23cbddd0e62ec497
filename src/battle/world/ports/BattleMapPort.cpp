// The slot of the installed battle map.
#include "battle/world/ports/BattleMapPort.h"

#include <utility>

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

struct BattleMapSlot {
    std::shared_ptr<BattleMapPort> port;
};

}  // namespace

BattleMapPort* BattleMapPort::Current() { return eng::Global<BattleMapSlot>().port.get(); }

void BattleMapPort::Install(std::shared_ptr<BattleMapPort> map) { eng::Global<BattleMapSlot>().port = std::move(map); }

}  // namespace wendle
