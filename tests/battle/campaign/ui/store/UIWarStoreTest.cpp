// The war store against the local server: the goods of the campaign store group by order with their states, the
// purchase through the multi-purchase dialog, any store's purchase tipped and refilled, the weekly reset, and rows
// kept hidden when the goods get fewer.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/campaign/ui/store/CampaignSideFixture.h"
#include "battle/campaign/ui/store/UIWarStore.h"
#include "battle/campaign/ui/store/UIWarStoreItem.h"
#include "config/items/JCProp.gen.h"
#include "config/JCManager.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/CEventManager.h"
#include "net/messages/SocialMessages.gen.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Group 112: 1121 of order 5 bought up to its limit of 3, 1122 of order 9 bought 4 times without a limit, 1123
// without an order and never bought of a limit of 2; 1131 sits in another group.
constexpr const char* kShop = R"({"shop": {
    "1121": {"id": 1121, "group": 112, "quota_rule": [1, 3], "cost": {"type": 1, "id": 18000, "number": 30},
             "rewards": [{"type": 1, "id": 9001, "number": 1}], "extraData": {"order": "5"}},
    "1122": {"id": 1122, "group": 112, "cost": {"type": 1, "id": 18000, "number": 10}, "discount_price": 8,
             "rewards": [{"type": 1, "id": 9002, "number": 2}, {"type": 1, "id": 9001, "number": 1}],
             "extraData": {"order": "9"}},
    "1123": {"id": 1123, "group": 112, "quota_rule": [1, 2], "cost": {"type": 1, "id": 18000, "number": 50},
             "rewards": [{"type": 1, "id": 9001, "number": 5}]},
    "1131": {"id": 1131, "group": 113, "cost": {"type": 61, "id": 0, "number": 1}}}})";
constexpr const char* kFewerShop = R"({"shop": {
    "1122": {"id": 1122, "group": 112, "cost": {"type": 1, "id": 18000, "number": 10},
             "rewards": [{"type": 1, "id": 9002, "number": 2}], "extraData": {"order": "9"}}}})";

class UIWarStoreTest : public CampaignSideTest {
protected:
    UIWarStoreTest() {
        AddTable<JCShop>(kShop);
        AddTable<JCProp>(R"({"prop": {"18000": {"id": 18000, "type": 1}, "9001": {"id": 9001, "type": 1},
                                      "9002": {"id": 9002, "type": 1}}})");
        texts.texts["deployed_label"] = "deployed_label({0},{1})";
        texts.texts["campaign_text_121"] = "campaign_text_121({0})";
    }
    /// The shown rows, in order.
    static std::vector<UIWarStoreItem*> Rows(UIWarStore& store) {
        std::vector<UIWarStoreItem*> out;
        for (const auto& r : store._storeList) {
            if (r && r->GameObject().ActiveSelf()) {
                out.push_back(r.get());
            }
        }
        return out;
    }
    /// Sets the server clock to `time` and opens the store.
    UIWarStore* OpenAt(int64_t time) {
        Utility::SetServerTime(time);
        return Open<UIWarStore>();
    }
};

TEST_F(UIWarStoreTest, RowsFollowTheOrderAndEachGoodsState) {
    UIWarStore* store = OpenAt(kMondayMidnight + 3600);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(TextOf(store->_txtTitle.get()), "T:campaign_text_118");
    EXPECT_EQ(TextOf(store->_txtNumber.get()), "7") << "both stacks of item 18000";
    const std::vector<UIWarStoreItem*> rows = Rows(*store);
    ASSERT_EQ(rows.size(), 3u);
    struct Case {
        int32_t id;
        std::string limit;
        std::string price;
        bool usable;
        std::string button;
    };
    const std::vector<Case> cases = {{1122, "deployed_label(4,0)", "8", true, "T:campaign_text_119"},
                                     {1121, "deployed_label(3,3)", "30", false, "T:campaign_text_120"},
                                     {1123, "deployed_label(0,2)", "50", true, "T:campaign_text_119"}};
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.id);
        ASSERT_NE(rows[i]->Shop(), nullptr);
        EXPECT_EQ(rows[i]->Shop()->id, c.id);
        EXPECT_EQ(TextOf(rows[i]->_txtLimit.get()), c.limit);
        EXPECT_EQ(TextOf(rows[i]->_txtPrice.get()), c.price);
        EXPECT_TRUE(Shown(rows[i]->_btnPay.get()));
        EXPECT_EQ(rows[i]->_btnPay->interactable(), c.usable);
        EXPECT_EQ(TextOf(rows[i]->_txtButton.get()), c.button);
    }
}

