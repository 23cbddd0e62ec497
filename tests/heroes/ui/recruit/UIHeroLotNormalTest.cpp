// The new standard pool's page against the local server: which of the free and sale blocks shows, the free
// countdown, the draw-item or currency prices and pictures, the draws in their payment order with the host report
// and the purchase recommendation, today's count, the guarantee, the exchange reward and a dead page's replies.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "activities/LotteryMgr.h"
#include "engine/app/Files.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "heroes/ui/recruit/RecruitFixture.h"
#include "heroes/ui/recruit/UIHeroLotNormal.h"
#include "net/messages/SocialMessages.gen.h"
#include "player/StoreMgr.h"
#include "support/ButtonPress.h"
#include "support/TestPaths.h"
#include "ui/shared/ItemIcon.h"
#include "ui/shared/UIPopItem.h"
#include "ui/shared/UIPropItem.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

// The new pool: currency draws 401 (300) and 402 (2800) with a guarantee after 50 draws of group 40, draw-item
// draws 403 (1 ticket) and 404 (5 tickets), and 405 with 2 free draws (10 min apart) and 5 sale draws at 150.
constexpr const char* kNewRows = R"(
    "401": {"id": 401, "group": 40, "guaranteeSteps": 50, "cost": {"type": 61, "id": 0, "number": 300}},
    "402": {"id": 402, "group": 40, "cost": {"type": 61, "id": 0, "number": 2800}},
    "403": {"id": 403, "group": 40, "cost": {"type": 1, "id": 20403, "number": 1}},
    "404": {"id": 404, "group": 40, "cost": {"type": 1, "id": 20403, "number": 5}},
    "405": {"id": 405, "group": 40, "quotaRule": [1, 5, 0, 0], "discountQuotaRule": [1, 2, 0, 600],
            "cost": {"type": 61, "id": 0, "number": 150}, "extraData": {"heroid": "300"}})";
// The exchange reward: 50 accumulated draws buy fragment 16010.
constexpr const char* kAwardShop = R"(
    "20101": {"id": 20101, "group": 201, "cost": {"type": 1, "id": 0, "number": 50},
              "rewards": [{"type": 1, "id": 16010, "number": 1}]})";

// Fixture for the standard pool's page. Its SetUp loads tables and texts but logs no particular
// player in, so each test sets credits, tickets, accumulated draws and allowance variables itself.
// Those set before Page() are in its first display; later ones need RefreshFreeSale or
// RefreshOther, or a reply that refreshes.
class UIHeroLotNormalTest : public RecruitTest {
protected:
    /// Presses the item picture `item` shows, through the presser.
    bool PressItem(const UIPropItem* item) {
        // Reports the failure and returns false, so the caller's ASSERT_TRUE stops the test before
        // the null picture is used.
        if (!item || !item->_itemIcon) {
            ADD_FAILURE() << "no item picture to press";
            return false;
        }
        return Press(ui, item->_itemIcon->_btnClick);
    }
    void SetUp() override {
        texts.texts["new_lottery_20"] = "drawn {0}";
        texts.texts["new_lottery_10"] = "{0} more";
        texts.texts["new_lottery_11"] = "to a sure hero";
        // The third argument adds the exchange reward to the shop table; the fixture without rows
        // leaves it out and gets a page without a reward.
        StartOn(kNewRows, "hero-recruit-pools.json", kAwardShop);
    }
    UIHeroLotNormal* Page() { return Attach<UIHeroLotNormal>("UIHeroLotNormal"); }

    /// Logs the player in with `credits`, `tickets` draw items and `draws` accumulated draws.
    static void Player(int64_t credits, int32_t tickets, int32_t draws = 0) {
        // The accumulated draws travel in the "base2" section, apart from the credits and the item
        // rows. They are what the exchange reward is measured against, and are not the same as
        // today's count.
        LogIn(R"("user":{"credits":)" + std::to_string(credits) + R"(},"base2":{"id":1,"hero_lottery_times":)" +
              std::to_string(draws) + R"(},"props":{"20403":{"id":20403,"type":20403,"count":)" +
              std::to_string(tickets) + "}}");
    }
    static void ClearVar(const std::string& key) {
        // A null value takes the variable back to never having been set, which is a different
        // starting point from a count of 0 with a time stamp.
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue(key, nullptr);
    }
};

