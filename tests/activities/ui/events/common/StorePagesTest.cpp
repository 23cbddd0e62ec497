// The event store pages against the local server: the two-store page's tabs and title colours, the rows' and cards'
// discount badges, quotas and purchase limits, the pay click's recharge offer or confirmation and its purchase, the
// refresh after any purchase, and the coin store's cards, currency and multi-purchase dialog.
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/events/common/UICommonStore.h"
#include "activities/ui/events/common/UICommonStoreCoin.h"
#include "activities/ui/events/common/UICommonStoreCoinItem.h"
#include "activities/ui/events/common/UICommonStoreItem.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/ChargeMgrPort.h"
#include "app/ports/CommonStorePort.h"
#include "app/ports/DialogsPort.h"
#include "config/tables/JCShop.gen.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "events/EventSender.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "support/ButtonPress.h"
#include "support/EngineHarness.h"
#include "support/EventPageHost.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeChargeMgr.h"
#include "support/ports/FakeDialogs.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

constexpr int32_t kStore1 = 20048;  ///< the first store's shop group
constexpr int32_t kStore2 = 20047;  ///< the second store's

/// One shop row of `group` paid in credits: full price `cost`, cut to `discount`, with `quota` as its quota rule.
std::string Row(int32_t id, int32_t group, int32_t cost, int32_t discount, const std::string& quota = "[]") {
    // A quota rule is a pair of kind and limit: [0,5] is shown with store_text_6, [1,3] is the
    // daily kind shown with slg_hunting_20, and [] means no quota. A `discount` of 0 means the
    // full price applies.
    const std::string i = std::to_string(id);
    return "\"" + i + "\":{\"id\":" + i + ",\"group\":" + std::to_string(group) + ",\"quota_rule\":" + quota +
           R"(,"cost":{"type":61,"number":)" + std::to_string(cost) +
           "},\"discount_price\":" + std::to_string(discount) +
           R"(,"rewards":[{"type":21,"number":5},{"type":21,"number":6}],"extraData":{"title":"goods_)" + i + "\"}}";
}

// Sets a player variable locally, without the server. The number already bought of a shop row is
// kept under "spc_" plus its id.
void SetVar(const std::string& key, int32_t value) {
    auto var = std::make_shared<CJsonVar>();
    var->value = value;
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue(key, var);
}

// Checks the object's own flag, not its parents', and counts null as off.
bool On(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }

