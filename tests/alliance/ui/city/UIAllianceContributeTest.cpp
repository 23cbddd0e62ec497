// The donation dialog against the local server, opened from the command centre's donate button: the daily maxima
// under the centre's cap, rounded to thousands; the rounded choices and their preview; the credit form with its
// minimum and confirmation; the tabs by rank; and the close on the contribution's success.
#include <string>

#include <gtest/gtest.h>

#include "alliance/ui/city/CityServicesFixture.h"
#include "alliance/ui/city/UIAllianceContribute.h"
#include "alliance/ui/city/UIAllianceDonateAllianceRes.h"
#include "alliance/ui/city/UIAllianceDonateGreen.h"
#include "alliance/ui/city/UIAllianceDonateRes.h"
#include "base/BagMgr.h"
#include "engine/core/Life.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/shared/UIBuySomething.h"
#include "ui/shared/UICommonSlider.h"

namespace wendle::test {
namespace {

using F = EBuildingFunType;

// Opens the donation dialog through the centre's function bar, works its panels as a player would,
// and compares their numbers and the body of the request they send. The maxima depend on the bag
// and on the day's count in a player variable, so a test sets these, and the rank, before it calls
// Open. A loop disposes the dialog after each case, so the next one opens with the new values.
// Panel pointers belong to one dialog and must be fetched again after each Open.
class UIAllianceContributeTest : public CityServicesTest {
protected:
    // Both stocks lie above the 50000 cap, so the cap sets the maxima unless a test lowers a
    // stock. Credits start at 0, and the credit test sets its own amount.
    void AddTables() override {
        BagMgr::Instance()->SetR1(100000);
        BagMgr::Instance()->SetR2(100000);
        BagMgr::Instance()->SetCredits(0);
        BagMgr::Instance()->SetCredits2(0);
    }
    UIAllianceContribute* Open() {
        return OpenThroughBar<UIAllianceContribute>(kCentre, F::Alliance_Donate, "UIAllianceContribute");
    }
    static void Choose(UICommonSlider* chooser, const std::string& typed) {
        // ASSERT in a helper leaves just the helper, so a null chooser fails the test but the
        // caller goes on.
        ASSERT_NE(chooser, nullptr);
        chooser->_inputCount->SetText(typed);
    }
    static bool BuyShown() {
        auto* mgr = CUIManager::Current();
        return mgr && mgr->Get("UIBuySomething") && mgr->Get("UIBuySomething")->IsShow();
    }
};

TEST_F(UIAllianceContributeTest, TheMaximaAreTheCapLeftTodayAndTheStockRoundedDownToThousands) {
    struct Case {
        int32_t coinGiven;
        int64_t oil;
        int64_t rawCoin;
        int64_t coinMax;
        int64_t oilMax;
        const char* tip;
    };
    // What is left of the coin cap: 50000 - 12500 = 37500, cut to 37000; 50000 - 60000 is held at
    // 0; 50000 - 49500 = 500, cut to 0. Oil is the smaller of cap and stock: 50000 of 100000, or 0
    // of 0.
    const Case cases[] = {
        {12500, 100000, 37500, 37000, 50000, "union_contribute_hint(37000,50000)"},
        {60000, 100000, 0, 0, 50000, "union_contribute_hint(0,50000)"},
        {49500, 0, 500, 0, 0, "union_contribute_hint(0,0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coinGiven);
        Var("union_r1_10001")->value = c.coinGiven;
        BagMgr::Instance()->SetR2(c.oil);
        auto* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        UIAllianceDonateRes* panel = dialog->PanelRes();
        EXPECT_EQ(panel->GetR1Max(), c.rawCoin);
        // The tab goes by the amounts before rounding. In the third case 500 coin and no oil still
        // show it, although both rounded maxima are 0; in the second it is the oil that counts.
        EXPECT_TRUE(Shown(dialog->ToggleRes())) << "a raw coin maximum of 1 or more, or some oil, shows it";
        EXPECT_TRUE(dialog->ToggleRes()->isOn());
        EXPECT_TRUE(Shown(panel));
        EXPECT_EQ(panel->_r1Max, c.coinMax);
        EXPECT_EQ(panel->_r2Max, c.oilMax);
        EXPECT_EQ(TextOf(panel->_txtTip.get()), c.tip);
        EXPECT_EQ(panel->_commonSliderCoin->ShowData()->max, c.coinMax);
        DisposeServices();
        if (CGameUI* ui = mgr->Get("UIAllianceContribute")) {
            ui->Dispose();
            h.Frame();
        }
    }
}

TEST_F(UIAllianceContributeTest, ChoicesRoundUpToThousandsWithinTheMaximumAndTheDonationIsSent) {
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    const eng::Ref<UIAllianceContribute> ref(dialog);  // a closed dialog is freed
    UIAllianceDonateRes* panel = dialog->PanelRes();
    Choose(panel->_commonSliderCoin.get(), "1");
    EXPECT_EQ(panel->_r1Choice, 1000);
    EXPECT_EQ(panel->_commonSliderCoin->CurProcess(), 1000) << "the chooser shows the rounded choice";
    // 37200 would round up to 38000, which is above the 37000 allowed.
    panel->CoinChange(37200);
    EXPECT_EQ(panel->_r1Choice, 37000) << "held to the maximum";

    Choose(panel->_commonSliderCoin.get(), "3000");
    Choose(panel->_commonSliderOil.get(), "2000");
    // One point per thousand, coin and oil together: (3000 + 2000) / 1000 = 5.
    EXPECT_EQ(TextOf(panel->_txtPreviewDonate.get()), "5");
    EXPECT_EQ(TextOf(panel->_txtGiveCoin.get()), "3000");
    Press(panel->_btnClick.get());
    ASSERT_TRUE(Settled("union.Contribution"));
    EXPECT_EQ(net.Body("union.Contribution"),
              R"({"union_id":901,"union_name":"Ab Wolves","type":1,"credit":0,"r1":3000,"r2":2000,"r5":0})");
    // `ref` is tested before it is used, as the dialog may already be freed by the time the reply
    // has been handled.
    ASSERT_TRUE(Until([&] { return !ref || ref->disposed(); })) << "the contribution's success closes the dialog";
    EXPECT_EQ(UIPopupTips::tips(), "union_contribute_success(5)");
}

TEST_F(UIAllianceContributeTest, CreditsNeedThreeHundredAndAreSentOnlyFromTheConfirmation) {
    // One credit short of the 300 minimum, so `_panel2` is shown in place of the form in
    // `_panel1`.
    BagMgr::Instance()->SetCredits(299);
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(ui.Click("UIAllianceContribute/toggleContent/toggleDollar"));
    UIAllianceDonateGreen* green = dialog->PanelGreen();
    EXPECT_TRUE(Shown(green));
    EXPECT_FALSE(Shown(dialog->PanelRes()));
    EXPECT_TRUE(Shown(green->_panel2.get()));
    EXPECT_FALSE(Shown(green->_panel1.get()));
    dialog->Dispose();
    h.Frame();

    BagMgr::Instance()->SetCredits(300);
    dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(ui.Click("UIAllianceContribute/toggleContent/toggleDollar"));
    green = dialog->PanelGreen();
    EXPECT_TRUE(Shown(green->_panel1.get()));
    EXPECT_FALSE(Shown(green->_panel2.get()));
    EXPECT_EQ(green->_commonSliderGreen->ShowData()->min, 300);
    EXPECT_EQ(green->_commonSliderGreen->ShowData()->max, 300) << "fixed at 300";
    // 300 credits count as 3000 points, ten for each.
    EXPECT_EQ(TextOf(green->_txtPreviewDonate.get()), "3000");

    Press(green->_btnClick.get());
    ASSERT_TRUE(Until([] { return BuyShown(); }));
    ASSERT_TRUE(ui.Click("UIBuySomething/btnClose"));
    // The confirmation must be gone before the second press, or the next wait would be met by the
    // old one.
    ASSERT_TRUE(Until([] { return !BuyShown(); }));
    h.RunFrames(5);
    EXPECT_EQ(net.Sent("union.Contribution"), 0u) << "closing the confirmation sends nothing";

    Press(green->_btnClick.get());
    ASSERT_TRUE(Until([] { return BuyShown(); }));
    ASSERT_TRUE(ui.Click("UIBuySomething/btnBuy"));
    ASSERT_TRUE(Settled("union.Contribution"));
    EXPECT_EQ(net.Body("union.Contribution"),
              R"({"union_id":901,"union_name":"Ab Wolves","type":2,"credit":300,"r1":0,"r2":0,"r5":0})");
}

TEST_F(UIAllianceContributeTest, OnlyOfficersOfRankFourAndFiveGetTheAllianceResourceTab) {
    struct Case {
        int16_t rank;
        bool tab;
    };
    for (const Case& c : {Case{3, false}, Case{4, true}}) {
        SCOPED_TRACE(c.rank);
        SetRank(c.rank);
        auto* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Shown(dialog->ToggleAlliance()), c.tab);
        // The tab is pressed just where it is shown; for rank 3 its being hidden is the whole
        // check.
        if (c.tab) {
            ASSERT_TRUE(ui.Click("UIAllianceContribute/toggleContent/toggleAllianceRes"));
            UIAllianceDonateAllianceRes* panel = dialog->PanelAllianceRes();
            EXPECT_TRUE(Shown(panel));
            // 20000 differs from the 100000 in the player's bag, so the figure cannot come from
            // there.
            EXPECT_EQ(TextOf(panel->_txtCoin.get()), "20000") << "the alliance's own stock";
            EXPECT_EQ(panel->_r1Max, 20000);
            EXPECT_EQ(TextOf(panel->_txtTip.get()), "oreswar_dist_desc(20000,0)");
        }
        dialog->Dispose();
        h.Frame();
    }
}

}  // namespace
}  // namespace wendle::test
