// The monthly sign-in: this month's rows, the day and cumulative states from the variable
// "sign" (across local midnight), the counts, the red dot, the priced re-sign and double
// purchase, the port, and the requests and replies against the local server.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "activities/DailySignMgr.h"
#include "app/ports/SessionMgrPorts.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/PassTables.gen.h"
#include "config/tables/TableTestSupport.h"
#include "events/catalog/CEvent.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/CSTcpMsg.h"
#include "net/messages/ActivityMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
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

// Local times in the pinned zone (UTC+8), all in April 2026, a month of 30 days.
constexpr int64_t kApril10Noon = 1775793600;      // 2026-04-10 12:00:00
// Thirty seconds before local midnight, so that a test can let the harness run over the change of
// day.
constexpr int64_t kApril10Late = 1775836770;      // 2026-04-10 23:59:30
constexpr int64_t kApril30Late = 1777564770;      // 2026-04-30 23:59:30
// Day 31 is in the list although April has no such day; it shows that the cumulative rows are not
// cut at the month's length.
constexpr int32_t kPointDays[] = {10, 3, 5, 31};  // cumulative rows, out of order on purpose

/// "month_login" for April: days 1 to 31 (ids in reverse order of the days), the cumulative
/// rows of kPointDays with an extra reward.
std::string AprilTable() {
    // The id is 500 - day, so day 31 is id 469 and day 1 is id 499. Both the order in the text and
    // the order of the ids run against the days, so a list that comes out by day must have been
    // sorted by day.
    std::string rows;
    for (int32_t day = 31; day >= 1; --day) {
        bool point = false;
        for (int32_t p : kPointDays) {
            point = point || p == day;
        }
        // The comma goes before each row except the first, which keeps the joined text valid JSON.
        rows += (rows.empty() ? "" : ",") + std::string("\"") + std::to_string(500 - day) +
                "\":{\"id\":" + std::to_string(500 - day) + ",\"month\":4,\"day\":" + std::to_string(day) +
                ",\"reward\":[{\"type\":60,\"number\":1}]" +
                (point ? ",\"extra_reward\":[{\"type\":60,\"number\":50}]" : "") + "}";
    }
    return R"({"month_login":{"4":{)" + rows + "}}}";
}

constexpr const char* kPrices = R"({"normal":{"monthlogincost":[{"type":61,"number":10}],)"
                                R"("monthcarddouble":[{"type":62,"number":300}]}})";

/// Bits of these days (bit day - 1).
int32_t Days(std::initializer_list<int32_t> days) {
    // Day 1 is bit 0, so Days({2, 3, 10}) is 2 + 4 + 512 = 518. The mask is built unsigned so that
    // the top bit can be set without signed overflow. Days must lie between 1 and 32, and an empty
    // list gives 0.
    uint32_t mask = 0;
    for (int32_t d : days) {
        mask |= 1u << (d - 1);
    }
    return static_cast<int32_t>(mask);
}

/// A variable's `values`: key -> mask; a key left out is absent.
using Masks = std::vector<std::pair<int32_t, int32_t>>;

// Works without a server: the tests write the variable "sign" into a local player record and set
// the clock by hand. Today is 10 April unless a test moves it.
class DailySignMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Registered<JCMonthLogin>(AprilTable()));
        // `prices` is read here and not in the constructor, so a derived fixture can replace it in
        // its own constructor.
        ASSERT_TRUE(Registered<JCNormal>(prices));
        Utility::SetServerTime(kApril10Noon);
        player = std::make_shared<CJsonPlayer>();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        mgr = DailySignMgr::Instance();
    }
    // Clears each port that a test of this fixture may have installed, so that no fake outlives
    // its test.
    void TearDown() override {
        DialogsPort::Install(nullptr);
        BagMgrPort::Install(nullptr);
        ChargeMgrPort::Install(nullptr);
        DailySignMgrPort::Install(nullptr);
    }

    /// The variable "sign" with these masks and `value`.
    void Sign(const Masks& masks, int32_t value = 0) {
        // The keys of the map as the tests use them: 0 is the mask of signed days, 1 of doubled
        // days, 2 of cumulative rewards taken, 3 of those taken doubled. A `value` of 1 means that
        // the double has been bought. The variable is replaced whole, and its map exists even when
        // `masks` is empty.
        auto var = std::make_shared<CJsonVar>();
        var->value = value;
        var->values = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
        for (const auto& [key, mask] : masks) {
            var->values->InsertOrAssign(key, mask);
        }
        player->time_vars.InsertOrAssign("sign", var);
    }
    // Reads the count that the last UpdateRed stored, without working it out again.
    static int32_t Dot() { return RedDotMgr::Instance()->GetCountFromType(DailySignMgr::kRedDot, ""); }

    const char* prices = kPrices;  ///< the "normal" row the manager takes its prices from
    eng::test::ScopedTimeZone tz{"CST-8"};
    // Declared after the zone, so it is built when the zone is already pinned and is gone before
    // the zone is restored.
    eng::test::EngineHarness h;
    std::shared_ptr<CJsonPlayer> player;
    DailySignMgr* mgr = nullptr;
};

