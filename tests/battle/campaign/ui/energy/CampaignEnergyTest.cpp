// The campaign energy against the local server: the purchase dialog's texts, its buy, full and limit refusals and
// the recommended payment, the fight button's cost colour and its purchase instead of the fight, and the resource
// cell's add button for energy, credits and tickets.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/campaign/ui/CampaignUiFixture.h"
#include "battle/campaign/ui/energy/CampaignResItem.h"
#include "battle/campaign/ui/energy/UICampaignBtnFightByEnergy.h"
#include "battle/campaign/ui/energy/UICampaignBuyEnergy.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

// Drives the purchase dialog, the fight button and the resource cell through clicks, then checks
// what they show, send and open. All three read the same campaign state, which the tests change
// directly through the manager or by a purchase that the server answers with a push. Sent requests
// are counted over the whole test, so a purchase made as setup stays in the later counts. Results
// from the server need a pump before they can be checked; texts, tips and opened dialogs are read
// straight after the click.
constexpr const char* kBuy = "game.buyCampaignVIT";
const eng::Color kWhite(1, 1, 1, 1);
const eng::Color kRed(1, 0, 0, 1);

// The tests lean on their starting state: 10 of 100 energy, 120 credits, no purchase made and two
// allowed, at 50 and then 100.
class CampaignEnergyTest : public CampaignUiTest {
protected:
    /// Buys once through the manager and waits for the pushed energy (25) and purchase count (2).
    void PushEnergy25() {
        // Goes straight to the manager, past the dialog's refusals, so it also works with the
        // energy set to 100. A failed assertion here leaves only this helper; the test itself runs
        // on.
        CampaignMgr::Instance()->ReqBuyEnergy();
        ASSERT_TRUE(net.Pump([] { return Campaign()->Energy() == 25 && Campaign()->BuyTimes() == 2; }));
    }
    /// A fight button whose cost text sits in a holder of its own, as the layouts carry it.
    UICampaignBtnFightByEnergy* BuildButton() {
        // goCost has to sit between the button and the text: a free fight hides the text's parent,
        // which would be the button itself if the text hung directly under it.
        eng::WidgetRow row{"btnFight", eng::WidgetKind::Registered, "UICampaignBtnFightByEnergy"};
        row.values = {{"_textCost", eng::LayoutValue::String("btnFight/goCost/txtCost")}};
        eng::SceneObject* root = Build(
            "FightHost",
            {row, {"btnFight/goCost", eng::WidgetKind::Go, ""}, {"btnFight/goCost/txtCost", eng::WidgetKind::Txt, ""}});
        // Null when the layout could not be built, so callers assert on the result before using
        // it.
        return root ? root->FindChild("btnFight")->GetComponent<UICampaignBtnFightByEnergy>() : nullptr;
    }
    /// A resource cell with its add button.
    CampaignResItem* BuildCell() {
        eng::WidgetRow row{"goRes", eng::WidgetKind::Registered, "CampaignResItem"};
        row.values = {{"_btnAdd", eng::LayoutValue::String("goRes/btnAdd")}};
        eng::SceneObject* root = Build("ResHost", {row, {"goRes/btnAdd", eng::WidgetKind::Btn, ""}});
        return root ? root->FindChild("goRes")->GetComponent<CampaignResItem>() : nullptr;
    }
    /// Sets the current energy as a push would (the purchase count unchanged).
    static void SetEnergy(int32_t energy) { CampaignMgr::Instance()->SetEnergy(energy, Campaign()->BuyTimes()); }
};

TEST_F(CampaignEnergyTest, ThePurchaseShowsTheFirstPriceAndBuysUnderItsLock) {
    auto* dlg = Open<UICampaignBuyEnergy>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf(dlg->_txtContent.get()), "campaign_text_174(50T:resource_type60,10)");
    EXPECT_EQ(TextOf(dlg->_txtEnergyTitle.get()), "T:campaign_text_172:<color=#00FF26>10/100</color>");
    EXPECT_EQ(TextOf(dlg->_txtEnergyInfo.get()), "campaign_text_176(" + Utility::ToDHM(3600) + ")");
    EXPECT_EQ(TextOf(dlg->_txtLimite.get()), "campaign_text_275(2)");

    ASSERT_TRUE(ui.Click("btn0"));
    EXPECT_FALSE(dlg->IsShow()) << "closed before buying";
    // Covers the sending and the end of the request; the pushed energy is awaited separately
    // below.
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kBuy) == 1u && Idle(kBuy); }));
    EXPECT_EQ(net.Body(kBuy), "{}");
    ASSERT_TRUE(net.Pump([] { return Campaign()->Energy() == 25; }));
}

