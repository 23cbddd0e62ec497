// The server-message payloads: one record per event of the connection's command table, each carrying the exchange.
#pragma once

#include "events/MessageEvent.h"

namespace wendle {

class CSTcpMsg;  // the connection layer's envelope; the bus carries it without looking inside

/// The server-message events. The connection fires the record of a command after handling its
/// reply or push, and after giving up its request (time-out, lost connection) with `msg` null.
/// Handlers that read `msg` include "net/CSTcpMsg.h".
namespace CMessageEvent {

/// "auth.Login"
struct MsgEventLogin final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "mail.GetPlayerMail"
struct MsgEventGetMail final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "mail.ReceiveMail"
struct MsgEventGetMailAward final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "ntf.battleState"
struct MsgNtfEventBattleState final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "ntf.charge"
struct MsgEventNtfCharge final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "ntf.chatMessage"
struct MsgEventNtfChatMessage final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "ntf.close"
struct MsgEventNtfClose final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "ntf.dirty"
struct MsgEventNtfPlayerDataUpdate final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "ntf.Mails"
struct MsgEventNtfMail final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "ntf.rewards"
struct MsgNtfEventReward final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "ntf.switchCampaignStage"
struct MsgNtfEventSwitchCampaignStage final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "ntf.unionDirty"
struct MsgNtfEventAlliance final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.activeMedal"
struct MsgEventMedalActive final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.buyArenaTime"
struct MsgEventBuyArenaTime final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.buyArenaTimes"
struct MsgEventBuyArenaTimes final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.buyCampaignVIT"
struct MsgEventCampaignBuyEnergy final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.callForReinforcements"
struct MsgEventAllianceReinforcements final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.campaignIntelligenceEvent"
struct MsgEventCampaignStartIntelligence final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.cancelProduceMine"
struct MsgEventCancelProduceMine final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.cancelUpgradeBuilding"
struct MsgEventCancelUpgradeBuilding final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.chat"
struct MsgEventChat final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.collectResource"
struct MsgEventCollectResBuilding final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.completedProduceMine"
struct MsgEventCompletedProduceMine final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.completedUpgradeBuilding"
struct MsgEventCompletedUpgradeBuilding final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.createBuilding"
struct MsgEventCreateBuilding final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.dismantleEquip"
struct MsgEventHeroEquipResolve final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.equipHero"
struct MsgEventHeroGoBattle final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.equipHeroCard"
struct MsgEventHeroCardEquip final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.equipItem"
struct MsgEventHeroEquipWear final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.equipTalentHero"
struct MsgEventHeroConfirmTalent final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.getBattlePlayerList"
struct MsgEventBattlePlayList final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.getCampaignStageData"
struct MsgEventCampaignStateData final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.getCampaignTop"
struct MsgEventCampaignTopList final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.getCampaignTopIdList"
struct MsgEventCampaignTopIdList final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.getChat"
struct MsgEventChatGet final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.getPlayerData"
struct MsgEventGetPlayerData final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.getRank", "union.getRank"
struct MsgEventRank final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.getShopConfig"
struct MsgEventGetShopConfig final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.heartbeat"
struct MsgEventHeartBeat final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.medalTrain"
struct MsgEventMedalTrain final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.moveBuilding"
struct MsgEventMoveBuilding final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.openCampaignIntelligence"
struct MsgEventCampaignOpenIntelligence final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.openDailyGift"
struct MsgEventOpenDailyGift final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.openGifts"
struct MsgEventOpenGifts final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.produceMine"
struct MsgEventProduceMine final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.receiveCampaignHistoryStageRewards"
struct MsgEventCampaignHistoryStageRewards final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.receiveCampaignReward"
struct MsgEventCampaignStageReward final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.receiveQuestReward"
struct MsgEventReceiveQuestReward final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.receiveQuestsReward"
struct MsgEventReceiveQuestsReward final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.refreshTalentHero"
struct MsgEventHeroRefreshTalent final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.removeHeroCard"
struct MsgEventHeroCardUnload final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.repairBuilding"
struct MsgEventRepairingBuilding final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.repairCampaignBuilding"
struct MsgEventCampaignBuilding final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.requestForHelp"
struct MsgEventAllianceSendHelp final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.resourceCover"
struct MsgEventUseResCard final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.resurrectionHero"
struct MsgEventHeroRelive final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.setFeatureNavProgress"
struct MsgEventSetFeatureNavProgress final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.setMineFields"
struct MsgEventSetMineFields final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.setUnitPostion"
struct MsgEventSetBuildingUnitPosition final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.shareBattleLog"
struct MsgEventShareBattleLog final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.shopPurchase"
struct MsgEventShopPurchase final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.slgHeroSkillUpgrade"
struct MsgEventHeroSkillSlgUp final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.slgReceiveReport"
struct MsgEventGetRewardLog final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.slgReport"
struct MsgEventAllBattleLog final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.slgReportDel"
struct MsgEventDeleteLogList final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.slgReports"
struct MsgEventAllBattleLogList final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.slgSearch"
struct MsgEventSlgMapSearch final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.speedUpCampaignBuilding"
struct MsgEventCampaignBuildingAcc final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.switchTalent"
struct MsgEventSwitchTalent final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.unEquipItem"
struct MsgEventHeroEquipTakeOff final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.unlockSpareTalent"
struct MsgEventUnlockSpareTalent final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.upgradeBuilding"
struct MsgEventUpgradeBuilding final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.upgradeEquipLev"
struct MsgEventHeroEquipLevelUp final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.upgradeEquipStar"
struct MsgEventHeroEquipStarUp final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.upgradeHero"
struct MsgEventHeroLevelUp final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.upgradeHeroCard"
struct MsgEventHeroCardUpgrade final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.upgradeHeroSkill"
struct MsgEventHeroSkillUp final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.upgradeMedal"
struct MsgEventMedalUpgrade final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.upgradeQualityQuest"
struct MsgEventUpgradeTaskQua final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "game.upgradeStarHero"
struct MsgEventHeroRankUp final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.AlliesHelp"
struct MsgEventAllianceHelp final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.AllocateResources"
struct MsgEventAllianceAllocateRes final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.AssignProp"
struct MsgEventAllianceWarAssignResources final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.CancelUpgradeBuilding"
struct MsgEventAllianceBuildingCancel final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.ChangeBadge"
struct MsgEventAllianceFlag final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.ChangeDesc"
struct MsgEventAllianceDesc final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.ChangePass"
struct MsgEventAlliancePwd final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.ClearGift"
struct MsgEventAllianceClearGift final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.ClearGiftAll"
struct MsgEventAllianceClearAllGift final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.CompletedUpgradeBuilding"
struct MsgEventAllianceUpgradeAcc final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.Contribution"
struct MsgEventAllianceContribution final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.Create"
struct MsgEventAllianceCreate final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.Derank"
struct MsgEventAllianceRankDown final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.Dissolution"
struct MsgEventAllianceDisband final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.DrawGift"
struct MsgEventAllianceGetGift final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.EnterEditing"
struct MsgEventAllianceEnterEditing final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.ExitEditing"
struct MsgEventAllianceExitEditing final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.GetDynamicState"
struct MsgEventAllianceState final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.GetExchangeLog"
struct MsgEventAllianceStoreLog final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.GetMemberGift"
struct MsgEventAllianceGifts final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.GetMessage"
struct MsgEventAllianceMessage final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.GetUnionInfo"
struct MsgEventAllianceInfo final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.ImpeachLeader"
struct MsgEventAllianceImpeach final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.InviteMember"
struct MsgEventAllianceInviteMember final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.Join"
struct MsgEventAllianceJoin final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.Kick"
struct MsgEventAllianceKick final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.Leave"
struct MsgEventAllianceExit final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.Message"
struct MsgEventAllianceMessageSend final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.MoveBuilding"
struct MsgEventAllianceBuildingMove final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.OfferHelpAll"
struct MsgEventHelpAll final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.RankUp"
struct MsgEventAllianceRankUp final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.Recommended"
struct MsgEventAllianceRecommend final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.Search"
struct MsgEventAllianceSearch final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.SendReinforcements"
struct MsgEventAllianceSendReinforcements final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.ShopConfig"
struct MsgEventAllianceShop final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.ShopPurchase"
struct MsgEventAllianceBuy final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.SupportAllies"
struct MsgEventAllianceSupply final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.TransferCommander"
struct MsgEventAllianceChangeCommander final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.UpgradeBuilding"
struct MsgEventAllianceBuildingUpgrade final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.warCampaignStats"
struct MsgEventAllianceWarCampaignStats final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.warChangeLockBattleList"
struct MsgEventAllianceWarLock final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.warJoin"
struct MsgEventAllianceWarJoin final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.warMap"
struct MsgEventAllianceWarMap final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.warRecusalMember"
struct MsgEventAllianceWarRemoveMember final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.warReqJoin"
struct MsgEventAllianceWarSelfJoin final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.warSelectMember"
struct MsgEventAllianceWarSelectMember final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.warStats"
struct MsgEventAllianceWarEndLog final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};
/// "union.Worship"
struct MsgEventAllianceWorship final : MessageEvent<CSTcpMsg> {
    using MessageEvent::MessageEvent;
};

}  // namespace CMessageEvent
}  // namespace wendle
