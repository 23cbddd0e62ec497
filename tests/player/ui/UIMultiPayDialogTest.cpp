// The quantity purchase dialog: the opening quantity, the minus, plus and slider rules, the total and its colour,
// the purchase and its three outcomes, goods without a quota and a context without goods.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiPresser.h"
#include "player/ui/StoreUiFixture.h"
#include "player/ui/UIMultiPayDialog.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "support/ports/FakeChargeMgr.h"
#include "ui/framework/EMessageTipsStyle.h"

namespace wendle::test {
namespace {

// The same id has to reach both the purchase record and the goods on sale: Bought(kGoods, ...)
// lowers the quota of exactly these goods, and the purchase request is checked for "goodsId":700.
constexpr int32_t kGoods = 700;

/// Goods of the exchange store: `price` credits each, a quota of `quota`, batch value `batch`, batch-buyable or
/// not.
std::shared_ptr<JCShopData> Exchange(int64_t price, int32_t quota, int32_t batch, bool batchBuy = true,
                                     int32_t costType = 61) {
    // The default cost type 61 takes the credit path, where a short purse leads to the recommended
    // charge. The item-cost test passes 3 instead and gets a tip.
    auto g = Goods(kGoods, 100, price, {1, quota});
    g->cost.type = costType;
    g->batch_buy = batchBuy ? 1 : 0;
    // The batch value travels as text. With 0 the dialog opens at the whole remaining quota, with
    // 1 it opens at one piece.
    g->extraData->batch = std::to_string(batch);
    return g;
}

// Adds a fake charge manager to the store fixture and reads the dialog through its widgets.
// Purchase records and bag amounts belong before OpenPay, because the opening quantity, the total
// and its colour are worked out from them.
class UIMultiPayDialogTest : public StoreUiTest {
protected:
    // The body runs before the members are destroyed, so the port is uninstalled while the fake is
    // still alive.
    ~UIMultiPayDialogTest() override { ChargeMgrPort::Install(nullptr); }

    /// Opens the dialog by its registered name with `goods` as the payload, as the stores do.
    UIMultiPayDialog* OpenPay(const std::shared_ptr<JCShopData>& goods) {
        // The std::any has to hold exactly a shared_ptr<JCShopData>. Another payload type counts
        // as no goods, as the last test shows with a string.
        mgr->OpenUI("UIMultiPayDialog", std::make_shared<UIContex>(std::any(goods)), false);
        // The dialog appears some frames after the request. If it never comes into being the
        // result is null, which the callers assert against before touching it.
        h.RunUntil([this] { return mgr->Get<UIMultiPayDialog>() && mgr->Get<UIMultiPayDialog>()->IsShow(); }, 60, kDt);
        return mgr->Get<UIMultiPayDialog>();
    }
    static std::string Number(UIMultiPayDialog* d) { return TextOf(d->_txtNumber); }
    static std::string Cost(UIMultiPayDialog* d) { return TextOf(d->_txtCost); }
    // A missing slider reads as -1, outside the 0 to 1 range, so it cannot pass for a slider
    // standing at zero.
    static float SliderAt(UIMultiPayDialog* d) { return d->SliderCount() ? d->SliderCount()->value() : -1; }

    std::shared_ptr<FakeChargeMgr> charge = FakeChargeMgr::Install();
};

TEST_F(UIMultiPayDialogTest, QuotaFiveWithTwoBoughtOpensAtThreeAndMinusAndPlusStayInsideOneToThree) {
    // Two of five are already bought, which leaves 3. That remainder is the opening quantity, the
    // upper limit and the slider's full scale.
    Bought(kGoods, 2, 0);
    UIMultiPayDialog* d = OpenPay(Exchange(10, 5, 0));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->RemainNumber(), 3);
    EXPECT_EQ(Number(d), "3");
    EXPECT_EQ(Cost(d), "30");
    EXPECT_FLOAT_EQ(SliderAt(d), 1.0f);
    EXPECT_TRUE(Shown(d->_goTouch));
    struct Step {
        bool add;
        const char* number;
        const char* cost;
    };
    // Going down from 3 gives 2, 1 and 1 again, going up gives 2, 3 and 3 again. The repeated
    // values are the presses against the two limits; they must leave number, cost and slider as
    // they were.
    for (const Step& s : {Step{false, "2", "20"}, Step{false, "1", "10"}, Step{false, "1", "10"}, Step{true, "2", "20"},
                          Step{true, "3", "30"}, Step{true, "3", "30"}}) {
        ASSERT_TRUE(ui.Click(s.add ? "btnAdd" : "btnSub"));
        EXPECT_EQ(Number(d), s.number);
        EXPECT_EQ(Cost(d), s.cost);
        // The divisor is the remaining 3 and not the quota 5, so the slider rests at 1/3 for one
        // piece.
        EXPECT_NEAR(SliderAt(d), std::stof(s.number) / 3.0f, 1e-6);
    }
}

TEST_F(UIMultiPayDialogTest, BatchValueOneOpensAtOne) {
    UIMultiPayDialog* d = OpenPay(Exchange(10, 5, 1));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Number(d), "1");
    EXPECT_EQ(Cost(d), "10");
    // With nothing bought the remainder is the full quota, so one piece stands at 1/5.
    EXPECT_NEAR(SliderAt(d), 0.2f, 1e-6);
}

