// The month cards: validity at its last second, the local-date claim rule, days left, the claim
// and purchase requests against the local server, the rewards, the free time through the port,
// the badge and the pop-up rule.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "activities/MonthlyMgr.h"
#include "app/ports/MonthlyCardPort.h"
#include "base/MapBuffMgr.h"
#include "config/JCManager.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/NormalConfigMgr.h"
#include "config/tables/TableTestSupport.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/LocalServerLogin.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// 2026-01-06 00:00:00 in the pinned zone (UTC+8).
constexpr int64_t kMidnight = 1767628800;
// Row 23 mixes a card (type 13), a plain prop and a buff (type 14), while row 22 has a single
// prop. Card 24 has no row on purpose, for the cases where nothing can be found.
constexpr const char* kShop =
    R"({"shop":{"22":{"id":22,"rewards":[{"type":1,"id":5,"number":2}]},)"
    R"("23":{"id":23,"rewards":[{"type":13,"id":23,"number":1},{"type":1,"id":6,"number":3},{"type":14,"id":9,"number":1}]}}})";

// Works without a server: the player record is built by hand and shared with SelfPlayerInfo, so a
// change made through the player member is seen by the manager at once.
class MonthlyMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Registered<JCShop>(kShop));
        // The quick-clear allowance is 3 and the free time 1800. A daily reward is set for card 23
        // only, so card 22 can show the empty case.
        ASSERT_TRUE(Registered<JCNormal>(R"({"normal":{"monthcardspeedup":1800,"monthcardfast":3,)"
                                         R"("monthcardreward2":[{"type":1,"id":7,"number":4}]}})"));
        player = std::make_shared<CJsonPlayer>();
        player->base2 = std::make_shared<CJsonBase>();
        player->base2->level = 12;
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        // The clock stands on the first second of a local day, so one second less is already
        // yesterday.
        Utility::SetServerTime(kMidnight);
        mgr = MonthlyMgr::Instance();
    }
    // Only one test installs the port, but clearing it here keeps it from reaching the next test
    // even when that one fails halfway.
    void TearDown() override { MonthlyCardPort::Install(nullptr); }

    /// Gives card `id` the variable with these times.
    void Card(int32_t id, int64_t expire, int64_t last) {
        // A new variable replaces the card's earlier one, so nothing from the previous case is
        // left. Any id other than 23 and 24 falls to the plain "month_card" key.
        auto var = std::make_shared<CJsonVar>();
        var->expire_time = expire;
        var->last_time = last;
        const char* key = id == 23 ? "month_card_1" : id == 24 ? "month_card_2" : "month_card";
        player->time_vars.InsertOrAssign(key, var);
    }
    [[nodiscard]] int32_t Dot() const { return RedDotMgr::Instance()->GetCountFromType(MonthlyMgr::kMonthCardDot, ""); }

    // In a POSIX zone string the sign is reversed, so CST-8 is UTC+8. It stands above the harness
    // so that the zone is set before the harness is built and restored after it is gone.
    eng::test::ScopedTimeZone tz{"CST-8"};
    eng::test::EngineHarness h;
    std::shared_ptr<CJsonPlayer> player;
    MonthlyMgr* mgr = nullptr;
};

