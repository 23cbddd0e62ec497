// The research dialog: the world-map tab outside the defence lab once soldier production is open, the tab
// fall-back and the tab kept in the context, the tab colours, the normal page's list and cells, and each page
// redrawn only while shown.
#include <any>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "base/dialogs/SoldierUiFixture.h"
#include "base/dialogs/UIUnitResearch.h"
#include "base/dialogs/UIUnitResearchItem.h"
#include "base/dialogs/UIUnitResearchNew.h"
#include "base/dialogs/UIUnitResearchNormal.h"
#include "base/dialogs/UIUnitResearchSlg.h"
#include "base/research/AcademyData.h"
#include "base/research/AcademyMgr.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "worldmap/research/SlgAcademyMgr.h"

namespace wendle::test {
namespace {

// Opens the two-page research dialog with a building and a wanted tab in its context, then checks
// which page is shown and how often each is redrawn. The wanted tab is only a request: the dialog
// falls back to page 0 when the world-map tab is not offered. Hiding and showing the dialog goes
// through the tab index in the context, so the tests that follow it keep the context pointer.
// Redraws are compared through each page's refresh counter, with the starting value read after the
// opening has already drawn the page.
class UIUnitResearchNewTest : public SoldierUiTest {
protected:
    // The dialog has one page for each kind of research, so both managers are plugged in, the
    // world-map one with its port.
    void PlugMore() override {
        SlgAcademyMgr::InstallPort();
        net.Plug<SlgAcademyMgr>();
        net.Plug<AcademyMgr>();
    }
    void SetUp() override {
        // The training camp's unit researches (none owned): what the normal page lists.
        AddRows<JCUnit>("unit.json", R"({"unit": {
            "601": {"id": 601, "model": 601, "group": 1, "upgradeTime": [60, 60], "upgradeCostR1": [10, 10]},
            "602": {"id": 602, "model": 602, "group": 1, "upgradeTime": [60, 60], "upgradeCostR1": [10, 10]},
            "603": {"id": 603, "model": 603, "group": 1, "upgradeTime": [60, 60], "upgradeCostR1": [10, 10]}}})");
        // The rows go in before the base set-up, so whatever it builds from the unit table already
        // finds 601 to 603.
        SoldierUiTest::SetUp();
        UIUnitResearchNew::RegisterClass();
    }
    // Takes out the port that PlugMore installed, so the next test starts without it.
    void TearDown() override { SlgAcademyMgrPort::Install(nullptr); }

