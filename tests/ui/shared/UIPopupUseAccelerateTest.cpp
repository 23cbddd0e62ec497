// The card speed-up pop-up: the first choice, the credit part, the count buttons and the trim,
// both confirmations, the missing-credits prompt and the close when the time runs out.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "app/Global.h"
#include "config/items/JCItemData.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeDialogs.h"
#include "support/UiDriver.h"
#include "ui/framework/PopupFixture.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIWaiting.h"
#include "ui/shared/UIPopupUseAccelerate.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

using Choice = std::tuple<int32_t, int32_t, bool>;

/// A bag whose goods count answers the two cards by id.
class CardBag final : public BagMgrPort {
public:
    // Any other goods type or id counts as 0, so only the two speed-up cards can be offered.
    int64_t AnyCredit() override { return credits; }
    int64_t GetGoodsCount(EType type, int32_t id) override {
        return type == EType::TYPE_ITEM && id == UIPopupUseAccelerate::kHourCardId     ? hours
               : type == EType::TYPE_ITEM && id == UIPopupUseAccelerate::kTenMinCardId ? tens
                                                                                       : 0;
    }
    // Answers true only for credits, and holding exactly the needed amount is enough. Each
    // question is counted, so a test can prove that none was asked.
    bool CheckResEnough(EType et, int64_t needV, int32_t id) override {
        (void)id;
        ++checks;
        return et == EType::TYPE_CREDIT && credits >= needV;
    }
    int64_t hours = 0;    ///< owned hour cards
    int64_t tens = 0;     ///< owned 10-minute cards
    int64_t credits = 0;  ///< owned credits
    int checks = 0;       ///< affordability checks asked
};

// Tests drive the pop-up by button name through `ui` and read the result from `got`, which gains
// one entry per callback. `got` lives through the whole test, so a test that loops over cases
// clears it before each one.
class UIPopupUseAccelerateTest : public PopupTest {
protected:
    // The default member initialisers have run before this body, so `bag` already exists when it
    // is installed. The three texts keep a `{0}` slot, which lets the tests tell the card,
    // remaining and credit lines apart by their prefix.
    UIPopupUseAccelerateTest() {
        texts.texts = {{"tcs_t2", "cards {0}"}, {"tcs_t3", "left {0}"}, {"tcs_t5", "credits {0}"}};
        BagMgrPort::Install(bag);
    }
    // Looks the pop-up up on each call instead of keeping a pointer, and gives null while there is
    // no current manager.
    static UIPopupUseAccelerate* P() {
        CUIManager* m = CUIManager::Current();
        return m ? m->Get<UIPopupUseAccelerate>() : nullptr;
    }
    static bool Shown() { return P() && P()->IsShow(); }
    // The bag is filled before Show because the first choice depends on what is owned. The wait
    // lasts until the pop-up shows and the waiting overlay is gone. A failed ASSERT leaves only
    // this helper, not the test that called it.
    void Open(int32_t rt, int64_t hours, int64_t tens) {
        bag->hours = hours;
        bag->tens = tens;
        UIPopupUseAccelerate::Show(rt, [this](int32_t h, int32_t m, bool c) { got.emplace_back(h, m, c); });
        ASSERT_TRUE(Until([] { return Shown() && !UIWaiting::isShow(); }));
    }
    static bool CreditsShown() { return P()->goCredits && P()->goCredits->ActiveSelf(); }
    bool Click(const std::string& button) { return ui.Click("UIPopupUseAccelerate/" + button); }

    eng::test::UiDriver ui{h};
    std::shared_ptr<CardBag> bag = std::make_shared<CardBag>();
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
    std::vector<Choice> got;
};

// The choice takes whole hours first, then ten-minute cards, without passing the time. For 8000 s
// that is 2 hours (7200 s) and one ten-minute card, 7800 s together, and credits price the last
// 200 s. For 3000 s no hour fits, so five ten-minute cards cover it exactly and the credit part
// stays hidden.
TEST_F(UIPopupUseAccelerateTest, TheFirstChoiceNeverExceedsTheTimeAndTheCreditPartPricesTheRest) {
    struct Case {
        const char* what;
        int32_t rt;
        int64_t hours, tens;
        int32_t sel1h, sel10m;
        bool credits;
    };
    const Case cases[] = {
        {"ten-minute cards cover it", 3000, 5, 5, 0, 5, false},
        {"too few cards", 5000, 0, 3, 0, 3, true},
        {"hours first", 8000, 5, 5, 2, 1, true},
        {"no cards", 700, 0, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.rt, c.hours, c.tens);
        EXPECT_EQ(P()->_sel1hCnt, c.sel1h);
        EXPECT_EQ(P()->_sel10mCnt, c.sel10m);
        EXPECT_EQ(P()->txtUse1hCnt->text(), std::to_string(c.sel1h));
        EXPECT_EQ(P()->txtUse10mCnt->text(), std::to_string(c.sel10m));
        EXPECT_EQ(P()->txt1hCnt->text(), "x" + std::to_string(c.hours));
        EXPECT_EQ(P()->txtRemainTime->text(), "left " + Utility::ToAllDayHourMin(c.rt));
        // Seconds the chosen cards take off: 3 ten-minute cards give 1800, so a time of 5000
        // leaves 3200 for credits.
        const int32_t cards = 3600 * c.sel1h + 600 * c.sel10m;
        // With no card chosen the line is empty rather than showing a zero time.
        EXPECT_EQ(P()->txtCardDecTime->text(), cards < 1 ? "" : "cards " + Utility::ToAllDayHourMin(cards));
        EXPECT_EQ(CreditsShown(), c.credits);
        if (c.credits) {
            EXPECT_EQ(P()->txtCreditsRemain->text(), "credits " + Utility::ToAllDayHourMin(c.rt - cards) + "\n");
            const int32_t price = Global::TimeToCredits(c.rt - cards);
            // The expected text comes from std::to_string, which writes no separators, so the
            // comparison holds only for prices below 1000.
            ASSERT_LT(price, 1000) << "written without a group separator";
            EXPECT_EQ(P()->txtCreditsFeeCnt->text(), std::to_string(price));
        }
        ASSERT_TRUE(Click("btnClose"));
        EXPECT_FALSE(Shown());
    }
    EXPECT_TRUE(got.empty()) << "closing calls nothing back";
}

