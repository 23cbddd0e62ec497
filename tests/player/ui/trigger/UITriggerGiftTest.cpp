// The trigger-gift pop-up, card and list against the local server: the card's sale mark, price and countdown, the
// buy flow with its bag check and confirmation, the pop-up's shown mark and closing, and the list's order and layout.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/BagMgr.h"
#include "config/tables/JCShop.gen.h"
#include "engine/math/Color.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "player/StoreMgr.h"
#include "player/TriggerGiftMgr.h"
#include "player/ui/PlayerDialogs.h"
#include "player/ui/trigger/UIPopTriggerGift.h"
#include "player/ui/trigger/UITriggerGift.h"
#include "player/ui/trigger/UITriggerGiftCom.h"
#include "support/EchoTexts.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeChargeMgr.h"
#include "support/ports/FakeDialogs.h"
#include "support/UiDriver.h"
#include "ui/framework/FrameworkFixture.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/shared/ResItem.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Runs the trigger-gift dialogs on tables built in code and on store updates pushed as events, so
// a test sets the prices and the seconds left itself. SetUp installs the tables and the fake
// ports, logs in and gives the player 1000 credits; Push then makes offers run, and Pop opens the
// pop-up on one of them. An offer has to be pushed before its dialog opens, because a dialog
// without a running offer goes at once. Purchases are judged by the requests sent to the server,
// and bag messages by the calls the fakes recorded.
constexpr const char* kBuy = "game.shopPurchase";
constexpr int32_t kServerPriced = 1101;  // the record carries its own cost
constexpr int32_t kSeventy = 1102;       // 30 on 100
constexpr int32_t kForty = 1103;         // 60 on 100
constexpr int32_t kFree = 1104;          // a shop row without a full price
constexpr int32_t kFifth = 1105;

class UITriggerGiftTest : public FrameworkTest {
protected:
    void SetUp() override {
        texts.AnswerBridge();
        RegisterPlayerDialogs();
        dialogs = FakeDialogs::Install();
        charge = FakeChargeMgr::Install();
        shop = std::make_shared<JCShop>();
        gifts = std::make_shared<JCTriggerGift>();
        Offer(kServerPriced, 30, 100);
        Offer(kSeventy, 30, 100);
        Offer(kForty, 60, 100);
        Offer(kFree, 5, 0);
        Offer(kFifth, 10, 100);
        // Both table sources capture the fixture and read its pointers when called, so the
        // managers see the tables filled by the Offer calls above.
        StoreMgr::Instance()->SetTableSource([this] { return StoreMgr::Tables{shop, nullptr}; });
        TriggerGiftMgr::SetTableSource([this] { return gifts; });
        ASSERT_TRUE(net.Start("hall-parts.json"));
        ASSERT_TRUE(net.LogIn());
        (void)TriggerGiftMgr::Instance();
        // Set after the login, so the tests start from 1000 credits whatever the login brought.
        BagMgr::Instance()->SetCredits(1000);
    }
    // The source is static and captures this fixture, so it has to be cleared before the fixture
    // is destroyed; a later call would read members that are gone.
    void TearDown() override { TriggerGiftMgr::SetTableSource(nullptr); }

