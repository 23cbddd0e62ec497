// The activity sign-in calendars: rows by group, the dated day states (a calendar that starts
// later today, local midnight), the returning player's counted days and their count through the
// activity port, the priced re-sign, and the requests and replies against the local server.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "activities/ActivitySignMgr.h"
#include "app/ports/FeatureGatePorts.h"
#include "config/tables/PassTables.gen.h"
#include "config/tables/TableTestSupport.h"
#include "events/catalog/CEvent.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/CSTcpMsg.h"
#include "net/messages/ActivityMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/DebugSwitch.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeChargeMgr.h"
#include "support/ports/FakeDialogs.h"
#include "ui/framework/UIPopupTips.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Local times in the pinned zone (UTC+8), 2026-01-05.
constexpr int64_t k1600 = 1767600000;  // 16:00:00, the local server's time
constexpr int64_t k1700 = 1767603600;  // 17:00:00
constexpr int64_t k2359 = 1767628740;  // 23:59:00
constexpr int64_t kLate = 1767628770;  // 23:59:30
constexpr int64_t kDay = 86400;

constexpr int32_t kNewYear = ActivitySignMgr::kNewYearGroup;
constexpr int32_t kReturn = ActivitySignMgr::kReturnGroup;

// Group 20040: days 3, 1, 2, 33, 0 in table order; day 3 has no re-sign price. Group 20402: days 1 to 3.
constexpr const char* kTable = R"({"normal_login":{"20040":{)"
                               R"("7":{"id":7,"day":3,"group":20040,"reward":[{"type":60,"number":3}]},)"
                               R"("5":{"id":5,"day":1,"group":20040,"relogin":[{"type":61,"number":20}]},)"
                               R"("6":{"id":6,"day":2,"group":20040,"relogin":[{"type":62,"number":4}]},)"
                               R"("8":{"id":8,"day":33,"group":20040,"relogin":[{"type":61,"number":20}]},)"
                               R"("9":{"id":9,"day":0,"group":20040,"relogin":[{"type":61,"number":20}]}},)"
                               R"("20402":{"1":{"id":1,"day":1,"group":20402},"2":{"id":2,"day":2,"group":20402},)"
                               R"("3":{"id":3,"day":3,"group":20402}}}})";

/// Bits of these days (bit day - 1).
int32_t Days(std::initializer_list<int32_t> days) {
    // The mask is built unsigned so that day 32, the sign bit, can be set without signed overflow.
    // A day must lie in 1 to 32, since a shift by -1 or by 32 is undefined. Days({1, 2}) gives 1 |
    // 2 = 3.
    uint32_t mask = 0;
    for (int32_t d : days) {
        mask |= 1u << (d - 1);
    }
    return static_cast<int32_t>(mask);
}

// Tests the calendar rules with the table, the clock and the player's variables set by hand.
// `player` is the same object that SelfPlayerInfo holds, so a change to its `time_vars` is what
// the manager reads next.
class ActivitySignMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its rows.
        ASSERT_TRUE(Registered<JCNormalLogin>(kTable));
        Utility::SetServerTime(k1600);
        player = std::make_shared<CJsonPlayer>();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        mgr = ActivitySignMgr::Instance();
    }
    void TearDown() override {
        // The ports are static and outlive the fixture, so a fake left installed would still
        // answer in the next test. All four are cleared, whichever of them the test used.
        DialogsPort::Install(nullptr);
        BagMgrPort::Install(nullptr);
        ChargeMgrPort::Install(nullptr);
        ActivityMgrPort::Install(nullptr);
    }

    /// The variable of `group`: `values` {0: signs, 1: start} (a key below 0 is left out),
    /// `value` and `last_time`.
    void Var(int32_t group, int64_t signs, int64_t start, int32_t value = 0, int64_t last = 0) {
        // Each call builds a new variable and replaces the group's earlier one, so nothing carries
        // over from one case of a loop to the next.
        auto var = std::make_shared<CJsonVar>();
        var->values = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
        // A missing mask and an empty one are different inputs. Without key 0 a due day is
        // Unknown, while a mask of 0 still gives UnSign for a day that is open now.
        if (signs >= 0) {
            var->values->InsertOrAssign(0, static_cast<int32_t>(signs));
        }
        if (start >= 0) {
            var->values->InsertOrAssign(1, static_cast<int32_t>(start));
        }
        var->value = value;
        var->last_time = last;
        player->time_vars.InsertOrAssign("sign_" + std::to_string(group), var);
    }
    /// The row of group 20040 whose day is `day`.
    const JCNormalLoginData& Row(int32_t day) {
        // The lookup goes by day and not by position: day 0 sorts first, so day 1 is at index 1.
        for (const JCNormalLoginData* row : mgr->GetDataFromGroup(kNewYear)) {
            if (row->day == day) {
                return *row;
            }
        }
        // A reference can't stand for "not found", so a wrong day in a test ends in an exception,
        // which fails that test.
        throw std::logic_error("no such row");
    }

    // Declared before the harness, so the zone is set before the engine starts and restored after
    // it is gone. The POSIX form counts hours west of Greenwich, which makes minus 8 mean UTC+8.
    eng::test::ScopedTimeZone tz{"CST-8"};
    eng::test::EngineHarness h;
    std::shared_ptr<CJsonPlayer> player;
    ActivitySignMgr* mgr = nullptr;
};