/// Settings without the two prices.
class DailySignNoPriceTest : public DailySignMgrTest {
public:
    // The keys are there with empty lists, so the manager must check for a first entry before it
    // takes one.
    DailySignNoPriceTest() { prices = R"({"normal":{"monthlogincost":[],"monthcarddouble":[]}})"; }
};

/// A re-sign price whose double passes 64 bits.
class DailySignHugePriceTest : public DailySignMgrTest {
public:
    // The number is 2^62. Twice that is 2^63, one more than a signed 64-bit integer can hold.
    DailySignHugePriceTest() { prices = R"({"normal":{"monthlogincost":[{"type":61,"number":4611686018427387904}]}})"; }
};

// Two lists come from the same rows: one row per calendar day, and the rows that carry an extra
// reward.
TEST_F(DailySignMgrTest, TheMonthsRowsStopAtItsLastDayAndTheCumulativeRowsComeByDay) {
    std::vector<int32_t> days;
    for (const JCMonthLoginData* row : mgr->GetMonthlyData()) {
        days.push_back(row->day);
    }
    // The table has 31 rows for April. The daily list is cut to the length of the month; the
    // cumulative list below still holds day 31.
    ASSERT_EQ(days.size(), 30u) << "day 31 is left out of a 30-day month";
    for (size_t i = 0; i < days.size(); ++i) {
        EXPECT_EQ(days[i], static_cast<int32_t>(i) + 1);
    }
    std::vector<int32_t> points;
    for (const JCMonthLoginData* row : mgr->GetMonthlyPointData()) {
        points.push_back(row->day);
    }
    EXPECT_EQ(points, (std::vector<int32_t>{3, 5, 10, 31}));
    // The same list is handed out each time, so a reference kept by a caller changes with the next
    // call.
    EXPECT_EQ(&mgr->GetMonthlyPointData(), &mgr->GetMonthlyPointData()) << "one list, reused";
    // Without the clearing, the repeated calls above would have piled the rows up to 8 and more.
    EXPECT_EQ(mgr->GetMonthlyPointData().size(), 4u) << "emptied before each fill";
    ASSERT_NE(mgr->RepairPrice(), nullptr);
    EXPECT_EQ(mgr->RepairPrice()->number, 10);
    ASSERT_NE(mgr->DoublePrice(), nullptr);
    EXPECT_EQ(mgr->DoublePrice()->type, 62);

    // A month the table lacks: a log line and empty lists.
    ASSERT_TRUE(SetDebugSwitch(true));
    eng::test::LogCapture log;
    // One minute after 23:59:30 is 00:00:30 on 1 May, and the table has month 4 alone.
    Utility::SetServerTime(kApril30Late + 60);  // 1 May
    EXPECT_TRUE(mgr->GetMonthlyData().empty());
    EXPECT_TRUE(mgr->GetMonthlyPointData().empty());
    EXPECT_TRUE(log.Contains("Can't find config !"));
}

