// The base store's goods card: the texts, price, grey-out and cooldown line, the purchase checks and the VIP
// confirmation, and the flip.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "player/ui/StoreUiFixture.h"
#include "support/ListRows.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

// Shows one goods card at a time in a real store. What the card displays is fixed when it is
// initialized, so purchases and credits are set before Card, or a new goods object is passed to
// Initialize afterwards.
class StoreCardTest : public StoreUiTest {
protected:
    /// A card of the VIP page, given `goods`.
    UIStoreBuyItem* Card(const std::shared_ptr<JCShopData>& goods) {
        // The store is opened once and kept for the rest of the test. The list then replaces the
        // page's own goods with the given one.
        if (!store) {
            store = OpenStore(5);
        }
        if (!store) {
            return nullptr;
        }
        store->BuyList()->CreateBuyList({goods});
        // Rows left over from the page are hidden and not removed, so the card is taken from the
        // active rows.
        return ActiveRows(store).empty() ? nullptr : ActiveRows(store).front();
    }
    // A card without the gray component counts as not grey.
    static bool Gray(UIStoreBuyItem* card) {
        GrayGraphics* g = card->GameObject().GetComponent<GrayGraphics>();
        return g && g->IsGray();
    }

    UIStore* store = nullptr;
};

TEST_F(StoreCardTest, AFreeGoodsIsSoldOutGreyedAndAnswersAClickWithTheTip) {
    // Price 0 marks the goods as sold out, not as free of charge: the price text, the grey-out and
    // the tip on a click follow from it.
    UIStoreBuyItem* card = Card(Goods(101, 1, 0));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(TextOf(card->_txtCredit), "T:str_prob_soldout");
    EXPECT_FALSE(card->CanBuy());
    EXPECT_TRUE(Gray(card));
    ASSERT_TRUE(PressShown(ui, card->GameObject()));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"T:str_prob_soldout"}));
    // A purchase registers a lock as soon as it starts, so an empty list shows that none began,
    // without waiting for the network.
    EXPECT_EQ(locks->added.size(), 0u) << "nothing bought";
}

TEST_F(StoreCardTest, AnUnaffordablePriceIsRedAndItsDialogOpensTheChargeOnItsFirstTab) {
    // 5 credits against a price of 20. The card turns red but is not greyed, because it must still
    // take the click that leads to the charge.
    bag->owned[EType::TYPE_CREDIT] = 5;
    UIStoreBuyItem* card = Card(Goods(102, 1, 20));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(TextOf(card->_txtCredit), "20");
    EXPECT_EQ(card->_txtCredit->color(), (eng::Color{1, 0, 0, 1}));
    EXPECT_FALSE(Gray(card));
    ASSERT_TRUE(PressShown(ui, card->GameObject()));
    ASSERT_EQ(dialogs->Of("buyCredits").size(), 1u);
    // The charge opens on the answer to the dialog, not on the click itself. Tab 0 is its first
    // tab.
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    const auto opened = dialogs->Of("open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].texts.at(0), "UICharge");
    ASSERT_TRUE(opened[0].context);
    EXPECT_EQ(opened[0].context->tabIndex, 0);
    EXPECT_EQ(locks->added.size(), 0u);

    // Raising the credits is not enough for the check below. Initialize needs a fresh goods
    // object, since the same one again is skipped.
    bag->owned[EType::TYPE_CREDIT] = 500;
    card->Initialize(Goods(102, 1, 20));
    EXPECT_EQ(card->_txtCredit->color(), (eng::Color{1, 1, 1, 1})) << "a new object refreshes";
}

TEST_F(StoreCardTest, TheCooldownLineCountsDownAndAModeTwoCooldownRefusesTheClick) {
    const int64_t now = Utility::GetServerTime();
    Bought(301, 1, now - 600);
    // Quota 5, cooldown mode 2, cooldown 3600 s. One purchase is far below the quota, so the
    // refusal can come from nothing but the cooldown.
    auto goods = Goods(301, 3, 20, {1, 5, 2, 3600}, 92);
    UIStoreBuyItem* card = Card(goods);
    ASSERT_NE(card, nullptr);
    // Bought 600 s ago with a cooldown of 3600 s leaves 3000 s to count down.
    EXPECT_EQ(TextOf(card->_txtTips), "T:cooldown_coundown" + Utility::ToDayHourMin(3000));
    EXPECT_TRUE(Shown(card->_txtTips)) << "base items show the line";
    EXPECT_EQ(TextOf(card->_txtDescribe), "T:desc_301\nT:total_increase_label") << "compression 3 is above 0";
    ASSERT_TRUE(PressShown(ui, card->GameObject()));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"T:store_item_cooldown"}));
    EXPECT_EQ(locks->added.size(), 0u);

    card->Initialize(goods);
    EXPECT_EQ(TextOf(card->_txtTips), "T:cooldown_coundown" + Utility::ToDayHourMin(3000))
        << "the same object refreshes nothing";
    // The purchase now lies a full cooldown back. The line changes from the remaining time to the
    // plain length of 3600 s.
    Bought(301, 1, now - 3600);
    card->Initialize(Goods(301, 3, 20, {1, 5, 2, 3600}, 92));
    EXPECT_EQ(TextOf(card->_txtTips), "T:cooldown" + Utility::ToDHM(3600));

    // Resources and VIP goods compute the line but never show it.
    card->Initialize(Goods(301, 1, 20, {1, 5, 2, 3600}));
    // The second argument is 1 here where the base item above had 3. The cooldown is the same; the
    // kind of goods decides whether the line is visible.
    EXPECT_FALSE(Shown(card->_txtTips));
}

