// The consumable selection: the five-slot bar with its map and experience total, the selection handed to the
// request, the cells' reports, and the experience item row.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/items/JCProp.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroPack.gen.h"
#include "engine/math/Color.h"
#include "heroes/ui/cells/UIHeroBagItem.h"
#include "heroes/ui/eat/UIHeroEatItem.h"
#include "heroes/ui/eat/UIHeroEatItemData.h"
#include "heroes/ui/eat/UIHeroEatSelectCom.h"
#include "heroes/ui/eat/UIHeroExpPropItem.h"
#include "heroes/ui/HeroUiFixture.h"
#include "heroes/UIHeroBagItemData.h"
#include "support/ListRows.h"
#include "ui/framework/widgets/KQButton.h"

namespace wendle::test {
namespace {

// Feeds hero and fragment candidates into a five-slot selection bar and checks its slots, its id
// map, the experience total and the lists handed to a request. A candidate enters through SetData
// with a change in units, which updates the cell, the map and the total together. Cells do not
// call the bar on a click; they report through a callback set on the cell class, which the fixture
// records as strings. The bar must have been given its total text and its list before it is used.
// A separate test covers the experience item row.
constexpr const char* kHeroes = R"({"hero": {
    "1001": {"id": 1001, "quality": 4, "group": 6, "skill": 101, "starCosts": [{},{},{}]}}})";
constexpr const char* kProps = R"({"prop": {
    "11001": {"id": 11001, "type": 1, "heroId": 1001, "quality": 4},
    "20001": {"id": 20001, "type": 1, "quality": 1, "exp": [500]},
    "20002": {"id": 20002, "type": 1, "quality": 1, "exp": [900]}}})";
// A star-1 hero of quality 4 gives 1500, a fragment of quality 4 gives 50.
constexpr const char* kPack = R"({"exp": {"eatExp": {"4": [1500, 3000], "p4": [50]}}})";

using Entry = std::shared_ptr<UIHeroEatItemData>;

// Six equal heroes are owned, one more than the bar has slots, so a full bar can be tested against
// a candidate that is really left over.
class ConsumableSelectionTest : public HeroUiTest {
protected:
    ConsumableSelectionTest() {
        AddTable<JCHero>(kHeroes);
        AddTable<JCProp>(kProps);
        AddTable<JCHeroPack>(kPack);
        PropData::InstallHeroComposedCost([](int32_t) -> std::optional<int64_t> { return 30; });
        GiveHeroes({{401, 1001, 1, 1, 0},
                    {402, 1001, 1, 1, 0},
                    {403, 1001, 1, 1, 0},
                    {404, 1001, 1, 1, 0},
                    {405, 1001, 1, 1, 0},
                    {406, 1001, 1, 1, 0}});
        // Item 20001 is left out on purpose of the owned list: it has a config row but a count of
        // 0, which the experience row test relies on.
        GiveItems({{11001, 12}, {20002, 3}});
        std::vector<eng::WidgetRow> widgets = {{"txtExp", eng::WidgetKind::Txt, {}},
                                               {"bar", eng::WidgetKind::Registered, "UIHeroEatSelectCom"}};
        // Slots are named from goSelect1 and nested under the bar by path, while Slot() counts
        // from 0, so goSelect1 is Slot(0).
        for (int i = 1; i <= 5; ++i) {
            widgets.push_back({"bar/goSelect" + std::to_string(i), eng::WidgetKind::Registered, "UIHeroEatItem"});
        }
        root = Build("Host", widgets);
        // GoogleTest's fatal assertions cannot be used in a constructor, so a failed build leaves
        // null pointers here and each bar test asserts on the bar first.
        bar = root ? root->FindChild("bar")->GetComponent<UIHeroEatSelectCom>() : nullptr;
        txtExp = root ? root->FindChild("txtExp")->GetComponent<eng::Text>() : nullptr;
        if (bar) {
            bar->InitCom(txtExp);
            bar->InitList();
        }
        // The callback belongs to the class, not to one cell, so cells in the bar and a cell built
        // alone write to the same vector. A single unit of 11001 clicked in the bar gives "11001
        // bar one".
        UIHeroEatItem::ClickAction() = [this](const Entry& e, bool inBar, bool whole) {
            reports.push_back(std::to_string(e ? e->ID() : 0) + (inBar ? " bar" : " list") + (whole ? " all" : " one"));
        };
    }
    // Makes a new entry on each call. Two candidates with the same id are different objects, so
    // the bar has to match them by id.
    static Entry Candidate(int64_t id, bool hero) {
        auto e = std::make_shared<UIHeroEatItemData>();
        e->SetData(std::make_shared<UIHeroBagItemData>(id, hero));
        return e;
    }
    [[nodiscard]] size_t Filled() const {
        size_t n = 0;
        for (size_t i = 0; i < UIHeroEatSelectCom::kSlots; ++i) {
            // A missing slot counts as not filled.
            n += bar->Slot(i) && !bar->Slot(i)->IsEmpty() ? 1 : 0;
        }
        return n;
    }

