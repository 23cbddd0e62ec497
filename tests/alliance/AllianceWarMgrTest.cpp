// The alliance war's model against the local server: the stages followed record by record, the rival and the
// war map fetched once each, the red dot, the member states, the map held with the sides' stars and damages
// exchanged, the readers without a record, and the port.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/AllianceWarMgr.h"
#include "app/ports/FeatureGatePorts.h"
#include "config/tables/JCAlliance.gen.h"
#include "engine/json/RecordMapper.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/messages/AllianceWarMessages.gen.h"
#include "net/messages/PushMessages.gen.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/AllianceWarRecords.gen.h"
#include "player/RedDotMgr.h"
#include "SocialFixture.h"
#include "support/EventTap.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using Tap = EventTap<CEvent::AllianceWarStateChange, CEvent::AllianceWarMemberChange, CEvent::AllianceWarTargetUnion,
                     CEvent::AllianceWarMap>;
using State = EAllianceWarState;
using Member = EAllianceWarMemberState;
using States = std::vector<Member>;

class AllianceWarMgrTest : public SocialFixture {
protected:
    static constexpr int64_t kRival = 88;

    void SetUp() override {
        SocialFixture::SetUp();
        war = AllianceWarMgr::Instance();
        ASSERT_TRUE(LoadAlliance());
    }

    /// The war record of `stage`, as the scenario's pushes carry it.
    static std::string Record(int32_t stage, int64_t rival = kRival, int32_t version = 7, bool locked = false) {
        return R"({"activityCycle":4,"campaignCycle":2,"joinWar":true,"currentRivalUnion":)" + std::to_string(rival) +
               R"(,"stage":)" + std::to_string(stage) + R"(,"stageEndTime":)" + std::to_string(kNow + 600) +
               R"(,"memberCount":2,"locked":)" + (locked ? "true" : "false") +
               R"(,"winNum":1,"allNum":2,"joinStatus":{"5002":{"position":3}},"requestJoin":[5002,10001],)"
               R"("heroPoints":300,"warMapVersion":)" +
               std::to_string(version) + "}";
    }
    /// Hands the alliance manager a push of the war record, as the connection would.
    static void Push(const std::string& record) {
        auto rsp = eng::json::ParseRecord<MsgNtfRspAlliance>(R"({"code":0,"data":{"dirty_data":{"updateUnionWar":)" +
                                                             record + "}}}");
        ASSERT_TRUE(rsp) << rsp.error();
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = *rsp;
        CEventManager::FireEvent(EventSender{}, CMessageEvent::MsgNtfEventAlliance(msg));
    }
    static int32_t RedDot() {
        return RedDotMgr::Instance()->GetCountFromType(AllianceWarMgr::kWarFunc, AllianceWarMgr::kRedDotKey);
    }
    /// Waits until the requests of `command` settle.
    bool Quiet(const char* command) {
        h.RunFor(0.3);
        return Settled(command);
    }

    AllianceWarMgr* war = nullptr;
    Tap tap;
};