// One row of the allowance table. -1 means that the variable does not exist at all, and `ago`
// dates both variables, so a row has one age for its free and its sale draws.
struct BlockCase {
    const char* name;
    int32_t freeUsed;  // "lotdis_quota_405"; -1: none
    int32_t saleUsed;  // "lot_quota_405"; -1: none
    int64_t ago;       // seconds since the last free draw
    bool free;         // goFree shown (else goSale)
    bool enabled;      // btnFree
    bool countdown;    // txtNextFree shown
    bool timer;        // the countdown runs
};

TEST_F(UIHeroLotNormalTest, TheFreeAndSaleBlocksFollowBothAllowances) {
    // The sale block shows in one situation only: the free draws are used up and sale draws
    // remain. When both are used up the free block returns with its button disabled. After the
    // cooldown has passed the text stays and only the timer stops, because the count itself has
    // not changed.
    const BlockCase cases[] = {
        {"nothing used", -1, -1, 0, true, true, false, false},
        {"free left, sales used up", 1, 5, 100, true, true, false, false},
        {"free used up, sales left", 2, 1, 100, false, false, false, false},
        {"both used up, cooling", 2, 5, 100, true, false, true, true},
        {"both used up, cooled but unchanged", 2, 5, 700, true, false, true, false},
    };
    UIHeroLotNormal* page = Page();
    ASSERT_NE(page, nullptr);
    // The three numbers come from row 405. Its discount rule [1, 2, 0, 600] gives the 2 free draws
    // and the 600 s between them, and its plain quota rule [1, 5, 0, 0] gives the 5 sale draws.
    EXPECT_EQ(page->freeCD(), 600);
    EXPECT_EQ(page->freeCountMax(), 2);
    EXPECT_EQ(page->saleCountMax(), 5);
    // One page runs through the whole table, so each refresh also has to undo what the row before
    // left visible, enabled or running.
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.freeUsed < 0) {
            ClearVar("lotdis_quota_405");
        } else {
            // The variable keeps a time next to its count, and the cooldown is measured from that
            // time.
            SetVar("lotdis_quota_405", c.freeUsed, Now() - c.ago);
        }
        if (c.saleUsed < 0) {
            ClearVar("lot_quota_405");
        } else {
            SetVar("lot_quota_405", c.saleUsed, Now() - c.ago);
        }
        page->RefreshFreeSale();
        EXPECT_EQ(Shown(page->goFree), c.free);
        EXPECT_EQ(Shown(page->goSale), !c.free);
        EXPECT_FALSE(Shown(page->txtFreeConfine));
        if (c.free) {
            EXPECT_EQ(Interactable(page->btnFree), c.enabled);
            EXPECT_EQ(Shown(page->txtNextFree), c.countdown);
        } else {
            EXPECT_EQ(TextOf(page->txtSalePriceORI), "300") << "the configured text, crossed out";
            EXPECT_EQ(TextOf(page->txtSalePrice), "150");
            EXPECT_FALSE(Shown(page->txtSaleConfine));
            EXPECT_FALSE(Shown(page->txtNextSale));
        }
        EXPECT_EQ(page->FreeTimerRunning(), c.timer);
        if (c.timer) {
            // 600 s of cooldown less the 100 s already passed leaves 500 s.
            EXPECT_EQ(TextOf(page->txtNextFree), Utility::ToDHM(500));
        }
    }
}

