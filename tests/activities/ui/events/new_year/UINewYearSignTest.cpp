// The new-year sign-in calendar against the local server, opened by name: the starting page by the week of the
// period, the paging buttons of long and short calendars, the cells of every state with their buttons, the
// variable pushes, local midnight, the fly-out and badges of a sign, and a calendar the table lacks.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/NewYearMgr.h"
#include "activities/ui/events/new_year/NewYearSignFixture.h"
#include "base/dialogs/UIMainPropMoveAnimation.h"
#include "config/items/JCItemData.gen.h"
#include "engine/app/Files.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "player/RedDotMgr.h"
#include "support/ButtonPress.h"
#include "support/EngineHarness.h"
#include "support/TestPaths.h"

namespace wendle::test::new_year {
namespace {

/// The days the seven cells show, 0 for a hidden cell.
std::vector<int32_t> ShownDays(NewYearSignTest& t) {
    // Walks cell positions 1 to 7, not day numbers, so the result keeps the left-to-right order. A
    // missing cell, an inactive one and one without a config all give 0, which lets a short week
    // be compared with a padded Range.
    std::vector<int32_t> days;
    for (int32_t i = 1; i <= UINewYearSign::kCells; ++i) {
        UINewYearSignItem* cell = t.CellAt(i);
        days.push_back(cell && cell->GameObject().ActiveSelf() && cell->Config() ? cell->Config()->day : 0);
    }
    return days;
}

/// Whether `body` holds every one of `parts`.
bool HasAll(const std::string& body, std::initializer_list<const char*> parts) {
    // Plain substring search, so the order of the JSON fields in the body does not matter. An
    // empty list of parts gives true.
    for (const char* p : parts) {
        if (body.find(p) == std::string::npos) {
            return false;
        }
    }
    return true;
}

// The days from `from` to `to`, both included, padded with 0 to the seven entries ShownDays
// returns: Range(1, 5) gives 1, 2, 3, 4, 5, 0, 0. A span longer than seven days is not cut.
std::vector<int32_t> Range(int32_t from, int32_t to) {
    std::vector<int32_t> out;
    for (int32_t d = from; d <= to; ++d) {
        out.push_back(d);
    }
    while (out.size() < 7) {
        out.push_back(0);
    }
    return out;
}

// Each row pairs a calendar length and a server time with the expected page. Day 7 still belongs
// to page 0 and day 8 starts page 1. Day 15 would fall on a third page that 14 rows do not have,
// so page 0 is expected there, as it is for a time before the start.
TEST_F(NewYearSignTest, TheDialogOpensOnTheWeekOfThePeriodAndPagesOnlyThroughWholeWeeks) {
    const struct {
        const char* name;
        int32_t rows;
        int64_t now;
        int32_t page;
        std::vector<int32_t> days;
        bool left;
        bool right;
    } cases[] = {
        {"14 rows, day 7", 14, Noon(7), 0, Range(1, 7), false, true},
        {"14 rows, day 8", 14, Noon(8), 1, Range(8, 14), true, false},
        {"14 rows, day 15", 14, Noon(15), 0, Range(1, 7), false, true},
        {"14 rows, day 30", 14, Noon(30), 0, Range(1, 7), false, true},
        {"10 rows, day 9: one page, days 8 to 10 never shown", 10, Noon(9), 0, Range(1, 7), false, false},
        {"5 rows", 5, Noon(3), 0, Range(1, 5), false, false},
        {"a start after now", 14, kStart - 9 * kDay, 0, Range(1, 7), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The calendar, the time and the sign-in state are set before the dialog opens, because
        // the starting page is checked right after the opening.
        UseCalendar(c.rows);
        Utility::SetServerTime(c.now);
        Sign(0);
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(Dialog()->Page(), c.page);
        // The hidden tail counts too: with 5 rows the last two cells must read 0.
        EXPECT_EQ(ShownDays(*this), c.days);
        EXPECT_EQ(On(W("btnLeft")), c.left);
        EXPECT_EQ(On(W("btnRight")), c.right);
        ASSERT_TRUE(ui.Click("UINewYearSign/btnClose"));
        // The click is followed by one frame before the dialog is checked for being hidden. The
        // instance stays, so the next case opens the same dialog again and must not inherit its
        // page.
        h.Frame();
        EXPECT_FALSE(Shown());
        EXPECT_NE(Dialog(), nullptr) << "closing keeps the dialog for the next opening";
    }
}

// Walks a calendar of several pages from end to end. The ends are checked by the buttons being
// hidden, since a hidden button cannot be clicked to prove that the page stays.
TEST_F(NewYearSignTest, LeftAndRightStopAtTheEndsOfTheCalendar) {
    // 21 rows make three whole weeks, so the pages run from 0 to 2. Day 2 starts on page 0.
    UseCalendar(21);
    Utility::SetServerTime(Noon(2));
    Sign(0);
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(On(W("btnLeft"))) << "no left on page 0";
    EXPECT_EQ(Dialog()->Page(), 0);
    ASSERT_TRUE(ui.Click("UINewYearSign/btnRight"));
    EXPECT_EQ(Dialog()->Page(), 1);
    EXPECT_EQ(ShownDays(*this), Range(8, 14));
    EXPECT_TRUE(On(W("btnLeft")));
    ASSERT_TRUE(ui.Click("UINewYearSign/btnRight"));
    EXPECT_EQ(Dialog()->Page(), 2);
    EXPECT_FALSE(On(W("btnRight")));
    EXPECT_EQ(Dialog()->Page(), 2) << "no right on the last page";
    ASSERT_TRUE(ui.Click("UINewYearSign/btnLeft"));
    EXPECT_EQ(Dialog()->Page(), 1);

    // A calendar shorter than a week has no page to go to either way.
    UseCalendar(5);
    // The dialog still stands on page 1 of the long calendar here. Closing and reopening it must
    // bring page 0, so the old page may not survive a change to a calendar without a second page.
    Sign(0);
    ASSERT_TRUE(ui.Click("UINewYearSign/btnClose"));
    h.Frame();
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(On(W("btnLeft")));
    EXPECT_FALSE(On(W("btnRight")));
    EXPECT_EQ(Dialog()->Page(), 0);
    EXPECT_EQ(ShownDays(*this), Range(1, 5));
}

// Three openings in a row on one dialog, each depending on the page the one before left behind: a
// normal one, one without the variable, and one whose variable has no start.
TEST_F(NewYearSignTest, WithoutAStartTheFirstPageShowsAndWithoutTheVariableThePageStays) {
    UseCalendar(14);
    // Day 9 lies in the second week, so the dialog stands on page 1. From there a kept page and a
    // page reset to 0 can be told apart.
    Utility::SetServerTime(Noon(9));
    Sign(0);
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Dialog()->Page(), 1);
    ASSERT_TRUE(ui.Click("UINewYearSign/btnClose"));
    h.Frame();

    NoSign();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Dialog()->Page(), 1) << "no variable: the page of the last showing";
    for (int32_t i = 1; i <= 7; ++i) {
        EXPECT_EQ(CellAt(i)->_txtClaim->text(), "") << "state Unknown has no label";
    }
    ASSERT_TRUE(ui.Click("UINewYearSign/btnClose"));
    h.Frame();