TEST_F(AllianceWarMgrTest, TheStagesFetchTheRivalAndTheMapOnceEachAndLightTheRedDot) {
    ASSERT_TRUE(war->IsHaveAllianceWar()) << "the alliance record carries a war record";
    EXPECT_EQ(war->AllianceWarState(), State::Join);
    const auto own = AllianceMgr::Instance()->GetAllianceInfo();
    const size_t infos = WrittenOf("union.GetUnionInfo").size();

    Push(Record(3));
    EXPECT_EQ(war->AllianceWarState(), State::Match);
    RedDotMgr::Instance()->UpdateRedDotInfo(AllianceWarMgr::kWarFunc, AllianceWarMgr::kRedDotKey, 0);

    // 3 -> 4: the rival is asked for once, with an empty name, and the own record stays.
    Push(Record(4));
    EXPECT_EQ(RedDot(), 1);
    ASSERT_TRUE(net.Pump([&] { return war->TargetUnionInfo() != nullptr; }));
    ASSERT_EQ(WrittenOf("union.GetUnionInfo").size(), infos + 1);
    // The empty name goes on the wire as every empty text of an alliance request does.
    EXPECT_EQ(net.Body("union.GetUnionInfo", 1), R"({"union_id":88,"union_name":null})");
    EXPECT_EQ(AllianceMgr::Instance()->GetAllianceInfo(), own);
    EXPECT_EQ(AllianceMgr::Instance()->GetAllianceID(), kOwn);
    EXPECT_EQ(tap.Count<CEvent::AllianceWarTargetUnion>(), 1u);
    ASSERT_EQ(war->TargetMember().size(), 1u) << "the rival's enlisted members only";
    EXPECT_EQ(war->GetMember(8001, false)->JoinState(), Member::Join);
    const auto rival = war->GetTargetUnionInfo();
    ASSERT_NE(rival, nullptr);
    EXPECT_EQ(rival->name, "Rivals");
    EXPECT_EQ(rival->flag, 4);
    EXPECT_EQ(rival->number, 2);
    EXPECT_EQ(rival->joinNumber, 1);
    EXPECT_EQ(rival->heroScore, 500);
    EXPECT_EQ(rival->winNum, 2);
    EXPECT_EQ(rival->allNum, 3);
    EXPECT_EQ(rival->server, 2);

    // A repeat of 4 asks for nothing and keeps the dot's count.
    RedDotMgr::Instance()->UpdateRedDotInfo(AllianceWarMgr::kWarFunc, AllianceWarMgr::kRedDotKey, 5);
    Push(Record(4));
    EXPECT_EQ(RedDot(), 5);
    ASSERT_TRUE(Quiet("union.GetUnionInfo"));
    EXPECT_EQ(WrittenOf("union.GetUnionInfo").size(), infos + 1);

    // The first stage-5 record of a new map version fetches the map; the second, of the same version, nothing.
    Push(Record(5, kRival, 8));
    EXPECT_EQ(RedDot(), 1);
    ASSERT_TRUE(net.Pump([&] { return tap.Count<CEvent::AllianceWarMap>() == 1; }));
    EXPECT_EQ(net.Body("union.warMap"), R"({"campaignCycle":2})");
    Push(Record(5, kRival, 8));
    ASSERT_TRUE(Quiet("union.warMap"));
    EXPECT_EQ(WrittenOf("union.warMap").size(), 1u);

    // The map is held with the own and the rival's star and damage exchanged.
    const auto self = war->GetMapData(true);
    const auto other = war->GetMapData(false);
    ASSERT_NE(self, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(self->unionId, kOwn);
    EXPECT_EQ(self->star, 1);
    EXPECT_EQ(self->damage, 90);
    EXPECT_EQ(other->star, 3);
    EXPECT_EQ(other->damage, 40);
    ASSERT_NE(war->GetMapMember(kSelf), nullptr);
    EXPECT_EQ(war->GetSelectBattlePlayer().size(), 1u);
    EXPECT_TRUE(war->IsSelectPlayer(8001));
    EXPECT_FALSE(war->IsSelectPlayer(8002));

    // A record without a rival drops it and its members, whatever the stage.
    Push(Record(5, 0, 8));
    EXPECT_EQ(war->TargetUnionInfo(), nullptr);
    EXPECT_TRUE(war->TargetMember().empty());
    EXPECT_EQ(war->GetTargetUnionInfo(), nullptr);
    EXPECT_EQ(tap.Count<CEvent::AllianceWarStateChange>(), 7u) << "the load and each push";
}

TEST_F(AllianceWarMgrTest, AMemberWhoAppliedAndWasEnlistedHoldsEachStateAndIsListedByBoth) {
    Push(Record(3));
    const auto enlisted = war->GetMember(5002, true);
    ASSERT_NE(enlisted, nullptr);
    EXPECT_EQ(enlisted->SvrData(), (States{Member::None, Member::Apply, Member::Join}));
    EXPECT_EQ(enlisted->JoinState(), Member::Join);
    EXPECT_EQ(war->GetMember(kSelf, true)->SvrData(), (States{Member::None, Member::Apply}));
    EXPECT_EQ(war->GetMember(5001, true)->SvrData(), (States{Member::None}));
    auto ids = [](const std::vector<std::shared_ptr<AllianceWarPlayerData>>& list) {
        std::vector<int64_t> out;
        for (const auto& m : list) {
            out.push_back(m->PlayerID());
        }
        return out;
    };
    EXPECT_EQ(ids(war->GetStateMember(Member::Apply)), (std::vector<int64_t>{5002, kSelf}));
    EXPECT_EQ(ids(war->GetStateMember(Member::Join)), (std::vector<int64_t>{5002}));
    EXPECT_FALSE(war->IsJoin());
    EXPECT_EQ(war->GetSelfData(), war->GetMember(kSelf, true));
    EXPECT_GE(tap.Count<CEvent::AllianceWarMemberChange>(), 1u);

    const auto info = war->GetSelfUnionInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->name, "Iron Wolves");
    EXPECT_EQ(info->joinNumber, 1);
    EXPECT_EQ(info->winNum, 1);
    EXPECT_EQ(info->allNum, 2);

    // The states walk back: an enlisted member who is only listed as applying again holds None, Apply.
    enlisted->UpdateSvrData(Member::Apply);
    EXPECT_EQ(enlisted->SvrData(), (States{Member::None, Member::Apply}));
}