TEST_F(UIWarStoreTest, PayOpensTheMultiPurchaseDialogWithTheGoods) {
    UIWarStore* store = OpenAt(kMondayMidnight + 3600);
    ASSERT_NE(store, nullptr);
    // The rows sit over each other here: only the first stays to be pressed.
    store->_storeList[1]->GameObject().SetActive(false);
    store->_storeList[2]->GameObject().SetActive(false);
    ASSERT_TRUE(ui.Click("UIWarStoreItem(Clone)/btnPay"));
    ASSERT_EQ(Opened(), std::vector<std::string>{"UIMultiPayDialog"});
    const FakeDialogs::Call& open = dialogs->calls.back();
    ASSERT_TRUE(open.context.has_value());
    const auto* goods = std::any_cast<std::shared_ptr<JCShopData>>(&open.context->customContex);
    ASSERT_NE(goods, nullptr);
    ASSERT_NE(*goods, nullptr);
    EXPECT_EQ((*goods)->id, 1122);
    EXPECT_FALSE(open.needwait);
}

TEST_F(UIWarStoreTest, AnyStoresPurchaseTipsAndRefills) {
    UIWarStore* store = OpenAt(kMondayMidnight + 3600);
    ASSERT_NE(store, nullptr);
    UIWarStoreItem* first = Rows(*store).front();
    first->_txtLimit->SetText("stale");
    CMessageEvent::MsgEventShopPurchaseSuccess e;
    e.data = std::make_shared<MsgRspShopPurchase_Data>();
    e.buyShopID = 1131;  // another store's goods
    CEventManager::FireEvent(EventSender(this), e);
    EXPECT_EQ(TextOf(first->_txtLimit.get()), "deployed_label(4,0)");
    EXPECT_TRUE(TipShows("T:continue_purchase_buy_success"));
}

TEST_F(UIWarStoreTest, TheStoreClosesAtTheMondayReset) {
    struct Case {
        int64_t time;
        int32_t left;
        bool closes;
    };
    // Sunday 23:59:59, then Monday 00:00:30 (a Monday counts to the Monday after).
    const std::vector<Case> cases = {{kMondayMidnight + 7 * 86400 - 1, 1, true},
                                     {kMondayMidnight + 30, 7 * 86400 - 30, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        UIWarStore* store = OpenAt(c.time);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(TextOf(store->_txtTimer.get()), "campaign_text_121(" + Utility::ToDayHourMin(c.left) + ")");
        const bool closed = h.RunUntil([store] { return !store->IsShow(); }, 70);
        EXPECT_EQ(closed, c.closes);
        if (store->IsShow()) {
            store->Close();
            h.Frame();
        }
    }
}

TEST_F(UIWarStoreTest, FewerGoodsHideTheSurplusRowsAndReuseShowsTheButton) {
    UIWarStore* store = OpenAt(kMondayMidnight + 3600);
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(store->_storeList.size(), 3u);
    // A goods the store does not know hides the pay button of the row it lands in.
    store->_storeList[0]->SetConfig(std::make_shared<JCShopData>());
    EXPECT_FALSE(Shown(store->_storeList[0]->_btnPay.get()));

    JCManager::Instance()->ClearAllConfig();
    AddTable<JCShop>(kFewerShop);
    store->UpdateView();
    EXPECT_EQ(store->_storeList.size(), 3u) << "kept, not destroyed";
    const std::vector<UIWarStoreItem*> rows = Rows(*store);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->Shop()->id, 1122);
    EXPECT_TRUE(Shown(rows[0]->_btnPay.get())) << "a reused row shows its button again";
}

}  // namespace
}  // namespace wendle::test
