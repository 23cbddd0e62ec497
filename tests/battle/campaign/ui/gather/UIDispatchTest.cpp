// The unit dispatch against the local server: the hold list without units away or in a container, taps, holds and
// the delete button moving units between the lists, select all, the contribution's ceiling, the scroll to a new
// sixth row, the confirmation and the close on either reply.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/campaign/ui/CampaignUiFixture.h"
#include "battle/campaign/ui/gather/DispatchListsFixture.h"
#include "battle/campaign/ui/gather/UIDispatch.h"
#include "battle/campaign/ui/gather/UIDispatchItem.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/core/Log.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "support/EventTap.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/shared/WidgetShow.h"

namespace wendle::test {
namespace {

// Drives the dispatch dialog with taps, holds and button clicks and compares its two lists, as
// type/level/count rows, with the units that should have moved. A move takes units from a row of
// one list to the row of the same type and level in the other, and the tips and cells follow. An
// emptied hold row stays at 0 while an emptied dispatch row is removed, so row positions are
// stable in the hold list only. Confirming sends the chosen unit ids, and the reply closes the
// dialog.
constexpr const char* kMuster = "game.musteredCampaignUnits";
// Only the 305s (level 12 past their three entries) count; 304 has no contribution row.
constexpr const char* kUnits = R"({"unit": {
    "301": {"id": 301, "model": 1, "upgradeTime": [1, 2, 3], "campaignvalue": [[0], [0]]},
    "302": {"id": 302, "model": 2, "upgradeTime": [1], "campaignvalue": [[0], [0]]},
    "303": {"id": 303, "model": 3, "upgradeTime": [1, 2, 3], "campaignvalue": [[0], [0, 0, 0]]},
    "304": {"id": 304, "model": 4, "upgradeTime": [1], "campaignvalue": [[1]]},
    "305": {"id": 305, "model": 5, "upgradeTime": [1, 2], "campaignvalue": [[0], [1.0, 2.0, 3.4]]}}})";

// Starts with 12 units in seven hold rows, the first holding four; the tests address rows by these
// positions.
class UIDispatchTest : public CampaignUiTest {
protected:
    // The {0} templates make the number given to a tip readable in its text, as in
    // campaign_text_66(12). GoogleTest runs the constructor before SetUp, so they are in place
    // when the dialog opens.
    UIDispatchTest() {
        AddTable<JCUnit>(kUnits);
        texts.texts["campaign_text_66"] = "campaign_text_66({0})";
        texts.texts["campaign_text_67"] = "campaign_text_67({0})";
    }
    // The base SetUp comes first because the dialog opens on what it prepares. Redraw then draws
    // the hold list again, so that CellPath has cells to find.
    void SetUp() override {
        CampaignUiTest::SetUp();
        dlg = Open<UIDispatch>();
        ASSERT_NE(dlg, nullptr);
        dispatch_lists::Redraw(*dlg);
    }
    static std::vector<std::string> Rows(const UIDispatch::Rows& rows) { return dispatch_lists::Rows(rows); }
    static std::string CellPath(ScrollViewFiller* filler, size_t index) {
        return dispatch_lists::CellPath(filler, index);
    }
    // Looks the cell up by the row's data on each call, because a redraw may show a row in another
    // cell. Null when the path leads to no object or the object has no UIDispatchItem.
    UIDispatchItem* Cell(ScrollViewFiller* filler, size_t index) {
        eng::SceneObject* o = ui.Find(CellPath(filler, index));
        return o ? o->GetComponent<UIDispatchItem>() : nullptr;
    }

    // Not owned. Once a reply has closed the dialog, this must be set again before it is used.
    UIDispatch* dlg = nullptr;
};

