// The monthly sign-in page inside the activity center against the local server: the calendar it shares with the
// hall's dialog, its cumulative strip and bar, its buttons, the variable pushes it follows and its month-card button.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/center/UIActNewCenter.h"
#include "activities/ui/daily/UIActDailySign.h"
#include "activities/ui/events/daily_sign/DailySignFixture.h"
#include "engine/scene/Transform.h"
#include "support/ButtonPress.h"
#include "ui/framework/CUIManager.h"

namespace wendle::test::daily_sign {
namespace {

// Writes sign masks into the player's record, opens the activity center with the sign-in page
// attached, and reads the widgets back through the page's UILink. Changing the record does not
// redraw an open page; a push naming "sign" does, so the tests write first, push second and check
// last. Presses are judged at the local server, by counting the requests sent and reading their
// bodies.
constexpr int32_t kPageId = 20001;
// The masks in the tests are built around this day: UpTo(9) leaves today unsigned and UpTo(10)
// signs it.
constexpr int32_t kToday = 10;

class ActDailySignTest : public DailySignTest {
protected:
    /// Opens the activity center on the page and waits until its calendar is drawn.
    UIActDailySign* OpenPage() {
        // The second entry places the page under the center, and its id is the key Page() looks up
        // in FunAttachs().
        SetFunctions({{UIActNewCenter::kClassFL, 0, 1}, {kPageId, UIActNewCenter::kClassFL, 1, "UIActDailySign"}});
        mgr->OpenUI("UIActNewCenter", nullptr, false);
        // EXPECT records a timeout without ending the test, so callers must still check the
        // returned page for null.
        EXPECT_TRUE(Until([this] { return Page() && !Page()->Calendar().PointList().empty(); }));
        return Page();
    }
    // Null until the center exists and has attached the page, which lets Until poll it while the
    // center is still opening.
    UIActDailySign* Page() {
        UIActNewCenter* center = mgr->Get<UIActNewCenter>();
        if (!center || !center->FunAttachs().contains(kPageId)) {
            return nullptr;
        }
        return dynamic_cast<UIActDailySign*>(center->FunAttachs().at(kPageId).get());
    }
    // Null when the page or its UILink is missing. The label, button and bar helpers below
    // dereference the result directly, so they need an open page.
    template <class C>
    C* P(const char* name) {
        UIActDailySign* page = Page();
        UILink* link = page ? page->GameObject().GetComponent<UILink>() : nullptr;
        return link ? link->Get<C>(name) : nullptr;
    }
    std::string PageLabel() { return P<eng::Text>("txtSign")->text(); }
    bool PageSignEnabled() { return P<eng::Button>("btnSign")->interactable(); }
    float PageFill() { return P<eng::Image>("imgProgress")->fillAmount(); }
};

class ActDailySignStepsTest : public ActDailySignTest {
protected:
    // Set in the constructor because gtest runs it before SetUp, so the points are in place for
    // whatever SetUp does with them.
    ActDailySignStepsTest() { points = {3, 7, 14, 28}; }
};

TEST_F(ActDailySignStepsTest, ThePageSpreadsTheCumulativeCellsAndFillsTheBarByTheSignedDays) {
    Sign({{0, Days({1, 2, 3, 4, 5})}});
    UIActDailySign* page = OpenPage();
    ASSERT_NE(page, nullptr);
    const auto& cells = page->Calendar().PointList();
    ASSERT_EQ(cells.size(), 4u);
    const float xs[] = {-115, 0, 115, 230};
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_FLOAT_EQ(cells[i]->transform().LocalPosition().x, xs[i]) << i;
    }
    EXPECT_NEAR(PageFill(), 0.375, 1e-5) << "a quarter for day 3, then 2 of the 4 days to 7 over a quarter";
    EXPECT_EQ(page->Calendar().SignList().size(), 31u);

