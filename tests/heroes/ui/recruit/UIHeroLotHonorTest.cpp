// The honor pool's page against the local server: the featured hero's fragments and compose-ready effect, the
// honor pools' prices and draws in their payment order, the limited pool's draw, today's count, the guarantee, the
// fragment and preview clicks and the award tiers with their bar, states, claim and one-time cells.
#include <any>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "activities/LotteryMgr.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"
#include "events/catalog/CEvent.h"
#include "heroes/HeroData.h"
#include "heroes/ui/recruit/RecruitFixture.h"
#include "heroes/ui/recruit/UIHeroLotHonor.h"
#include "heroes/ui/recruit/UIHeroLotHonorAwardItem.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "support/ButtonPress.h"
#include "ui/shared/ItemIcon.h"
#include "ui/shared/UIPopItem.h"
#include "ui/shared/UIPropItem.h"

namespace wendle::test {
namespace {

// The honor pools: 1301 (300 credits, a sure hero after 80 draws of group 130) and 1302 (2800), 1303 and 1304 paid
// with their own honor tickets (1 and 5), and the limited single draw 4 at a discount of 150.
constexpr const char* kHonorRows = R"(
    "1301": {"id": 1301, "group": 130, "guaranteeSteps": 80, "cost": {"type": 61, "id": 0, "number": 300}},
    "1302": {"id": 1302, "group": 130, "cost": {"type": 61, "id": 0, "number": 2800}},
    "1303": {"id": 1303, "group": 130, "cost": {"type": 1, "id": 21303, "number": 1}},
    "1304": {"id": 1304, "group": 130, "cost": {"type": 1, "id": 21303, "number": 5}},
    "4": {"id": 4, "group": 2, "cost": {"type": 61, "id": 0, "number": 200}, "discount": 150})";
// The honor quest's tiers at 10, 30 and 60, each its own sub-group, each awarding fragment 16010.
constexpr const char* kQuests = R"({"quest": {
    "42003": {"id": 42003, "groupId": 21006, "progress": 60, "awards": [{"type": 1, "id": 16010, "number": 3}],
              "extraData": {"subGroup": "3", "index": "1"}},
    "42001": {"id": 42001, "groupId": 21006, "progress": 10, "awards": [{"type": 1, "id": 16010, "number": 1}],
              "extraData": {"subGroup": "1", "index": "1"}},
    "42002": {"id": 42002, "groupId": 21006, "progress": 30, "awards": [{"type": 1, "id": 16010, "number": 2}],
              "extraData": {"subGroup": "2", "index": "1"}}}})";
// The group id shared by the quest rows above. It reaches the page as the second value of the
// quest activity's `function`, and the equal-tiers test uses it to ask TaskMgr for the same groups
// directly.
constexpr int32_t kHonorGroup = 21006;
constexpr int32_t kFragment = 16008;  // hero 6008's fragment