    // The capture begins just before the third opening, so the message it is searched for cannot
    // stem from the first two.
    eng::test::LogCapture log;
    // The variable exists again but carries no start time, which must move the page from 1 back to
    // 0 instead of keeping it.
    Sign(0, std::nullopt);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Dialog()->Page(), 0);
    EXPECT_TRUE(log.Contains("no start time"));
}

TEST_F(NewYearSignTest, EachCellShowsItsStateAndItsButtonSignsTodayOrReSignsAMissedDay) {
    // Day 1 signed, day 2 missed, day 3 today, days 4 to 7 to come.
    Sign(Days({1}));
    ASSERT_NE(Open(), nullptr);
    // One row per state: signed, missed, today and to come. The mask column also serves for the
    // done mark, which must be visible together with the mask.
    const struct {
        int32_t day;
        const char* claim;
        const char* background;
        bool button;
        bool mask;
    } looks[] = {
        {1, "T:newyear_login_5", "ui_cjhd_qd_bg_07", false, true},
        {2, "T:newyear_login_6", "ui_cjhd_qd_bg_03", true, false},
        {3, "T:newyear_login_4", "ui_cjhd_qd_bg_03", true, false},
        {4, "T:newyear_login_7", "ui_cjhd_qd_bg_03", false, false},
    };
    for (const auto& l : looks) {
        SCOPED_TRACE(l.day);
        // On page 0 the cell position equals the day, so the day can be used to find the cell.
        UINewYearSignItem* cell = CellAt(l.day);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->_txtClaim->text(), l.claim);
        EXPECT_EQ(SpriteOf(cell->_imgBackground.get()), l.background);
        EXPECT_EQ(On(cell->_btnSign.get()), l.button);
        EXPECT_EQ(On(cell->_imgMask.get()), l.mask);
        EXPECT_EQ(On(cell->_imgDone.get()), l.mask);
        EXPECT_FALSE(On(cell->_txtRepair.get()));
        // Day 1 falls on the 10th, so the label is "5/10" for day 1 and "5/13" for day 4. The
        // rewards are numbered by day as well, which makes a cell filled from the wrong row show
        // up here.
        EXPECT_EQ(cell->_txtDay->text(), "5/" + std::to_string(9 + l.day));
        EXPECT_EQ(cell->_txtNumber->text(), "x" + std::to_string(l.day));
    }

    // A future day shows no button to sign with.
    ASSERT_TRUE(CellAt(4)->_btnSign);
    EXPECT_FALSE(On(CellAt(4)->_btnSign.get()));
    // Today: type 1, day 0. The reply's push signs day 3 and the cell redraws.
    ASSERT_TRUE(Press(ui, CellAt(3)->_btnSign));
    // The click alone does not prove a request, so the network is pumped until the server has
    // counted one.
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.normalLoginSign") == 1; }));
    EXPECT_TRUE(HasAll(net.Body("game.normalLoginSign"), {R"("type":1)", R"("groupId":20040)", R"("day":0)"}))
        << net.Body("game.normalLoginSign");
    // The label changes with the push that follows the request, so it is awaited rather than read
    // at once.
    ASSERT_TRUE(net.Pump([&] { return CellAt(3)->_txtClaim->text() == "T:newyear_login_5"; }));
    // The first request must be settled before day 2 is signed, because both signs use the same
    // message name.
    ASSERT_TRUE(Settled("game.normalLoginSign"));

    // The missed day asks for its price first.
    ASSERT_TRUE(Press(ui, CellAt(2)->_btnSign));
    const auto asked = dialogs->Of("open1");
    ASSERT_EQ(asked.size(), 1u);
    // Only the beginning of the question is compared: rfind with position 0 matches just at the
    // start of the text.
    EXPECT_EQ(asked[0].texts.at(1).rfind("pay 20", 0), 0u) << asked[0].texts.at(1);
    // The one request counted here is the sign of day 3 from above.
    EXPECT_EQ(net.Sent("game.normalLoginSign"), 1u) << "nothing before the confirmation";
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.normalLoginSign") == 2; }));
    // Index 1 picks the second request. A re-sign is type 2 and names its day, while today's sign
    // was type 1 with day 0.
    EXPECT_TRUE(HasAll(net.Body("game.normalLoginSign", 1), {R"("type":2)", R"("groupId":20040)", R"("day":2)"}))
        << net.Body("game.normalLoginSign", 1);
    ASSERT_TRUE(net.Pump([&] { return CellAt(2)->_txtClaim->text() == "T:newyear_login_5"; }));
}