// Hosts both store pages on a shop table made in SetUp. Bag, recharge and dialogs are fakes that a
// test can fill or question, while purchases go to the local server. The first group's four rows
// differ in discount, the second group's three in quota and price.
class StorePagesTest : public ActivitiesUiTest {
protected:
    void SetUp() override {
        // These three texts get placeholders so that the inserted values can be checked; other
        // keys read as "T:" plus the key.
        texts.texts = {{"store_text_6", "limit {0}/{1}"},
                       {"slg_hunting_20", "today {0}/{1}"},
                       {"limit_purchase_tip12", "Buy for {0} {1}: {2}?"}};
        ASSERT_TRUE(net.Start("events-common.json"));
        ASSERT_TRUE(net.LogIn());
        // Enough for every row but 30107, which costs 9000.
        bag->owned[EType::TYPE_CREDIT] = 5000;
        std::string json = R"({"shop":{)";
        // In the first group 30101 and 30102 are cheaper than their full price, 30103 is dearer
        // and 30104 has no discount. In the second, 30105 will be sold out, 30106 partly bought
        // and 30107 beyond the player's funds.
        const std::vector<std::string> rows = {
            Row(30101, kStore1, 100, 80),         Row(30102, kStore1, 6, 4),
            Row(30103, kStore1, 100, 120),        Row(30104, kStore1, 100, 0),
            Row(30105, kStore2, 50, 0, "[0,5]"),  Row(30106, kStore2, 30, 0, "[1,3]"),
            Row(30107, kStore2, 9000, 0, "[0,2]")};
        for (size_t i = 0; i < rows.size(); ++i) {
            json += (i ? "," : "") + rows[i];
        }
        auto table = eng::json::ParseRecord<JCShop>(json + "}}");
        ASSERT_TRUE(table) << table.error();
        std::shared_ptr<JCShop> shop = *table;
        // The source keeps a shared pointer to the table, so the table stays alive after SetUp
        // returns.
        StoreMgr::Instance()->SetTableSource([shop] { return StoreMgr::Tables{shop, nullptr}; });
        // Five of five bought makes 30105 sold out; one of three leaves 30106 open.
        SetVar("spc_30105", 5);
        SetVar("spc_30106", 1);

        // Built here and not as a plain member, so that login, shop table and purchase counts are
        // in place before the pages exist.
        host = std::make_unique<EventPageHost>(
            std::vector<EventPageHost::Page>{{"goStore", "UICommonStore"}, {"goCoin", "UICommonStoreCoin"}}, Layout());
        ASSERT_TRUE(host->problems.empty());
        store = host->Get<UICommonStore>("goStore");
        coin = host->Get<UICommonStoreCoin>("goCoin");
        ASSERT_TRUE(store && coin);
        // Each pay button with its grey-out.
        UICommonStoreItem& row = *store->_storeItem;
        // The list's rows are made from this template, so the grey-out and the badge have to be
        // added before the first SetConfig fills the list.
        row._btnPay->GameObject().AddComponent<GrayGraphics>();
        // The badge is optional, so the made layout has none: give the template one.
        row._imgSale = eng::SceneObject::Create("imgSale", &row.GameObject())->AddComponent<eng::Image>();
        row._txtSale = eng::SceneObject::Create("txtSale", &row._imgSale->GameObject())->AddComponent<eng::Text>();
        // The last argument is the key of the tab's title, which the page shows as T:store_one and
        // T:store_two.
        config1 = Config(41, kStore1, 600, "store_one");
        config2 = Config(42, kStore2, 600, "store_two");
    }
    /// The pages laid out as an event dialog lays them out: the store's goods a list of whole rows from a hidden
    /// row, the coin store's cards one below the other
    /// in a scroll view from a hidden card.
    static std::vector<eng::WidgetRow> Layout() {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        // The values link a widget's field to another object by its path, so renaming an object
        // here means changing the paths that point at it.
        eng::WidgetRow page{"goStore", K::Registered, "UICommonStore"};
        page.values = {{"_svfScrollView", V::String("goStore/_svfScrollView")},
                       {"_storeItem", V::String("goStore/_storeItem")}};
        eng::WidgetRow list{"goStore/_svfScrollView", K::Registered, "ScrollViewFiller"};
        list.values = {{"ScrollView", V::String("goStore/_svfScrollView/svView")},
                       {"CellSize", V::Number(130)},
                       {"CellSpace", V::Number(10)}};
        eng::WidgetRow row{"goStore/_storeItem", K::Registered, "UICommonStoreItem"};
        // The template itself stays hidden; what the player sees are the rows made from it.
        row.inactive = true;
        eng::WidgetRow cards{"goCoin", K::Registered, "UICommonStoreCoin"};
        cards.values = {{"_goContent", V::String("goCoin/svCards/_goContent")},
                        {"_shopItem", V::String("goCoin/_shopItem")}};
        eng::WidgetRow card{"goCoin/_shopItem", K::Registered, "UICommonStoreCoinItem"};
        card.inactive = true;
        // Parents stand before their children, and the templates lie outside the scroll views that
        // show their copies.
        return {page,
                list,
                {"goStore/_svfScrollView/svView", K::Svf, {}},
                row,
                cards,
                {"goCoin/svCards", K::Svf, {}},
                {"goCoin/svCards/_goContent", K::Go, {}, {"VerticalLayoutGroup"}},
                card};
    }
    // The ports are global and are emptied for later tests. This runs before the members are
    // destroyed, so the pages outlive the installed ports for a moment, while the fakes live on as
    // members.
    void TearDown() override {
        DialogsPort::Install(nullptr);
        BagMgrPort::Install(nullptr);
        ChargeMgrPort::Install(nullptr);
    }