TEST_F(StoreCardTest, AModeOneGoodsAtItsQuotaDoesNothingAndShowsNothing) {
    // Two bought of a quota of 2 in mode 1. Unlike the mode 2 cooldown, which answers with a tip,
    // this refusal is silent.
    Bought(302, 2, Utility::GetServerTime() - 10);
    UIStoreBuyItem* card = Card(Goods(302, 3, 20, {1, 2, 1, 60}, 91));
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(PressShown(ui, card->GameObject()));
    EXPECT_TRUE(dialogs->calls.empty());
    EXPECT_TRUE(locks->added.empty());
    EXPECT_EQ(net.Sent("game.shopPurchase"), 0u);
}

TEST_F(StoreCardTest, AGoodsWithoutALocalRowShowsEmptyTextsAndSkipsTheQuotaCheck) {
    UIStoreBuyItem* card = Card(Goods(999, 3, 20, {1, 2, 1, 60}));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(TextOf(card->_txtTitle), "");
    EXPECT_EQ(TextOf(card->_txtDescribe), "");
    EXPECT_EQ(TextOf(card->_txtTips), "");
    // Five bought against a quota of 2 would be refused if the quota counted. It is looked up in
    // the local shop table, which has no row 999, so the purchase goes ahead.
    Bought(999, 5, Utility::GetServerTime());
    ASSERT_TRUE(PressShown(ui, card->GameObject()));
    EXPECT_EQ(locks->added.size(), 1u) << "bought: no local quota rule applies";
}

TEST_F(StoreCardTest, VipGoodsBuyAtOnceAtLevelZeroAndOnlyTheConfirmingButtonBuysLater) {
    auto goods = StoreMgr::Instance()->GetLocalShopDataById(501);
    ASSERT_NE(goods, nullptr);
    UIStoreBuyItem* card = Card(goods);
    ASSERT_NE(card, nullptr);
    // Collects the parameters of the reported "buyVip" events in call order. Other custom events
    // and host calls are passed over.
    auto buyVip = [this] {
        std::vector<std::vector<std::string>> out;
        for (const auto& call : net.host->Calls()) {
            if (call.method == "addCustomEvent" && std::get<std::string>(call.args.at(0)) == "buyVip") {
                out.push_back(std::get<std::vector<std::string>>(call.args.at(1)));
            }
        }
        return out;
    };
    ASSERT_EQ(SelfPlayerInfo::Instance()->CurVipLv(), 0);
    ASSERT_TRUE(PressShown(ui, card->GameObject()));
    EXPECT_EQ(locks->added.size(), 1u) << "bought at once";
    EXPECT_TRUE(dialogs->Of("open1").empty());
    EXPECT_EQ(buyVip(), (std::vector<std::vector<std::string>>{{"level", "1"}}));
    ASSERT_TRUE(Settled("game.shopPurchase"));

    // From level 1 on, a purchase could replace a running VIP, so the card asks first. At level 0
    // it bought without a question.
    SelfPlayerInfo::Instance()->SetCurVipLv(1);
    ASSERT_TRUE(PressShown(ui, card->GameObject()));
    const auto asked = dialogs->Of("open1");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].texts, (std::vector<std::string>{"VIP", "T:vip_change", "T:btn_ok"}));
    EXPECT_EQ(buyVip().size(), 2u) << "reported before the answer";
    EXPECT_EQ(locks->added.size(), 1u);
    // The lock list grows over the whole test, so a count still at 1 means that dismissing the
    // question started no second purchase.
    ASSERT_TRUE(dialogs->Press(DialogsPort::ButtonNone));
    EXPECT_EQ(locks->added.size(), 1u) << "closing the confirmation spends nothing";
    ASSERT_TRUE(PressShown(ui, card->GameObject()));
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    EXPECT_EQ(locks->added.size(), 2u);
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.shopPurchase") == 2; }));
    // Index 1 is the second request, the confirmed one. The dismissed question left no request in
    // between.
    EXPECT_EQ(net.Body("game.shopPurchase", 1), R"({"goodsId":501,"num":1})");
}

