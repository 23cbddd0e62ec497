// The hero pedestal against the local server: the placement requests of the standing hero and of another type, the
// greyed heroes whose clicks send nothing, the arrows with one and with three bases, the equipment button's level
// limit, the player without heroes, the details button, the cell statics on disposal and the redraw after a placement.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "guide/tutorial/GuideMgr.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/attributes/UIHeroAttrCom.h"
#include "heroes/ui/cells/UIHeroBagItem.h"
#include "heroes/ui/cells/UIHeroPedestalItem.h"
#include "heroes/ui/HeroUiFixture.h"
#include "heroes/ui/pedestal/UIHeroPedestal.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/GameConnector.h"
#include "support/EventTap.h"
#include "support/ListRows.h"
#include "support/LocalServerLogin.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/UICommonFunctionJump.h"

namespace wendle::test {
namespace {

// 6099 is a material hero (skill 7901).
constexpr const char* kHeroes = R"({"hero": {
    "6010": {"id": 6010, "quality": 4, "group": 6, "skill": 101, "starCosts": [{},{},{},{},{},{},{},{},{},{}]},
    "6020": {"id": 6020, "quality": 3, "group": 6, "skill": 101, "starCosts": [{},{},{},{},{}]},
    "6030": {"id": 6030, "quality": 3, "group": 6, "skill": 101, "starCosts": [{},{},{},{},{}]},
    "6040": {"id": 6040, "quality": 2, "group": 6, "skill": 101, "starCosts": [{},{},{},{},{}]},
    "6099": {"id": 6099, "quality": 2, "group": 6, "skill": 7901, "starCosts": [{}]}}})";
// The bases that later tests enter by hand through GiveBuildings have type 43, the id of the first
// row here.
constexpr const char* kBuildings = R"({"building": {
    "43": {"id": 43, "model": 43, "costs": [{"time": 10}]},
    "44": {"id": 44, "model": 44, "costs": [{"time": 10}]}}})";

// The scenario: hero bases 30, 32 and 33 and the altar 31; 1001 (a 6010 at star 12) stands on 30, 1002 (a 6020) on
// 32, 1005 (a 6040 at level 10) on 33; 1003 is a second 6020, 1004 a 6030, 1006 a material hero. The first placement
// answer moves 1001 down and succeeds; the next ones are refused.
class UIHeroPedestalTest : public HeroUiTest {
protected:
    // The tables are entered and both managers plugged in before LogIn, so they are in place when
    // the scenario's data arrives. A failed ASSERT in SetUp keeps the test body from running on
    // half a login.
    void SetUp() override {
        AddTable<JCHero>(kHeroes);
        AddTable<JCBuilding>(kBuildings);
        // The limit lies between two standing heroes: 1005 at level 10 is under it, while 1001
        // reaches it, which the equipment button test uses.
        AddTable<JCNormal>(R"({"normal": {"equipHeroLevLimit": 40}})");
        ASSERT_TRUE(net.Start("hero-pedestal.json"));
        net.Plug<BuildingMgr>();
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
    }

    // Hands the dialog its building through the context. The result is an eng::Ref and not a raw
    // pointer, because tests look at it again after a click has disposed the dialog.
    eng::Ref<UIHeroPedestal> OpenOn(int64_t building) {
        return eng::Ref<UIHeroPedestal>(
            Open<UIHeroPedestal>(std::make_shared<UIContex>(BuildingMgr::Instance()->GetBuilding(building))));
    }
    /// The cell of hero `hero`, the list first dragged until it shows; null (a failure) when none does.
    UIHeroPedestalItem* Cell(const UIHeroPedestal& dlg, int64_t hero) {
        // A cell may hold no data, so ShowData is tested before its id is read.
        return ScrollToRow<UIHeroPedestalItem>(ui, dlg._svfScrollView.get(), [hero](UIHeroPedestalItem& cell) {
            return cell.ShowData() && cell.ShowData()->id == hero;
        });
    }
    /// Presses the cell of hero `hero` through the presser.
    void PressHero(const UIHeroPedestal& dlg, int64_t hero) {
        // A failed ASSERT leaves only this helper and not the calling test, which goes on to its
        // next check.
        UIHeroPedestalItem* cell = Cell(dlg, hero);
        ASSERT_NE(cell, nullptr) << hero;
        ASSERT_TRUE(PressShown(ui, cell->_showItem->GameObject())) << hero;
    }
    /// Waits until `n` placements were sent and answered.
    bool Placed(size_t n) {
        // Both conditions are needed: the count alone would hold once the request is out, before
        // its answer has changed anything. `n` is the total since the test began, so a test with
        // two placements waits for 1 and then for 2.
        return net.Pump([&] {
            return net.Sent("game.equipHero") == n &&
                   !GameConnector::Instance()->Network().IsWaittingMsg("game.equipHero");
        });
    }
    // Returns 0 for an empty base, the same value a removal request carries as its heroId.
    static int64_t Standing(const UIHeroPedestal& dlg) { return dlg.ShowParam() ? dlg.ShowParam()->id : 0; }

