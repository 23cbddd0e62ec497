// The world-map, alliance, ore-war, social, activity, campaign and push commands: each is bound
// to declared classes and maps a bare reply onto its reply class.
#include <gtest/gtest.h>

#include "../WireTestFrames.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgProc.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/MsgCommandTable.h"
#include "net/MsgEventTable.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"

namespace wendle::test {
namespace {

// The commands of these messages, in the order of the command table.
constexpr std::string_view kCommands[] = {
    // world map
    "game.slgLoadZoneMap",
    "game.slgState",
    "game.slgMarch",
    "game.slgMarchCancel",
    "game.slgMarchSpeedUp",
    "game.slgReCallTeam",
    "game.slgGarrisonSetup",
    "slg.getGarrisionData",
    "game.slgGetMarchTeamData",
    "union.slgAssemble",
    "game.slgWarningMarch",
    "game.slgCallRein",
    "game.slgReport",
    "game.slgReports",
    "game.slgReportDel",
    "game.slgReceiveReport",
    "union.slgCity",
    "union.slgDeclareWar",
    "union.slgCancelDeclareWar",
    "game.slgDeclareWarUnions",
    "game.slgSysCity",
    "game.slgSysCityInfo",
    "union.slgAbandonCity",
    "game.slgSearch",
    "game.slgMonster",
    "game.slgSeekmonster",
    "game.slgMiniMap",
    // alliance
    "union.Create",
    "union.Join",
    "union.Dissolution",
    "union.Leave",
    "union.Recommended",
    "union.Search",
    "union.GetUnionInfo",
    "union.ChangeBadge",
    "union.ChangePass",
    "union.ChangeDesc",
    "union.TransferCommander",
    "union.Kick",
    "union.RankUp",
    "union.Derank",
    "union.ImpeachLeader",
    "union.GetMemberGift",
    "union.DrawGift",
    "union.ClearGift",
    "union.ClearGiftAll",
    "union.GetMessage",
    "union.Message",
    "union.GetDynamicState",
    "union.GetExchangeLog",
    "union.AllocateResources",
    "union.Contribution",
    "union.Worship",
    "union.SupportAllies",
    "union.ShopConfig",
    "union.ShopPurchase",
    "union.EnterEditing",
    "union.ExitEditing",
    "union.UpgradeBuilding",
    "union.CompletedUpgradeBuilding",
    "union.CancelUpgradeBuilding",
    "union.MoveBuilding",
    // help, war and ore war
    "union.InviteMember",
    "game.callForReinforcements",
    "union.AlliesHelp",
    "game.requestForHelp",
    "union.OfferHelpAll",
    "union.SendReinforcements",
    "game.shareBattleLog",
    "union.warJoin",
    "union.warMap",
    "union.warChangeLockBattleList",
    "union.warReqJoin",
    "union.warSelectMember",
    "union.warRecusalMember",
    "union.AssignProp",
    "union.warCampaignStats",
    "union.warStats",
    "union.MineMapData",
    "union.MineOccupy",
    "union.MineState",
    "union.MineAbandon",
    "union.MineExtendTime",
    // chat, mail, ranking, quests, stores, items, VIP
    "game.chat",
    "game.getChat",
    "mail.GetPlayerMail",
    "mail.ReceiveMail",
    "game.getRank",
    "union.getRank",
    "game.upgradeQualityQuest",
    "game.receiveQuestReward",
    "game.receiveQuestsReward",
    "game.receiveChapterAwards",
    "game.getShopConfig",
    "game.shopPurchase",
    "game.getDailyShopPurchaseTimes",
    "game.refreshStore",
    "game.packPurchase",
    "game.openGifts",
    "game.openDailyGift",
    "game.useProp",
    "game.receiveVIPReward",
    "game.drawVIPReward",
    "game.receiveDailyExperience",
    "game.receiveDailyRewards",
    "game.buyMilitaryGift",
    "game.activeMilitary",
    // activities, passes, sign-ins, events
    "game.getActivityConfig",
    "game.receiveOnlineGift",
    "game.cdkExchange",
    "game.getQuestConfig",
    "game.occupyStronghold",
    "game.getTargetStrongholdRewards",
    "game.getLotteryConfig",
    "game.lottery",
    "game.receiveMonthCardReward",
    "game.monthLoginSign",
    "game.buyMonthLoginDouble",
    "game.normalLoginSign",
    "game.receiveBoxRewards",
    "game.getPassProgress",
    "game.receivePassRewards",
    "game.unlockPassPayAward",
    "game.purchaseBattlePass",
    "game.receiveBattlePassRewards",
    "game.huntTreasure",
    "game.saveWishTreasure",
    "game.getRewardedList",
    "game.sendPrayMsg",
    "game.characterGive",
    "game.characterLottery",
    "game.characterMembers",
    "game.characterReceive",
    "game.getYearBeastTeamList",
    "game.yearBeastInvite",
    "game.yearBeastInviteResp",
    "game.yearBeastOpenFire",
    "game.yearBeastRandomOpenFireSeq",
    "game.yearBeastSettlement",
    // campaign
    "game.getCampaignStageData",
    "game.receiveCampaignReward",
    "game.receiveCampaignHistoryStageRewards",
    "game.repairCampaignBuilding",
    "game.speedUpCampaignBuilding",
    "game.musteredCampaignUnits",
    "game.getCampaignTopIdList",
    "game.getCampaignTop",
    "game.battleRunning",
    "game.openCampaignIntelligence",
    "game.campaignIntelligenceEvent",
    "game.startCampaignDispatchTask",
    "game.speedUpCampaignDispatchTask",
    "game.refreshCampaignDispatchTask",
    "game.buyCampaignVIT",
    "game.lotteryCampaign",
};

// The pushes: no request side.
constexpr std::string_view kPushes[] = {
    "ntf.close",      "ntf.dirty",       "ntf.chatMessage",         "ntf.Mails", "ntf.rewards", "ntf.charge",
    "ntf.unionDirty", "ntf.battleState", "ntf.switchCampaignStage",
};

// Shared by the command test and the push test. It decodes two replies for the row's command and
// compares the schema name of the object with the class the row names, which is what exposes a
// command bound to the wrong class, since Create hands back a base pointer for every command. A
// failed ASSERT leaves only this function, so the caller's loop still goes on to the next command.
void ExpectDecodesToItsClass(const MsgCommandRow& row) {
    // Tested before decoding, so that a class without a schema is reported by its name and not as
    // a reply that could not be read.
    ASSERT_TRUE(row.makeResponse) << row.command << ": " << row.responseClass << " is declared by no schema";
    auto rsp = CSTcpMsgRsp::Create(row.command, R"({"code":0})");
    ASSERT_NE(rsp, nullptr) << row.command;
    // The call goes through the base pointer but answers with the schema of the class that was
    // really made.
    EXPECT_EQ(rsp->GetSchema().name, row.responseClass) << row.command;
    EXPECT_EQ(rsp->code, 0) << row.command;
    // A code of its own is read as well, so the reply class maps the envelope members.
    auto failed = CSTcpMsgRsp::Create(row.command, R"({"code":1006,"expire_time":9})");
    // A nonzero code does not make Create return null. A refused request still arrives as an
    // object of its reply class, so callers have to look at code and cannot rely on the pointer.
    ASSERT_NE(failed, nullptr) << row.command;
    EXPECT_EQ(failed->code, 1006) << row.command;
    // expire_time stands beside code at the top level of the reply, not inside data.
    EXPECT_EQ(failed->expire_time, 9) << row.command;
}

// Goes from each command to its table row, from the row to a request object, and back from the
// class name to the command, then leaves the reply side to ExpectDecodesToItsClass. A command
// added to kCommands therefore needs a row whose request and reply classes both have a schema. The
// rfind call with position 0 can match only at the very start, which makes it a prefix test. An
// ASSERT that fails in this body, unlike one in the helper, ends the loop for all later commands.
TEST(MessageBindingsTest, EveryCommandHasBothClassesAndDecodesABareReply) {
    for (std::string_view command : kCommands) {
        const MsgCommandRow* row = FindCommandRow(command);
        ASSERT_NE(row, nullptr) << command;
        // Without a maker there is no request object for the checks that follow, so the test stops
        // here.
        ASSERT_TRUE(row->makeRequest) << command << ": " << row->requestClass << " is declared by no schema";
        auto req = row->makeRequest();
        EXPECT_EQ(req->GetCommand(), command);
        // CommandOf gives a class name one command. Since this has to hold for every entry, two
        // different commands in the list cannot share a request class, although they may share a
        // reply class.
        EXPECT_EQ(CSTcpMsgReq::CommandOf(row->requestClass), command);
        // Every request writes its sequence number first, as the base's member.
        EXPECT_EQ(req->ToJson().rfind(R"({"MsgSeqNum":0)", 0), 0u) << command << ": " << req->ToJson();
        ExpectDecodesToItsClass(*row);
    }
}

// A push is sent without being asked for, so its row has a reply class but an empty request class.
// Each push must also have a row in the event table, looked up by the same command text; a new
// push needs entries in both tables.
TEST(MessageBindingsTest, EveryPushHasItsReplyClassAndNoRequest) {
    for (std::string_view command : kPushes) {
        const MsgCommandRow* row = FindCommandRow(command);
        ASSERT_NE(row, nullptr) << command;
        // Only an expectation: an empty name has no bearing on decoding, so the reply class is
        // checked in either case.
        EXPECT_TRUE(row->requestClass.empty()) << command;
        ExpectDecodesToItsClass(*row);
        EXPECT_NE(FindMsgEventRow(command), nullptr) << command << " fires an event";
    }
}

// Pins class names that cannot be derived from their command: a small letter after MsgRsp, the
// spelling Recieve, or other words altogether, as in MsgRspAlliancePwd for union.ChangePass. The
// names are compared as text, so tidying up the spelling in one place only would break the
// binding.
TEST(MessageBindingsTest, ClassesTheDesignNamesOddlyAreBoundUnderThoseNames) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"game.slgMarchSpeedUp", "MsgRspslgMarchSpeedUp"},
        {"game.startCampaignDispatchTask", "MsgRspstartCampaignDispatchTask"},
        {"game.speedUpCampaignDispatchTask", "MsgRspspeedUpCampaignDispatchTask"},
        {"game.receiveBattlePassRewards", "MsgRspRecieveBattlePassRewards"},
        {"union.ChangePass", "MsgRspAlliancePwd"},
        {"union.ChangeDesc", "MsgRspAllianceDesc"},
    };
    for (const auto& [command, cls] : cases) {
        // An empty object is enough to get the reply class; even code may be absent.
        auto rsp = CSTcpMsgRsp::Create(command, "{}");
        ASSERT_NE(rsp, nullptr) << command;
        EXPECT_EQ(rsp->GetSchema().name, cls);
    }
}

