// The alliance model against the local server: the record's load for the own alliance only, the stale record
// after a kick, the logout, the membership, variable, gift and boss queries, the war red dot, the storage
// props, the navigation and the port.
#include <any>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/AllianceWarMgr.h"
#include "alliance/ports/AllianceDialogPort.h"
#include "AllianceFixture.h"
#include "app/ports/AlliancePort.h"
#include "config/tables/JCFunction.gen.h"
#include "engine/json/RecordMapper.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/FunctionMgr.h"
#include "net/messages/AllianceMessages.gen.h"
#include "player/items/PropData.h"
#include "player/RedDotMgr.h"
#include "support/EventTap.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using Tap =
    EventTap<CEvent::AllianceInfo, CEvent::AllianceUpdate, CEvent::GoAllianceCityEvent, CEvent::ResetSelectBuild>;

// Exercises the alliance manager's loaded record and the queries that read it, using server
// replies, hand-fired events and direct edits of the live record. A test starts logged in to
// alliance 77 but with no record; Load() requests it, and the checks then compare pointers as well
// as values, because several getters must hand out the record's own objects. The player's data and
// the manager's record are separate state: clearing the alliance id in the first leaves the second
// loaded but stale, and many queries then answer as if there were no alliance. The tap is a
// fixture member, so it exists before SetUp logs in, and its counts include the events of Load().
class AllianceMgrTest : public AllianceFixture {
protected:
    // Imitates a kick without the server. The id is cleared in the player's own data before the
    // event goes out, so a listener that reads either the event or the player sees 0. The change
    // is lasting: a second call fires the same update with the id already 0.
    static void KickInPlayerRecord() {
        auto& base2 = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2;
        base2->union_id = 0;
        CEventManager::FireEvent(EventSender{}, CEvent::PlayerBaseUpdate(base2));
    }
    // Puts exactly one entry in the values map, so the size of what GetVars returns shows whether
    // the variable was live (1) or treated as expired (0).
    static std::shared_ptr<CJsonUnionVar> Var(int32_t value, int64_t expire) {
        auto var = std::make_shared<CJsonUnionVar>();
        var->value = value;
        var->expire_time = expire;
        var->values.InsertOrAssign(1, 2);
        return var;
    }
    Tap tap;
};

// Before the load the player already counts as a member while the manager still reports id 0, so
// the two must not be used interchangeably. Load() also waits for the gift request, which is why
// the gift count checked at the end is already 1.
TEST_F(AllianceMgrTest, OnlyTheOwnAlliancesInfoReplyLoadsTheRecordAndAsksForTheGifts) {
    ASSERT_TRUE(SelfPlayerInfo::Instance()->GetPlayerInfo().IsInUnion());
    EXPECT_EQ(mgr->GetAllianceID(), 0) << "no record before any info reply";
    EXPECT_EQ(mgr->GetAllianceBaseInfo(), nullptr);
    EXPECT_EQ(mgr->GetMineAllianceRank(), 0);
    EXPECT_EQ(net.Sent("union.GetUnionInfo"), 0u) << "the login does not ask for the record";

    eng::test::LogCapture log;
    ASSERT_TRUE(Load());
    EXPECT_EQ(net.Body("union.GetUnionInfo"), R"({"union_id":77,"union_name":"Iron Wolves"})");
    EXPECT_EQ(mgr->GetAllianceID(), kOwn);
    ASSERT_NE(mgr->GetAllianceBaseInfo(), nullptr);
    EXPECT_EQ(mgr->AllianceName(), "Iron Wolves");
    EXPECT_EQ(mgr->Members(), (std::vector<int64_t>{kLeader, kSecond}));
    EXPECT_EQ(mgr->GetR5Member()->player_id, kLeader);
    EXPECT_EQ(mgr->BuildingDatas().size(), 3u);
    EXPECT_EQ(mgr->R14(), 340);
    EXPECT_EQ(mgr->GetCurUnionBossGroup(), 1);
    EXPECT_EQ(mgr->GetCurUnionBossLevel(), 2);
    // The scenario's members are 5001 and 5002 only, so the lookup of player 10001 finds nothing
    // and the rank falls back to 0. Tests that need a rank call JoinAs first.
    EXPECT_EQ(mgr->GetMineAllianceRank(), 0) << "the player's id is missing from the member map";
    ASSERT_NE(AllianceWarMgr::Instance()->BaseData(), nullptr);
    EXPECT_EQ(AllianceWarMgr::Instance()->BaseData()->activityCycle, 4);
    EXPECT_EQ(&mgr->HelpDatas(), &mgr->GetAllianceInfo()->Helps) << "the help list is the record's own map";
    EXPECT_TRUE(log.Contains("alliance: 77 'Iron Wolves' lv 15, 2 members, 3 buildings"));
    ASSERT_EQ(tap.Of<CEvent::AllianceInfo>().size(), 1u);
    EXPECT_EQ(tap.Of<CEvent::AllianceInfo>()[0].allianceInfo, mgr->GetAllianceInfo());

    // Another alliance's record only goes to the dialogs.
    const auto own = mgr->GetAllianceInfo();
    mgr->ReqAllianceInfo(88, "Others");
    // Waiting for the second event proves that the foreign reply was handled; without it the
    // checks that the own record is unchanged would pass before anything had arrived.
    ASSERT_TRUE(net.Pump([&] { return tap.Of<CEvent::AllianceInfo>().size() == 2; }));
    EXPECT_EQ(tap.Of<CEvent::AllianceInfo>()[1].allianceInfo->union_id, 88);
    EXPECT_EQ(mgr->GetAllianceInfo(), own);
    EXPECT_EQ(mgr->GetAllianceID(), kOwn);
    EXPECT_EQ(net.Sent("union.GetMemberGift"), 1u) << "no gift request for another alliance";
}