TEST_F(UIHeroLotNormalTest, TheFreeCountdownTicksAndRereadsTheBlocksAtZero) {
    // Both allowances have to be used up for the countdown to run: with a sale draw left the sale
    // block would show instead.
    SetVar("lotdis_quota_405", 2, Now() - 597);  // 3 s left
    SetVar("lot_quota_405", 5, Now() - 597);
    UIHeroLotNormal* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page->txtNextFree), Utility::ToDHM(3));
    ASSERT_TRUE(Until([&] { return TextOf(page->txtNextFree) == Utility::ToDHM(2); }));
    // Hiding the page leaves the countdown running.
    page->GameObject().SetActive(false);
    EXPECT_TRUE(page->FreeTimerRunning());
    page->GameObject().SetActive(true);
    // Changed only after the page is showing again, so the showing cannot pick it up. No refresh
    // is called either, which leaves the countdown reaching zero as the thing that enables the
    // button.
    SetVar("lotdis_quota_405", 1, Now() - 597);  // the server gave one back
    ASSERT_TRUE(Until([&] { return Interactable(page->btnFree); }));
    EXPECT_FALSE(Shown(page->txtNextFree));
    EXPECT_FALSE(page->FreeTimerRunning());
}

TEST_F(UIHeroLotNormalTest, PricesShowTheDrawItemWhenItIsOwnedElseTheCurrency) {
    // Two separate sprite objects, so the checks can tell by pointer whether a price shows the
    // currency or the draw item.
    auto gem = std::make_shared<eng::Sprite>();
    gem->name = "lot_gem";
    auto ticket = std::make_shared<eng::Sprite>();
    ticket->name = "lot_ticket";
    eng::UiAssets::Current()->SetSpriteResolver([&](std::string_view n) -> eng::SpritePtr {
        return n == "lot_gem" ? gem : n == "lot_ticket" ? ticket : nullptr;
    });
    // The stored layout is used here because it links the pictures by name; the layout that Page()
    // attaches to has none, as the next test shows. The resolver must be set before the layout is
    // built.
    const auto bytes = eng::Files::ReadAll(eng::test::SourceDir() + "/testdata/ui/heroes/UIHeroLotNormal.json");
    ASSERT_TRUE(bytes);
    auto tree = eng::ParseLayout(*bytes);
    ASSERT_TRUE(tree) << tree.error();

    struct Case {
        const char* name;
        int32_t tickets;
        const char* single;
        const char* five;
        const eng::SpritePtr* singlePicture;
        const eng::SpritePtr* fivePicture;
        float singleScale;
        float fiveScale;
    };
    // Each button decides for itself. One ticket pays the single draw but not the five draws, so
    // the two buttons differ in the middle row. The ticket picture comes with a scale of 1.75, the
    // currency picture with 1.
    const Case cases[] = {
        {"no tickets", 0, "300", "2800", &gem, &gem, 1.0f, 1.0f},
        {"one ticket", 1, "1", "2800", &ticket, &gem, 1.75f, 1.0f},
        {"five tickets", 5, "1", "5", &ticket, &ticket, 1.75f, 1.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The login comes before the page is built, so its first reading already sees this row's
        // tickets.
        Player(0, c.tickets);
        std::vector<std::string> problems;
        eng::SceneObject* root = eng::LayoutBuilder::Build(*tree, canvas, &problems);
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        // The dialog framework adds the page's class to the root of its layout.
        auto* page = root->AddComponent<UIHeroLotNormal>();
        ASSERT_NE(page, nullptr);
        page->RefreshContent();
        EXPECT_EQ(TextOf(page->txtSinglePrice), c.single);
        EXPECT_EQ(TextOf(page->txtFivePrice), c.five);
        ASSERT_NE(page->imgGemSingle, nullptr);
        ASSERT_NE(page->imgGemFive, nullptr);
        EXPECT_EQ(page->imgGemSingle->sprite(), *c.singlePicture);
        EXPECT_EQ(page->imgGemFive->sprite(), *c.fivePicture);
        EXPECT_FLOAT_EQ(page->imgGemSingle->GameObject().transform().localScale().x, c.singleScale);
        EXPECT_FLOAT_EQ(page->imgGemSingle->GameObject().transform().localScale().y, c.singleScale);
        // Only width and height are scaled; the depth stays at 1.
        EXPECT_FLOAT_EQ(page->imgGemSingle->GameObject().transform().localScale().z, 1.0f);
        EXPECT_FLOAT_EQ(page->imgGemFive->GameObject().transform().localScale().x, c.fiveScale);
        // Removed at once rather than at the end of a frame, so the next round does not build its
        // page next to this one.
        eng::DestroyImmediate(root);
    }
}

TEST_F(UIHeroLotNormalTest, WithoutPicturesThePriceChangesAndThePictureStays) {
    Player(0, 1);
    UIHeroLotNormal* page = Page();  // a synthesised layout: its link has no pictures
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page->txtSinglePrice), "1");
    ASSERT_NE(page->imgGemSingle, nullptr);
    EXPECT_EQ(page->imgGemSingle->sprite(), nullptr);
    // The scale belongs to the picture: when the picture cannot be changed, the size stays at 1 as
    // well, although the price already shows the ticket cost.
    EXPECT_FLOAT_EQ(page->imgGemSingle->GameObject().transform().localScale().x, 1.0f);
}