    LocalServerLogin net{h};
    CEventOwner listener;
};

// Pressing the hero that already stands on the open base removes it. The handler notes who stands
// there at the moment ResetSelectBuild is raised, which fixes the order of the redraw and the
// event.
TEST_F(UIHeroPedestalTest, TheStandingHeroIsTakenDownAndTheRedrawComesBeforeTheSelectionReset) {
    eng::Ref<UIHeroPedestal> dlg = OpenOn(30);
    ASSERT_TRUE(dlg);
    EXPECT_EQ(Standing(*dlg), 1001);
    EXPECT_TRUE(Shown(dlg->_goHero.get()));
    // 1001 is at star 12 and its row has ten starCosts, so without the cap the text would not read
    // 10/10.
    EXPECT_EQ(TextOf(dlg->_txtStarNum.get()), "10/10") << "the star is shown at most 10";
    // Starts at -1, which is neither a hero id nor the 0 of an empty base, so the later comparison
    // with 0 also proves that the event was raised.
    int64_t standingAtReset = -1;
    CEventManager::RegEventHandler<CEvent::ResetSelectBuild>(
        &listener, [&](const EventSender&, const CEvent::ResetSelectBuild&) { standingAtReset = Standing(*dlg); });

    PressHero(*dlg, 1001);
    ASSERT_TRUE(Placed(1));
    // The pressed hero is the one standing, so heroId is 0 and not 1001.
    EXPECT_EQ(net.Body("game.equipHero"), R"({"buildingId":30,"heroId":0})");
    EXPECT_EQ(standingAtReset, 0) << "drawn again before the reset";
    EXPECT_FALSE(Shown(dlg->_goHero.get()));
}

// Covers a press on a hero of a type that stands nowhere yet, first with an accepted answer and
// then with a refused one.
TEST_F(UIHeroPedestalTest, AHeroOfAnotherTypeSendsItsOwnIdAndARefusalChangesNothing) {
    eng::Ref<UIHeroPedestal> dlg = OpenOn(32);
    ASSERT_TRUE(dlg);
    EXPECT_EQ(Standing(*dlg), 1002);
    PressHero(*dlg, 1001);  // stands on 30: nothing
    PressHero(*dlg, 1004);
    // Both presses come before this wait, so a single request whose body names 1004 shows which of
    // them was sent.
    ASSERT_TRUE(Placed(1));
    EXPECT_EQ(net.Body("game.equipHero"), R"({"buildingId":32,"heroId":1004})") << "the first click sent nothing";
    // The second answer is refused: no event, nothing redrawn.
    int resets = 0;
    // Registered only after the first answer has been handled, so the counter sees the refused
    // placement alone.
    CEventManager::RegEventHandler<CEvent::ResetSelectBuild>(
        &listener, [&](const EventSender&, const CEvent::ResetSelectBuild&) { ++resets; });
    // The first answer took 1001 down and did not put 1004 up, so 1004 is still free and this
    // press sends a second request.
    PressHero(*dlg, 1004);
    ASSERT_TRUE(Placed(2));
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(Standing(*dlg), 1002);
}

