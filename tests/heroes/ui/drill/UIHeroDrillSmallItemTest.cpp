// The training slot: the cooldown countdown to the free view, the first locked slot's condition or cost, the other
// locked slots' bare lock, the stars, badge and level text of a hero, the red dot by state and the click by state.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroTrainingSet.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/drill/UIHeroDrillSmallItem.h"
#include "heroes/ui/HeroUiFixture.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/records/HeroRecords.gen.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Builds training slots from a scene layout, feeds each one a record, a bag item or a locked row
// id, and reads back its state, visible nodes and texts. The config tables, hero, building and
// item data are installed first, because the cells draw from them. Clicks go through the scene by
// path and leave two shared traces, the recorded dialog calls and the clicking slot in HeroMgr,
// which looping tests must clear or overwrite between cases. The countdown is driven by the
// harness clock and compared with server time.
constexpr int64_t kCD = 600;
// Slots 1-5; 3 opens with the hero altar (type 44) at level 5 and costs two of item 20001.
constexpr const char* kSlots = R"({"hero_training_set": {
    "5": {"ID": 5, "unlock1": [44, 9], "unlock2": [{"type": 1, "id": 20001, "number": 4}]},
    "1": {"ID": 1, "unlock1": [44, 1], "unlock2": []},
    "2": {"ID": 2, "unlock1": [44, 1], "unlock2": []},
    "3": {"ID": 3, "unlock1": [44, 5], "unlock2": [{"type": 1, "id": 20001, "number": 2}]},
    "4": {"ID": 4, "unlock1": [44, 7], "unlock2": [{"type": 1, "id": 20001, "number": 3}]}}})";

// Hero 501 is level 215 with star 12, above the ten stars its config allows. Hero 502 is level 40
// with star 3, so redrawing a cell from 501 to 502 has to shrink the row of stars.
class UIHeroDrillSmallItemTest : public HeroUiTest {
protected:
    UIHeroDrillSmallItemTest() {
        AddTable<JCHero>(R"({"hero": {
            "1001": {"id": 1001, "quality": 4, "group": 6, "starCosts": [{},{},{},{},{},{},{},{},{},{}]}}})");
        // Must stay equal to kCD, since the tests work out their timestamps from that constant
        // while the widget is configured from this row.
        AddTable<JCNormal>(R"({"normal": {"heroTrainingSeatCD": 600}})");
        AddTable<JCProp>(R"({"prop": {"20001": {"id": 20001, "type": 1, "quality": 1}}})");
        AddTable<JCBuilding>(R"({"building": {"44": {"id": 44, "model": 44, "costs": [{"time": 10}]}}})");
        AddTable<JCHeroTrainingSet>(kSlots);
        // The placeholders make the arguments visible: the remaining time here, and in the next
        // text the building name followed by the level.
        texts.texts["hero_training_07"] = "cooling {0}";
        texts.texts["hero_training_08"] = "{0} at {1}";
        GiveHeroes({{501, 1001, 215, 12, 0}, {502, 1001, 40, 3, 0}});
    }
    /// Widgets "Slot1".."SlotN" of one layout, as the training dialog makes one per row.
    std::vector<UIHeroDrillSmallItem*> Slots(int count) {
        std::vector<eng::WidgetRow> rows;
        for (int i = 1; i <= count; ++i) {
            rows.push_back({"Slot" + std::to_string(i), eng::WidgetKind::Registered, "UIHeroDrillSmallItem"});
        }
        eng::SceneObject* root = Build("Drill", rows);
        std::vector<UIHeroDrillSmallItem*> out;
        // A failed build yields an empty vector, which is why callers assert the size before
        // indexing. A missing node or component adds a null entry and a non-fatal failure.
        for (int i = 1; i <= count && root; ++i) {
            eng::SceneObject* node = root->FindChild("Slot" + std::to_string(i));
            out.push_back(node ? node->GetComponent<UIHeroDrillSmallItem>() : nullptr);
            EXPECT_NE(out.back(), nullptr);
        }
        return out;
    }
    // Hero 0 means that nobody sits in the slot. The timestamp is the start of the cooldown, so
    // the remaining time is timestamp + 600 - now; a timestamp of now - 595 leaves 5 seconds.
    static std::shared_ptr<CJsonHeroesShareLevel> Record(int64_t slot, int64_t hero, int64_t timestamp) {
        auto record = std::make_shared<CJsonHeroesShareLevel>();
        record->id = slot;
        record->hero_id = hero;
        record->timestamp = timestamp;
        return record;
    }
    // Has to match the root name "Drill" and the row names made in Slots, because clicks find
    // their target by this path.
    static std::string Path(int slot) { return "Drill/Slot" + std::to_string(slot); }
};

