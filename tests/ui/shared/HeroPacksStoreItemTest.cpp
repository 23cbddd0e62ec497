// The hero pack card: the discount percent, the fill of a pack row and its rewards, a null row and the short buy.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/BagMgrPort.h"
#include "app/ports/ChargeMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/ButtonPress.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeChargeMgr.h"
#include "support/ports/FakeDialogs.h"
#include "support/ScreenTest.h"
#include "ui/shared/UIHeroPacksStoreItem.h"
#include "ui/shared/UIPropItem.h"

namespace wendle::test {
namespace {

// Checks one hero pack card in two ways: the percent arithmetic as a plain static call, and the
// card itself, built from synthesized widgets and filled from hand-made shop rows. The card tests
// fill it through SetConfig and read its widgets back. The buy test also sets the credits in the
// bag fake, presses the pay button and reads which dialog the fake recorded.
TEST(HeroPacksStoreItemDiscount, IsAWholePercentAndZeroForAFreeFullPrice) {
    struct Case {
        int64_t cost, discount, percent;
    };
    // Taking 3 down to 2 cuts a third, 33.3 percent, and must read 33. A full price of 0 must give
    // 0 instead of dividing by zero.
    for (const Case& c : {Case{300, 240, 20}, Case{300, 0, 100}, Case{0, 10, 0}, Case{3, 2, 33}, Case{800, 600, 25}}) {
        EXPECT_EQ(UIHeroPacksStoreItem::DiscountPercent(c.cost, c.discount), c.percent) << c.cost << "/" << c.discount;
    }
}

class HeroPacksStoreItemTest : public ScreenTest {
protected:
    HeroPacksStoreItemTest() {
        (void)UIHeroPacksStoreItem::Shipped();
        texts.texts = {{"store_text_6", "{0}/{1}"}};
        root = Build("Card", UIHeroPacksStoreItem::Widgets("pack"));
        // A failed build leaves the card null instead of crashing here, so each test asserts the
        // card before using it.
        eng::Transform* pack = root ? root->transform().Find("pack") : nullptr;
        card = pack ? pack->GameObject().GetComponent<UIHeroPacksStoreItem>() : nullptr;
    }
    ~HeroPacksStoreItemTest() override {
        DialogsPort::Install(nullptr);
        BagMgrPort::Install(nullptr);
        ChargeMgrPort::Install(nullptr);
    }
    // The price goes from 300 to 240, a cut of 60 in 300, hence the 20 percent badge. The rewards
    // are blank because only their number matters.
    static std::shared_ptr<JCShopData> Pack(int32_t rewards) {
        auto row = std::make_shared<JCShopData>();
        row->id = 11301;
        row->group = 113;
        row->quota_rule = {0, 1};
        row->cost.type = 61;
        row->cost.number = 300;
        row->discount_price = 240;
        row->rewards = std::vector<JCItemData>(static_cast<size_t>(rewards), JCItemData{});
        return row;
    }

    eng::SceneObject* root = nullptr;
    UIHeroPacksStoreItem* card = nullptr;
    // Members are initialised before the constructor body, so the fakes are in their ports before
    // the card is built.
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    std::shared_ptr<FakeChargeMgr> charge = FakeChargeMgr::Install();
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
};

TEST_F(HeroPacksStoreItemTest, APackShowsItsQuotaPriceBadgeAndOneRewardCopyPerRewardAndANullRowKeepsIt) {
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->_rewardItem->GameObject().ActiveSelf()) << "the template hides on creation";
    card->SetConfig(Pack(3));
    EXPECT_EQ(TextOf(card->_txtLimit.get()), "0/1");
    EXPECT_EQ(TextOf(card->_txtPrice.get()), "240");
    EXPECT_EQ(TextOf(card->_txtSale.get()), "-20%");
    EXPECT_TRUE(Shown(card->_imgSale.get()));
    EXPECT_EQ(card->RewardList().size(), 3u);
    EXPECT_TRUE(card->_btnPay->interactable());
    EXPECT_FALSE(Shown(card->_txtSellout.get()));
    // A refill replaces the copies; a null row changes nothing shown.
    card->SetConfig(Pack(1));
    EXPECT_EQ(card->RewardList().size(), 1u);
    card->SetConfig(nullptr);
    EXPECT_EQ(TextOf(card->_txtPrice.get()), "240");
    EXPECT_EQ(card->RewardList().size(), 1u);
}

TEST_F(HeroPacksStoreItemTest, ShortOfThePayPriceTheBuyOpensTheRecommendedPurchaseForIt) {
    ASSERT_NE(card, nullptr);
    card->SetConfig(Pack(1));
    // One credit below the discounted 240. The buy is measured against that price and not the full
    // 300, since 240 credits are enough further down.
    bag->owned[EType::TYPE_CREDIT] = 239;
    eng::test::UiDriver ui(h);
    ASSERT_TRUE(Press(ui, card->_btnPay));
    const auto rec = dialogs->Of("recommend");
    ASSERT_EQ(rec.size(), 1u);
    ASSERT_TRUE(rec[0].item.has_value());
    // The prompt carries the whole price, not the single credit that is missing.
    EXPECT_EQ(rec[0].item->number, 240);
    EXPECT_TRUE(dialogs->Of("open1").empty());
    bag->owned[EType::TYPE_CREDIT] = 240;
    ASSERT_TRUE(Press(ui, card->_btnPay));
    EXPECT_EQ(dialogs->Of("open1").size(), 1u);
}

}  // namespace
}  // namespace wendle::test