TEST_F(UIHeroLotNormalTest, ADrawPaysWithTheDrawItemFirstUnreportedThenWithCurrencyReported) {
    // Either payment would do, 1 ticket for row 403 or 300 credits for row 401, so the request
    // shows which one the page prefers.
    Player(1000, 1);
    UIHeroLotNormal* page = Page();
    ASSERT_NE(page, nullptr);
    const int reported = ReportedDraws();
    ASSERT_TRUE(ui.Click("btnSingle"));
    ASSERT_TRUE(net.Pump([&] { return Successes() == 1; }));
    EXPECT_EQ(net.Body("game.lottery"), R"({"id":403,"times":1})");
    EXPECT_EQ(ReportedDraws(), reported) << "a draw paid with the draw item is not reported";
    // This pool features no hero, so no reward is marked; the honor page passes a fragment id
    // here.
    EXPECT_EQ(UIPopupReward::LightID(), 0);

    Player(1000, 0);
    ASSERT_TRUE(ui.Click("btnSingle"));
    // Waits for the answer rather than for a success, because the server refuses this draw.
    ASSERT_TRUE(net.Pump([&] { return !Waiting("game.lottery"); }));
    EXPECT_EQ(net.Body("game.lottery", 1), R"({"id":401,"times":1})");
    // The report depends on paying with currency, not on the outcome, so the refused draw is
    // counted too.
    EXPECT_EQ(ReportedDraws(), reported + 1);
    EXPECT_EQ(UIPopupTips::tips(), "T:error_tips_1234") << "the second turn refuses";
    EXPECT_EQ(Successes(), 1u);

    // The five draws cost 2800 credits, which 3000 cover, so the click draws directly without a
    // recommendation.
    Player(3000, 0);
    ASSERT_TRUE(ui.Click("btnFive"));
    ASSERT_TRUE(net.Pump([&] { return Successes() == 2; }));
    EXPECT_EQ(net.Body("game.lottery", 2), R"({"id":402,"times":1})");
    EXPECT_EQ(ReportedDraws(), reported + 2);
    EXPECT_EQ(Last("recommend"), nullptr) << "no purchase recommendation";
}

