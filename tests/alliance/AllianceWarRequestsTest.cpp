// The alliance-war requests and replies against the local server: the bodies and locks, the enlistment
// refused while the battle list is locked, the lock reply read from the record held when it arrives, the
// statistics exchanged only for a pair, the lost reply logged with its lock lapsing, the refusal's code, and
// the stages the server pushes after a request.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/AllianceWarMgr.h"
#include "engine/json/RecordMapper.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/messages/PushMessages.gen.h"
#include "net/records/AllianceRecords.gen.h"
#include "SocialFixture.h"
#include "support/EventTap.h"
#include "support/PopupMessages.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/UIScreenLock.h"

namespace wendle::test {
namespace {

using Tap = EventTap<CEvent::AllianceWarJoin, CEvent::AllianceWarMemberChange, CEvent::AllianceWarLock,
                     CEvent::AllianceWarAssignResources, CEvent::AllianceWarCampaignStats, CEvent::AllianceWarEndLog,
                     CEvent::AllianceWarTargetUnion, CEvent::AllianceWarMap>;

// Sends the war manager's requests to the local server and follows each one through its body, the
// screen lock, the reply's event and the message shown. The tap counts events from before the
// alliance is loaded, so tests either compare with a count taken earlier or wait for a definite
// total. War records reach the manager in two ways: Push fires one at once, without the server,
// while the last test lets the server send them after a reply. Pumping is what lets replies
// arrive, so anything checked before it describes the state right after the call.
class AllianceWarRequestsTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        war = AllianceWarMgr::Instance();
        ASSERT_TRUE(LoadAlliance());
    }

    // Fires the record as a notification event, so it needs no pumping. The rival is 0, which
    // keeps a push from asking for a rival's record, and the memberCount of 2 is the number the
    // lock request later sends.
    static void Push(int32_t stage, bool locked) {
        const std::string record = R"({"activityCycle":4,"campaignCycle":2,"currentRivalUnion":0,"stage":)" +
                                   std::to_string(stage) + R"(,"memberCount":2,"locked":)" +
                                   (locked ? "true" : "false") + "}";
        auto rsp = eng::json::ParseRecord<MsgNtfRspAlliance>(R"({"code":0,"data":{"dirty_data":{"updateUnionWar":)" +
                                                             record + "}}}");
        // A fatal assertion returns from this helper only, not from the test that called it; here
        // it stops the dereference of a failed parse below.
        ASSERT_TRUE(rsp) << rsp.error();
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = *rsp;
        CEventManager::FireEvent(EventSender{}, CMessageEvent::MsgNtfEventAlliance(msg));
    }
    /// Every message shown or queued, oldest first, as (text, style).
    static std::vector<std::pair<std::string, EMessageTipsStyle>> Messages() { return PopupMessages(); }
    // Counts commands that start with "union.war", since rfind from position 0 matches only at the
    // start. Others, such as union.AssignProp, are not counted.
    [[nodiscard]] size_t WrittenWar() const {
        size_t n = 0;
        for (const auto& w : written) {
            n += w.command.rfind("union.war", 0) == 0 ? 1 : 0;
        }
        return n;
    }

    AllianceWarMgr* war = nullptr;
    Tap tap;
};

