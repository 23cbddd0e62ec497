// The battle world's slot.
#include "app/ports/BattleWorldPort.h"

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

struct BattleWorldSlot {
    std::shared_ptr<BattleWorldPort> port = std::make_shared<BattleWorldPort>();  ///< never null
};

}  // namespace

std::shared_ptr<BattleWorldPort> BattleWorldPort::Current() { return eng::Global<BattleWorldSlot>().port; }

void BattleWorldPort::Install(std::shared_ptr<BattleWorldPort> port) {
    eng::Global<BattleWorldSlot>().port = port ? std::move(port) : std::make_shared<BattleWorldPort>();
}

}  // namespace wendle