TEST_F(UIDispatchTest, TheHoldListGroupsTheBaseUnitsByTypeAndLevel) {
    // Rows run by type, then level; units alike in both share a row, so the seven rows hold 4 + 1
    // + 1 + 1 + 1 + 1 + 3 = 12 units.
    EXPECT_EQ(Rows(dlg->HoldList()),
              (std::vector<std::string>{"301/1/4", "301/2/1", "302/1/1", "303/1/1", "303/3/1", "304/1/1", "305/12/3"}))
        << "the unit in a container and the one away are not listed";
    EXPECT_TRUE(dlg->DispatchList().empty());
    EXPECT_EQ(TextOf(dlg->_txtTip1.get()), "campaign_text_66(0)");
    EXPECT_EQ(TextOf(dlg->_txtTip2.get()), "campaign_text_67(0)");
    EXPECT_EQ(TextOf(dlg->_txtTip3.get()), "T:campaign_text_70");
    EXPECT_FALSE(Shown(dlg->_txtTip4.get()));
    EXPECT_FALSE(dlg->_btnOneSelectGray->IsGray());
    UIDispatchItem* cell = Cell(dlg->_holdFiller.get(), 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(TextOf(cell->_txtNumber.get()), "4");
    EXPECT_FALSE(Shown(cell->_imgDelete.get()));
}

TEST_F(UIDispatchTest, ATapMovesOneUnitAndAHoldRepeatsUntilTheRelease) {
    ASSERT_TRUE(ui.Click(CellPath(dlg->_holdFiller.get(), 0)));
    EXPECT_EQ(Rows(dlg->HoldList()).front(), "301/1/3");
    EXPECT_EQ(Rows(dlg->DispatchList()), (std::vector<std::string>{"301/1/1"}));
    EXPECT_EQ(TextOf(dlg->_txtTip1.get()), "campaign_text_66(1)");
    EXPECT_EQ(TextOf(Cell(dlg->_holdFiller.get(), 0)->_txtNumber.get()), "3") << "the cell redrew on its event";
    // Dispatch cells put an x before the count, hold cells show the bare number.
    EXPECT_EQ(TextOf(Cell(dlg->_dispatchFiller.get(), 0)->_txtNumber.get()), "x1");

    ASSERT_TRUE(ui.Click(CellPath(dlg->_dispatchFiller.get(), 0)));
    EXPECT_EQ(Rows(dlg->HoldList()).front(), "301/1/4") << "back to the hold row";
    EXPECT_TRUE(dlg->DispatchList().empty()) << "the emptied row goes";

    // 0.5 s: repeats at 0.2, 0.32 and 0.44 s, then one more on the release.
    ASSERT_TRUE(ui.Hold(CellPath(dlg->_holdFiller.get(), 0), 0.5));
    EXPECT_EQ(Rows(dlg->HoldList()).front(), "301/1/0");
    EXPECT_EQ(Rows(dlg->DispatchList()), (std::vector<std::string>{"301/1/4"}));
    EXPECT_EQ(Cell(dlg->_holdFiller.get(), 0)->PointerFlag(), EPointerFlags::Free);
}

TEST_F(UIDispatchTest, AMoveOverTheCellEndsThePressAndEmptyingARowStopsItsRepeats) {
    ASSERT_TRUE(ui.Press(CellPath(dlg->_holdFiller.get(), 0)));
    // 0.25 s lies between the first repeat at 0.2 s and the second at 0.32 s, so exactly one unit
    // has moved.
    h.RunFor(0.25);
    EXPECT_EQ(Rows(dlg->DispatchList()), (std::vector<std::string>{"301/1/1"})) << "the first repeat";
    UIDispatchItem* cell = Cell(dlg->_holdFiller.get(), 0);
    ASSERT_NE(cell, nullptr);
    eng::PointerEventData move(nullptr);
    // Calls the handler directly, so the press ends without a real pointer movement.
    cell->OnDrag(move);
    EXPECT_EQ(cell->PointerFlag(), EPointerFlags::Free);
    // Runs on to 0.55 s, past the times of the repeats at 0.32 and 0.44 s; the release after it
    // would have moved one more unit.
    h.RunFor(0.3);
    ui.Release();
    EXPECT_EQ(Rows(dlg->DispatchList()), (std::vector<std::string>{"301/1/1"})) << "nothing after the move";

    dlg->DispatchOne(dlg->HoldList()[0]);  // two in the dispatch row
    // The row is empty after 0.32 s, so the repeat due at 0.44 s and the release at 0.5 s have
    // nothing left to move.
    ASSERT_TRUE(ui.Hold(CellPath(dlg->_dispatchFiller.get(), 0), 0.5));
    EXPECT_TRUE(dlg->DispatchList().empty()) << "both back at 0.2 and 0.32 s; the row went with the last";
    EXPECT_EQ(Rows(dlg->HoldList()).front(), "301/1/4") << "no repeat or release moved a unit twice";
}

TEST_F(UIDispatchTest, TheDeleteButtonReturnsTheWholeRow) {
    // Two units in the row tell the delete button from a tap, which would return only one.
    ASSERT_TRUE(ui.Click(CellPath(dlg->_holdFiller.get(), 0)));
    ASSERT_TRUE(ui.Click(CellPath(dlg->_holdFiller.get(), 0)));
    UIDispatchItem* cell = Cell(dlg->_dispatchFiller.get(), 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(Shown(cell->_imgDelete.get()));
    ASSERT_TRUE(ui.Click(cell->GameObject(), "_btnDelete"));
    EXPECT_TRUE(dlg->DispatchList().empty());
    EXPECT_EQ(Rows(dlg->HoldList()).front(), "301/1/4");
    EXPECT_EQ(TextOf(dlg->_txtTip1.get()), "campaign_text_66(0)");
}

TEST_F(UIDispatchTest, SelectAllMovesEveryUnitAndTheContributionIsRoundedUp) {
    std::vector<std::string> errors;
    // Listens from before the click, since the missing row is reported while the contribution is
    // worked out.
    const eng::Subscription log = eng::Logger::AddListener([&errors](eng::LogType type, std::string_view text) {
        if (type == eng::LogType::Error) {
            errors.emplace_back(text);
        }
    });
    ASSERT_TRUE(ui.Click("btnOneSelect"));
    EXPECT_EQ(Rows(dlg->DispatchList()),
              (std::vector<std::string>{"301/1/4", "301/2/1", "302/1/1", "303/1/1", "303/3/1", "304/1/1", "305/12/3"}));
    EXPECT_EQ(Rows(dlg->HoldList()),
              (std::vector<std::string>{"301/1/0", "301/2/0", "302/1/0", "303/1/0", "303/3/0", "304/1/0", "305/12/0"}))
        << "the hold rows stay at 0";
    EXPECT_EQ(TextOf(dlg->_txtTip1.get()), "campaign_text_66(12)");
    // Only the sum is rounded: rounding each 3.4 up first would give 3 x 4 = 12. The 304 adds
    // nothing.
    EXPECT_EQ(TextOf(dlg->_txtTip2.get()), "campaign_text_67(11)") << "3 x 3.4 = 10.2, rounded up";
    EXPECT_EQ(errors.size(), 1u) << "the 304's missing row is reported once";
    // Working it out again gives the same 11 and must not log the missing row a second time.
    EXPECT_EQ(dlg->CalculateContributionCredit(), 11);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(UIDispatchTest, ASixthDispatchRowScrollsTheListToItsEnd) {
    ScrollViewFiller* filler = dlg->_dispatchFiller.get();
    eng::RectTransform* content = filler->ScrollView->content();
    ASSERT_NE(content, nullptr);
    dlg->DispatchOne(dlg->HoldList()[0]);
    // Read with one row in place, so the check below covers the second to the fifth row.
    const float start = content->LocalPosition().x;
    for (size_t row = 1; row < 5; ++row) {
        // Takes a different hold row each time, because another unit of the same type and level
        // would join its existing row instead of adding one.
        dlg->DispatchOne(dlg->HoldList()[row]);
    }
    EXPECT_FLOAT_EQ(content->LocalPosition().x, start) << "five rows do not scroll";
    dlg->DispatchOne(dlg->HoldList()[5]);
    ASSERT_EQ(dlg->DispatchList().size(), 6u);
    // The view holds five cells of the layout's pitch: the sixth brings the list's end to the view's edge.
    const float pitch = filler->CellSize + filler->CellSpace;
    // Six cells in a view of five overhang by one, so the content ends one pitch to the left, at
    // -pitch.
    EXPECT_FLOAT_EQ(content->LocalPosition().x, 5 * pitch - 6 * pitch) << "the sixth brings the end of the view";
}

TEST_F(UIDispatchTest, ConfirmingDonatesTheChosenUnitsAndEitherReplyCloses) {
    // With nothing chosen the click brings up a message instead of the question, and no request.
    ASSERT_TRUE(ui.Click("btnConfirm"));
    ASSERT_FALSE(dialogs->calls.empty());
    EXPECT_EQ(dialogs->calls.back().kind, "message");
    EXPECT_EQ(dialogs->calls.back().texts, (std::vector<std::string>{"T:campaign_text_185"}));
    EXPECT_EQ(dialogs->calls.back().style, 1003);

    dlg->DispatchOne(dlg->HoldList()[6]);
    dlg->DispatchOne(dlg->HoldList()[2]);
    ASSERT_TRUE(ui.Click("btnConfirm"));
    // Copied, because a reference into calls would dangle once another dialog call is recorded.
    const FakeDialogs::Call ask = dialogs->calls.back();
    ASSERT_EQ(ask.kind, "open2");
    EXPECT_EQ(ask.texts, (std::vector<std::string>{"T:tip", "T:campaign_text_169", "T:btn_ok", "T:btn_cancel"}));
    // The callback takes the number of the pressed button, counted from 1.
    ask.callback(2);
    EXPECT_EQ(net.Sent(kMuster), 0u) << "the second button does nothing";
    ask.callback(1);
    ASSERT_TRUE(net.Pump([&] { return mgr->Get<UIDispatch>() == nullptr; }));
    // Each of the two moves gave one unit, so the body has two ids as keys. Comparing the text
    // also fixes their order, 22 before 16.
    EXPECT_EQ(net.Body(kMuster), R"({"unitIds":{"22":true,"16":true}})");

    // The first dialog is gone, so the failing reply needs a new one.
    dlg = Open<UIDispatch>();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnOneSelect"));
    ASSERT_TRUE(ui.Click("btnConfirm"));
    dialogs->calls.back().callback(1);
    ASSERT_TRUE(net.Pump([&] { return mgr->Get<UIDispatch>() == nullptr; })) << "code 7 closes too";
    // Counts both confirmations: the one that succeeded and the one answered with code 7.
    EXPECT_EQ(net.Sent(kMuster), 2u);
}

}  // namespace
}  // namespace wendle::test
