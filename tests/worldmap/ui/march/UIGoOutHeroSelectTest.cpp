// The march hero picker: opening on a slot with the march's heroes, the highlight moving on, the list of eligible
// heroes, equipping, the duplicate and team rules, the details button and closing, clicked through the authored layout.
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/EventTap.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/ui/march/MarchHeroFixture.h"
#include "worldmap/ui/march/UIHeroItem.h"

namespace wendle::test {
namespace heropicker {

/// Stands in for the hero details dialog under its registered name and keeps the tab it was opened on.
class UIHeroDetails final : public CGameUI {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    // Nothing is shown or switched here. The request is only recorded, so a test can read back
    // which tab the opener asked for.
    void OnDefaultTab(int32_t tabIndex) override { tab = tabIndex; }
    // Stays -1 until a tab is requested, so a dialog opened without one cannot pass for tab 0 or
    // 1.
    int32_t tab = -1;
};

}  // namespace heropicker
namespace {

using Ids = std::vector<int64_t>;
using Slots = std::vector<std::pair<int32_t, int64_t>>;

// The helpers read what the widgets show rather than what the model holds. A passing check
// therefore covers both the picker's state and its redraw.
class HeroPickerTest : public MarchHeroTest {
protected:
    /// The slot the picker highlights, -1 for none; a failure when more than one is.
    [[nodiscard]] int Highlighted() const {
        int found = -1;
        // The scan goes on after a hit so that a second highlighted slot is reported. In that case
        // the higher slot is returned.
        for (int i = 0; i < 3; ++i) {
            if (Shown(picker->UiEquipList()[static_cast<size_t>(i)]->_imgSelect.get())) {
                EXPECT_EQ(found, -1) << "two slots highlighted";
                found = i;
            }
        }
        return found;
    }
    /// The hero ids in the picker's slots (0 for an empty one), as the slots show them.
    [[nodiscard]] Ids PickerSlots() const {
        Ids out;
        for (const auto& slot : picker->UiEquipList()) {
            const bool hero = Shown(slot->_goHeroItem.get());
            EXPECT_NE(hero, Shown(slot->_goAdd.get())) << "the marker shows exactly for an empty slot";
            // A slot that shows its hero widget without data also counts as 0, so a stale widget
            // cannot pass for a hero.
            out.push_back(hero && slot->Data() ? slot->Data()->id : 0);
        }
        return out;
    }
    /// The heroes the shown list cells offer, in order, with a '*' after a dispatched one.
    [[nodiscard]] std::vector<std::string> Listed() const {
        std::vector<std::string> out;
        for (const auto& cell : picker->ListItems()) {
            // Cells are reused between lists, so a shorter list can leave hidden ones behind.
            // Skipping them keeps the result to what the player sees: three entries after five
            // narrow to three.
            if (Shown(cell.get())) {
                const bool dispatched = Shown(cell->_heroItem->_imgOutTip.get());
                out.push_back(std::to_string(cell->Data()->bagData->id) + (dispatched ? "*" : ""));
            }
        }
        return out;
    }
    /// Clicks list cell `i`, renamed so that its path is unique.
    bool ClickCell(size_t i) {
        // The index counts cells in ListItems(), hidden ones included, and at() throws when it is
        // past the end. It matches a position in Listed() as long as the shown cells come first.
        UIGoHeroItem* cell = picker->ListItems().at(i).get();
        cell->GameObject().SetName("cell" + std::to_string(i));
        h.Frame();  // the list's grid places new cells in a frame's layout pass
        return ui.Click("UISlgGoOutTo/goSelectHero/goList/goContent/cell" + std::to_string(i));
    }
    bool ClickPicker(const std::string& widget) { return ui.Click("UISlgGoOutTo/goSelectHero/" + widget); }
};

// The expected order follows from the fixture's rows: tanks 13 (quality 3) and 16 (quality 2),
// infantry 11 (4) and 12 (3), then aircraft 14. Tank 15 has quality 5 and would come first if its
// team did not rule it out.
TEST_F(HeroPickerTest, OpenedWithNoHeroItShowsEmptySlotsTheClickedOneHighlightedAndEveryEligibleHero) {
    ASSERT_TRUE(Ready());
    EventTap<CEvent::OpenSlgHeroSelectUI, CEvent::SlgMarchHeroSelect> tap;
    EXPECT_FALSE(Shown(picker));
    ASSERT_TRUE(ClickMarchSlot(1, "btnAdd"));
    ASSERT_EQ(tap.Count<CEvent::OpenSlgHeroSelectUI>(), 1u);
    EXPECT_EQ(tap.Of<CEvent::OpenSlgHeroSelectUI>()[0].clickIndex, 1);
    EXPECT_TRUE(Shown(picker));
    EXPECT_EQ(tap.Count<CEvent::SlgMarchHeroSelect>(), 0u) << "nothing to put back, nothing published";
    EXPECT_EQ(PickerSlots(), (Ids{0, 0, 0}));
    EXPECT_EQ(Highlighted(), 1);
    EXPECT_EQ(picker->Model()->SelectEquipIndex(), 1);
    // Types ascending, equal types by quality descending; 15 belongs to a team.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"13", "16", "11", "12", "14"}));
    // Opening already highlights the first cell, so btnEquip works without a cell click. Later
    // tests rely on this to take hero 13.
    EXPECT_EQ(picker->SelectListItem(), picker->ListItems().front().get());
    EXPECT_TRUE(Shown(picker->ListItems()[0]->_imgSelect.get()));
    EXPECT_FALSE(Shown(picker->ListItems()[1]->_imgSelect.get()));
}

TEST_F(HeroPickerTest, EquippingPublishesOnceMovesTheHighlightToTheFirstEmptySlotAndNarrowsTheTypes) {
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(ClickMarchSlot(1, "btnAdd"));
    // The tap starts after the picker is open, so the counts below cover equipping alone.
    EventTap<CEvent::SlgMarchHeroSelect> tap;
    ASSERT_TRUE(ClickCell(2));  // hero 11, infantry
    EXPECT_EQ(picker->SelectListItem(), picker->ListItems()[2].get());
    EXPECT_FALSE(Shown(picker->ListItems()[0]->_imgSelect.get())) << "the highlight moved";
    ASSERT_TRUE(ClickPicker("btnEquip"));
    ASSERT_EQ(tap.Count<CEvent::SlgMarchHeroSelect>(), 1u);
    // This compares the map objects, not their contents. A handler that keeps the event's data
    // holds the picker's live map, not a snapshot.
    EXPECT_EQ(tap.Of<CEvent::SlgMarchHeroSelect>()[0].data, picker->Model()->Equip()) << "the picker's own map";
    EXPECT_EQ(MarchHeroes(), (Slots{{1, 11}})) << "the march follows at once";
    EXPECT_EQ(PickerSlots(), (Ids{0, 11, 0}));
    EXPECT_EQ(Highlighted(), 0) << "on to the first empty slot";
    EXPECT_EQ(Listed(), (std::vector<std::string>{"13", "16", "14"})) << "no second infantry hero";

    // Editing the infantry slot itself offers the infantry heroes again, the slotted one marked.
    ASSERT_TRUE(ClickPicker("goItem1"));
    EXPECT_EQ(Highlighted(), 1);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"13", "16", "11*", "12", "14"}));
    EXPECT_EQ(picker->ListItems().size(), 5u) << "cells are reused";
    EXPECT_EQ(tap.Count<CEvent::SlgMarchHeroSelect>(), 1u) << "selecting a slot publishes nothing";

    // Swapping the infantry hero for the other one.
    ASSERT_TRUE(ClickCell(3));
    ASSERT_TRUE(ClickPicker("btnEquip"));
    EXPECT_EQ(MarchHeroes(), (Slots{{1, 12}}));
    EXPECT_EQ(Highlighted(), 0);
}