    // Sees only the rows the list currently has active and bound; goods scrolled out of view are
    // found through RowOf.
    std::vector<UICommonStoreItem*> Rows() const {
        std::vector<UICommonStoreItem*> out;
        for (const ScrollFillView& v : store->_svfScrollView->ActiveItems) {
            if (auto* r = v.As<UICommonStoreItem>(); r && r->Config()) {
                out.push_back(r);
            }
        }
        return out;
    }
    /// The row showing goods `id`, the list dragged as a player would (on towards its end, then back) until it
    /// shows; null when the list does not hold it.
    UICommonStoreItem* RowOf(int32_t id) {
        const std::vector<int32_t> ids = RowIds();
        // An id the list does not hold is ruled out first, which saves dragging through the whole
        // list for nothing.
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
            return nullptr;
        }
        // Two drags of 80 per good move 160, more than the 140 a row takes (130 plus 10 space).
        // With four goods that is 8 drags one way and then 16 back, so the whole list is passed
        // wherever it stood.
        const int way = 2 * static_cast<int>(ids.size());
        for (int drag = 0; drag < 3 * way; ++drag) {
            // Looks before dragging, so a row that is already visible is returned without moving
            // the list. The row can later be bound to other goods, which is why the tests fetch it
            // again after a refresh.
            for (UICommonStoreItem* r : Rows()) {
                if (r->Config()->id == id) {
                    return r;
                }
            }
            if (!ui.Drag("goStore/_svfScrollView/svView", {0, drag < way ? 80.0f : -80.0f})) {
                return nullptr;
            }
            // Lets the list rebind its rows after the drag before they are searched again.
            h.RunFrames(2);
        }
        return nullptr;
    }
    // Needs no dragging: the coin store holds a card for each of its goods, visible or not.
    UICommonStoreCoinItem* CardOf(int32_t id) const {
        for (const auto& c : coin->Cards()) {
            if (c && c->Config() && c->Config()->id == id) {
                return c.get();
            }
        }
        return nullptr;
    }
    /// The goods the list holds, in order (shown or not).
    std::vector<int32_t> RowIds() const {
        std::vector<int32_t> ids;
        const ScrollItemList& items = store->_svfScrollView->ItemsParams();
        for (int32_t i = 0; i < items.Count(); ++i) {
            const JCShopData* goods = items.At(i).Get<JCShopData>();
            // An item that is not a shop row becomes 0, so the other ids keep their positions and
            // a comparison shows where it stood.
            ids.push_back(goods ? goods->id : 0);
        }
        return ids;
    }
    // Waits a limited time for a tip and returns an empty text if none came, so the caller's
    // comparison reports the failure.
    std::string Tip() {
        Until([] { return !UIPopupTips::tips().empty(); }, 16);
        return UIPopupTips::tips();
    }
    // Colour channels are floats from 0 to 1. They are scaled to 0..255 and compared within half a
    // step, because a value such as 254/255 is not exact.
    static bool Colour(const eng::Text* t, int r, int g, int b) {
        const eng::Color& c = t->color();
        auto near = [](float v, int want) { return std::abs(v * 255.0f - static_cast<float>(want)) < 0.5f; };
        return near(c.r, r) && near(c.g, g) && near(c.b, b);
    }

    eng::test::ScopedTimeZone tz{"UTC"};
    LocalServerLogin net{h};
    // The fakes are installed while the fixture is being constructed, so they are in place before
    // SetUp logs in and builds the pages.
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    std::shared_ptr<FakeChargeMgr> charge = FakeChargeMgr::Install();
    // Creates the fake and installs it in one step, keeping a pointer through which the tests read
    // the dialogs opened and press their buttons.
    std::shared_ptr<FakeDialogs> dialogs = [] {
        auto fake = std::make_shared<FakeDialogs>();
        DialogsPort::Install(fake);
        return fake;
    }();
    std::unique_ptr<EventPageHost> host;
    UICommonStore* store = nullptr;
    UICommonStoreCoin* coin = nullptr;
    JCActivityData config1;
    JCActivityData config2;
};

