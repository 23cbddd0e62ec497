// The registration of the campaign screens' dialogs and widgets.
#include "battle/campaign/ui/CampaignDialogs.h"

#include "battle/campaign/ui/attack/UIAttackBoss.h"
#include "battle/campaign/ui/attack/UIAttackBossInfo.h"
#include "battle/campaign/ui/attack/UIAttackBossReward.h"
#include "battle/campaign/ui/attack/UIAttackBossRewardList.h"
#include "battle/campaign/ui/attack/UIAttackBossRewardListItem.h"
#include "battle/campaign/ui/attack/UIAttackEnemy.h"
#include "battle/campaign/ui/attack/UIAttackEnemyItem.h"
#include "battle/campaign/ui/energy/CampaignResItem.h"
#include "battle/campaign/ui/energy/UICampaignBtnFightByEnergy.h"
#include "battle/campaign/ui/energy/UICampaignBuyEnergy.h"
#include "battle/campaign/ui/gather/UIDispatch.h"
#include "battle/campaign/ui/gather/UIDispatchItem.h"
#include "battle/campaign/ui/gather/UIGatherBattle.h"
#include "battle/campaign/ui/info/UICampaignChapterDescCom.h"
#include "battle/campaign/ui/info/UICampaignMapIntelligence.h"
#include "battle/campaign/ui/info/UICampaignMsgCom.h"
#include "battle/campaign/ui/info/UICampaignRankCom.h"
#include "battle/campaign/ui/info/UICampaignScoreCom.h"
#include "battle/campaign/ui/info/UICampaignStageInfo.h"
#include "battle/campaign/ui/intelligence/UICampaignIntelligence.h"
#include "battle/campaign/ui/intelligence/UICampaignIntelligenceItem.h"
#include "battle/campaign/ui/intelligence/UICampaignIntelligenceMapItem.h"
#include "battle/campaign/ui/intelligence/UICampaignIntelligenceNone.h"
#include "battle/campaign/ui/intelligence/UICampaignIntelligenceUnitChoice.h"
#include "battle/campaign/ui/map/UICampaignChapterItem.h"
#include "battle/campaign/ui/map/UICampaignFuncJump.h"
#include "battle/campaign/ui/map/UICampaignMainBtn.h"
#include "battle/campaign/ui/map/UICampaignMap.h"
#include "battle/campaign/ui/map/UICampaignMapCS.h"
#include "battle/campaign/ui/map/UICampaignMapItem.h"
#include "battle/campaign/ui/map/UICampaignProcessRoot.h"
#include "battle/campaign/ui/map/UICampaignStageItem.h"
#include "battle/campaign/ui/map/UICampaignStageRoot.h"
#include "battle/campaign/ui/map/UIWarBubble.h"
#include "battle/campaign/ui/map/UIWarBubbleLayout.h"
#include "battle/campaign/ui/pass/UINewBpCamignListItem.h"
#include "battle/campaign/ui/pass/UINewBPCampaignDialog.h"
#include "battle/campaign/ui/plays/UICampaignDefendFight.h"
#include "battle/campaign/ui/plays/UICampaignDefendFightItem.h"
#include "battle/campaign/ui/plays/UICampaignFix.h"
#include "battle/campaign/ui/plays/UICampaignFixItem.h"
#include "battle/campaign/ui/popup/UICampaignPopularScience.h"
#include "battle/campaign/ui/popup/UICampaignPopUp.h"
#include "battle/campaign/ui/rank/UICampaignRank.h"
#include "battle/campaign/ui/rank/UICampaignRankItem.h"
#include "battle/campaign/ui/rank/UICampaignRankReward.h"
#include "battle/campaign/ui/rank/UICampaignRankRewardItem.h"
#include "battle/campaign/ui/rank/UICampaignTopRank.h"
#include "battle/campaign/ui/rank/UICampaignTopRankItem.h"
#include "battle/campaign/ui/rank/UICampaignTopRankPlayer.h"
#include "battle/campaign/ui/rewards/UIRewardDisplay.h"
#include "battle/campaign/ui/rewards/UIRewardDisplayItem.h"
#include "battle/campaign/ui/rewards/UIRewardDisplayList.h"
#include "battle/campaign/ui/screen/UICampaign.h"
#include "battle/campaign/ui/screen/UICampaignBotLeft.h"
#include "battle/campaign/ui/screen/UICampaignBotRight.h"
#include "battle/campaign/ui/screen/UICampaignMidRight.h"
#include "battle/campaign/ui/screen/UICampaignTop.h"
#include "battle/campaign/ui/screen/UICampaignTopLeft.h"
#include "battle/campaign/ui/screen/UICampaignTopRight.h"
#include "battle/campaign/ui/stage/UICampaignStage.h"
#include "battle/campaign/ui/stage/UICampaignStageChange.h"
#include "battle/campaign/ui/store/UIWarStore.h"
#include "battle/campaign/ui/store/UIWarStoreItem.h"
#include "battle/campaign/ui/tasks/CampaignChooseHeroItem.h"
#include "battle/campaign/ui/tasks/CampaignSelectHeroItem.h"
#include "battle/campaign/ui/tasks/UICampaignTask.h"
#include "battle/campaign/ui/tasks/UICampaignTaskChooseHero.h"
#include "battle/campaign/ui/tasks/UIcampaignTaskItem.h"
#include "battle/campaign/ui/transition/UIWarLoading.h"
#include "battle/campaign/ui/transition/UIWarNextPart.h"
#include "battle/campaign/ui/transition/UIWarOpening.h"
#include "battle/campaign/ui/transition/UIWarVictoryOver.h"
#include "battle/campaign/ui/war/UIWarBomb.h"
#include "battle/campaign/ui/war/UIWarBombStore.h"
#include "battle/campaign/ui/war/UIWarBombStoreItem.h"
#include "battle/campaign/ui/war/UIWarDefenseWheel.h"