    UIUnitResearchNew* OpenWith(const std::shared_ptr<UIContex>& ctx) {
        UIUnitResearchNew* dlg = Open<UIUnitResearchNew>(ctx);
        Run(0.5);  // the opening
        return dlg;
    }
    // The tab number is the context's index and the building its payload: 0 is the normal page, 1
    // the world-map page.
    static std::shared_ptr<UIContex> Context(int64_t building, int32_t tab) {
        return std::make_shared<UIContex>(tab, std::any(Building(building)));
    }
    static bool Shown(eng::SceneObject* o) { return o && o->ActiveSelf(); }
    static bool Shown(eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
    // Needs a tab with a txtName child that has a text; neither step is checked for null.
    static eng::Color NameColour(eng::SceneObject* tab) {
        return tab->FindChild("txtName")->GetComponent<eng::Text>()->color();
    }
};

TEST_F(UIUnitResearchNewTest, TheWorldMapTabFallsBackWhereItIsNotOffered) {
    struct Case {
        const char* what;
        int64_t building;
        int32_t centreLevel;
    };
    // The tab is missing for a different reason in each case: the building is a defence lab, or
    // the centre is only at level 4 although a camp would offer it. Both ask for tab 1 and must
    // end on 0.
    for (const Case c : {Case{"a defence lab", kDefenceLab, 5}, Case{"before soldier production", kCamp, 4}}) {
        SCOPED_TRACE(c.what);
        // Set before the dialog opens, because the offered tabs are checked right after the
        // opening.
        BuildingMgr::Instance()->BaseCenter()->ServerData()->level = c.centreLevel;
        UIUnitResearchNew* dlg = OpenWith(Context(c.building, 1));
        ASSERT_NE(dlg, nullptr);
        EXPECT_FALSE(dlg->btnSlg->ActiveSelf());
        EXPECT_EQ(dlg->SelectTabIndex(), 0);
        EXPECT_TRUE(Shown(dlg->goNormal));
        EXPECT_FALSE(Shown(dlg->goSlg));
        EXPECT_EQ(dlg->txtTitle->text(), Building(c.building)->GetSelfNameLv());
        // The second case needs a newly opened dialog that reads its own building and level.
        dlg->Close();
        Run(0.5);
    }
}

TEST_F(UIUnitResearchNewTest, TheWorldMapTabIsKeptForTheSameContextAndANewContextStartsOnTheNormalPage) {
    const auto ctx = Context(kCamp, 1);
    UIUnitResearchNew* dlg = OpenWith(ctx);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->btnSlg->ActiveSelf());
    ASSERT_EQ(dlg->SelectTabIndex(), 1);
    ASSERT_TRUE(Shown(dlg->goSlg));
    EXPECT_EQ(dlg->goSlg->DataList().size(), 5u);
    // The selected tab has the pale name and the selection picture, the other one the dark blue
    // name and no picture.
    EXPECT_EQ(NameColour(dlg->btnSlg), (eng::Color{206 / 255.0f, 1.0f, 251 / 255.0f, 1.0f}));
    EXPECT_EQ(NameColour(dlg->btnNormal), (eng::Color{23 / 255.0f, 96 / 255.0f, 171 / 255.0f, 1.0f}));
    EXPECT_TRUE(dlg->btnSlg->FindChild("imgSelect")->ActiveSelf());
    EXPECT_FALSE(dlg->btnNormal->FindChild("imgSelect")->ActiveSelf());

    dlg->GameObject().SetActive(false);
    // Hiding must leave the tab in the context, and showing the dialog again reads it from there;
    // a reset to 0 on either side would fail here or two lines below.
    EXPECT_EQ(ctx->tabIndex, 1);
    dlg->GameObject().SetActive(true);
    EXPECT_EQ(dlg->SelectTabIndex(), 1);

    dlg->Close();
    Run(0.5);
    // The new context asks for 0, so the world-map tab used a moment ago must not be carried over
    // by the dialog.
    dlg = OpenWith(Context(kCamp, 0));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->SelectTabIndex(), 0);
    EXPECT_TRUE(Shown(dlg->goNormal));
    EXPECT_FALSE(Shown(dlg->goSlg));
}

TEST_F(UIUnitResearchNewTest, AResearchPushRedrawsTheWorldMapPageOnlyWhileItIsShown) {
    UIUnitResearchNew* dlg = OpenWith(Context(kCamp, 0));
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnSlg"));
    ASSERT_EQ(dlg->SelectTabIndex(), 1);
    // Read after the click, since switching to a page may redraw it and only the push is to be
    // counted.
    const int32_t shown = dlg->goSlg->Refreshes();
    CEventManager::FireEvent(EventSender(), CEvent::SlgAcademyUpdateEnd{});
    // No frame runs between the event and this check, so the redraw has to happen inside the event
    // call.
    EXPECT_EQ(dlg->goSlg->Refreshes(), shown + 1);
    ASSERT_TRUE(ui.Click("btnNormal"));
    EXPECT_FALSE(Shown(dlg->goSlg));
    CEventManager::FireEvent(EventSender(), CEvent::SlgAcademyUpdateEnd{});
    EXPECT_EQ(dlg->goSlg->Refreshes(), shown + 1) << "the hidden page";
}

