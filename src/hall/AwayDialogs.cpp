// The registration of the dialogs the battle, world-map, alliance-city, visit and level-editing states open.
#include "hall/AwayDialogs.h"

#include "hall/UIAllianceCityMain.h"
#include "hall/UIBattleControl.h"
#include "hall/UIBattleDefense.h"
#include "hall/UIBattleDeploy.h"
#include "hall/UIBattleEndResult.h"
#include "hall/UIBattleReplay.h"
#include "hall/UIDefenseEnd.h"
#include "hall/UIHeroArenaResult.h"
#include "hall/UIHeroBattleGround.h"
#include "hall/UILevelEditing.h"
#include "hall/UIReplayEnd.h"
#include "hall/UISlgMain.h"
#include "hall/UIVisitPlayer.h"

namespace wendle {

void RegisterAwayDialogs() {
    UIBattleControl::RegisterClass();
    UIBattleReplay::RegisterClass();
    UIBattleDefense::RegisterClass();
    UIBattleEndResult::RegisterClass();
    UIHeroArenaResult::RegisterClass();
    UIReplayEnd::RegisterClass();
    UIDefenseEnd::RegisterClass();
    UIHeroBattleGround::RegisterClass();
    UIBattleDeploy::RegisterClass();
    UISlgMain::RegisterClass();
    UIAllianceCityMain::RegisterClass();
    UIVisitPlayer::RegisterClass();
    UILevelEditing::RegisterClass();
}

}  // namespace wendle