    // Adds a matching shop row and trigger-gift row under one id, so the same number works for the
    // shop, the gift and the pushed record. A full price of 0 stands for an offer without a
    // discount.
    void Offer(int32_t id, int32_t price, int64_t full) {
        JCShopData row;
        row.id = id;
        row.group = TriggerGiftMgr::kStoreGroup;
        row.discount_price = price;
        row.cost.type = 61;
        row.cost.number = full;
        JCItemData credit;
        credit.type = 61;
        credit.number = 500;
        JCItemData content;
        content.type = 1;
        content.id = 10001;
        content.number = 3;
        // The card splits these two: the credit goes to its own resource item and the other
        // content to a reward row, which is why the card test expects one row and not two.
        row.rewards = {credit, content};
        shop->shop.InsertOrAssign(id, row);
        JCTriggerGiftData cfg;
        cfg.id = id;
        cfg.shopid = id;
        cfg.time = 3600;
        gifts->triggergift.InsertOrAssign(id, cfg);
    }
    /// Pushes the trigger-gift group with one record per (shop id, seconds left); a shop id in `priced` carries a
    /// server cost.
    static void Push(const std::vector<std::pair<int32_t, int64_t>>& offers) {
        // A push replaces the group's offers instead of adding to them: an offer left out of the
        // next push stops running, which the tests use to end one early.
        auto stores = std::make_shared<TriggerGiftMgr::StoreRecords>();
        (void)(*stores)[TriggerGiftMgr::kStoreGroup];  // the group is there, even when empty
        for (const auto& [id, left] : offers) {
            auto r = std::make_shared<CJsonStores>();
            r->id = id;
            r->configId = id;
            // The record holds the absolute end on the server's clock, so the seconds left are
            // added to the server time of the push.
            r->exprireTime = Utility::GetServerTime() + left;
            // A cost of 0 leaves the shop row's price in force. Offer 1101 carries 40, which wins
            // over the 30 in its shop row.
            r->cost = id == kServerPriced ? 40 : 0;
            (*stores)[TriggerGiftMgr::kStoreGroup][id] = r;
        }
        CEventManager::FireEvent(EventSender(), CEvent::UpdateStores(stores));
    }
    // Gives null when the dialog does not stay open, as for an offer that is not running.
    UIPopTriggerGift* Pop(int32_t id) { return OpenByName<UIPopTriggerGift>("UIPopTriggerGift", id); }
    static bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveInHierarchy(); }
    static bool Shown(const eng::SceneObject* o) { return o && o->ActiveInHierarchy(); }
    static bool ConfirmShown() { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); }
    bool Until(const std::function<bool()>& done) { return h.RunUntil(done, 600); }

    EchoTexts texts{"T:"};
    std::shared_ptr<FakeDialogs> dialogs;
    std::shared_ptr<FakeChargeMgr> charge;
    std::shared_ptr<JCShop> shop;
    std::shared_ptr<JCTriggerGift> gifts;
    LocalServerLogin net{h};
    eng::test::UiDriver ui{h};
};

TEST_F(UITriggerGiftTest, TheCardShowsTheSaleMarkPriceAndRewardsOfItsOffer) {
    Push({{kServerPriced, 600}, {kSeventy, 600}, {kForty, 600}, {kFree, 600}});
    struct Case {
        int32_t id;
        const char* sale;  // empty: no sale mark
        const char* price;
        size_t rewards;
        bool credit;
    };
    // The mark is the part of the full price saved: 40 on 100 gives -60%, and 1101 would read -70%
    // if its shop row's 30 were used. With a full price of 0 there is nothing to compare, so no
    // mark shows.
    for (const Case& c : std::vector<Case>{{kServerPriced, "-60%", "40", 1, true},
                                           {kSeventy, "-70%", "30", 1, true},
                                           {kForty, "-40%", "60", 1, true},
                                           {kFree, "", "5", 1, true}}) {
        SCOPED_TRACE(c.id);
        UIPopTriggerGift* pop = Pop(c.id);
        ASSERT_NE(pop, nullptr);
        UITriggerGiftCom* card = pop->_triggerCom.get();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(Shown(card->_goSale.get()), *c.sale != '\0');
        EXPECT_EQ(card->_txtSale->text(), c.sale);
        EXPECT_EQ(card->_txtCost->text(), c.price);
        EXPECT_EQ(card->_txtCost->color().g, 1.0f) << "1000 credits held";
        EXPECT_EQ(card->_txtCost->color().r, 0.0f);
        EXPECT_EQ(card->_txtTipLimit->text(), "T:nationalday_act_text_441");
        EXPECT_EQ(Shown(card->_resItem.get()), c.credit);
        size_t rows = 0;
        for (const auto& row : card->RewardRows()) {
            // Hidden reward rows are skipped, so the count covers what the player sees and not how
            // many row objects the card holds.
            if (Shown(row.get())) {
                ++rows;
                EXPECT_EQ(row->FindChild("txtCount")->GetComponent<eng::Text>()->text(), "x3");
            }
        }
        EXPECT_EQ(rows, c.rewards);
        pop->Dispose();
        // The disposed pop-up gets two frames to go, so the next case opens a fresh one.
        h.RunFrames(2);
    }
    // With 10 credits against a price of 60 the same label turns from green to red.
    BagMgr::Instance()->SetCredits(10);
    UIPopTriggerGift* pop = Pop(kForty);
    ASSERT_NE(pop, nullptr);
    const eng::Color red = pop->_triggerCom->_txtCost->color();
    EXPECT_FLOAT_EQ(red.r, 1.0f);
    EXPECT_FLOAT_EQ(red.g, 0.1098f);
    EXPECT_FLOAT_EQ(red.b, 0.0156f);
}

