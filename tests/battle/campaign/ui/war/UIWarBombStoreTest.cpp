// The war-bomb store against the local server: the goods of the current stage's group with their states, the
// purchase after its confirmation, the purchase offer when the currency is short, and any store's purchase shown and
// refilled here.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/campaign/ui/war/CampaignWarFixture.h"
#include "battle/campaign/ui/war/UIWarBombStore.h"
#include "battle/campaign/ui/war/UIWarBombStoreItem.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/CEventManager.h"
#include "net/messages/SocialMessages.gen.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/ScrollViewFiller.h"

namespace wendle::test {
namespace {

// Plays the war-bomb store and single goods rows against a small shop table that is loaded before
// the login. List and refill are checked on the opened dialog, while pay-button states and the
// purchase use a row built on its own and filled with a copy of a table row. Clicks go through the
// presser, and results are read back from texts, recorded dialog calls and counted requests. The
// dialogs are fakes that record, so a test answers a confirmation itself by calling the recorded
// callback.
constexpr const char* kPurchase = "game.shopPurchase";
// Store group 1 (stage 1): 701 without a quota (bought 5 times), 702 bought up to its quota of 2, 703 of quota 3
// dearer than the player's 120 credits; 704 sits in group 2.
constexpr const char* kShop = R"({"shop": {
    "701": {"id": 701, "group": 1, "quota_rule": [1, 0], "cost": {"type": 61, "id": 0, "number": 20},
            "rewards": [{"type": 1, "id": 9001, "number": 1}, {"type": 1, "id": 9002, "number": 2}],
            "extraData": {"title": "goods_701"}},
    "702": {"id": 702, "group": 1, "quota_rule": [1, 2], "cost": {"type": 61, "id": 0, "number": 30},
            "rewards": [{"type": 1, "id": 9001, "number": 3}], "extraData": {"title": "goods_702"}},
    "703": {"id": 703, "group": 1, "quota_rule": [1, 3], "cost": {"type": 61, "id": 0, "number": 500},
            "rewards": [{"type": 1, "id": 9001, "number": 9}], "extraData": {"title": "goods_703"}},
    "704": {"id": 704, "group": 2, "cost": {"type": 61, "id": 0, "number": 1}}}})";

class UIWarBombStoreTest : public CampaignWarTest {
protected:
    // The base constructor clears the configuration before this body runs, and gtest calls SetUp
    // after it, so the shop table is in place at the login. The placeholder texts make a label
    // show its arguments, as in "limit_purchase_tip6(5,0)".
    UIWarBombStoreTest() {
        AddTable<JCShop>(kShop);
        texts.texts["limit_purchase_tip6"] = "limit_purchase_tip6({0},{1})";
        texts.texts["limit_purchase_tip12"] = "limit_purchase_tip12({0},{1},{2})";
    }
    /// A goods row of its own, with its pay button greyable.
    UIWarBombStoreItem* BuildRow() {
        // The layout value must name the path of the second widget row, or `_btnPay` is not bound
        // to the button built below.
        eng::WidgetRow widgetRow{"goRow", eng::WidgetKind::Registered, "UIWarBombStoreItem"};
        widgetRow.values = {{"_btnPay", eng::LayoutValue::String("goRow/btnPay")}};
        eng::WidgetRow pay{"goRow/btnPay", eng::WidgetKind::Btn, ""};
        // The pay-button test reads GrayGraphics from the button without a null check, so the part
        // has to be built here.
        pay.parts = {"GrayGraphics"};
        eng::SceneObject* root = Build("GoodsHost", {widgetRow, pay});
        return root ? root->FindChild("goRow")->GetComponent<UIWarBombStoreItem>() : nullptr;
    }
    // Hands out a copy, so a test can change the goods without touching the shared table. An
    // unknown id gives default data, never null.
    static std::shared_ptr<JCShopData> Goods(int32_t id) {
        const auto table = JCManager::Instance()->GetConfig<JCShop>();
        const JCShopData* row = table ? table->GetShopData(id) : nullptr;
        return row ? std::make_shared<JCShopData>(*row) : std::make_shared<JCShopData>();
    }
    /// The calls of `kind` the dialogs were asked for.
    [[nodiscard]] std::vector<FakeDialogs::Call> Calls(const char* kind) const {
        // The result is a snapshot: calls made after it are missing, so tests ask again after a
        // further click.
        std::vector<FakeDialogs::Call> out;
        for (const FakeDialogs::Call& c : dialogs->calls) {
            if (c.kind == kind) {
                out.push_back(c);
            }
        }
        return out;
    }
};

TEST_F(UIWarBombStoreTest, TheStoreListsTheStagesGoods) {
    UIWarBombStore* store = Open<UIWarBombStore>();
    ASSERT_NE(store, nullptr);
    // Three of the table's four rows: 704 belongs to group 2, which stage 1 does not sell.
    EXPECT_EQ(store->_svfScrollView->ItemsParams().Count(), 3) << "group 1's goods only";
    ASSERT_FALSE(store->_svfScrollView->ActiveItems.empty());
    const auto* first = store->_svfScrollView->ActiveItems.front().As<UIWarBombStoreItem>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->Shop(), nullptr);
    EXPECT_EQ(first->Shop()->id, 701);
    EXPECT_EQ(TextOf(first->_txtName.get()), "T:goods_701");
    // The first number is how often 701 was bought, the second its quota, where 0 means no limit.
    EXPECT_EQ(TextOf(first->_txtLimit.get()), "limit_purchase_tip6(5,0)");
    EXPECT_EQ(TextOf(first->_txtPrice.get()), "20");
    EXPECT_EQ(first->RewardList().size(), 2u);
}