// Fixture that prepares tables, player, activities and quest groups before a page exists. SetUp
// leaves 0 credits, 0 tickets and 0 fragments, so a test that needs more calls Player itself,
// normally before Page(). A change made while the page is up shows only after a refresh, although
// a click reads the player's current holdings.
class UIHeroLotHonorTest : public RecruitTest {
protected:
    void SetUp() override {
        texts.texts["new_lottery_20"] = "drawn {0}";
        texts.texts["new_lottery_10"] = "{0} more";
        texts.texts["new_lottery_11"] = "to a sure hero";
        texts.texts["unit6008_name"] = "Rook";
        // SetUp runs on the finished fixture object, so the virtual Quests() and ComposedCost()
        // reach the overrides of derived fixtures. That lets those fixtures change the tables
        // without repeating this set-up.
        AddTable<JCQuest>(Quests());
        // The row constants hold bare JSON members without a leading or trailing comma, so the
        // comma between them has to be added here.
        StartOn(std::string(kStandardRows) + "," + kHonorRows, "hero-recruit-pools.json", ComposedCost());
        Player(0, 0, 0);
        // The two activities carry different things: the first names the featured hero as text and
        // has group 0, the second has no hero text and points at the quest group.
        OpenActivity(1, UIHeroLotHonor::kHeroActivity, "6008", 0);
        OpenActivity(2, UIHeroLotHonor::kQuestActivity, "", kHonorGroup);
        // The player's tiers: 10 claimed, 30 claimable, 60 running, at a progress of 20.
        LogIn(R"("user":{"credits":0},"quests":{
            "42001":{"id":42001,"group":21006,"state":2,"progress":20},
            "42002":{"id":42002,"group":21006,"state":1,"progress":20},
            "42003":{"id":42003,"group":21006,"state":0,"progress":20}})",
              false);
        // The groups are rebuilt last, once the quest table, the activities and the player's quest
        // states are all in place. A test that logs in with other quests has to repeat both calls,
        // as the equal-tiers test does.
        TaskMgr::Instance()->Clear();
        TaskMgr::Instance()->InitConfig();
    }
    /// The quest table.
    virtual std::string Quests() { return kQuests; }
    /// The composition cost of hero 6008 the shop table gives; none by default.
    virtual std::string ComposedCost() { return ""; }
    /// Presses the item picture `item` shows, through the presser.
    bool PressItem(const UIPropItem* item) {
        // An ASSERT macro returns without a value and cannot be used in a function that returns
        // bool. The guard records the failure and returns false instead, so the ASSERT_TRUE around
        // the call ends the test before a null pointer is followed.
        if (!item || !item->_itemIcon) {
            ADD_FAILURE() << "no item picture to press";
            return false;
        }
        return Press(ui, item->_itemIcon->_btnClick);
    }
    // Attaching brings the page up with the state of that moment, so logins and variables set
    // before this call are what its first texts show.
    UIHeroLotHonor* Page() { return Attach<UIHeroLotHonor>("UIHeroLotHonor"); }

    /// Logs the player in with `credits`, `tickets` honor tickets and `fragments` of hero 6008.
    static void Player(int64_t credits, int32_t tickets, int32_t fragments) {
        // Both item rows are sent even at a count of 0, so a later login states outright that the
        // tickets or fragments are gone. The login has no quest section.
        LogIn(R"("user":{"credits":)" + std::to_string(credits) +
              R"(},"props":{"21303":{"id":21303,"type":21303,"count":)" + std::to_string(tickets) +
              R"(},"16008":{"id":16008,"type":16008,"count":)" + std::to_string(fragments) + "}}");
    }
    /// Opens activity `id` of `type` with the hero text `heroId` and the activity type `group`.
    static void OpenActivity(int32_t id, int32_t type, const std::string& heroId, int32_t group) {
        JCActivityData row;
        row.id = id;
        row.open = true;
        // The activity type goes into the second slot; the first stays 0.
        row.function = {0, group};
        row.extraData = std::make_shared<JCActivityDataEx>();
        // The type is kept as text in the extra data, hence the conversion from the number.
        row.extraData->type = std::to_string(type);
        row.extraData->heroId = heroId;
        std::vector<JCActivityData> rows;
        // InitConfigFromServer takes a whole list, so the rows already known are copied and handed
        // over again with the new one. Opening activity 2 therefore passes activities 1 and 2
        // together.
        for (const auto& [key, kept] : ActivityMgr::Instance()->ServerActivity()) {
            (void)key;
            rows.push_back(kept);
        }
        rows.push_back(row);
        // A fatal failure here returns from this helper only; SetUp would carry on with its next
        // call, and the test would still be marked as failed.
        ASSERT_TRUE(ActivityMgr::Instance()->InitConfigFromServer(rows));
    }
    // A slider that is not linked reads as -1, which lies outside the 0 to 1 range the tests
    // expect, so the comparison fails instead of following a null pointer.
    static float Value(const eng::Slider* s) { return s ? s->value() : -1.0f; }
};