TEST_F(HeroPickerTest, ReopenedItPutsTheMarchHeroesBackOneByOneAndHighlightsTheFirstEmptyOrTheLastFilledSlot) {
    struct Case {
        const char* what;
        Slots march;
        int clicked;
        int highlight;
    };
    // The clicked slot does not decide the highlight. With slots 0 and 1 filled, slot 2 is the
    // first empty one. With all three filled, the order of filling counts: 0, 1, 2 ends on slot 2,
    // while 2, 0, 1 ends on slot 1 even though slot 2 was clicked.
    const std::vector<Case> cases = {
        {"slots 0 and 1 full, opened on 0", {{0, 13}, {1, 11}}, 0, 2},
        {"all full, opened on 0: the slot filled last", {{0, 13}, {1, 11}, {2, 14}}, 0, 2},
        {"all full in another order", {{2, 14}, {0, 13}, {1, 11}}, 2, 1},
    };
    ASSERT_TRUE(Ready());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MarchWith(c.march);
        // MarchWith fires the same event itself, so the tap must come after it or the count would
        // be one too high.
        EventTap<CEvent::SlgMarchHeroSelect> tap;
        ASSERT_TRUE(ClickMarchSlot(c.clicked, "goInfo/heroItem/btnSelf"));
        EXPECT_EQ(tap.Count<CEvent::SlgMarchHeroSelect>(), c.march.size()) << "one publication per hero";
        EXPECT_EQ(Highlighted(), c.highlight);
        EXPECT_EQ(MarchHeroes().size(), c.march.size());
        // The picker has to close before the next case, which clicks the hero column again.
        ASSERT_TRUE(ClickPicker("btnClose"));
        EXPECT_FALSE(Shown(picker));
        EXPECT_TRUE(picker->Model()->Equip()->empty()) << "closing empties the picker's slots";
        EXPECT_EQ(MarchHeroes().size(), c.march.size()) << "and keeps the march's";
    }
}