TEST_F(UIUnitResearchNewTest, TheNormalPageListsTheBuildingsResearchesInTheResearchListsOrder) {
    UIUnitResearchNew* dlg = OpenWith(Context(kCamp, 0));
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(Shown(dlg->goNormal));
    std::set<int32_t> logged;
    // The expected list comes from the other research dialog's own sorting, so the two orders are
    // held equal without being written out here; the set only serves as its required argument.
    const auto expected = UIUnitResearch::SortedResearches(*Building(kCamp), logged);
    ASSERT_EQ(expected.size(), 3u);
    EXPECT_EQ(dlg->goNormal->DataList(), expected);
    std::set<int32_t> filled;
    ScrollViewFiller* svf = dlg->goNormal->svf.get();
    ASSERT_NE(svf, nullptr);
    for (const ScrollFillView& v : svf->AllItems()) {
        // Views of another type and cells without data are skipped, so only cells that really show
        // a research are collected.
        if (auto* cell = v.As<UIUnitResearchItem>(); cell && cell->Data()) {
            filled.insert(cell->Data()->TypeID());
        }
    }
    // The scroll view need not have a cell for every row, so the test asks for at least one filled
    // cell and for known ids, not for all three.
    EXPECT_FALSE(filled.empty()) << "the research cells";
    for (const int32_t id : filled) {
        EXPECT_TRUE(id == 601 || id == 602 || id == 603) << id;
    }
    EXPECT_FALSE(dlg->goNormal->goItem->GameObject().ActiveSelf()) << "the template is no row";
}

TEST_F(UIUnitResearchNewTest, AResearchPushRedrawsTheNormalPageOnlyWhileItIsShown) {
    UIUnitResearchNew* dlg = OpenWith(Context(kCamp, 0));
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->SelectTabIndex(), 0);
    const int32_t normal = dlg->goNormal->Refreshes();
    const int32_t slg = dlg->goSlg->Refreshes();
    // From here the normal page's count goes up by 1 for the research push and by 1 for the sent
    // help; a help message and the world-map push add nothing, which leaves it at normal + 2.
    CEventManager::FireEvent(EventSender(), CEvent::AcademyUpdateEnd{});
    EXPECT_EQ(dlg->goNormal->Refreshes(), normal + 1);
    CEvent::AllianceHelp help;
    help.type = CEvent::AllianceHelp::eType::Msg;
    CEventManager::FireEvent(EventSender(), help);
    EXPECT_EQ(dlg->goNormal->Refreshes(), normal + 1) << "only a sent help redraws";
    help.type = CEvent::AllianceHelp::eType::Send;
    CEventManager::FireEvent(EventSender(), help);
    EXPECT_EQ(dlg->goNormal->Refreshes(), normal + 2);
    CEventManager::FireEvent(EventSender(), CEvent::SlgAcademyUpdateEnd{});
    EXPECT_EQ(dlg->goNormal->Refreshes(), normal + 2) << "a world-map push";
    EXPECT_EQ(dlg->goSlg->Refreshes(), slg) << "the hidden world-map page";

    ASSERT_TRUE(ui.Click("btnSlg"));
    ASSERT_EQ(dlg->SelectTabIndex(), 1);
    EXPECT_FALSE(Shown(dlg->goNormal));
    CEventManager::FireEvent(EventSender(), CEvent::AcademyUpdateEnd{});
    // The help event still has the type Send, which did redraw the page while it was shown, so
    // only its being hidden can keep the count unchanged.
    CEventManager::FireEvent(EventSender(), help);
    EXPECT_EQ(dlg->goNormal->Refreshes(), normal + 2) << "the hidden normal page";

    ASSERT_TRUE(ui.Click("btnNormal"));
    // Coming back draws the page once, which makes up for the pushes it missed while hidden.
    EXPECT_EQ(dlg->goNormal->Refreshes(), normal + 3) << "the tab switch";
    CEventManager::FireEvent(EventSender(), CEvent::AcademyUpdateEnd{});
    EXPECT_EQ(dlg->goNormal->Refreshes(), normal + 4);
}

}  // namespace
}  // namespace wendle::test