TEST_F(UIHeroLotHonorTest, TodaysCountTakesFiveDrawsAsFiveAndTheGuaranteeNeverGoesBelowZero) {
    LotteryMgr& lottery = *LotteryMgr::Instance();
    // The counts are kept per pool id and weighted when shown: two draws of 1303 and one of 1301
    // give 3, and the single purchase of 1304 stands for five draws, so the text reads 3 + 5 = 8.
    lottery.AddTodayCountFromType(1303);
    lottery.AddTodayCountFromType(1303);
    lottery.AddTodayCountFromType(1301);
    lottery.AddTodayCountFromType(1304);
    UIHeroLotHonor* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page->txtLotTimes), "drawn 8");
    EXPECT_EQ(TextOf(page->txtRTMust), "80 more to a sure hero") << "no counter";
    // The counter's key ends in the pool group, 130. With 90 draws against a guarantee of 80 the
    // difference would be -10, which the page has to show as 0.
    SetVar("lot_g_130", 90, Now());
    // Setting the variable does not touch the page; this call makes it read the counter again.
    page->RefreshPrice();
    EXPECT_EQ(TextOf(page->txtRTMust), "0 more to a sure hero");
    // The limited pool 4 is in the table, yet its sale group stays hidden and the single-draw
    // group shows in its place.
    EXPECT_FALSE(Shown(page->goSale));
    EXPECT_TRUE(Shown(page->goSingle));
    EXPECT_FALSE(Shown(page->txtOwned));
    // The id comes from the hero text of activity 1, "6008", turned into a number.
    EXPECT_EQ(page->heroID(), 6008);
    EXPECT_EQ(page->heroPitchID(), kFragment);
    EXPECT_EQ(TextOf(page->txtHeroName), "Rook");
}

TEST_F(UIHeroLotHonorTest, TheOwnTicketPoolIsDrawnFirstUnreportedThenTheCreditPoolReported) {
    Player(1000, 1, 0);
    UIHeroLotHonor* page = Page();
    ASSERT_NE(page, nullptr);
    // One ticket covers pool 1303 (1 ticket) but not 1304 (5 tickets). The single button therefore
    // shows the ticket price, while the five button falls back to the credit price of 1302, even
    // though 1000 credits cannot pay it.
    EXPECT_EQ(TextOf(page->txtSinglePrice), "1");
    EXPECT_EQ(TextOf(page->txtFivePrice), "2800");
    // Taken as a baseline, so the checks below count just the reports made by this test's draws.
    const int reported = ReportedDraws();
    ASSERT_TRUE(ui.Click("btnSingle"));
    ASSERT_TRUE(net.Pump([&] { return Successes() == 1; }));
    EXPECT_EQ(net.Body("game.lottery"), R"({"id":1303,"times":1})") << "1303 even though 1301 could be paid";
    EXPECT_EQ(ReportedDraws(), reported);
    EXPECT_EQ(UIPopupReward::LightID(), kFragment) << "the reward marks the featured hero's fragment";
    EXPECT_EQ(TextOf(page->txtLotTimes), "drawn 1");
    // The reward pop-up covers the page until the player taps it away: a first tap ends its reveal, the next
    // closes it.
    const auto rewardShown = [] {
        const CGameUI* reward = CUIManager::Current()->Get("UIPopupReward");
        return reward && reward->IsShow();
    };
    ASSERT_TRUE(net.Pump(rewardShown));
    // Two taps should be enough. The limit of three ends the loop if the pop-up never closes, and
    // the check after it then reports the problem.
    for (int tap = 0; tap < 3 && rewardShown(); ++tap) {
        ASSERT_TRUE(ui.Click("UIPopupReward/imgMask"));
        h.RunFor(1);  // the reveal comes to its end
    }
    EXPECT_FALSE(rewardShown());

    Player(1000, 0, 0);
    ASSERT_TRUE(ui.Click("btnSingle"));
    // The server refuses this draw, so the number of successes stays at 1 and cannot be waited
    // for. The wait is for the request to be answered instead.
    ASSERT_TRUE(net.Pump([&] { return !Waiting("game.lottery"); }));
    // The index counts from 0, so 1 is the second lottery request of this test; without an index
    // the first one is read.
    EXPECT_EQ(net.Body("game.lottery", 1), R"({"id":1301,"times":1})");
    // The refused draw is reported all the same: what counts is that it was to be paid with
    // credits, not how the server answered.
    EXPECT_EQ(ReportedDraws(), reported + 1);
    EXPECT_EQ(UIPopupTips::tips(), "T:error_tips_1234");
    EXPECT_EQ(TextOf(page->txtLotTimes), "drawn 1") << "a refused draw refreshes nothing";

    // Neither: the recommendation for the credit pool's cost, whose paid answer draws once.
    ASSERT_TRUE(ui.Click("btnFive"));
    const FakeDialogs::Call* rec = Last("recommend");
    ASSERT_NE(rec, nullptr);
    ASSERT_TRUE(rec->item);
    EXPECT_EQ(rec->item->number, 2800);
    // Held as a copy of its own, so running it later does not depend on the recorded call that
    // `rec` points at.
    const auto retry = rec->done;
    // The login stands for a completed purchase: 3000 credits now cover the 2800 of pool 1302.
    // Calling `retry` is the recommendation's paid answer, which repeats the draw without another
    // click.
    Player(3000, 0, 0);
    retry();
    ASSERT_TRUE(net.Pump([&] { return Successes() == 2; }));
    EXPECT_EQ(net.Body("game.lottery", 2), R"({"id":1302,"times":1})");
    // The ticket draw counted 1 and this one counts 5, giving 6; the refused draw between them
    // added nothing.
    EXPECT_EQ(TextOf(page->txtLotTimes), "drawn 6");
}

