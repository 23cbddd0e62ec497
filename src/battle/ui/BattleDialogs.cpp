// The registration of the screens over a battle and after it, and of the battle modes' dialogs.
#include "battle/ui/BattleDialogs.h"

#include "battle/ui/deploy/UIBattleDeploy.h"
#include "battle/ui/deploy/UIHeroBattleGround.h"
#include "battle/ui/hud/UIBattleControl.h"
#include "battle/ui/hud/UIBattleDefense.h"
#include "battle/ui/hud/UIBattleReplay.h"
#include "battle/ui/modes/UIBanditAttackDialog.h"
#include "battle/ui/modes/UIBanditAttackOtherDialog.h"
#include "battle/ui/modes/UIBanditDialog.h"
#include "battle/ui/modes/UIBanditRewardDialog.h"
#include "battle/ui/results/UIBattleEndResult.h"
#include "battle/ui/results/UIDefenseEnd.h"
#include "battle/ui/results/UIHeroArenaResult.h"
#include "battle/ui/results/UIReplayEnd.h"

namespace wendle {

void RegisterBattleDialogs() {
    UIBattleControl::RegisterClass();
    UIBattleReplay::RegisterClass();
    UIBattleDefense::RegisterClass();
    UIBattleEndResult::RegisterClass();
    UIHeroArenaResult::RegisterClass();
    UIReplayEnd::RegisterClass();
    UIDefenseEnd::RegisterClass();
    UIHeroBattleGround::RegisterClass();
    UIBattleDeploy::RegisterClass();
    // The bandit event's dialogs.
    UIBanditDialog::RegisterClass();
    UIBanditAttackDialog::RegisterClass();
    UIBanditAttackOtherDialog::RegisterClass();
    UIBanditRewardDialog::RegisterClass();
}

}  // namespace wendle