// Day 3 can be signed and day 4 is still to come, so the two cells cover two different label
// colours.
TEST_F(NewYearSignTest, ACellWithoutABackgroundColoursItsLabel) {
    Sign(Days({1}));
    ASSERT_NE(Open(), nullptr);
    const struct {
        int32_t day;
        eng::Color colour;
    } cells[] = {{3, {40 / 255.0F, 138 / 255.0F, 65 / 255.0F, 1}}, {4, {120 / 255.0F, 89 / 255.0F, 88 / 255.0F, 1}}};
    for (const auto& c : cells) {
        UINewYearSignItem* cell = CellAt(c.day);
        // Taking the background away and setting the same config again makes the cell redraw along
        // the path that has no sprite to show the state with.
        cell->_imgBackground = nullptr;
        cell->SetConfig(cell->Config());
        const eng::Color got = cell->_txtClaim->color();
        EXPECT_NEAR(got.r, c.colour.r, 1e-5) << c.day;
        EXPECT_NEAR(got.g, c.colour.g, 1e-5) << c.day;
        EXPECT_NEAR(got.b, c.colour.b, 1e-5) << c.day;
    }
}

// Every step first changes the sign-in data and then checks the label, so an old label proves that
// the change alone redraws nothing and that the trigger does.
TEST_F(NewYearSignTest, OnlyAPushOfTheSignInVariableOrLocalMidnightRedraws) {
    Sign(Days({1}));
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(CellAt(3)->_txtClaim->text(), "T:newyear_login_4");

    Sign(Days({1, 3}));
    Pushed({"qg_20039"});
    EXPECT_EQ(CellAt(3)->_txtClaim->text(), "T:newyear_login_4") << "another variable redraws nothing";
    // The data has been the same since before the previous push, so the new label comes from this
    // variable's name alone.
    Pushed({"sign_20040"});
    EXPECT_EQ(CellAt(3)->_txtClaim->text(), "T:newyear_login_5");
    Sign(Days({1, 2, 3}));
    // The bare name without the group number must redraw too. Day 2 turns from missed to signed to
    // show it.
    Pushed({"sign"});
    EXPECT_EQ(CellAt(2)->_txtClaim->text(), "T:newyear_login_5");

    // Past local midnight day 4 can be signed; the next tick redraws.
    ASSERT_EQ(CellAt(4)->_txtClaim->text(), "T:newyear_login_7");
    // Day 1 begins at kStart, so three whole days later plus one is just inside day 4. No push is
    // sent, which leaves the clock as the sole cause of the redraw.
    Utility::SetServerTime(kStart + 3 * kDay + 1);
    ASSERT_TRUE(Until([this] { return CellAt(4)->_txtClaim->text() == "T:newyear_login_4"; }, 100));
    EXPECT_TRUE(On(CellAt(4)->_btnSign.get()));

    // Hidden, it follows nothing.
    ASSERT_TRUE(ui.Click("UINewYearSign/btnClose"));
    h.Frame();
    // The data now says day 4 is signed, yet the closed dialog must keep the label for a day that
    // can be signed.
    Sign(Days({1, 2, 3, 4}));
    Pushed({"sign_20040"});
    EXPECT_EQ(CellAt(4)->_txtClaim->text(), "T:newyear_login_4");
}