TEST_F(UIHeroLotHonorTest, TheSaleButtonDrawsTheLimitedPoolAtItsDiscount) {
    // Exactly the discounted price and less than the full cost of 200, so the draw goes out only
    // if the page checks the credits against the discount.
    Player(150, 0, 0);
    UIHeroLotHonor* page = Page();
    ASSERT_NE(page, nullptr);
    const int reported = ReportedDraws();
    ASSERT_TRUE(page->goSale);
    page->OnClickScale();  // the sale group never shows on this page
    ASSERT_TRUE(net.Pump([&] { return Successes() == 1; }));
    EXPECT_EQ(net.Body("game.lottery"), R"({"id":4,"times":1})");
    EXPECT_EQ(ReportedDraws(), reported + 1);
}

TEST_F(UIHeroLotHonorTest, HeldFragmentsAtTheNeedShowTheEffectAndOpenTheFragmentDetails) {
    Player(0, 0, 99);
    UIHeroLotHonor* page = Page();
    ASSERT_NE(page, nullptr);
    // No composition row for hero 6008 is in the shop table here, so the page falls back to its
    // fixed need, which the next line shows to be 100.
    EXPECT_EQ(page->mergeNeedCnt(), UIHeroLotHonor::kNeedWithoutCost);
    EXPECT_EQ(TextOf(page->txtProgress), "99/100");
    EXPECT_FLOAT_EQ(Value(page->sliderPatch), 0.99f);
    EXPECT_FALSE(Shown(page->imgAni));
    // The same press has two outcomes. Below the need it shows the fragment's description and
    // opens no dialog; at the need it opens the fragment details.
    ASSERT_TRUE(PressItem(page->uiPropItem));
    EXPECT_TRUE(Opened().empty());
    ASSERT_NE(UIPopItem::ShownPropData(), nullptr);
    EXPECT_EQ(UIPopItem::ShownPropData()->PropID(), kFragment);
    // The description closes on a tap on its mask.
    ASSERT_TRUE(Until([] { return UIPopItem::Instance() && UIPopItem::Instance()->IsShow(); }));
    ASSERT_TRUE(ui.Click(UIPopItem::Instance()->GameObject(), "goDescPop"));
    // The pop-up has to be gone before the item picture is pressed again below.
    ASSERT_TRUE(Until([] { return !UIPopItem::Instance()->IsShow(); }));

    // The need itself is enough: 100 of 100 turns the effect on and fills the bar, where 99 did
    // neither.
    Player(0, 0, 100);
    page->RefreshPrice();
    EXPECT_TRUE(Shown(page->imgAni));
    EXPECT_FLOAT_EQ(Value(page->sliderPatch), 1.0f);
    ASSERT_TRUE(PressItem(page->uiPropItem));
    // The whole list of opened dialogs is compared, which also confirms that the first press, at
    // 99 fragments, left nothing in it.
    EXPECT_EQ(Opened(), (std::vector<std::string>{"UIHeroFragmentDetails2"}));
    EXPECT_TRUE(Last("open")->needwait);
}

