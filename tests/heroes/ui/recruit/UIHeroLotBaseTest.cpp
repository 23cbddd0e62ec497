// The standard recruitment page against the local server: the free block and its countdown, the discount block,
// the draws in their check order with the host report, the reply's steps, and a dead page's reply and timers.
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "guide/tutorial/GuideMgr.h"
#include "heroes/ui/recruit/HeroLotRules.h"
#include "heroes/ui/recruit/RecruitFixture.h"
#include "heroes/ui/recruit/UIHeroLotBase.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

// Runs on the standard rows alone. A variable set before Page() is there when the page first
// shows; one set afterwards needs a refresh call or a timer tick before the page reflects it.
class UIHeroLotBaseTest : public RecruitTest {
protected:
    void SetUp() override { StartOn(kStandardRows); }
    UIHeroLotBase* Page() { return Attach<UIHeroLotBase>("UIHeroLotBase"); }
};

// One state of the free variable and what the page must show for it. The free row allows 3 draws
// with a cool-down of 600 seconds. The button depends on the draws left and the countdown on the
// cool-down, so both can be on at once.
struct FreeCase {
    const char* name;
    int32_t used;       // the free variable's value; -1: no variable
    int64_t ago;        // seconds since its last use
    bool altarGuide;    // the altar tutorial runs
    bool enabled;       // btnFree
    const char* line;   // txtFreeConfine
    bool countdown;     // txtNextFree shown
    size_t interrupts;  // tutorial interrupts fired by two refreshes
};

TEST_F(UIHeroLotBaseTest, TheFreeBlockFollowsTheFreeVariable) {
    // With one draw used 100 seconds ago, 3 - 1 = 2 are left and 500 seconds remain, so the button
    // works while the countdown runs. At 700 seconds the cool-down is over and only the countdown
    // goes. With 5 used, 3 - 5 is held at 0.
    const FreeCase cases[] = {
        {"no variable", -1, 0, false, true, "free 3", false, 0},
        {"one used, cooled", 1, 700, false, true, "free 2", false, 0},
        {"one used, cooling", 1, 100, false, true, "free 2", true, 0},
        {"all used while cooling", 3, 100, false, false, "free 0", true, 0},
        {"none left in the altar tutorial", 3, 100, true, false, "free 0", true, 2},
        // The allowance lowered on the server below what was used leaves none, never a negative count.
        {"more used than allowed", 5, 100, false, false, "free 0", true, 0},
    };
    UIHeroLotBase* page = Page();
    ASSERT_NE(page, nullptr);
    for (const FreeCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.used < 0) {
            // A null value removes the variable, which differs from storing a zero. The page has
            // to read a missing variable as nothing used and show the full allowance.
            SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("lot_quota_1", nullptr);
        } else {
            SetVar("lot_quota_1", c.used, Now() - c.ago);
        }
        GuideMgr::Instance()->SetIsGuideHeroAltar(c.altarGuide);
        // The tap keeps counting across the cases, so the interrupts of this case are the
        // difference from here.
        const size_t before = tap.Count<CEvent::GuideInterrupt>();
        page->RefreshContent();
        // The second refresh shows that the interrupt is fired per refresh: two calls give the 2
        // expected in the tutorial case, and the other cases stay at 0.
        page->RefreshContent();
        EXPECT_EQ(Interactable(page->btnFree), c.enabled);
        EXPECT_EQ(TextOf(page->txtFreeConfine), c.line);
        EXPECT_EQ(Shown(page->txtNextFree), c.countdown);
        EXPECT_EQ(page->FreeTimerRunning(), c.countdown);
        EXPECT_EQ(tap.Count<CEvent::GuideInterrupt>() - before, c.interrupts);
    }
    // GuideMgr is a singleton, so a flag left on would carry the tutorial into later tests.
    GuideMgr::Instance()->SetIsGuideHeroAltar(false);
}

TEST_F(UIHeroLotBaseTest, TheFreeCountdownTicksAndRereadsTheVariableAtZero) {
    SetVar("lot_quota_1", 3, Now() - 597);  // 3 s left
    UIHeroLotBase* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page->txtNextFree), Utility::ToDHM(3));
    // Waiting for the first tick proves that the countdown is running before the variable changes
    // underneath it.
    ASSERT_TRUE(Until([&] { return TextOf(page->txtNextFree) == Utility::ToDHM(2); }));
    // The server lowers the variable when the refill is due; the tick at zero reads it again.
    SetVar("lot_quota_1", 2, Now() - 597);
    // The test calls no refresh here, so the block can only change through the page's own tick.
    // With 2 of 3 used, one draw is free again, the button comes back and the timer has stopped.
    ASSERT_TRUE(Until([&] { return !Shown(page->txtNextFree); }));
    EXPECT_EQ(TextOf(page->txtFreeConfine), "free 1");
    EXPECT_TRUE(Interactable(page->btnFree));
    EXPECT_FALSE(page->FreeTimerRunning());
}