// The state is worked out from two masks and the date, with today being the 10th throughout.
TEST_F(DailySignMgrTest, ADaysStateComesFromItsDoubleAndSignBitsAndToday) {
    struct Case {
        const char* what;
        Masks masks;
        int32_t day;
        ESignState state;
    };
    // Day 3 has both bits, day 2 the sign bit alone and day 1 neither, so the three come out as
    // doubled, signed and missed. Day 10 has both and shows that today follows the bits like a
    // past day.
    const Masks marks = {{0, Days({2, 3, 10})}, {1, Days({3, 10})}};
    const std::vector<Case> cases = {
        {"double and sign bits", marks, 3, ESignState::Sign2},
        {"today doubled", marks, 10, ESignState::Sign2},
        {"sign bit only", marks, 2, ESignState::Sign1},
        {"missed", marks, 1, ESignState::RepairSign},
        {"today unsigned", {{0, 0}, {1, 0}}, 10, ESignState::UnSign},
        {"tomorrow", marks, 11, ESignState::NotYet},
        {"a day past any month", marks, 40, ESignState::NotYet},
        {"day 0 names no bit", marks, 0, ESignState::Unknown},
        {"a negative day names no bit", marks, -1, ESignState::Unknown},
        {"no double mask", {{0, Days({2})}}, 2, ESignState::Unknown},
        {"no sign mask", {{1, 0}}, 2, ESignState::Unknown},
        {"no masks", {}, 2, ESignState::Unknown},
    };
    // A day after today is NotYet whatever the masks could say, which is why day 40 gives that and
    // not Unknown. For days that have been reached both masks are needed: with one missing, even a
    // day whose sign bit is set is Unknown.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sign(c.masks);
        EXPECT_EQ(DailySignMgr::GetSignState(c.day), c.state);
    }
    // A variable whose map pointer is null, unlike the "no masks" case, where the map exists and
    // is empty.
    auto bare = std::make_shared<CJsonVar>();
    player->time_vars.InsertOrAssign("sign", bare);
    EXPECT_EQ(DailySignMgr::GetSignState(2), ESignState::Unknown) << "a variable without values";
    player->time_vars.clear();
    EXPECT_EQ(DailySignMgr::GetSignState(2), ESignState::Unknown) << "no variable";
    // The last step of the chain: the record itself is gone, and the call must still give an
    // answer.
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = nullptr;
    EXPECT_EQ(DailySignMgr::GetSignState(2), ESignState::Unknown) << "no player";
}

// Both counts look at days 1 to today. The missed count is today's day number less the signed
// days, so an unsigned today is in it.
TEST_F(DailySignMgrTest, CountsReachTodayOnlyAndTheMissedCountHoldsAnUnsignedToday) {
    struct Case {
        const char* what;
        Masks masks;
        int32_t signs;
        int32_t repairs;
    };
    const std::vector<Case> cases = {
        {"days 1-9 signed, today open", {{0, Days({1, 2, 3, 4, 5, 6, 7, 8, 9})}}, 9, 1},
        {"today signed, days after ignored", {{0, Days({1, 10, 11, 30})}}, 2, 8},
        {"nothing signed", {{0, 0}}, 0, 10},
        {"no sign mask", {{1, -1}}, 0, 0},
    };
    JCMonthLoginData row;
    row.day = 4;
    // On the 10th, nine signed days leave 10 - 9 = 1. With days 1, 10, 11 and 30 marked, the last
    // two are ahead and do not count, so 2 are signed and 8 missed. Without the sign mask both are
    // 0, so missing data is not taken for ten missed days.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sign(c.masks);
        EXPECT_EQ(DailySignMgr::GetSignCount(), c.signs);
        EXPECT_EQ(DailySignMgr::GetRepairCount(), c.repairs);
        // The progress is the signed days over the row's day and is not held at 1: nine days
        // against a row of 4 give 2.25.
        EXPECT_FLOAT_EQ(DailySignMgr::GetCurProgress(row), static_cast<float>(c.signs) / 4);
    }
    row.day = 0;
    // A row for day 0 would divide by zero; it gives 0 instead.
    EXPECT_EQ(DailySignMgr::GetCurProgress(row), 0.0f);
    player->time_vars.clear();
    EXPECT_EQ(DailySignMgr::GetSignCount(), 0);
    EXPECT_EQ(DailySignMgr::GetRepairCount(), 0);
}