// Two commands share one reply class, so the class cannot tell which ranking has arrived; only
// Command() on the reply does. The test follows the path of a received frame by hand: Unpackage
// turns the bytes into a reply, the event row is found by command, and fire raises the event with
// the reply inside a CSTcpMsg.
TEST(MessageBindingsTest, BothRankingCommandsGiveTheOneRankReplyAndFireTheRankEvent) {
    eng::test::EngineHarness h;
    // The tap has to exist before the first event is fired, or that event would go unrecorded.
    EventTap<CMessageEvent::MsgEventRank> tap;
    // Both commands get this same body, so the command in the frame is the only difference between
    // the two rounds.
    const char* body = R"({"code":0,"data":{"type":4,"rank":2,"members":[{"playerId":9,"rank":1}],
                          "unionMembers":[{"id":3}]}})";
    for (std::string_view command : {"game.getRank", "union.getRank"}) {
        // The frame has sequence number 2 and no flags set, so the JSON goes in as plain bytes.
        // The command is read from the frame and not passed to Unpackage.
        auto rsp = std::dynamic_pointer_cast<MsgRspRank>(CSTcpMsgProc::Unpackage(RawFrame(2, 0, command, body)));
        ASSERT_NE(rsp, nullptr) << command;
        EXPECT_EQ(rsp->Command(), command);
        ASSERT_NE(rsp->data, nullptr);
        EXPECT_EQ(rsp->data->type, 4);
        EXPECT_EQ(rsp->data->rank, 2);
        ASSERT_EQ(rsp->data->members.size(), 1u);
        EXPECT_EQ(rsp->data->members[0]->playerId, 9);
        ASSERT_EQ(rsp->data->unionMembers.size(), 1u);
        // Alliance entries carry their key as id, whereas player entries use playerId; both lists
        // may be filled in one reply.
        EXPECT_EQ(rsp->data->unionMembers[0]->id, 3);

        // The lookup goes by command and not by reply class, so each of the two commands needs its
        // own row, and both rows must name the same event.
        const MsgEventRow* event = FindMsgEventRow(command);
        ASSERT_NE(event, nullptr) << command;
        EXPECT_EQ(event->eventName, "MsgEventRank");
        // Only Rsp is set; the event is raised here without a request to go with it.
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = rsp;
        event->fire(EventSender{}, msg);
    }
    const auto fired = tap.Of<CMessageEvent::MsgEventRank>();
    // One event for each explicit call of fire. A count above 2 would mean that unpacking a frame
    // raises the event as well.
    ASSERT_EQ(fired.size(), 2u);
    // The events are kept in the order they were fired, and each still holds its own reply, so a
    // listener can tell the player ranking command from the alliance one.
    EXPECT_EQ(fired[0].msg->Rsp->Command(), "game.getRank");
    EXPECT_EQ(fired[1].msg->Rsp->Command(), "union.getRank");
}

}  // namespace
}  // namespace wendle::test