// One state of the discount variable and its expected display. Unlike the free block, a running
// cool-down withdraws the offer altogether: goSale and goSingle swap, and exactly one of them is
// shown.
struct SaleCase {
    const char* name;
    int32_t used;      // the discount variable's value; -1: none
    int64_t ago;       // seconds since the last discounted draw
    bool sale;         // goSale shown (else goSingle)
    const char* line;  // txtSaleConfine while goSale shows
    bool countdown;    // txtNextSale shown
};

TEST_F(UIHeroLotBaseTest, TheDiscountBlockFollowsTheDiscountVariable) {
    // The discount allows 3 draws with a cool-down of 3600 seconds. One used 100 seconds ago
    // leaves 3500 to count down. With all 3 used no countdown shows, even during the cool-down,
    // because its end would bring no discount back.
    const SaleCase cases[] = {
        {"none used", -1, 0, true, "used 0/3", false},          {"one used, cooling", 1, 100, false, "", true},
        {"one used, cooled", 1, 4000, true, "used 1/3", false}, {"all used", 3, 4000, false, "", false},
        {"all used, cooling", 3, 100, false, "", false},
    };
    UIHeroLotBase* page = Page();
    ASSERT_NE(page, nullptr);
    const HeroLotSaleBlock& sale = page->Sale();
    for (const SaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.used < 0) {
            SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("lotdis_quota_2", nullptr);
        } else {
            SetVar("lotdis_quota_2", c.used, Now() - c.ago);
        }
        page->RefreshSingleScale();
        EXPECT_EQ(Shown(sale.goSale), c.sale);
        EXPECT_EQ(Shown(sale.goSingle), !c.sale);
        // The line is compared only while its block is visible; what the hidden label holds is not
        // part of the rule.
        if (c.sale) {
            EXPECT_EQ(TextOf(sale.txtSaleConfine), c.line);
        }
        EXPECT_EQ(Shown(sale.txtNextSale), c.countdown);
        EXPECT_EQ(sale.TimerRunning(), c.countdown);
        if (c.countdown) {
            EXPECT_EQ(TextOf(sale.txtNextSale), "sale in " + Utility::ToDayHourMin(3500));
        }
    }
}

TEST_F(UIHeroLotBaseTest, TheDiscountReturnsWhenItsCoolDownEnds) {
    SetVar("lotdis_quota_2", 1, Now() - 3598);  // 2 s left
    UIHeroLotBase* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Shown(page->Sale().goSingle));
    // No refresh is called: when the remaining 3600 - 3598 = 2 seconds run out, the page swaps the
    // blocks itself. The use still counts, hence "used 1/3".
    ASSERT_TRUE(Until([&] { return Shown(page->Sale().goSale); }));
    EXPECT_EQ(TextOf(page->Sale().txtSaleConfine), "used 1/3");
    EXPECT_FALSE(Shown(page->Sale().txtNextSale));
    EXPECT_FALSE(page->Sale().TimerRunning());
}

TEST_F(UIHeroLotBaseTest, ThePricesAndDailyLinesShowTheRows) {
    UIHeroLotBase* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page->txtSinglePrice), "100");
    // The full price of 100 appears on the plain single draw and again beside the discounted 50,
    // so both labels have to follow the same row.
    EXPECT_EQ(TextOf(page->txtSalePriceORI), "100");
    EXPECT_EQ(TextOf(page->txtSalePrice), "50");
    EXPECT_EQ(TextOf(page->txtThreePrice), "280");
    EXPECT_EQ(TextOf(page->txtSingleConfine), "today 0/999");
    EXPECT_EQ(TextOf(page->txtThreeConfine), "today 0/999");
}

