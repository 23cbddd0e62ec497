// A bullet-count gate of the mini game: reports its count once when shot down, or passes it through its buff.
#include "battle/minigame/EnemyAddBulletCount.h"

#include <string>

#include "battle/minigame/MiniGameMgr.h"
#include "engine/ui/Text.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"

namespace wendle {

void EnemyAddBulletCount::OnEnable() {
    isDie = false;
    RandOmIndex();
}

void EnemyAddBulletCount::RandOmIndex() {
    curNum = num;
    if (textAddNum) {
        textAddNum->SetText(num >= 1 ? "+" + std::to_string(num) : std::to_string(num));
    }
}

void EnemyAddBulletCount::Update() {
    if (currentHealth < 1 && !isDie) {
        isDie = true;
        CEventManager::FireEvent(EventSender(this), EnemyAddCount(curNum));
    }
    if (isMove && !adMiniBuff && MiniGameMgr::HasInstance() && MiniGameMgr::Instance()->IsPlay) {
        Walk();
    }
}

}  // namespace wendle
