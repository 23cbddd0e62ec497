// The month cards of the month-card dialog against the local server: the buy block with its price and the
// confirmation that buys, the top-up that buys again, today's claim and its claimed tip, the days left, and the
// refresh and tip after every shop purchase.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/MonthlyMgr.h"
#include "activities/ui/center/UIActNewCenter.h"
#include "activities/ui/monthcard/UIActMonthlyPass.h"
#include "activities/ui/monthcard/UIMonthCardItem.h"
#include "activities/ui/monthcard/UIMonthlyPassDialog.h"
#include "activities/ui/offers/OffersFixture.h"
#include "config/tables/JCShop.gen.h"
#include "engine/ui/Button.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/ports/FakeBagMgr.h"
#include "ui/framework/UIPopupTips.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Drives the month cards through both of their hosts, the dialog and the page in the activity
// center, by pressing buttons and reading back visibility, labels, dialog calls and request
// bodies. The tests steer a card from two sides: the owned amount in the fake bag decides whether
// the price can be paid, and the player's time variables decide between buying, claiming and
// claimed. Both are set before the dialog opens; the test that changes the bag later calls Refresh
// before it reads the price colour. Purchases and claims then run against the local server, whose
// pushes change the cards.
constexpr const char* kRows = R"({"shop": {
    "22": {"id": 22, "cost": {"type": 21, "id": 0, "number": 1000},
           "rewards": [{"type": 13, "id": 0, "number": 1}, {"type": 22, "id": 0, "number": 300}],
           "extraData": {"title": "mc_title_22"}},
    "23": {"id": 23, "cost": {"type": 21, "id": 0, "number": 3000}, "rewards": [{"type": 13, "id": 0, "number": 1}]},
    "24": {"id": 24, "cost": {"type": 21, "id": 0, "number": 9000}, "rewards": [{"type": 13, "id": 0, "number": 1}]}}})";

// Seconds, the unit of GetServerTime, so now + 30 * kDay is an expiry exactly thirty days ahead.
constexpr int64_t kDay = 86400;

class MonthCardsTest : public OffersTest {
protected:
    void SetUp() override {
        // The base logs in to the local server first; the rows, texts and owned amount below only
        // have to be there before a test opens its dialog.
        OffersTest::SetUp();
        AddConfig<JCShop>(kRows);
        // The bare placeholders show which arguments arrived and in which order. Keys left out
        // here read as "T:" and the key, so the question for row 22 becomes "1000
        // T:resource_type21 T:mc_title_22".
        texts.texts = {{"limit_purchase_tip12", "{0} {1} {2}"}, {"monthcardtips2", "{0} days"}};
        // Enough for row 22 at 1000 but not for row 23 at 3000 or row 24 at 9000, so only the
        // first card can be paid for at the start.
        bag->owned[EType::TYPE_R1] = 2000;
    }
    void TearDown() override {
        // The port is installed statically and not owned by the fixture, so it has to be cleared
        // here or the fake would stay in place for the next test.
        BagMgrPort::Install(nullptr);
        OffersTest::TearDown();
    }
    /// The player holds the card's variable: it ends at `expire`, last claimed at `last` (0: never).
    static void Card(const std::string& var, int64_t expire, int64_t last) {
        auto v = std::make_shared<CJsonVar>();
        v->value = 1;
        v->expire_time = expire;
        v->last_time = last;
        // Writes the client's model only, without the server, and replaces an earlier variable of
        // the same name.
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->time_vars.InsertOrAssign(var, v);
    }
    // Finds a card by its index in the dialog's name table, so 1 looks up "UIMonthCardItem1"; null
    // when the dialog, the widget or the component is missing.
    UIMonthCardItem* CardItem(int i) {
        eng::SceneObject* o = Node(mgr->Get<UIMonthlyPassDialog>(), "UIMonthCardItem" + std::to_string(i));
        return o ? o->GetComponent<UIMonthCardItem>() : nullptr;
    }
    // A null object counts as off, and so does an active one below an inactive parent, because the
    // check covers the whole hierarchy.
    static bool On(const eng::SceneObject* o) { return o && o->ActiveInHierarchy(); }
    template <class C>
    static bool On(const eng::Ref<C>& c) {
        return c && c->GameObject().ActiveInHierarchy();
    }
    /// Presses a card's button as a player would; false (with the refusal as a failure) when it cannot be reached.
    bool Press(const eng::Ref<eng::Button>& b) { return b && ui.Click(b->GameObject(), ""); }
    // The result of the wait is dropped on purpose: when no tip comes, the empty text is returned
    // and fails the caller's comparison.
    std::string Tip() {
        Until([] { return !UIPopupTips::tips().empty(); }, 8);
        return UIPopupTips::tips();
    }

