// The hit-point report's test for content and its emptying, both over the six maps in their order.
#include "net/messages/BattleMessages.gen.h"

namespace wendle {

bool MsgReqBattleHPEvent::HaveData() const {
    return atkerHeroes.size() > 0 || atkerUnits.size() > 0 || atkerBuildings.size() > 0 || defenserUnits.size() > 0 ||
           defenserHeroes.size() > 0 || defenserBuildings.size() > 0;
}

void MsgReqBattleHPEvent::Clear() {
    atkerHeroes.clear();
    atkerUnits.clear();
    atkerBuildings.clear();
    defenserUnits.clear();
    defenserHeroes.clear();
    defenserBuildings.clear();
}

}  // namespace wendle