TEST(CommonStoreDiscount, IsAWholePercentTruncatedTowardZero) {
    struct Case {
        int64_t cost, discount, percent;
    };
    // The percent is (cost - discount) * 100 / cost with the fraction dropped. 3 cut to 2 gives
    // 33.3, so 33; 7 raised to 12 gives -71.4, so -71 and not -72. A cost of 0 yields 0 instead of
    // a division by zero.
    for (const Case& c : {Case{100, 80, 20}, Case{3, 2, 33}, Case{6, 4, 33}, Case{100, 120, -20}, Case{100, 0, 100},
                          Case{0, 10, 0}, Case{7, 12, -71}}) {
        EXPECT_EQ(UICommonStoreItem::DiscountPercent(c.cost, c.discount), c.percent) << c.cost << "/" << c.discount;
    }
}

TEST_F(StorePagesTest, ThePageWaitsForBothStoresThenListsTheSelectedGroupAndKeepsItsTabAcrossRefreshes) {
    store->SetConfig(&config1, nullptr);
    EXPECT_TRUE(Rows().empty()) << "one store alone shows nothing";
    store->SetConfig(&config1, &config2);
    EXPECT_EQ(store->_txtStore1->text(), "T:store_one");
    EXPECT_EQ(store->_txtStore2->text(), "T:store_two");
    EXPECT_EQ(RowIds(), (std::vector<int32_t>{30101, 30102, 30103, 30104}));
    // The selected tab's own button is switched off and its title takes the light colour; the
    // other tab stays clickable in the darker one.
    EXPECT_FALSE(store->_btnStore1->interactable());
    EXPECT_TRUE(store->_btnStore2->interactable());
    EXPECT_TRUE(Colour(store->_txtStore1.get(), 254, 255, 215));
    EXPECT_TRUE(Colour(store->_txtStore2.get(), 216, 153, 95));

    ASSERT_TRUE(Press(ui, store->_btnStore2));
    // Tabs count from 0, so 1 is the second store.
    EXPECT_EQ(store->SelectedTab(), 1);
    EXPECT_EQ(RowIds(), (std::vector<int32_t>{30105, 30106, 30107}));
    EXPECT_TRUE(store->_btnStore1->interactable());
    EXPECT_FALSE(store->_btnStore2->interactable());
    EXPECT_TRUE(Colour(store->_txtStore1.get(), 216, 153, 95));
    EXPECT_TRUE(Colour(store->_txtStore2.get(), 254, 255, 215));

    // Set again while hidden, then shown: the second tab stays.
    host->SetShown("goStore", false);
    // The same two configs again must not reset the page to its first tab.
    store->SetConfig(&config1, &config2);
    host->SetShown("goStore", true);
    EXPECT_EQ(store->SelectedTab(), 1);
    EXPECT_EQ(RowIds(), (std::vector<int32_t>{30105, 30106, 30107}));
}