TEST_F(AllianceWarRequestsTest, WhileTheListIsLockedOnlyTheTipShowsButTheLockRequestStillGoes) {
    Push(3, true);
    ASSERT_TRUE(war->IsLockedJoin());
    const struct {
        const char* name;
        void (*send)(AllianceWarMgr&);
    } cases[] = {
        {"ReqJoin", [](AllianceWarMgr& m) { m.ReqJoin(); }},
        {"ReqSelectMember", [](AllianceWarMgr& m) { m.ReqSelectMember(5001); }},
        {"ReqRemoveMember", [](AllianceWarMgr& m) { m.ReqRemoveMember(5002); }},
        {"ReqChangeNum", [](AllianceWarMgr& m) { m.ReqChangeNum(3); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts a different tip up first, so each case has to show the refusal itself; otherwise
        // the tip left by the previous case would pass for it.
        UIPopupTips::Show("before");
        c.send(*war);
        EXPECT_EQ(UIPopupTips::tips(), "T:ui_alliance_war_102");
        EXPECT_FALSE(UIScreenLock::IsLocked());
    }
    // Gives a request that slipped past the guard time to be written before the count is taken.
    h.RunFor(0.3);
    EXPECT_EQ(WrittenWar(), 0u) << "nothing was sent";

    // The lock request goes, and its reply reads the record held when it arrives.
    war->ReqLockPerson();
    EXPECT_TRUE(UIScreenLock::IsLocked());
    ASSERT_TRUE(net.Pump([&] { return tap.Count<CEvent::AllianceWarLock>() == 1; }));
    EXPECT_EQ(net.Body("union.warChangeLockBattleList"), R"({"number":2})");
    EXPECT_FALSE(UIScreenLock::IsLocked());
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), std::make_pair(std::string("T:ui_alliance_war_105"), EMessageTipsStyle::IDLE));

    // Made while the held record is still locked. The push replaces that record before the loop
    // runs again, so the other message, 106 instead of 105, shows that the reply looks at the
    // current record and not at the one from the time of the request.
    war->ReqLockPerson();
    Push(3, false);  // the server's new record comes before the reply
    ASSERT_TRUE(net.Pump([&] { return tap.Count<CEvent::AllianceWarLock>() == 2; }));
    EXPECT_EQ(Messages().back(), std::make_pair(std::string("T:ui_alliance_war_106"), EMessageTipsStyle::IDLE));
}

TEST_F(AllianceWarRequestsTest, WithoutARecordTheLockRequestSendsNothingAndTheOthersGo) {
    war->UpdateBaseData(nullptr);
    war->ReqLockPerson();
    EXPECT_FALSE(UIScreenLock::IsLocked());
    // Taken after the record is dropped, so events fired by the load or by that update do not
    // count as the join's reply.
    const size_t changes = tap.Count<CEvent::AllianceWarMemberChange>();
    war->ReqJoin();
    // The join was made after the lock request, so once its reply is in, an earlier lock request
    // would have been written too and the zero below means something.
    ASSERT_TRUE(net.Pump([&] { return tap.Count<CEvent::AllianceWarMemberChange>() == changes + 1; }));
    EXPECT_EQ(WrittenOf("union.warChangeLockBattleList").size(), 0u);
    EXPECT_EQ(WrittenOf("union.warReqJoin").size(), 1u);
}

TEST_F(AllianceWarRequestsTest, EachRequestSendsItsBodyUnderItsLockAndItsReplyAnnouncesIt) {
    war->ReqJoin();
    EXPECT_TRUE(UIScreenLock::IsLocked());
    war->ReqSelectMember(5001);
    war->ReqRemoveMember(5002);
    war->ReqAssignResources(5001, 10001, 3);
    war->ReqEndLog();
    // The join, the selection and the removal each announce a member change, hence three; the
    // other two requests have events of their own.
    ASSERT_TRUE(net.Pump([&] {
        return tap.Count<CEvent::AllianceWarMemberChange>() >= 3 &&
               tap.Count<CEvent::AllianceWarAssignResources>() == 1 && tap.Count<CEvent::AllianceWarEndLog>() == 1;
    }));
    EXPECT_FALSE(UIScreenLock::IsLocked()) << "every reply released its lock";
    EXPECT_EQ(net.Body("union.warReqJoin"), "{}");
    EXPECT_EQ(net.Body("union.warSelectMember"), R"({"targetID":5001})");
    EXPECT_EQ(net.Body("union.warRecusalMember"), R"({"targetID":5002})");
    EXPECT_EQ(net.Body("union.AssignProp"), R"({"number":3,"prop_id":10001,"targetID":5001})");
    EXPECT_EQ(net.Body("union.warStats"), "{}");
    EXPECT_EQ(Messages().back(), std::make_pair(std::string("T:ui_alliance_war_115"), EMessageTipsStyle::IDLE));
    // A reply without results still carries a list, which is empty and not null.
    ASSERT_NE(tap.Of<CEvent::AllianceWarEndLog>()[0].campaignResult, nullptr);
    EXPECT_TRUE(tap.Of<CEvent::AllianceWarEndLog>()[0].campaignResult->empty());

    // A refusal shows its code and announces nothing.
    const size_t changes = tap.Count<CEvent::AllianceWarMemberChange>();
    war->ReqJoin();
    ASSERT_TRUE(net.Pump([&] { return UIPopupTips::tips() == "T:error_tips_7"; }));
    EXPECT_EQ(tap.Count<CEvent::AllianceWarMemberChange>(), changes);
    EXPECT_FALSE(UIScreenLock::IsLocked());
}