// For cumulative rewards the day is a number of signed days to reach, not a date. It need not have
// a row in the table: day 4 is asked for here and has none.
TEST_F(DailySignMgrTest, ACumulativeRewardIsReadyOnceEnoughDaysAreSigned) {
    struct Case {
        const char* what;
        Masks masks;
        int32_t day;
        ESignState state;
    };
    // Four signed days: a reward for 3 or 4 is ready, one for 5 is a day short.
    const int32_t four = Days({1, 2, 3, 4});
    const std::vector<Case> cases = {
        {"taken doubled", {{0, four}, {2, Days({3})}, {3, Days({3})}}, 3, ESignState::Sign2},
        {"taken", {{0, four}, {2, Days({3})}, {3, 0}}, 3, ESignState::Sign1},
        {"ready", {{0, four}, {2, 0}, {3, 0}}, 3, ESignState::UnSign},
        {"ready at exactly its count", {{0, four}, {2, 0}, {3, 0}}, 4, ESignState::UnSign},
        {"one day short", {{0, four}, {2, 0}, {3, 0}}, 5, ESignState::NotYet},
        {"no doubled mask", {{0, four}, {2, 0}}, 3, ESignState::Unknown},
        {"no taken mask", {{0, four}, {3, 0}}, 3, ESignState::Unknown},
        {"day 0 names no bit", {{0, four}, {2, 0}, {3, 0}}, 0, ESignState::Unknown},
        {"day 32 names no bit", {{0, four}, {2, 0}, {3, 0}}, 32, ESignState::Unknown},
    };
    // The doubled bit is looked at before the taken bit, and both before the count. Either mask
    // missing gives Unknown, even when enough days are signed. Days 0 and 32 have no bit in the
    // mask and must not be used for a shift.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sign(c.masks);
        EXPECT_EQ(DailySignMgr::GetPointState(c.day), c.state);
    }
    player->time_vars.clear();
    EXPECT_EQ(DailySignMgr::GetPointState(3), ESignState::Unknown);
}

// The dot is at most 2: one for something to do today, and one for a cumulative reward, however
// many of those are ready.
TEST_F(DailySignMgrTest, TheRedDotCountsTodayAndTheFirstReadyCumulativeReward) {
    struct Case {
        const char* what;
        Masks masks;
        int32_t value;
        int32_t dot;
    };
    // Nine signed days make the rewards for 3 and 5 ready at once, while the one for 10 is a day
    // short until today is signed.
    const int32_t nine = Days({1, 2, 3, 4, 5, 6, 7, 8, 9});
    const std::vector<Case> cases = {
        {"today to sign and reward 3 ready", {{0, nine}, {1, 0}, {2, 0}, {3, 0}}, 0, 2},
        {"today to sign, rewards 3 and 5 taken, 10 not yet", {{0, nine}, {1, 0}, {2, Days({3, 5})}, {3, 0}}, 0, 1},
        {"today signed, reward 3 ready", {{0, nine | Days({10})}, {1, 0}, {2, 0}, {3, 0}}, 0, 1},
        {"today signed with the double bought: its double to take, reward 3 ready",
         {{0, nine | Days({10})}, {1, 0}, {2, 0}, {3, 0}},
         1,
         2},
        {"today doubled, every ready reward taken",
         {{0, nine | Days({10})}, {1, Days({10})}, {2, Days({3, 5, 10})}, {3, 0}},
         1,
         0},
        {"the walk ends at the first row not due: reward 3 not yet", {{0, Days({1})}, {1, 0}, {2, 0}, {3, 0}}, 0, 1},
        {"no variable data", {}, 0, 0},
    };
    // In the first case today adds 1, and the rewards for 3 and 5 together add 1, so 2. With today
    // signed the first part is 0, unless the double is bought and today's double bit is not yet
    // set. In the last case no mask is known and nothing is counted.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sign(c.masks, c.value);
        mgr->UpdateRed();
        EXPECT_EQ(Dot(), c.dot);
    }
}

