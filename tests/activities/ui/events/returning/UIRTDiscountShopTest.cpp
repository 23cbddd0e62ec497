// The returning player's discount shop: the prices and discount badges, the limits and states of the buy button,
// the buy through the shared multi-purchase dialog, the rows reused, and the counters' own redraw.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/events/returning/ReturningFixture.h"
#include "activities/ui/events/returning/UIRTDiscountShop.h"
#include "activities/ui/events/returning/UIRTDiscountShopItem.h"
#include "app/ports/DialogsPort.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/PlayerDataEvents.gen.h"
#include "support/ports/FakeDialogs.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/UIResItem.h"

namespace wendle::test::returning {
namespace {

// Group 20404: 1 -> 200 paid 150 (limit 3), 2 -> 300 by a ladder of 199, 3 -> 500 without a discount and a limit,
// 4 -> 100 paid 80 and bought up to its limit of 3.
constexpr const char* kShop = R"({"shop": {
    "2040403": {"id": 2040403, "group": 20404, "cost": {"type": 61, "id": 0, "number": 500},
                "rewards": [{"type": 60, "id": 0, "number": 30}]},
    "2040401": {"id": 2040401, "group": 20404, "quota_rule": [1, 3], "cost": {"type": 61, "id": 0, "number": 200},
                "discount_price": 150, "rewards": [{"type": 60, "id": 0, "number": 10}]},
    "2040402": {"id": 2040402, "group": 20404, "cost": {"type": 61, "id": 0, "number": 300}, "discounts": [199],
                "rewards": [{"type": 60, "id": 0, "number": 20}]},
    "2040404": {"id": 2040404, "group": 20404, "quota_rule": [1, 3], "cost": {"type": 61, "id": 0, "number": 100},
                "discount_price": 80, "rewards": [{"type": 60, "id": 0, "number": 40}]},
    "9001": {"id": 9001, "group": 9, "cost": {"type": 61, "id": 0, "number": 1}}}})";

// Every test starts from the same drawn shop: four goods of group 20404, the last bought up to its
// limit, and a fake dialog port that records what the buy button asks for. The tests then change
// the stored purchases or the configs, fire an event and read the widgets of the rows.
class UIRTDiscountShopTest : public ReturningTest {
protected:
    // The table, the activity and the purchase count are set before the layout is built and shown,
    // because the rows take their prices, limits and states from them when they are drawn.
    void SetUp() override {
        ReturningTest::SetUp();
        DialogsPort::Install(dialogs);
        ASSERT_TRUE(Registered<JCShop>(kShop));
        std::vector<JCActivityData> configs = ReturnConfigs(kNow - 3600);
        JCActivityData shop = Config(3334, 3334, 600);
        // The second number is the shop group. It selects the four goods of group 20404 and leaves
        // out 9001, which belongs to group 9.
        shop.function = {2, 20404};
        configs.push_back(shop);
        SetConfigs(configs);
        Bought(2040404, 3);
        ASSERT_NO_FATAL_FAILURE(BuildLayout());
        page = W<UIRTDiscountShop>("UIDiscountShop");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the page
        // without a null check of their own.
        ASSERT_NE(page, nullptr);
        Reshow();
    }
    // The port is global and would otherwise keep this test's fake for the next one.
    void TearDown() override { DialogsPort::Install(nullptr); }

    // Switching the object off first makes the second call a real change of state even when the
    // page already shows.
    void Reshow() {
        page->GameObject().SetActive(false);
        page->GameObject().SetActive(true);
    }
    // A purchase count lives under "spc_" plus the goods id, so Bought(2040404, 3) writes 3 to
    // "spc_2040404" and replaces an earlier count. It fires no event: a row already drawn keeps
    // its old text until the page is told to refresh.
    static void Bought(int32_t id, int32_t n) {
        auto var = std::make_shared<CJsonVar>();
        var->value = n;
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->time_vars.InsertOrAssign("spc_" + std::to_string(id),
                                                                                         var);
    }
    // The position is the one in the page's list, which runs by ascending id although the table
    // starts with 2040403. Row(0) is 2040401 and Row(3) the sold-out 2040404.
    UIRTDiscountShopItem* Row(size_t i) { return page->StoreList().at(i).get(); }
    static std::string Label(UIRTDiscountShopItem* row) {
        return row->_btnBuy->transform().Find("txtName")->GameObject().GetComponent<eng::Text>()->text();
    }

    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    UIRTDiscountShop* page = nullptr;
};

TEST_F(UIRTDiscountShopTest, PricesAndDiscountBadgesFollowThePaidPrice) {
    ASSERT_EQ(page->StoreList().size(), 4u);
    struct Case {
        int32_t id;
        const char* price;
        const char* sale;
        bool badge;
    };
    // The percentage is the part of the full price that is saved, cut to a whole number: 150 of
    // 200 saves 25, 199 of 300 saves 33.67 and reads 33, 80 of 100 saves 20. Without a discount
    // the text works out as -100%, so there the hidden badge is what keeps it off the screen.
    const Case cases[] = {{2040401, "150", "-25%", true},
                          {2040402, "199", "-33%", true},
                          {2040403, "500", "-100%", false},
                          {2040404, "80", "-20%", true}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.id);
        UIRTDiscountShopItem* row = Row(i);
        ASSERT_EQ(row->Config()->id, c.id) << "rows by id";
        EXPECT_EQ(row->_txtCost->text(), c.price);
        EXPECT_EQ(row->_txtSale->text(), c.sale);
        EXPECT_EQ(On(row->_imgSale.get()), c.badge);
        // The key is unique to the goods while the ID is the shared group, so four rows with the
        // same ID still have separate dots.
        EXPECT_EQ(row->_imgDot->RedDotKey, "store_" + std::to_string(c.id));
        EXPECT_EQ(row->_imgDot->ID, 20404);
    }
    EXPECT_EQ(UIRTDiscountShopItem::DiscountPercent(0, 5), 0);
}