    // Installed by the member initializer, so the fake bag is in place before SetUp runs.
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
};

// Walks one card through the whole sale: question and dismissal, shortage and top-up, question
// again, purchase, and the push that turns buying into claiming.
TEST_F(MonthCardsTest, ACardNotValidSellsItsRowThroughTheConfirmationAndAShortTopUpBuysWithoutASecondClick) {
    ASSERT_NE(Open<UIMonthlyPassDialog>(), nullptr);
    UIMonthCardItem* card = CardItem(0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->MonthCardShopGroup, 22);
    EXPECT_EQ(CardItem(2)->MonthCardShopGroup, 24);
    EXPECT_TRUE(On(card->_btnBuy));
    EXPECT_EQ(card->_txtFee->text(), "1,000");
    EXPECT_EQ(card->_txtFee->color().r, 1.0F);
    EXPECT_EQ(card->_txtFee->color().g, 1.0F) << "white while the player can pay";
    EXPECT_TRUE(On(card->_goQuick.get()));
    EXPECT_FALSE(On(CardItem(1)->_goQuick.get())) << "a row of one reward has no immediate rewards";
    EXPECT_FALSE(On(card->_btnGet) || On(card->_btnGot) || On(card->_goRedDot.get()) || On(card->_goRemain.get()));

    ASSERT_TRUE(Press(card->_btnBuy));
    auto asked = dialogs->Of("open1");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].texts, (std::vector<std::string>{"", "1000 T:resource_type21 T:mc_title_22", "T:btn_buy"}));
    dialogs->Press(DialogsPort::ButtonNone);
    EXPECT_EQ(net.Sent("game.shopPurchase"), 0u) << "closing the question buys nothing";

    // Short: the recommended top-up; one that covers the cost reaches the question by itself.
    bag->owned[EType::TYPE_R1] = 500;
    card->Refresh();
    EXPECT_EQ(card->_txtFee->color().g, 0.0F) << "red while the player cannot pay";
    // Forgets the first question; otherwise it would still be listed under "open1" and the check
    // that a short player is not asked would fail.
    dialogs->calls.clear();
    ASSERT_TRUE(Press(card->_btnBuy));
    EXPECT_TRUE(dialogs->Of("open1").empty());
    auto recommend = dialogs->Of("recommend");
    ASSERT_EQ(recommend.size(), 1u);
    ASSERT_TRUE(recommend[0].item);
    // The recommendation carries the full cost of 1000, not the 500 that are missing.
    EXPECT_EQ(recommend[0].item->number, 1000);
    EXPECT_FALSE(recommend[0].autoLaunch);
    // The bag has to be filled before the callback runs: 1500 covers the 1000, so done() leads
    // straight to the question with no second press.
    bag->owned[EType::TYPE_R1] = 1500;
    recommend[0].done();
    ASSERT_EQ(dialogs->Of("open1").size(), 1u);
    // Drops the host calls recorded so far, so that the event list compared below holds nothing
    // but the purchase.
    net.host->ClearCalls();
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    ASSERT_TRUE(Settled("game.shopPurchase"));
    EXPECT_NE(net.Body("game.shopPurchase").find(R"("goodsId":22)"), std::string::npos)
        << net.Body("game.shopPurchase");
    EXPECT_NE(net.Body("game.shopPurchase").find(R"("num":1)"), std::string::npos);
    EXPECT_EQ(HostEvents(), std::vector<std::string>{"buyMonthCard"});

    // The purchase's push makes card 22 valid; the success refreshes every card and shows the tip.
    ASSERT_TRUE(net.Pump([&] { return !On(card->_btnBuy); }));
    EXPECT_TRUE(On(card->_btnGet));
    EXPECT_EQ(Tip(), "T:continue_purchase_buy_success");
}