TEST_F(UIHeroDrillSmallItemTest, ACoolingSlotCountsDownEachSecondAndTurnsFreeBelowOne) {
    std::vector<UIHeroDrillSmallItem*> slots = Slots(2);
    ASSERT_EQ(slots.size(), 2U);
    const int64_t now = Utility::GetServerTime();
    slots[0]->SetConfig(Record(1, 0, now - kCD));
    EXPECT_EQ(slots[0]->State(), UIHeroDrillSmallItem::kStateFree) << "remaining 0: free at once";
    EXPECT_TRUE(Shown(slots[0]->_goPlus.get()));
    EXPECT_FALSE(Shown(slots[0]->_goTimer.get()));
    // The remaining time is a 32-bit number: 2^32 s ahead reads as none.
    slots[0]->SetConfig(Record(1, 0, now - kCD + (int64_t{1} << 32)));
    EXPECT_EQ(slots[0]->State(), UIHeroDrillSmallItem::kStateFree);
    slots[0]->SetConfig(Record(1, 0, INT64_MAX));  // no overflow on the way
    // Only the hero state is ruled out: adding 600 to INT64_MAX does not fit in 64 bits, and the
    // test leaves open whether the slot then reads as free or cooling.
    EXPECT_NE(slots[0]->State(), UIHeroDrillSmallItem::kStateHero);

    // Remaining time is (now - 600 + 5) + 600 - now = 5, so the slot starts in the cooling state.
    slots[1]->SetConfig(Record(2, 0, now - kCD + 5));
    EXPECT_EQ(slots[1]->State(), UIHeroDrillSmallItem::kStateCooling);
    // The timer text is read only after a frame has run, whereas the state above is already set
    // when SetConfig returns.
    h.Frame();
    EXPECT_EQ(TextOf(slots[1]->_txtTimer.get()), "cooling " + Utility::ToDHM(5)) << "the first tick at once";
    EXPECT_TRUE(Shown(slots[1]->_goTimer.get()));
    h.RunFor(1.0);
    EXPECT_EQ(TextOf(slots[1]->_txtTimer.get()), "cooling " + Utility::ToDHM(4));
    ASSERT_TRUE(h.RunUntil([&] { return slots[1]->State() == UIHeroDrillSmallItem::kStateFree; }, 600));
    // A lower bound is used because the change to free is noticed on a tick, which may come later
    // than the exact second.
    EXPECT_GE(Utility::GetServerTime(), now + 5);
    EXPECT_TRUE(Shown(slots[1]->_goPlus.get()));
    EXPECT_FALSE(Shown(slots[1]->_goTimer.get()));
    // Becoming free has to cancel the repeating call as well as swap the nodes, or the slot would
    // go on ticking with nothing to count.
    EXPECT_FALSE(slots[1]->IsInvoking(&UIHeroDrillSmallItem::OnTimer));

    // Hidden, the timer stops; shown again while cooling, it restarts with a tick at once.
    slots[1]->SetConfig(Record(2, 0, Utility::GetServerTime() - kCD + 30));
    slots[1]->GameObject().SetActive(false);
    EXPECT_FALSE(slots[1]->IsInvoking(&UIHeroDrillSmallItem::OnTimer));
    slots[1]->GameObject().SetActive(true);
    EXPECT_TRUE(slots[1]->IsInvoking(&UIHeroDrillSmallItem::OnTimer));
}