// Grey follows the hero's type as well as the hero itself. 1003 stands nowhere, but 1002 of the
// same type 6020 stands on 32, so 1003 cannot be placed on 30. 1001 stays ungreyed on its own base
// because a press there takes it down.
TEST_F(UIHeroPedestalTest, ASecondHeroOfATypeStandingElsewhereIsGreyAndItsClickSendsNothing) {
    eng::Ref<UIHeroPedestal> dlg = OpenOn(30);
    ASSERT_TRUE(dlg);
    struct Case {
        int64_t hero;
        bool grey;
    };
    // 1002 stands on 32, 1003 is a 6020 like it; 1004 may stand here; 1001 stands here.
    for (const Case& c : {Case{1002, true}, Case{1003, true}, Case{1004, false}, Case{1001, false}}) {
        UIHeroPedestalItem* cell = Cell(*dlg, c.hero);
        ASSERT_NE(cell, nullptr) << c.hero;
        ASSERT_TRUE(cell->_showItem) << c.hero;
        EXPECT_EQ(cell->_showItem->IsGray(), c.grey) << c.hero;
    }
    // Collects the ids of the listed rows; a cell without data counts as 0, which is no hero of
    // the scenario. Counting, unlike a plain search, also shows that 1004 is listed once and not
    // twice.
    const std::vector<int64_t> listed = ReadRows<UIHeroPedestalItem>(
        ui, dlg->_svfScrollView.get(),
        [](const UIHeroPedestalItem& cell) { return cell.ShowData() ? cell.ShowData()->id : int64_t{0}; });
    EXPECT_EQ(std::count(listed.begin(), listed.end(), 1006), 0) << "material heroes are not listed";
    EXPECT_EQ(std::count(listed.begin(), listed.end(), 1004), 1);
    PressHero(*dlg, 1003);
    PressHero(*dlg, 1004);
    ASSERT_TRUE(Placed(1));
    EXPECT_EQ(net.Body("game.equipHero"), R"({"buildingId":30,"heroId":1004})") << "the grey hero's click sent nothing";
}

// Walks the bases in both directions with one dialog, then repeats the clicks with a single base,
// where each arrow has to come back to the same one.
TEST_F(UIHeroPedestalTest, TheArrowsWrapThroughThreeBasesAndRedrawTheOnlyOne) {
    eng::Ref<UIHeroPedestal> dlg = OpenOn(30);
    ASSERT_TRUE(dlg);
    // The altar 31 is a building too but does not count as a base, which is why the steps below go
    // from 30 straight to 32.
    ASSERT_EQ(dlg->BaseCount(), 3U);
    struct Step {
        const char* arrow;
        int64_t base;
        int64_t hero;
    };
    // Each step starts where the previous one ended, so the order of the rows matters. Left runs
    // 30, 32, 33 and wraps to 30; right then wraps the other way, from 30 to 33, and goes on to
    // 32.
    for (const Step& s : {Step{"btnLeft", 32, 1002}, Step{"btnLeft", 33, 1005}, Step{"btnLeft", 30, 1001},
                          Step{"btnRight", 33, 1005}, Step{"btnRight", 32, 1002}}) {
        ASSERT_TRUE(ui.Click(s.arrow));
        EXPECT_EQ(dlg->CurBuildingID(), s.base) << s.arrow;
        // The building id is also kept as a static of the cell class, which has to follow the
        // dialog at each step.
        EXPECT_EQ(UIHeroPedestalItem::ShowBuilding(), s.base);
        EXPECT_EQ(Standing(*dlg), s.hero) << s.base;
    }
    // The old dialog is closed and a frame run before the buildings are replaced, so the dialog
    // opened next counts the new set.
    dlg->Dispose();
    h.Frame();

    // Only the buildings are replaced. The heroes remain as logged in, so 1001 still stands on 30.
    BuildingMgr::Instance()->Clear();
    GiveBuildings(R"("30": {"id": 30, "base_id": 10001, "type": 43, "level": 1})");
    dlg = OpenOn(30);
    ASSERT_TRUE(dlg);
    ASSERT_EQ(dlg->BaseCount(), 1U);
    for (const char* arrow : {"btnLeft", "btnRight"}) {
        ASSERT_TRUE(ui.Click(arrow));
        EXPECT_EQ(dlg->CurBuildingID(), 30) << arrow;
        EXPECT_EQ(Standing(*dlg), 1001) << arrow;
    }
}