/// Hero 6008's composition row costs the parameter's fragments.
class UIHeroLotHonorComposeTest : public UIHeroLotHonorTest, public ::testing::WithParamInterface<int32_t> {
protected:
    std::string ComposedCost() override {
        // The row ties the hero to its need: the reward is hero 6008 and the cost is that hero's
        // fragment. GetParam() can be used here because the call comes from SetUp, when the
        // parameter is already set.
        return R"("1501": {"id": 1501, "group": 15, "cost": {"type": 1, "id": 16008, "number": )" +
               std::to_string(GetParam()) + R"(}, "rewards": [{"type": 8, "id": 6008, "number": 1}]})";
    }
};

TEST_P(UIHeroLotHonorComposeTest, TheCompositionCostIsTheNeedAndZeroNeedsAHundred) {
    Player(0, 0, 40);
    UIHeroLotHonor* page = Page();
    ASSERT_NE(page, nullptr);
    // A cost of 0 must not become the need, since 40 fragments would then count as complete. It is
    // replaced by the same 100 that applies without a row.
    const int32_t need = GetParam() < 1 ? 100 : GetParam();
    EXPECT_EQ(page->mergeNeedCnt(), need);
    EXPECT_EQ(TextOf(page->txtProgress), "40/" + std::to_string(need));
    EXPECT_EQ(Shown(page->imgAni), 40 >= need);
}

// With 40 fragments held, the values cover the three situations: 0 gives "40/100" without the
// effect, 40 gives "40/40" with it, and 60 gives "40/60" without it.
INSTANTIATE_TEST_SUITE_P(Costs, UIHeroLotHonorComposeTest, ::testing::Values(0, 40, 60));

TEST_F(UIHeroLotHonorTest, TheTiersAreSortedMadeOnceAndFillTheBarBetweenThresholds) {
    UIHeroLotHonor* page = Page();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->taskGDs());
    ASSERT_EQ(page->awdItems().size(), 3u);
    EXPECT_FALSE(page->awardTemplate->GameObject().ActiveSelf()) << "the template hides";
    // Ascending, while the quest table lists the tiers as 60, 10, 30, so the page cannot pass by
    // keeping the table's order.
    const int32_t thresholds[] = {10, 30, 60};
    for (size_t i = 0; i < 3; ++i) {
        UIHeroLotHonorAwardItem* cell = page->awdItems()[i].get();
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->GameObject().ActiveSelf());
        EXPECT_EQ(TextOf(cell->txtProc.get()), std::to_string(thresholds[i]));
    }
    EXPECT_EQ(TextOf(page->txtQuestProc), "20");
    // Each of the three tiers owns a third of the bar, whatever the distance between thresholds.
    // At 20 the first third is full and the second is half full, (20 - 10) / (30 - 10), so the
    // value is 1/3 + 1/6 = 0.5.
    EXPECT_FLOAT_EQ(Value(page->sliderQuest), 0.5f);

    // A second showing only refreshes the cells it made.
    const auto before = page->awdItems();
    // Hiding and showing again runs the page's showing a second time. The pointers are compared
    // with the copied list below, because a rebuilt set of cells would also number three.
    page->GameObject().SetActive(false);
    page->GameObject().SetActive(true);
    ASSERT_EQ(page->awdItems().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(page->awdItems()[i].get(), before[i].get());
    }

    // A quest update refreshes the tiers only: the player reached 60.
    for (const TaskGroupPtr& g : *page->taskGDs()) {
        // The progress is written straight into the tasks the page holds, and 60 is the last
        // threshold, so all three thirds of the bar fill up.
        g->CurShowTask()->progress = 60;
    }
    // Raises today's count to 1 without a price refresh. If the quest update refreshed more than
    // the tiers, the text at the end would read "drawn 1".
    LotteryMgr::Instance()->AddTodayCountFromType(1301);
    CEventManager::FireEvent(EventSender(nullptr), CEvent::TaskUpdate{});
    EXPECT_FLOAT_EQ(Value(page->sliderQuest), 1.0f);
    EXPECT_EQ(TextOf(page->txtQuestProc), "60");
    EXPECT_EQ(TextOf(page->txtLotTimes), "drawn 0") << "the prices and counters wait for the next showing";
}