TEST_F(ActivitySignMgrTest, AGroupsRowsComeByDayAndAMissingGroupHasNone) {
    std::vector<int32_t> days;
    for (const JCNormalLoginData* row : mgr->GetDataFromGroup(kNewYear)) {
        days.push_back(row->day);
    }
    // The expected order differs both from the table's order (3, 1, 2, 33, 0) and from the order
    // of the ids 5 to 9 (1, 2, 3, 33, 0), so only a sort by day passes.
    EXPECT_EQ(days, (std::vector<int32_t>{0, 1, 2, 3, 33}));
    EXPECT_EQ(mgr->GetDataFromGroup(kReturn).size(), 3u);
    EXPECT_TRUE(mgr->GetDataFromGroup(4242).empty());
    EXPECT_EQ(ActivitySignMgr::GetSignVar(kNewYear), nullptr);
    Var(kNewYear, 0, k1700);
    EXPECT_NE(ActivitySignMgr::GetSignVar(kNewYear), nullptr);
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = nullptr;
    EXPECT_EQ(ActivitySignMgr::GetSignVar(kNewYear), nullptr) << "no player data";
}

TEST_F(ActivitySignMgrTest, ARowsDateIsTheLocalStartPlusItsDayLessOne) {
    Var(kNewYear, 0, k1700);
    EXPECT_EQ(ActivitySignMgr::GetUtcDate(Row(1)), Utility::UtcToDateTime(k1700, true));
    // Day 3 is two whole days after the start: 1767603600 + 2 * 86400 = 1767776400, which is again
    // 17:00 because the pinned zone has no clock changes.
    EXPECT_EQ(ActivitySignMgr::GetUtcDate(Row(3)), Utility::UtcToDateTime(k1700 + 2 * kDay, true));
    EXPECT_EQ(ActivitySignMgr::GetUtcDate(Row(3)).Hour(), 17) << "local time";

    ASSERT_TRUE(SetDebugSwitch(true));
    eng::test::LogCapture log;
    // A start of -1 leaves key 1 out while the mask is present, so the date falls back to the
    // server's current time and the error is logged.
    Var(kNewYear, 0, -1);
    EXPECT_EQ(ActivitySignMgr::GetUtcDate(Row(3)), Utility::GetServerDateTime(true)) << "no start: now";
    EXPECT_TRUE(log.Contains("GetUtcDate Error !!!"));
}

