// The hero packs page and its pack cards: prices and the bundle's state, the bundle and card buys against the local
// server, a missing pack row, the chosen hero's preview, the midnight refresh and the task claim with its tip.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/center/UIActNewCenter.h"
#include "activities/ui/heroes/UIActHeroPacksStore.h"
#include "app/ports/DialogsPort.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventSender.h"
#include "net/GameConnector.h"
#include "player/StoreMgr.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "support/ButtonPress.h"
#include "support/EngineHarness.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeDialogs.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/HeroPacksStoreFixture.h"
#include "ui/shared/UIHeroPacksStoreItem.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using namespace hero_packs_store;

// Drives the hero packs page where players meet it, attached to the activity center, against a
// local server with a fake bag and fake dialogs. SetUp() gives the world packs of three groups for
// two heroes. A test then changes rows, counters or prices and calls Show(), which installs the
// config and opens the center. A buy goes from the pressed button to the fake confirmation, from
// its first button to a request, and from the reply back to the page and its tip.
constexpr int32_t kPage = 20001;

// Whatever the page should find on opening, such as pack rows, counters, the sale price or the
// clock, has to be set before Show().
class HeroPacksStoreTest : public ActivitiesUiTest {
protected:
    void SetUp() override {
        texts.texts = {{"store_text_6", "{0}/{1}"},   {"store_text_22", "Buy all for {0}?"},
                       {"global_day", "d"},           {"global_hours_short", "h"},
                       {"global_minutes_short", "m"}, {"global_seconds_short", "s"}};
        // The arguments of a row are id, group, hero, cost and, where given, the reduced cost:
        // 11301 costs 300 and sells for 240. Every group has a pack for either hero, so a page
        // that ignored the chosen hero would show a wrong id or price.
        world.Start(kNow,
                    {Row(11301, 113, kHeroA, 300, 240), Row(11302, 113, kHeroB, 300), Row(11401, 114, kHeroA, 500, 400),
                     Row(11402, 114, kHeroB, 500), Row(11501, 115, kHeroA, 800, 600), Row(11502, 115, kHeroB, 800)});
    }

    // Opens the center and waits for the page inside it. The result is null if the page isn't
    // attached in time, so tests assert on it first.
    UIActHeroPacksStore* Show() {
        // Installed at this point and not in SetUp(), so that a test can replace `normal` first.
        Normal(normal);
        // Makes the page a child of the center and names its class; the center builds the page
        // from this entry.
        SetFunctions({{UIActNewCenter::kClassFL, 0, 1}, {kPage, UIActNewCenter::kClassFL, 1, "UIActHeroPacksStore"}});
        mgr->OpenUI("UIActNewCenter", nullptr, false);
        Until([this] { return Page() != nullptr; });
        return Page();
    }
    // Looks the page up afresh on each call. It is null while the center isn't open, while the
    // page isn't attached yet, or when the attached page has another class.
    UIActHeroPacksStore* Page() {
        UIActNewCenter* center = mgr->Get<UIActNewCenter>();
        if (!center || !center->FunAttachs().contains(kPage)) {
            return nullptr;
        }
        return dynamic_cast<UIActHeroPacksStore*>(center->FunAttachs().at(kPage).get());
    }
    template <class C = eng::SceneObject>
    C* W(const char* name) {
        return Widget<C>(Page(), name);
    }
    std::string TextOf(const char* name) { return hero_packs_store::TextOf(Page(), name); }
    bool SaleUsable() { return Usable(Page(), "btnSale"); }
    UIHeroPacksStoreItem* Card(int32_t group) { return hero_packs_store::Card(*Page(), group); }
    // Runs the network until the command is no longer waited for. That holds as well when nothing
    // was sent, so the tests also check the body or the count of what went out.
    bool Answered(const char* command) {
        return net.Pump([command] { return !GameConnector::Instance()->Network().IsWaittingMsg(command); });
    }
    // Waits a short while for a tip. If none comes the result is empty, and the comparison in the
    // test then fails showing that.
    std::string Tip() {
        Until([] { return !UIPopupTips::tips().empty(); }, 16);
        return UIPopupTips::tips();
    }

    std::string normal = R"({"normal":{"shopherogiftcost":[{"type":61,"number":1200}]}})";  ///< the sale price
    // Declared before the three references below, which are bound to its members: members are
    // initialised in the order of declaration.
    StoreWorld world{h};
    LocalServerLogin& net = world.net;
    std::shared_ptr<FakeBagMgr>& bag = world.bag;
    std::shared_ptr<FakeDialogs>& dialogs = world.dialogs;
};

