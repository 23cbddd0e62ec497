// The defence formation editor: its opening state, the grid of the edited type and its order, highlighting, switch
// and remove, the type buttons, the details and the sure button; and the slot types of its authored layout.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "heroes/HeroData.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "support/TestPaths.h"
#include "ui/framework/DialogRegistry.h"
#include "worldmap/ui/defense/DefenseFixture.h"
#include "worldmap/ui/defense/SelectHeroTypeItem.h"
#include "worldmap/ui/defense/UISlgChooseHeroCell.h"
#include "worldmap/ui/march/UIHeroItem.h"

namespace wendle::test {
namespace herodefense {

/// Stands in for the hero details dialog under its registered name.
class UIHeroDetails final : public CGameUI {
public:
    // Puts the dialog on a different layer from the editor, which sits on SUB_WINDOW; everything
    // else comes from CGameUI.
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
};

}  // namespace herodefense
namespace {

using Ids = std::vector<int64_t>;

// Builds the formation editor from its authored layout and compares what it shows with the working
// copy it edits. A test clicks a slot, a grid cell or a button; Slots, Marked, Grid and Buttons
// then read the result from the visible objects, while HeroType, SelectHeroId and SelectHeroList
// give the editor's own state. Grid cells are addressed by position, so a test relies on the order
// of the heroes of the type on show. OpenEditor has to succeed first, because the helpers go
// through dlg, which is null until then.
class UISlgChooseHeroDefenseTest : public DefenseTest {
protected:
    /// The editor on its authored layout, shown as the framework shows it: the component added to the inactive
    /// root, then the root turned on.
    UISlgChooseHeroDefense* OpenEditor() {
        // Read from the test data because opening the dialog by its class uses a synthesised
        // layout instead. A step that fails returns null, and callers assert on that before they
        // touch dlg.
        const auto bytes =
            eng::Files::ReadAll(eng::test::SourceDir() + "/testdata/ui/worldmap/UISlgChooseHeroDefense.json");
        if (!bytes) {
            ADD_FAILURE() << "no layout fixture";
            return nullptr;
        }
        auto tree = eng::ParseLayout(*bytes);
        if (!tree) {
            ADD_FAILURE() << tree.error();
            return nullptr;
        }
        // Has to be set before the build; otherwise the root would already be active and turning
        // it on below would change nothing.
        tree->active = false;
        std::vector<std::string> problems;
        eng::SceneObject* root = eng::LayoutBuilder::Build(*tree, nullptr, &problems);
        // Layout problems fail the test but do not stop it; only a missing root does.
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        if (!root) {
            return nullptr;
        }
        // Assigns the fixture's member, so after a second call the helpers would read the newer
        // editor.
        dlg = root->AddComponent<UISlgChooseHeroDefense>();
        root->SetActive(true);
        h.Frame();  // the grid places its cells in a frame's layout pass
        return dlg;
    }
    /// The heroes of the shown grid cells, in order, "*" after one in the formation and "!" after the highlight.
    [[nodiscard]] std::vector<std::string> Grid() const {
        std::vector<std::string> out;
        for (const auto& cell : dlg->HeroCells()) {
            if (Shown(cell.get())) {
                // For example, "71*!" is hero 71, both in the formation and highlighted. Hidden
                // cells are skipped here but counted by ClickCell, so the positions of the two
                // agree only while no hidden cell comes before a shown one.
                out.push_back(std::to_string(cell->Data()->id) + (Shown(cell->_goAssigned.get()) ? "*" : "") +
                              (Shown(cell->_goSelect.get()) ? "!" : ""));
            }
        }
        return out;
    }
    /// The slots' heroes as shown (0 for a hidden cell), and which slot is marked (0 none).
    [[nodiscard]] Ids Slots() const {
        Ids out;
        // Slots are numbered from 1 and the result from 0, so the hero of Slot(2) is entry 1.
        for (int32_t t = 1; t <= 3; ++t) {
            UIHeroItem* cell = dlg->Slot(t)->HeroItem();
            out.push_back(Shown(cell) && cell->Data() ? cell->Data()->id : 0);
        }
        return out;
    }
    [[nodiscard]] int32_t Marked() const {
        int32_t marked = 0;
        for (int32_t t = 1; t <= 3; ++t) {
            if (Shown(dlg->Slot(t)->imgSelect())) {
                // The first marked slot passes with marked still 0; a second one finds it set and
                // fails, and the later slot is returned.
                EXPECT_EQ(marked, 0) << "two slots marked";
                marked = t;
            }
        }
        return marked;
    }
    /// The shown buttons among check, switch, remove and sure.
    [[nodiscard]] std::vector<std::string> Buttons() const {
        std::vector<std::string> out;
        // The fixed order lets a test compare the whole list, so a button shown by mistake fails
        // just like a missing one.
        const std::pair<const char*, const eng::Button*> all[] = {{"check", dlg->_btnCheck.get()},
                                                                  {"switch", dlg->_btnSwitch.get()},
                                                                  {"remove", dlg->_btnRemove.get()},
                                                                  {"sure", dlg->_btnSure.get()}};
        for (const auto& [name, button] : all) {
            if (Shown(button)) {
                out.emplace_back(name);
            }
        }
        return out;
    }
    /// Clicks grid cell `i`, renamed so that its path is unique.
    bool ClickCell(size_t i) {
        // The index counts all cells, hidden ones included, and at() throws when it is past the
        // end.
        UISlgChooseHeroCell* cell = dlg->HeroCells().at(i).get();
        cell->GameObject().SetName("cell" + std::to_string(i));
        h.Frame();
        return ui.Click("UISlgChooseHeroDefense/goGridView/goGrid/cell" + std::to_string(i) + "/btnSelect");
    }