// The event is fired directly, without a request to the server, so the test covers what follows a
// sign and not the sign itself.
TEST_F(NewYearSignTest, ASignFliesItsRewardsOutAndRefreshesTheNewYearBadges) {
    Sign(Days({1}));
    ASSERT_NE(Open(), nullptr);
    // The badge is set to 0 first, so that the 1 expected below must have been counted anew by the
    // event.
    RedDotMgr::Instance()->UpdateRedDotInfo(NewYearMgr::kRedDotFunc, "new_year_20040", 0);
    auto reward = std::make_shared<JCItemData>();
    reward->type = 60;
    reward->number = 3;
    CEventManager::FireEvent(EventSender(),
                             CEvent::ActivitySignSuccess(std::make_shared<std::vector<std::shared_ptr<JCItemData>>>(
                                 std::vector<std::shared_ptr<JCItemData>>{reward})));
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(NewYearMgr::kRedDotFunc, "new_year_20040"), 1)
        << "today is still to sign";
    // The fly-out need not exist in the frame of the event, so it is awaited.
    ASSERT_TRUE(Until([] { return UIMainPropMoveAnimation::instance() != nullptr; }));

    // No rewards: no fly-out, the badges still refresh.
    Sign(Days({1, 3}));
    CEventManager::FireEvent(EventSender(), CEvent::ActivitySignSuccess(nullptr));
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(NewYearMgr::kRedDotFunc, "new_year_20040"), 0);
}