// GetAllianceInfo keeps returning the old pointer after a kick, while the base info, the id and
// the buildings answer as if there were none. A non-null record is therefore no proof of
// membership.
TEST_F(AllianceMgrTest, AKickLeavesAStaleRecordThatAnnouncesTheExitOnEveryBaseUpdate) {
    ASSERT_TRUE(Load());
    const auto record = mgr->GetAllianceInfo();
    KickInPlayerRecord();
    EXPECT_EQ(mgr->GetAllianceInfo(), record) << "the record stays loaded";
    EXPECT_EQ(mgr->GetAllianceBaseInfo(), nullptr);
    EXPECT_EQ(mgr->GetAllianceID(), 0);
    EXPECT_TRUE(mgr->BuildingDatas().empty());
    ASSERT_EQ(tap.Of<CEvent::AllianceUpdate>().size(), 1u);
    EXPECT_EQ(tap.Of<CEvent::AllianceUpdate>()[0].type, CEvent::AllianceUpdate::eType::Exit);
    EXPECT_EQ(tap.Of<CEvent::AllianceUpdate>()[0].allianceList, nullptr);
    KickInPlayerRecord();
    EXPECT_EQ(tap.Of<CEvent::AllianceUpdate>().size(), 2u) << "fired again while the stale record stays";
    // The one request is the one from Load(); a base update with alliance id 0 announces the exit
    // but asks the server for nothing.
    EXPECT_EQ(net.Sent("union.GetUnionInfo"), 1u);

    // The logout drops the stale record; a base update then asks for nothing.
    eng::test::LogCapture log;
    CEventManager::FireEvent(EventSender{}, CEvent::LogoutEvent());
    EXPECT_EQ(mgr->GetAllianceInfo(), nullptr);
    EXPECT_EQ(AllianceWarMgr::Instance()->BaseData(), nullptr);
    EXPECT_TRUE(log.Contains("alliance: none"));
    // The player's id is still 0 from the kick and the record is now gone, so there is neither an
    // exit to announce nor an alliance to request.
    KickInPlayerRecord();
    EXPECT_EQ(tap.Of<CEvent::AllianceUpdate>().size(), 2u);
}

// A base update with a non-zero alliance id and no record triggers the load, so the record arrives
// although nothing here calls UpdateAllianceData.
TEST_F(AllianceMgrTest, ABaseUpdateWithoutRecordAsksForTheOwnAlliance) {
    CEventManager::FireEvent(EventSender{},
                             CEvent::PlayerBaseUpdate(SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2));
    // Waits for the record itself and not just for the request, because the second update must
    // find it loaded to show that no further request follows.
    ASSERT_TRUE(net.Pump([&] { return mgr->GetAllianceInfo() != nullptr; }));
    EXPECT_EQ(net.Sent("union.GetUnionInfo"), 1u);
    // With the record loaded and the player still a member, a base update asks for nothing more.
    CEventManager::FireEvent(EventSender{},
                             CEvent::PlayerBaseUpdate(SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2));
    EXPECT_EQ(net.Sent("union.GetUnionInfo"), 1u);
}