    UISlgChooseHeroDefense* dlg = nullptr;
};

TEST_F(UISlgChooseHeroDefenseTest, ItOpensOnTheFirstTypeWithItsHeroesByLevelThenQualityAndOnlySure) {
    UISlgChooseHeroDefense* registered = Open<UISlgChooseHeroDefense>();
    ASSERT_NE(registered, nullptr) << "opened by its class";
    EXPECT_EQ(registered->Slot(2)->heroType, 2) << "the synthesised layout carries the slot types too";
    // Disposed before the second editor is built, so that the clicks below, which go by path, are
    // meant for one editor only.
    registered->Dispose();
    ASSERT_NE(OpenEditor(), nullptr);
    EXPECT_EQ(dlg->GetLayer(), &CUILayer::SUB_WINDOW);
    EXPECT_EQ(dlg->HeroType(), 1);
    EXPECT_EQ(dlg->SelectHeroId(), 0);
    EXPECT_EQ(Slots(), (Ids{71, 74, 75}));
    EXPECT_EQ(Marked(), 1);
    // A place in the formation does not move a hero up: 71 holds slot 1 and still comes after 72.
    EXPECT_EQ(Grid(), (std::vector<std::string>{"72", "71*", "73"})) << "level 120 first, then quality";
    // Nothing is highlighted yet, so check, switch and remove have no hero to act on and stay
    // hidden.
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"sure"}));

    // Clicking a slot moves the marker, the edited type and the grid together, unlike the type
    // buttons.
    ASSERT_TRUE(ui.Click("UISlgChooseHeroDefense/goSelectHeroTypeItem3/btnSelect"));
    EXPECT_EQ(Marked(), 3);
    EXPECT_EQ(dlg->HeroType(), 3);
    EXPECT_EQ(Grid(), (std::vector<std::string>{"75*"}));
}