TEST_F(AllianceWarMgrTest, TheOwnMembersAreKeptWhileTheyHaveEntriesAndHoldTheMemberRecordAlive) {
    Push(Record(3));
    const auto entry = war->GetMember(5002, true);
    ASSERT_NE(entry, nullptr);
    // A push replaces the member map's entry: the war entry keeps the record it was built from.
    auto& members = AllianceMgr::Instance()->GetAllianceInfo()->member;
    auto replaced = std::make_shared<CJsonAllianceMember>();
    replaced->player_id = 5002;
    replaced->name = "Renamed";
    members.InsertOrAssign(5002, replaced);
    auto joined = std::make_shared<CJsonAllianceMember>();
    joined->player_id = 5003;
    members.InsertOrAssign(5003, joined);
    EXPECT_EQ(entry->Name(), "Second");

    Push(Record(4));
    EXPECT_EQ(war->GetMember(5002, true), entry) << "not rebuilt while it has entries";
    EXPECT_EQ(war->GetMember(5003, true), nullptr);

    // Once the record was missing, the next one builds the members anew.
    war->UpdateBaseData(nullptr);
    Push(Record(3));
    ASSERT_NE(war->GetMember(5003, true), nullptr);
    EXPECT_EQ(war->GetMember(5002, true)->Name(), "Renamed");
}

TEST_F(AllianceWarMgrTest, WithoutARecordEveryReaderGivesItsAbsentValue) {
    Push(Record(4, kRival, 7, true));
    ASSERT_TRUE(net.Pump([&] { return war->TargetUnionInfo() != nullptr; }));
    war->UpdateBaseData(nullptr);
    EXPECT_FALSE(war->IsHaveAllianceWar());
    EXPECT_EQ(RedDot(), 0);
    EXPECT_EQ(war->AllianceWarState(), State::Close);
    EXPECT_EQ(war->Cycle(), -1);
    EXPECT_FALSE(war->IsJoinAllianceWar());
    EXPECT_FALSE(war->IsLockedJoin());
    EXPECT_EQ(war->WinNum(), 0);
    EXPECT_EQ(war->AllNum(), 0);
    EXPECT_EQ(war->BattleNum(), 0);
    EXPECT_EQ(war->ActivityID(), 0);
    EXPECT_EQ(war->GetStageRemainingTime(), 0);
    EXPECT_EQ(war->GetStageName(), "");
    EXPECT_EQ(war->GetSelfUnionInfo(), nullptr);
    EXPECT_EQ(war->GetTargetUnionInfo(), nullptr);
    EXPECT_EQ(war->TargetUnionInfo(), nullptr);
    ASSERT_EQ(war->SelfMember().size(), 3u) << "rebuilt by the same update";
    EXPECT_EQ(war->GetMember(5002, true)->SvrData(), (States{Member::None})) << "no states without a record";
    EXPECT_FALSE(war->IsJoin());

    // Through the port too.
    AllianceWarMgr::InstallPort();
    EXPECT_FALSE(AllianceWarGatePort::Current()->IsHaveAllianceWar());
    EXPECT_EQ(AllianceWarGatePort::Current()->GetStageRemainingTime(), 0);
    EXPECT_EQ(AllianceWarGatePort::Current()->GetStageName(), "");
    AllianceWarGatePort::Install(nullptr);
}

TEST_F(AllianceWarMgrTest, TheStageHasItsNameAndItsTimeLeftAndLogoutClearsTheWar) {
    const struct {
        int32_t stage;
        const char* name;
    } cases[] = {{0, ""},
                 {1, "T:ui_alliance_war_13"},
                 {3, "T:ui_alliance_war_15"},
                 {6, "T:ui_alliance_war_18"},
                 {7, "T:ui_alliance_war_100"},
                 {-1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        Push(Record(c.stage, 0));
        EXPECT_EQ(war->GetStageName(), c.name);
    }
    const int64_t left = war->GetStageRemainingTime();
    EXPECT_GT(left, 0);
    EXPECT_LE(left, 600);
    auto record = std::make_shared<CJsonAllianceWarBase>(*war->BaseData());
    record->stageEndTime = static_cast<int32_t>(Utility::GetServerTime() - 5);
    war->UpdateBaseData(record);
    EXPECT_EQ(war->GetStageRemainingTime(), 0) << "never below 0";

    AllianceWarMgr::IsShowedPopUp() = true;
    CEventManager::FireEvent(EventSender{}, CEvent::LogoutEvent());
    EXPECT_FALSE(war->IsHaveAllianceWar());
    EXPECT_TRUE(war->SelfMember().empty());
    EXPECT_TRUE(war->MapData().empty());
    EXPECT_TRUE(AllianceWarMgr::IsShowedPopUp()) << "the login resets it, not the logout";
}

}  // namespace
}  // namespace wendle::test
