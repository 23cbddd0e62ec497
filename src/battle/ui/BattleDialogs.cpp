// The registration of the screens over a battle and after it, and of the battle modes' dialogs.
#include "battle/ui/BattleDialogs.h"

#include "battle/ui/deploy/UIBattleDeploy.h"
#include "battle/ui/deploy/UIHeroBattleGround.h"
#include "battle/ui/hud/UIBattleControl.h"
#include "battle/ui/hud/UIBattleDamage.h"
#include "battle/ui/hud/UIBattleDefense.h"
#include "battle/ui/hud/UIBattleReplay.h"
#include "battle/ui/modes/UIArenaDialog.h"
#include "battle/ui/modes/UIArenaGlobalDialog.h"
#include "battle/ui/modes/UIArenaLogDialog.h"
#include "battle/ui/modes/UIArenaRankDialog.h"
#include "battle/ui/modes/UIBanditAttackDialog.h"
#include "battle/ui/modes/UIBanditAttackOtherDialog.h"
#include "battle/ui/modes/UIBanditDialog.h"
#include "battle/ui/modes/UIBanditRewardDialog.h"
#include "battle/ui/modes/UIBattleCenter.h"
#include "battle/ui/modes/UIDefenseDialog.h"
#include "battle/ui/modes/UIOresWarDialog.h"
#include "battle/ui/modes/UIOresWarLogDialog.h"
#include "battle/ui/modes/UIOresWarRankDialog.h"
#include "battle/ui/modes/UIRevengeWarDialog.h"
#include "battle/ui/pve/UIPvEChapter.h"
#include "battle/ui/pve/UIPveNormal.h"
#include "battle/ui/pve/UIPvERank.h"
#include "battle/ui/results/UIBattleEndResult.h"
#include "battle/ui/results/UIDefenseEnd.h"
#include "battle/ui/results/UIHeroArenaResult.h"
#include "battle/ui/results/UIHeroBattleEnd.h"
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
    // The battle center and the card classes it adds by name.
    UIBattleCenter::RegisterClass();
    // The arena, its log and ranking, the revenge wars and the PvE defence.
    UIArenaDialog::RegisterClass();
    UIArenaGlobalDialog::RegisterClass();
    // The bandit event's dialogs.
    UIBanditDialog::RegisterClass();
    // The floating damage numbers.
    UIBattleDamage::RegisterClass();
    // The hero arena's second end screen: registered for its name, no flow opens it.
    UIHeroBattleEnd::RegisterClass();
    UIArenaLogDialog::RegisterClass();
    UIArenaRankDialog::RegisterClass();
    UIRevengeWarDialog::RegisterClass();
    UIBanditAttackDialog::RegisterClass();
    UIBanditAttackOtherDialog::RegisterClass();
    UIBanditRewardDialog::RegisterClass();
    // The ore war.
    UIOresWarDialog::RegisterClass();
    UIOresWarLogDialog::RegisterClass();
    UIOresWarRankDialog::RegisterClass();
    UIDefenseDialog::RegisterClass();
    // The PvE chapters, their levels and the stage groups.
    UIPvEChapter::RegisterClass();
    UIPvERank::RegisterClass();
    UIPveNormal::RegisterClass();
}

}  // namespace wendle
