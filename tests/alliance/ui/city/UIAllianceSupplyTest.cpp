// The supply dialog against the local server, opened from a member row of the uranium store's list: the maxima
// from the store's share, the own storage, the target's storage and the own stock; the loyalty tip by the target's
// command centre; the minimum total, the request and its success.
#include <string>

#include <gtest/gtest.h>

#include "alliance/ui/city/CityServicesFixture.h"
#include "alliance/ui/city/UIAllianceSupply.h"
#include "base/BagMgr.h"
#include "engine/core/Life.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UICommonSlider.h"

namespace wendle::test {
namespace {

using F = EBuildingFunType;

class UIAllianceSupplyTest : public CityServicesTest {
protected:
    void AddTables() override {
        BagMgr::Instance()->SetR1Max(1000000);
        BagMgr::Instance()->SetR2Max(1000000);
        BagMgr::Instance()->SetR1(80000);
        BagMgr::Instance()->SetR2(80000);
    }
    UIAllianceSupply* Open(int64_t target) {
        if (!PressRow(F::Alliance_Supply, target) ||
            !Until([this] { return ShownDialog("UIAllianceSupply") != nullptr; })) {
            return nullptr;
        }
        return dynamic_cast<UIAllianceSupply*>(ShownDialog("UIAllianceSupply"));
    }
    static void Choose(UICommonSlider* chooser, const std::string& typed) {
        ASSERT_NE(chooser, nullptr);
        chooser->_inputCount->SetText(typed);
    }
};

TEST_F(UIAllianceSupplyTest, TheMaximaAreTheSmallestOfTheShareTheTargetsStorageAndTheOwnStock) {
    struct Case {
        int64_t coin;
        int64_t coinMax;
        int64_t oilMax;
    };
    // Share 0.1 of a million is 100,000; the leader stores 50,000 coin and 40,000 oil; the oil owned is 80,000.
    const Case cases[] = {{80000, 50000, 40000}, {30000, 30000, 40000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coin);
        BagMgr::Instance()->SetR1(c.coin);
        auto* dialog = Open(kLeader);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->_coinMax, c.coinMax);
        EXPECT_EQ(dialog->_oilMax, c.oilMax);
        EXPECT_EQ(TextOf(dialog->TxtMineCoin()), std::to_string(c.coin));
        EXPECT_EQ(TextOf(dialog->TxtTitle()), "union_aid2(Leader,20)");
        EXPECT_EQ(TextOf(dialog->TxtTipTax()), "union_aid4(5)");
        Choose(dialog->ComSliderCoin(), "999999");
        EXPECT_EQ(dialog->_coinGiveNum, c.coinMax) << "the chooser stops at the maximum";
        EXPECT_EQ(TextOf(dialog->TxtGiveCoin()), std::to_string(c.coinMax));
        DisposeServices();
    }
    EXPECT_EQ(UIAllianceSupply::MaxGive(0.1, 1000005, 200000, 200000), 100000) << "100,000.5 rounds to even";
    EXPECT_EQ(UIAllianceSupply::MaxGive(0.1, 1000015, 200000, 200000), 100002) << "100,001.5 rounds to even";
}

TEST_F(UIAllianceSupplyTest, TheLoyaltyTipShowsForATargetWhoseCentreIsBelowSix) {
    struct Case {
        int64_t target;
        bool shown;
    };
    for (const Case& c : {Case{kLeader, true}, Case{kRookie, true}}) {
        SCOPED_TRACE(c.target);
        auto* dialog = Open(c.target);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Shown(dialog->TxtTipOther()), c.shown);
        EXPECT_EQ(TextOf(dialog->TxtTipOther()), "union_aid5(4)");
        DisposeServices();
    }
    // The builder, at centre level 6, was supplied today already: his dialog is opened as the row would.
    auto* dialog = OpenShown<UIAllianceSupply>("UIAllianceSupply", AllianceMgr::Instance()->GetMembers(kBuilder));
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(Shown(dialog->TxtTipOther()));
}

TEST_F(UIAllianceSupplyTest, AFiveThousandTotalIsRefusedAndOneMoreIsSentAndClosesTheDialog) {
    auto* dialog = Open(kLeader);
    ASSERT_NE(dialog, nullptr);
    const eng::Ref<UIAllianceSupply> ref(dialog);  // a closed dialog is freed
    Choose(dialog->ComSliderCoin(), "3000");
    Choose(dialog->ComSliderOil(), "2000");
    ResetTip();
    ASSERT_TRUE(ui.Click("UIAllianceSupply/btnConfirm"));
    EXPECT_EQ(UIPopupTips::tips(), "T:union_aid7");
    h.RunFrames(5);
    EXPECT_EQ(net.Sent("union.SupportAllies"), 0u);

    Choose(dialog->ComSliderOil(), "2001");
    ASSERT_TRUE(ui.Click("UIAllianceSupply/btnConfirm"));
    ASSERT_TRUE(Settled("union.SupportAllies"));
    EXPECT_EQ(net.Body("union.SupportAllies"),
              R"({"union_id":901,"union_name":"Ab Wolves","target_player_id":5001,"r1":3000,"r2":2001,"r5":0})");
    ASSERT_TRUE(Until([&] { return !ref || ref->disposed(); }));
    EXPECT_EQ(UIPopupTips::tips(), "T:union_aid6");
}

}  // namespace
}  // namespace wendle::test
