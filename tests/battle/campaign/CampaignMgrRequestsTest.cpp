// The campaign manager's replies, top lists, play-table look-ups and daily checks, driven by the
// exchanges the connection layer hands over.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/campaign/CampaignMgr.h"
#include "CampaignFixture.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCFunction.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/app/LocalSettings.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/messages/CampaignMessages.gen.h"
#include "net/records/CampaignRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/TcpNetwork.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/ports/FakePlayerServices.h"
#include "ui/framework/UIPopupTips.h"
#include "util/time/DateTime.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using Tap = EventTap<CEvent::CampaignStageReward, CEvent::CampaignBuilding, CEvent::CampaignBuildingAcc,
                     CEvent::CampaignBuyEnergy, CEvent::CampaignTopIdList, CEvent::CampaignTopList>;
// Drives the CampaignMgr singleton without a server: a test builds an exchange by hand, fires it
// as a message event, and reads the outcome from recorders for events, shown rewards, screen locks
// and badges. Requests the manager sends get no answer, so they stay visible in the network's
// waiting list. The fixture loads the table rows and the player's campaign variable before
// InitCampaignData, because that call builds the manager's record from the variable. Tests then
// start in campaign 2 with energy 10 and no current stage, and call SetVarData after changing the
// variable.
constexpr const char* kStageCommand = "game.getCampaignStageData";

std::vector<JCItemData> Items(size_t n) { return std::vector<JCItemData>(n); }

// An exchange of `req` answered by `rsp` (none: no response).
std::shared_ptr<CSTcpMsg> Exchange(std::shared_ptr<CSTcpMsgReq> req, std::shared_ptr<CSTcpMsgRsp> rsp) {
    // Either half may be null, and the tests use that: a push has no request, and an exchange
    // without a response is a different failure from a null message.
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    msg->Rsp = std::move(rsp);
    return msg;
}

/// Notes, for each lock of `command`, whether its request was already queued when it went on.
class QueueAtLock final : public ScreenLockPort {
public:
    QueueAtLock(std::string command, std::vector<bool>& queued) : command_(std::move(command)), queued_(queued) {}
    void AddLock(const std::string& key, float) override {
        if (key == command_) {
            queued_.push_back(GameConnector::Instance()->Network().IsWaittingMsg(command_));
        }
    }

private:
    std::string command_;
    std::vector<bool>& queued_;
};

class CampaignMgrRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddCampaignRows<JCCampaignBase>("campaign_base.json", R"({"campaign_base": {"2": {"id": 2}}})");
        AddCampaignRows<JCFunction>("function.json", kCampaignFunctionRows);
        // Rows 1 and 2 share chapter 2 and step 1, so "late" turning up in a result would show
        // that more than the first matching row was read. Row 3 holds step 2 for another chapter,
        // which makes chapter 2 with step 2 a miss although both numbers occur.
        AddCampaignRows<JCCampaignShout>("campaign_shout.json", R"({"campaign_shout": {
            "1": {"id": 1, "chapter_id": 2, "step": 1, "mine_shout": ["m1", "m2"], "monster_shout": ["x1"]},
            "2": {"id": 2, "chapter_id": 2, "step": 1, "mine_shout": ["late"]},
            "3": {"id": 3, "chapter_id": 3, "step": 2, "mine_shout": ["other"]}}})");
        // The value 5 is a row id and also the lotteryid of rows 6 and 7, so a look-up by the
        // wrong column gives a different row.
        AddCampaignRows<JCCampaignLottery>("campaign_lottery.json", R"({"campaign_lottery": {
            "5": {"id": 5, "group": 1, "lotteryid": 900}, "6": {"id": 6, "group": 1, "lotteryid": 5},
            "7": {"id": 7, "group": 2, "lotteryid": 5}}})");
        // Id 30 is written before 10, so the expected {10, 30} for group 4 shows that a group
        // comes back by ascending id and not in the order of this text.
        AddCampaignRows<JCCampaignBattle>("campaign_battle.json", R"({"campaign_battle": {
            "30": {"id": 30, "group": 4}, "10": {"id": 10, "group": 4}, "20": {"id": 20, "group": 5}}})");
        AddCampaignRows<JCCampaignMustered>("campaign_mustered.json", R"({"campaign_mustered": {
            "8": {"id": 8, "group": 1}, "3": {"id": 3, "group": 1}}})");
        RedDotPort::Install(dots);
        CampaignMgr::InstallPort();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = std::make_shared<CJsonPlayer>();
        // The player id is part of the settings key that holds the pop-up count: 10001 gives
        // "10001_campaign_popup", which the daily pop-up test overwrites.
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetPlayerId(10001);
        // Must be in place before InitCampaignData reads it. The third number is the campaign id,
        // and -1 there puts the player outside any campaign.
        SetCampaignVar(7, 10, 2, 3, 0);
        mgr = CampaignMgr::Instance();
        mgr->InitCampaignData(nullptr);
    }

    // The event goes straight to the subscribed handlers and does not touch the connection, so a
    // request that was really queued goes on waiting after its reply has been fired here.
    template <class Event>
    void Reply(std::shared_ptr<CSTcpMsg> msg) {
        CEventManager::FireEvent(EventSender(this), Event(std::move(msg)));
    }
    static bool Waits(const char* command) { return GameConnector::Instance()->Network().IsWaittingMsg(command); }
    // Each request sent under a lock takes it just before it goes out.
    size_t Locked(const std::string& key) const {
        // Entries stay in the added list after their lock is removed, so this is a running total
        // for the whole test. Only locks of exactly 5 seconds count; another duration would leave
        // the total short.
        size_t n = 0;
        for (const auto& [k, seconds] : locks->added) {
            n += k == key && seconds == 5.0f ? 1 : 0;
        }
        return n;
    }

    // Members are built in the order declared, so the engine harness exists before the fakes below
    // are installed and is torn down after them.
    eng::test::EngineHarness h;
    EchoTexts texts{"[", "]"};  // every key answers "[key]"
    std::shared_ptr<RecordedCampaignRedDots> dots = std::make_shared<RecordedCampaignRedDots>();
    std::shared_ptr<FakeRewardPresenter> rewards = InstallFake<FakeRewardPresenter>();
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
    CampaignMgr* mgr = nullptr;
};