TEST_F(UIMultiPayDialogTest, PaySendsTheWholeQuantityAndTheSuccessShowsTheTipAndCloses) {
    UIMultiPayDialog* d = OpenPay(Exchange(10, 3, 0));
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(ui.Click("btnPay"));
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.shopPurchase") == 1; }));
    EXPECT_EQ(net.Body("game.shopPurchase"), R"({"goodsId":700,"num":3})");
    // The tip belongs to the reply and not to the press, so the exchange has to settle before the
    // tips are read.
    ASSERT_TRUE(Settled("game.shopPurchase"));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"T:continue_purchase_buy_success"}));
    EXPECT_TRUE(h.RunUntil([d] { return !d->IsShow(); }, 60, kDt));
}

TEST_F(UIMultiPayDialogTest, ATotalBeyondTheCreditsIsRedAndPayOpensTheRecommendedCharge) {
    // 100 credits lie between two and three pieces at 40: 80 is affordable and white, 120 is not
    // and turns red.
    bag->owned[EType::TYPE_CREDIT] = 100;
    UIMultiPayDialog* d = OpenPay(Exchange(40, 3, 0));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Cost(d), "120");
    EXPECT_EQ(d->_txtCost->color(), (eng::Color{1, 0, 0, 1}));
    ASSERT_TRUE(ui.Click("btnSub"));
    EXPECT_EQ(Cost(d), "80");
    EXPECT_EQ(d->_txtCost->color(), (eng::Color{1, 1, 1, 1}));
    // Back to three pieces, so that the total exceeds the credits again when pay is pressed.
    ASSERT_TRUE(ui.Click("btnAdd"));
    ASSERT_TRUE(ui.Click("btnPay"));
    const auto rec = dialogs->Of("recommend");
    ASSERT_EQ(rec.size(), 1u);
    ASSERT_TRUE(rec[0].item.has_value());
    // The recommendation is given the whole total of 120, not the 20 credits that are lacking.
    EXPECT_EQ(rec[0].item->number, 120);
    // A few frames pass before counting, so a request sent late would still be noticed.
    h.RunFrames(4);
    EXPECT_EQ(net.Sent("game.shopPurchase"), 0u);
}

TEST_F(UIMultiPayDialogTest, AnUnaffordableItemCostNamesTheItemAndSendsNothing) {
    UIMultiPayDialog* d = OpenPay(Exchange(40, 3, 0, true, 3));
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(ui.Click("btnPay"));
    EXPECT_TRUE(dialogs->Of("recommend").empty());
    const auto tips = Tips();
    ASSERT_EQ(tips.size(), 1u);
    // rfind with position 0 tests for a prefix. The rest of the tip may vary with the item's name,
    // and the whole tip is printed on failure.
    EXPECT_EQ(tips[0].rfind("T:nationalday_act_text_37", 0), 0u) << tips[0];
    h.RunFrames(4);
    EXPECT_EQ(net.Sent("game.shopPurchase"), 0u);
}