TEST_F(HeroPickerTest, AHeroTakenIntoASlotLeavesItsOtherSlotUnderOnePublicationAndTheSameObjectChangesNothing) {
    ASSERT_TRUE(Ready());
    const auto choice = [](int64_t id) {
        auto c = std::make_shared<BagSelectHeroData>();
        c->bagData = std::make_shared<UIHeroBagItemData>(id, true);
        return c;
    };
    // The model exists only once the picker has been shown, so this call must come before Model()
    // is read. Passing null opens it with empty slots.
    picker->SetData(0, nullptr);
    UIGoOutHeroModel* own = picker->Model();
    ASSERT_NE(own, nullptr) << "the picker takes its selection when first shown";
    const auto tank = choice(13);
    own->EquipHero(0, tank);
    own->EquipHero(1, choice(11));
    EventTap<CEvent::SlgMarchHeroSelect> tap;
    // This is a new object with the id already in slot 1, so duplicates are found by hero id.
    // Leaving slot 1 and entering slot 2 arrive in one event, and no listener sees hero 11 twice
    // or missing.
    own->EquipHero(2, choice(11));
    ASSERT_EQ(tap.Count<CEvent::SlgMarchHeroSelect>(), 1u);
    Slots published;
    for (const auto& [slot, hero] : *tap.Of<CEvent::SlgMarchHeroSelect>()[0].data) {
        published.emplace_back(slot, hero->bagData->id);
    }
    EXPECT_EQ(published, (Slots{{0, 13}, {2, 11}}));
    EXPECT_EQ(MarchHeroes(), (Slots{{0, 13}, {2, 11}}));
    EXPECT_EQ(PickerSlots(), (Ids{13, 0, 11}));
    EXPECT_EQ(Highlighted(), 1) << "the emptied slot is the first empty one";

    // Here identity counts, not the id: the object already in the slot is ignored, while a fresh
    // one for hero 13 is published again.
    own->EquipHero(0, tank);
    EXPECT_EQ(tap.Count<CEvent::SlgMarchHeroSelect>(), 1u) << "the very same object: no change, no event";
    own->EquipHero(0, choice(13));
    EXPECT_EQ(tap.Count<CEvent::SlgMarchHeroSelect>(), 2u) << "another object of the same hero is a change";
}

// The last value in a hero row is its team, 0 for none. Hero 13 goes from 0 to 4 after the list
// was built, so the refusal shows that the team is checked when btnEquip is pressed.
TEST_F(HeroPickerTest, EquipNeedsAHighlightedCellWhoseHeroBelongsToNoTeam) {
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(ClickMarchSlot(0, "btnAdd"));
    ASSERT_EQ(Listed().front(), "13");
    // Hero 13 joins a team while the list still shows it.
    GiveHeroes({{11, 6101, 30, 3, 0}, {12, 6102, 20, 1, 0}, {13, 6103, 30, 1, 4}, {14, 6104, 20, 1, 0}});
    EventTap<CEvent::SlgMarchHeroSelect> tap;
    ASSERT_TRUE(ClickPicker("btnEquip"));
    EXPECT_EQ(tap.Count<CEvent::SlgMarchHeroSelect>(), 0u);
    EXPECT_TRUE(MarchHeroes().empty());
    EXPECT_EQ(PickerSlots(), (Ids{0, 0, 0}));
}

TEST_F(HeroPickerTest, TheBaseDefenceHeroesAreNeverListedWhileTheLockIsOn) {
    ASSERT_TRUE(Ready());
    SlgMapTileMgr* tiles = SlgMapTileMgr::Instance();
    // The lock goes on before the picker opens, so the list is built under it.
    tiles->SetMIsLockHero(true);
    const std::array<int64_t, 3> locked = tiles->MBaseDefenseHeroIDList();
    // Without a real id among the three entries the loop below would pass without testing
    // anything, since an entry of 0 matches no listed hero.
    ASSERT_TRUE(std::any_of(locked.begin(), locked.end(), [](int64_t id) { return id > 0; }));
    ASSERT_TRUE(ClickMarchSlot(0, "btnAdd"));
    const std::vector<std::string> listed = Listed();
    for (const int64_t id : locked) {
        EXPECT_EQ(std::find(listed.begin(), listed.end(), std::to_string(id)), listed.end()) << id;
    }
    // Five heroes are listed without the lock, so fewer means that it really removed someone.
    EXPECT_LT(listed.size(), 5u);
    tiles->SetMIsLockHero(false);
}