TEST_F(UIWarBombStoreTest, ThePayButtonFollowsTheGoodsState) {
    UIWarBombStoreItem* row = BuildRow();
    ASSERT_NE(row, nullptr);
    struct Case {
        int32_t id;
        bool shown;
        bool usable;
        bool grey;
    };
    // 701: no quota, however often bought; 702: quota reached; 703: below its quota; 799: no such goods.
    const std::vector<Case> cases = {
        {701, true, true, false}, {702, true, false, true}, {703, true, true, false}, {799, false, false, false}};
    // One row is refilled for all cases on purpose: the grey that 702 sets must be gone again when
    // 703 is filled in.
    for (const Case& c : cases) {
        auto goods = Goods(c.id);
        // Changes nothing for goods in the table. For 799 the default data gets the unknown id, so
        // the row sees goods that have no table entry.
        goods->id = c.id;
        row->SetFillParam(AnyRef(goods), 0);
        EXPECT_EQ(Shown(row->_btnPay.get()), c.shown) << c.id;
        // A hidden button's usability is left open; its grey state is still checked below.
        if (c.shown) {
            EXPECT_EQ(row->_btnPay->interactable(), c.usable) << c.id;
        }
        EXPECT_EQ(row->_btnPay->GetComponent<GrayGraphics>()->IsGray(), c.grey) << c.id;
    }
}

TEST_F(UIWarBombStoreTest, BuyingConfirmsFirstAndShortCurrencyOffersAPurchase) {
    UIWarBombStoreItem* row = BuildRow();
    ASSERT_NE(row, nullptr);
    row->SetFillParam(AnyRef(Goods(701)), 0);
    ASSERT_TRUE(ui.Click("btnPay"));
    const auto confirms = Calls("open1");
    ASSERT_EQ(confirms.size(), 1u);
    EXPECT_EQ(confirms[0].texts[0], "T:limit_purchase_tip4");
    EXPECT_EQ(confirms[0].texts[1], "limit_purchase_tip12(20,T:resource_type60,T:goods_701)");
    EXPECT_EQ(net.Sent(kPurchase), 0u) << "nothing before the confirmation";
    // Stands for the player's answer; the purchase request leaves only after this call.
    confirms[0].callback(1);
    ASSERT_TRUE(net.Pump([this] { return net.Sent(kPurchase) == 1; }));
    const std::string body = net.Body(kPurchase);
    EXPECT_NE(body.find("\"goodsId\":701"), std::string::npos) << body;
    EXPECT_NE(body.find("\"num\":1"), std::string::npos) << body;
    // The first purchase has to be finished before the same row is filled with other goods, so
    // that its reply cannot mix with the second half.
    ASSERT_TRUE(Idle(kPurchase));

    row->SetFillParam(AnyRef(Goods(703)), 0);
    ASSERT_TRUE(ui.Click("btnPay"));
    const auto offers = Calls("recommend");
    ASSERT_EQ(offers.size(), 1u);
    ASSERT_TRUE(offers[0].item.has_value());
    // The offer names the full price of 500, not the 380 that 120 credits fall short of it.
    EXPECT_EQ(offers[0].item->number, 500);
    // Recorded calls add up, so one "open1" is still the confirmation of 701: short currency skips
    // the confirmation.
    EXPECT_EQ(Calls("open1").size(), 1u);
    // The extra frame gives a wrongly queued request the chance to be sent before the count is
    // read.
    h.Frame();
    EXPECT_EQ(net.Sent(kPurchase), 1u);
}

TEST_F(UIWarBombStoreTest, AnyStoresPurchaseShowsItsRewardsAndRefillsTheList) {
    UIWarBombStore* store = Open<UIWarBombStore>();
    ASSERT_NE(store, nullptr);
    auto* first = store->_svfScrollView->ActiveItems.front().As<UIWarBombStoreItem>();
    ASSERT_NE(first, nullptr);
    // A marker text: if the expected limit text is back later, the row has been filled again.
    first->_txtLimit->SetText("stale");
    CMessageEvent::MsgEventShopPurchaseSuccess e;
    e.data = std::make_shared<MsgRspShopPurchase_Data>();
    JCItemData reward;
    reward.type = 61;
    reward.number = 3;
    e.data->rewards.push_back(reward);
    e.buyShopID = 9999;  // another store's goods
    // The refill is expected within this call, as the label is read with no frame in between; the
    // reward tip may come later and is pumped for.
    CEventManager::FireEvent(EventSender(this), e);
    EXPECT_EQ(TextOf(first->_txtLimit.get()), "limit_purchase_tip6(5,0)") << "refilled";
    EXPECT_TRUE(net.Pump([] { return !Tip().empty(); }));
}

}  // namespace
}  // namespace wendle::test