TEST_F(UIHeroLotNormalTest, WithNeitherTheRecommendationRetriesOnceOnlyWhenItWasPaid) {
    Player(0, 0);
    UIHeroLotNormal* page = Page();
    ASSERT_NE(page, nullptr);
    // Neither 1 ticket nor 300 credits are there, so the click may only open the recommendation
    // and must not send a request.
    ASSERT_TRUE(ui.Click("btnSingle"));
    EXPECT_FALSE(Waiting("game.lottery"));
    const FakeDialogs::Call* rec = Last("recommend");
    ASSERT_NE(rec, nullptr);
    ASSERT_TRUE(rec->item);
    EXPECT_EQ(rec->item->number, 300) << "row 401's cost";
    EXPECT_FALSE(rec->autoLaunch);
    // Not paid: the recommendation never answers, and nothing is sent.
    dialogs->calls.clear();
    // The recorded calls were emptied just before, so the recommendation found below can only come
    // from this click.
    ASSERT_TRUE(ui.Click("btnFive"));
    const FakeDialogs::Call* five = Last("recommend");
    ASSERT_NE(five, nullptr);
    ASSERT_TRUE(five->item);
    EXPECT_EQ(five->item->number, 2800);
    EXPECT_FALSE(Waiting("game.lottery"));
    // Paid: the retry repeats the click, which now draws.
    auto retry = five->done;
    ASSERT_TRUE(retry);
    Player(3000, 0);
    retry();
    // Checked before anything is pumped: the retry sends its request straight away.
    EXPECT_TRUE(Waiting("game.lottery"));
    ASSERT_TRUE(net.Pump([&] { return Successes() == 1; }));
    // One request in the whole test: the two unpaid clicks sent nothing, and the retry drew once.
    EXPECT_EQ(net.Sent("game.lottery"), 1u);
    EXPECT_EQ(net.Body("game.lottery"), R"({"id":402,"times":1})");
}

TEST_F(UIHeroLotNormalTest, FreeAndSaleDrawsSendTheirRowAndAreReported) {
    Player(0, 0);
    UIHeroLotNormal* page = Page();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Shown(page->goFree));
    const int reported = ReportedDraws();
    // The player has no credits, yet the draw goes out: the 150 in row 405's cost applies to the
    // sale draws, not to the free ones.
    ASSERT_TRUE(ui.Click("btnFree"));
    ASSERT_TRUE(net.Pump([&] { return Successes() == 1; }));
    EXPECT_EQ(net.Body("game.lottery"), R"({"id":405,"times":1})");
    EXPECT_EQ(ReportedDraws(), reported + 1);
    // A draw from row 405 counts as one towards today's total.
    EXPECT_EQ(TextOf(page->txtLotTimes), "drawn 1");
    // The server used up the free draws before its reply; the reply's refresh shows the sale block.
    EXPECT_TRUE(Shown(page->goSale));
    EXPECT_FALSE(Shown(page->goFree));
    ASSERT_TRUE(ui.Click("btnSale"));
    EXPECT_FALSE(Waiting("game.lottery")) << "150 credits are missing";
    const FakeDialogs::Call* rec = Last("recommend");
    ASSERT_NE(rec, nullptr);
    ASSERT_TRUE(rec->item);
    EXPECT_EQ(rec->item->number, 150);
    auto retry = rec->done;
    ASSERT_TRUE(retry);
    // Exactly the sale price, so an amount equal to the cost is enough to draw.
    Player(150, 0);
    retry();
    EXPECT_TRUE(Waiting("game.lottery"));
    // The request is still waiting at this point, so the report is made when the draw is sent and
    // does not wait for the reply.
    EXPECT_EQ(ReportedDraws(), reported + 2);
}

TEST_F(UIHeroLotNormalTest, TodaysCountTakesFiveDrawsAsFiveAndTheGuaranteeNeverGoesBelowZero) {
    LotteryMgr& lottery = *LotteryMgr::Instance();
    // Rows 405, 401 and 403 count one each and rows 402 and 404 five each: 3 + 10 = 13.
    for (int32_t id : {405, 401, 403, 402, 404}) {
        lottery.AddTodayCountFromType(id);
    }
    UIHeroLotNormal* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page->txtLotTimes), "drawn 13");
    EXPECT_EQ(TextOf(page->txtRTMust), "50 more to a sure hero") << "no counter";
    // The counter of group 40 is taken off the 50 guarantee steps: 12 leaves 38. The 61 used
    // further down would give -11, which has to show as 0.
    SetVar("lot_g_40", 12, Now());
    page->RefreshOther();
    EXPECT_EQ(TextOf(page->txtRTMust), "38 more to a sure hero");
    SetVar("lot_g_40", 61, Now());
    page->RefreshOther();
    EXPECT_EQ(TextOf(page->txtRTMust), "0 more to a sure hero");
}

