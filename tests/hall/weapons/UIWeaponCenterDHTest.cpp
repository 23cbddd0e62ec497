// The card exchange page: the offers from the highest threshold down with their tints, the
// thresholds that enable them, the purchase and the message of the card a purchase gave.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/weapons/WeaponCardExchangeData.h"
#include "engine/ui/Text.h"
#include "events/catalog/CMessageEvent.h"
#include "hall/weapons/UIWeaponCenterDH.h"
#include "hall/weapons/UIWeaponYFCardItem.h"
#include "hall/weapons/WeaponCenterFixture.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/ListRows.h"
#include "support/ports/FakeStoreMgr.h"

namespace wendle::test {
namespace {

// The fixture gives each test an open exchange page with a known number of offers. SetUp prepares
// the data first, then opens the center with tab 3 in the context and keeps a plain pointer to the
// page. A fatal failure in SetUp makes googletest skip the test body, so the tests use page
// without a null check.
class UIWeaponCenterDHTest : public WeaponCenterTest {
protected:
    void SetUp() override {
        // The call is virtual and runs from SetUp, not from a constructor, so a derived fixture's
        // Offers() is the one that counts.
        Prepare(Offers());
        UIContex ctx(3, {});
        ASSERT_NE(OpenCenter(&ctx), nullptr);
        page = PageAs<UIWeaponCenterDH>(3);
        ASSERT_NE(page, nullptr);
    }
    virtual int Offers() const { return 5; }

    /// The thresholds of the shown cells, first cell first.
    std::vector<int32_t> Thresholds() const {
        // Hidden cells are skipped here, while Tints() reads every cell of Items(). A left-over
        // hidden cell would therefore show up as an extra tint.
        std::vector<int32_t> out;
        for (const auto& cell : page->Items()) {
            if (cell->GameObject().ActiveSelf()) {
                out.push_back(cell->Data()->Score());
            }
        }
        return out;
    }
    std::vector<eng::Color32> Tints() const {
        std::vector<eng::Color32> out;
        for (const auto& cell : page->Items()) {
            out.push_back(cell->ItemBgColor());
        }
        return out;
    }
    /// Sets the player's weapon score.
    static void SetScore(int32_t score) {
        // This writes straight into the player's record and tells nobody. A test has to call
        // page->Refresh() afterwards before it reads the cells.
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2->coupon_score = score;
    }
    // Fires the success event directly with a single reward and leaves the store out. A test thus
    // checks how the message is made without pressing any offer.
    static void Purchased(int32_t itemId) {
        auto data = std::make_shared<MsgRspShopPurchase_Data>();
        JCItemData reward;
        reward.type = 1;
        reward.id = itemId;
        reward.number = 1;
        data->rewards.push_back(reward);
        CEventManager::FireEvent(EventSender(), CMessageEvent::MsgEventShopPurchaseSuccess(data, 4001));
    }

