// The monthly sign-in calendar against the local server, opened by name: the sign button's table and its three
// actions, the day and cumulative cells, the strip and its bar, a shorter month, the variable pushes, the fly-out, a
// player without the variable, and the close that ends it.
#include <any>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/events/common/RewardFlyOut.h"
#include "activities/ui/events/daily_sign/DailySignFixture.h"
#include "base/dialogs/UIMainPropMoveAnimation.h"
#include "config/items/JCItemData.gen.h"
#include "engine/scene/Transform.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "support/ButtonPress.h"
#include "ui/shared/HeroCardItem.h"
#include "ui/shared/UIPropItem.h"

namespace wendle::test::daily_sign {
namespace {

// Drives the sign-in dialog from a written "sign" variable to the request it sends, with label,
// cell and bar checks between. The variable goes straight into the player model, so it must be set
// before the dialog opens or be followed by a push of "sign" to redraw an open one. In its masks,
// key 0 holds the days signed and key 1 the days whose doubled reward was taken too, while the
// value 1 stands for the double being bought. kToday has to agree with the day in the fixture's
// server time, 10 May.
constexpr int32_t kToday = 10;

TEST_F(DailySignTest, TheSignButtonFollowsTodaysStateTheDoubleAndTheMissedDays) {
    // Each row pairs a variable with the button it must give. UpTo(9) is 511, which leaves bit 9
    // (day 10) clear, so today is unsigned and the request carries day 0. UpTo(10) is 1023: today
    // is signed, and with value 1 the second reward is asked for by its own number, day 10.
    const struct {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> masks;
        int32_t value;
        bool hasVar;
        const char* label;
        bool enabled;
        const char* sent;  ///< the body's day and type, or null for nothing sent
    } cases[] = {
        {"today to sign", {{0, UpTo(9)}}, 0, true, "T:monthlogin_5", true, R"("day":0,"type":1)"},
        {"signed once, double bought", {{0, UpTo(10)}}, 1, true, "T:monthlogin_5", true, R"("day":10,"type":1)"},
        {"signed once, no double", {{0, UpTo(10)}}, 0, true, "T:monthlogin_9", false, nullptr},
        {"no variable", {}, 0, false, "T:monthlogin_9", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.hasVar) {
            Sign(c.masks, c.value);
        } else {
            // Removes what the case before left in the player model, since all cases share one
            // login.
            NoSign();
        }
        // Sent counts over the whole test, so the count before the tap is also the index of the
        // body this case adds: 0 for the first case, 1 for the second.
        const size_t before = net.Sent("game.monthLoginSign");
        ASSERT_NE(OpenDialog(), nullptr);
        EXPECT_EQ(SignLabel(), c.label);
        EXPECT_EQ(SignEnabled(), c.enabled);
        // Enabled or not, the button is tapped: a disabled one sends nothing.
        ASSERT_TRUE(ui.Click("UIDailySignDialog/btnSign"));
        // Lets the reply arrive before the counts are compared and before the next case writes its
        // masks, which a late reply could disturb.
        ASSERT_TRUE(Settled("game.monthLoginSign"));
        const size_t after = net.Sent("game.monthLoginSign");
        if (c.sent) {
            ASSERT_EQ(after, before + 1);
            EXPECT_NE(net.Body("game.monthLoginSign", before).find(c.sent), std::string::npos)
                << net.Body("game.monthLoginSign", before);
        } else {
            EXPECT_EQ(after, before);
        }
        ASSERT_TRUE(ui.Click("UIDailySignDialog/btnClose"));
        // The close is checked after a frame, and the instance must be gone so that the next case
        // opens a new dialog on its own variable.
        h.Frame();
        ASSERT_EQ(UIDailySignDialog::Instance(), nullptr);
    }
}

TEST_F(DailySignTest, TodayDoubledWithThreeMissedDaysReSignsThemAllAtThreeTimesTheCost) {
    // Days 2, 4 and 6 were missed; today is signed and doubled.
    const std::vector<std::pair<int32_t, int32_t>> missed = {{0, UpTo(10) & ~Days({2, 4, 6})}, {1, Days({kToday})}};
    // The mask for key 0 is 1023 without 2 + 8 + 32, that is 981, and key 1 has only bit 9 (512).
    // With today fully taken, the button is left with the missed days.
    Sign(missed, 1);
    ASSERT_NE(OpenDialog(), nullptr);
    EXPECT_EQ(SignLabel(), "T:monthlogin_6");
    EXPECT_TRUE(SignEnabled());
    // The list counts from 0, so day 4 sits at index 3.
    UIDailySignItem* day4 = UIDailySignDialog::Instance()->SignList().at(3).get();
    ASSERT_NE(day4, nullptr);
    EXPECT_TRUE(On(day4->_txtRepair.get()));
    EXPECT_EQ(day4->_txtRepair->text(), "T:newyear_login_6");
    EXPECT_TRUE(On(day4->_btnSign.get()));
    EXPECT_TRUE(On(day4->_imgDoneMask.get()));
    UIDailySignItem* today = UIDailySignDialog::Instance()->SignList().at(kToday - 1).get();
    EXPECT_TRUE(On(today->_imgDone.get()));
    EXPECT_FALSE(On(today->_btnSign.get()));

    ASSERT_TRUE(ui.Click("UIDailySignDialog/btnSign"));
    const auto asked = dialogs->Of("open1");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].texts.at(1), "pay 30") << "3 x the re-sign price of 10";
    EXPECT_EQ(net.Sent("game.monthLoginSign"), 0u) << "nothing before the confirmation";
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.monthLoginSign") == 1; }));
    // Day 0 with type 2 covers every missed day in one request; a single cell sends its own day
    // instead, as checked below.
    EXPECT_NE(net.Body("game.monthLoginSign").find(R"("day":0,"type":2)"), std::string::npos);
    ASSERT_TRUE(Settled("game.monthLoginSign"));