// The lock goes on before its request is queued: taken after it, the lock would outlive a request
// the connection fails at once, whose handler has run already and found nothing to remove.
TEST_F(CampaignMgrRequestsTest, ALockedRequestTakesItsLockBeforeItIsQueued) {
    struct Case {
        const char* what;
        const char* command;
        std::function<void(CampaignMgr&)> request;
    };
    const Case cases[] = {
        {"stage reward", "game.receiveCampaignReward", [](CampaignMgr& m) { m.ReqCampaignStageReward(501, 1, 3); }},
        {"energy", "game.buyCampaignVIT", [](CampaignMgr& m) { m.ReqBuyEnergy(); }},
        {"ranking ids", "game.getCampaignTopIdList", [](CampaignMgr& m) { m.ReqTopRankList(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<bool> queuedAtLock;
        auto order = std::make_shared<QueueAtLock>(c.command, queuedAtLock);
        ScreenLockPort::Install(order);
        c.request(*mgr);
        // One entry says the lock was taken once, and false says the request was not queued at
        // that moment. The check after it is needed too, since a request that never went out would
        // also leave {false}.
        EXPECT_EQ(queuedAtLock, std::vector<bool>{false});
        EXPECT_TRUE(Waits(c.command));
    }
}

// The event's id, stage and type are read from the exchange's request, so the reply has to arrive
// together with the request it answers.
TEST_F(CampaignMgrRequestsTest, RewardRepliesShowTheirRewardsAskForTheStageAndNameTheirRequest) {
    Tap tap;
    auto req = CSTcpMsgReq::Create<MsgReqCampaignStageReward>();
    req->id = 501;
    req->stage = 1;
    req->type = 3;
    auto rsp = std::make_shared<MsgRspCampaignStageReward>();
    rsp->data = std::make_shared<MsgRspCampaignStageReward_Data>();
    rsp->data->rewards = Items(2);
    Reply<CMessageEvent::MsgEventCampaignStageReward>(Exchange(req, rsp));
    ASSERT_EQ(rewards->shown.size(), 1u);
    EXPECT_EQ(rewards->shown[0], (std::pair<size_t, int32_t>{2, 0}));
    EXPECT_TRUE(Waits(kStageCommand));
    ASSERT_EQ(tap.Count<CEvent::CampaignStageReward>(), 1u);
    const auto fired = tap.Of<CEvent::CampaignStageReward>()[0];
    EXPECT_EQ(fired.reqRewardID, 501);
    EXPECT_EQ(fired.reqRewardStage, 1);
    EXPECT_EQ(fired.reqRewardType, 3);
    EXPECT_EQ(locks->removed, (std::vector<std::string>{"game.receiveCampaignReward"}));

    // Without rewards: no pop-up, the event all the same. The history claim names nothing.
    rsp->data->rewards.clear();
    Reply<CMessageEvent::MsgEventCampaignStageReward>(Exchange(req, rsp));
    Reply<CMessageEvent::MsgEventCampaignHistoryStageRewards>(
        Exchange(CSTcpMsgReq::Create<MsgReqCampaignHistoryStageRewards>(), rsp));
    EXPECT_EQ(rewards->shown.size(), 1u);
    ASSERT_EQ(tap.Count<CEvent::CampaignStageReward>(), 3u);
    const auto history = tap.Of<CEvent::CampaignStageReward>()[2];
    EXPECT_EQ(history.reqRewardID, 0);
    EXPECT_EQ(history.reqRewardStage, 0);
    EXPECT_EQ(history.reqRewardType, 0);
}

TEST_F(CampaignMgrRequestsTest, BuildingAndEnergyRepliesFireTheirEvents) {
    Tap tap;
    auto acc = CSTcpMsgReq::Create<MsgReqCampaignBuildingAcc>();
    acc->id = 44;
    auto accRsp = std::make_shared<MsgRspCampaignBuildingAcc>();
    accRsp->data = std::make_shared<MsgRspCampaignBuildingAcc_Data>();
    accRsp->data->rewards = Items(1);
    Reply<CMessageEvent::MsgEventCampaignBuildingAcc>(Exchange(acc, accRsp));
    // This reply and the next carry a response without any data. They must still fire their
    // events, and they add no pop-up to the one the speed-up reply has shown.
    Reply<CMessageEvent::MsgEventCampaignBuilding>(
        Exchange(CSTcpMsgReq::Create<MsgReqCampaignBuilding>(), std::make_shared<MsgRspCampaignBuilding>()));
    Reply<CMessageEvent::MsgEventCampaignBuyEnergy>(
        Exchange(CSTcpMsgReq::Create<MsgReqBuyCampaignVIT>(), std::make_shared<MsgRspBuyCampaignVIT>()));
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"CampaignBuildingAcc", "CampaignBuilding", "CampaignBuyEnergy"}));
    EXPECT_EQ(tap.Of<CEvent::CampaignBuildingAcc>()[0].id, 44);
    EXPECT_EQ(rewards->shown.size(), 1u);
    EXPECT_TRUE(Waits(kStageCommand));
}

TEST_F(CampaignMgrRequestsTest, FailedRepliesTipOrLogAndChangeNothing) {
    Tap tap;
    auto failed = std::make_shared<MsgRspCampaignBuilding>();
    // A response with a non-zero code takes the tip path. The null message and the exchange
    // without a response that follow take the log path instead.
    failed->code = 7;
    Reply<CMessageEvent::MsgEventCampaignBuilding>(Exchange(CSTcpMsgReq::Create<MsgReqCampaignBuilding>(), failed));
    EXPECT_NE(UIPopupTips::tips(), "");
    eng::test::LogCapture log;
    Reply<CMessageEvent::MsgEventCampaignBuyEnergy>(nullptr);
    Reply<CMessageEvent::MsgEventCampaignTopList>(Exchange(CSTcpMsgReq::Create<MsgReqCampaignTopList>(), nullptr));
    EXPECT_TRUE(log.Contains("Req CampaignBuyEnergy Out"));
    EXPECT_TRUE(log.Contains("Req CampaignTopList Error"));
    EXPECT_TRUE(tap.All().empty());
    EXPECT_FALSE(Waits(kStageCommand));
    // Each handler removes the lock of its own command although the reply failed, even when there
    // is no message to read a command from.
    EXPECT_EQ(locks->removed,
              (std::vector<std::string>{"game.repairCampaignBuilding", "game.buyCampaignVIT", "game.getCampaignTop"}));
}