TEST_F(UIMultiPayDialogTest, TheSliderSetsTheQuantityAndAtZeroGoesBackToOne) {
    UIMultiPayDialog* d = OpenPay(Exchange(10, 3, 0));
    ASSERT_NE(d, nullptr);
    eng::Slider* slider = d->SliderCount();
    ASSERT_NE(slider, nullptr);
    // 0.7 of 3 is 2.1, which becomes 2 pieces. The slider is not snapped to 2/3.
    slider->SetValue(0.7f);
    EXPECT_EQ(Number(d), "2");
    EXPECT_NEAR(slider->value(), 0.7f, 1e-6) << "a dragged slider stays where it was let go";
    // Zero would mean no pieces, so the quantity is lifted to 1 and here the slider is moved
    // along, to 1/3.
    slider->SetValue(0);
    EXPECT_EQ(d->PayCount(), 1);
    EXPECT_EQ(Number(d), "1");
    EXPECT_NEAR(slider->value(), 1.0f / 3.0f, 1e-6);
    // Values the slider should never give still land inside the quota.
    for (float v : {5.0f, -1.0f, std::nanf("")}) {
        // The handler is called directly, so the slider cannot alter the value first. 5 would mean
        // 15 pieces and -1 would mean -3; NaN compares false with every bound, so an ordinary
        // clamp does not catch it.
        d->OnSliderChanged(v);
        EXPECT_GE(d->PayCount(), 1) << v;
        EXPECT_LE(d->PayCount(), 3) << v;
    }
}

TEST_F(UIMultiPayDialogTest, GoodsNotBatchBuyableHideTheControlsSoThePlusTakesNoPress) {
    UIMultiPayDialog* d = OpenPay(Exchange(10, 3, 1, false));
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(Shown(d->_goTouch));
    EXPECT_FALSE(eng::UiPresser::ReachPoint(d->GameObject(), "goTouch/btnAdd")) << "the hidden plus takes no press";
    EXPECT_TRUE(dialogs->Of("message").empty());
    EXPECT_EQ(d->PayCount(), 1);
}

TEST_F(UIMultiPayDialogTest, GoodsWithoutAQuotaCountKeepEveryControlInert) {
    // A quota of 0 leaves nothing to buy, so the quantity is 0, below the usual minimum of 1, and
    // pay must neither send a request nor recommend a charge.
    UIMultiPayDialog* d = OpenPay(Exchange(10, 0, 0));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->RemainNumber(), 0);
    EXPECT_FLOAT_EQ(SliderAt(d), 0.0f) << "no division by a zero quota";
    // The click results are ignored on purpose: whether the buttons accept the press does not
    // matter, as long as the quantity stays 0.
    ui.Click("btnAdd");
    ui.Click("btnSub");
    d->OnSliderChanged(0.5f);
    EXPECT_EQ(d->PayCount(), 0);
    ui.Click("btnPay");
    h.RunFrames(4);
    EXPECT_EQ(net.Sent("game.shopPurchase"), 0u);
    EXPECT_TRUE(dialogs->Of("recommend").empty());
}

TEST_F(UIMultiPayDialogTest, TheHeldAmountComesFromTheBagOrTheCredits) {
    // The held amount is that of the goods' reward, not of the currency they cost: the cost type
    // is 61 in both halves of this test.
    bag->owned[EType::TYPE_R1] = 1234;
    UIMultiPayDialog* d = OpenPay(Exchange(10, 3, 0));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(TextOf(d->_txtBag), "1234");
    d->Close();
    h.RunFrames(4);
    auto credits = Exchange(10, 3, 0);
    // Changing the reward to type 61 switches the source from the bag to the player's own credits.
    credits->rewards[0].type = 61;
    d = OpenPay(credits);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(TextOf(d->_txtBag), std::to_string(SelfPlayerInfo::Instance()->Credits()));
}

TEST_F(UIMultiPayDialogTest, NoGoodsInTheContextLogsAndCloses) {
    ASSERT_TRUE(SetDebugSwitch(true));
    eng::test::LogCapture logs;
    // The text holds the goods' id but has the wrong type, so the dialog finds no goods in it.
    mgr->OpenUI("UIMultiPayDialog", std::make_shared<UIContex>(std::any(std::string("700"))), false);
    h.RunFrames(30);
    EXPECT_TRUE(logs.Contains("_config is null!!!"));
    const UIMultiPayDialog* d = mgr->Get<UIMultiPayDialog>();
    // Both a destroyed dialog and one kept but hidden count as closed.
    EXPECT_TRUE(d == nullptr || !d->IsShow());
    EXPECT_TRUE(SetDebugSwitch(false));
}

}  // namespace
}  // namespace wendle::test