TEST_F(MonthlyMgrTest, ACardEndsOneSecondBeforeItsExpiryAndIsClaimedOncePerLocalDay) {
    struct Case {
        const char* what;
        int64_t expire;
        int64_t last;
        bool valid;
        bool claimable;
    };
    // A card is valid while now is before expire - 1: with an expiry of kMidnight + 1 that second
    // has already come, with kMidnight + 2 it has not. A claim is barred by the local date of the
    // last one, not by 24 hours, so a claim 60 s ago, before midnight, does not block today's.
    const Case cases[] = {
        {"one second before the expiry is already past", kMidnight + 1, 0, false, false},
        {"two seconds before the expiry", kMidnight + 2, 0, true, true},
        {"claimed at 23:59 local yesterday", kMidnight + 86400, kMidnight - 60, true, true},
        {"claimed at 00:00 today", kMidnight + 86400, kMidnight, true, false},
        {"claimed later today", kMidnight + 86400, kMidnight + 3600, true, false},
        {"expired and never claimed", kMidnight - 10, 0, false, false},
    };
    for (const Case& c : cases) {
        Card(MonthlyMgr::kMonthH, c.expire, c.last);
        EXPECT_EQ(mgr->IsMonthCardValid(MonthlyMgr::kMonthH), c.valid) << c.what;
        EXPECT_EQ(mgr->CheckTodayCanGetAward(MonthlyMgr::kMonthH), c.claimable) << c.what;
        // Card() writes the variable without telling anyone. The manager recounts its dot on this
        // event, so without it Dot() would show the previous case.
        CEventManager::FireEvent(EventSender(), CEvent::PlayerVarUpdateEnd());
        EXPECT_EQ(Dot(), c.claimable ? 1 : 0) << c.what;
    }
    EXPECT_FALSE(mgr->IsMonthCardValid(MonthlyMgr::kMonthF)) << "no variable";
    Card(MonthlyMgr::kMonthN, kMidnight + 86400, 0);
    Card(MonthlyMgr::kMonthF, kMidnight + 86400, 0);
    // Card 23 still holds the last case, expired, so it adds nothing and the two cards just given
    // make 2.
    mgr->InitActivity();
    EXPECT_EQ(Dot(), 2) << "one per claimable card";
}

TEST_F(MonthlyMgrTest, DaysLeftCountLocalCalendarDaysToTheLastValidSecond) {
    struct Case {
        int64_t expire;
        int32_t days;
    };
    // The day of expire - 1 is compared with today. For kMidnight + 86400 that is 23:59:59 today,
    // so 0; one second more gives tomorrow's midnight, so 1. A card that ended yesterday gives 0,
    // not -1.
    const Case cases[] = {{kMidnight + 3600, 0},
                          {kMidnight + 86400, 0},
                          {kMidnight + 86401, 1},
                          {kMidnight + 3 * 86400 + 5, 3},
                          {kMidnight - 5, 0}};
    for (const Case& c : cases) {
        Card(MonthlyMgr::kMonthN, c.expire, 0);
        EXPECT_EQ(mgr->GetRemainDays(MonthlyMgr::kMonthN), c.days) << c.expire - kMidnight;
    }
    Card(MonthlyMgr::kMonthN, kMidnight + 3600, 0);
    EXPECT_TRUE(mgr->IsMonthCardValid(MonthlyMgr::kMonthN)) << "expiring later today: no day left but valid";
    EXPECT_EQ(mgr->GetRemainDays(MonthlyMgr::kMonthF), 0) << "no variable";
}

TEST_F(MonthlyMgrTest, QuickRewardsLeaveOutTheCardAndBuffAndNeedMoreThanOneReward) {
    // Of row 23's three rewards, types 13 and 14 are dropped, which leaves prop 6.
    const auto quick = mgr->GetQuickAwards(MonthlyMgr::kMonthH);
    ASSERT_TRUE(quick);
    ASSERT_EQ(quick->size(), 1u);
    EXPECT_EQ((*quick)[0].id, 6);
    // Row 22's only reward is a plain prop that the type filter would keep, so it is the number of
    // rewards that rules it out.
    EXPECT_FALSE(mgr->GetQuickAwards(MonthlyMgr::kMonthN)) << "a one-reward row has none";
    EXPECT_FALSE(mgr->GetQuickAwards(MonthlyMgr::kMonthF)) << "no row";
    const auto day = mgr->GetDayAwards(MonthlyMgr::kMonthH);
    ASSERT_TRUE(day);
    EXPECT_EQ(day->at(0).id, 7);
    EXPECT_FALSE(mgr->GetDayAwards(MonthlyMgr::kMonthN)) << "no daily reward set";
}