TEST_F(CampaignEnergyTest, OneBelowTheCapIsNotFullTheWaitShowsAndThePurchaseIsSent) {
    // With a cap of 100, 99 is the highest energy that still counts as not full.
    SetEnergy(99);
    auto* dlg = Open<UICampaignBuyEnergy>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf(dlg->_txtEnergyTitle.get()), "T:campaign_text_172:<color=#00FF26>99/100</color>");
    EXPECT_EQ(TextOf(dlg->_txtEnergyInfo.get()), "campaign_text_176(" + Utility::ToDHM(3600) + ")");
    ASSERT_TRUE(ui.Click("btn0"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kBuy) == 1u && Idle(kBuy); }));
}

TEST_F(CampaignEnergyTest, FullEnergyAndUsedPurchasesAreRefusedWithoutARequest) {
    SetEnergy(100);
    auto* dlg = Open<UICampaignBuyEnergy>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf(dlg->_txtEnergyInfo.get()), "") << "nothing to wait for at the cap";
    ASSERT_TRUE(ui.Click("btn0"));
    EXPECT_TRUE(TipShows("T:campaign_text_177"));

    // Bringing the energy down to 25 rules out the full-energy refusal, so the next tip has to
    // come from the used-up limit.
    PushEnergy25();  // two purchases made
    dlg = Open<UICampaignBuyEnergy>();
    ASSERT_NE(dlg, nullptr);
    // After two purchases the next price would lie past the end of 50, 100; the dialog stays on
    // 100.
    EXPECT_EQ(TextOf(dlg->_txtContent.get()), "campaign_text_174(100T:resource_type60,10)") << "the last price";
    EXPECT_EQ(TextOf(dlg->_txtLimite.get()), "campaign_text_275(0)");
    ASSERT_TRUE(ui.Click("btn0"));
    EXPECT_TRUE(TipShows("T:tiger_limit"));
    EXPECT_EQ(net.Sent(kBuy), 1u) << "only the push's own purchase";

    auto* cell = BuildCell();
    ASSERT_NE(cell, nullptr);
    cell->SetNum(Campaign()->Energy());
    EXPECT_EQ(TextOf(cell->_txtNum.get()), "25/100");
    // The refusal above left a tip up; hiding it ties the next check to the add button's own tip.
    UIPopupTips::Instance()->GameObject().SetActive(false);
    ASSERT_TRUE(ui.Click("goRes/btnAdd"));
    EXPECT_TRUE(TipShows("T:campaign_text_301"));
    EXPECT_TRUE(Opened().empty());
}

TEST_F(CampaignEnergyTest, WithoutAPriceNothingIsSoldAndTheMissingPriceIsReported) {
    // Cleared before the dialog opens and fills its texts. The limit follows this list: two prices
    // allow two purchases, an empty list allows 0, so the click meets the limit's refusal.
    JCNormal::Instance()->normal.campaignstrengthcost.clear();
    std::vector<std::string> errors;
    // The listener writes to errors by reference, so errors is declared first and destroyed last.
    const eng::Subscription log = eng::Logger::AddListener([&errors](eng::LogType type, std::string_view text) {
        if (type == eng::LogType::Error) {
            errors.emplace_back(text);
        }
    });
    auto* dlg = Open<UICampaignBuyEnergy>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf(dlg->_txtContent.get()), "");
    EXPECT_EQ(TextOf(dlg->_txtLimite.get()), "campaign_text_275(0)");
    EXPECT_EQ(errors.size(), 1u);
    ASSERT_TRUE(ui.Click("btn0"));
    EXPECT_TRUE(TipShows("T:tiger_limit"));
    EXPECT_EQ(net.Sent(kBuy), 0u);
}

TEST_F(CampaignEnergyTest, ShortCreditsOpenTheRecommendedPaymentWhichBuysOnSuccess) {
    PushEnergy25();
    // One purchase made, so the next costs 100 credits, and the player holds 60.
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetCredits(60);
    // Puts the count back from 2 to 1; at 2 the limit would refuse the click before the credits
    // mattered.
    CampaignMgr::Instance()->SetEnergy(25, 1);
    auto* dlg = Open<UICampaignBuyEnergy>();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btn0"));
    const FakeDialogs::Call* rec = nullptr;
    // Without a break the last matching call wins. rec points into calls, so it is valid only
    // until that vector grows.
    for (const FakeDialogs::Call& c : dialogs->calls) {
        rec = c.kind == "recommend" ? &c : rec;
    }
    ASSERT_NE(rec, nullptr);
    ASSERT_TRUE(rec->item.has_value());
    // The whole price is asked for, not the 40 credits that are lacking (100 - 60).
    EXPECT_EQ(rec->item->number, 100);
    EXPECT_FALSE(rec->autoLaunch);
    EXPECT_EQ(net.Sent(kBuy), 1u) << "nothing sent before the payment answers";
    // Plays the successful payment. The 60 credits are not raised here, so the purchase must
    // follow without stopping at the credit check again.
    rec->done();
    EXPECT_TRUE(net.Pump([&] { return net.Sent(kBuy) == 2u; }));
}