    // A missed day's own cell re-signs that day alone.
    Sign(missed, 1);
    // Sign put the three missed days back over whatever the reply changed; this push makes the
    // open dialog redraw from them. The pointer day4 stays usable because a redraw reuses the
    // cells.
    Pushed({"sign"});
    ASSERT_TRUE(Press(ui, day4->_btnSign));
    ASSERT_EQ(dialogs->Of("open1").size(), 2u);
    EXPECT_EQ(dialogs->Of("open1")[1].texts.at(1), "pay 10");
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.monthLoginSign") == 2; }));
    // Index 1 is the second request, as the one for all missed days was index 0.
    EXPECT_NE(net.Body("game.monthLoginSign", 1).find(R"("day":4,"type":2)"), std::string::npos);
}

TEST_F(DailySignTest, TodaysCellSignedOnceWithoutTheDoubleOffersTheDouble) {
    // The value is left at 0, so the double is not bought and today's cell has to offer it.
    Sign({{0, UpTo(10)}});
    ASSERT_NE(OpenDialog(), nullptr);
    UIDailySignItem* today = UIDailySignDialog::Instance()->SignList().at(kToday - 1).get();
    ASSERT_NE(today, nullptr);
    EXPECT_TRUE(On(today->_imgDoneMask.get()));
    EXPECT_TRUE(On(today->_imgAgain.get()));
    EXPECT_TRUE(On(today->_btnSign.get()));
    EXPECT_FALSE(On(today->_imgDone.get()));
    ASSERT_TRUE(Press(ui, today->_btnSign));
    const auto asked = dialogs->Of("open1");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].texts.at(1), "double 300");
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.buyMonthLoginDouble") == 1; }));

    // The purchase's push sets the double: the button greys and today's second reward can be taken.
    ASSERT_TRUE(net.Pump([&] { return !W<eng::Button>("btnDouble")->interactable(); }));
    EXPECT_TRUE(On(W<eng::Text>("txtDouble2")));
    EXPECT_FALSE(On(W<eng::Text>("txtDouble")));
    EXPECT_FALSE(On(W<eng::Text>("txtPrice")));
    EXPECT_EQ(SignLabel(), "T:monthlogin_5");
    EXPECT_FALSE(On(today->_imgDoneMask.get())) << "with the double the mask goes";
}