    eng::SceneObject* root = nullptr;
    UIHeroEatSelectCom* bar = nullptr;
    eng::Text* txtExp = nullptr;
    std::vector<std::string> reports;
};

TEST_F(ConsumableSelectionTest, FiveHeroesFillTheBarAndOnlyTheirOwnEntriesStillFit) {
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(txtExp->color(), (eng::Color{1, 0xEB / 255.0f, 0x04 / 255.0f, 1}));
    for (int64_t id = 401; id <= 405; ++id) {
        const Entry e = Candidate(id, true);
        ASSERT_TRUE(bar->CheckHaveEmpty(*e));
        bar->SetData(e, 1);
    }
    EXPECT_EQ(Filled(), 5u);
    // With 401 to 405 placed, 406 has nowhere to go. A new entry for 403 still fits because its id
    // already holds a slot.
    EXPECT_FALSE(bar->CheckHaveEmpty(*Candidate(406, true)));
    EXPECT_TRUE(bar->CheckHaveEmpty(*Candidate(403, true)));
    EXPECT_TRUE(bar->IsInList(*Candidate(403, true)));
    EXPECT_FALSE(bar->IsInList(*Candidate(406, true)));
    bar->SetData(Candidate(406, true), 1);  // no free slot: nothing changes
    EXPECT_EQ(bar->IndexMap().count(406), 0u);
    // Five star-1 heroes at 1500 each make 7500; the refused sixth adds nothing.
    EXPECT_EQ(bar->GetEatExp(), 5 * 1500);
}

TEST_F(ConsumableSelectionTest, AFragmentKeepsOneSlotForAllItsUnitsAndLeavesItWhenNoneRemain) {
    ASSERT_NE(bar, nullptr);
    const Entry piece = Candidate(11001, false);
    EXPECT_EQ(piece->showCount, 12) << "a candidate stands for the units owned";
    bar->SetData(piece, 3);
    // The second argument is a change, not a new total: 3 and then 2 leave 5 units in the same
    // slot.
    bar->SetData(piece, 2);
    EXPECT_EQ(Filled(), 1u);
    ASSERT_EQ(bar->IndexMap().count(11001), 1u);
    EXPECT_EQ(bar->Slot(0)->ShowCount(), 5);
    EXPECT_EQ(TextOf(bar->Slot(0)->_showItem->_txtPatchNumber.get()), "5");
    EXPECT_EQ(piece->showCount, 12) << "the bar keeps an entry of its own";
    // 5 - 5 = 0 units, which frees the slot and removes the id from the map instead of leaving an
    // entry with a zero count.
    bar->SetData(piece, -5);
    EXPECT_EQ(Filled(), 0u);
    EXPECT_EQ(bar->IndexMap().count(11001), 0u);
    EXPECT_EQ(TextOf(txtExp), "") << "an empty bar shows no total";
    EXPECT_EQ(bar->GetEatExp(), 0);
}