TEST_F(CampaignMgrRequestsTest, TopListsAreCachedPerCampaign) {
    Tap tap;
    mgr->ReqTopList(3);
    EXPECT_TRUE(Waits("game.getCampaignTop"));
    EXPECT_EQ(Locked("game.getCampaignTop"), 1u);
    auto req = CSTcpMsgReq::Create<MsgReqCampaignTopList>();
    req->id = 3;
    auto rsp = std::make_shared<MsgRspCampaignTopList>();
    rsp->data = std::make_shared<MsgRspCampaignTopList_Data>();
    rsp->data->members = {std::make_shared<CJsonPlayerBase>(), std::make_shared<CJsonPlayerBase>()};
    Reply<CMessageEvent::MsgEventCampaignTopList>(Exchange(req, rsp));
    EXPECT_EQ(mgr->GetTopRankPlayer(3).size(), 2u);

    // Cached: announced at once, nothing sent.
    mgr->ReqTopList(3);
    EXPECT_EQ(Locked("game.getCampaignTop"), 1u);
    ASSERT_EQ(tap.Count<CEvent::CampaignTopList>(), 2u);
    EXPECT_EQ(tap.Of<CEvent::CampaignTopList>()[1].reqID, 3);

    // A reply without members caches an empty list; an unknown campaign gives an unstored one.
    req->id = 4;
    rsp->data->members.clear();
    Reply<CMessageEvent::MsgEventCampaignTopList>(Exchange(req, rsp));
    EXPECT_TRUE(mgr->GetTopRankPlayer(4).empty());
    mgr->ReqTopList(4);
    EXPECT_EQ(Locked("game.getCampaignTop"), 1u) << "4 is cached, empty as it is";
    // This look-up must not store an entry for 99. If it did, the ReqTopList after it would find
    // 99 cached and send nothing, and the lock total would stay at 1 instead of reaching 2.
    EXPECT_TRUE(mgr->GetTopRankPlayer(99).empty());
    mgr->ReqTopList(99);
    EXPECT_EQ(Locked("game.getCampaignTop"), 2u);

    // The login empties the caches.
    mgr->InitTopList();
    EXPECT_TRUE(mgr->GetTopRankPlayer(3).empty());
    EXPECT_TRUE(Waits("game.getCampaignTopIdList"));
}

TEST_F(CampaignMgrRequestsTest, AReplyIsFiledUnderItsOwnRequestWhenALaterOneWasDropped) {
    Tap tap;
    mgr->ReqTopList(1);
    mgr->ReqTopList(2);  // dropped: a top-list request already waits
    // The reply belongs to campaign 1 although campaign 2 was asked for last. Filing it under the
    // id asked last would show campaign 2 the players of campaign 1.
    auto req = CSTcpMsgReq::Create<MsgReqCampaignTopList>();
    req->id = 1;
    auto rsp = std::make_shared<MsgRspCampaignTopList>();
    rsp->data = std::make_shared<MsgRspCampaignTopList_Data>();
    rsp->data->members = {std::make_shared<CJsonPlayerBase>()};
    Reply<CMessageEvent::MsgEventCampaignTopList>(Exchange(req, rsp));
    EXPECT_EQ(mgr->GetTopRankPlayer(1).size(), 1u);
    EXPECT_TRUE(mgr->GetTopRankPlayer(2).empty());
    mgr->ReqTopList(2);
    // The total counts attempts, not requests sent: one for campaign 1, one for the dropped
    // request and one for this call, since the lock goes on before the network can drop anything.
    // Had campaign 2 been cached, it would have stayed at 2.
    EXPECT_EQ(Locked("game.getCampaignTop"), 3u) << "2 is still not cached";
    ASSERT_EQ(tap.Count<CEvent::CampaignTopList>(), 1u);
    EXPECT_EQ(tap.Of<CEvent::CampaignTopList>()[0].reqID, 1);
}