TEST_F(MonthlyMgrTest, ThePortAnswersTheFreeTimeOfCard23WhileItRuns) {
    MonthlyMgr::InstallPort();
    EXPECT_EQ(MonthlyCardPort::Current()->GetFreeTime(), 0) << "no card";
    Card(MonthlyMgr::kMonthH, kMidnight + 86400, 0);
    NormalConfigMgr* normal = NormalConfigMgr::Instance();
    // Held here so that the settings can be taken away and put back. NormalConfigMgr is shared,
    // and the 1800 expected below comes from this table.
    std::shared_ptr<JCNormal> table = normal->_normalConfig;
    normal->_normalConfig = nullptr;
    EXPECT_EQ(MonthlyCardPort::Current()->GetFreeTime(), 0) << "no settings yet";
    normal->_normalConfig = table;
    EXPECT_EQ(MonthlyCardPort::Current()->GetFreeTime(), 1800) << "read again while the cached time is 0";
    EXPECT_TRUE(MonthlyCardPort::Current()->IsMonthCardValid(MonthlyMgr::kMonthH));
    // By now 1800 has been read and cached, so a 0 here shows that the card's validity is checked
    // before the cached time is used.
    Card(MonthlyMgr::kMonthH, kMidnight + 1, 0);
    EXPECT_EQ(MonthlyCardPort::Current()->GetFreeTime(), 0) << "ended";
}

TEST_F(MonthlyMgrTest, QuickClearNeedsTheLevelBelowTheBestLessTheAllowance) {
    auto var = std::make_shared<CJsonVar>();
    // Best levels are kept per id: 20006 has reached 10, and an id without an entry counts as 0.
    var->values = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
    var->values->InsertOrAssign(20006, 10);
    player->time_vars.InsertOrAssign("pve_max_lev", var);
    EXPECT_EQ(mgr->GetPveMaxLv(20006), 10);
    EXPECT_EQ(mgr->GetPveMaxLv(20007), 0);
    // The allowance is 3, so the level must be below 10 - 3 = 7: 6 passes and 7 does not. For
    // 20007 the bound is 0 - 3 = -3, and -3 is not below itself.
    EXPECT_TRUE(mgr->CheckCanQuickClean(20006, 6));
    EXPECT_FALSE(mgr->CheckCanQuickClean(20006, 7));
    EXPECT_FALSE(mgr->CheckCanQuickClean(20007, -3));
}

TEST_F(MonthlyMgrTest, TheArenaBonusIsWhatTheMapBuffsAddAndNeverLess) {
    EXPECT_EQ(mgr->GetMonthCardGX(100), 0) << "no buff adds nothing";
    ASSERT_TRUE(
        Registered<JCNonCombatBuff>(R"({"non_combat_buff":{"1":{"id":1,"buff_type":20,"buff_args":[1,5000]}}})"));
    // MapBuffMgr takes its buffs from a login message, so the test makes one with its own player
    // and leaves the fixture's record alone.
    auto login = std::make_shared<MsgRspLogin>();
    login->data = std::make_shared<MsgRspLogin::Data>();
    login->data->player = std::make_shared<CJsonPlayer>();
    auto buff = std::make_shared<CJsonMapBuff>();
    buff->id = 100;
    // Started 10 s ago with an hour to go, so the buff is running at the fixture's clock.
    buff->start = kMidnight - 10;
    buff->expire = kMidnight + 3600;
    login->data->player->buffs[1] = buff;
    MapBuffMgr::Instance()->InitByLogin(login);
    // The expected bonus is taken from MapBuffMgr, not written as a number, so the test fixes how
    // the two managers agree and not the buff's rate. The check that it exceeds 100 keeps the
    // comparison from passing as 0 == 0.
    const int32_t settled = MapBuffMgr::Instance()->ArenaSettlementCal(100);
    ASSERT_GT(settled, 100) << "the arena-honour buff raises the settlement";
    EXPECT_EQ(mgr->GetMonthCardGX(100), settled - 100);
}