TEST_F(UIRTDiscountShopTest, TheLimitAndTheStateSetTheButton) {
    UIRTDiscountShopItem* soldOut = Row(3);
    // Reaching the limit colours the bought count red; below it the text is the plain "0/3" of the
    // first row.
    EXPECT_EQ(soldOut->_txtLimit->text(), "<color=#ff160b>3</color>/3");
    EXPECT_FALSE(soldOut->_btnBuy->interactable());
    // The grey look and the blocked press are separate settings, so both are checked.
    EXPECT_TRUE(soldOut->_btnBuy->GameObject().GetComponent<GrayGraphics>()->IsGray());
    EXPECT_EQ(Label(soldOut), "T:nationalday_act_text_46");

    UIRTDiscountShopItem* open = Row(0);
    EXPECT_EQ(open->_txtLimit->text(), "0/3");
    EXPECT_TRUE(open->_btnBuy->interactable());
    EXPECT_EQ(Label(open), "T:campaign_text_119");

    UIRTDiscountShopItem* unlimited = Row(2);
    EXPECT_FALSE(On(unlimited->_txtLimit.get()));
    EXPECT_TRUE(On(unlimited->_btnBuy.get()));
    EXPECT_TRUE(unlimited->_btnBuy->interactable());

    auto unknown = std::make_shared<JCShopData>();
    unknown->id = 777;  // no store row: state -1
    // The row used here showed goods on sale a moment ago, so this also proves that a new config
    // replaces the old button state. An unknown state hides the button, whereas a sold-out one
    // stays visible in grey.
    open->SetConfig(unknown);
    EXPECT_FALSE(On(open->_btnBuy.get()));
}

TEST_F(UIRTDiscountShopTest, BuyOpensTheMultiPurchaseDialogWithTheRow) {
    // Each row's buy button pressed as a player would: the dialog for that row; the sold-out row opens nothing.
    const struct {
        size_t row;
        int32_t opens;  ///< the goods the dialog is given, 0: no dialog
    } cases[] = {{0, 2040401}, {1, 2040402}, {2, 2040403}, {3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        dialogs->calls.clear();
        // The press has to succeed for the sold-out row too; whether it led to anything is read
        // only from the recorded calls.
        ASSERT_TRUE(PressIn(Row(c.row)->_btnBuy->GameObject(), ""));
        if (!c.opens) {
            EXPECT_TRUE(dialogs->calls.empty());
            continue;
        }
        ASSERT_EQ(dialogs->calls.size(), 1u);
        const FakeDialogs::Call& open = dialogs->calls[0];
        EXPECT_EQ(open.kind, "open");
        EXPECT_EQ(open.texts, (std::vector<std::string>{"UIMultiPayDialog"}));
        ASSERT_TRUE(open.context);
        // The pointer form of any_cast yields null for another type instead of throwing. The type
        // must match exactly, so the dialog's context has to hold this very shared_ptr type.
        const auto* goods = std::any_cast<std::shared_ptr<JCShopData>>(&open.context->customContex);
        ASSERT_NE(goods, nullptr);
        EXPECT_EQ((*goods)->id, c.opens);
    }
}

TEST_F(UIRTDiscountShopTest, ACreditChangeRedrawsOnlyTheCountersAndAStoreRefreshEveryRow) {
    const std::vector<eng::Ref<UIRTDiscountShopItem>> before = page->StoreList();
    Bought(2040401, 2);
    // The new count of 2 is already stored, yet this event may touch only the counters, so the row
    // still reads 0/3. The store refresh below is what brings it to 2/3.
    CEventManager::FireEvent(EventSender(), CEvent::UserDataUpdate());
    EXPECT_EQ(Row(0)->_txtLimit->text(), "0/3") << "the rows stay as they were";
    CEventManager::FireEvent(EventSender(), CEvent::RefreshStoreSuccess());
    EXPECT_EQ(Row(0)->_txtLimit->text(), "2/3");
    ASSERT_EQ(page->StoreList().size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(page->StoreList()[i].get(), before[i].get()) << "rows are reused";
    }
}

TEST_F(UIRTDiscountShopTest, AClosedShopDrawsOnlyTheCounters) {
    SetConfigs(ReturnConfigs(kNow - 3600));  // without 3334
    ASSERT_NO_FATAL_FAILURE(BuildLayout());
    UIRTDiscountShop* fresh = W<UIRTDiscountShop>("UIDiscountShop");
    ASSERT_NE(fresh, nullptr);
    // Proves that the lookup found the new layout's page and not the one from SetUp, whose list
    // holds four rows.
    ASSERT_NE(fresh, page);
    EXPECT_TRUE(fresh->StoreList().empty());
}

}  // namespace
}  // namespace wendle::test::returning