// A tap goes through its steps in a fixed order: the draw's row, the bag, the credits, the report
// to the host, then the request. A draw stopped by one of the first three is therefore neither
// reported nor sent.
TEST_F(UIHeroLotBaseTest, AThreeDrawChecksBagAndCreditsThenSendsReportsAndShowsTheReply) {
    UIHeroLotBase* page = Page();
    ASSERT_NE(page, nullptr);
    // Reports are compared with this starting value, not with zero, so earlier ones do not matter.
    const int reported = ReportedDraws();
    ASSERT_TRUE(ui.Click("btnThree"));
    EXPECT_TRUE(Waiting("game.lottery"));
    // A second tap while the draw waits sends nothing; the host still hears of it.
    ASSERT_TRUE(ui.Click("btnThree"));
    // Both taps are reported but only one request is sent, because the report comes before the
    // check for a draw that is still waiting.
    EXPECT_EQ(ReportedDraws(), reported + 2);
    ASSERT_TRUE(net.Pump([&] { return Successes() == 1; }));
    EXPECT_EQ(net.Sent("game.lottery"), 1u);
    EXPECT_EQ(net.Body("game.lottery"), R"({"id":3,"times":1})");
    // The count rises with the successful reply and is kept per row: row 3 goes to 1 while the
    // single draw's row stays at 0.
    EXPECT_EQ(TextOf(page->txtThreeConfine), "today 1/999");
    EXPECT_EQ(TextOf(page->txtSingleConfine), "today 0/999");
    // The standard page features no hero, so no reward is framed and the id is 0.
    EXPECT_EQ(UIPopupReward::LightID(), 0);
    const UIPopupRewardData* shown = UIPopupReward::ShownData();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->bgType, EUIPopupRewardBgType::Gold);
    EXPECT_EQ(shown->titleType, EUIPopupRewardType::None);
    EXPECT_TRUE(shown->btnInfo.empty());
    ASSERT_EQ(shown->rewards.size(), 1u);
    EXPECT_EQ(shown->rewards.front().id, 16008);

    // The next turn refuses: its tip shows and the count stays.
    ASSERT_TRUE(ui.Click("btnThree"));
    ASSERT_TRUE(net.Pump([&] { return UIPopupTips::tips() == "T:error_tips_1234"; }));
    // The refused draw leaves the count at 1, since sending a request does not count as a draw.
    EXPECT_EQ(TextOf(page->txtThreeConfine), "today 1/999");
    EXPECT_EQ(Successes(), 1u);
}

TEST_F(UIHeroLotBaseTest, AFullBagOrTooFewCreditsSendNothing) {
    UIHeroLotBase* page = Page();
    ASSERT_NE(page, nullptr);
    std::vector<Hero> heroes;
    // Two places are too few for a draw of three, so the bag check stops it although places
    // remain. The ids start at 100 and differ for every hero.
    for (int i = 0; i < HeroMgr::Instance()->GetHeroBagSize() - 2; ++i) {
        heroes.push_back({100 + i, 1023, 1, 1, 0});
    }
    GiveHeroes(heroes);  // two places left
    const int reported = ReportedDraws();
    ASSERT_TRUE(ui.Click("btnThree"));
    const FakeDialogs::Call* ask = Last("open2");
    ASSERT_NE(ask, nullptr);
    // rfind with position 0 is a prefix test, so only the opening words are fixed and the rest of
    // the text may vary.
    EXPECT_EQ(ask->texts[1].rfind("expand for", 0), 0u) << ask->texts[1];
    EXPECT_FALSE(Waiting("game.lottery"));
    EXPECT_EQ(ReportedDraws(), reported);

    // One place is enough for a single draw (shown while the discount cools); 100 credits are not there.
    SetVar("lotdis_quota_2", 1, Now() - 100);
    page->RefreshSingleScale();
    // One credit short of the price of 100, the closest case that must fail.
    LogIn(R"("user":{"credits":99})", false);
    // The bag dialog from above is dropped, so the check below can only be met by a dialog from
    // the single draw.
    dialogs->calls.clear();
    ASSERT_TRUE(ui.Click("btnSingle"));
    EXPECT_FALSE(Waiting("game.lottery"));
    EXPECT_EQ(ReportedDraws(), reported);
    EXPECT_FALSE(dialogs->calls.empty()) << "the not-enough-credits dialog";
}

TEST_F(UIHeroLotBaseTest, TheDiscountedDrawPaysTheDiscountOrTheFullPriceWhenItIsZero) {
    UIHeroLotBase* page = Page();
    ASSERT_NE(page, nullptr);
    // 60 lies between the discount of 50 and the full price of 100, so the request goes out only
    // if the credit check uses the discounted price.
    LogIn(R"("user":{"credits":60})", false);
    ASSERT_TRUE(ui.Click("btnSale"));
    EXPECT_TRUE(Waiting("game.lottery")) << "60 credits pay the discount of 50";
    ASSERT_TRUE(net.Pump([&] { return Successes() == 1; }));
    // The discounted draw uses the same row 2 as the full-price one and raises the same daily
    // count. The body says nothing of a discount.
    EXPECT_EQ(net.Body("game.lottery"), R"({"id":2,"times":1})");
    EXPECT_EQ(TextOf(page->txtSingleConfine), "today 1/999");

    // A copy, so that changing the discount below leaves the manager's row as it is. A discount of
    // 0 means there is none, not a draw for nothing: the cost falls back to 100.
    JCLotteryData row = *LotteryMgr::Instance()->GetConfigFromType(2);
    EXPECT_EQ(hero_lot::DiscountCost(row).number, 50);
    row.discount = 0;
    EXPECT_EQ(hero_lot::DiscountCost(row).number, 100);
}

