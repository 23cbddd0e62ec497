// Attack: construction and the reset of an attack.
#include "legacy/Attack.h"

#include "legacy/ModeManager.h"

namespace wendle {

Attack::Attack() : m_pHelpData(std::make_unique<Data>(DATA_TYPE::Type_Array)) {}

void Attack::Clear() {
    m_secAttackCapacity = 0;
    m_loot.r1 = m_loot.r2 = m_loot.r5 = 0;
    m_temploot.r1 = m_temploot.r2 = m_temploot.r5 = 0;
    m_attackDeployUnits.clear();
    m_deltaLoot.Reset();
    m_nViewCountDown = ModeManager::CurrentMode() == GAME_MODE::MODE_CLAN_BATTLE_VIEW ? 0 : 30;
    m_nCountdown = 300;
    m_dictDeadUnits.clear();
    m_dictDeadEnemyUnits.clear();
    m_secPveEndCardType = 0;
    m_bResultSaved = false;
    m_bIsStarted = false;
    ClearHelpData();
    m_nDropUnitCount = 0;
    m_SendMap.clear();
    m_waitVerifyArray.clear();
}

void Attack::ClearHelpData() { m_pHelpData = std::make_unique<Data>(DATA_TYPE::Type_Array); }

}  // namespace wendle