TEST_F(CampaignMgrRequestsTest, RequestsOutsideACampaignAndEmptyMusteringsSendNothing) {
    SetCampaignVar(7, 10, -1, 3, 0);
    mgr->SetVarData();
    mgr->ReqBuyEnergy();
    mgr->ReqCampaignStageData();
    const std::vector<std::shared_ptr<CJsonUnit>> none;
    mgr->ReqMusteredCampaignUnits(&none);
    mgr->ReqMusteredCampaignUnits(nullptr);
    EXPECT_FALSE(Waits("game.buyCampaignVIT"));
    EXPECT_FALSE(Waits(kStageCommand));
    EXPECT_FALSE(Waits("game.musteredCampaignUnits"));
    // A lock taken for a request that is not sent would have no reply to remove it, so the
    // manager's checks must come before the lock and not just before the send.
    EXPECT_TRUE(locks->added.empty());

    // The stage-switch push asks again only in a campaign and only with its record.
    SetCampaignVar(7, 10, 2, 3, 0);
    mgr->SetVarData();
    eng::test::LogCapture log;
    Reply<CMessageEvent::MsgNtfEventSwitchCampaignStage>(nullptr);
    EXPECT_TRUE(log.Contains("Req SwitchCampaignStage Error"));
    EXPECT_FALSE(Waits(kStageCommand));
    Reply<CMessageEvent::MsgNtfEventSwitchCampaignStage>(
        Exchange(nullptr, std::make_shared<MsgNtfSwitchCampaignStage>()));
    EXPECT_TRUE(Waits(kStageCommand));
}