// From 33, the last base, the left arrow wraps to 30. The same dialog therefore first hides the
// button for 1005 and then shows it for 1001.
TEST_F(UIHeroPedestalTest, TheEquipmentButtonShowsFromTheLevelLimit) {
    eng::Ref<UIHeroPedestal> dlg = OpenOn(33);
    ASSERT_TRUE(dlg);
    EXPECT_EQ(Standing(*dlg), 1005);
    EXPECT_FALSE(Shown(dlg->_comHeroEquip.get())) << "level 10 is below 40";
    ASSERT_TRUE(ui.Click("btnLeft"));
    EXPECT_EQ(Standing(*dlg), 1001);
    EXPECT_TRUE(Shown(dlg->_comHeroEquip.get()));
}

TEST_F(UIHeroPedestalTest, WithoutHeroesTheListAndTheAttributesAreEmptyAndDetailsOpenTheAltar) {
    // Empties the heroes but not the buildings, so base 30 can still be opened.
    HeroMgr::Instance()->Clear();
    eng::Ref<UIHeroPedestal> dlg = OpenOn(30);
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(dlg->DataList().empty());
    EXPECT_TRUE(dlg->_svfScrollView->ActiveItems.empty());
    EXPECT_FALSE(Shown(dlg->_goHero.get()));
    ASSERT_TRUE(dlg->_comAttr);
    EXPECT_EQ(TextOf(dlg->_comAttr->_txtName.get()), "");
    // With nobody standing there is no hero to show, so the button opens the altar without a
    // context; with a hero it opens UIHeroDetails.
    ASSERT_TRUE(ui.Click("btnHeroDetail"));
    EXPECT_EQ(Opened(), (std::vector<std::string>{"UIHeroAltarDialog"}));
    ASSERT_NE(Last("open"), nullptr);
    EXPECT_FALSE(Last("open")->context.has_value());
    EXPECT_FALSE(dlg && dlg->IsShow()) << "disposed before the altar opens";
}

TEST_F(UIHeroPedestalTest, AtTheTutorialsPedestalStepShowingAdvancesItAndAnEmptyListInterruptsIt) {
    // Created before the dialog opens, because the events are raised while it is being shown.
    EventTap<CEvent::GuideTriggerNext, CEvent::GuideInterrupt> guide;
    GuideMgr::Instance()->SetIsGuideHeroBase(true);
    GuideMgr::Instance()->SetGuideHeroBaseIndex(UIHeroPedestal::kHeroBaseGuideStep);
    eng::Ref<UIHeroPedestal> dlg = OpenOn(30);
    ASSERT_TRUE(dlg);
    EXPECT_EQ(guide.Count<CEvent::GuideTriggerNext>(), 1U);
    EXPECT_EQ(guide.Count<CEvent::GuideInterrupt>(), 0U);
    dlg->Dispose();
    h.Frame();

    // The step index is left as it was, so the second showing differs from the first only in
    // having no heroes.
    HeroMgr::Instance()->Clear();
    guide.Clear();
    dlg = OpenOn(30);
    ASSERT_TRUE(dlg);
    // An empty list does not replace the advance: the interrupt and the trigger each come once.
    EXPECT_EQ(guide.Count<CEvent::GuideInterrupt>(), 1U);
    EXPECT_EQ(guide.Count<CEvent::GuideTriggerNext>(), 1U);

    // Past the step: neither.
    dlg->Dispose();
    h.Frame();
    // The heroes are still cleared here, so an interrupt would be due at the tutorial's step; its
    // absence comes from the index alone.
    GuideMgr::Instance()->SetGuideHeroBaseIndex(UIHeroPedestal::kHeroBaseGuideStep + 1);
    guide.Clear();
    dlg = OpenOn(30);
    ASSERT_TRUE(dlg);
    EXPECT_EQ(guide.Size(), 0U);
}