// For 3000 s and five cards of each kind the pop-up starts at 0 hours and 5 tens. Two adds and two
// removals make it 2 and 3, and confirming trims that to one hour card, since 3600 s covers the
// time alone. In the second case the adds stop at the six owned, and all six are kept.
TEST_F(UIPopupUseAccelerateTest, CardConfirmationsTrimCardsTheTimeDoesNotNeed) {
    struct Case {
        const char* what;
        int64_t hours, tens;
        std::vector<const char*> clicks;
        Choice expected;
    };
    const Case cases[] = {
        {"two and three for 3000 s", 5, 5, {"btn1hAdd", "btn1hAdd", "btn10mDec", "btn10mDec"}, {1, 0, false}},
        {"six ten-minute cards stay six", 0, 6, {"btn10mAdd", "btn10mAdd"}, {0, 6, false}},
        {"counts clamp at zero", 1, 5, {"btn1hDec", "btn1hDec"}, {0, 5, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        got.clear();
        Open(3000, c.hours, c.tens);
        for (const char* b : c.clicks) {
            ASSERT_TRUE(Click(b));
        }
        ASSERT_TRUE(Click("btnUseCard"));
        // Comparing the whole list also proves that the callback ran exactly once.
        EXPECT_EQ(got, std::vector<Choice>{c.expected});
        EXPECT_FALSE(Shown());
    }
    // With nothing chosen the card button neither calls back nor closes, unlike in the cases
    // above.
    got.clear();
    Open(3000, 0, 0);
    ASSERT_TRUE(Click("btnUseCard"));
    EXPECT_TRUE(got.empty()) << "no cards chosen: nothing";
    EXPECT_TRUE(Shown());
}

// The flag in the result tells a credit confirmation from a card one. When the cards cover the
// whole time the flag is still true, but the bag is not asked about credits.
TEST_F(UIPopupUseAccelerateTest, TheCreditsButtonChecksCreditsOnlyForTimeTheCardsLeave) {
    Open(3000, 5, 5);
    ASSERT_TRUE(Click("btnUseCredits"));
    EXPECT_EQ(got, (std::vector<Choice>{{0, 5, true}}));
    EXPECT_EQ(bag->checks, 0) << "the cards cover the time";

    got.clear();
    // Three ten-minute cards take 1800 s off 5000 s, so the price is that of 3200 s. Holding
    // exactly this amount must pass.
    bag->credits = Global::TimeToCredits(3200);
    Open(5000, 0, 3);
    ASSERT_TRUE(Click("btnUseCredits"));
    EXPECT_EQ(got, (std::vector<Choice>{{0, 3, true}}));

    got.clear();
    // One credit less than the price is the smallest shortage, and it must lead to the prompt
    // instead of the callback.
    bag->credits = Global::TimeToCredits(3200) - 1;
    Open(5000, 0, 3);
    ASSERT_TRUE(Click("btnUseCredits"));
    EXPECT_TRUE(got.empty());
    // The prompt may take some frames to appear, so it is awaited before its button is pressed.
    ASSERT_TRUE(Until([] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); }));
    EXPECT_TRUE(Shown()) << "the prompt first";
    UIPopupDialog::Instance()->_DoClick(EButtonType::Button1);
    EXPECT_FALSE(Shown()) << "its button closes the pop-up";
    EXPECT_TRUE(P()->CloseWithoutBack) << "without restoring the dialogs behind it";
    ASSERT_EQ(dialogs->Of("open").size(), 1u);
    EXPECT_EQ(dialogs->Of("open")[0].texts, std::vector<std::string>{"UICharge"});
    EXPECT_EQ(dialogs->Of("open")[0].context->tabIndex, 0);
    EXPECT_TRUE(got.empty()) << "nothing confirmed";

    // The pay button goes the same way without a prompt: the pop-up closes and a second dialog
    // opens, which makes two in the running list.
    Open(5000, 0, 3);
    ASSERT_TRUE(Click("btnPay"));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(dialogs->Of("open").size(), 2u);
}

// Three seconds are short enough to run out inside Until. The first check makes sure the pop-up
// was open before, so the close really comes from the time ending.
TEST_F(UIPopupUseAccelerateTest, RunningOutOfTimeClosesWithoutACallback) {
    Open(3, 0, 0);
    EXPECT_TRUE(Shown());
    ASSERT_TRUE(Until([] { return !Shown(); }));
    EXPECT_TRUE(got.empty());
}

}  // namespace
}  // namespace wendle::test