TEST_F(UIHeroLotBaseTest, TheDailyCountRestartsOnANewServerDay) {
    LotteryMgr::Instance()->AddTodayCountFromType(3);
    UIHeroLotBase* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page->txtThreeConfine), "today 1/999");
    // A step of 86400 seconds lands on the next day whatever the time is now. The stored count of
    // 1 belongs to the old day and reads as 0.
    Utility::SetServerTime(Now() + 86400);
    page->RefreshPrice();
    EXPECT_EQ(TextOf(page->txtThreeConfine), "today 0/999");
}

TEST_F(UIHeroLotBaseTest, AFreeDrawAdvancesTheAltarTutorialAndIsReported) {
    UIHeroLotBase* page = Page();
    ASSERT_NE(page, nullptr);
    GuideMgr::Instance()->SetIsGuideHeroAltar(true);
    // The tutorial has to be running and standing on the free step before the click. It advances
    // on the tap itself, as the event is already counted before the reply is pumped.
    GuideMgr::Instance()->SetGuideHeroAltarIndex(UIHeroLotBase::kGuideFreeStep);
    const int reported = ReportedDraws();
    ASSERT_TRUE(ui.Click("btnFree"));
    EXPECT_EQ(tap.Count<CEvent::GuideTriggerNext>(), 1u);
    EXPECT_EQ(ReportedDraws(), reported + 1) << "free draws are reported too";
    ASSERT_TRUE(net.Pump([&] { return Successes() == 1; }));
    EXPECT_EQ(net.Body("game.lottery"), R"({"id":1,"times":1})");
    GuideMgr::Instance()->SetIsGuideHeroAltar(false);
}

TEST_F(UIHeroLotBaseTest, AReplyAfterThePageIsGoneAndItsTimersDoNothing) {
    SetVar("lot_quota_1", 3, Now() - 100);
    SetVar("lotdis_quota_2", 1, Now() - 100);
    UIHeroLotBase* page = Page();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->FreeTimerRunning());
    ASSERT_TRUE(ui.Click("btnThree"));
    // Both countdowns and a draw are pending when the page goes. From here on `page` must not be
    // used.
    host->Dispose();
    h.Frame();
    ASSERT_TRUE(net.Pump([&] { return !Waiting("game.lottery"); }));
    // Long enough for a one-second timer to fire, had one been left running.
    Run(1.0);
    EXPECT_EQ(Successes(), 0u);
    // The reply did arrive, but today's count stays at 0, because it is the page's reply handling
    // that raises it.
    EXPECT_EQ(LotteryMgr::Instance()->GetTodayCountFromType(3), 0);
}

TEST_F(UIHeroLotBaseTest, HidingStopsTheCountdownsAndShowingRestartsThem) {
    // 500 and 3500 seconds are left, so neither countdown can end by itself during the test; only
    // hiding the page can stop them.
    SetVar("lot_quota_1", 3, Now() - 100);
    SetVar("lotdis_quota_2", 1, Now() - 100);
    UIHeroLotBase* page = Page();
    ASSERT_NE(page, nullptr);
    page->GameObject().SetActive(false);
    EXPECT_FALSE(page->FreeTimerRunning());
    EXPECT_FALSE(page->Sale().TimerRunning());
    page->GameObject().SetActive(true);
    EXPECT_TRUE(page->FreeTimerRunning());
    EXPECT_TRUE(page->Sale().TimerRunning());
}

/// The standard rows without the three-draw.
class UIHeroLotBaseNoThreeTest : public RecruitTest {
protected:
    // Row 3 is left out, so the page builds normally but its three-draw button has no row behind
    // it.
    void SetUp() override {
        StartOn(R"(
    "1": {"id": 1, "group": 1, "quotaRule": [1, 3, 0, 600], "cost": {"type": 61, "id": 0, "number": 0}},
    "2": {"id": 2, "group": 1, "cost": {"type": 61, "id": 0, "number": 100}})");
    }
};

TEST_F(UIHeroLotBaseNoThreeTest, ADrawWithoutItsRowIsInert) {
    auto* page = Attach<UIHeroLotBase>("UIHeroLotBase");
    ASSERT_NE(page, nullptr);
    const int reported = ReportedDraws();
    ASSERT_TRUE(ui.Click("btnThree"));
    EXPECT_FALSE(Waiting("game.lottery"));
    EXPECT_EQ(ReportedDraws(), reported);
    // With no row there is no hero count or price to check, so the tap ends before the bag and
    // credit checks.
    EXPECT_TRUE(dialogs->calls.empty()) << "no bag or credit dialog either";
}

}  // namespace
}  // namespace wendle::test