TEST_F(HeroPacksStoreTest, TheCardsShowTheChosenHerosPacksAndTheFullPriceIsThePlainSumOfTheirCosts) {
    UIActHeroPacksStore* page = Show();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->PacksDic().size(), 3u);
    // 300 + 500 + 800, the costs before any reduction.
    EXPECT_EQ(TextOf("txtOriPrice"), "1600");
    // Comes from the config and is not worked out from the cards, whose reduced prices add up to
    // 240 + 400 + 600 = 1240.
    EXPECT_EQ(TextOf("txtSalePrice"), "1200");
    EXPECT_EQ(TextOf("txtHeroName"), "T:unit1101_name");
    EXPECT_TRUE(SaleUsable());
    struct Case {
        int32_t group, id;
        const char* price;
        bool badge;
        const char* sale;
    };
    // The badge tells the reduction from the full cost: 240 of 300 is 20% less, and 600 of 800 is
    // 25% less.
    for (const Case& c : {Case{113, 11301, "240", true, "-20%"}, Case{114, 11401, "400", true, "-20%"},
                          Case{115, 11501, "600", true, "-25%"}}) {
        SCOPED_TRACE(c.group);
        UIHeroPacksStoreItem* card = Card(c.group);
        ASSERT_NE(card, nullptr);
        ASSERT_NE(card->Config(), nullptr);
        EXPECT_EQ(card->Config()->id, c.id);
        // Bought so far and the quota, in the form of store_text_6.
        EXPECT_EQ(card->_txtLimit->text(), "0/1");
        EXPECT_EQ(card->_txtName->text(), "T:pack_" + std::to_string(c.id));
        EXPECT_EQ(card->_txtPrice->text(), c.price);
        EXPECT_EQ(card->_imgSale->GameObject().ActiveSelf(), c.badge);
        EXPECT_EQ(card->_txtSale->text(), c.sale);
        EXPECT_EQ(card->RewardList().size(), 2u);
        EXPECT_TRUE(card->_btnPay->interactable());
        EXPECT_FALSE(card->_txtSellout->GameObject().ActiveSelf());
    }
}

TEST_F(HeroPacksStoreTest, AGroupAtItsQuotaGreysTheBundleWhileTheOtherCardsStillBuy) {
    // The counter of the group uses up its quota; the counter of the pack, set next, tells which
    // pack of the group was the one bought.
    SetVar("spgc_114", 1);
    SetVar("spc_11401", 1);
    ASSERT_NE(Show(), nullptr);
    EXPECT_FALSE(SaleUsable());
    // The result is left unchecked because the button is greyed. What counts is that no dialog and
    // no request follow.
    ui.Click("btnSale");
    // Gives a request the frames to go out; without them the count of 0 would prove little.
    h.RunFrames(2);
    EXPECT_TRUE(dialogs->Of("open1").empty());
    EXPECT_EQ(net.Sent("game.packPurchase"), 0u);
    // The used-up group shows the pack that was bought, sold out.
    UIHeroPacksStoreItem* bought = Card(114);
    EXPECT_FALSE(bought->_btnPay->interactable());
    EXPECT_TRUE(bought->_txtSellout->GameObject().ActiveSelf());
    // Another card still sells its pack through the confirmation.
    ASSERT_TRUE(Press(ui, Card(115)->_btnPay));
    const auto asked = dialogs->Of("open1");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].texts[0], "T:limit_purchase_tip4");
    // The purchase is sent on the confirmation, not on the card's own press.
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.shopPurchase") == 1; }));
    // A card buys one goods id through the shop request, unlike the bundle, which has a request of
    // its own.
    EXPECT_EQ(net.Body("game.shopPurchase"), R"({"goodsId":11501,"num":1})");
}

TEST_F(HeroPacksStoreTest, TheBundleAsksWithItsPriceAndButtonOneBuysTheChosenHerosPacks) {
    ASSERT_NE(Show(), nullptr);
    ASSERT_TRUE(ui.Click("btnSale"));
    const auto asked = dialogs->Of("open1");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].texts[0], "T:limit_purchase_tip4");
    // The {0} of store_text_22 is filled with the configured sale price.
    EXPECT_EQ(asked[0].texts[1], "Buy all for 1200?");
    EXPECT_EQ(asked[0].texts[2], "T:btn_ok");
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.packPurchase") == 1; }));
    // The request names just the hero; neither the packs nor the price are in it.
    EXPECT_EQ(net.Body("game.packPurchase"), R"({"heroId":1101})");
    // The reply has to be in before the tip is read, since the success tip belongs to the answer.
    ASSERT_TRUE(Answered("game.packPurchase"));
    EXPECT_EQ(Tip(), "T:continue_purchase_buy_success");
    // The pushed group counters used every quota up: the bundle is greyed on the refresh.
    EXPECT_FALSE(SaleUsable());
}