TEST_F(ActivitySignMgrTest, ADatedDayIsNotYetUntilItsTimeThenOpenUntilMidnightThenMissed) {
    // The start has the same local date as the clock but is an hour ahead of it, so a comparison
    // of dates alone would wrongly open day 1.
    Var(kNewYear, 0, k1700);  // the calendar starts later today
    EXPECT_EQ(ActivitySignMgr::GetSignState(Row(1)), ESignState::NotYet);
    Utility::SetServerTime(k1700 - 2);
    // The clock runs from 16:59:58 and the loop stops at the first state other than NotYet. The
    // time read next is therefore the moment of opening, and it equals the start: the bound is
    // inclusive.
    ASSERT_TRUE(h.RunUntil([&] { return ActivitySignMgr::GetSignState(Row(1)) != ESignState::NotYet; }, 1000));
    EXPECT_EQ(Utility::GetServerTime(), k1700) << "open at its start, not before";
    EXPECT_EQ(ActivitySignMgr::GetSignState(Row(1)), ESignState::UnSign);
    EXPECT_EQ(ActivitySignMgr::GetSignState(Row(2)), ESignState::NotYet);

    Utility::SetServerTime(kLate);
    EXPECT_EQ(ActivitySignMgr::GetSignState(Row(1)), ESignState::UnSign) << "23:59:30";
    ASSERT_TRUE(h.RunUntil([] { return Utility::GetServerDateTime(true).Day() == 6; }, 5000));
    // Day 1 is missed about seven hours after it opened, not 24. Its window ends with the local
    // date on which it opened.
    EXPECT_EQ(ActivitySignMgr::GetSignState(Row(1)), ESignState::RepairSign) << "after local midnight";
    // Day 2 is due at 1767603600 + 86400, 17:00 on the 6th. From midnight until then day 1 is
    // already missed and day 2 is still closed, so no day can be signed normally.
    EXPECT_EQ(ActivitySignMgr::GetSignState(Row(2)), ESignState::NotYet) << "day 2 opens at 17:00";
}