TEST_F(NewYearSignTest, ACalendarTheTableLacksClosesTheDialogAtOnce) {
    JCManager::Instance()->ClearAllConfig();
    // The table holds only group 20041 while the dialog shows 20040. The old config is cleared
    // first and the manager is initialised afterwards, so that it reads the replaced table.
    ASSERT_TRUE(Registered<JCNormalLogin>(R"({"normal_login":{"20041":{"1":{"id":1,"day":1,"group":20041}}}})"));
    ActivitySignMgr::Instance()->InitConfig();
    Sign(0);
    // Open gives null because the dialog does not stay shown, while the instance itself still
    // exists.
    EXPECT_EQ(Open(), nullptr);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_FALSE(Dialog()->IsShow());
}

// Uses the layout file from the test data, so the cells are found where the real layout places
// them.
TEST_F(NewYearSignTest, OnItsAuthoredLayoutTheSevenCellsUnderTheLayoutShowTheWeek) {
    const auto bytes = eng::Files::ReadAll(eng::test::SourceDir() + "/testdata/ui/activities/UINewYearSign.json");
    ASSERT_TRUE(bytes);
    // The package has to be added and made the default before the dialog opens, because the layout
    // is looked up at that point.
    auto package = std::make_unique<eng::MemoryPackage>("DefaultPackage");
    ASSERT_TRUE(package->Add("ui", std::string(UINewYearSign::kResKey) + ".layout", std::string(*bytes)));
    eng::AssetSystem::Get().AddPackage(std::move(package));
    ASSERT_TRUE(eng::AssetSystem::Get().SetDefaultPackage("DefaultPackage"));
    UseCalendar(14);
    Utility::SetServerTime(Noon(10));
    Sign(Days({8}));
    // Started before the opening, so that the messages logged while the cells are bound are among
    // those checked.
    eng::test::LogCapture log;
    ASSERT_NE(Open(), nullptr);
    for (const auto& [type, text] : log.Messages()) {
        EXPECT_EQ(text.find("Day1"), std::string::npos) << text;
    }
    EXPECT_TRUE(Dialog()->GameObject().FindChild("imgBg")) << "the authored layout, not a synthesised one";
    EXPECT_EQ(ShownDays(*this), Range(8, 14));
    // On page 1 the position is no longer the day: cells 1 to 4 hold day 8 (signed), day 9
    // (missed), day 10 (today) and day 11 (to come).
    EXPECT_EQ(CellAt(1)->_txtClaim->text(), "T:newyear_login_5");
    EXPECT_EQ(CellAt(2)->_txtClaim->text(), "T:newyear_login_6");
    EXPECT_EQ(CellAt(3)->_txtClaim->text(), "T:newyear_login_4");
    EXPECT_TRUE(On(CellAt(3)->_btnSign.get()));
    EXPECT_EQ(CellAt(4)->_txtClaim->text(), "T:newyear_login_7");
    EXPECT_TRUE(On(W("btnLeft")));
    EXPECT_FALSE(On(W("btnRight")));
}

}  // namespace
}  // namespace wendle::test::new_year
