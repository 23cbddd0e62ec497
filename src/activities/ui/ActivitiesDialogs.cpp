// The registration of the activity screens' dialogs and pages.
#include "activities/ui/ActivitiesDialogs.h"

#include "activities/ui/cdk/UIActActivationCode.h"
#include "activities/ui/cdk/UIActivationCodeDialog.h"
#include "activities/ui/center/UIActNewCenter.h"
#include "activities/ui/daily/UIActDailySign.h"
#include "activities/ui/daily/UIActivityTempDialog.h"
#include "activities/ui/daily/UIActVIPDaily.h"
#include "activities/ui/daily/UIOnlineBombDialog.h"
#include "activities/ui/events/christmas/UIChristmasDialog.h"
#include "activities/ui/events/christmas/UIChristmasRankDialog.h"
#include "activities/ui/events/collect_symbol/UICollectSymbol.h"
#include "activities/ui/events/collect_symbol/UIGetSymbol.h"
#include "activities/ui/events/collect_symbol/UISendSymbol.h"
#include "activities/ui/events/common/UICommonStore.h"
#include "activities/ui/events/common/UICommonStoreCoin.h"
#include "activities/ui/events/common/UICommonStoreCoinItem.h"
#include "activities/ui/events/common/UICommonStoreItem.h"
#include "activities/ui/events/daily_sign/UIDailySignDialog.h"
#include "activities/ui/events/festival/UIFestivalDialog.h"
#include "activities/ui/events/festival/UIFestivalRewardDialog.h"
#include "activities/ui/events/festival/UIFestivalShopDialog.h"
#include "activities/ui/events/labour_day/UILaborDayDialog.h"
#include "activities/ui/events/labour_day/UILaborDayRankDialog.h"
#include "activities/ui/events/new_year/UINewYearDraw.h"
#include "activities/ui/events/new_year/UINewYearEntrance.h"
#include "activities/ui/events/new_year/UINewYearFight.h"
#include "activities/ui/events/new_year/UINewYearSign.h"
#include "activities/ui/events/new_year/UINewYearStore.h"
#include "activities/ui/events/newbie_operation/UIOperationDefendTarget.h"
#include "activities/ui/events/newbie_operation/UIOperationRescueBeauty.h"
#include "activities/ui/events/nian/UINianInvitationDiglog.h"
#include "activities/ui/events/nian/UINianMainDialog.h"
#include "activities/ui/events/nian/UINianShootDiglog.h"
#include "activities/ui/events/nian/UINianTaskDiglog.h"
#include "activities/ui/events/purple_wish/UIPurpleWishDialog.h"
#include "activities/ui/events/returning/UIReturning.h"
#include "activities/ui/events/returning/UIReturningPopUp.h"
#include "activities/ui/events/treasure_hunt/UIShovelChoiceDialog.h"
#include "activities/ui/events/treasure_hunt/UIShovelDialog.h"
#include "activities/ui/events/treasure_hunt/UIShovelInfoDialog.h"
#include "activities/ui/events/treasure_hunt/UIShovelQuestDialog.h"
#include "activities/ui/events/treasure_hunt/UIShovelStoreDialog.h"
#include "activities/ui/events/world_rank/UISlgOnRank.h"
#include "activities/ui/events/world_rank/UISlgOnRankRewardList.h"
#include "activities/ui/events/world_rank/UISlgScoreList.h"
#include "activities/ui/heroes/UIActHeroPacksStore.h"
#include "activities/ui/heroes/UIHeroPoolShowcase.h"
#include "activities/ui/heroes/UIHeroPreviewDialog.h"
#include "activities/ui/heroes/UILimitLotteryHeroDialog.h"
#include "activities/ui/list/UIActiveCenter.h"
#include "activities/ui/monthcard/UIActMonthlyPass.h"
#include "activities/ui/monthcard/UIMonthlyPassDialog.h"
#include "activities/ui/newbie/UIActNewbieProtection.h"
#include "activities/ui/newbie/UINewbieProtectionDialog.h"
#include "activities/ui/offers/UIFaceMonthCard.h"
#include "activities/ui/offers/UIFaceQuib.h"
#include "activities/ui/offers/UIFirstPayDialog.h"
#include "activities/ui/offers/UISixPayDialog.h"
#include "activities/ui/offers/UISixPayDialogNew.h"
#include "activities/ui/onrank/UIOnRankActivity.h"
#include "activities/ui/onrank/UIOnRankResultList.h"
#include "activities/ui/onrank/UIStageScoreList.h"
#include "activities/ui/pass/UIActLoginBP.h"
#include "activities/ui/pass/UIBPDialog.h"
#include "activities/ui/pvp/UActivitySSPVP.h"
#include "activities/ui/pvp/UActivitySSPVPDesc.h"
#include "activities/ui/quests/UIActLevelReward.h"
#include "activities/ui/quests/UIActPayEvent.h"
#include "activities/ui/quests/UILevelRewardDialog.h"
#include "activities/ui/quests/UIPayEventDialog.h"
#include "activities/ui/quests/UIRechargeHeroDialog.h"
#include "activities/ui/seven/UISevenSignDialog.h"
#include "activities/ui/stores/UIActCycleSale.h"
#include "activities/ui/stores/UIActDailySale.h"
#include "activities/ui/stores/UIActFund.h"
#include "activities/ui/stores/UIActivityFund.h"
#include "activities/ui/stores/UIActLimitStore.h"
#include "activities/ui/stores/UIActLinkGift.h"
#include "activities/ui/stores/UICycleSaleDialog.h"
#include "activities/ui/stores/UIDailySaleDialog.h"
#include "activities/ui/stores/UILimitStoreDialog.h"