TEST_F(ActivitySignMgrTest, ADatedDaysStateReadsItsBitOnlyInsideTheMask) {
    struct Case {
        const char* what;
        int64_t signs;  // -1: no key 0
        int64_t start;
        int32_t day;
        ESignState state;
    };
    // Day 33 falls 32 days after the start, which is still 8 days ago. Its Unknown must therefore
    // come from the mask's range and not from a date yet to come.
    const int64_t past = k1600 - 40 * kDay;  // every day of the calendar is due
    // For "today" the start is two days back, so day 3 falls exactly on now; for "tomorrow" it is
    // one day back, so day 3 is a day ahead. The mask 0x7fffffff has bits 0 to 30 set: if day 33
    // wrapped round to bit 0, it would read as signed.
    const std::vector<Case> cases = {
        {"signed", Days({1, 2}), past, 2, ESignState::Sign1},
        {"missed", Days({1}), past, 2, ESignState::RepairSign},
        {"today", 0, k1600 - 2 * kDay, 3, ESignState::UnSign},
        {"tomorrow", 0, k1600 - kDay, 3, ESignState::NotYet},
        {"no sign mask", -1, past, 2, ESignState::Unknown},
        {"day 0 names no bit", 0x7fffffff, past, 0, ESignState::Unknown},
        {"day 33 names no bit", 0x7fffffff, past, 33, ESignState::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Var(kNewYear, c.signs, c.start);
        EXPECT_EQ(ActivitySignMgr::GetSignState(Row(c.day)), c.state);
    }
    // This variable exists but has had no `values` filled in, a different case from a variable
    // with a missing key and from no variable at all. Each of the three ends in Unknown.
    player->time_vars.InsertOrAssign("sign_20040", std::make_shared<CJsonVar>());
    EXPECT_EQ(ActivitySignMgr::GetSignState(Row(1)), ESignState::Unknown) << "no values";
    player->time_vars.clear();
    EXPECT_EQ(ActivitySignMgr::GetSignState(Row(1)), ESignState::Unknown) << "no variable";
}

TEST_F(ActivitySignMgrTest, TheReturningDayAfterTheLastSignOpensOnlyOnALaterLocalDay) {
    // In this group `value` counts the days signed so far and is no bit mask. Days up to the count
    // are signed, the day after it depends on `last_time`, and later days are not yet open.
    struct Case {
        const char* what;
        int32_t signs;
        int64_t last;
        int32_t day;
        ESignState state;
    };
    // Local dates decide, not elapsed hours. The clock stands at 16:00, so 16 hours back is 00:00
    // today and keeps day 2 closed, while one minute earlier is yesterday and opens it, although
    // far less than 24 hours have passed.
    const std::vector<Case> cases = {
        {"next day, last sign yesterday", 1, k1600 - kDay, 2, ESignState::UnSign},
        {"next day, last sign at 00:00 today", 1, k1600 - 16 * 3600, 2, ESignState::NotYet},
        {"next day, last sign at 23:59 yesterday", 1, k1600 - 16 * 3600 - 60, 2, ESignState::UnSign},
        {"two days on", 1, k1600 - kDay, 3, ESignState::NotYet},
        {"a signed day", 2, k1600 - kDay, 1, ESignState::Sign1},
        {"the last signed day", 2, k1600 - kDay, 2, ESignState::Sign1},
        {"a last sign in the future", 1, k1600 + 10, 2, ESignState::NotYet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Var(kReturn, 0, 0, c.signs, c.last);
        // The row passed is day 1's in every case, while `c.day` varies, so the state follows the
        // day argument and not the row's own day.
        EXPECT_EQ(ActivitySignMgr::GetReturnSignState(*mgr->GetDataFromGroup(kReturn).at(0), c.day), c.state);
    }
    player->time_vars.clear();
    EXPECT_EQ(ActivitySignMgr::GetReturnSignState(*mgr->GetDataFromGroup(kReturn).at(0), 1), ESignState::Unknown);
}

TEST_F(ActivitySignMgrTest, TheReturningCountThroughThePortOpensAtLocalMidnightAfterASignToday) {
    ActivityMgr::InstallPort();
    Utility::SetServerTime(kLate);
    Var(kReturn, 0, 0, 1, k2359);  // day 1 signed at 23:59
    EXPECT_EQ(ActivityMgrPort::Current()->CountReturnSignable(), 0) << "signed today";
    // About a minute after the sign at 23:59 the next day counts already, because the local date
    // has changed.
    ASSERT_TRUE(h.RunUntil([] { return Utility::GetServerDateTime(true).Day() == 6; }, 5000));
    EXPECT_EQ(ActivityMgrPort::Current()->CountReturnSignable(), 1) << "day 2 after midnight";
    // With three days signed the next would be day 4, which has no row. The count stays 0 although
    // the last sign was yesterday.
    Var(kReturn, 0, 0, 3, k2359);
    EXPECT_EQ(ActivityMgrPort::Current()->CountReturnSignable(), 0) << "every day signed";
    player->time_vars.clear();
    EXPECT_EQ(ActivityMgrPort::Current()->CountReturnSignable(), 0) << "no variable";
}

TEST_F(ActivitySignMgrTest, ARepairChecksThePriceBeforeAskingAndARowWithoutOneOnlyLogs) {
    auto dialogs = FakeDialogs::Install();
    auto bag = FakeBagMgr::Install();
    ChargeMgrPort::Install(std::make_shared<FakeChargeMgr>());
    EchoTexts texts("T:", "", {{"monthlogin_8", "pay {0} {1}"}, {"resource_type60", "Credits"}});
    // One less than the price of 20. The recommendation that follows names the full price as its
    // number, not the 1 that is missing.
    bag->owned[EType::TYPE_CREDIT] = 19;
    mgr->OnRepairSign(Row(1));
    ASSERT_EQ(dialogs->calls.size(), 1u);
    EXPECT_EQ(dialogs->calls[0].kind, "recommend");
    EXPECT_EQ(dialogs->calls[0].item->number, 20);
    EXPECT_FALSE(dialogs->calls[0].autoLaunch);

    dialogs->calls.clear();
    // Owning exactly the price is enough, so the confirmation opens instead of the recommendation.
    // The earlier calls were cleared first, so that only this call's dialogs are counted.
    bag->owned[EType::TYPE_CREDIT] = 20;
    mgr->OnRepairSign(Row(1));
    ASSERT_EQ(dialogs->Of("open1").size(), 1u);
    EXPECT_EQ(dialogs->Of("open1")[0].texts,
              (std::vector<std::string>{"T:limit_purchase_tip4", "pay 20 Credits", "T:btn_ok"}));

    dialogs->calls.clear();
    eng::test::LogCapture log;
    // Day 3 has a reward but no `relogin` entry. The call must end before any dialog opens,
    // leaving the log line as its only trace.
    mgr->OnRepairSign(Row(3));
    EXPECT_TRUE(dialogs->calls.empty());
    EXPECT_TRUE(log.Contains("has no re-sign price"));
}

TEST_F(ActivitySignMgrTest, ARefusedReplyShowsItsErrorTipAndRaisesNothing) {
    EventTap<CEvent::ActivitySignSuccess> tap;
    EchoTexts texts("T:");
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Rsp = std::make_shared<MsgRspNormalLoginSign>();
    msg->Rsp->code = 5;
    mgr->OnSignCallback(msg);
    EXPECT_EQ(UIPopupTips::tips(), "T:error_tips_5");
    // A marker tip: if the text is still "before" after a callback, that callback showed no tip.
    UIPopupTips::Show("before");
    mgr->OnSignCallback(nullptr);
    msg->Rsp = std::make_shared<MsgRspNormalLoginSign>();
    mgr->OnSignCallback(msg);  // no data
    EXPECT_EQ(UIPopupTips::tips(), "before");
    // Covers three callbacks: the refused reply, the null message and the reply without data. Only
    // a reply that carries data raises the event.
    EXPECT_EQ(tap.Size(), 0u);

    // Data without rewards: no reward tip, and the event carries none.
    auto rsp = std::make_shared<MsgRspNormalLoginSign>();
    rsp->data = std::make_shared<MsgRspNormalLoginSign::Data>();
    msg->Rsp = rsp;
    mgr->OnSignCallback(msg);
    EXPECT_EQ(UIPopupTips::tips(), "before");
    // The event is raised even when the data has no rewards, so its listeners must accept a null
    // `rewards`.
    ASSERT_EQ(tap.Size(), 1u);
    EXPECT_EQ(tap.Of<CEvent::ActivitySignSuccess>()[0].rewards, nullptr);
}

// The requests and their replies through the local server.
class ActivitySignServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the tutorial
        ASSERT_TRUE(Registered<JCNormalLogin>(kTable));
        ASSERT_TRUE(net.Start("passes.json"));
        // The server must be started first. Login and pass data come from it, so unlike in the
        // first fixture no player is built by hand.
        ASSERT_TRUE(net.LogIn());
        dialogs = FakeDialogs::Install();
        bag = FakeBagMgr::Install();
        // Well above the price of 20, so the price check passes and the confirmation dialog is
        // reached.
        bag->owned[EType::TYPE_CREDIT] = 1000;
    }
    void TearDown() override {
        DialogsPort::Install(nullptr);
        BagMgrPort::Install(nullptr);
    }

    eng::test::ScopedTimeZone tz{"CST-8"};
    eng::test::EngineHarness h;
    // Built on the harness by reference, so it is declared after it; members are destroyed in
    // reverse order, and the connection goes before the engine.
    LocalServerLogin net{h};
    std::shared_ptr<FakeDialogs> dialogs;
    std::shared_ptr<FakeBagMgr> bag;
};

