// The super item dialog: its attribute bars and increases, its three views, the research button at the top level,
// the return after a successful research request and the disposal without a research.
#include <any>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/dialogs/ResearchUiFixture.h"
#include "base/dialogs/UIBuildUpgradeCondItem.h"
#include "base/dialogs/UISuperItemAttr.h"
#include "base/dialogs/UISuperItemDialog.h"
#include "base/dialogs/UIUnitInfoDialog.h"
#include "base/units/UnitData.h"
#include "engine/core/Life.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wendle::test {
namespace {

class UISuperItemDialogTest : public ResearchUiTest {
protected:
    // The unit information dialog is registered too, since two tests open it first as the dialog
    // that lies beneath.
    void SetUp() override {
        ResearchUiTest::SetUp();
        UISuperItemDialog::RegisterClass();
        UIUnitInfoDialog::RegisterClass();
    }

    // `view` selects what the dialog shows: 0 is the research view, 1 the information view and 2
    // the production view.
    UISuperItemDialog* OpenItem(std::any context, int32_t view) {
        return Open<UISuperItemDialog>(std::make_shared<UIContex>(view, std::move(context)));
    }
    UISuperItemDialog* OpenItem(int32_t id, int32_t view) {
        // Research() dereferences the catalogue, so its presence is tested first. Either way the
        // context holds a std::shared_ptr<AcademyData>, which is null when the catalogue or the
        // item is missing.
        return OpenItem(std::any(AcademyMgr::Instance()->GetAcademyDatas(50) ? Research(id) : nullptr), view);
    }
    /// The factory's catalogue item of `id`.
    static std::shared_ptr<AcademyData> Research(int32_t id) {
        for (const auto& d : *AcademyMgr::Instance()->GetAcademyDatas(50)) {
            if (d->TypeID() == id) {
                return d;
            }
        }
        return nullptr;
    }
    // Reads the object's own flag and ignores its parents. Where a whole row is switched off, as
    // with the cost rows, the test has to pass the parent instead of the text.
    static bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
    static bool Shown(const eng::SceneObject* o) { return o && o->ActiveSelf(); }
    static float Width(const eng::Image* i) { return i->rectTransform()->rect().width; }
    // Counts the lit stars of one attribute bar; the star images exist whether lit or not, so the
    // size of the list says nothing.
    static int Stars(const UISuperItemAttr& bar) {
        int n = 0;
        for (const auto& s : bar.imgStars) {
            n += Shown(s.get());
        }
        return n;
    }
};

TEST_F(UISuperItemDialogTest, BarsShowAnIncreaseOfAThousandthOrMoreAndAFullBarOverAMaximumOfZero) {
    UISuperItemDialog* dlg = OpenItem(330, 0);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->ShowType(), 0);
    EXPECT_EQ(dlg->txtTitle->text(), "T:unit30_name(T:level_label1)");
    UISuperItemAttr* a = dlg->attrItems[0];
    UISuperItemAttr* b = dlg->attrItems[1];
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(Shown(a));
    EXPECT_EQ(a->txtAttrName->text(), "T:attr_a");
    EXPECT_EQ(a->txtAttr->text(), "1");
    // The increase of 0.0005 is under 0.001, so both its text and its middle bar stay hidden,
    // while the bar of the current value is still drawn.
    EXPECT_FALSE(Shown(a->txtNextPec.get())) << "1 to 1.0005 is below a thousandth";
    EXPECT_FALSE(Shown(a->imgMiddle.get()));
    EXPECT_FLOAT_EQ(Width(a->imgTop.get()), Width(a->imgBg.get()) / 2);
    EXPECT_EQ(Stars(*a), 2);
    EXPECT_TRUE(Shown(b->txtNextPec.get()));
    EXPECT_EQ(b->txtNextPec->text(), "+1.5");
    // There is no ratio to take with a maximum of 0, so the value bar and the increase bar both
    // have the full background width.
    EXPECT_FLOAT_EQ(Width(b->imgTop.get()), Width(b->imgBg.get())) << "a maximum of 0 draws a full bar";
    EXPECT_FLOAT_EQ(Width(b->imgMiddle.get()), Width(b->imgBg.get()));
    EXPECT_EQ(Stars(*b), 0);
    // The unit has two attributes; the bars left over must be switched off and not show empty.
    for (size_t i = 2; i < dlg->attrItems.size(); ++i) {
        EXPECT_FALSE(Shown(dlg->attrItems[i])) << i;
    }
    int stars = 0;
    for (eng::Image* s : dlg->imgStars) {
        stars += Shown(s);
    }
    // Ten star images are bound and three of them are lit, one for each research level.
    EXPECT_EQ(dlg->imgStars.size(), 10u);
    EXPECT_EQ(stars, 3);  // three research levels
    EXPECT_TRUE(Shown(dlg->btnUpgrade));
    EXPECT_EQ(dlg->txtUpgradeText->text(), "T:btn_upgrade");
    EXPECT_EQ(dlg->txtCunsume->text(), "T:build_text_3");
    EXPECT_TRUE(Shown(dlg->goCond));
    EXPECT_TRUE(Shown(dlg->condItems[0]));
    EXPECT_NE(dlg->condItems[0]->txtName->text(), "txtName") << "row 0 names the factory's condition";
    EXPECT_FALSE(Shown(dlg->condItems[1]));
    // The parent is the row. A resource with a cost shows it, and one without a cost hides the row
    // together with its icon and text.
    EXPECT_TRUE(Shown(dlg->txtR1Cnt->GameObject().parent()));
    EXPECT_FALSE(Shown(dlg->txtR2Cnt->GameObject().parent()));
    dlg->Close();
    // The frames let the close finish before the dialog is opened again. The old pointer must not
    // be used after this, so `dlg` is assigned anew.
    h.RunFrames(2);