TEST_F(HeroPacksStoreTest, ShortOfTheBundlePriceOpensTheRecommendedPurchaseAndSendsNothing) {
    // One credit short of 1200, the closest amount that must still be refused.
    bag->owned[EType::TYPE_CREDIT] = 1199;
    ASSERT_NE(Show(), nullptr);
    ASSERT_TRUE(ui.Click("btnSale"));
    const auto rec = dialogs->Of("recommend");
    ASSERT_EQ(rec.size(), 1u);
    ASSERT_TRUE(rec[0].item.has_value());
    // The recommendation is given the whole price, not the one credit that is missing.
    EXPECT_EQ(rec[0].item->number, 1200);
    EXPECT_TRUE(dialogs->Of("open1").empty());
    h.RunFrames(4);
    EXPECT_EQ(net.Sent("game.packPurchase"), 0u);
}

TEST_F(HeroPacksStoreTest, WithoutASalePriceTheBundleStaysHiddenAndSellsNothing) {
    // An empty price list, set before Show() installs it.
    normal = R"({"normal":{"shopherogiftcost":[]}})";
    UIActHeroPacksStore* page = Show();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->HasSalePrice());
    // The full price is summed from the packs, so it is still drawn without a sale price.
    EXPECT_EQ(TextOf("txtOriPrice"), "1600");
    EXPECT_FALSE(W("btnSale")->ActiveSelf());
    EXPECT_FALSE(W("txtSalePrice")->ActiveSelf());
    EXPECT_FALSE(W("imgSaleIcon")->ActiveSelf());
    // Asks whether a press would reach the button instead of clicking it, as the button is hidden.
    EXPECT_FALSE(eng::UiPresser::ReachPoint(*W("btnSale"), "")) << "the hidden bundle takes no press";
    EXPECT_TRUE(dialogs->Of("open1").empty());
    EXPECT_TRUE(dialogs->Of("recommend").empty());
    h.RunFrames(4);
    EXPECT_EQ(net.Sent("game.packPurchase"), 0u);
}

TEST_F(HeroPacksStoreTest, AMissingRowStopsTheRefreshAtItsGroup) {
    // Group 114 has no row. The refresh fills card 113, stops at 114 and so leaves card 115 empty,
    // although 115 has a valid row.
    Shops({Row(11301, 113, kHeroA, 300, 0), Row(11501, 115, kHeroA, 800, 0)});
    ASSERT_NE(Show(), nullptr);
    EXPECT_NE(Card(113)->Config(), nullptr);
    EXPECT_EQ(Card(115)->Config(), nullptr);
    // The prices and the hero keep what the layout showed.
    EXPECT_EQ(TextOf("txtOriPrice"), "txtOriPrice");
    // In the layout these texts hold their own widget names, so finding the name shows that
    // nothing was written.
    EXPECT_EQ(TextOf("txtHeroName"), "txtHeroName");
}

TEST_F(HeroPacksStoreTest, HeroZeroKeepsThePreviewAndAPreviewUpdateRedraws) {
    // The rows belong to hero 0, so packs and prices are still found for that choice and just the
    // preview has no hero to show.
    Shops({Row(11301, 113, 0, 300, 0), Row(11401, 114, 0, 500, 0), Row(11501, 115, 0, 800, 0)});
    StoreMgr::Instance()->SetChoiceHeroID(0);
    ASSERT_NE(Show(), nullptr);
    // A marker: it stays if the update leaves the preview alone and disappears if the name is
    // written again.
    W<eng::Text>("txtHeroName")->SetText("before");
    CEventManager::FireEvent(EventSender(), CEvent::UpdateHeroPreview{true});
    EXPECT_EQ(TextOf("txtHeroName"), "before");
    EXPECT_EQ(TextOf("txtOriPrice"), "1600");

    // The first pack now costs 100 instead of 300, which makes the sum 100 + 500 + 800 = 1400. An
    // old sum would still read 1600.
    Shops({Row(11301, 113, kHeroB, 100, 0), Row(11401, 114, kHeroB, 500, 0), Row(11501, 115, kHeroB, 800, 0)});
    StoreMgr::Instance()->SetChoiceHeroID(kHeroB);
    // The page redraws on this event; changing the rows and the choice doesn't reach it by itself.
    CEventManager::FireEvent(EventSender(), CEvent::UpdateHeroPreview{true});
    EXPECT_EQ(TextOf("txtHeroName"), "T:unit1102_name");
    EXPECT_EQ(TextOf("txtOriPrice"), "1400");
}