TEST_F(ActivitySignServerTest, TheConfirmedRepairNamesTheNewYearGroupAndTheReplyRaisesItsRewards) {
    ActivitySignMgr* mgr = ActivitySignMgr::Instance();
    EventTap<CEvent::ActivitySignSuccess> tap;
    EchoTexts texts("T:");
    const std::vector<const JCNormalLoginData*> rows = mgr->GetDataFromGroup(kNewYear);
    const JCNormalLoginData& day1 = *rows.at(1);
    ASSERT_EQ(day1.day, 1);
    // The state is NotYet, yet the re-sign below still goes out: OnRepairSign checks the price and
    // leaves the day's state to its caller.
    EXPECT_EQ(ActivitySignMgr::GetSignState(day1), ESignState::NotYet) << "the calendar starts an hour later";

    mgr->OnRepairSign(day1);
    EXPECT_EQ(net.Sent("game.normalLoginSign"), 0u) << "not before the button";
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    // The reply arrives asynchronously, so the network is pumped until the event shows that the
    // callback has run.
    ASSERT_TRUE(net.Pump([&] { return tap.Size() == 1; }));
    EXPECT_EQ(net.Body("game.normalLoginSign"), R"({"day":1,"type":2,"groupId":20040})");
    const auto rewards = tap.Of<CEvent::ActivitySignSuccess>().at(0).rewards;
    ASSERT_TRUE(rewards);
    ASSERT_EQ(rewards->size(), 1u);
    EXPECT_EQ(rewards->at(0)->number, 5);
    EXPECT_NE(UIPopupTips::tips().find("5"), std::string::npos) << "the reward tip: " << UIPopupTips::tips();

    // Without a cost there is no dialog to press and the request is sent at once. Its body carries
    // day 0 although the row passed is day 1's.
    mgr->OnRepairSignWithoutCost(*mgr->GetDataFromGroup(kReturn).at(0));
    ASSERT_TRUE(net.Pump([&] { return tap.Size() == 2; }));
    EXPECT_EQ(net.Body("game.normalLoginSign", 1), R"({"day":0,"type":2,"groupId":20402})");
}

}  // namespace
}  // namespace wendle::test