// The player's data stays the same over midnight. Each change in the results comes from the date,
// which must therefore be read at each call and not kept.
TEST_F(DailySignMgrTest, LocalMidnightTurnsTodayIntoAMissedDayAndOpensTomorrow) {
    Utility::SetServerTime(kApril10Late);
    // The rewards for 3 and 5 are taken, so the dot below can come from today alone.
    Sign({{0, Days({1, 2, 3, 4, 5, 6, 7, 8, 9})}, {1, 0}, {2, Days({3, 5})}, {3, 0}});
    DailySignMgr::InstallPort();
    EXPECT_EQ(DailySignMgr::GetSignState(10), ESignState::UnSign);
    EXPECT_EQ(DailySignMgr::GetSignState(11), ESignState::NotYet);
    EXPECT_EQ(DailySignMgr::GetRepairCount(), 1);
    DailySignMgrPort::Current()->UpdateRed();
    EXPECT_EQ(Dot(), 1);
    // The time passes by running the harness and not by setting the clock, so midnight is crossed
    // the way it is in play. It starts 30 seconds before.
    ASSERT_TRUE(h.RunUntil([] { return Utility::GetServerDateTime(true).Day() == 11; }, 5000));
    EXPECT_EQ(Utility::GetServerDateTime(true).Hour(), 0);
    EXPECT_EQ(DailySignMgr::GetSignState(10), ESignState::RepairSign);
    EXPECT_EQ(DailySignMgr::GetSignState(11), ESignState::UnSign);
    // Now 11 - 9 = 2. The signed count below stays at 9, since no new bit was set.
    EXPECT_EQ(DailySignMgr::GetRepairCount(), 2) << "yesterday and today";
    EXPECT_EQ(DailySignMgr::GetSignCount(), 9);

    // The last day of the month: the next one has no rows.
    Utility::SetServerTime(kApril30Late);
    EXPECT_EQ(mgr->GetMonthlyData().size(), 30u);
    ASSERT_TRUE(h.RunUntil([] { return Utility::GetServerDateTime(true).Month() == 5; }, 5000));
    // The rows are chosen by the current month, so the list empties by itself when May begins.
    EXPECT_TRUE(mgr->GetMonthlyData().empty());
}

// The price is checked before the question is asked; a player who cannot pay never sees the
// confirmation.
TEST_F(DailySignMgrTest, ARepairChecksItsTotalPriceFirstAndTheConfirmationSendsIt) {
    auto dialogs = FakeDialogs::Install();
    auto bag = FakeBagMgr::Install();
    auto charge = std::make_shared<FakeChargeMgr>();
    charge->canShowPay = true;
    ChargeMgrPort::Install(charge);
    EchoTexts texts("T:", "", {{"monthlogin_8", "pay {0} {1}"}, {"resource_type60", "Credits"}});

    // Three days at 10 each cost 30, so 29 is the largest amount that must be refused.
    bag->owned[EType::TYPE_CREDIT] = 29;
    mgr->OnRepairSign(0, 3);
    ASSERT_EQ(dialogs->calls.size(), 1u);
    EXPECT_EQ(dialogs->calls[0].kind, "recommend") << "30 credits are missing";
    ASSERT_TRUE(dialogs->calls[0].item);
    // The dialog gets the total and not the price of one day. It has to be a copy: the next check
    // shows that the configured price still reads 10 and was not multiplied in place.
    EXPECT_EQ(dialogs->calls[0].item->number, 30);
    EXPECT_EQ(mgr->RepairPrice()->number, 10) << "the price itself is left as it is";

    dialogs->calls.clear();
    // Exactly the total is enough.
    bag->owned[EType::TYPE_CREDIT] = 30;
    mgr->OnRepairSign(0, 3);
    ASSERT_EQ(dialogs->Of("open1").size(), 1u);
    // Title, question and button, in that order. The question has the total and the name of the
    // currency filled in.
    EXPECT_EQ(dialogs->Of("open1")[0].texts,
              (std::vector<std::string>{"T:limit_purchase_tip4", "pay 30 Credits", "T:btn_ok"}));
    EXPECT_TRUE(dialogs->Of("recommend").empty());
}

// The opposite order to the repair: the question comes up even when the player cannot pay.
TEST_F(DailySignMgrTest, TheDoubleAsksFirstAndChecksItsPriceOnTheButton) {
    auto dialogs = FakeDialogs::Install();
    auto bag = FakeBagMgr::Install();
    auto charge = std::make_shared<FakeChargeMgr>();
    charge->canShowPay = true;
    ChargeMgrPort::Install(charge);
    EchoTexts texts("T:", "", {{"monthlogin_7", "double {0}"}});

    mgr->OnBuyDouble();
    ASSERT_EQ(dialogs->calls.size(), 1u);
    EXPECT_EQ(dialogs->calls[0].kind, "open1") << "asked before the price is checked";
    EXPECT_EQ(dialogs->calls[0].texts.at(1), "double 300");
    // The fake records each price check, so an empty list proves that none was made before the
    // button.
    EXPECT_TRUE(bag->checks.empty());
    // The press runs the callback given to the dialog, and the price is checked there. The player
    // owns nothing here, so the answer is the offer for the missing 300.
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    ASSERT_EQ(dialogs->Of("recommend").size(), 1u) << "300 tickets are missing";
    EXPECT_EQ(dialogs->Of("recommend")[0].item->number, 300);

    dialogs->calls.clear();
    mgr->OnBuyDouble();
    ASSERT_TRUE(dialogs->Press(DialogsPort::ButtonNone)) << "closed without the button";
    // The one call is the question itself. Closing it adds no offer, so the callback must look at
    // which button it was given.
    EXPECT_EQ(dialogs->calls.size(), 1u);
}