TEST_F(AllianceMgrTest, TheOwnMembersJoinTimeCountsADayStrictly) {
    ASSERT_TRUE(Load());
    EXPECT_FALSE(mgr->IsJoinedOneDay()) << "not a member";
    EXPECT_EQ(mgr->GetJoinTime(), 0);
    JoinAs(3, 1000);
    EXPECT_EQ(mgr->GetMineAllianceRank(), 3);
    EXPECT_EQ(mgr->GetJoinTime(), 1000);
    // Joined at 1000, the player has been in for exactly 86400 s at 87400, which is not yet
    // enough; at 87401 the difference is 86401 and the day counts.
    Utility::SetServerTime(1000 + 86400);
    EXPECT_FALSE(mgr->IsJoinedOneDay());
    Utility::SetServerTime(1000 + 86401);
    EXPECT_TRUE(mgr->IsJoinedOneDay());
    // Replaces the member entry while the clock stays at 87401. The elapsed time would be well
    // over a day, so only the check on the join time itself can give false.
    JoinAs(3, 0);
    EXPECT_FALSE(mgr->IsJoinedOneDay()) << "a join time below 1 never counts";
    EXPECT_TRUE(AlliancePort::Current()->IsJoinedOneDay() == mgr->IsJoinedOneDay());
}

TEST_F(AllianceMgrTest, TimedVariablesExpireAtTheirSecond) {
    EXPECT_EQ(mgr->GetVar("union_editing"), 0) << "no record";
    EXPECT_FALSE(mgr->GetIsVar("union_editing"));
    EXPECT_TRUE(mgr->GetVars("union_editing").empty());
    ASSERT_TRUE(Load());
    const int64_t now = 1767600000;
    Utility::SetServerTime(now);
    // A reference into the live record: entries added here are seen by the getters at once,
    // without a reload.
    auto& vars = mgr->GetAllianceInfo()->time_vars;
    vars.InsertOrAssign("ends_now", Var(5, now));
    vars.InsertOrAssign("ends_next", Var(6, now + 1));
    vars.InsertOrAssign("ended", Var(7, now - 50));
    // 2^32 + 3 s ahead: the 32-bit count of seconds left is 3.
    vars.InsertOrAssign("far", Var(8, now + (int64_t{1} << 32) + 3));
    vars.InsertOrAssign("extreme", Var(9, std::numeric_limits<int64_t>::max()));
    struct Case {
        const char* key;
        int32_t value;
        int32_t endTime;
        size_t values;
    };
    // A variable needs at least one second left. With 0 left, "ends_now" gives value 0 and no
    // values, while "ends_next" with 1 left still gives 6. The overdue "ended" reports an end time
    // of 0, not -50.
    const Case cases[] = {
        {"ends_now", 0, 0, 0}, {"ends_next", 6, 1, 1}, {"ended", 0, 0, 0}, {"far", 8, 3, 1}, {"absent", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(mgr->GetVar(c.key), c.value);
        EXPECT_EQ(mgr->GetVarEndTime(c.key), c.endTime);
        EXPECT_EQ(mgr->GetVars(c.key).size(), c.values);
        // GetIsVar tests presence alone, so it is true for "ends_now" even though GetVar gives 0
        // for it. Code that needs a running variable has to look at the value or the time left.
        EXPECT_EQ(mgr->GetIsVar(c.key), std::string(c.key) != "absent") << "present, expired or not";
    }
    // The farthest expiry wraps as a 32-bit count would, without overflowing on the way.
    EXPECT_EQ(AllianceMgr::SecondsLeft(std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()), -1);
    // 2147483647 minus -1 is 2^31, one more than an int32_t can hold, and wraps to the smallest
    // value.
    EXPECT_EQ(AllianceMgr::SecondsLeft(0x7FFFFFFF, -1), std::numeric_limits<int32_t>::min());
    // The low 32 bits of the largest int64_t read as -1, so the wrapped count is -1 - 1767600000 =
    // -1767600001. The end time must still not come out negative.
    EXPECT_GE(mgr->GetVarEndTime("extreme"), 0);
}

TEST_F(AllianceMgrTest, TheBiggestUndrawnGiftWinsAndTheEarlierOneOnATie) {
    ASSERT_TRUE(Load());
    // Load() stops waiting when the gift request is no longer pending, which a time-out would also
    // satisfy, so the list itself is awaited here.
    ASSERT_TRUE(net.Pump([&] { return !mgr->AllianceGifts().empty(); }));
    ASSERT_EQ(mgr->AllianceGifts().size(), 3u) << "the gift in state 3 is not listed";
    const auto gift = mgr->GetMaxLevelGift();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->id, 11) << "the drawn level-9 gift is skipped, the first of the two level-2 ones wins";
    // Clearing the player's alliance id is enough to make the gift query return null, although the
    // record is still loaded.
    KickInPlayerRecord();
    EXPECT_EQ(mgr->GetMaxLevelGift(), nullptr) << "only while in an alliance";
}