TEST_F(ConsumableSelectionTest, TheTotalAndTheSelectionHandedToTheRequest) {
    ASSERT_NE(bar, nullptr);
    bar->SetData(Candidate(401, true), 1);
    bar->SetData(Candidate(11001, false), 4);
    // One hero at 1500 plus four fragments at 50 each gives 1700.
    EXPECT_EQ(TextOf(txtExp), "+1700");
    bar->SetData(Candidate(402, true), 1);
    bar->SetData(Candidate(11001, false), 3);
    std::map<int64_t, int32_t> items;
    std::vector<int64_t> heroes;
    // Heroes and items come back separately: heroes as ids in the order they were added, fragments
    // as one entry per id with the summed count, here 4 + 3 = 7.
    bar->GetEatList(items, heroes);
    EXPECT_EQ(heroes, (std::vector<int64_t>{401, 402}));
    EXPECT_EQ(items, (std::map<int64_t, int32_t>{{11001, 7}}));
}

TEST_F(ConsumableSelectionTest, CellsReportOneUnitOnAClickAndTheWholeCountOnTheirClearButton) {
    ASSERT_NE(bar, nullptr);
    bar->SetData(Candidate(401, true), 1);
    bar->SetData(Candidate(11001, false), 2);
    // Hero 401 took slot 0, so slot 1 holds the two fragments. One press reports one unit and
    // leaves the bar unchanged, since the clear below still finds both entries.
    ASSERT_TRUE(PressShown(ui, bar->Slot(1)->_showItem->GameObject()));
    EXPECT_EQ(reports, (std::vector<std::string>{"11001 bar one"}));
    bar->ClearList();
    // Clearing reports each filled slot in slot order with the whole count before the bar ends up
    // empty.
    EXPECT_EQ(reports, (std::vector<std::string>{"11001 bar one", "401 bar all", "11001 bar all"}));
    EXPECT_EQ(Filled(), 0u);
    EXPECT_TRUE(bar->IndexMap().empty());

    auto* cell = BuildOne<UIHeroEatItem>("UIHeroEatItem");
    ASSERT_NE(cell, nullptr);
    const Entry none = Candidate(11001, false);
    // Set before the cell is filled, as the cell draws from the entry it is given. An entry with
    // no units is still an entry: the cell turns gray but is not empty.
    none->showCount = 0;
    cell->SetFillParam(AnyRef(none), 0);
    EXPECT_FALSE(cell->IsEmpty());
    EXPECT_TRUE(cell->_showItem->IsGray()) << "no unit left";
    cell->Clear();
    // The report still names 11001, so it must go out before the cell drops its entry; "list"
    // marks a cell outside the bar.
    EXPECT_EQ(reports.back(), "11001 list all");
    EXPECT_TRUE(cell->IsEmpty());
}

TEST_F(ConsumableSelectionTest, AnExperienceItemRowShowsItsCountGainAndAButtonOnlyForAnOwnedItem) {
    auto* row = BuildOne<UIHeroExpPropItem>("UIHeroExpPropItem");
    ASSERT_NE(row, nullptr);
    std::vector<int64_t> used;
    // Records the owned count of the item passed along, or -1 if none comes, so a press without
    // data would be visible in the result.
    UIHeroExpPropItem::ClickAction() = [&](const std::shared_ptr<PropData>& p) { used.push_back(p ? p->Count() : -1); };
    row->Show(20001);
    EXPECT_EQ(TextOf(row->_txtCount.get()), "(0)");
    EXPECT_EQ(TextOf(row->_txtDesc.get()), "+500 T:hero_exp4");
    EXPECT_TRUE(row->IsButtonGray());
    // The gray look and the refusal of input are checked separately, because a button could have
    // one without the other.
    EXPECT_FALSE(row->_btnUse->interactable());
    // The same row is reused, so showing an owned item has to undo the gray state left by the one
    // before.
    row->Show(20002);
    EXPECT_EQ(TextOf(row->_txtCount.get()), "(3)");
    EXPECT_FALSE(row->IsButtonGray());
    EXPECT_TRUE(row->_btnUse->interactable());
    row->_btnUse->Press();
    EXPECT_EQ(used, (std::vector<int64_t>{3}));
}

}  // namespace
}  // namespace wendle::test
