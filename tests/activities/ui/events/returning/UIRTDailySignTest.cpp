// The returning player's sign-in page against the local server: the cells by days signed and the date of the last
// sign, the cell's and the final button's requests, the rows that do not match the cells, and the badge refresh.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/events/returning/ReturningFixture.h"
#include "activities/ui/events/returning/UIRTDailySign.h"
#include "activities/ui/events/returning/UISignItemNew.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "support/ButtonPress.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "ui/shared/UIBPAwardItem.h"

namespace wendle::test::returning {
namespace {

using Status = BPAwardCellView::AwardStatus;
// Added to or taken from the server time to move exactly one date.
constexpr int64_t kDaySeconds = 86'400;
constexpr const char* kSign = "game.normalLoginSign";

// Adds the sign-in page to the returning fixture. Cells are indexed from 0, so day 4 is cell 3.
class UIRTDailySignTest : public ReturningTest {
protected:
    void SetUp() override {
        ReturningTest::SetUp();
        // An ASSERT inside BuildLayout only leaves that function, so this wrapper is needed to
        // stop the set-up as well.
        ASSERT_NO_FATAL_FAILURE(BuildLayout());
        page = W<UIRTDailySign>("UIDailySign");
        ASSERT_NE(page, nullptr);
        // Seven cells match the fixture's default of seven rows; the six-row test below depends on
        // this count being fixed by the layout.
        ASSERT_EQ(page->_signItems.size(), 7u);
    }
    /// Shows the page again, as a tab switch does.
    void Reshow() {
        // Signed() writes the variable without any event, so the page draws the new value only
        // when it is enabled again.
        page->GameObject().SetActive(false);
        page->GameObject().SetActive(true);
    }
    UISignItemNew* Cell(size_t i) { return page->_signItems[i].get(); }
    Status StatusOf(size_t i) { return Cell(i)->_awardItem->Status(); }
    bool ButtonOf(size_t i) { return On(Cell(i)->_btnGot.get()); }

    UIRTDailySign* page = nullptr;
};

TEST_F(UIRTDailySignTest, TheNextDayWaitsForTheNextDateAndItsButtonSignsIt) {
    // An hour before kNow, which is 16:00 in the fixture's UTC+8 zone, is still the same date.
    Signed(3, kNow - 3600);  // three days, the last of them today
    Reshow();
    EXPECT_EQ(StatusOf(2), Status::Rewarded);
    EXPECT_EQ(StatusOf(3), Status::Unsigned) << "day 4 is plain on the date of the last sign";
    EXPECT_FALSE(ButtonOf(3));
    EXPECT_EQ(Cell(3)->_txtDayCnt->text(), "day 4");

    Utility::SetServerTime(kNow + kDaySeconds);
    Reshow();
    EXPECT_EQ(StatusOf(3), Status::Signed) << "the next date: day 4 can be signed";
    ASSERT_TRUE(ButtonOf(3));
    // Only one day can be signed at a time, so day 5 has no button yet.
    EXPECT_FALSE(ButtonOf(4));
    ASSERT_TRUE(Press(ui, Cell(3)->_btnGot));
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kSign) == 1; }));
    const std::string body = net.Body(kSign);
    // The request names the group but carries day 0, even though the cell pressed is day 4.
    for (const char* part : {R"("type":1)", R"("groupId":20402)", R"("day":0)"}) {
        EXPECT_NE(body.find(part), std::string::npos) << body;
    }
    ASSERT_TRUE(Settled(kSign));
}

TEST_F(UIRTDailySignTest, TheFinalButtonSignsTheLastDayOnlyWhenItCanBeSignedNow) {
    struct Case {
        const char* name;
        int64_t lastTime;
        bool live;
    };
    // Both cases have six days signed, leaving day 7. Only the date of the last sign differs, and
    // it alone decides whether the button is live.
    for (const Case& c : {Case{"six days, the last yesterday", kNow - kDaySeconds, true},
                          Case{"six days, the last today", kNow - 60, false}}) {
        SCOPED_TRACE(c.name);
        // The count runs on across both cases, so each one compares with its own starting number.
        const size_t before = net.Sent(kSign);
        Signed(6, c.lastTime);
        Reshow();
        EXPECT_EQ(page->FinalGreyed(), !c.live);
        ASSERT_TRUE(Press(ui, page->_btnGot));
        if (c.live) {
            ASSERT_TRUE(net.Pump([&] { return net.Sent(kSign) == before + 1; }));
            ASSERT_TRUE(Settled(kSign));
        } else {
            // There is no request to wait for, so a few frames give a wrong one time to appear.
            h.RunFrames(3);
            EXPECT_EQ(net.Sent(kSign), before) << "a greyed-out button sends nothing";
        }
    }
}

TEST_F(UIRTDailySignTest, APushOfAnotherVariableRedrawsNothingButRefreshesTheBadges) {
    Signed(3, kNow - 3600);
    Reshow();
    // A redraw would now show day 4 as rewarded, so a cell that stays unsigned proves that none
    // took place.
    Signed(4, kNow - kDaySeconds);  // changed, but not pushed as the group's variable
    EventTap<CEvent::RefreshReturningDot> tap;
    Pushed({"qg_20039"});
    EXPECT_EQ(StatusOf(3), Status::Unsigned) << "no redraw without the group's variable";
    EXPECT_EQ(tap.Count<CEvent::RefreshReturningDot>(), 1u);
    // The pushed variable is blank, so the redraw must take its four days from the player data.
    Pushed({"sign_20402"});
    EXPECT_EQ(StatusOf(3), Status::Rewarded);
    EXPECT_EQ(tap.Count<CEvent::RefreshReturningDot>(), 2u);
}

class UIRTDailySignSixRowsTest : public UIRTDailySignTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, which builds the sign-in table from it.
        signRows = 6;
        UIRTDailySignTest::SetUp();
    }
};

// Six rows against seven cells: the page logs the mismatch and fills none of them, not even the
// six that have a row.
TEST_F(UIRTDailySignSixRowsTest, RowsThatDoNotMatchTheCellsLeaveThemAsTheyAre) {
    ASSERT_TRUE(SetDebugSwitch(true));
    eng::test::LogCapture logs;
    Signed(3, kNow - 3600);
    Reshow();
    bool logged = false;
    for (const auto& [type, text] : logs.Messages()) {
        logged = logged || text.find("ui项和数据项数量不一致") != std::string::npos;
    }
    EXPECT_TRUE(logged);
    EXPECT_EQ(Cell(0)->Config(), nullptr) << "the cells keep what they showed: nothing";
}

}  // namespace
}  // namespace wendle::test::returning