TEST_F(UIHeroLotHonorTest, EachTierShowsItsStateAndOnlyTheReachedOneClaims) {
    UIHeroLotHonor* page = Page();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->awdItems().size(), 3u);
    auto ahead = std::make_shared<eng::Sprite>();
    auto reached = std::make_shared<eng::Sprite>();
    const eng::Color normal{1, 1, 1, 1};
    const eng::Color claimable{0, 1, 0, 1};
    for (const auto& cell : page->awdItems()) {
        // Index 0 is the look of a tier still ahead or an arrow at rest, index 1 that of a reached
        // tier or a claimable arrow. Two separate sprite objects let the checks tell the
        // backgrounds apart by pointer.
        cell->sprBg = {ahead, reached};
        cell->colArrow = {normal, claimable};
        // The cells drew their state when the page came up, before these values were set, so each
        // has to apply it again.
        cell->RefreshState();
    }
    struct Case {
        const char* name;
        const eng::SpritePtr* bg;
        eng::Color arrow;
        bool effect;
        bool got;
    };
    // Claimed and claimable tiers share the reached background. What separates them is the arrow
    // colour, the effect and the claimed mark, so the table checks all four together.
    const Case cases[] = {{"claimed", &reached, normal, false, true},
                          {"claimable", &reached, claimable, true, false},
                          {"running", &ahead, normal, false, false}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].name);
        UIHeroLotHonorAwardItem* cell = page->awdItems()[i].get();
        ASSERT_TRUE(cell->imgBg.get());
        EXPECT_EQ(cell->imgBg->sprite(), *cases[i].bg);
        ASSERT_TRUE(cell->imgArrow.get());
        EXPECT_EQ(cell->imgArrow->color(), cases[i].arrow);
        EXPECT_EQ(Shown(cell->goAni.get()), cases[i].effect);
        EXPECT_EQ(Shown(cell->goGot.get()), cases[i].got);
    }
    // The claimed and the running tier answer a press with the award's description; no claim may
    // leave for either of them.
    ASSERT_TRUE(PressItem(page->awdItems()[0]->prop.get()));
    ASSERT_TRUE(PressItem(page->awdItems()[2]->prop.get()));
    EXPECT_EQ(net.Sent("game.receiveQuestReward"), 0u);
    ASSERT_NE(UIPopItem::ShownPropData(), nullptr) << "the award's description";
    EXPECT_EQ(UIPopItem::ShownPropData()->PropID(), 16010);
    ASSERT_TRUE(PressItem(page->awdItems()[1]->prop.get()));
    // The server's quest push marks the tier claimed; the quest update refreshes the tiers.
    ASSERT_TRUE(net.Pump([&] { return Shown(page->awdItems()[1]->goGot.get()); }));
    // Exactly one claim was sent in the whole test, which confirms that the two earlier presses
    // sent none even later on.
    EXPECT_EQ(net.Sent("game.receiveQuestReward"), 1u);
    EXPECT_EQ(net.Body("game.receiveQuestReward"), R"({"questId":42002})");
    EXPECT_FALSE(Shown(page->awdItems()[1]->goAni.get()));
    EXPECT_EQ(page->awdItems()[1]->imgArrow->color(), normal);
    // The refresh after the claim reused the existing cells instead of adding a second set.
    EXPECT_EQ(page->awdItems().size(), 3u);
}

TEST_F(UIHeroLotHonorTest, ThePreviewShowsANotOwnedCopyOfTheFeaturedHero) {
    UIHeroLotHonor* page = Page();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(ui.Click("btnPreview"));
    const FakeDialogs::Call* open = Last("open");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->texts.front(), "UIHeroBookDetails");
    EXPECT_TRUE(open->needwait);
    ASSERT_TRUE(open->context);
    // The pointer form of any_cast gives null when the stored type differs, so a wrong content
    // type fails the next assertion instead of throwing. The stored type has to be exactly this
    // shared pointer.
    const auto* hero = std::any_cast<std::shared_ptr<HeroData>>(&open->context->customContex);
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(*hero, nullptr);
    EXPECT_EQ((*hero)->LocalCfg()->id, 6008);
    EXPECT_EQ((*hero)->IsOwn(), 0);
    // The dialog gets the page's own preview object, not a second copy, and the next click must
    // hand out that same object again.
    EXPECT_EQ(page->tmpHD(), *hero);
    ASSERT_TRUE(ui.Click("btnPreview"));
    EXPECT_EQ(page->tmpHD(), *hero) << "kept while the featured hero stays";
}