TEST_F(UISlgChooseHeroDefenseTest, TheSlottedHeroOffersRemoveAnotherSwitchWhichReplacesTheSlot) {
    ASSERT_NE(OpenEditor(), nullptr);
    ASSERT_TRUE(ClickCell(1));  // 71, in the formation
    EXPECT_EQ(dlg->SelectHeroId(), 71);
    EXPECT_EQ(Grid(), (std::vector<std::string>{"72", "71*!", "73"}));
    // 71 is the hero slot 1 already holds, so it can only be removed. 72 below is not in the slot,
    // so it can only be switched in.
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"check", "remove", "sure"}));
    ASSERT_TRUE(ClickCell(0));  // 72
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"check", "switch", "sure"}));
    // The edited type picks the entry to write: type 1 writes entry 0, so 71, 74, 75 becomes 72,
    // 74, 75.
    ASSERT_TRUE(ui.Click("UISlgChooseHeroDefense/btnSwitch"));
    EXPECT_EQ(dlg->SelectHeroList(), (Ids{72, 74, 75}));
    EXPECT_EQ(Slots(), (Ids{72, 74, 75}));
    EXPECT_EQ(dlg->SelectHeroId(), 0) << "the highlight is cleared";
    // Only the formation mark moves, from 71 to 72. The order stays, so cell 0 is still 72 for the
    // next click.
    EXPECT_EQ(Grid(), (std::vector<std::string>{"72*", "71", "73"}));
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"sure"}));

    ASSERT_TRUE(ClickCell(0));
    ASSERT_TRUE(ui.Click("UISlgChooseHeroDefense/btnRemove"));
    // Removing writes 0 and does not shorten the list; otherwise 74 and 75 would move into the
    // wrong slots.
    EXPECT_EQ(dlg->SelectHeroList(), (Ids{0, 74, 75}));
    EXPECT_EQ(Slots(), (Ids{0, 74, 75})) << "an empty slot shows no hero";
    EXPECT_EQ(Grid(), (std::vector<std::string>{"72", "71", "73"}));
    EXPECT_EQ(net.Sent("game.slgGarrisonSetup"), 0u) << "nothing leaves before sure";
}

TEST_F(UISlgChooseHeroDefenseTest, ATypeButtonOnlyChangesTheSlotTheButtonsActOn) {
    ASSERT_NE(OpenEditor(), nullptr);
    ASSERT_TRUE(ClickCell(1));  // 71
    ASSERT_TRUE(ui.Click("UISlgChooseHeroDefense/btnType2"));
    EXPECT_EQ(dlg->HeroType(), 2);
    EXPECT_EQ(Marked(), 1) << "the markers stay";
    EXPECT_EQ(Grid(), (std::vector<std::string>{"72", "71*!", "73"})) << "so does the grid";
    // The highlighted hero is 71, yet the edited type decides what is emptied: type 2 clears entry
    // 1, which held 74, and 71 stays.
    ASSERT_TRUE(ui.Click("UISlgChooseHeroDefense/btnRemove"));
    EXPECT_EQ(dlg->SelectHeroList(), (Ids{71, 0, 75})) << "the infantry slot was emptied";
}

TEST_F(UISlgChooseHeroDefenseTest, ATypeOutsideTheSlotsWritesNothing) {
    ASSERT_NE(OpenEditor(), nullptr);
    // Gives the switch a hero to write; with no highlight the list could stay unchanged merely for
    // lack of a choice.
    ASSERT_TRUE(ClickCell(0));  // 72
    for (const int32_t type : {0, 4, -1}) {
        // Types 1 to 3 stand for entries 0 to 2, so 0 and -1 would fall before the list and 4 just
        // past its end. The handlers are called directly, so it does not matter which buttons are
        // shown.
        dlg->onClickType(type);
        dlg->onClickSwitch();
        dlg->onClickRemove();
        EXPECT_EQ(dlg->SelectHeroList(), (Ids{71, 74, 75})) << type;
    }
}

