// The research dialog: the world-map tab outside the defence lab once soldier production is open, the tab
// fall-back and the tab kept in the context, the tab colours, and the world-map page redrawn only while shown.
#include <any>
#include <memory>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "hall/base/SoldierUiFixture.h"
#include "hall/base/UIUnitResearchNew.h"
#include "hall/base/UIUnitResearchSlg.h"
#include "worldmap/research/SlgAcademyMgr.h"

namespace wendle::test {
namespace {

class UIUnitResearchNewTest : public SoldierUiTest {
protected:
    // The port is installed before the manager is plugged in, and TearDown takes it out again.
    void PlugMore() override {
        SlgAcademyMgr::InstallPort();
        net.Plug<SlgAcademyMgr>();
    }
    void SetUp() override {
        SoldierUiTest::SetUp();
        UIUnitResearchNew::RegisterClass();
    }
    void TearDown() override { SlgAcademyMgrPort::Install(nullptr); }

    // The context is shared with the caller, who can read after the opening what the dialog stored
    // in it.
    UIUnitResearchNew* OpenWith(const std::shared_ptr<UIContex>& ctx) {
        UIUnitResearchNew* dlg = Open<UIUnitResearchNew>(ctx);
        Run(0.5);  // the opening
        return dlg;
    }
    // Tab 0 is the normal page and tab 1 the world-map page. The building travels as a std::any
    // beside the tab.
    static std::shared_ptr<UIContex> Context(int64_t building, int32_t tab) {
        return std::make_shared<UIContex>(tab, std::any(Building(building)));
    }
    // A null pointer counts as hidden. Tests that expect a page to be hidden therefore also check
    // that the other one is shown.
    static bool Shown(eng::SceneObject* o) { return o && o->ActiveSelf(); }
    static bool Shown(eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
    // Needs a tab with a "txtName" child that carries a Text; neither lookup is checked.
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
    // Each case fails one condition alone: the lab has a centre of level 5, and the camp, a
    // building that can offer the tab, has a centre of level 4. Both ask for tab 1 and must end on
    // tab 0.
    for (const Case c : {Case{"a defence lab", kDefenceLab, 5}, Case{"before soldier production", kCamp, 4}}) {
        SCOPED_TRACE(c.what);
        // Set before the dialog opens, since the tabs on offer are decided from it.
        BuildingMgr::Instance()->BaseCenter()->ServerData()->level = c.centreLevel;
        UIUnitResearchNew* dlg = OpenWith(Context(c.building, 1));
        ASSERT_NE(dlg, nullptr);
        EXPECT_FALSE(dlg->btnSlg->ActiveSelf());
        EXPECT_EQ(dlg->SelectTabIndex(), 0);
        EXPECT_TRUE(Shown(dlg->goNormal));
        EXPECT_FALSE(Shown(dlg->goSlg));
        EXPECT_EQ(dlg->txtTitle->text(), Building(c.building)->GetSelfNameLv());
        dlg->Close();
        Run(0.5);
    }
}

TEST_F(UIUnitResearchNewTest, TheWorldMapTabIsKeptForTheSameContextAndANewContextStartsOnTheNormalPage) {
    // Kept in a variable because the test reads its tabIndex after the dialog has been disabled.
    const auto ctx = Context(kCamp, 1);
    UIUnitResearchNew* dlg = OpenWith(ctx);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->btnSlg->ActiveSelf());
    ASSERT_EQ(dlg->SelectTabIndex(), 1);
    ASSERT_TRUE(Shown(dlg->goSlg));
    EXPECT_EQ(dlg->goSlg->DataList().size(), 5u);
    // Colour channels are given as 8-bit values over 255: the selected tab's name is (206, 255,
    // 251) and the other's is (23, 96, 171).
    EXPECT_EQ(NameColour(dlg->btnSlg), (eng::Color{206 / 255.0f, 1.0f, 251 / 255.0f, 1.0f}));
    EXPECT_EQ(NameColour(dlg->btnNormal), (eng::Color{23 / 255.0f, 96 / 255.0f, 171 / 255.0f, 1.0f}));
    EXPECT_TRUE(dlg->btnSlg->FindChild("imgSelect")->ActiveSelf());
    EXPECT_FALSE(dlg->btnNormal->FindChild("imgSelect")->ActiveSelf());

    // Turning the object off and on runs its disable and enable without a close. The tab must come
    // through this by way of the context.
    dlg->GameObject().SetActive(false);
    EXPECT_EQ(ctx->tabIndex, 1);
    dlg->GameObject().SetActive(true);
    EXPECT_EQ(dlg->SelectTabIndex(), 1);

    dlg->Close();
    Run(0.5);
    // A second context with tab 0: the world-map tab of the first one must not carry over to it.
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
    // Taken after the click, because showing the page may refresh it as well. Only the difference
    // from this count matters.
    const int32_t shown = dlg->goSlg->Refreshes();
    // No frame runs before the check, so the redraw has to happen inside the event's own call.
    CEventManager::FireEvent(EventSender(), CEvent::SlgAcademyUpdateEnd{});
    EXPECT_EQ(dlg->goSlg->Refreshes(), shown + 1);
    ASSERT_TRUE(ui.Click("btnNormal"));
    EXPECT_FALSE(Shown(dlg->goSlg));
    CEventManager::FireEvent(EventSender(), CEvent::SlgAcademyUpdateEnd{});
    // Still one above the count taken at first: neither the switch to the other tab nor the second
    // event redrew the page.
    EXPECT_EQ(dlg->goSlg->Refreshes(), shown + 1) << "the hidden page";
}

}  // namespace
}  // namespace wendle::test