TEST_F(UIHeroLotNormalTest, TheExchangeRewardIsBoughtAtItsNeedElseItsDescriptionShows) {
    // One draw short of the price of 50, so the text reads "49/50", the bar stands at 49 / 50 =
    // 0.98 and a press must not buy.
    Player(0, 0, 49);
    UIHeroLotNormal* page = Page();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->awdShopData(), nullptr);
    EXPECT_EQ(page->awdShopData()->id, 20101);
    EXPECT_EQ(TextOf(page->txtLotCnt), "49/50");
    ASSERT_NE(page->sliderAwd, nullptr);
    EXPECT_FLOAT_EQ(page->sliderAwd->value(), 0.98f);
    ASSERT_TRUE(PressItem(page->uiPropItem));
    EXPECT_FALSE(Waiting("game.shopPurchase"));
    ASSERT_NE(UIPopItem::ShownPropData(), nullptr);
    EXPECT_EQ(UIPopItem::ShownPropData()->PropID(), 16010);
    // The description closes on a tap on its mask.
    ASSERT_TRUE(Until([] { return UIPopItem::Instance() && UIPopItem::Instance()->IsShow(); }));
    ASSERT_TRUE(ui.Click(UIPopItem::Instance()->GameObject(), "goDescPop"));
    ASSERT_TRUE(Until([] { return !UIPopItem::Instance()->IsShow(); }));

    // The need itself is enough: at 50 of 50 the same press sends the purchase instead of showing
    // the description.
    Player(0, 0, 50);
    page->RefreshOther();
    EXPECT_EQ(TextOf(page->txtLotCnt), "50/50");
    EXPECT_FLOAT_EQ(page->sliderAwd->value(), 1.0f);
    ASSERT_TRUE(PressItem(page->uiPropItem));
    // The pop-up appears only once the purchase has been answered, so the wait also covers the
    // server's reply.
    ASSERT_TRUE(net.Pump([] { return UIPopupReward::ShownData() != nullptr; }));
    EXPECT_EQ(net.Body("game.shopPurchase"), R"({"goodsId":20101,"num":1})");
    ASSERT_EQ(UIPopupReward::ShownData()->rewards.size(), 1u);
    EXPECT_EQ(UIPopupReward::ShownData()->rewards.front().id, 16010);
    EXPECT_EQ(UIPopupReward::ShownData()->bgType, EUIPopupRewardBgType::Gold);
}

TEST_F(UIHeroLotNormalTest, AnotherRowsPurchaseOrAHiddenPageShowsNoReward) {
    Player(0, 0, 50);
    UIHeroLotNormal* page = Page();
    ASSERT_NE(page, nullptr);
    // The purchase result is made by hand and sent as an event, which lets the test choose the
    // shop row and the moment without the server.
    auto bought = std::make_shared<MsgRspShopPurchase_Data>();
    bought->rewards.resize(1);
    bought->rewards.front().type = 1;
    bought->rewards.front().id = 16010;
    bought->rewards.front().number = 1;
    const auto purchase = [&](int32_t shopId) {
        CEventManager::FireEvent(EventSender(nullptr), CMessageEvent::MsgEventShopPurchaseSuccess(bought, shopId));
    };
    // The rewards are the same as for the page's own row, so the shop id is the only reason to
    // ignore this purchase.
    purchase(501);
    EXPECT_EQ(UIPopupReward::ShownData(), nullptr);
    page->GameObject().SetActive(false);
    // The id matches this time, so only the page being hidden keeps the reward away.
    purchase(20101);
    EXPECT_EQ(UIPopupReward::ShownData(), nullptr);
    page->GameObject().SetActive(true);
    // The same event on the shown page does bring the reward, which confirms that the two silent
    // cases above were ignored and not simply badly formed.
    purchase(20101);
    EXPECT_NE(UIPopupReward::ShownData(), nullptr);
}