TEST_F(StorePagesTest, RowsShowTheirBadgeWheneverDiscountedWhileCardsNeedAPositivePercent) {
    store->SetConfig(&config1, &config2);
    // The coin store is handed the goods list itself, while the store page gets event configs and
    // finds the goods by their group.
    coin->SetConfig(StoreMgr::Instance()->GetAutoShopDataByGroup(kStore1));
    struct Case {
        int32_t id;
        bool rowBadge;
        const char* rowSale;  ///< null: not written
        bool cardBadge;
        const char* cardSale;
        const char* price;
    };
    // A row shows its badge whenever a discount price is set, even the dearer 120 of 30103; a card
    // also needs a percent above 0. With a discount price of 0, as in 30104, both hide the badge
    // and charge the full 100, though the card still writes its text.
    for (const Case& c :
         {Case{30101, true, "-20%", true, "-20%", "80"}, Case{30102, true, "-33%", true, "-33%", "4"},
          Case{30103, true, "--20%", false, "--20%", "120"}, Case{30104, false, nullptr, false, "-100%", "100"}}) {
        SCOPED_TRACE(c.id);
        // Fetched anew for each case, since the list may have to be dragged to bring the row into
        // view.
        UICommonStoreItem* row = RowOf(c.id);
        UICommonStoreCoinItem* card = CardOf(c.id);
        ASSERT_TRUE(row && card);
        EXPECT_EQ(On(row->_imgSale.get()), c.rowBadge);
        // Without a discount the row leaves its badge text untouched, so there is nothing to
        // compare.
        if (c.rowSale) {
            EXPECT_EQ(row->_txtSale->text(), c.rowSale);
        }
        EXPECT_EQ(On(card->_imgSale.get()), c.cardBadge);
        EXPECT_EQ(card->_txtSale->text(), c.cardSale);
        EXPECT_EQ(row->_txtPay->text(), c.price);
        EXPECT_EQ(card->_txtCount->text(), c.price);
        EXPECT_EQ(row->_txtName->text(), "T:goods_" + std::to_string(c.id));
        // Row() gives every shop row two rewards.
        EXPECT_EQ(row->RewardList().size(), 2u);
        EXPECT_FALSE(On(card->_txtNumber.get())) << "no quota";
        EXPECT_EQ(card->_txtBuy->text(), "T:labour_desc12");
        EXPECT_TRUE(card->_btnBuy->interactable());
    }
}

TEST_F(StorePagesTest, QuotasLimitTheRowsAndCardsAndTheDailyKindReadsTheHuntingText) {
    store->SetConfig(&config1, &config2);
    store->SelectTab(1);
    coin->SetConfig(StoreMgr::Instance()->GetAutoShopDataByGroup(kStore2));
    UICommonStoreItem* soldOut = RowOf(30105);
    UICommonStoreItem* daily = RowOf(30106);
    ASSERT_TRUE(soldOut && daily);
    // The first number is what was bought, from spc_30105, the second the limit from the quota
    // rule [0,5].
    EXPECT_EQ(soldOut->_txtLimit->text(), "limit 5/5");
    EXPECT_FALSE(soldOut->_btnPay->interactable());
    ASSERT_NE(soldOut->_btnPay->GameObject().GetComponent<GrayGraphics>(), nullptr);
    // A sold-out row is both unclickable and grey; the two are set separately, so both are
    // checked.
    EXPECT_TRUE(soldOut->_btnPay->GameObject().GetComponent<GrayGraphics>()->IsGray());
    EXPECT_EQ(daily->_txtLimit->text(), "today 1/3");
    EXPECT_TRUE(daily->_btnPay->interactable());
    EXPECT_FALSE(daily->_btnPay->GameObject().GetComponent<GrayGraphics>()->IsGray());

    UICommonStoreCoinItem* card = CardOf(30105);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(On(card->_txtNumber.get()));
    // The card shows bare numbers, without the limit text that a row puts around them.
    EXPECT_EQ(card->_txtNumber->text(), "5/5");
    EXPECT_EQ(card->_txtBuy->text(), "T:nationalday_act_text_46");
    EXPECT_FALSE(card->_btnBuy->interactable());
    EXPECT_TRUE(card->Greyed());
    UICommonStoreCoinItem* open = CardOf(30106);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->_txtNumber->text(), "1/3");
    EXPECT_EQ(open->_txtBuy->text(), "T:labour_desc12");
    EXPECT_FALSE(open->Greyed());
    // Short of the price the card's price is red.
    UICommonStoreCoinItem* dear = CardOf(30107);
    ASSERT_NE(dear, nullptr);
    // 9000 is more than the 5000 credits held. The price of 30106 is 30 and stays white.
    EXPECT_TRUE(Colour(dear->_txtCount.get(), 255, 0, 0));
    EXPECT_TRUE(Colour(open->_txtCount.get(), 255, 255, 255));
}