    // The initializer runs while the fixture is constructed, so the fake store is installed before
    // SetUp opens the page.
    std::shared_ptr<FakeStoreMgr> store = FakeStoreMgr::Install();
    UIWeaponCenterDH* page = nullptr;
};

// Same fixture with two more offers, to reach the case where there are more offers than tints.
class SevenOffersTest : public UIWeaponCenterDHTest {
protected:
    int Offers() const override { return 7; }
};

const auto& C = WeaponData::COLORS;

TEST_F(UIWeaponCenterDHTest, FiveOffersShowFromTheHighestTintedOrangePurpleBlueGreenAndGrey) {
    EXPECT_EQ(Thresholds(), (std::vector<int32_t>{2000, 1000, 600, 300, 100}));
    // The tint index counts up from the cheapest offer: 100 takes C[0], 300 takes C[1], and so on
    // up to 2000 with C[4].
    EXPECT_EQ(Tints(), (std::vector<eng::Color32>{C[4], C[3], C[2], C[1], C[0]}));
    EXPECT_EQ(page->_txtCurScore->text(), "750");
    EXPECT_EQ(page->Items()[0]->_txtScore->text(), "2000T:wc_t1");
    EXPECT_EQ(page->Items()[0]->_cardItem->txtCnt->text(), "x1");
}

TEST_F(SevenOffersTest, SevenOffersGiveTheTwoHighestTheSameOrange) {
    EXPECT_EQ(Thresholds(), (std::vector<int32_t>{8000, 4000, 2000, 1000, 600, 300, 100}));
    // Counted from the cheapest, 2000 is the fifth offer and reaches C[4]. The index stops there,
    // so 4000 and 8000 repeat it.
    EXPECT_EQ(Tints(), (std::vector<eng::Color32>{C[4], C[4], C[4], C[3], C[2], C[1], C[0]}));
}

TEST_F(UIWeaponCenterDHTest, AScoreEqualToTheThresholdEnablesItsOfferAndOnlyAnEnabledOfferIsBought) {
    auto grays = [this] {
        std::vector<bool> out;
        for (const auto& cell : page->Items()) {
            out.push_back(cell->IsGray());
        }
        return out;
    };
    // The score is 750, so 2000 and 1000 are out of reach and 600, 300 and 100 are enabled.
    EXPECT_EQ(grays(), (std::vector<bool>{true, true, false, false, false}));
    // A grey offer still takes the press. It answers with a tip and hands nothing to the store.
    ASSERT_TRUE(PressShown(ui, page->Items()[1]->_btnDH->GameObject()));
    EXPECT_EQ(Tip(), "T:wc_t15");
    EXPECT_TRUE(store->purchases.empty());

    // Exactly the second offer's threshold: a comparison with "greater than" would leave that cell
    // grey.
    SetScore(1000);
    page->Refresh();
    EXPECT_EQ(grays(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(page->_txtCurScore->text(), "1000");
    ASSERT_TRUE(PressShown(ui, page->Items()[1]->_btnDH->GameObject()));
    ASSERT_EQ(store->purchases.size(), 1u);
    // The same cell that was refused at 750 now passes its goods id to the store once, with a
    // count of 1.
    EXPECT_EQ(store->purchases[0].goodsId, 4004);
    EXPECT_EQ(store->purchases[0].bt, EStoreBuyType::Unknown);
    EXPECT_EQ(store->purchases[0].number, 1);
}

TEST_F(UIWeaponCenterDHTest, AnyPurchaseNamesTheCardInItsQualityStyleForTheWeaponCardsAndTheFirstStyleOtherwise) {
    struct Case {
        int32_t item;
        EMessageTipsStyle style;
    };
    // 4101, 4102, 4104 and 4105 each have a style of their own, from WEAPON_D up to WEAPON_S. 4106
    // is outside that run and falls back to WEAPON_D.
    for (const Case& c : {Case{4104, EMessageTipsStyle::WEAPON_A}, Case{4102, EMessageTipsStyle::WEAPON_C},
                          Case{4105, EMessageTipsStyle::WEAPON_S}, Case{4101, EMessageTipsStyle::WEAPON_D},
                          Case{4106, EMessageTipsStyle::WEAPON_D}}) {
        // The messages pile up over the loop, so each case compares with the count just before it
        // and reads the last entry.
        const size_t before = PopupMessages().size();
        Purchased(c.item);  // as a purchase in another dialog reports it
        ASSERT_EQ(PopupMessages().size(), before + 1) << c.item;
        EXPECT_EQ(PopupMessages().back(),
                  std::make_pair(std::string("T:props" + std::to_string(c.item) + "_name x1"), c.style))
            << c.item;
    }
    const size_t before = PopupMessages().size();
    // The event may carry no data. The handler has to test for that before it looks at the
    // rewards.
    CEventManager::FireEvent(EventSender(), CMessageEvent::MsgEventShopPurchaseSuccess(nullptr, 4001));
    EXPECT_EQ(PopupMessages().size(), before) << "no data: nothing";
}

}  // namespace
}  // namespace wendle::test
