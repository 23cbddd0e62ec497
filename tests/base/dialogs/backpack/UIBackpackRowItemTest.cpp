// The backpack entry's identity and count, the row's boxes and their faces, marks and clicks.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/dialogs/backpack/BackpackFixture.h"
#include "base/dialogs/backpack/UIBackpackBoxItem.h"
#include "base/dialogs/backpack/UIBackpackRowItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/items/PropData.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/shared/HeroCardItem.h"
#include "ui/shared/ItemIcon.h"

namespace wendle::test {
namespace {

// Checks how a backpack entry names and counts itself, how a row of five boxes shows and selects
// entries, and how entries are sorted and packed into rows. The row tests share a fixture that
// builds one row and records, through the backpack's click hook, the identity and the mark each
// choice hands over. A click and a selection by code both end in that hook, so the recorded list
// shows the two alike. The sorting and packing tests need no widgets and build their entries by
// hand. Shown reads an object's own active flag and takes null as hidden.
bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
bool Shown(const eng::SceneObject* o) { return o && o->ActiveSelf(); }

class UIBackpackRowItemTest : public BackpackTest {
protected:
    UIBackpackRowItemTest() {
        UILink* link = Build("Grid", {{"goRow", eng::WidgetKind::Registered, "UIBackpackRowItem"},
                                      {"goEquip", eng::WidgetKind::Registered, "HeroEquipItem"}});
        row = link->Get<UIBackpackRowItem>("goRow");
        equip = link->Get<TestEquipItem>("goEquip");
        // These are plain pointers to boxes the row owns, so they are valid as long as the row is.
        for (auto& box : row->_contentItems) {
            boxes.push_back(box.get());
        }
        // Box 1 alone gets the equipment widget, so the tests below put their piece second in the
        // row.
        boxes[1]->_heroEquipItem = equip;  // the hero screens' widget, which layouts leave out
        // The hook is reached through a global accessor and captures this fixture, so it may run
        // only while the fixture lives.
        BackpackBoxHooks().OnClickBox = [this](const UIBackpackRowItemData& e, eng::SceneObject* mark) {
            clicked.push_back(e.ID());
            marks.push_back(mark);
        };
    }

    // This reads the label's text even when the label is hidden, so a test can tell an empty count
    // from a hidden one.
    static std::string Count(const UIBackpackBoxItem* b) { return b->_txtCount->text(); }