TEST_F(UIHeroDrillSmallItemTest, OnlyTheFirstLockedSlotShowsItsConditionOrCostAndTakesAClick) {
    // Two records cover rows 1 and 2, even though the second has no hero. Row 3 is therefore the
    // first one without a record, the first locked slot.
    GiveTrainingSlots({502, 0});
    struct Case {
        const char* what;
        int32_t altarLevel;
        int32_t items;
        bool lockText;
        bool cost;
        bool red;
        bool dot;
    };
    // Row 3 needs altar level 5 and two items. In the first case five items are owned but level 3
    // is too low, so the condition hides the cost and the dot. Level 5 is just enough and one item
    // leaves the cost red; level 6 with two items exactly covers the cost and lights the dot.
    for (const Case& c : {Case{"altar too low", 3, 5, true, false, false, false},
                          Case{"altar high enough, item short", 5, 1, false, true, true, false},
                          Case{"altar high enough, item owned", 6, 2, false, true, false, true}}) {
        SCOPED_TRACE(c.what);
        // The building's own id is 31 and its type is 44; the unlock condition and the lookup
        // below both go by the type.
        GiveBuildings(R"("31":{"id":31,"type":44,"level":)" + std::to_string(c.altarLevel) + "}");
        GiveItems({{20001, c.items}});
        dialogs->calls.clear();
        std::vector<UIHeroDrillSmallItem*> slots = Slots(5);
        ASSERT_EQ(slots.size(), 5U);
        for (int32_t id = 3; id <= 5; ++id) {
            // SetLock takes the 1-based row id, while the vector is indexed from 0.
            slots[id - 1]->SetLock(id);
            slots[id - 1]->CheckDot();
            EXPECT_EQ(slots[id - 1]->State(), UIHeroDrillSmallItem::kStateLocked);
            EXPECT_TRUE(Shown(slots[id - 1]->_goLock.get()));
            EXPECT_FALSE(Shown(slots[id - 1]->_goHero.get()));
        }
        UIHeroDrillSmallItem& first = *slots[2];
        EXPECT_EQ(Shown(first._imgLock.get()), c.lockText);
        if (c.lockText) {
            EXPECT_TRUE(Shown(first._txtLock.get()));
        }
        EXPECT_EQ(Shown(first._imgUnlockCost.get()), c.cost);
        EXPECT_EQ(Shown(first._imgDot.get()), c.dot);
        if (c.lockText) {
            // The expected level passes through LogLv2ShowLv, so the text must carry the displayed
            // level rather than the raw 5 from the table.
            const auto altar = BuildingMgr::Instance()->GetBuildingData(44);
            ASSERT_NE(altar, nullptr);
            EXPECT_EQ(TextOf(first._txtLock.get()),
                      altar->Name() + " at " + std::to_string(BuildingMgr::Instance()->LogLv2ShowLv(44, 5)));
        } else {
            // The text is the price of two items, whatever the player owns; only the colour tells
            // whether it can be paid.
            EXPECT_EQ(TextOf(first._txtUnlockCost.get()), "-2");
            EXPECT_EQ(first._txtUnlockCost->color(),
                      c.red ? (eng::Color{1, 0x32 / 255.0f, 0x32 / 255.0f, 1}) : (eng::Color{1, 1, 1, 1}));
        }
        for (const int32_t later : {4, 5}) {
            EXPECT_TRUE(Shown(slots[later - 1]->_imgLock.get())) << later;
            EXPECT_FALSE(Shown(slots[later - 1]->_txtLock.get())) << later;
            EXPECT_FALSE(Shown(slots[later - 1]->_imgDot.get())) << later;
        }
        // All three locked slots are clicked before the dialogs are read, so a single entry in the
        // list proves that slots 4 and 5 opened nothing.
        for (int slot = 3; slot <= 5; ++slot) {
            ASSERT_TRUE(ui.Click(Path(slot)));
        }
        const std::vector<std::string> opened = Opened();
        EXPECT_EQ(opened, c.lockText ? std::vector<std::string>{} : std::vector<std::string>{"UIHeroSlotUnlock"});
        if (!c.lockText) {
            EXPECT_EQ(HeroMgr::Instance()->ClickingSlot(), 3);
        }
        // Reset so that the check for 3 in the next case cannot pass on a value left by this one.
        HeroMgr::Instance()->SetClickingSlot(0);
        // The parent of the first slot is the layout root. It is destroyed at once because the
        // next case builds another "Drill" with the same slot paths, and clicks must reach the new
        // cells.
        eng::DestroyImmediate(slots[0]->GameObject().parent());
    }
    // With records for rows 1 and 2, row 3 is the lowest id left. The table lists row 5 first, so
    // the order of its entries must not decide this.
    EXPECT_TRUE(UIHeroDrillSmallItem::CheckFirstLock(3));
    EXPECT_FALSE(UIHeroDrillSmallItem::CheckFirstLock(4));
    GiveTrainingSlots({502, 0, 0, 0, 0});
    EXPECT_FALSE(UIHeroDrillSmallItem::CheckFirstLock(3)) << "every row has a record";
}