TEST_F(DailySignTest, CumulativeCellsSpreadOverTheStripAndTheBarFollowsTheSignedDays) {
    Sign({{0, UpTo(10)}});
    ASSERT_NE(OpenDialog(), nullptr);
    const auto& points = UIDailySignDialog::Instance()->PointList();
    ASSERT_EQ(points.size(), 4u);
    // Four cells stand 115 apart with the last at 230, so the strip runs from -230 and each cell
    // marks the end of its quarter.
    const float xs[] = {-115, 0, 115, 230};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(points[i]->transform().LocalPosition().x, xs[i]) << i;
        EXPECT_EQ(points[i]->_txtNumber->text(), std::to_string(7 * (i + 1)));
    }
    EXPECT_TRUE(On(points[0]->_btnSign.get())) << "7 days reached: claimable";
    EXPECT_FALSE(On(points[1]->_btnSign.get())) << "14 not reached";
    EXPECT_FALSE(On(points[0]->_txtRepair.get()));
    // Each cumulative day owns a quarter of the bar, filled in proportion between its neighbours:
    // 10 days give 0.25 for the first 7 and 3/7 of the next 0.25, about 0.357.
    EXPECT_NEAR(Fill(), 0.357, 0.001);
    ASSERT_TRUE(Press(ui, points[0]->_btnSign));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.monthLoginSign") == 1; }));
    EXPECT_NE(net.Body("game.monthLoginSign").find(R"("day":7,"type":3)"), std::string::npos);
    ASSERT_TRUE(Settled("game.monthLoginSign"));

    const struct {
        const char* name;
        int64_t now;
        int32_t days;
        float fill;
    } bars[] = {{"all 28", kMay29, UpTo(28), 1.0F}, {"none", kMay10, 0, 0.0F}};
    // The server time moves before the dialog opens, as 28 signed days need a date past the 28th.
    // With no day signed the bar must be exactly empty and still a finite number.
    for (const auto& b : bars) {
        SCOPED_TRACE(b.name);
        ASSERT_TRUE(ui.Click("UIDailySignDialog/btnClose"));
        h.Frame();
        Utility::SetServerTime(b.now);
        Sign({{0, b.days}});
        ASSERT_NE(OpenDialog(), nullptr);
        EXPECT_TRUE(std::isfinite(Fill()));
        EXPECT_NEAR(Fill(), b.fill, 1e-5);
    }
}

class DailySignRepeatedDayTest : public DailySignTest {
protected:
    // The points must be set in the constructor because SetUp builds the month table from them.
    // The repeated 7 gets a row of its own there, 561 for May and 661 for June.
    DailySignRepeatedDayTest() { points = {7, 7}; }
};

TEST_F(DailySignRepeatedDayTest, TwoCumulativeRowsOfTheSameDayKeepTheBarFinite) {
    Sign({{0, UpTo(3)}});
    ASSERT_NE(OpenDialog(), nullptr);
    ASSERT_EQ(UIDailySignDialog::Instance()->PointList().size(), 2u);
    // Two rows share the bar, half each, and 3 of the first 7 days fill 3/7 of the first half,
    // about 0.214.
    EXPECT_NEAR(Fill(), 0.5F * 3.0F / 7.0F, 1e-5);
    Sign({{0, UpTo(9)}});
    Pushed({"sign"});
    // The second segment runs from day 7 to day 7, so a plain proportion would divide by zero.
    EXPECT_EQ(Fill(), 1.0F) << "the second row of day 7 has no length: passed with the first";
}