TEST_F(UIHeroLotHonorTest, AReplyAfterThePageIsGoneDoesNothing) {
    Player(1000, 1, 0);
    UIHeroLotHonor* page = Page();
    ASSERT_NE(page, nullptr);
    // The click sends the request, and nothing is pumped before the page is disposed of, so the
    // reply arrives when its page no longer exists.
    ASSERT_TRUE(ui.Click("btnSingle"));
    host->Dispose();
    h.Frame();
    ASSERT_TRUE(net.Pump([&] { return !Waiting("game.lottery"); }));
    // Some extra time after the reply, so that a delayed effect of it would show up in the checks
    // below.
    Run(0.5);
    EXPECT_EQ(Successes(), 0u);
    // With a living page the same draw raises the count to 1; here the reply must leave it
    // untouched.
    EXPECT_EQ(LotteryMgr::Instance()->GetTodayCountFromType(1303), 0);
}

TEST_F(UIHeroLotHonorTest, TheCellsBackgroundsAndArrowColoursAreLayoutValuesThatClonesKeep) {
    auto ahead = std::make_shared<eng::Sprite>();
    ahead->name = "tier_ahead";
    auto reached = std::make_shared<eng::Sprite>();
    reached->name = "tier_reached";
    // Maps the two names in the layout to the sprite objects made above, so the checks can compare
    // pointers; other names resolve to null.
    eng::UiAssets::Current()->SetSpriteResolver([&](std::string_view n) -> eng::SpritePtr {
        return n == "tier_ahead" ? ahead : n == "tier_reached" ? reached : nullptr;
    });
    // The alpha of 0.5 differs from the usual 1, so the test notices if the fourth colour value is
    // ignored or lost in cloning.
    auto tree = eng::ParseLayout(R"({"name": "Cell", "components": [{"type": "UIHeroLotHonorAwardItem", "fields": {
        "sprBg": ["tier_ahead", "tier_reached"], "colArrow": [[1, 1, 1, 1], [0, 1, 0, 0.5]]}}]})");
    ASSERT_TRUE(tree) << tree.error();
    std::vector<std::string> problems;
    eng::SceneObject* root = eng::LayoutBuilder::Build(*tree, canvas, &problems);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    eng::SceneObject* copy = eng::Instantiate(*root, &canvas->transform());
    // The original and its clone go through the same checks, because the page makes its tier cells
    // from a template and the values have to survive that.
    for (eng::SceneObject* o : {root, copy}) {
        auto* cell = o->GetComponent<UIHeroLotHonorAwardItem>();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->sprBg[0], ahead);
        EXPECT_EQ(cell->sprBg[1], reached);
        EXPECT_EQ(cell->colArrow[0], (eng::Color{1, 1, 1, 1}));
        EXPECT_EQ(cell->colArrow[1], (eng::Color{0, 1, 0, 0.5f}));
    }
}

/// Two more tiers at 30: four groups, three of them at one threshold.
class UIHeroLotHonorEqualTiersTest : public UIHeroLotHonorTest {
protected:
    std::string Quests() override {
        std::string q = kQuests;
        // The two characters removed close the "quest" object and the document. The text then ends
        // with the last row's own braces, so more rows can follow after a comma, and the appended
        // text closes both again.
        q.resize(q.size() - 2);  // drop the closing braces
        return q + R"(,
    "42005": {"id": 42005, "groupId": 21006, "progress": 30, "extraData": {"subGroup": "5", "index": "1"}},
    "42004": {"id": 42004, "groupId": 21006, "progress": 30, "extraData": {"subGroup": "4", "index": "1"}}}})";
    }
};

