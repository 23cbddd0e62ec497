// The rankings manager's slot.
#include "app/ports/RankMgrPort.h"

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

struct RankMgrSlot {
    std::shared_ptr<RankMgrPort> manager = std::make_shared<RankMgrPort>();  ///< never null
};

}  // namespace

std::shared_ptr<RankMgrPort> RankMgrPort::Current() { return eng::Global<RankMgrSlot>().manager; }

void RankMgrPort::Install(std::shared_ptr<RankMgrPort> manager) {
    eng::Global<RankMgrSlot>().manager = manager ? std::move(manager) : std::make_shared<RankMgrPort>();
}

}  // namespace wendle