    // The information view shows no increase and no research button.
    dlg = OpenItem(330, 1);
    ASSERT_NE(dlg, nullptr);
    // The same attribute showed "+1.5" in the research view, so its absence here comes from the
    // view and not from the data.
    EXPECT_FALSE(Shown(dlg->attrItems[1]->txtNextPec.get()));
    EXPECT_FALSE(Shown(dlg->btnUpgrade));
    EXPECT_TRUE(Shown(dlg->goCond));
}

TEST_F(UISuperItemDialogTest, AtTheTopLevelNeitherTheIncreaseNorTheResearchButtonShows) {
    // Opened in the research view, where an increase and the button would show if a next level
    // existed. The current value is still displayed.
    UISuperItemDialog* dlg = OpenItem(331, 0);
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(Shown(dlg->attrItems[0]));
    EXPECT_EQ(dlg->attrItems[0]->txtAttr->text(), "2");
    EXPECT_FALSE(Shown(dlg->attrItems[0]->txtNextPec.get()));
    EXPECT_FALSE(Shown(dlg->btnUpgrade));
}

TEST_F(UISuperItemDialogTest, TheProductionViewNeverShowsTheConditions) {
    // 340 is locked and has no super weapon row: the view shows its texts only and keeps the rest as it was.
    UISuperItemDialog* dlg = OpenItem(340, 2);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->txtTitle->text(), "T:unit40_name(T:level_label1)");
    EXPECT_EQ(dlg->txtName->text(), "T:unit40_name");
    dlg->Close();
    h.RunFrames(2);

    dlg = OpenItem(330, 2);
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(Shown(dlg->goCond));
    EXPECT_FALSE(Shown(dlg->btnUpgrade));
    EXPECT_EQ(dlg->txtCunsume->text(), "T:use_lable");
    EXPECT_FALSE(Shown(dlg->attrItems[1]->txtNextPec.get()));
    // The cost row now holds the price of producing a unit, and its label changes with it from the
    // research text to the usage text.
    EXPECT_EQ(dlg->txtR1Cnt->text(), "7");  // the production cost
}

TEST_F(UISuperItemDialogTest, ASuccessfulResearchRequestGoesBackToThePreviousDialog) {
    // A dialog must be open beforehand, or there would be nothing to go back to after the request.
    auto* before = Open<UIUnitInfoDialog>(std::make_shared<UIContex>(0, std::any(Research(330)->AboutUnit())));
    ASSERT_NE(before, nullptr);
    UISuperItemDialog* dlg = OpenItem(330, 0);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(Until([&] { return !before->IsShow(); })) << "the new dialog hides the one beneath";
    // The path starts with this dialog's object name, so the click is aimed at its own button and
    // not at one of the dialog beneath.
    ASSERT_TRUE(ui.Click(dlg->GameObject().name() + "/btnUpgrade"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.upgradeAcademy") >= 1; }));
    EXPECT_EQ(net.Body("game.upgradeAcademy"), R"({"Type":330})");
    // The network has to be pumped for the reply to arrive; the dialog closes after it, and the
    // one beneath is then shown again.
    ASSERT_TRUE(net.Pump([&] { return !dlg->IsShow(); }));
    ASSERT_TRUE(Until([&] { return before->IsShow(); }));
}

TEST_F(UISuperItemDialogTest, CloseLeavesThePreviousDialogHidden) {
    auto* before = Open<UIUnitInfoDialog>(std::make_shared<UIContex>(0, std::any(Research(330)->AboutUnit())));
    ASSERT_NE(before, nullptr);
    UISuperItemDialog* dlg = OpenItem(330, 1);
    ASSERT_NE(dlg, nullptr);
    // A raw pointer could not be tested after the dialog is freed. The reference turns false or
    // reports the dialog as disposed, and the wait below accepts both.
    const eng::Ref<UISuperItemDialog> ref(dlg);  // the frames after the close free it
    ASSERT_TRUE(ui.Click(dlg->GameObject().name() + "/btnClose"));
    ASSERT_TRUE(Until([&] { return !ref || ref->disposed(); }));
    // Leaves time for the earlier dialog to come back by mistake, so that the check below does not
    // pass merely because it ran too early.
    Run(0.2);
    EXPECT_FALSE(before->IsShow());
}

TEST_F(UISuperItemDialogTest, AContextWithoutAResearchDisposesTheDialog) {
    // The context holds an int where a research item is expected. The dialog has to notice the
    // wrong type and dispose of itself without showing.
    mgr->OpenUI<UISuperItemDialog>(std::make_shared<UIContex>(0, std::any(5)));
    h.RunFrames(5);
    const UISuperItemDialog* dlg = mgr->Get<UISuperItemDialog>();
    // Both ends are accepted: the manager may have dropped the dialog already, or still return one
    // that is marked as disposed.
    EXPECT_TRUE(dlg == nullptr || dlg->disposed());
}

}  // namespace
}  // namespace wendle::test