    Sign({{0, UpTo(28)}});
    // Moves the clock past the 28th, so that the 28 signed days are not ahead of today when the
    // page redraws.
    Utility::SetServerTime(kMay29);
    Pushed({"sign"});
    // Days 3, 7, 14 and 28 are all reached, giving four full quarters and no partial step.
    EXPECT_EQ(PageFill(), 1.0F);
}

TEST_F(ActDailySignTest, ThePagesSignButtonFollowsTheTableAndSendsItsRequest) {
    // Today is day 10 in each row. The value separates the last two rows: with the same mask, 1
    // still allows a second sign for day 10, while 0 leaves nothing to do.
    const struct {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> masks;
        int32_t value;
        const char* label;
        bool enabled;
        const char* sent;  ///< the body's day and type, or null for nothing sent
    } cases[] = {
        {"today to sign", {{0, UpTo(9)}}, 0, "T:monthlogin_5", true, R"("day":0,"type":1)"},
        {"signed once, double bought", {{0, UpTo(10)}}, 1, "T:monthlogin_5", true, R"("day":10,"type":1)"},
        {"signed once, no double", {{0, UpTo(10)}}, 0, "T:monthlogin_9", false, nullptr},
    };
    ASSERT_NE(OpenPage(), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sign(c.masks, c.value);
        Pushed({"sign"});
        EXPECT_EQ(PageLabel(), c.label);
        EXPECT_EQ(PageSignEnabled(), c.enabled);
        // The server's count runs on through the cases, so this is both the baseline and the
        // zero-based index of the next request's body.
        const size_t before = net.Sent("game.monthLoginSign");
        // The press must land even on the greyed button of the last case; what matters there is
        // that no request follows.
        ASSERT_TRUE(ui.Click(P<eng::Button>("btnSign")->GameObject(), ""));
        ASSERT_TRUE(Settled("game.monthLoginSign"));
        if (c.sent) {
            ASSERT_EQ(net.Sent("game.monthLoginSign"), before + 1);
            EXPECT_NE(net.Body("game.monthLoginSign", before).find(c.sent), std::string::npos);
        } else {
            EXPECT_EQ(net.Sent("game.monthLoginSign"), before);
        }
    }

    // Today doubled with two missed days: re-signs both at twice the cost, type 2.
    Sign({{0, UpTo(kToday) & ~Days({2, 4})}, {1, Days({kToday})}}, 1);
    Pushed({"sign"});
    EXPECT_EQ(PageLabel(), "T:monthlogin_6");
    EXPECT_TRUE(On(P<eng::Text>("txtDouble2")));
    EXPECT_FALSE(P<eng::Button>("btnDouble")->interactable());
    const size_t before = net.Sent("game.monthLoginSign");
    ASSERT_TRUE(ui.Click(P<eng::Button>("btnSign")->GameObject(), ""));
    // The paid re-sign shows its price in a dialog first, and the request is awaited after Button1
    // confirms it.
    const auto asked = dialogs->Of("open1");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].texts.at(1), "pay 20");
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.monthLoginSign") == before + 1; }));
    // The day is 0 rather than 2 or 4, as one request covers both missed days.
    EXPECT_NE(net.Body("game.monthLoginSign", before).find(R"("day":0,"type":2)"), std::string::npos);
    ASSERT_TRUE(Settled("game.monthLoginSign"));
}

TEST_F(ActDailySignTest, OnlyAPushOfSignRedrawsThePageAndAShorterMonthHidesTheLastCell) {
    Sign({{0, UpTo(9)}});
    UIActDailySign* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(PageLabel(), "T:monthlogin_5");
    Sign({{0, UpTo(10)}});
    // The record already says that today is signed, but this push names another variable, so the
    // old label has to stay.
    Pushed({"pass_progress"});
    EXPECT_EQ(PageLabel(), "T:monthlogin_5");
    Pushed({"sign"});
    EXPECT_EQ(PageLabel(), "T:monthlogin_9");

    const auto& cells = page->Calendar().SignList();
    ASSERT_EQ(cells.size(), 31u);
    Utility::SetServerTime(kJune10);
    Pushed({"sign"});
    // June has 30 days. The 31 cells built for May are kept, with index 30 (the 31st) hidden and
    // index 29 (the 30th) still shown.
    ASSERT_EQ(cells.size(), 31u);
    EXPECT_FALSE(On(cells[30].get()));
    EXPECT_TRUE(On(cells[29].get()));
}

TEST_F(ActDailySignTest, ThePagesMonthCardButtonOpensTheMonthCardDialog) {
    Sign({{0, UpTo(9)}});
    ASSERT_NE(OpenPage(), nullptr);
    ASSERT_TRUE(Press(ui, P<eng::Button>("btnMonthly")));
    EXPECT_TRUE(Until([this] { return mgr->Get("UIMonthlyPassDialog") != nullptr; }));
}

}  // namespace
}  // namespace wendle::test::daily_sign