// The building id and the click action are statics of the cell class and outlive any one dialog,
// so disposal has to reset them, to 0 and null.
TEST_F(UIHeroPedestalTest, DetailsOpenTheStandingHeroAndDisposalClearsTheCellStatics) {
    eng::Ref<UIHeroPedestal> dlg = OpenOn(30);
    ASSERT_TRUE(dlg);
    EXPECT_EQ(UIHeroPedestalItem::ShowBuilding(), 30);
    EXPECT_TRUE(UIHeroPedestalItem::ClickAction() != nullptr);
    ASSERT_TRUE(ui.Click("btnHeroDetail"));
    EXPECT_EQ(UIHeroPedestalItem::ShowBuilding(), 0);
    EXPECT_TRUE(UIHeroPedestalItem::ClickAction() == nullptr);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"UIHeroDetails"}));
    const FakeDialogs::Call* open = Last("open");
    ASSERT_TRUE(open->context.has_value());
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a context
    // of another type fails the next check.
    const auto* entry = std::any_cast<std::shared_ptr<UIHeroBagItemData>>(&open->context->customContex);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ((*entry)->id, 1001);
}

TEST_F(UIHeroPedestalTest, TheCardViewGetsTheStandingHeroesFromLastToFirst) {
    eng::Ref<UIHeroPedestal> dlg = OpenOn(32);
    ASSERT_TRUE(dlg);
    std::vector<int64_t> expected;
    // The expected order is read from the dialog's own list backwards, so the test does not depend
    // on how that list is sorted. 1003 and 1004 stand on no base and are left out.
    for (auto it = dlg->DataList().rbegin(); it != dlg->DataList().rend(); ++it) {
        if ((*it)->id == 1001 || (*it)->id == 1002 || (*it)->id == 1005) {
            expected.push_back((*it)->id);
        }
    }
    ASSERT_EQ(expected.size(), 3U);
    ASSERT_TRUE(ui.Click("btnHeroWeapon"));
    const FakeDialogs::Call* open = Last("open");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->texts.front(), "UIHeroCard");
    ASSERT_TRUE(open->context.has_value());
    const auto* list = std::any_cast<std::vector<std::shared_ptr<UIHeroBagItemData>>>(&open->context->customContex);
    ASSERT_NE(list, nullptr);
    std::vector<int64_t> ids;
    for (const auto& e : *list) {
        ids.push_back(e->id);
    }
    EXPECT_EQ(ids, expected);
    // The tab is a position in the list handed over, so it has to lead back to 1002, the hero on
    // the open base 32.
    EXPECT_EQ(ids[static_cast<size_t>(open->context->tabIndex)], 1002);
}

TEST_F(UIHeroPedestalTest, WithNoHeroOnTheBaseTheCardViewGetsTheBasesIndexAsItsTab) {
    BuildingMgr::Instance()->Clear();
    GiveBuildings(R"("30": {"id": 30, "base_id": 10001, "type": 43, "level": 1},
                     "32": {"id": 32, "base_id": 10001, "type": 43, "level": 1},
                     "33": {"id": 33, "base_id": 10001, "type": 43, "level": 1},
                     "34": {"id": 34, "base_id": 10001, "type": 43, "level": 1})");
    eng::Ref<UIHeroPedestal> dlg = OpenOn(34);
    ASSERT_TRUE(dlg);
    // The index counts from 0 through 30, 32, 33 and 34, so the fourth base has index 3.
    ASSERT_EQ(dlg->ShowBuildingIndex(), 3);
    EXPECT_EQ(Standing(*dlg), 0);
    ASSERT_TRUE(ui.Click("btnHeroWeapon"));
    const FakeDialogs::Call* open = Last("open");
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(open->context.has_value());
    const auto* list = std::any_cast<std::vector<std::shared_ptr<UIHeroBagItemData>>>(&open->context->customContex);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->size(), 3U) << "the heroes on 30, 32 and 33";
    EXPECT_EQ(open->context->tabIndex, 3) << "the base's index, passed as it is";
}

}  // namespace
}  // namespace wendle::test