namespace wendle {

void RegisterActivitiesDialogs() {
    // Each screen family adds its classes' RegisterClass() calls here, in a block of its own.

    // The activity center and its feature tab.
    UIActNewCenter::RegisterClass();
    // Gift codes, dialog and page.
    UIActivationCodeDialog::RegisterClass();
    UIActActivationCode::RegisterClass();
    // The login pass, dialog and page.
    UIBPDialog::RegisterClass();
    UIActLoginBP::RegisterClass();
    // Newbie protection, dialog and page.
    UINewbieProtectionDialog::RegisterClass();
    UIActNewbieProtection::RegisterClass();
    // The real-money offers and the hall's daily faces.
    UIFirstPayDialog::RegisterClass();
    UISixPayDialog::RegisterClass();
    UISixPayDialogNew::RegisterClass();
    UIFaceMonthCard::RegisterClass();
    UIFaceQuib::RegisterClass();
    // The month cards, dialog and page.
    UIMonthlyPassDialog::RegisterClass();
    UIActMonthlyPass::RegisterClass();
    // The list-style activity center.
    UIActiveCenter::RegisterClass();
    // Cross-server PvP and its tier table.
    UActivitySSPVP::RegisterClass();
    UActivitySSPVPDesc::RegisterClass();
    // The limited store, dialog and page.
    UILimitStoreDialog::RegisterClass();
    UIActLimitStore::RegisterClass();
    // The fund, dialog and page.
    UIActivityFund::RegisterClass();
    UIActFund::RegisterClass();
    // The cycle sale, dialog and page.
    UICycleSaleDialog::RegisterClass();
    UIActCycleSale::RegisterClass();
    // The daily sale, dialog and page.
    UIDailySaleDialog::RegisterClass();
    UIActDailySale::RegisterClass();
    // The chained gift packs.
    UIActLinkGift::RegisterClass();
    // The monthly sign-in calendar of the hall's daily pop-ups.
    UIDailySignDialog::RegisterClass();
    // The staged ranking activity, its result list and its stage score rules.
    UIOnRankActivity::RegisterClass();
    UIOnRankResultList::RegisterClass();
    UIStageScoreList::RegisterClass();
    // The daily claims: the monthly sign-in page, the online gift and the VIP daily page.
    UIActDailySign::RegisterClass();
    UIOnlineBombDialog::RegisterClass();
    UIActVIPDaily::RegisterClass();
    // The hero offers: the hero packs page, the pool showcase and the hero preview.
    UIActHeroPacksStore::RegisterClass();
    UIHeroPoolShowcase::RegisterClass();
    UIHeroPreviewDialog::RegisterClass();
    // The event store pages and their rows (the world map's store page and shop rows too, through the store port).
    UICommonStore::RegisterClass();
    UICommonStoreItem::RegisterClass();
    UICommonStoreCoin::RegisterClass();
    UICommonStoreCoinItem::RegisterClass();
    // The labour-day event: the ranking. The new-year dialogs: sign-in, draw, fight and store.
    // The labour-day event: the dialog and the ranking. The new-year dialogs: sign-in, draw, fight and store.
    UILaborDayDialog::RegisterClass();
    UILaborDayRankDialog::RegisterClass();
    UINewYearSign::RegisterClass();
    UINewYearDraw::RegisterClass();
    UINewYearFight::RegisterClass();
    UINewYearStore::RegisterClass();
    // The newbie defend-target operation, opened by the hall, its pop-up sequence and its story.
    UIOperationDefendTarget::RegisterClass();

    // The year beast: the shooting game, the team invitations and the tasks.
    UINianShootDiglog::RegisterClass();
    UINianInvitationDiglog::RegisterClass();
    UINianTaskDiglog::RegisterClass();
    UINianMainDialog::RegisterClass();
    // The returning player's event dialog and its welcome pop-up.
    UIReturning::RegisterClass();
    UIReturningPopUp::RegisterClass();
    // The limited hero lottery.
    UILimitLotteryHeroDialog::RegisterClass();

    // The world-map ranking event: its dialog, its reward list and score rules.
    UISlgOnRank::RegisterClass();
    UISlgOnRankRewardList::RegisterClass();
    UISlgScoreList::RegisterClass();
    // The Christmas event and the purple wish event.
    UIChristmasDialog::RegisterClass();
    UIFestivalDialog::RegisterClass();
    UIFestivalRewardDialog::RegisterClass();
    UIFestivalShopDialog::RegisterClass();
    UIChristmasRankDialog::RegisterClass();
    UIPurpleWishDialog::RegisterClass();
    // The new-year entrance.
    UINewYearEntrance::RegisterClass();
    // The activity test panel.
    UIActivityTempDialog::RegisterClass();
    // The collect-symbol event's dialog and its receiving and sending dialogs.
    UICollectSymbol::RegisterClass();
    UIGetSymbol::RegisterClass();
    UISendSymbol::RegisterClass();
    // The treasure hunt: the wish choice, the rules, the quests and the shovel store.
    UIShovelChoiceDialog::RegisterClass();
    UIShovelDialog::RegisterClass();
    UIShovelInfoDialog::RegisterClass();
    UIShovelQuestDialog::RegisterClass();
    UIShovelStoreDialog::RegisterClass();
    // The newbie operations: the rescue.
    UIOperationRescueBeauty::RegisterClass();
    // The level rewards, dialog and page, and the recharge hero shell.
    UILevelRewardDialog::RegisterClass();
    UIActLevelReward::RegisterClass();
    UIRechargeHeroDialog::RegisterClass();
    // The pay events, dialog and page.
    UIPayEventDialog::RegisterClass();
    UIActPayEvent::RegisterClass();
    // The seven-day newcomer event.
    UISevenSignDialog::RegisterClass();
}

}  // namespace wendle