TEST_F(UISlgChooseHeroDefenseTest, CheckOpensTheHighlightedHerosDetailsOnTheWorldMapPage) {
    // The registry is not tied to one test, so the name may already be taken; registering happens
    // only when it is free.
    if (!DialogRegistry::Find(UISlgChooseHeroDefense::kHeroDetails)) {
        DialogRegistry::Register<herodefense::UIHeroDetails, CGameUI>("Test/UIHeroDetails", true,
                                                                      eng::WidgetTable({"btnClose"}));
    }
    ASSERT_NE(OpenEditor(), nullptr);
    ASSERT_TRUE(ClickCell(2));  // 73
    ASSERT_TRUE(ui.Click("UISlgChooseHeroDefense/btnCheck"));
    ASSERT_TRUE(Until([&] {
        CGameUI* d = mgr->Get(UISlgChooseHeroDefense::kHeroDetails);
        return d && d->IsShow();
    }));
    const auto& ctx = mgr->Get(UISlgChooseHeroDefense::kHeroDetails)->uicontext;
    ASSERT_NE(ctx, nullptr);
    // The pointer form of any_cast gives null on another type, so a wrong context fails the
    // assertion below and does not throw.
    const auto* hero = std::any_cast<std::shared_ptr<UIHeroBagItemData>>(&ctx->customContex);
    ASSERT_TRUE(hero && *hero);
    EXPECT_EQ((*hero)->id, 73);
    EXPECT_TRUE((*hero)->isHero);
    // The count is asserted before entry 0 is read; the cast after it throws unless that entry is
    // exactly an int.
    ASSERT_EQ(ctx->args.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(ctx->args[0]), 1);
}

TEST_F(UISlgChooseHeroDefenseTest, SureSendsTheWorkingCopyWithTheLockAndClosesBeforeTheReply) {
    // The lock is on before the editor opens and has to come back as lock_hero 1 in the request,
    // so that saving a formation does not drop it.
    SlgMapTileMgr::Instance()->SetMIsLockHero(true);
    ASSERT_NE(OpenEditor(), nullptr);
    // Unlike the raw dlg, this reference turns false once the editor is destroyed, so the close
    // can be checked without touching a dead pointer.
    const eng::Ref<UISlgChooseHeroDefense> editor(dlg);
    ASSERT_TRUE(ClickCell(0));  // 72
    ASSERT_TRUE(ui.Click("UISlgChooseHeroDefense/btnSwitch"));
    ASSERT_TRUE(ui.Click("UISlgChooseHeroDefense/btnSure"));
    // The request is still waiting here and the editor is gone a frame later, so closing does not
    // depend on the server's answer.
    EXPECT_TRUE(GameConnector::Instance()->Network().IsWaittingMsg("game.slgGarrisonSetup")) << "no reply yet";
    h.Frame();
    EXPECT_FALSE(editor) << "closed at once";
    ASSERT_TRUE(WaitSent("game.slgGarrisonSetup", 1));
    EXPECT_EQ(net.Body("game.slgGarrisonSetup"), R"({"hero_ids":[72,74,75],"lock_hero":1,"soldier":null})");
}

TEST_F(UISlgChooseHeroDefenseTest, TheAuthoredLayoutGivesTheSlotsTheirTypes) {
    ASSERT_NE(OpenEditor(), nullptr);
    for (int32_t t = 1; t <= 3; ++t) {
        ASSERT_NE(dlg->Slot(t), nullptr);
        EXPECT_EQ(dlg->Slot(t)->heroType, t);
    }
    EXPECT_EQ(Marked(), 1);
    EXPECT_EQ(Grid(), (std::vector<std::string>{"72", "71*", "73"}));
    for (const auto& cell : dlg->HeroCells()) {
        // The cells share the template's parent, which is also what the path used in ClickCell
        // relies on.
        EXPECT_EQ(cell->GameObject().parent(), dlg->_goChooseHeroCell->GameObject().parent()) << "beside the template";
    }
    EXPECT_FALSE(Shown(dlg->_goChooseHeroCell.get()));
    ASSERT_TRUE(ui.Click("UISlgChooseHeroDefense/goSelectHeroTypeItem2/btnSelect"));
    EXPECT_EQ(Marked(), 2);
    EXPECT_EQ(Grid(), (std::vector<std::string>{"74*"}));
    // Nothing was edited, so the formation goes out just as it was read; looking at another slot
    // leaves no trace in it.
    ASSERT_TRUE(ui.Click("UISlgChooseHeroDefense/btnSure"));
    ASSERT_TRUE(WaitSent("game.slgGarrisonSetup", 1));
    EXPECT_EQ(net.Body("game.slgGarrisonSetup"), R"({"hero_ids":[71,74,75],"lock_hero":0,"soldier":null})");
}

}  // namespace
}  // namespace wendle::test