TEST_F(StorePagesTest, ShortOfFundsTheRowOffersARechargeElseItConfirmsAndBuysOneUnitOnTheFirstButtonOnly) {
    store->SetConfig(&config1, &config2);
    store->SelectTab(1);
    ASSERT_NE(RowOf(30107), nullptr);
    ASSERT_TRUE(PressIn(RowOf(30107)->_btnPay->GameObject(), ""));
    const auto rec = dialogs->Of("recommend");
    ASSERT_EQ(rec.size(), 1u);
    ASSERT_TRUE(rec[0].item.has_value());
    // The offer names the full price of 9000, not the 4000 that are lacking.
    EXPECT_EQ(rec[0].item->number, 9000);
    EXPECT_TRUE(dialogs->Of("open1").empty());

    store->SelectTab(0);
    ASSERT_NE(RowOf(30101), nullptr);
    ASSERT_TRUE(PressIn(RowOf(30101)->_btnPay->GameObject(), ""));
    const auto confirm = dialogs->Of("open1");
    ASSERT_EQ(confirm.size(), 1u);
    // The placeholders are filled with the discounted price, the currency's name and the goods'
    // title, in that order.
    EXPECT_EQ(confirm[0].texts, (std::vector<std::string>{"T:limit_purchase_tip4",
                                                          "Buy for 80 T:resource_type60: T:goods_30101?", "T:btn_ok"}));
    // The second button declines. The frames that follow give a wrong purchase time to go out
    // before the count is checked.
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button2));
    h.RunFrames(2);
    EXPECT_EQ(net.Sent("game.shopPurchase"), 0u);

    // The declined dialog is done with, so the button is pressed again to open a new confirmation.
    ASSERT_TRUE(PressIn(RowOf(30101)->_btnPay->GameObject(), ""));
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.shopPurchase") == 1; }));
    // The row buys a single unit; choosing a number is left to the coin store's dialog.
    EXPECT_EQ(net.Body("game.shopPurchase"), R"({"goodsId":30101,"num":1})");
}

TEST_F(StorePagesTest, AnyPurchaseTipsAndRefreshesTheShownRowsAndCardsKeepingTheTab) {
    store->SetConfig(&config1, &config2);
    store->SelectTab(1);
    coin->SetConfig(StoreMgr::Instance()->GetAutoShopDataByGroup(kStore2));
    // The count changes only locally, and the event is fired by hand, so this tests the refresh
    // without a server purchase.
    SetVar("spc_30106", 3);
    CEventManager::FireEvent(EventSender(), CMessageEvent::MsgEventShopPurchaseSuccess(nullptr, 30106));
    EXPECT_EQ(Tip(), "T:continue_purchase_buy_success");
    EXPECT_EQ(store->SelectedTab(), 1);
    // The refresh may have rebound the rows, so the row is looked up again rather than kept from
    // before.
    ASSERT_NE(RowOf(30106), nullptr);
    EXPECT_EQ(RowOf(30106)->_txtLimit->text(), "today 3/3");
    EXPECT_FALSE(RowOf(30106)->_btnPay->interactable());
    ASSERT_NE(CardOf(30106), nullptr);
    EXPECT_EQ(CardOf(30106)->_txtNumber->text(), "3/3");
    // A hidden page keeps what it shows.
    host->SetShown("goStore", false);
    host->SetShown("goCoin", false);
    // The count drops back to 1 and the event is fired again, but the hidden card still reads 3/3:
    // the hidden page did not react to the event.
    SetVar("spc_30106", 1);
    CEventManager::FireEvent(EventSender(), CMessageEvent::MsgEventShopPurchaseSuccess(nullptr, 30106));
    EXPECT_EQ(CardOf(30106)->_txtNumber->text(), "3/3");
}