TEST_F(CampaignMgrRequestsTest, PlayTablesAreLookedUpAsTheScreensAsk) {
    auto ids = [](const auto& rows) {
        std::vector<int32_t> out;
        for (const auto* row : rows) {
            out.push_back(row->id);
        }
        return out;
    };
    EXPECT_EQ(ids(mgr->GetCampaignBattleConfigsByGroup(4)), (std::vector<int32_t>{10, 30}));
    EXPECT_TRUE(mgr->GetCampaignBattleConfigsByGroup(9).empty());
    ASSERT_NE(mgr->GetCampaignBattleConfigById(20), nullptr);
    EXPECT_EQ(mgr->GetCampaignBattleConfigById(20)->group, 5);
    EXPECT_EQ(mgr->GetCampaignBattleConfigById(21), nullptr);
    EXPECT_EQ(ids(mgr->GetCampaignMusteredConfigsByGroup(1)), (std::vector<int32_t>{3, 8}));
    ASSERT_NE(mgr->GetLotteryFromID(5), nullptr);
    EXPECT_EQ(mgr->GetLotteryFromID(5)->id, 6) << "matched on lotteryid, first in table order";
    EXPECT_EQ(mgr->GetLotteryFromID(7), nullptr);
    EXPECT_EQ(ids(mgr->GetLotteryFromGroup(1)), (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(mgr->GetShoutList(2, 1, true), (std::vector<std::string>{"m1", "m2"}));
    EXPECT_EQ(mgr->GetShoutList(2, 1, false), (std::vector<std::string>{"x1"}));
    EXPECT_TRUE(mgr->GetShoutList(2, 2, true).empty());
    EXPECT_TRUE(mgr->GetShoutList(9, 1, true).empty());
}

TEST_F(CampaignMgrRequestsTest, TheDailyPopUpComesOnTheSecondAskOfADay) {
    // POSIX zone strings count hours west of Greenwich, so "XYZ-8" is eight hours ahead of UTC.
    eng::test::ScopedTimeZone zone("XYZ-8");
    const int64_t morning = Utility::GetTimestamp(DateTime(2026, 3, 4, 1, 0, 0, DateTimeKind::Utc));  // 09:00 local
    Utility::SetServerTime(morning);
    EXPECT_EQ(mgr->GetCampaignShowPop(), -1) << "not open before the first stage data";
    mgr->SetCurStage(0);
    EXPECT_EQ(mgr->GetCampaignShowPop(), -1);
    // The ask made before the stage data was not counted, otherwise this would be 2. The next ask
    // brings the count to 2 and shows the pop-up; asks beyond that give -1 again.
    EXPECT_EQ(mgr->GetLastTime(), 1);
    EXPECT_EQ(mgr->GetCampaignShowPop(), 2);
    EXPECT_EQ(mgr->GetCampaignShowPop(), -1);
    EXPECT_EQ(mgr->GetCampaignShowPop(), -1);
    // One day later the stored count belongs to another local day and reads as 0, so the next two
    // asks run through -1 and 2 again.
    Utility::SetServerTime(morning + 86400);
    EXPECT_EQ(mgr->GetLastTime(), 0);
    EXPECT_EQ(mgr->GetCampaignShowPop(), -1);
    EXPECT_EQ(mgr->GetCampaignShowPop(), 2);

    // A stored value that does not parse counts nothing.
    eng::LocalSettings::Get().SetString("10001_campaign_popup", "soon#twice");
    EXPECT_EQ(mgr->GetLastTime(), 0);
}

TEST_F(CampaignMgrRequestsTest, AStoredPopUpValueReadsPartByPart) {
    using V = CampaignMgr::PopupValue;
    struct Case {
        const char* text;
        V value;
    };
    // The text splits at '#' and each part is read on its own, so a part that fails gives 0
    // without spoiling the other: "x#5" keeps its 5. A third part is ignored, a leading space
    // makes " 7" fail, and 99999999999 is beyond the 32-bit limit of 2147483647. 1772586000 is
    // 01:00 UTC on 4 March 2026.
    for (const Case& c : {Case{"1772586000#2", {1772586000, 2}}, Case{"5#2#9", {5, 2}}, Case{"x#5", {0, 5}},
                          Case{"7", {7, 0}}, Case{"7#99999999999", {7, 0}}, Case{" 7#1", {0, 1}}, Case{"", {0, 0}}}) {
        EXPECT_EQ(CampaignMgr::ParsePopupValue(c.text), c.value) << c.text;
    }
}

TEST_F(CampaignMgrRequestsTest, TheWarOpeningShowsOncePerDay) {
    eng::test::ScopedTimeZone zone("XYZ-8");
    // 20:00 UTC on the 4th is 04:00 on the 5th in this zone, so a day taken from UTC would turn
    // both results round. The stored text holds month and day without leading zeros: 3_4 is
    // yesterday and 3_5 is today.
    Utility::SetServerTime(Utility::GetTimestamp(DateTime(2026, 3, 4, 20, 0, 0, DateTimeKind::Utc)));  // 5 Mar local
    eng::LocalSettings::Get().SetString("WarOpening", "WarOpening_3_4");
    EXPECT_TRUE(mgr->CheckOpenToday());
    eng::LocalSettings::Get().SetString("WarOpening", "WarOpening_3_5");
    EXPECT_FALSE(mgr->CheckOpenToday());
}

TEST_F(CampaignMgrRequestsTest, FullEnergyOfAnActiveCampaignSetsItsBaseBadge) {
    // The maximum equals the energy of 10 that SetUp put in the variable, so the campaign has full
    // energy from the start and only the missing current stage keeps the badge away.
    AddCampaignRows<JCNormal>("normal.json", R"({"normal": {"campaignstrengthmax": 10}})");
    mgr->UpdateRedDot();
    EXPECT_TRUE(dots->Of(11002, "base").empty()) << "no current stage: the function is not open";
    EXPECT_EQ(dots->cleared, (std::vector<int32_t>{11002, 11004})) << "its badges are cleared instead";
    // The setters refresh the badge themselves, with no further UpdateRedDot call: 10 of 10 sets
    // it to 1, and 9 of 10 takes it back to 0.
    mgr->SetCurStage(0);
    EXPECT_EQ(dots->Of(11002, "base").back(), 1);
    mgr->SetEnergy(9, 0);
    EXPECT_EQ(dots->Of(11002, "base").back(), 0);
    EXPECT_EQ(dots->Of(11002, "9999").back(), 0);
}

}  // namespace
}  // namespace wendle::test