TEST_F(UIHeroDrillSmallItemTest, AHeroShowsCappedStarsItsBreakBadgeAndALevelTextOnRequest) {
    std::vector<UIHeroDrillSmallItem*> slots = Slots(1);
    ASSERT_EQ(slots.size(), 1U);
    UIHeroDrillSmallItem& slot = *slots[0];
    // Attached before SetConfig so that the first draw already has a badge to fill in.
    slot._imgBreak = AddBreakBadge(*slot._goHero);
    // Returns a marker for a hidden badge, which keeps it apart from a visible badge with empty
    // text.
    const auto badge = [&] {
        return Shown(slot._imgBreak.get())
                   ? TextOf(slot._imgBreak->GameObject().FindChild("txtBreakLv")->GetComponent<eng::Text>())
                   : std::string("<hidden>");
    };
    slot.SetConfig(Record(1, 501, 0));
    EXPECT_EQ(slot.State(), UIHeroDrillSmallItem::kStateHero);
    EXPECT_TRUE(Shown(slot._goHero.get()));
    EXPECT_FALSE(Shown(slot._goPlus.get()));
    // Visible stars are counted instead of the list size, because the list may hold hidden copies
    // from an earlier draw.
    int shown = 0;
    for (const auto& star : slot.Stars()) {
        shown += Shown(star.get()) ? 1 : 0;
    }
    EXPECT_EQ(shown, 10) << "star 12 with a maximum of 10";
    EXPECT_EQ(badge(), "15");

    // The given level replaces the hero's own 215 for both the text and the badge: 215 drew "15",
    // while 230 hides the badge.
    slot.SetLevel(230);
    EXPECT_EQ(TextOf(slot._txtHeroLv.get()), "Lv.230");
    EXPECT_EQ(badge(), "<hidden>");
    slot.SetGreenLv(true);
    EXPECT_EQ(slot._txtHeroLv->color(), (eng::Color{0xB2 / 255.0f, 1, 0x4F / 255.0f, 1}));
    slot.SetGreenLv(false);
    EXPECT_EQ(slot._txtHeroLv->color(), (eng::Color{1, 1, 1, 1}));

    slot.SetConfig(std::make_shared<UIHeroBagItemData>(502, true));
    shown = 0;
    for (const auto& star : slot.Stars()) {
        shown += Shown(star.get()) ? 1 : 0;
    }
    EXPECT_EQ(shown, 3) << "copies beyond the hero's stars hide";
    slot.ClearList();
    EXPECT_TRUE(slot.Stars().empty());
}