TEST_F(UITriggerGiftTest, TheCountdownReadsTheMinuteAndCountsDownThenAnOpenConfirmationClosesUnbought) {
    Push({{kSeventy, 65}});
    UIPopTriggerGift* pop = Pop(kSeventy);
    ASSERT_NE(pop, nullptr);
    UITriggerGiftCom* card = pop->_triggerCom.get();
    EXPECT_EQ(card->_txtTime->text(), Utility::ToDHM(65));
    // 65 s holds one whole minute, so the text has to begin with 1 and the short minutes label.
    EXPECT_EQ(card->_txtTime->text().rfind("1T:global_minutes_short", 0), 0u) << card->_txtTime->text();
    const int32_t before = card->Remaining();
    // Slightly more than a second, enough for one tick of the countdown and too short for a second
    // one.
    h.RunFor(1.05);
    EXPECT_EQ(card->Remaining(), before - 1);
    EXPECT_EQ(card->_txtTime->text(), Utility::ToDHM(64));

    // The last seconds run out with the purchase confirmation open: it closes and buys nothing.
    Push({{kSeventy, 2}});
    pop->Dispose();
    h.RunFrames(2);
    pop = Pop(kSeventy);
    ASSERT_NE(pop, nullptr);
    card = pop->_triggerCom.get();
    ASSERT_TRUE(ui.Click("UIPopTriggerGift/goTriggerGiftCom/_btnBuy"));
    ASSERT_TRUE(Until(ConfirmShown));
    EXPECT_TRUE(card->IsClickedBuy());
    // Nothing is clicked here, so the confirmation can close just because the countdown ran out.
    ASSERT_TRUE(Until([] { return !ConfirmShown(); }));
    // The extra half second gives a late purchase request time to appear before the count is
    // checked.
    h.RunFor(0.5);
    EXPECT_EQ(net.Sent(kBuy), 0u);
}

TEST_F(UITriggerGiftTest, OnlyTheSecondButtonOfTheConfirmationBuys) {
    Push({{kForty, 600}});
    UIPopTriggerGift* pop = Pop(kForty);
    ASSERT_NE(pop, nullptr);
    // The first button and the close button both decline, and the purchase mark has to be cleared
    // after each so that the player can try again.
    for (const char* answer : {"UIPopupDialog/btn0", "UIPopupDialog/btnClose"}) {
        SCOPED_TRACE(answer);
        ASSERT_TRUE(ui.Click("UIPopTriggerGift/goTriggerGiftCom/_btnBuy"));
        ASSERT_TRUE(Until(ConfirmShown));
        EXPECT_EQ(UIPopupDialog::Instance()->txtDesc->text(), "T:limit_purchase_tip12");
        ASSERT_TRUE(ui.Click(answer));
        ASSERT_TRUE(Until([] { return !ConfirmShown(); }));
        EXPECT_FALSE(pop->_triggerCom->IsClickedBuy());
    }
    h.RunFor(0.5);
    EXPECT_EQ(net.Sent(kBuy), 0u);
    ASSERT_TRUE(ui.Click("UIPopTriggerGift/goTriggerGiftCom/_btnBuy"));
    ASSERT_TRUE(Until(ConfirmShown));
    ASSERT_TRUE(ui.Click("UIPopupDialog/btn1"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kBuy) == 1; }));
    // After two refusals the third try sends one request, for offer 1103 and a quantity of one.
    EXPECT_EQ(net.Body(kBuy), R"({"goodsId":1103,"num":1})");
}