TEST_F(UIHeroLotNormalTest, RepliesAndRetriesAfterThePageIsGoneDoNothing) {
    Player(0, 1);
    // Both allowances are used up 100 s into a cooldown of 600 s, so a countdown is running when
    // the page goes away.
    SetVar("lotdis_quota_405", 2, Now() - 100);
    SetVar("lot_quota_405", 5, Now() - 100);
    UIHeroLotNormal* page = Page();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->FreeTimerRunning());
    // Three things are left open before the page is disposed of: this draw's reply, the
    // recommendation's retry and the free countdown. None of them may act afterwards.
    ASSERT_TRUE(ui.Click("btnSingle"));
    Player(0, 0);
    ASSERT_TRUE(ui.Click("btnFive"));
    const FakeDialogs::Call* rec = Last("recommend");
    ASSERT_NE(rec, nullptr);
    auto retry = rec->done;
    host->Dispose();
    h.Frame();
    ASSERT_TRUE(net.Pump([&] { return !Waiting("game.lottery"); }));
    // Enough credits for the 2800 of row 402, so a retry that still worked would send a second
    // request, and the count of 1 below would fail.
    Player(5000, 0);
    retry();
    // A full second, long enough for the countdown to have ticked if it were still running.
    Run(1.0);
    EXPECT_EQ(Successes(), 0u);
    EXPECT_EQ(net.Sent("game.lottery"), 1u);
    EXPECT_EQ(LotteryMgr::Instance()->GetTodayCountFromType(403), 0);
}

TEST_F(UIHeroLotNormalTest, TheInformationOpensThePoolsContentForTheNewTab) {
    // The button is clicked by name, so the page pointer is only checked and not kept.
    ASSERT_NE(Page(), nullptr);
    ASSERT_TRUE(ui.Click("btnInfo"));
    const FakeDialogs::Call* open = Last("open");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->texts.front(), "UIHeroLotInfo");
    EXPECT_FALSE(open->needwait);
    ASSERT_TRUE(open->context);
    EXPECT_EQ(open->context->funcID, UIHeroLotNormal::kInfoFuncID);
}

/// The new pool without row 405 and without the reward row.
class UIHeroLotNormalNoRowsTest : public RecruitTest {
protected:
    void SetUp() override {
        // Row 401 alone, without guarantee steps, and no shop rows: the free and sale draws and
        // the exchange reward have nothing to work with.
        StartOn(R"("401": {"id": 401, "group": 40, "cost": {"type": 61, "id": 0, "number": 300}})",
                "hero-recruit-pools.json");
    }
};

TEST_F(UIHeroLotNormalNoRowsTest, MissingRowsLeaveTheirBlocksInert) {
    LogIn(R"("user":{"credits":0})", false);
    auto* page = Attach<UIHeroLotNormal>("UIHeroLotNormal");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->awdShopData(), nullptr);
    EXPECT_EQ(TextOf(page->txtLotCnt), "txtLotCnt") << "as the layout made it";
    // Both buttons draw from row 405, which is not in the table, so their clicks must end without
    // a request or a recommendation.
    ASSERT_TRUE(ui.Click("btnFree"));
    ASSERT_TRUE(ui.Click("btnSale"));
    // Called directly with a null item: with no reward row the handler has to return before it
    // sends a purchase.
    page->OnClickAwdProp(nullptr);
    EXPECT_FALSE(Waiting("game.lottery"));
    EXPECT_FALSE(Waiting("game.shopPurchase"));
    EXPECT_EQ(Last("recommend"), nullptr);
}

}  // namespace
}  // namespace wendle::test