TEST_F(UIHeroDrillSmallItemTest, EachStateOpensItsDialogForTheClickedSlotAndShowOnlyCellsCallBack) {
    GiveTrainingSlots({501});
    std::vector<UIHeroDrillSmallItem*> slots = Slots(3);
    ASSERT_EQ(slots.size(), 3U);
    const int64_t now = Utility::GetServerTime();
    // The records use ids 7 to 9 on widgets 1 to 3, so the clicking slot can be told apart from
    // the widget's position. This timestamp would still be cooling with no hero; a seated hero
    // takes precedence.
    slots[0]->SetConfig(Record(7, 501, now));
    // One second past the cooldown: the remaining time is -1, which counts as free just as 0 does.
    slots[1]->SetConfig(Record(8, 0, now - kCD - 1));
    slots[2]->SetConfig(Record(9, 0, now));
    struct Case {
        int slot;
        const char* dialog;
        bool dot;
    };
    for (const Case& c :
         {Case{1, "UIHeroDrillDetail", false}, Case{2, "UIHeroDrillChoice", true}, Case{3, "UIHeroSlotClear", false}}) {
        SCOPED_TRACE(c.dialog);
        dialogs->calls.clear();
        slots[c.slot - 1]->CheckDot();
        EXPECT_EQ(Shown(slots[c.slot - 1]->_imgDot.get()), c.dot);
        ASSERT_TRUE(ui.Click(Path(c.slot)));
        EXPECT_EQ(Opened(), std::vector<std::string>{c.dialog});
        // Widget 1 carries record 7, so the expected slot is 6 + 1 = 7, and likewise 8 and 9.
        EXPECT_EQ(HeroMgr::Instance()->ClickingSlot(), 6 + c.slot);
    }

    // Show-only: the callback gets the hero; without a callback a click does nothing.
    dialogs->calls.clear();
    // The same cell showed a training record before, so this also checks that its detail dialog no
    // longer opens once it holds bag data.
    slots[0]->SetConfig(std::make_shared<UIHeroBagItemData>(502, true));
    ASSERT_TRUE(ui.Click(Path(1)));
    EXPECT_TRUE(Opened().empty());
    int64_t picked = 0;
    slots[0]->SetCallback([&](int64_t hero) { picked = hero; });
    ASSERT_TRUE(ui.Click(Path(1)));
    EXPECT_EQ(picked, 502);
    EXPECT_TRUE(Opened().empty());
    // The mark follows a comparison with the cell's own hero, 502; passing another id clears it
    // again.
    slots[0]->SetSelect(502);
    EXPECT_TRUE(Shown(slots[0]->_imgSelect.get()));
    slots[0]->SetSelect(501);
    EXPECT_FALSE(Shown(slots[0]->_imgSelect.get()));
}

TEST_F(UIHeroDrillSmallItemTest, AMissingRowIsLoggedAndDrawsNothingNew) {
    std::vector<UIHeroDrillSmallItem*> slots = Slots(1);
    ASSERT_EQ(slots.size(), 1U);
    ASSERT_TRUE(SetDebugSwitch(true));
    // The capture has to exist before SetLock runs, or messages logged by that call would be
    // missed.
    eng::test::LogCapture logs;
    // The table holds rows 1 to 5 only, so 42 finds no config.
    slots[0]->SetLock(42);
    slots[0]->CheckDot();
    EXPECT_TRUE(logs.Contains("config is null"));
    EXPECT_TRUE(logs.Contains("_slotData is null"));
    EXPECT_FALSE(slots[0]->GotoUnlock());
}

}  // namespace
}  // namespace wendle::test