TEST_F(CampaignEnergyTest, TheFightButtonOpensThePurchaseWhileTheEnergyIsShort) {
    auto* btn = BuildButton();
    ASSERT_NE(btn, nullptr);
    int runs = 0;
    btn->SetInfo(
        20, [&runs] { ++runs; }, "x");
    EXPECT_EQ(TextOf(btn->_textCost.get()), "20");
    // The starting energy of 10 is below the cost of 20.
    EXPECT_EQ(btn->_textCost->color(), kRed);
    EXPECT_TRUE(Shown(btn->_btnText.get()));
    EXPECT_FALSE(Shown(btn->_btnText2.get()));
    EXPECT_EQ(TextOf(btn->_btnText.get()), "x");
    btn->SetGray(true);
    EXPECT_TRUE(btn->_grayFight->IsGray());
    ASSERT_TRUE(ui.Click("btnFight/_btnDispatch"));
    EXPECT_EQ(Opened(), (std::vector<std::string>{"UICampaignBuyEnergy"})) << "greying does not block";
    EXPECT_EQ(runs, 0);

    // 25 covers the cost of 20, so the same click now runs the callback and opens no second
    // purchase.
    PushEnergy25();
    EXPECT_EQ(btn->_textCost->color(), kWhite) << "the energy event recoloured it";
    ASSERT_TRUE(ui.Click("btnFight/_btnDispatch"));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Opened().size(), 1u);

    // Adding 10 tells this callback from the first: 1 + 10 = 11 at the end means it ran once and
    // the old one did not run again.
    btn->SetInfo(
        0, [&runs] { runs += 10; }, "free");
    EXPECT_FALSE(Shown(btn->_textCost->GameObject().parent())) << "the cost holder";
    EXPECT_TRUE(Shown(&btn->GameObject()));
    EXPECT_FALSE(Shown(btn->_btnText.get()));
    EXPECT_TRUE(Shown(btn->_btnText2.get()));
    SetEnergy(0);
    ASSERT_TRUE(ui.Click("btnFight/_btnDispatch"));
    EXPECT_EQ(runs, 11) << "a free fight always runs";
}

TEST_F(CampaignEnergyTest, TheResourceCellPaysForCreditsAndTicketsOnlyWhilePaymentCanShow) {
    auto* cell = BuildCell();
    ASSERT_NE(cell, nullptr);
    cell->SetRes(EType::TYPE_CREDIT, 0);
    EXPECT_EQ(TextOf(cell->_txtNum.get()), "120");
    EXPECT_FALSE(cell->IsNum());
    charge->canShowPay = false;
    ASSERT_TRUE(ui.Click("goRes/btnAdd"));
    EXPECT_TRUE(Opened().empty());
    // The recorded true is what the cell passes when asking, not the answer, since canShowPay is
    // false here.
    ASSERT_EQ(charge->payAsked, (std::vector<bool>{true}));

    charge->canShowPay = true;
    ASSERT_TRUE(ui.Click("goRes/btnAdd"));
    // Stays on for the ticket click too, which still opens UICharge: only the credits turn to the
    // first payment.
    charge->canShowFirstPay = true;
    ASSERT_TRUE(ui.Click("goRes/btnAdd"));
    cell->SetRes(EType::TYPE_TICKET, 0);
    ASSERT_TRUE(ui.Click("goRes/btnAdd"));
    cell->SetRes(EType::TYPE_ITEM, 5);
    ASSERT_TRUE(ui.Click("goRes/btnAdd"));
    // Four credit and ticket clicks ask once each, the refused one included.
    EXPECT_EQ(charge->payAsked, (std::vector<bool>{true, true, true, true})) << "items ask nothing";
    EXPECT_EQ(Opened(), (std::vector<std::string>{"UICharge", "UIFirstPayDialog", "UICharge"}));
    std::vector<int32_t> tabs;
    // The first-payment dialog adds no tab, so three openings leave two entries.
    for (const FakeDialogs::Call& c : dialogs->calls) {
        if (c.kind == "open" && c.context) {
            tabs.push_back(c.context->tabIndex);
        }
    }
    EXPECT_EQ(tabs, (std::vector<int32_t>{0, 1})) << "credits on the first tab, tickets on the ticket tab";

    cell->SetAddEnable(false);
    EXPECT_FALSE(Shown(cell->_btnAdd.get()));
    cell->SetAddEnable(true);
    EXPECT_TRUE(Shown(cell->_btnAdd.get())) << "shown exactly when enabled";
}

}  // namespace
}  // namespace wendle::test
