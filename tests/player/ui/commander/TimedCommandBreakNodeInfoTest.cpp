// The dismantling tab: the green opening, single picks and their return, select all by filter, the summed preview,
// the confirmation for rare cards and the request with its replies.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "heroes/HeroCardData.h"
#include "net/records/HeroRecords.gen.h"
#include "player/ui/commander/CommanderBookItemCell.h"
#include "player/ui/commander/TimedCommandBreakNodeInfo.h"
#include "player/ui/commander/TimedCommanderFixture.h"
#include "ui/shared/UIPropItem.h"

namespace wendle::test {
namespace {

// The scenario's cards {id: type, quality, copies}: 601 (801, green, 25), 602 (801, blue, 12), 603 (802, purple, 3),
// 604 (801, orange, 2), 605 (802, green, 5).
class TimedCommandBreakNodeInfoTest : public TimedCommanderTest {
protected:
    // Relative to the dialog. Press, Shown and TextAt start below the dialog themselves, while
    // ui.Click and ui.ScrollTo take the whole path, so ClickCell puts kDialog in front.
    static constexpr const char* kHost = "goBreakNode";

    void SetUp() override {
        // The order matters: the base logs in to the local server, the activity reply stores the
        // event, and OpenEvent can then show the dialog whose tab is pressed.
        TimedCommanderTest::SetUp();
        AskActivity();
        ASSERT_NE(OpenEvent(), nullptr);
        ASSERT_TRUE(Tab(7));
        node = Dialog()->BreakNode();
        ASSERT_NE(node, nullptr);
    }

    std::vector<int64_t> Listed() const {
        std::vector<int64_t> ids;
        for (const auto& card : node->Cards()) {
            ids.push_back(card->ID());
        }
        return ids;
    }
    /// The selection as it would be sent: {id, units} in order.
    std::vector<std::pair<int64_t, int64_t>> Picked() const {
        // Counts are units, not copies: 20 of the 25 copies of card 601 appear here as {601, 2}.
        std::vector<std::pair<int64_t, int64_t>> out;
        for (const auto& e : node->Selection()) {
            out.emplace_back(e->id, e->count);
        }
        return out;
    }
    // Null when no active cell holds the card, for example when the filter leaves it out. The
    // tests dereference the result directly, so they must first choose a filter that lists the
    // card.
    CommanderBookItemCell* CellOf(int64_t id) const {
        for (const auto& cell : node->Cells()) {
            if (cell && cell->GameObject().ActiveSelf() && cell->Card() && cell->Card()->ID() == id) {
                return cell.get();
            }
        }
        return nullptr;
    }
    /// The path of the shown cell of card `id`.
    std::string CellPath(int64_t id) const {
        CommanderBookItemCell* cell = CellOf(id);
        return cell ? std::string(kHost) + "/ScrollViewItem/goContent/" + cell->GameObject().name() : std::string();
    }
    /// Scrolls card `id`'s cell into view and presses its `part`.
    bool ClickCell(int64_t id, const char* part) {
        const std::string path = std::string(kDialog) + "/" + CellPath(id) + "/" + part;
        // The cell has to be in view before the pointer can hit it. If scrolling fails, no press
        // is tried and the result is false.
        return ui.ScrollTo(path) && ui.Click(path);
    }
    bool Filter(const char* button) {
        // Two presses: the sort button, then the option in its list. If the first one fails, the
        // second is not tried.
        return Press(std::string(kHost) + "/btnSort") && Press(std::string(kHost) + "/goSortList/" + button);
    }
    /// The shown preview cells' counts.
    std::vector<std::string> Preview() const {
        std::vector<std::string> out;
        for (const auto& cell : node->AwardCells()) {
            if (!cell || !cell->ActiveSelf()) {
                continue;
            }
            eng::SceneObject* icon = cell->FindChild("PropItem");
            auto* prop = icon ? icon->GetComponent<UIPropItem>() : nullptr;
            out.push_back(prop && prop->_txtCount ? prop->_txtCount->text() : std::string("<none>"));
        }
        return out;
    }

