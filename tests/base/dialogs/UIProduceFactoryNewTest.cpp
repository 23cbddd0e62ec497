// The tabbed production dialog: the world-map tab only once soldier production is open, the tab fall-back and the
// tab kept in the context, the tab colours, and each page refreshed from the building when it shows.
#include <any>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/dialogs/SoldierUiFixture.h"
#include "base/dialogs/UIProduceFactoryNew.h"
#include "base/dialogs/UIProduceFactoryNormal.h"
#include "base/dialogs/UIProduceFactorySlg.h"
#include "base/dialogs/UISlgUnitMultiCreate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace wendle::test {
namespace {

// Opens the tabbed dialog on a fixture building and checks which page is visible, which tab index
// is held and what each page was given. A test builds a context from a building and a wanted tab,
// sets levels on the shared fixture data before opening, and then reads the dialog's public parts
// or clicks its tabs by object name. The context stays shared with the test, so its tab can be
// read while the dialog is hidden.
class UIProduceFactoryNewTest : public SoldierUiTest {
protected:
    void SetUp() override {
        SoldierUiTest::SetUp();
        UIProduceFactoryNew::RegisterClass();
    }
    UIProduceFactoryNew* OpenWith(const std::shared_ptr<UIContex>& ctx) {
        // A failed open comes back as null, so each test asserts the pointer before using it.
        UIProduceFactoryNew* dlg = Open<UIProduceFactoryNew>(ctx);
        Run(0.5);  // the opening
        return dlg;
    }
    static std::shared_ptr<UIContex> Context(int64_t building, int32_t tab) {
        // std::any gives a value back only under the exact type stored, so the building goes in
        // just as Building() returns it.
        return std::make_shared<UIContex>(tab, std::any(Building(building)));
    }
    // Null counts as not shown, so EXPECT_FALSE on it also passes for a page that was never bound.
    static bool Shown(eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
    static eng::Color NameColour(eng::SceneObject* tab) {
        return tab->FindChild("txtName")->GetComponent<eng::Text>()->color();
    }
};

TEST_F(UIProduceFactoryNewTest, BeforeSoldierProductionOpensTheWorldMapTabIsHiddenAndTabOneFallsBack) {
    BuildingMgr::Instance()->BaseCenter()->ServerData()->level = 4;  // production opens at 5
    // The context asks for tab 1, so the index 0 below can only come from the fall-back.
    UIProduceFactoryNew* dlg = OpenWith(Context(kInfantry, 1));
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(dlg->btnSlg->ActiveSelf());
    EXPECT_EQ(dlg->SelectTabIndex(), 0);
    EXPECT_TRUE(Shown(dlg->goNormal));
    EXPECT_FALSE(Shown(dlg->goSlg));
    EXPECT_EQ(dlg->goNormal->Building(), Building(kInfantry));
    EXPECT_EQ(dlg->txtTitle->text(), Building(kInfantry)->Name());
}

TEST_F(UIProduceFactoryNewTest, TheWorldMapTabIsKeptForTheSameContextAndANewContextStartsOnTheBaseUnits) {
    // One level for 501 is enough to make the world-map page select it and offer the start face
    // instead of the lock.
    slgAcademy->levels = {{501, 1}};
    const auto ctx = Context(kInfantry, 1);
    UIProduceFactoryNew* dlg = OpenWith(ctx);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->btnSlg->ActiveSelf());
    ASSERT_EQ(dlg->SelectTabIndex(), 1);
    EXPECT_FALSE(Shown(dlg->goNormal));
    ASSERT_TRUE(Shown(dlg->goSlg));
    ASSERT_NE(dlg->goSlg->Selected(), nullptr);
    EXPECT_EQ(dlg->goSlg->Selected()->TypeId(), 501);
    EXPECT_EQ(dlg->goSlg->Create()->Style(), UISlgUnitMultiCreate::Face::StartProduce);

    // Hidden and shown again with the same context (a dialog over it closed): the world-map page again.
    dlg->GameObject().SetActive(false);
    // Read while the dialog is hidden: hiding must not put the stored tab back to 0.
    EXPECT_EQ(ctx->tabIndex, 1);
    dlg->GameObject().SetActive(true);
    EXPECT_EQ(dlg->SelectTabIndex(), 1);
    EXPECT_TRUE(Shown(dlg->goSlg));

    dlg->Close();
    Run(0.5);
    dlg = OpenWith(Context(kInfantry, 0));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->SelectTabIndex(), 0);
    EXPECT_TRUE(Shown(dlg->goNormal));
}

TEST_F(UIProduceFactoryNewTest, TheTabsSwitchPagesAndColourTheirNames) {
    UIProduceFactoryNew* dlg = OpenWith(Context(kTanks, 0));
    ASSERT_NE(dlg, nullptr);
    const eng::Color selected{0.80784315f, 1.0f, 0.9843137f, 1.0f}, other{0.09019608f, 0.3764706f, 0.67058825f, 1.0f};
    struct Case {
        const char* click;
        int32_t tab;
    };
    // The dialog opens on tab 0, so the first click is a real change; the last one leaves the
    // world-map page up for the checks after the loop.
    for (const Case c : {Case{"btnSlg", 1}, Case{"btnNormal", 0}, Case{"btnSlg", 1}}) {
        SCOPED_TRACE(c.click);
        ASSERT_TRUE(ui.Click(c.click));
        EXPECT_EQ(dlg->SelectTabIndex(), c.tab);
        eng::SceneObject* on = c.tab == 1 ? dlg->btnSlg : dlg->btnNormal;
        eng::SceneObject* off = c.tab == 1 ? dlg->btnNormal : dlg->btnSlg;
        EXPECT_EQ(NameColour(on), selected);
        EXPECT_EQ(NameColour(off), other);
        EXPECT_TRUE(on->FindChild("imgSelect")->ActiveSelf());
        EXPECT_FALSE(on->FindChild("imgUnSelect")->ActiveSelf());
        EXPECT_FALSE(off->FindChild("imgSelect")->ActiveSelf());
        EXPECT_TRUE(off->FindChild("imgUnSelect")->ActiveSelf());
        EXPECT_EQ(Shown(dlg->goSlg), c.tab == 1);
        EXPECT_EQ(Shown(dlg->goNormal), c.tab == 0);
    }
    EXPECT_EQ(dlg->goSlg->Selected()->TypeId(), 511) << "the tank page, nothing unlocked";
    EXPECT_EQ(dlg->goSlg->Create()->Style(), UISlgUnitMultiCreate::Face::Lock);
    EXPECT_FALSE(dlg->goNormal->HeadTimerRunning()) << "the hidden page does not tick";
}

TEST_F(UIProduceFactoryNewTest, AContextWithoutABuildingShowsNoContent) {
    // The any holds an int, so there is no building to read from it, yet the dialog must still
    // open with both pages left empty.
    UIProduceFactoryNew* dlg = OpenWith(std::make_shared<UIContex>(1, std::any(42)));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Building(), nullptr);
    EXPECT_EQ(dlg->txtTitle->text(), "txtTitle") << "the layout's own text";
    EXPECT_EQ(dlg->goNormal->Building(), nullptr);
    EXPECT_EQ(dlg->goSlg->Selected(), nullptr);
}

}  // namespace
}  // namespace wendle::test