TEST_F(AllianceMgrTest, TheWarRedDotNeedsLevel15AndTheBossWindow) {
    auto table = eng::json::ParseRecord<JCFunction>(
        R"({"function":{"1":{"id":1,"extraData":{"funcID":"10018","baseFuncID":"0"}}}})");
    ASSERT_TRUE(table) << table.error();
    std::shared_ptr<JCFunction> rows = *table;
    // The closure holds its own shared pointer to the table, so the rows stay alive for as long as
    // the function manager keeps the source.
    FunctionMgr::Instance()->SetTableSource([rows] { return rows; });
    ASSERT_NE(FunctionMgr::Instance()->GetFunctionCfg(AllianceMgr::kWarRedDot), nullptr);
    ASSERT_TRUE(Load());
    const auto dot = [] { return RedDotMgr::Instance()->GetCountFromType(AllianceMgr::kWarRedDot, "base"); };
    // References to the record's own boss and clan objects, so that each case can set the level
    // and window in place. They are valid only while this record stays loaded.
    auto& boss = *mgr->GetAllianceInfo()->boss_state;
    auto& clan = *mgr->GetAllianceInfo()->clan;
    boss.start_time = 1000;
    boss.end_time = 2000;
    struct Case {
        const char* name;
        int32_t level;
        int64_t now;
        int32_t dot;
    };
    // The window includes both ends: with 1000 to 2000 the dot is on at 1000 and at 2000, and off
    // at 999 and 2001.
    const Case cases[] = {
        {"level 14 stays off although the unlock level is lower", 14, 1500, 0},
        {"level 15 at the start", 15, 1000, 1},
        {"before the start", 15, 999, 0},
        {"at the end", 15, 2000, 1},
        {"after the end", 15, 2001, 0},
    };
    // The second entry is the boss's unlock level. Set to 10, it is met by level 14 as well, so
    // the first case shows that level 15 is required on its own.
    boss.un_lock_args = {0, 10};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clan.level = c.level;
        Utility::SetServerTime(c.now);
        // Writing straight into the record announces nothing, so the dot has to be recomputed
        // explicitly before it is read.
        mgr->UpdateWarRedDot();
        EXPECT_EQ(dot(), c.dot);
    }
    boss.un_lock_args = {0};
    mgr->UpdateWarRedDot();
    EXPECT_EQ(dot(), 0) << "without the unlock level";
}

TEST_F(AllianceMgrTest, TheStorageShowsTheGroup100ListUntilItHoldsProps) {
    const auto empty = mgr->GetAllProps();
    // Comparing the two shared pointers shows that both calls return one object and do not build a
    // new list per call.
    EXPECT_EQ(mgr->GetAllProps(), empty) << "the group-100 list object itself";
    ASSERT_TRUE(Load());
    ASSERT_EQ(mgr->OwnProps().size(), 1u);
    const auto all = mgr->GetAllProps();
    ASSERT_EQ(all->size(), 1u);
    // PropID gives the config id, here one of the two rows that SetUp entered.
    EXPECT_EQ((*all)[0]->PropID(), 10001);
}

// Plays the alliance dialog and keeps the parameters handed to it, so a hand-over can be told from
// an opening, which the fake dialogs record instead.
class RecordingAllianceDialog final : public AllianceDialogPort {
public:
    void ShowAllianceWithData(const UIAllianceOpenParam& param) override { shown.push_back(param); }
    std::vector<UIAllianceOpenParam> shown;
};

TEST_F(AllianceMgrTest, TheAllianceDialogIsOpenedOrHandedTheAlliance) {
    auto dialog = std::make_shared<RecordingAllianceDialog>();
    AllianceDialogPort::Install(dialog);
    mgr->OpenAllianceInfo(88, "Others", {std::any(3)});
    const auto opens = dialogs->Of("open");
    ASSERT_EQ(opens.size(), 1u);
    const auto& open = opens[0];
    EXPECT_EQ(open.texts[0], "UIAlliance");
    EXPECT_TRUE(open.needwait);
    ASSERT_TRUE(open.context);
    // The pointer form of any_cast returns null on a type mismatch instead of throwing, so a wrong
    // context fails the assertion below.
    const auto* param = std::any_cast<UIAllianceOpenParam>(&open.context->customContex);
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->allianceID, 88);
    EXPECT_EQ(param->allianceName, "Others");
    ASSERT_EQ(param->param.size(), 1u);
    EXPECT_TRUE(dialog->shown.empty());

    // With the dialog marked both open and shown, the next call must hand its data to the
    // installed port; the number of recorded openings stays at 1.
    dialogs->openUI.insert("UIAlliance");
    dialogs->shownUI.insert("UIAlliance");
    mgr->OpenAllianceInfo(89, "More", {});
    ASSERT_EQ(dialog->shown.size(), 1u);
    EXPECT_EQ(dialog->shown[0].allianceID, 89);
    EXPECT_EQ(dialogs->Of("open").size(), 1u);
    // The port is global and TearDown resets only the dialogs port, so it is cleared here before
    // another test can reach this dialog.
    AllianceDialogPort::Install(nullptr);
}