TEST_F(UIHeroLotHonorEqualTiersTest, EqualThresholdsKeepTheOrderTheGroupsWereBuiltIn) {
    // The login in SetUp names three quests only, so the player logs in again with all five and
    // the groups are rebuilt before the page is made.
    LogIn(R"("user":{"credits":0},"quests":{
        "42001":{"id":42001,"group":21006,"state":2,"progress":20},
        "42005":{"id":42005,"group":21006,"state":0,"progress":20},
        "42002":{"id":42002,"group":21006,"state":1,"progress":20},
        "42004":{"id":42004,"group":21006,"state":0,"progress":20},
        "42003":{"id":42003,"group":21006,"state":0,"progress":20}})",
          false);
    TaskMgr::Instance()->Clear();
    TaskMgr::Instance()->InitConfig();
    // The expected order is read from TaskMgr rather than written down, so the test demands only
    // that sorting by threshold leaves equal tiers in their built order, whatever that order is.
    const TaskGroupList* built = TaskMgr::Instance()->GetTaskListGroupData(kHonorGroup);
    ASSERT_NE(built, nullptr);
    std::vector<int32_t> builtAtThirty;
    for (const TaskGroupPtr& g : *built) {
        if (g->CurShowTask()->CfgData()->progress == 30) {
            builtAtThirty.push_back(g->CurShowTask()->id);
        }
    }
    ASSERT_EQ(builtAtThirty.size(), 3u);
    UIHeroLotHonor* page = Page();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->taskGDs());
    std::vector<int32_t> shown;
    for (const TaskGroupPtr& g : *page->taskGDs()) {
        shown.push_back(g->CurShowTask()->id);
    }
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown.front(), 42001);
    // Positions 1 to 3 hold the tiers at 30, between the tier at 10 and the one at 60; the end
    // iterator at 4 is not included.
    EXPECT_EQ((std::vector<int32_t>(shown.begin() + 1, shown.begin() + 4)), builtAtThirty);
    EXPECT_EQ(shown.back(), 42003);
    // 20 of the way from 10 to the first 30: one fifth, then half of the next fifth.
    EXPECT_FLOAT_EQ(Value(page->sliderQuest), 0.3f);
}

TEST_F(UIHeroLotHonorTest, TheInformationOpensThePoolsContentForTheHonorTab) {
    ASSERT_NE(Page(), nullptr);
    ASSERT_TRUE(ui.Click("btnInfo"));
    const FakeDialogs::Call* open = Last("open");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->texts.front(), "UIHeroLotInfo");
    // Unlike the hero preview, this dialog opens without the wait flag.
    EXPECT_FALSE(open->needwait);
    ASSERT_TRUE(open->context);
    EXPECT_EQ(open->context->funcID, UIHeroLotHonor::kInfoFuncID);
}

/// No honor pools, no pool 4 and neither activity open.
class UIHeroLotHonorNoRowsTest : public RecruitTest {
protected:
    // Derives from the plain recruit fixture on purpose of content: just the standard rows are
    // loaded, and there is no honor login, quest table or activity.
    void SetUp() override { StartOn(kStandardRows, "hero-recruit-pools.json"); }
};

TEST_F(UIHeroLotHonorNoRowsTest, WithoutRowsAndActivitiesThePageStaysInert) {
    auto* page = Attach<UIHeroLotHonor>("UIHeroLotHonor");
    ASSERT_NE(page, nullptr);
    // Without the hero activity there is no featured hero, and 0 stands for none.
    EXPECT_EQ(page->heroID(), 0);
    EXPECT_FALSE(page->taskGDs());
    EXPECT_TRUE(page->awdItems().empty());
    ASSERT_TRUE(ui.Click("btnSingle"));
    ASSERT_TRUE(ui.Click("btnFive"));
    // The handler is called directly, since the sale group is hidden on this page and offers
    // nothing to click.
    page->OnClickScale();
    ASSERT_TRUE(ui.Click("btnPreview"));
    page->OnClickHeroPatch();
    EXPECT_FALSE(Waiting("game.lottery"));
    EXPECT_TRUE(dialogs->calls.empty()) << "no purchase, preview or fragment dialog";
}

}  // namespace
}  // namespace wendle::test