TEST_F(StoreCardTest, TheTipButtonTurnsTheCardOverAndBackWhileClicksWait) {
    UIStoreBuyItem* card = Card(Goods(103, 1, 30));
    ASSERT_NE(card, nullptr);
    // The angles below are measured against this rotation, so it has to be taken before the turn
    // starts.
    const eng::Quaternion start = card->transform().LocalRotation();
    EXPECT_FALSE(Shown(card->_txtDescribe));
    EXPECT_TRUE(Shown(card->_btnTip));
    ASSERT_TRUE(PressShown(ui, card->_btnTip->GameObject()));
    EXPECT_TRUE(card->IsFlipping());
    // The flag changes when the turn starts, not when it ends. While the card is turning,
    // IsFlipping is what holds back clicks and further turns.
    EXPECT_TRUE(card->IsFlipped());
    ASSERT_TRUE(PressShown(ui, card->GameObject()));
    // Called directly as well as by a press, so the refusal is shown to lie in PlayFlip and not
    // just in the click handling.
    card->PlayFlip();
    EXPECT_TRUE(card->IsFlipped()) << "a second turn is refused while one runs";
    EXPECT_TRUE(locks->added.empty()) << "clicks are ignored while it turns";
    // The content is swapped at the quarter turn, when the card stands edge-on and the change
    // cannot be seen. At 0.2 s it is past 60 degrees but not there yet, so the front is still
    // showing.
    h.RunFor(0.2, kDt);
    EXPECT_FALSE(Shown(card->_txtDescribe)) << "still turning out at 0.2 s";
    EXPECT_GT(eng::Quaternion::Angle(start, card->transform().LocalRotation()), 60);
    ASSERT_TRUE(h.RunUntil([card] { return Shown(card->_txtDescribe); }, 6, kDt)) << "the edge by 0.3 s";
    // The return starts in the frame of the edge, so the card is one frame's step short of the quarter turn.
    EXPECT_NEAR(eng::Quaternion::Angle(start, card->transform().LocalRotation()), 90, 9);
    EXPECT_FALSE(Shown(card->_btnTip));
    EXPECT_FALSE(Shown(card->_goCredits));
    ASSERT_TRUE(h.RunUntil([card] { return !card->IsFlipping(); }, 20, kDt)) << "back by about 0.5 s";
    EXPECT_NEAR(eng::Quaternion::Angle(start, card->transform().LocalRotation()), 0, 0.5);

    // On the back the click means turning over and not buying. The flag is cleared at once, while
    // the front appears when the turn is through.
    ASSERT_TRUE(PressShown(ui, card->GameObject()));
    EXPECT_TRUE(locks->added.empty()) << "a flipped card's click turns it back";
    EXPECT_FALSE(card->IsFlipped());
    ASSERT_TRUE(h.RunUntil([card] { return !card->IsFlipping(); }, 40, kDt));
    EXPECT_FALSE(Shown(card->_txtDescribe));
    EXPECT_TRUE(Shown(card->_goCredits));
}

}  // namespace
}  // namespace wendle::test