TEST_F(AllianceMgrTest, EnteringAnAllianceCityClearsTheScreensThenAnnouncesIt) {
    ASSERT_TRUE(Load());
    mgr->InviteAllianceCity(mgr->GetAllianceInfo());
    // Names come in firing order. The first is left over from Load(); the selection is reset
    // before listeners hear that the city is entered.
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"AllianceInfo", "ResetSelectBuild", "GoAllianceCityEvent"}));
    const auto city = tap.Of<CEvent::GoAllianceCityEvent>();
    ASSERT_EQ(city.size(), 1u);
    EXPECT_EQ(city[0].type, CEvent::GoAllianceCityEvent::eType::In);
    EXPECT_EQ(city[0].cityInfo, mgr->GetAllianceInfo());
    std::vector<std::string> kinds;
    for (const auto& c : dialogs->calls) {
        // Joins the kind with its first text, or uses the kind alone when a call has no texts, as
        // with "closeAll", so the order can be compared in one go.
        kinds.push_back(c.kind + (c.texts.empty() ? "" : ":" + c.texts[0]));
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"dispose:UIAlliance", "closeAll", "dispose:UIHallMain"}));
}

TEST_F(AllianceMgrTest, ThePortAnswersFromTheModel) {
    AllianceMgr::InstallPort();
    const auto port = AlliancePort::Current();
    EXPECT_EQ(port->GetAllianceInfo(), nullptr);
    EXPECT_FALSE(port->GetAllianceLevel());
    ASSERT_TRUE(Load());
    EXPECT_EQ(port->GetAllianceID(), kOwn);
    EXPECT_EQ(port->GetAllianceLevel(), 15);
    EXPECT_EQ(port->GetAllianceBaseName(), "Iron Wolves");
    EXPECT_EQ(port->GetR5MemberPlayerId(), kLeader);
    EXPECT_EQ(port->R14(), 340);
    EXPECT_EQ(port->GetCurUnionBossGroup(), 1);
    EXPECT_EQ(port->GetCurUnionBossLevel(), 2);
    // Equal pointers mean that the port hands out the manager's own building, so a change made
    // through one is visible through the other.
    EXPECT_EQ(port->GetBuildingData(1), mgr->GetBuildingData(int64_t{1})) << "the live building";
    EXPECT_NE(port->GetBuildingData(1), nullptr);
    EXPECT_FALSE(port->IsInEditing());
    port->UpdateAllianceData();
    // The count of 2 is the request of Load() plus the one sent through the port.
    ASSERT_TRUE(net.Pump([&] { return net.Sent("union.GetUnionInfo") == 2; }));
    AlliancePort::Install(nullptr);
}

TEST_F(AllianceMgrTest, AnInfoReplyForACallerGoesToItsCallbackOnly) {
    std::vector<int64_t> got;
    // The callback turns a missing reply, a wrong type or an empty body into -1, so a failure
    // still ends the wait and shows up in the comparison. It writes to a local by reference, so
    // the test must not leave before the reply has come.
    mgr->ReqAllianceInfo(kOwn, "", [&](const std::shared_ptr<CSTcpMsg>& reply) {
        const auto rsp = reply ? reply->RspAs<MsgRspAllianceInfo>() : nullptr;
        got.push_back(rsp && rsp->data && rsp->data->Union ? rsp->data->Union->union_id : -1);
    });
    ASSERT_TRUE(net.Pump([&] { return !got.empty(); }));
    EXPECT_EQ(got, (std::vector<int64_t>{kOwn}));
    EXPECT_EQ(mgr->GetAllianceInfo(), nullptr) << "the caller's reply loads nothing";
    EXPECT_TRUE(tap.Of<CEvent::AllianceInfo>().empty());
    // The manager's own request still loads the record.
    ASSERT_TRUE(Load());
    EXPECT_EQ(tap.Of<CEvent::AllianceInfo>().size(), 1u);
}

}  // namespace
}  // namespace wendle::test