// Both accessors return null when the list is empty, so the two actions must test the pointer
// before they work out a total.
TEST_F(DailySignNoPriceTest, WithoutAConfiguredPriceARepairOrDoubleLogsAndDoesNothing) {
    EXPECT_EQ(mgr->RepairPrice(), nullptr);
    EXPECT_EQ(mgr->DoublePrice(), nullptr);
    auto dialogs = FakeDialogs::Install();
    FakeBagMgr::Install();
    eng::test::LogCapture log;
    mgr->OnRepairSign(4, 1);
    mgr->OnBuyDouble();
    EXPECT_TRUE(dialogs->calls.empty());
    EXPECT_TRUE(log.Contains("no re-sign price is set"));
    EXPECT_TRUE(log.Contains("no double price is set"));
}

// The total is checked for overflow before it is used. A wrapped product would turn negative and
// could pass the price check as affordable.
TEST_F(DailySignHugePriceTest, ARepairWhoseTotalPassesSixtyFourBitsLogsAndDoesNothing) {
    auto dialogs = FakeDialogs::Install();
    FakeBagMgr::Install();
    eng::test::LogCapture log;
    // Two days are enough: 2 * 2^62 = 2^63. Neither the question nor the offer may appear.
    mgr->OnRepairSign(0, 2);
    EXPECT_TRUE(dialogs->calls.empty());
    EXPECT_TRUE(log.Contains("out of range"));
}

// Two conditions, each shown to matter on its own: an open activity of the sign-in kind, and no
// showing yet today.
TEST_F(DailySignMgrTest, TheFaceNeedsTheOpenCalendarAndNoShowingToday) {
    DailySignMgr::InstallPort();
    JCActivityData calendar;
    calendar.id = 33;
    calendar.timeType = 0;
    calendar.function = {0, 1};
    calendar.extraData = std::make_shared<JCActivityDataEx>();
    // The kind is stored as text in the extra data, so the number is converted to match.
    calendar.extraData->type = std::to_string(DailySignMgr::kDailySignKind);
    EXPECT_FALSE(DailySignMgrPort::Current()->CanShowDailySignFace()) << "no calendar activity";
    ActivityMgr::Instance()->InitConfigFromServer({calendar});
    EXPECT_TRUE(DailySignMgrPort::Current()->CanShowDailySignFace());
    // Sets the once-a-day mark for the current day, while the activity stays open.
    SelfPlayerInfo::Instance()->SetTodayDone(EDayOnceTimesType::DailySign);
    EXPECT_FALSE(DailySignMgrPort::Current()->CanShowDailySignFace()) << "shown today";
}

// The callbacks are called directly with messages made by hand, so no connection is needed.
TEST_F(DailySignMgrTest, ARefusedReplyShowsItsErrorTipAndRaisesNothing) {
    EventTap<CEvent::DailySignSuccess, CEvent::BuyDoubleSuccess> tap;
    EchoTexts texts("T:");
    // Puts a known text in the tips, so that a new tip, or the lack of one, can be seen.
    UIPopupTips::Show("before");
    for (auto rsp : {std::shared_ptr<CSTcpMsgRsp>(std::make_shared<MsgRspMonthLoginSign>()),
                     std::shared_ptr<CSTcpMsgRsp>(std::make_shared<MsgRspBuyMonthLoginDouble>())}) {
        rsp->code = 5;
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = rsp;
        // The loop hands over both replies by their base type; the cast finds out which of the two
        // callbacks belongs to each.
        if (std::dynamic_pointer_cast<MsgRspMonthLoginSign>(rsp)) {
            mgr->OnSignCallback(msg);
        } else {
            mgr->OnBuyDoubleCallback(msg);
        }
        EXPECT_EQ(UIPopupTips::tips(), "T:error_tips_5");
        UIPopupTips::Show("before");
    }
    // No reply, or a reply without data: nothing at all.
    mgr->OnSignCallback(nullptr);
    // This reply has no error code set and no data. That is neither a refusal to show nor a
    // success to announce, so the text must stay "before".
    auto empty = std::make_shared<CSTcpMsg>();
    empty->Rsp = std::make_shared<MsgRspMonthLoginSign>();
    mgr->OnSignCallback(empty);
    empty->Rsp = std::make_shared<MsgRspBuyMonthLoginDouble>();
    mgr->OnBuyDoubleCallback(empty);
    EXPECT_EQ(UIPopupTips::tips(), "before");
    EXPECT_EQ(tap.Size(), 0u);
}