TEST_F(UITriggerGiftTest, AMissingCurrencyShowsTheBagsPopUpAndNoConfirmation) {
    Push({{kForty, 600}});
    // Lowered before the pop-up opens, and below the price of 60, so the press has to end at the
    // bag check.
    BagMgr::Instance()->SetCredits(10);
    UIPopTriggerGift* pop = Pop(kForty);
    ASSERT_NE(pop, nullptr);
    ASSERT_TRUE(ui.Click("UIPopTriggerGift/goTriggerGiftCom/_btnBuy"));
    h.RunFrames(5);
    EXPECT_FALSE(ConfirmShown());
    EXPECT_FALSE(pop->_triggerCom->IsClickedBuy());
    ASSERT_EQ(dialogs->Of("recommend").size(), 1u);
    // The bag is asked about the full price of 60, not about the 50 credits still missing.
    EXPECT_EQ(dialogs->Of("recommend")[0].item->number, 60);
}

TEST_F(UITriggerGiftTest, ThePopUpMarksItsOfferShownAndClosesWhenItEndsOrAnythingIsBought) {
    Push({{kSeventy, 600}, {kForty, 600}});
    EXPECT_FALSE(TriggerGiftMgr::Instance()->GetGiftData(kSeventy)->IsShowed());
    UIPopTriggerGift* pop = Pop(kSeventy);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->GiftID(), kSeventy);
    EXPECT_TRUE(TriggerGiftMgr::Instance()->GetGiftData(kSeventy)->IsShowed());

    Push({{kForty, 600}});  // the offer is gone from the group
    ASSERT_TRUE(Until([] { return UIPopTriggerGift::Instance() == nullptr; }));

    pop = Pop(kForty);
    ASSERT_NE(pop, nullptr);
    // The bought id 42 is none of the offers, which shows that the pop-up closes on a purchase of
    // something else too.
    CEventManager::FireEvent(EventSender(), CMessageEvent::MsgEventShopPurchaseSuccess(nullptr, 42));
    ASSERT_TRUE(Until([] { return UIPopTriggerGift::Instance() == nullptr; }));
    ASSERT_FALSE(dialogs->Of("tips").empty());
    EXPECT_EQ(dialogs->Of("tips").back().texts[0], "T:continue_purchase_buy_success");

    // An offer that is unknown or not running: the pop-up goes at once.
    for (int32_t id : {kSeventy, 9999}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Pop(id), nullptr);
    }
}

TEST_F(UITriggerGiftTest, TheListShowsTheRunningOffersSoonestFirstCentredBelowFour) {
    struct Case {
        std::vector<std::pair<int32_t, int64_t>> offers;
        std::vector<int32_t> order;
        float pivot;
    };
    for (const Case& c : std::vector<Case>{
             {{{kSeventy, 900}, {kForty, 300}, {kFree, 600}}, {kForty, kFree, kSeventy}, 0.5f},
             {{{kSeventy, 900}, {kForty, 300}, {kFree, 600}, {kFifth, 100}}, {kFifth, kForty, kFree, kSeventy}, 0}}) {
        SCOPED_TRACE(c.order.size());
        Push(c.offers);
        UITriggerGift* list = OpenByName<UITriggerGift>("UITriggerGift");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->Shown(), c.order);
        size_t shown = 0;
        for (const auto& card : list->Cards()) {
            // Cards are counted by visibility, so a spare hidden card would not spoil the
            // comparison with the order.
            shown += Shown(card.get()) ? 1 : 0;
        }
        EXPECT_EQ(shown, c.order.size());
        const auto* rt = list->_content->GetComponent<eng::RectTransform>();
        EXPECT_FLOAT_EQ(rt->pivot().x, c.pivot);
        EXPECT_FLOAT_EQ(rt->pivot().y, 0.5f);
        list->Dispose();
        h.RunFrames(2);
    }
    // An empty push still contains the group, so the update ends the offers of the last case and
    // leaves the list nothing to show.
    Push({});
    EXPECT_EQ(OpenByName<UITriggerGift>("UITriggerGift"), nullptr) << "no running offer: the list goes at once";
}

}  // namespace
}  // namespace wendle::test