TEST_F(MonthCardsTest, TodaysClaimIsOfferedOncePerLocalDayAndItsRequestNamesTheCardsType) {
    const int64_t now = Utility::GetServerTime();
    Card("month_card", now + 30 * kDay, now - kDay);  // claimed yesterday
    // One minute back is still today only if the server time is at least a minute past local
    // midnight.
    Card("month_card_1", now + 30 * kDay, now - 60);  // claimed today
    Card("month_card_2", now + 30 * kDay, 0);         // never claimed
    ASSERT_NE(Open<UIMonthlyPassDialog>(), nullptr);
    const struct {
        int card;
        bool claimable;
    } rows[] = {{0, true}, {1, false}, {2, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.card);
        UIMonthCardItem* c = CardItem(r.card);
        EXPECT_FALSE(On(c->_btnBuy));
        EXPECT_EQ(On(c->_btnGet), r.claimable);
        EXPECT_EQ(On(c->_goRedDot.get()), r.claimable);
        // Claim and claimed exclude each other, so each valid card shows exactly one of the two
        // buttons.
        EXPECT_EQ(On(c->_btnGot), !r.claimable);
    }
    EXPECT_TRUE(On(CardItem(0)->_goRemain.get()));
    EXPECT_EQ(CardItem(0)->_txtRemainDay->text(), "30 days");
    EXPECT_FALSE(On(CardItem(2)->_goRemain.get())) << "the third card shows no days left";

    ASSERT_TRUE(Press(CardItem(1)->_btnGot));
    EXPECT_EQ(Tip(), "T:bandit_tips17");
    EXPECT_EQ(net.Sent("game.receiveMonthCardReward"), 0u);

    ASSERT_TRUE(Press(CardItem(0)->_btnGet));
    ASSERT_TRUE(Settled("game.receiveMonthCardReward"));
    // The type equals the card's index: 0 for "month_card" here and 2 for "month_card_2" below.
    EXPECT_EQ(net.Body("game.receiveMonthCardReward"), R"({"type":0})");
    // Kept because the refused claim further down is proved by this text staying the same.
    const std::string rewardTip = Tip();
    EXPECT_FALSE(rewardTip.empty()) << "the rewards are shown";
    // Code 5 on the second claim: the card stays as it was and nothing new is shown.
    ASSERT_TRUE(Press(CardItem(2)->_btnGet));
    ASSERT_TRUE(Settled("game.receiveMonthCardReward"));
    // The second argument counts requests from zero, so 1 reads the body of the second claim.
    EXPECT_EQ(net.Body("game.receiveMonthCardReward", 1), R"({"type":2})");
    // Gives a new tip time to appear; without these frames the unchanged text would prove nothing.
    h.RunFrames(8);
    EXPECT_EQ(UIPopupTips::tips(), rewardTip);
    EXPECT_TRUE(On(CardItem(2)->_btnGet));
}

TEST_F(MonthCardsTest, ACardEndingTomorrowShowsOneDayLeft) {
    const int64_t now = Utility::GetServerTime();
    Card("month_card", now + kDay, 0);
    ASSERT_NE(Open<UIMonthlyPassDialog>(), nullptr);
    // 86400 seconds left make one day, and the format has no singular, hence "1 days".
    EXPECT_EQ(CardItem(0)->_txtRemainDay->text(), "1 days");
}

// The page form hosts the same cards inside the activity center and shows the same tip after a purchase.
TEST_F(MonthCardsTest, ThePageInTheActivityCenterHostsTheSameCards) {
    const int64_t now = Utility::GetServerTime();
    // Only the middle card is held, so the page has to show a card for sale and a claimable one
    // side by side.
    Card("month_card_1", now + 3 * kDay, 0);
    // The first row is the activity center itself, the second hangs the page below it; 20001 is
    // the key under which the page is found in FunAttachs.
    SetFunctions({{UIActNewCenter::kClassFL, 0, 1}, {20001, UIActNewCenter::kClassFL, 1, "UIActMonthlyPass"}});
    mgr->OpenUI("UIActNewCenter", nullptr, false);
    // Looks the page up anew on every call, because it does not have to exist yet when OpenUI
    // returns.
    const auto page = [this]() -> UIActMonthlyPass* {
        UIActNewCenter* center = mgr->Get<UIActNewCenter>();
        if (!center || !center->FunAttachs().contains(20001)) {
            return nullptr;
        }
        return dynamic_cast<UIActMonthlyPass*>(center->FunAttachs().at(20001).get());
    };
    // Waits for the last card as well as for the page, since the lines below dereference the
    // host's card references.
    ASSERT_TRUE(Until([&] { return page() && page()->Host()._monthF; }));
    MonthCardHost& host = page()->Host();
    EXPECT_EQ(host._monthN->MonthCardShopGroup, 22);
    EXPECT_EQ(host._monthH->MonthCardShopGroup, 23);
    EXPECT_EQ(host._monthF->MonthCardShopGroup, 24);
    EXPECT_TRUE(On(host._monthN->_btnBuy));
    EXPECT_FALSE(On(host._monthH->_btnBuy));
    EXPECT_TRUE(On(host._monthH->_btnGet));
    EXPECT_EQ(host._monthH->_txtRemainDay->text(), "3 days");

    ASSERT_TRUE(Press(host._monthN->_btnBuy));
    // No top-up comes in between, because the 2000 owned cover the 1000 of row 22.
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    ASSERT_TRUE(net.Pump([&] { return !On(host._monthN->_btnBuy); }));
    EXPECT_EQ(Tip(), "T:continue_purchase_buy_success");
}

}  // namespace
}  // namespace wendle::test