TEST_F(MonthlyMgrTest, ThePopUpNeedsLevel10NoRunningCardAndNotShownToday) {
    struct Case {
        const char* what;
        int32_t level;
        bool card;
        bool shownToday;
        bool face;
    };
    const Case cases[] = {{"level 9", 9, false, false, false},
                          {"level 10", 10, false, false, true},
                          {"a card runs", 12, true, false, false},
                          {"shown today", 12, false, true, false}};
    for (const Case& c : cases) {  // the once-a-day flag is set by the last case only
        player->base2->level = c.level;
        // Drops the card of the case before. Otherwise "shown today" would be refused because of
        // the running card and the flag would go untested.
        player->time_vars.clear();
        if (c.card) {
            Card(MonthlyMgr::kMonthF, kMidnight + 86400, 0);
        }
        if (c.shownToday) {
            SelfPlayerInfo::Instance()->SetTodayDone(EDayOnceTimesType::MonthCardFace);
        }
        EXPECT_EQ(MonthlyMgr::Instance()->CanShowMonthCardFace(), c.face) << c.what;
    }
}

// The claim and the purchase reach the local server.
class MonthlyMgrServerTest : public ::testing::Test {
protected:
    // Here the player record comes from the login, unlike in the fixture above. The shop table is
    // registered first so that the purchase can find row 23.
    void SetUp() override {
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the tutorial
        ASSERT_TRUE(Registered<JCShop>(kShop));
        ASSERT_TRUE(net.Start("payment.json"));
        ASSERT_TRUE(net.LogIn());
    }
    eng::test::EngineHarness h;
    LocalServerLogin net{h};
};

TEST_F(MonthlyMgrServerTest, EachCardClaimsWithItsTypeAndAPurchaseReportsTheRow) {
    MonthlyMgr* mgr = MonthlyMgr::Instance();
    EXPECT_TRUE(mgr->IsMonthCardValid(MonthlyMgr::kMonthH)) << "the player holds card 23";
    // Cards 23 and 24 have claim types of their own; 22 and an unknown id such as 99 both go out
    // as type 0.
    const std::pair<int32_t, const char*> cases[] = {
        {23, R"({"type":1})"}, {24, R"({"type":2})"}, {22, R"({"type":0})"}, {99, R"({"type":0})"}};
    int replies = 0;
    for (const auto& [card, body] : cases) {
        // A callback with no message or no response adds nothing, so reaching 4 means that each
        // claim was really answered.
        mgr->MsgReqGetMonthlyReward(card, [&](const std::shared_ptr<CSTcpMsg>& m) { replies += m && m->Rsp ? 1 : 0; });
    }
    ASSERT_TRUE(net.Pump([&] { return replies == 4; })) << "claims may repeat while one waits";
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Bodies are read by the order of sending, which has to match the order of the table.
        EXPECT_EQ(net.Body("game.receiveMonthCardReward", i), cases[i].second) << cases[i].first;
    }
    // Forgets the host calls made so far, so the counts below cover the purchase alone.
    net.host->ClearCalls();
    mgr->ReqMonthly(MonthlyMgr::kMonthH);
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.shopPurchase") == 1; }));
    EXPECT_NE(net.Body("game.shopPurchase").find(R"("goodsId":23)"), std::string::npos)
        << net.Body("game.shopPurchase");
    ASSERT_EQ(net.host->CallCount("addCustomEvent"), 1u);
    // Takes the newest host call, so the custom event has to be the last one the purchase makes.
    const auto& args = net.host->Calls().back().args;
    EXPECT_EQ(std::get<std::string>(args.at(0)), "buyMonthCard");
    // The event's details are one flat list in which a name is followed by its value, here "id"
    // and then "23".
    EXPECT_EQ(std::get<std::vector<std::string>>(args.at(1)).at(0), "id");
    EXPECT_EQ(std::get<std::vector<std::string>>(args.at(1)).at(1), "23");
    mgr->ReqMonthly(MonthlyMgr::kMonthF);
    EXPECT_EQ(net.host->CallCount("addCustomEvent"), 1u) << "no row 24: nothing bought";
}

}  // namespace
}  // namespace wendle::test