    // Borrowed from the open dialog in SetUp; the fixture never deletes it.
    TimedCommandBreakNodeInfo* node = nullptr;
};

TEST_F(TimedCommandBreakNodeInfoTest, TheTabOpensOnGreenWithAnEmptyPreviewAndAGreyedButton) {
    // 1 is the green filter; the reply test below finds 0 after choosing "btnAll".
    EXPECT_EQ(node->SortQuiltyType(), 1);
    EXPECT_EQ(Listed(), (std::vector<int64_t>{601, 605}));
    EXPECT_TRUE(Shown(std::string(kHost) + "/imgNull"));
    EXPECT_FALSE(Shown(std::string(kHost) + "/goAwardContent"));
    EXPECT_TRUE(node->IsBreakGray());
    EXPECT_EQ(TextAt(std::string(kHost) + "/btnSort/txtSort"), "T:color_green");
    EXPECT_EQ(TextAt(std::string(kHost) + "/btnSelect/txtSelect"), "T:hero_equip_text_14");
    // The press itself succeeds on the greyed button. That it does nothing is shown by the request
    // count staying at zero.
    ASSERT_TRUE(Press(std::string(kHost) + "/btnBraek"));
    EXPECT_EQ(net.Sent("game.dismantleHeroCard"), 0u);
}

TEST_F(TimedCommandBreakNodeInfoTest, APickTakesOneUnitAndTheCheckMarkGivesItBack) {
    ASSERT_TRUE(ClickCell(601, "btnSlect"));
    EXPECT_EQ(Picked(), (std::vector<std::pair<int64_t, int64_t>>{{601, 1}}));
    // Picked copies over owned copies: one green unit is 10 of 25. Without a pick the label is the
    // bare owned count, "25".
    EXPECT_EQ(CellOf(601)->CountText(), "10/25");
    EXPECT_TRUE(CellOf(601)->IsGouShown());
    EXPECT_EQ(TextAt(std::string(kHost) + "/btnSelect/txtSelect"), "T:hero_equip_text_62");
    EXPECT_FALSE(node->IsBreakGray());
    // One green unit of type 801 yields 2 of item 32201.
    EXPECT_EQ(Preview(), std::vector<std::string>{"2"});
    ASSERT_TRUE(ClickCell(601, "imgGou"));
    EXPECT_TRUE(Picked().empty());
    EXPECT_EQ(CellOf(601)->CountText(), "25");
    EXPECT_FALSE(CellOf(601)->IsGouShown());
    EXPECT_EQ(TextAt(std::string(kHost) + "/btnSelect/txtSelect"), "T:hero_equip_text_14");
    EXPECT_TRUE(node->IsBreakGray());
    // Five green copies make no unit of ten: refused with the unit size.
    ASSERT_TRUE(ClickCell(605, "btnSlect"));
    EXPECT_TRUE(Picked().empty());
    // The recorder keeps every message since the start of the test, so a single entry also proves
    // that the pick and its return above were silent.
    EXPECT_EQ(dialogs->Texts(), std::vector<std::string>{"T:herocard_switch_16"});
}

// Purple units are one copy each: the third pick of three copies takes the last whole unit, the fourth finds none.
TEST_F(TimedCommandBreakNodeInfoTest, APickTakesTheLastWholeUnitAndNoMore) {
    // Card 603 has no cell under the opening green filter, so the filter has to change before the
    // first click.
    ASSERT_TRUE(Filter("btnPurple"));
    for (int pick = 0; pick < 4; ++pick) {
        ASSERT_TRUE(ClickCell(603, "btnSlect"));
    }
    EXPECT_EQ(Picked(), (std::vector<std::pair<int64_t, int64_t>>{{603, 3}}));
    EXPECT_EQ(CellOf(603)->CountText(), "3/3");
    EXPECT_TRUE(dialogs->messages.empty()) << "a purple pick is refused without a message";
}

TEST_F(TimedCommandBreakNodeInfoTest, SelectAllUnderAllTakesWholeGreenAndBlueUnitsIntoOnePreviewCell) {
    ASSERT_TRUE(Filter("btnAll"));
    // Lowest quality first: two green, then blue, purple and orange. The conversion tab lists its
    // cards the other way round.
    EXPECT_EQ(Listed(), (std::vector<int64_t>{601, 605, 602, 603, 604}));
    ASSERT_TRUE(Press(std::string(kHost) + "/btnSelect"));
    // Whole units per card: 25 / 10 gives 2, 12 / 5 gives 2, and 5 / 10 gives 0, so 605 gets no
    // entry. Cards 603 and 604 do have whole units but are left out because of their quality.
    EXPECT_EQ(Picked(), (std::vector<std::pair<int64_t, int64_t>>{{601, 2}, {602, 2}}));
    EXPECT_EQ(CellOf(601)->CountText(), "20/25");
    EXPECT_EQ(CellOf(602)->CountText(), "10/12");
    EXPECT_FALSE(CellOf(603)->IsGouShown());
    EXPECT_FALSE(CellOf(604)->IsGouShown());
    EXPECT_FALSE(CellOf(605)->IsGouShown());
    // 2 units x 2 of item 32201 and 2 units x 3 of the same item.
    EXPECT_EQ(Preview(), std::vector<std::string>{"10"});
    EXPECT_FALSE(Shown(std::string(kHost) + "/imgNull"));
    // Pressed again it clears.
    ASSERT_TRUE(Press(std::string(kHost) + "/btnSelect"));
    EXPECT_TRUE(Picked().empty());
    EXPECT_EQ(CellOf(601)->CountText(), "25");
    EXPECT_TRUE(Shown(std::string(kHost) + "/imgNull"));
}

TEST_F(TimedCommandBreakNodeInfoTest, SelectAllRefusesPurpleAndNamesTheUnitWhenNothingGreenIsWhole) {
    struct Case {
        const char* filter;
        const char* message;
    };
    // Both filters list a card with whole units, three purple and two orange copies at one copy
    // per unit, so the refusal comes from the quality and not from the count.
    for (const Case& c : {Case{"btnPurple", "T:herocard_switch_17"}, Case{"btnOrange", "T:herocard_switch_17"}}) {
        SCOPED_TRACE(c.filter);
        // Messages pile up across the loop; without this the second round would compare against
        // two texts.
        dialogs->messages.clear();
        ASSERT_TRUE(Filter(c.filter));
        ASSERT_TRUE(Press(std::string(kHost) + "/btnSelect"));
        EXPECT_EQ(dialogs->Texts(), std::vector<std::string>{c.message});
        EXPECT_TRUE(Picked().empty());
    }
}

TEST_F(TimedCommandBreakNodeInfoTest, GreenAndBlueAreSentAtOnceAndTheReplyReloadsTheList) {
    ASSERT_TRUE(Filter("btnAll"));
    ASSERT_TRUE(Press(std::string(kHost) + "/btnSelect"));
    ASSERT_TRUE(Press(std::string(kHost) + "/btnBraek"));
    EXPECT_TRUE(dialogs->confirms.empty());
    ASSERT_TRUE(Settled("game.dismantleHeroCard"));
    // The body carries units. The server turns them into copies, as the pushed count of 601 below
    // shows: 25 - 2 x 10 = 5.
    EXPECT_EQ(net.Body("game.dismantleHeroCard"), R"({"data":[{"id":601,"count":2},{"id":602,"count":2}]})");
    ASSERT_FALSE(locks->added.empty());
    // The lock is keyed by the command name, and the reply must release it under the same key.
    EXPECT_EQ(locks->added.back(), (std::pair<std::string, float>{"game.dismantleHeroCard", 5.0f}));
    ASSERT_TRUE(net.Pump([this] { return !dialogs->messages.empty(); }));
    EXPECT_EQ(locks->removed.back(), "game.dismantleHeroCard");
    EXPECT_EQ(dialogs->Texts(), std::vector<std::string>{"T:hero_equip_text_61"});
    EXPECT_TRUE(Picked().empty());
    EXPECT_EQ(node->SortQuiltyType(), 0);
    EXPECT_EQ(CellOf(601)->CountText(), "5") << "the pushed count";
}

TEST_F(TimedCommandBreakNodeInfoTest, APurplePickAsksFirstAndOnlyTheButtonSends) {
    ASSERT_TRUE(Filter("btnPurple"));
    ASSERT_TRUE(ClickCell(603, "btnSlect"));
    ASSERT_TRUE(Press(std::string(kHost) + "/btnBraek"));
    ASSERT_EQ(dialogs->confirms.size(), 1u);
    // A reference into the recorder's vector: it stays valid as long as no further confirmation is
    // recorded.
    const CommanderDialogs::Confirm& ask = dialogs->confirms[0];
    EXPECT_EQ(ask.title, "T:tip");
    EXPECT_EQ(ask.content, "T:herocard_switch_3");
    EXPECT_EQ(ask.button, "T:sp_item_text_5");
    // Closing the question without its button must send nothing; the short run gives a wrongly
    // sent request time to show up.
    ask.callback(DialogsPort::ButtonNone);
    Run(0.1);
    EXPECT_EQ(net.Sent("game.dismantleHeroCard"), 0u);
    // The same callback is answered a second time, so the first answer must have left the
    // selection in place: the body still holds one unit of 603.
    ask.callback(DialogsPort::Button1);
    ASSERT_TRUE(Settled("game.dismantleHeroCard"));
    EXPECT_EQ(net.Body("game.dismantleHeroCard"), R"({"data":[{"id":603,"count":1}]})");
}

TEST_F(TimedCommandBreakNodeInfoTest, ARefusedDismantlingTellsSoAndEmptiesTheSelection) {
    ASSERT_TRUE(Filter("btnAll"));
    ASSERT_TRUE(Press(std::string(kHost) + "/btnSelect"));
    ASSERT_TRUE(Press(std::string(kHost) + "/btnBraek"));
    ASSERT_TRUE(net.Pump([this] { return !dialogs->messages.empty(); }));
    // Needed for the second wait: with the first reply's message still recorded, the pump's
    // condition would hold at once, before the refusal arrives.
    dialogs->messages.clear();
    ASSERT_TRUE(Press(std::string(kHost) + "/btnSelect"));
    ASSERT_TRUE(Press(std::string(kHost) + "/btnBraek"));
    ASSERT_TRUE(net.Pump([this] { return !dialogs->messages.empty(); }));
    EXPECT_EQ(dialogs->Texts(), std::vector<std::string>{"T:herocard_switch_4"});
    // A refusal empties the selection just as a success does, whereas a refused conversion keeps
    // its source card.
    EXPECT_TRUE(Picked().empty());
}

}  // namespace
}  // namespace wendle::test