TEST_F(AllianceWarRequestsTest, TheStatisticsExchangeStarsAndDamagesOnlyForAPair) {
    // One row per reply, in the order the server gives them to the same repeated request. The pair
    // is expected with star 1 and damage 90 first, while the single result and the three keep star
    // 3 and damage 40 first. Only the single result is marked uncertain.
    const struct {
        size_t count;
        std::vector<std::pair<int32_t, int32_t>> starDamage;
        bool uncertain;
    } cases[] = {
        {1, {{3, 40}}, true},
        {2, {{1, 90}, {3, 40}}, false},
        {3, {{3, 40}, {1, 90}, {2, 10}}, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.count);
        war->ReqCampaignStats(2);
        // The tap keeps earlier events, so round i waits for i + 1 of them and reads the one at
        // index i.
        ASSERT_TRUE(net.Pump([&] { return tap.Count<CEvent::AllianceWarCampaignStats>() == i + 1; }));
        const auto e = tap.Of<CEvent::AllianceWarCampaignStats>()[i];
        EXPECT_EQ(e.uncertain, c.uncertain);
        ASSERT_NE(e.campaignResult, nullptr);
        ASSERT_EQ(e.campaignResult->size(), c.count);
        for (size_t r = 0; r < c.count; ++r) {
            EXPECT_EQ((*e.campaignResult)[r]->star, c.starDamage[r].first);
            EXPECT_EQ((*e.campaignResult)[r]->damage, c.starDamage[r].second);
        }
    }
    // The caller passes only the cycle; the manager adds the alliance id 77 itself.
    EXPECT_EQ(net.Body("union.warCampaignStats"), R"({"campaignCycle":2,"unionId":77})");
}

TEST_F(AllianceWarRequestsTest, ALostReplyIsLoggedAndItsLockLapses) {
    eng::test::LogCapture log;
    war->ReqChangeNum(3);
    EXPECT_TRUE(UIScreenLock::IsLocked());
    // Still short of the time-out, so nothing may be logged yet; the pump that follows carries the
    // request past it.
    h.RunFor(4.5);
    EXPECT_FALSE(log.Contains("Req ChangeNum Out"));
    ASSERT_TRUE(net.Pump([&] { return log.Contains("Req ChangeNum Out"); }));
    EXPECT_EQ(net.Body("union.warJoin"), R"({"number":3})");
    EXPECT_FALSE(UIScreenLock::IsLocked());
    EXPECT_EQ(tap.Count<CEvent::AllianceWarJoin>(), 0u);

    // After the time-out the same command can be sent again, and this time the reply arrives and
    // announces the join.
    war->ReqChangeNum(4);
    ASSERT_TRUE(net.Pump([&] { return tap.Count<CEvent::AllianceWarJoin>() == 1; }));
}

TEST_F(AllianceWarRequestsTest, TheServersStagesAfterARequestFetchTheRivalAndTheMapOnceEach) {
    eng::test::LogCapture log;
    // Loading the alliance may already have asked for union info, so the rival's fetch is counted
    // from here.
    const size_t infos = WrittenOf("union.GetUnionInfo").size();
    war->ReqEndLog();  // the server follows its reply with the war's stages 3, 4, 4, 5, 5, then a record without rival
    // Waits for the last record of the series, the one without a rival, so all the stages have
    // been handled before the requests are counted.
    ASSERT_TRUE(net.Pump([&] { return log.Contains("war: stage 5 rival 0"); }));
    EXPECT_EQ(WrittenOf("union.GetUnionInfo").size(), infos + 1);
    EXPECT_EQ(WrittenOf("union.warMap").size(), 1u);
    EXPECT_EQ(tap.Count<CEvent::AllianceWarTargetUnion>(), 1u);
    EXPECT_TRUE(log.Contains("war: stage 4 rival 88"));
    EXPECT_EQ(war->AllianceWarState(), EAllianceWarState::Battle);
    EXPECT_EQ(war->TargetUnionInfo(), nullptr);
    // Losing the rival clears its record but not the map, which still holds the own side with its
    // exchanged star.
    ASSERT_NE(war->GetMapData(true), nullptr);
    EXPECT_EQ(war->GetMapData(true)->star, 1);
}

}  // namespace
}  // namespace wendle::test