TEST_F(HeroPickerTest, CheckOpensTheHighlightedHerosDetailsOnTheWorldMapTab) {
    ASSERT_TRUE(Ready());
    if (!DialogRegistry::Find(UIGoOutHeroSelect::kHeroDetails)) {
        DialogRegistry::Register<heropicker::UIHeroDetails, CGameUI>("Test/UIHeroDetails", true,
                                                                     eng::WidgetTable({"btnClose"}));
    }
    ASSERT_TRUE(ClickMarchSlot(2, "btnAdd"));
    // Cell 1 is not the one highlighted on opening, so id 16 below proves that the details follow
    // the click.
    ASSERT_TRUE(ClickCell(1));  // hero 16
    ASSERT_TRUE(ClickPicker("btnCheck"));
    ASSERT_TRUE(Until([&] {
        CGameUI* d = mgr->Get(UIGoOutHeroSelect::kHeroDetails);
        return d && d->IsShow();
    }));
    CGameUI* details = mgr->Get(UIGoOutHeroSelect::kHeroDetails);
    ASSERT_NE(details, nullptr);
    ASSERT_NE(details->uicontext, nullptr);
    // The pointer form of any_cast gives null when the stored type differs, so a wrong context
    // fails the assertion instead of throwing. The type must match exactly, shared_ptr included.
    const auto* hero = std::any_cast<std::shared_ptr<UIHeroBagItemData>>(&details->uicontext->customContex);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ((*hero)->id, 16);
    if (auto* standIn = dynamic_cast<heropicker::UIHeroDetails*>(details)) {
        EXPECT_EQ(standIn->tab, 1);
    }
    EXPECT_TRUE(Shown(picker)) << "the picker stays open beneath";
}

TEST_F(HeroPickerTest, WithoutAHighlightedCellEquipAndCheckDoNothing) {
    ASSERT_TRUE(Ready());
    EventTap<CEvent::SlgMarchHeroSelect> tap;
    ASSERT_EQ(picker->SelectListItem(), nullptr);
    // The handlers are called directly because the picker was never opened and its buttons cannot
    // be clicked.
    picker->OnEquipClick();
    picker->OnCheckClick();
    EXPECT_EQ(tap.Count<CEvent::SlgMarchHeroSelect>(), 0u);
    EXPECT_TRUE(MarchHeroes().empty());
    EXPECT_EQ(mgr->Get(UIGoOutHeroSelect::kHeroDetails), nullptr);
}

TEST_F(HeroPickerTest, ClosedAndReopenedItStartsFromTheMarchsHeroes) {
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(ClickMarchSlot(0, "btnAdd"));
    ASSERT_TRUE(ClickPicker("btnEquip"));  // 13 into slot 0; the highlight moves to slot 1
    ASSERT_TRUE(ClickCell(0));             // no tank is offered now: 11, the better infantry hero, into slot 1
    ASSERT_TRUE(ClickPicker("btnEquip"));
    // Holds {0, 13} and {1, 11}, so chosen[1] is hero 11 in slot 1.
    const Slots chosen = MarchHeroes();
    ASSERT_EQ(chosen.size(), 2u);
    ASSERT_TRUE(ClickPicker("btnClose"));
    // The column is redrawn by hand, as MarchWith does, so that slot 0 shows hero 13 and its
    // btnDelete can be clicked.
    column->UpdateUI();
    ASSERT_TRUE(ClickMarchSlot(0, "goInfo/btnDelete"));
    // Removing a hero does not shift the others: 11 keeps slot 1.
    EXPECT_EQ(MarchHeroes(), (Slots{chosen[1]}));
    column->UpdateUI();
    EXPECT_TRUE(Shown(MarchSlot(0)->_btnAdd.get()));

    ASSERT_TRUE(ClickMarchSlot(0, "btnAdd"));
    // Hero 13 does not come back from the picker's earlier selection. The slots read 0, 11, 0, and
    // slot 0 is highlighted as the first empty one.
    EXPECT_EQ(PickerSlots(), (Ids{0, chosen[1].second, 0}));
    EXPECT_EQ(picker->Model()->Equip()->size(), 1u);
    EXPECT_EQ(Highlighted(), 0);
}

}  // namespace
}  // namespace wendle::test
