// The server-message event table: which event the connection fires for which command.
#include "net/MsgEventTable.h"

#include <algorithm>
#include <array>

#include "events/catalog/CMessageEvent.h"
#include "net/CSTcpMsg.h"

namespace wendle {
namespace {

using namespace CMessageEvent;

#define WENDLE_MSG_EVENT(command, event) MsgEventRow{command, #event, &FireMessageEvent<event>}

// Grouped as login and mail, the pushes, then the "game" and "union" commands.
constexpr std::array kRows{
    WENDLE_MSG_EVENT("auth.Login", MsgEventLogin),
    WENDLE_MSG_EVENT("mail.GetPlayerMail", MsgEventGetMail),
    WENDLE_MSG_EVENT("mail.ReceiveMail", MsgEventGetMailAward),
    WENDLE_MSG_EVENT("ntf.battleState", MsgNtfEventBattleState),
    WENDLE_MSG_EVENT("ntf.charge", MsgEventNtfCharge),
    WENDLE_MSG_EVENT("ntf.chatMessage", MsgEventNtfChatMessage),
    WENDLE_MSG_EVENT("ntf.close", MsgEventNtfClose),
    WENDLE_MSG_EVENT("ntf.dirty", MsgEventNtfPlayerDataUpdate),
    WENDLE_MSG_EVENT("ntf.Mails", MsgEventNtfMail),
    WENDLE_MSG_EVENT("ntf.rewards", MsgNtfEventReward),
    WENDLE_MSG_EVENT("ntf.switchCampaignStage", MsgNtfEventSwitchCampaignStage),
    WENDLE_MSG_EVENT("ntf.unionDirty", MsgNtfEventAlliance),
    WENDLE_MSG_EVENT("game.activeMedal", MsgEventMedalActive),
    WENDLE_MSG_EVENT("game.buyArenaTime", MsgEventBuyArenaTime),
    WENDLE_MSG_EVENT("game.buyArenaTimes", MsgEventBuyArenaTimes),
    WENDLE_MSG_EVENT("game.buyCampaignVIT", MsgEventCampaignBuyEnergy),
    WENDLE_MSG_EVENT("game.callForReinforcements", MsgEventAllianceReinforcements),
    WENDLE_MSG_EVENT("game.campaignIntelligenceEvent", MsgEventCampaignStartIntelligence),
    WENDLE_MSG_EVENT("game.cancelProduceMine", MsgEventCancelProduceMine),
    WENDLE_MSG_EVENT("game.cancelUpgradeBuilding", MsgEventCancelUpgradeBuilding),
    WENDLE_MSG_EVENT("game.chat", MsgEventChat),
    WENDLE_MSG_EVENT("game.collectResource", MsgEventCollectResBuilding),
    WENDLE_MSG_EVENT("game.completedProduceMine", MsgEventCompletedProduceMine),
    WENDLE_MSG_EVENT("game.completedUpgradeBuilding", MsgEventCompletedUpgradeBuilding),
    WENDLE_MSG_EVENT("game.createBuilding", MsgEventCreateBuilding),
    WENDLE_MSG_EVENT("game.dismantleEquip", MsgEventHeroEquipResolve),
    WENDLE_MSG_EVENT("game.equipHero", MsgEventHeroGoBattle),
    WENDLE_MSG_EVENT("game.equipHeroCard", MsgEventHeroCardEquip),
    WENDLE_MSG_EVENT("game.equipItem", MsgEventHeroEquipWear),
    WENDLE_MSG_EVENT("game.equipTalentHero", MsgEventHeroConfirmTalent),
    WENDLE_MSG_EVENT("game.getBattlePlayerList", MsgEventBattlePlayList),
    WENDLE_MSG_EVENT("game.getCampaignStageData", MsgEventCampaignStateData),
    WENDLE_MSG_EVENT("game.getCampaignTop", MsgEventCampaignTopList),
    WENDLE_MSG_EVENT("game.getCampaignTopIdList", MsgEventCampaignTopIdList),
    WENDLE_MSG_EVENT("game.getChat", MsgEventChatGet),
    WENDLE_MSG_EVENT("game.getPlayerData", MsgEventGetPlayerData),
    WENDLE_MSG_EVENT("game.getRank", MsgEventRank),
    WENDLE_MSG_EVENT("game.getShopConfig", MsgEventGetShopConfig),
    WENDLE_MSG_EVENT("game.heartbeat", MsgEventHeartBeat),
    WENDLE_MSG_EVENT("game.medalTrain", MsgEventMedalTrain),
    WENDLE_MSG_EVENT("game.moveBuilding", MsgEventMoveBuilding),
    WENDLE_MSG_EVENT("game.openCampaignIntelligence", MsgEventCampaignOpenIntelligence),
    WENDLE_MSG_EVENT("game.openDailyGift", MsgEventOpenDailyGift),
    WENDLE_MSG_EVENT("game.openGifts", MsgEventOpenGifts),
    WENDLE_MSG_EVENT("game.produceMine", MsgEventProduceMine),
    WENDLE_MSG_EVENT("game.receiveCampaignHistoryStageRewards", MsgEventCampaignHistoryStageRewards),
    WENDLE_MSG_EVENT("game.receiveCampaignReward", MsgEventCampaignStageReward),
    WENDLE_MSG_EVENT("game.receiveQuestReward", MsgEventReceiveQuestReward),
    WENDLE_MSG_EVENT("game.receiveQuestsReward", MsgEventReceiveQuestsReward),
    WENDLE_MSG_EVENT("game.refreshTalentHero", MsgEventHeroRefreshTalent),
    WENDLE_MSG_EVENT("game.removeHeroCard", MsgEventHeroCardUnload),
    WENDLE_MSG_EVENT("game.repairBuilding", MsgEventRepairingBuilding),
    WENDLE_MSG_EVENT("game.repairCampaignBuilding", MsgEventCampaignBuilding),
    WENDLE_MSG_EVENT("game.requestForHelp", MsgEventAllianceSendHelp),
    WENDLE_MSG_EVENT("game.resourceCover", MsgEventUseResCard),
    WENDLE_MSG_EVENT("game.resurrectionHero", MsgEventHeroRelive),
    WENDLE_MSG_EVENT("game.setFeatureNavProgress", MsgEventSetFeatureNavProgress),
    WENDLE_MSG_EVENT("game.setMineFields", MsgEventSetMineFields),
    WENDLE_MSG_EVENT("game.setUnitPostion", MsgEventSetBuildingUnitPosition),
    WENDLE_MSG_EVENT("game.shareBattleLog", MsgEventShareBattleLog),
    WENDLE_MSG_EVENT("game.shopPurchase", MsgEventShopPurchase),
    WENDLE_MSG_EVENT("game.slgHeroSkillUpgrade", MsgEventHeroSkillSlgUp),
    WENDLE_MSG_EVENT("game.slgReceiveReport", MsgEventGetRewardLog),
    WENDLE_MSG_EVENT("game.slgReport", MsgEventAllBattleLog),
    WENDLE_MSG_EVENT("game.slgReportDel", MsgEventDeleteLogList),
    WENDLE_MSG_EVENT("game.slgReports", MsgEventAllBattleLogList),
    WENDLE_MSG_EVENT("game.slgSearch", MsgEventSlgMapSearch),
    WENDLE_MSG_EVENT("game.speedUpCampaignBuilding", MsgEventCampaignBuildingAcc),
    WENDLE_MSG_EVENT("game.switchTalent", MsgEventSwitchTalent),
    WENDLE_MSG_EVENT("game.unEquipItem", MsgEventHeroEquipTakeOff),
    WENDLE_MSG_EVENT("game.unlockSpareTalent", MsgEventUnlockSpareTalent),
    WENDLE_MSG_EVENT("game.upgradeBuilding", MsgEventUpgradeBuilding),
    WENDLE_MSG_EVENT("game.upgradeEquipLev", MsgEventHeroEquipLevelUp),
    WENDLE_MSG_EVENT("game.upgradeEquipStar", MsgEventHeroEquipStarUp),
    WENDLE_MSG_EVENT("game.upgradeHero", MsgEventHeroLevelUp),
    WENDLE_MSG_EVENT("game.upgradeHeroCard", MsgEventHeroCardUpgrade),
    WENDLE_MSG_EVENT("game.upgradeHeroSkill", MsgEventHeroSkillUp),
    WENDLE_MSG_EVENT("game.upgradeMedal", MsgEventMedalUpgrade),
    WENDLE_MSG_EVENT("game.upgradeQualityQuest", MsgEventUpgradeTaskQua),
    WENDLE_MSG_EVENT("game.upgradeStarHero", MsgEventHeroRankUp),
    WENDLE_MSG_EVENT("union.AlliesHelp", MsgEventAllianceHelp),
    WENDLE_MSG_EVENT("union.AllocateResources", MsgEventAllianceAllocateRes),
    WENDLE_MSG_EVENT("union.AssignProp", MsgEventAllianceWarAssignResources),
    WENDLE_MSG_EVENT("union.CancelUpgradeBuilding", MsgEventAllianceBuildingCancel),
    WENDLE_MSG_EVENT("union.ChangeBadge", MsgEventAllianceFlag),
    WENDLE_MSG_EVENT("union.ChangeDesc", MsgEventAllianceDesc),
    WENDLE_MSG_EVENT("union.ChangePass", MsgEventAlliancePwd),
    WENDLE_MSG_EVENT("union.ClearGift", MsgEventAllianceClearGift),
    WENDLE_MSG_EVENT("union.ClearGiftAll", MsgEventAllianceClearAllGift),
    WENDLE_MSG_EVENT("union.CompletedUpgradeBuilding", MsgEventAllianceUpgradeAcc),
    WENDLE_MSG_EVENT("union.Contribution", MsgEventAllianceContribution),
    WENDLE_MSG_EVENT("union.Create", MsgEventAllianceCreate),
    WENDLE_MSG_EVENT("union.Derank", MsgEventAllianceRankDown),
    WENDLE_MSG_EVENT("union.Dissolution", MsgEventAllianceDisband),
    WENDLE_MSG_EVENT("union.DrawGift", MsgEventAllianceGetGift),
    WENDLE_MSG_EVENT("union.EnterEditing", MsgEventAllianceEnterEditing),
    WENDLE_MSG_EVENT("union.ExitEditing", MsgEventAllianceExitEditing),
    WENDLE_MSG_EVENT("union.GetDynamicState", MsgEventAllianceState),
    WENDLE_MSG_EVENT("union.GetExchangeLog", MsgEventAllianceStoreLog),
    WENDLE_MSG_EVENT("union.GetMemberGift", MsgEventAllianceGifts),
    WENDLE_MSG_EVENT("union.GetMessage", MsgEventAllianceMessage),
    WENDLE_MSG_EVENT("union.getRank", MsgEventRank),
    WENDLE_MSG_EVENT("union.GetUnionInfo", MsgEventAllianceInfo),
    WENDLE_MSG_EVENT("union.ImpeachLeader", MsgEventAllianceImpeach),
    WENDLE_MSG_EVENT("union.InviteMember", MsgEventAllianceInviteMember),
    WENDLE_MSG_EVENT("union.Join", MsgEventAllianceJoin),
    WENDLE_MSG_EVENT("union.Kick", MsgEventAllianceKick),
    WENDLE_MSG_EVENT("union.Leave", MsgEventAllianceExit),
    WENDLE_MSG_EVENT("union.Message", MsgEventAllianceMessageSend),
    WENDLE_MSG_EVENT("union.MoveBuilding", MsgEventAllianceBuildingMove),
    WENDLE_MSG_EVENT("union.OfferHelpAll", MsgEventHelpAll),
    WENDLE_MSG_EVENT("union.RankUp", MsgEventAllianceRankUp),
    WENDLE_MSG_EVENT("union.Recommended", MsgEventAllianceRecommend),
    WENDLE_MSG_EVENT("union.Search", MsgEventAllianceSearch),
    WENDLE_MSG_EVENT("union.SendReinforcements", MsgEventAllianceSendReinforcements),
    WENDLE_MSG_EVENT("union.ShopConfig", MsgEventAllianceShop),
    WENDLE_MSG_EVENT("union.ShopPurchase", MsgEventAllianceBuy),
    WENDLE_MSG_EVENT("union.SupportAllies", MsgEventAllianceSupply),
    WENDLE_MSG_EVENT("union.TransferCommander", MsgEventAllianceChangeCommander),
    WENDLE_MSG_EVENT("union.UpgradeBuilding", MsgEventAllianceBuildingUpgrade),
    WENDLE_MSG_EVENT("union.warCampaignStats", MsgEventAllianceWarCampaignStats),
    WENDLE_MSG_EVENT("union.warChangeLockBattleList", MsgEventAllianceWarLock),
    WENDLE_MSG_EVENT("union.warJoin", MsgEventAllianceWarJoin),
    WENDLE_MSG_EVENT("union.warMap", MsgEventAllianceWarMap),
    WENDLE_MSG_EVENT("union.warRecusalMember", MsgEventAllianceWarRemoveMember),
    WENDLE_MSG_EVENT("union.warReqJoin", MsgEventAllianceWarSelfJoin),
    WENDLE_MSG_EVENT("union.warSelectMember", MsgEventAllianceWarSelectMember),
    WENDLE_MSG_EVENT("union.warStats", MsgEventAllianceWarEndLog),
    WENDLE_MSG_EVENT("union.Worship", MsgEventAllianceWorship),
};

#undef WENDLE_MSG_EVENT

// The rows sorted by command, for binary search; built once.
const std::array<const MsgEventRow*, kRows.size()>& Sorted() {
    static const auto sorted = [] {
        std::array<const MsgEventRow*, kRows.size()> s{};
        for (size_t i = 0; i < kRows.size(); ++i) {
            s[i] = &kRows[i];
        }
        std::sort(s.begin(), s.end(),
                  [](const MsgEventRow* a, const MsgEventRow* b) { return a->command < b->command; });
        return s;
    }();
    return sorted;
}

}  // namespace

std::span<const MsgEventRow> MsgEventRows() { return kRows; }

const MsgEventRow* FindMsgEventRow(std::string_view command) {
    const auto& sorted = Sorted();
    auto it = std::lower_bound(sorted.begin(), sorted.end(), command,
                               [](const MsgEventRow* row, std::string_view c) { return row->command < c; });
    return it != sorted.end() && (*it)->command == command ? *it : nullptr;
}

}  // namespace wendle