TEST_F(DailySignTest, AShorterMonthHidesTheLastCellAndOnlyAPushOfSignRedraws) {
    Sign({{0, UpTo(9)}});
    ASSERT_NE(OpenDialog(), nullptr);
    // A reference to the dialog's own list, so the checks after each push see its current cells.
    const auto& cells = UIDailySignDialog::Instance()->SignList();
    ASSERT_EQ(cells.size(), 31u);
    EXPECT_TRUE(On(cells[30].get()));

    // Signed meanwhile: a push of other variables changes no widget.
    Sign({{0, UpTo(10)}});
    Pushed({"pass_progress", "qg_20039"});
    // The label still shows the state before day 10 was signed, though the player model already
    // holds the new mask.
    EXPECT_EQ(SignLabel(), "T:monthlogin_5");
    EXPECT_TRUE(On(cells[kToday - 1]->_btnSign.get()));
    EXPECT_FALSE(On(cells[kToday - 1]->_imgAgain.get()));
    Pushed({"sign"});
    EXPECT_EQ(SignLabel(), "T:monthlogin_9");
    EXPECT_TRUE(On(cells[kToday - 1]->_imgAgain.get()));

    // June has 30 days: the cell of day 31 goes, the cells are reused.
    Utility::SetServerTime(kJune10);
    Pushed({"sign"});
    ASSERT_EQ(cells.size(), 31u);
    // The fixture's June table does have a row for day 31 (id 631), so the cell goes because of
    // the month's length and not for want of a row.
    EXPECT_FALSE(On(cells[30].get()));
    EXPECT_TRUE(On(cells[29].get()));
}

TEST_F(DailySignTest, APlayerWithoutTheVariableSeesNoCellButtonADisabledSignAndAnEmptyBar) {
    NoSign();
    ASSERT_NE(OpenDialog(), nullptr);
    for (const auto& cell : UIDailySignDialog::Instance()->SignList()) {
        EXPECT_FALSE(On(cell->_btnSign.get()));
    }
    for (const auto& cell : UIDailySignDialog::Instance()->PointList()) {
        EXPECT_FALSE(On(cell->_btnSign.get()));
    }
    EXPECT_EQ(SignLabel(), "T:monthlogin_9");
    EXPECT_FALSE(SignEnabled());
    EXPECT_EQ(Fill(), 0.0F);
}

TEST_F(DailySignTest, ASignReplyFliesEachRewardAHeroCardAsItsCard) {
    auto reward = [](int32_t type, int64_t number) {
        auto r = std::make_shared<JCItemData>();
        r->type = type;
        r->id = 1;
        r->number = number;
        return r;
    };
    const std::vector<std::shared_ptr<JCItemData>> rewards = {reward(61, 5), reward(81, 1)};
    // The second argument is the point the rewards start from; its x of 3 is looked for in the
    // moves below.
    const auto moves = RewardFlyOut::Moves(rewards, {3, 4});
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0]->type, EType::TYPE_CREDIT);
    EXPECT_EQ(moves[1]->type, EType::TYPE_HERO_CARD);
    EXPECT_EQ(moves[1]->startPos.x, 3);
    // The pointer form of any_cast gives null on another type instead of throwing, so the same
    // call also proves that the credit reward carries no hero card.
    EXPECT_TRUE(std::any_cast<std::shared_ptr<HeroCardModel>>(&moves[1]->showData)) << "flies as a hero card";
    EXPECT_FALSE(std::any_cast<std::shared_ptr<HeroCardModel>>(&moves[0]->showData));

    Sign({{0, UpTo(9)}});
    ASSERT_NE(OpenDialog(), nullptr);
    CEventManager::FireEvent(
        EventSender(), CEvent::DailySignSuccess(std::make_shared<std::vector<std::shared_ptr<JCItemData>>>(rewards)));
    EXPECT_FLOAT_EQ(UIMainPropMoveAnimation::GapTime(), 0.05F);
    // The animation is waited for over frames, as it need not exist as soon as the event returns.
    ASSERT_TRUE(Until([] { return UIMainPropMoveAnimation::instance() != nullptr; }));
    CEventManager::FireEvent(EventSender(), CEvent::DailySignSuccess(nullptr));  // no rewards: nothing
}

TEST_F(DailySignTest, TheMonthCardButtonOpensTheMonthCardDialog) {
    Sign({{0, UpTo(9)}});
    ASSERT_NE(OpenDialog(), nullptr);
    ASSERT_TRUE(ui.Click("UIDailySignDialog/btnMonthly"));
    // The dialog is looked up by name in the manager, which may take some frames to open it.
    EXPECT_TRUE(Until([this] { return mgr->Get("UIMonthlyPassDialog") != nullptr; }));
}

}  // namespace
}  // namespace wendle::test::daily_sign