TEST_F(StorePagesTest, ARealPurchaseRefreshesTheRowFromTheServersVariable) {
    store->SetConfig(&config1, &config2);
    ASSERT_TRUE(Press(ui, RowOf(30101)->_btnPay));
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    ASSERT_TRUE(net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.shopPurchase"); }));
    EXPECT_EQ(Tip(), "T:continue_purchase_buy_success");
    // The new count arrives as a push apart from the purchase reply, so it needs pumping of its
    // own even after the reply is in.
    EXPECT_TRUE(net.Pump([] { return UICommonStoreItem::Bought(30101) == 1; })) << "the purchase count's push";
    EXPECT_EQ(store->SelectedTab(), 0);
}

TEST_F(StorePagesTest, TheCoinStoreShowsItsCurrencyOpensThePayDialogWithTheCardsRowAndRejectsANullList) {
    coin->SetConfig(StoreMgr::Instance()->GetAutoShopDataByGroup(kStore1));
    ASSERT_EQ(coin->Cards().size(), 4u);
    // The credits in the bag do not count here: the coin store shows how many props of its own
    // currency the player holds.
    EXPECT_EQ(coin->_txtCount->text(), "0") << "no props of the currency held";
    ASSERT_NE(CardOf(30102), nullptr);
    ASSERT_TRUE(PressIn(CardOf(30102)->_btnBuy->GameObject(), ""));
    const auto opened = dialogs->Of("open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].texts, std::vector<std::string>{"UIMultiPayDialog"});
    ASSERT_TRUE(opened[0].context.has_value());
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The type
    // must match exactly, so the page has to store a shared_ptr to JCShopData.
    const auto* row = std::any_cast<std::shared_ptr<JCShopData>>(&opened[0].context->customContex);
    ASSERT_TRUE(row && *row);
    EXPECT_EQ((*row)->id, 30102);

    eng::test::LogCapture logs;
    // A null list is an error and is logged once, leaving the cards as they were; an empty list is
    // valid and clears them.
    coin->SetConfig(nullptr);
    EXPECT_EQ(logs.Count(eng::LogType::Error), 1u);
    EXPECT_TRUE(logs.Contains("_shopConfigs == null"));
    EXPECT_EQ(coin->Cards().size(), 4u) << "the cards stay";
    coin->SetConfig(std::make_shared<StoreMgr::ShopList>());
    EXPECT_TRUE(coin->Cards().empty());
}

TEST_F(StorePagesTest, ARowBindsOnlyANewRowAndRedrawsThroughTheStorePort) {
    CommonStorePage* page = store;  // as the world map reaches it
    page->SetConfig(&config1, &config2);
    UICommonStoreItem* row = RowOf(30101);
    ASSERT_NE(row, nullptr);
    // Keeps the row's own pointer, because handing back this same object is what counts as "the
    // same row".
    const std::shared_ptr<JCShopData> bound = row->Config();
    row->_txtName->SetText("kept");
    // The index is updated even though nothing is redrawn, so a row that moves in the list keeps
    // its text and learns its new place.
    row->SetFillParam(AnyRef(bound), 7);
    EXPECT_EQ(row->_txtName->text(), "kept") << "the same row again is not redrawn";
    EXPECT_EQ(row->Index(), 7);
    row->SetFillParam(AnyRef(), 9);
    EXPECT_EQ(row->Index(), 7) << "no row: nothing happens";
    EXPECT_EQ(row->Config(), bound);
    // Called through the port's row type, UpdateUI redraws even for unchanged goods, so the marker
    // text gives way to the title.
    static_cast<CommonStoreRow*>(row)->UpdateUI();
    EXPECT_EQ(row->_txtName->text(), "T:goods_30101");
}

}  // namespace
}  // namespace wendle::test