TEST_F(HeroPacksStoreTest, ChangeOpensTheChoiceDialogOfThePackHeroesBehindTheWaitingScreen) {
    ASSERT_NE(Show(), nullptr);
    ASSERT_TRUE(ui.Click("btnChange"));
    const auto opened = dialogs->Of("open");
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back().texts[0], "UIHeroChoiceDialog");
    EXPECT_TRUE(opened.back().needwait);
    ASSERT_TRUE(opened.back().context.has_value());
    // The cast throws on any other type, so this checks that an int32_t is handed over as well as
    // its value.
    EXPECT_EQ(std::any_cast<int32_t>(opened.back().context->customContex), 1);
}

TEST_F(HeroPacksStoreTest, CrossingMidnightRefreshesThePacksAndTheCountdownStartsAgainFromAFullDay) {
    // The start of the next UTC day: the division drops the time of day. For 100000 this gives (1
    // + 1) * 86400 = 172800.
    const int64_t midnight = (kNow / 86'400 + 1) * 86'400;
    // Set before opening, so that the first countdown text is the one for 3 seconds.
    Utility::SetServerTime(midnight - 3);
    ASSERT_NE(Show(), nullptr);
    EXPECT_EQ(TextOf("txtTimer"), Utility::ToDHM(3) + "T:store_text_11");
    // Bought behind the page's back: only the midnight refresh shows it.
    SetVar("spc_11301", 1);
    h.RunFrames(2);
    // Still the old count, which shows that the change of the counter alone doesn't redraw the
    // card.
    EXPECT_EQ(Card(113)->_txtLimit->text(), "0/1");
    ASSERT_TRUE(Until([midnight] { return Utility::GetServerTime() >= midnight; }, 320));
    // A little over a second, so that the countdown gets a tick after the clock has passed
    // midnight.
    Run(1.1);
    EXPECT_EQ(Card(113)->_txtLimit->text(), "1/1");
    const int32_t left = Utility::ToNextDay();
    // Not compared with 86400, because some seconds of the new day have gone by already.
    EXPECT_GT(left, 86'000);
    EXPECT_EQ(TextOf("txtTimer"), Utility::ToDHM(left) + "T:store_text_11");
}

TEST_F(HeroPacksStoreTest, ACompletedTaskMakesTheTaskButtonClickableAndItsClaimShowsTheRewardsATenthLater) {
    // The task starts with no progress, so the button is grey when the page opens.
    PacksTask(0);
    ASSERT_NE(Show(), nullptr);
    eng::Button* task = W<eng::Button>("btnTask");
    ASSERT_NE(task, nullptr);
    EXPECT_FALSE(task->interactable());
    EXPECT_TRUE(W<GrayGraphics>("btnTask")->IsGray());

    // The task manager's own task reaches its target; the page follows the task update.
    TaskGroupList* groups = TaskMgr::Instance()->GetTaskListGroupData(103);
    // The group list, its first group and that group's shown task are checked before they are used
    // below.
    ASSERT_TRUE(groups && !groups->empty() && groups->front()->CurShowTask());
    groups->front()->CurShowTask()->CurState(1);
    // Fired by hand after the progress is set; the page takes the new state from this event.
    CEventManager::FireEvent(EventSender(), CEvent::TaskUpdate{});
    EXPECT_TRUE(task->interactable());
    EXPECT_FALSE(W<GrayGraphics>("btnTask")->IsGray());
    ASSERT_TRUE(ui.Click("btnTask"));
    ASSERT_TRUE(Answered("game.receiveQuestReward"));
    EXPECT_EQ(net.Body("game.receiveQuestReward"), R"({"questId":9301})");
    // The task manager's own claim tip shows first; the page's reward tip follows a tenth of a second later.
    const std::string atReply = UIPopupTips::tips();
    // Just over the tenth of a second after which the page shows its rewards.
    Run(0.12);
    // A tip that is merely there isn't enough, since the manager's claim tip may still stand. The
    // text has to differ from the one seen at the reply.
    EXPECT_TRUE(Until([&atReply] { return !UIPopupTips::tips().empty() && UIPopupTips::tips() != atReply; }, 4))
        << UIPopupTips::tips();
}

}  // namespace
}  // namespace wendle::test
