// The buff a mini-game enemy or gate hands to the hero.
#include "battle/minigame/AdMiniBuff.h"

#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"

namespace wendle {

void AdMiniBuff::ChangeMiniBuff() {
    if (addCount != 0) {
        CEventManager::FireEvent(EventSender(this), EnemyAddCount(addCount));
        return;
    }
    CEventManager::FireEvent(EventSender(this),
                             EnemyAddBuff(addDamage, addFireBullectSpeed, addBullectSpeed, isBossDown));
}

}  // namespace wendle