    UIBackpackRowItem* row = nullptr;
    TestEquipItem* equip = nullptr;
    std::vector<UIBackpackBoxItem*> boxes;
    std::vector<int64_t> clicked;
    std::vector<eng::SceneObject*> marks;
};

TEST_F(UIBackpackRowItemTest, TheIdentityTakesTheCardThenThePieceThenTheStack) {
    Own({{7, 4106, 3}});
    struct Case {
        const char* what;
        std::shared_ptr<UIBackpackRowItemData> entry;
        int64_t id;
        bool empty;
        int64_t number;
        bool active;
    };
    // This entry carries card 50 with a count of 4 and also the owned stack 7 with a count of 3.
    // The card wins for both values, so the expected identity is 50 and the number 4.
    auto both = Card(50, 12, 1, 2, 1, 4);
    both->propID = 7;
    // Stack 8 is not owned, yet its entry keeps identity 8 and is not empty; just its number drops
    // to 0 and it turns inactive. A stack id of -3 counts as no stack at all, so that entry
    // behaves like the one with nothing in it.
    const std::vector<Case> cases = {
        {"a stack", Item(7), 7, false, 3, true},
        {"a vanished stack", Item(8), 8, false, 0, false},
        {"a card", Card(50, 12, 1, 2, 1, 4), 50, false, 4, true},
        {"a piece", Equip(60, 1, 2, 3), 60, false, 0, true},
        {"a card over a stack", both, 50, false, 4, true},
        {"nothing", std::make_shared<UIBackpackRowItemData>(), 0, true, 0, true},
        {"a negative stack id", Item(-3), 0, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.entry->ID(), c.id);
        EXPECT_EQ(c.entry->IsEmpty(), c.empty);
        EXPECT_EQ(c.entry->Number(), c.number);
        EXPECT_EQ(c.entry->PropIsActive(), c.active);
        // For an empty entry the identity is 0, and IsSelf(0) must still be false; otherwise a
        // selection of 0 would match each empty box.
        EXPECT_EQ(c.entry->IsSelf(c.id), !c.empty);
    }
}

TEST_F(UIBackpackRowItemTest, AShortRowLeavesEmptyBoxesThatShowAndDoNothing) {
    Own({{7, 4106, 3}});
    // Three entries go into five boxes, which leaves boxes 3 and 4 to be cleared.
    row->Show({Item(7), Equip(60, 1, 2, 3), Card(50, 12, 1, 2, 1, 3)});
    EXPECT_TRUE(Shown(boxes[0]->_itemIcon.get()));
    EXPECT_TRUE(Shown(boxes[1]->_heroEquipItem.get()));
    EXPECT_TRUE(Shown(boxes[2]->_heroCardItem.get()));
    for (size_t i : {3u, 4u}) {
        SCOPED_TRACE(i);
        const UIBackpackBoxItem* b = boxes[i];
        EXPECT_TRUE(b->ShowData().IsEmpty());
        EXPECT_FALSE(Shown(b->_itemIcon.get()));
        EXPECT_FALSE(Shown(b->_heroCardItem.get()));
        EXPECT_EQ(Count(b), "");
        EXPECT_FALSE(Shown(b->_goSelect.get()));
        EXPECT_FALSE(Shown(b->_goWear.get()));
    }
    Run(kDt);
    // The click itself has to succeed, so the empty box can be pressed and it is the box that
    // passes nothing on.
    ASSERT_TRUE(ui.Click("Grid/goRow/_contentItem4/_btnClick"));
    EXPECT_TRUE(clicked.empty()) << "an empty box chooses nothing";
    ASSERT_TRUE(ui.Click("Grid/goRow/_contentItem0/_btnClick"));
    EXPECT_EQ(clicked, std::vector<int64_t>{7});
    EXPECT_EQ(marks.back(), boxes[0]->_goSelect.get()) << "the box hands over its own mark";
}

TEST_F(UIBackpackRowItemTest, CountsArePlainBelowTenThousandShortAboveAndAbsentForEquipment) {
    // The two counts lie on either side of the change: 9999 is written in full as X9999, and 10000
    // becomes X10K. Stack 3 is left out on purpose for the last box.
    Own({{1, 4106, 9999}, {2, 4107, 10000}});
    row->Show({Item(1), Equip(60, 1, 2, 3), Card(50, 12, 1, 2, 1, 3), Item(2), Item(3)});
    EXPECT_EQ(Count(boxes[0]), "X9999");
    EXPECT_FALSE(Shown(boxes[1]->_txtCount.get()));
    EXPECT_EQ(Count(boxes[1]), "") << "equipment shows no count";
    EXPECT_EQ(equip->descSets, 1);
    EXPECT_FALSE(equip->IsDescEnable()) << "the box, not the piece, takes the click";
    EXPECT_EQ(Count(boxes[2]), "X3");
    EXPECT_EQ(Count(boxes[3]), "X10K");
    EXPECT_EQ(Count(boxes[4]), "X0") << "a stack that is gone";
    // A stack that is gone loses its icon but keeps its count label, which reads X0.
    EXPECT_FALSE(Shown(boxes[4]->_itemIcon.get()));
    EXPECT_TRUE(Shown(boxes[0]->_itemIcon.get()));
    // The icon is bound to the stack, so its id is 1 and not the config id 4106.
    EXPECT_EQ(boxes[0]->_itemIcon->GetPropData()->ID(), 1);
    EXPECT_FALSE(boxes[0]->_itemIcon->_txtNum->enabled()) << "the icon's own count stays off";
}

TEST_F(UIBackpackRowItemTest, AWornEntryShowsTheWornMarkAndAnUnknownWearerLeavesThePicture) {
    // The helper may be missing, both before and after. It is then read as an empty name, so the
    // comparison below holds for a picture that was not set at all.
    auto* helper = boxes[0]->_imgWearHero->GetComponent<ImageRefHelper>();
    const std::string before = helper ? helper->ResName() : "";
    // The last argument, 999, is the wearer. The third entry has none and is the control: its worn
    // mark must stay hidden.
    row->Show({Card(50, 12, 1, 2, 1, 1, 999), Equip(60, 1, 2, 3, 999), Card(51, 12, 1, 2)});
    EXPECT_TRUE(Shown(boxes[0]->_goWear.get()));
    EXPECT_TRUE(Shown(boxes[1]->_goWear.get()));
    EXPECT_FALSE(Shown(boxes[2]->_goWear.get()));
    auto* after = boxes[0]->_imgWearHero->GetComponent<ImageRefHelper>();
    EXPECT_EQ(after ? after->ResName() : "", before) << "hero 999 is not owned";
}

TEST_F(UIBackpackRowItemTest, ChoosingByIdentityMarksThatBoxAndChoosesItAgain) {
    Own({{7, 4106, 3}});
    row->Show({Item(7), Card(50, 12, 1, 2)});
    row->SelectFirstItem();
    EXPECT_EQ(clicked, std::vector<int64_t>{7});
    // Choosing 50 moves the mark from box 0 to box 1 and calls the hook once more, so the record
    // grows from 7 to 7, 50.
    row->SelectItem(50);
    EXPECT_EQ(clicked, (std::vector<int64_t>{7, 50})) << "the chosen box is chosen again, so the panel refreshes";
    EXPECT_FALSE(Shown(boxes[0]->_goSelect.get()));
    EXPECT_TRUE(Shown(boxes[1]->_goSelect.get()));
    // No box matches 0, so the old mark is cleared and the hook is not called; the record stays at
    // two.
    row->SelectItem(0);
    EXPECT_FALSE(Shown(boxes[1]->_goSelect.get())) << "an empty box never matches";
    EXPECT_EQ(clicked.size(), 2u);

    row->Show({});
    row->SelectFirstItem();
    EXPECT_EQ(clicked.size(), 2u) << "an empty row chooses nothing";
}

TEST_F(UIBackpackRowItemTest, WithoutTheDialogsHookAClickDoesNothing) {
    Own({{7, 4106, 3}});
    row->Show({Item(7)});
    // With the hook empty, both ways of choosing have to test it first, because calling an empty
    // std::function throws.
    BackpackBoxHooks().OnClickBox = nullptr;  // the backpack went
    ASSERT_TRUE(ui.Click("Grid/goRow/_contentItem0/_btnClick"));
    row->SelectItem(7);
    EXPECT_TRUE(clicked.empty());
}

// The equipment order: worn first, then quality, part, score, suit, star and level, each
// descending, then the smaller id; a piece without record counts as unworn at star and level 1,
// one without row at quality, part and suit 0.
TEST(BackpackOrder, EquipmentTakesWornThenEachFieldDescendingThenTheSmallerId) {
    // The flags row and record decide whether the config row and the server record are built at
    // all; without them the matching numbers in the table are not used.
    struct Piece {
        int64_t id;
        bool row, record, worn;
        int32_t color, part, score, suit, star, level;
    };
    // The list is shuffled, and neighbours in the result differ in the field under test. Piece 3
    // beats 4 by part 4 over 3 despite a score of 0 against 50, and 5 beats 6 by suit 5 over 4
    // despite fewer stars. Pieces 8 and 9 are equal in each field, so the smaller id goes first.
    // Piece 12 has no row and comes last, even with star 5 and level 30.
    const std::vector<Piece> pieces = {
        {8, true, true, false, 2, 3, 10, 4, 2, 8},  {12, false, true, false, 0, 0, 10, 0, 5, 30},
        {3, true, true, false, 2, 4, 0, 0, 1, 1},   {11, true, false, false, 2, 3, 10, 4, 9, 9},
        {6, true, true, false, 2, 3, 10, 4, 3, 1},  {1, true, true, true, 0, 0, 0, 0, 1, 1},
        {9, true, true, false, 2, 3, 10, 4, 2, 8},  {4, true, true, false, 2, 3, 50, 0, 1, 1},
        {10, true, true, false, 2, 3, 10, 4, 1, 0}, {2, true, true, false, 3, 0, 0, 0, 1, 1},
        {7, true, true, false, 2, 3, 10, 4, 2, 9},  {5, true, true, false, 2, 3, 10, 5, 1, 1},
    };
    BackpackEntries entries;
    for (const Piece& p : pieces) {
        std::shared_ptr<JCHeroEquipBaseData> row;
        if (p.row) {
            row = std::make_shared<JCHeroEquipBaseData>();
            row->color = p.color;
            row->part = p.part;
            row->suit = p.suit;
        }
        std::shared_ptr<CJsonHeroEquip> record;
        // Piece 11 gets no record, so the star 9 and level 9 in its line do not reach the entry
        // and cannot lift it above 7.
        if (p.record) {
            record = std::make_shared<CJsonHeroEquip>();
            record->id = p.id;
            // A piece counts as worn through a building id other than 0.
            record->building_id = p.worn ? 7 : 0;
            record->star = p.star;
            record->level = p.level;
        }
        auto e = std::make_shared<UIBackpackRowItemData>();
        e->equipData = std::make_shared<HeroEquipData>(p.id, row, record, HeroEquipData::Tables{});
        // The score is written after construction, so the sort sees the number from the table
        // whatever the constructor worked out with empty tables.
        e->equipData->EquipScore = p.score;
        entries.push_back(std::move(e));
    }
    SortBackpackEquips(entries);
    std::vector<int64_t> order;
    for (const auto& e : entries) {
        order.push_back(e->ID());
    }
    // 11, without record, is at star and level 1, above 10 at level 0.
    EXPECT_EQ(order, (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10, 12}));
}

// Packing into the rows of an earlier, longer packing (as a tab switch does) replaces them
// whole: as many rows as the new entries fill, each with only its own entries, nulls left out.
TEST(BackpackOrder, PackingAgainReplacesTheRowsOfTheLastPacking) {
    // An id of 0 makes a null entry, so a test can place gaps among the real ones.
    auto entries = [](std::vector<int64_t> ids) {
        BackpackEntries out;
        for (int64_t id : ids) {
            if (id == 0) {
                out.push_back(nullptr);
                continue;
            }
            auto e = std::make_shared<UIBackpackRowItemData>();
            e->propID = id;
            out.push_back(std::move(e));
        }
        return out;
    };
    auto ids = [](const std::vector<UIBackpackRowData>& rows) {
        std::vector<std::vector<int64_t>> out;
        for (const UIBackpackRowData& r : rows) {
            out.emplace_back();
            for (const auto& e : r.showData) {
                // Each entry is dereferenced, so a null left in a row would crash here and not
                // pass as a match.
                out.back().push_back(e->ID());
            }
        }
        return out;
    };
    std::vector<UIBackpackRowData> rows;
    // In these calls the result is true exactly when the identity given as second argument is
    // among the entries: 12 is here, but not in the next list.
    EXPECT_TRUE(PackBackpackRows(entries({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), 12, rows));
    EXPECT_EQ(ids(rows), (std::vector<std::vector<int64_t>>{{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12}}));
    // The null is dropped before the rows are cut. Seven places hold six entries, which makes rows
    // of five and one; a null that took a place would leave four in the first row.
    EXPECT_FALSE(PackBackpackRows(entries({21, 0, 22, 23, 24, 25, 26}), 12, rows));
    EXPECT_EQ(ids(rows), (std::vector<std::vector<int64_t>>{{21, 22, 23, 24, 25}, {26}}));
    // Identity 41 sits alone in the third row, so the search has to reach the last, partly filled
    // one.
    EXPECT_TRUE(PackBackpackRows(entries({31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41}), 41, rows));
    EXPECT_EQ(ids(rows), (std::vector<std::vector<int64_t>>{{31, 32, 33, 34, 35}, {36, 37, 38, 39, 40}, {41}}));
    // A list of nothing but null makes no row, and the three rows from the call before must be
    // gone.
    EXPECT_FALSE(PackBackpackRows(entries({0}), 41, rows));
    EXPECT_TRUE(rows.empty());
}

}  // namespace
}  // namespace wendle::test