namespace wendle {

// Runs the RegisterClass() of the campaign's screens, dialogs and widgets, one after another, with
// no condition and no result to check. It keeps no flag of its own, so a repeated call is harmless
// only because each RegisterClass() ignores repeats. The calls pass no data to one another; the
// blocks only group classes that are used together. A new class needs its header included above
// and its own call here, since registering a dialog does not register the widgets inside it:
// UIAttackBoss and its panel UIAttackBossInfo, for example, have a call each.
void RegisterCampaignDialogs() {
    // Each screen family adds its classes' RegisterClass() calls here, in a block of its own.

    // The energy purchase, the fight button and the resource cell.
    UICampaignBuyEnergy::RegisterClass();
    // The boss panel also holds this button: it gives it the energy cost and click action through
    // SetInfo and greys it through SetGray. A change to the widget therefore reaches beyond the
    // energy dialogs.
    UICampaignBtnFightByEnergy::RegisterClass();
    CampaignResItem::RegisterClass();

    // The campaign information widgets and the reward lists.
    UICampaignStageInfo::RegisterClass();
    // The stage banner registered just before this is also a part of the boss dialog, which fills
    // it by calling Show with the campaign's ID.
    UICampaignMapIntelligence::RegisterClass();
    UICampaignMsgCom::RegisterClass();
    UICampaignScoreCom::RegisterClass();
    UICampaignRankCom::RegisterClass();
    UICampaignChapterDescCom::RegisterClass();
    UIRewardDisplay::RegisterClass();
    UIRewardDisplayList::RegisterClass();
    UIRewardDisplayItem::RegisterClass();

    // The gathering battle and its unit dispatch.
    UIDispatch::RegisterClass();
    UIDispatchItem::RegisterClass();
    UIGatherBattle::RegisterClass();

    // The rankings, the war-bomb lottery with its store, and the defence wheel.
    UICampaignTopRank::RegisterClass();
    UICampaignTopRankItem::RegisterClass();
    UICampaignTopRankPlayer::RegisterClass();
    UICampaignRank::RegisterClass();
    UICampaignRankItem::RegisterClass();
    UICampaignRankReward::RegisterClass();
    UICampaignRankRewardItem::RegisterClass();
    UIWarBomb::RegisterClass();
    UIWarBombStore::RegisterClass();
    UIWarBombStoreItem::RegisterClass();
    UIWarDefenseWheel::RegisterClass();
    // The defence fight and the repair play.
    UICampaignDefendFight::RegisterClass();
    UICampaignDefendFightItem::RegisterClass();
    UICampaignFix::RegisterClass();
    UICampaignFixItem::RegisterClass();

    // The dispatch tasks and their hero choice.
    UICampaignTask::RegisterClass();
    // This class has a small c after UI, in its header's name too. Identifiers are case sensitive,
    // so a case-sensitive search for the prefix used by its neighbours misses it.
    UIcampaignTaskItem::RegisterClass();
    // These screens share state through CampaignTaskMgr: ChooseUICampaignTaskData holds the
    // selected task, and heroGoIds lists the heroes already out on tasks. Logout clears both, so a
    // screen can find the selection null.
    UICampaignTaskChooseHero::RegisterClass();
    CampaignChooseHeroItem::RegisterClass();
    CampaignSelectHeroItem::RegisterClass();
    // The campaign screen's panels and the stage, play and jump buttons they place.
    UICampaignTop::RegisterClass();
    UICampaignTopLeft::RegisterClass();
    UICampaignTopRight::RegisterClass();
    UICampaignMidRight::RegisterClass();
    UICampaignBotLeft::RegisterClass();
    UICampaignBotRight::RegisterClass();
    // This class and the next two have their headers in the map folder, but they are registered
    // here with the panels that place them, ahead of the map's own block.
    UICampaignStageItem::RegisterClass();
    UICampaignMainBtn::RegisterClass();
    UICampaignFuncJump::RegisterClass();

    // The campaign screen and its map with the map items, stage roots, bands and intelligence markers.
    UICampaign::RegisterClass();
    // No include above carries this class's name, so one of the other headers declares it. It is a
    // different class from UICampaignMapCS, which has its own call below.
    UICampaign_CS::RegisterClass();
    UICampaignMap::RegisterClass();
    UICampaignMapCS::RegisterClass();
    UICampaignMapItem::RegisterClass();
    UICampaignStageRoot::RegisterClass();
    UICampaignProcessRoot::RegisterClass();
    // The marker belongs to the map's block although its header lies in the intelligence folder;
    // the rest of that folder's classes follow in the next block, so a change to the family
    // touches both.
    UICampaignIntelligenceMapItem::RegisterClass();
    UIWarBubble::RegisterClass();
    UIWarBubbleLayout::RegisterClass();
    UICampaignChapterItem::RegisterClass();

    // The intelligence missions, the events' dialogs, the unit event's unit choice and their result.
    UICampaignIntelligenceNone::RegisterClass();
    // This class too has no include of its own name and is declared by one of the other headers
    // above.
    UICampaignIntelligenceEnd::RegisterClass();
    UICampaignIntelligence::RegisterClass();
    UICampaignIntelligenceItem::RegisterClass();
    UICampaignIntelligenceUnitChoice::RegisterClass();

    // The stage dialogs, the boss and enemy plays, and the war transition screens.
    UICampaignStage::RegisterClass();
    UICampaignStageChange::RegisterClass();
    // The boss dialog's call passes its binding table and layout hints along with its layout key.
    // Both tables are function-local statics, so they are built at registration and not when the
    // dialog first opens.
    UIAttackBoss::RegisterClass();
    // The body of this one is empty, because the panel's type and fields reach the UiTypeTable
    // through a static initializer in its own source. The trait list and trait item named in the
    // boss dialog's layout hints are not registered in this function.
    UIAttackBossInfo::RegisterClass();
    // The boss panel's award button opens this dialog by the string "UIAttackBossReward" and
    // passes the battle row's reward_id as context. Renaming the class means changing that string
    // in OnCheckAwardClick too, which the compiler will not point out.
    UIAttackBossReward::RegisterClass();
    UIAttackBossRewardList::RegisterClass();
    UIAttackBossRewardListItem::RegisterClass();
    UIAttackEnemy::RegisterClass();
    UIAttackEnemyItem::RegisterClass();
    UIWarLoading::RegisterClass();
    UIWarOpening::RegisterClass();
    UIWarVictoryOver::RegisterClass();
    UIWarNextPart::RegisterClass();
    // The side dialogs: the weekly war store, the daily pop-up and the popular-science chapters.
    UIWarStore::RegisterClass();
    UIWarStoreItem::RegisterClass();
    UICampaignPopUp::RegisterClass();
    UICampaignPopularScience::RegisterClass();
    UINewBPCampaignDialog::RegisterClass();
    UINewBpCamignListItem::RegisterClass();
}

}  // namespace wendle