// The requests and their replies through the local server.
class DailySignServerTest : public ::testing::Test {
protected:
    // The fakes go in after the login, and the prices are registered before it. Both balances of
    // 1000 cover what the test spends, 30 for the repair and 300 for the double, so the price
    // checks let the requests through.
    void SetUp() override {
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the tutorial
        ASSERT_TRUE(Registered<JCNormal>(kPrices));
        ASSERT_TRUE(net.Start("passes.json"));
        ASSERT_TRUE(net.LogIn());
        dialogs = FakeDialogs::Install();
        bag = FakeBagMgr::Install();
        bag->owned[EType::TYPE_CREDIT] = 1000;
        bag->owned[EType::TYPE_TICKET] = 1000;
    }
    void TearDown() override {
        DialogsPort::Install(nullptr);
        BagMgrPort::Install(nullptr);
    }

    eng::test::ScopedTimeZone tz{"CST-8"};
    eng::test::EngineHarness h;
    // Takes `h`, so it must stay declared after it: members are built from top to bottom and
    // destroyed in the opposite order.
    LocalServerLogin net{h};
    std::shared_ptr<FakeDialogs> dialogs;
    std::shared_ptr<FakeBagMgr> bag;
};

TEST_F(DailySignServerTest, TheConfirmedRepairSignAndDoubleReachTheServerAndRaiseTheirEvents) {
    DailySignMgr* mgr = DailySignMgr::Instance();
    EventTap<CEvent::DailySignSuccess, CEvent::BuyDoubleSuccess> tap;
    EXPECT_EQ(DailySignMgr::GetSignCount(), 2) << "the player holds days 1 and 2 of 5 January";
    // Five days reached less two signed makes 3. The day comes from the server's clock, since this
    // fixture sets none.
    EXPECT_EQ(DailySignMgr::GetRepairCount(), 3);

    // Day 0 is passed through to the message as it is, and the count is used for the price.
    mgr->OnRepairSign(0, DailySignMgr::GetRepairCount());
    // Opening the question must send nothing; the request belongs to the button's callback.
    EXPECT_EQ(net.Sent("game.monthLoginSign"), 0u) << "not before the button";
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    ASSERT_TRUE(net.Pump([&] { return tap.Size() == 1; }));
    // A repair is sent as type 2 and a normal sign as type 1, under the same command.
    EXPECT_EQ(net.Body("game.monthLoginSign"), R"({"day":0,"type":2})");
    const auto signs = tap.Of<CEvent::DailySignSuccess>();
    ASSERT_EQ(signs.size(), 1u);
    ASSERT_TRUE(signs[0].rewards);
    ASSERT_EQ(signs[0].rewards->size(), 1u);
    EXPECT_EQ(signs[0].rewards->at(0)->number, 8);

    mgr->ReqDailySign(0, DailySignMgr::kTypeSign);
    // Called at once, before the first can be answered, so the connection still waits on this
    // command and the second call is dropped.
    mgr->ReqDailySign(0, DailySignMgr::kTypeSign);
    ASSERT_TRUE(net.Pump([&] { return tap.Size() == 2; }));
    // The 2 are the repair and one of the two signs. The body at index 1 is therefore the sign.
    EXPECT_EQ(net.Sent("game.monthLoginSign"), 2u) << "a second sign while one waits is not sent";
    EXPECT_EQ(net.Body("game.monthLoginSign", 1), R"({"day":0,"type":1})");

    mgr->OnBuyDouble();
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    // Counts this event by its type, so the two sign events already in the tap do not matter.
    ASSERT_TRUE(net.Pump([&] { return tap.Count<CEvent::BuyDoubleSuccess>() == 1; }));
    EXPECT_EQ(net.Body("game.buyMonthLoginDouble"), "{}");
}

}  // namespace
}  // namespace wendle::test
