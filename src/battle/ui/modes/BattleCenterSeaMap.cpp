// The sea map card: it closes the battle center before it jumps.
#include "battle/ui/modes/BattleCenterSeaMap.h"

#include "battle/ui/modes/UIBattleCenter.h"

namespace wendle {

void BattleCenterSeaMap::OnClickJump() {
    if (UIBattleCenter* center = UIBattleCenter::Instance()) {
        center->Dispose();
    }
    BattleCenterBase::OnClickJump();
}

}  // namespace wendle
