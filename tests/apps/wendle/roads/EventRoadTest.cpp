// The event roads as a player walks them (the activity center, daily sign-in, festival, labour day, new year, the
// returning player, treasure hunt, first purchase, the limited store, the timed commander event and the quests): each
// road's transcript, twice.
#include <cstddef>
#include <future>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apps/wendle/ProgramRun.h"

namespace wendle::test {
namespace {

// The first-purchase road buys the offer the hall's face sequence opened: its price label, the order and its reply,
// the host's store call, the charge push, the claim button the quest push makes, the claim and the offer closing;
// the order id and the notify address never show. The same lines on a second run.
TEST(WendleProgramTest, TheFirstPurchaseRoadBuysAndClaimsTheOfferOfTheHallsFace) {
    const std::vector<std::string> transcript = {
        "road first-purchase: face UIFirstPayDialog: Buy now 4.99USD",
        "road first-purchase: press UIFirstPayDialog/btnPurchase1",
        R"(road first-purchase: -> game.createChargeOrder {"productId":1})",
        "road first-purchase: <- game.createChargeOrder code 0",
        "road first-purchase: host: doPay(<text>)",
        "road first-purchase: <- ntf.charge",
        "road first-purchase: first pay: claim ready: Claim",
        "road first-purchase: press UIFirstPayDialog/btnPurchase1",
        R"(road first-purchase: -> game.receiveQuestReward {"questId":100501})",
        "road first-purchase: <- game.receiveQuestReward code 0",
        "road first-purchase: first pay: closed"};
    for (size_t run = 0; run < 2; ++run) {
        const ProgramRun road = RunWendle({"--road", "first-purchase", "--seconds", kLoginRunSeconds});
        ExpectRoadTranscript(road, transcript, run);
        for (const char* secret : {"FP-0001", "pay.invalid"}) {
            EXPECT_EQ(Find(road.output, secret), std::string::npos) << secret << "\n" << road.output;
        }
    }
}

// The activity-list road: past the month card's arrival pop-up, the hall's activity list shows a button per open
// activity of its child functions, the level rewards first by their order; the pay event's button asks for its tasks
// and opens nothing, the level rewards' opens their dialog with the three level tasks; the activity panel's pay-event
// button opens the pay event chosen on the list with its two tasks; the recharge hero dialog opens from its own button.
// The same lines on a second run.
TEST(WendleProgramTest, TheActivityListRoadOpensTheLevelRewardsThePayEventAndTheRechargeHeroDialog) {
    const std::vector<std::string> transcript = {
        "road activity-list: press UIFaceMonthCard/btnClose",
        "road activity-list: press goRoot/goTopRight/_goActivityContent/#1/_btnActivity \"Activities\"",
        "road activity-list: open UIActiveCenter",
        "road activity-list: activity list: 1001 Level rewards, 10001 Top-up event",
        "road activity-list: press UIActiveCenter/goContent/#1/_btnActivity \"Top-up event\"",
        R"(road activity-list: -> game.getQuestConfig {"group":10001})",
        "road activity-list: <- game.getQuestConfig code 0",
        "road activity-list: press UIActiveCenter/goContent/#0/_btnActivity \"Level rewards\"",
        "road activity-list: open UILevelRewardDialog",
        "road activity-list: level rewards: 3 rows",
        "road activity-list: press UILevelRewardDialog/btnReturn",
        "road activity-list: press UIActiveCenter/btnClose",
        "road activity-list: press goRoot/goBotRightUp/_goActivityContent/#0/_btnActivity \"Activity panel\"",
        "road activity-list: open UIActivityTempDialog",
        "road activity-list: press UIActivityTempDialog/btn14",
        "road activity-list: open UIPayEventDialog",
        "road activity-list: pay event: 2 rows",
        "road activity-list: press UIPayEventDialog/btnReturn",
        "road activity-list: press UIActivityTempDialog/btnClose",
        "road activity-list: press goRoot/goBotRight/_goActivityContent/#1/_btnActivity \"Recharge hero\"",
        "road activity-list: open UIRechargeHeroDialog",
        "road activity-list: press UIRechargeHeroDialog/btnClose"};
    for (size_t run = 0; run < 2; ++run) {
        const ProgramRun road = RunWendle({"--road", "activity-list", "--seconds", kLoginRunSeconds});
        ExpectRoadTranscript(road, transcript, run);
        EXPECT_EQ(Find(road.output, "[WARN]"), std::string::npos) << road.output;
    }
}

// The ranking-event road: past the month card's arrival pop-up and, after them, the running offer's own pop-up, the
// event's hall button shows while its first stage runs and opens its dialog, which shows once both sides are filled:
// the first stage's name, its two display rewards and its two score tasks, and the one total-ranking reward; the left
// panel's total ranking lists its hundred places, and the stage panel's rules button opens the stage's score rules;
// then the trigger gifts' button, shown while the offer runs, opens its card. The same lines on a second run.
TEST(WendleProgramTest, TheRankingEventRoadOpensTheEventItsRankingItsScoreRulesAndTheTriggerGifts) {
    const std::vector<std::string> transcript = {
        "road ranking-event: press UIFaceMonthCard/btnClose",
        "road ranking-event: press UIPopTriggerGift/btnClose",
        "road ranking-event: press goRoot/goTopRight/_goActivityContent/#1/_btnActivity \"Ranking event\"",
        "road ranking-event: open UIOnRankActivity",
        "road ranking-event: event: stage 1, Stage one, 2 rewards, 2 tasks; total rewards 1",
        "road ranking-event: press UIOnRankActivity/goLeftPanel/_btnTotalRankList",
        "road ranking-event: open UIOnRankResultList",
        "road ranking-event: total ranking: 100 rows",
        "road ranking-event: press UIOnRankResultList/btnClose",
        "road ranking-event: press UIOnRankActivity/goStagePanel/_btnDetail",
        "road ranking-event: open UIStageScoreList",
        "road ranking-event: press UIStageScoreList/btnClose",
        "road ranking-event: press UIOnRankActivity/btnClose",
        "road ranking-event: press goRoot/goBotRight/_goActivityContent/#0/_btnActivity \"Offers\"",
        "road ranking-event: open UITriggerGift",
        "road ranking-event: trigger gifts: 1 cards",
        "road ranking-event: press UITriggerGift/imgMask"};
    for (size_t run = 0; run < 2; ++run) {
        const ProgramRun road = RunWendle({"--road", "ranking-event", "--seconds", kLoginRunSeconds});
        ExpectRoadTranscript(road, transcript, run);
        EXPECT_EQ(Find(road.output, "[WARN]"), std::string::npos) << road.output;
    }
}

// The ranking-event-end road: the player meets the event in its final stage, the four ranked stages over; the hall
// button still shows and opens the dialog, whose right side is the end panel: drawn once the five rankings are in
// (the server answers each rank type with its own place), it lists the four stages in order with the player's place
// and score in each (no place in the fourth: 0), the place and score of the total ranking and its one reward. The same
// lines on a second run.
TEST(WendleProgramTest, TheRankingEventEndRoadShowsTheFinalStagesResults) {
    const std::vector<std::string> transcript = {
        "road ranking-event-end: press UIFaceMonthCard/btnClose",
        "road ranking-event-end: press goRoot/goTopRight/_goActivityContent/#1/_btnActivity \"Ranking event\"",
        "road ranking-event-end: open UIOnRankActivity",
        "road ranking-event-end: end: Stage one 5 2100 | Stage two 12 1800 | Stage three 1 3400 | Stage four 0 0; "
        "Place: 7, Score: 7300; total rewards 1",
        "road ranking-event-end: press UIOnRankActivity/btnClose"};
    for (size_t run = 0; run < 2; ++run) {
        const ProgramRun road = RunWendle({"--road", "ranking-event-end", "--seconds", kLoginRunSeconds});
        ExpectRoadTranscript(road, transcript, run);
        EXPECT_EQ(Find(road.output, "[WARN]"), std::string::npos) << road.output;
    }
}

// The event-gifts road: past the month card's arrival pop-up, the hall's buttons of the running events open the
// dialogs their function rows name: the chained gift packs with their three packs in two rows, the Christmas event
// with a tab per sub-activity, each pressed showing its page (daily tasks, other tasks, the draw, the fight), and the
// purple wish with its places of the final reward's players, padded. The same lines on a second run.
TEST(WendleProgramTest, TheEventGiftsRoadOpensTheChainedGiftsChristmasAndThePurpleWish) {
    const std::vector<std::string> transcript = {
        "road event-gifts: press UIFaceMonthCard/btnClose",
        "road event-gifts: press goRoot/goTopRight/_goActivityContent/#1/_btnActivity \"Chained gifts\"",
        "road event-gifts: open UIActLinkGift",
        "road event-gifts: chained gifts: 2 rows",
        "road event-gifts: press UIActLinkGift/btnClose",
        "road event-gifts: press goRoot/goBotRightUp/_goActivityContent/#0/_btnActivity \"Christmas\"",
        "road event-gifts: open UIChristmasDialog",
        "road event-gifts: Christmas: tabs Daily tasks, Other tasks, Draw, Fight; selected 0, its page shown",
        "road event-gifts: press UIChristmasDialog/goTab/#1 \"Other tasks\"",
        "road event-gifts: Christmas: tabs Daily tasks, Other tasks, Draw, Fight; selected 1, its page shown",
        "road event-gifts: press UIChristmasDialog/goTab/#2 \"Draw\"",
        "road event-gifts: Christmas: tabs Daily tasks, Other tasks, Draw, Fight; selected 2, its page shown",
        "road event-gifts: press UIChristmasDialog/goTab/#3 \"Fight\"",
        "road event-gifts: Christmas: tabs Daily tasks, Other tasks, Draw, Fight; selected 3, its page shown",
        "road event-gifts: press UIChristmasDialog/btnClose",
        "road event-gifts: press goRoot/goBotRight/_goActivityContent/#0/_btnActivity \"Purple wish\"",
        "road event-gifts: open UIPurpleWishDialog",
        "road event-gifts: purple wish: 7 places",
        "road event-gifts: press UIPurpleWishDialog/btnClose"};
    for (size_t run = 0; run < 2; ++run) {
        const ProgramRun road = RunWendle({"--road", "event-gifts", "--seconds", kLoginRunSeconds});
        ExpectRoadTranscript(road, transcript, run);
        EXPECT_EQ(Find(road.output, "[WARN]"), std::string::npos) << road.output;
    }
}

// The limited-store road, past the month card's arrival pop-up, opens the store from its button on the hall's activity
// list, one button for the two limited offers: its tabs (the ended one hidden), the first tab's request and rows in
// their order with states and quotas, the confirmation of the first row's buy, the purchase and its reply, the tip and
// the row bought up after the push. The same lines on a second run.
TEST(WendleProgramTest, TheLimitedStoreRoadListsTheTabsAndRowsAndBuysTheFirstRow) {
    const std::vector<std::string> transcript = {
        "road limited-store: press UIFaceMonthCard/btnClose",
        "road limited-store: press goRoot/goTopRight/_goActivityContent/#1/_btnActivity \"Activities\"",
        "road limited-store: open UIActiveCenter",
        "road limited-store: press UIActiveCenter/goContent/UIActivityButton(Clone)/_btnActivity",
        "road limited-store: open UILimitStoreDialog",
        R"(road limited-store: -> game.getShopConfig {"group":601})",
        "road limited-store: tabs: Weekend deals shown, Last week's deals hidden; selected 0",
        "road limited-store: game.getShopConfig group 601 -> 3 rows",
        "road limited-store: row 101: state 0, Bought 0/1",
        "road limited-store: row 102: state 0, Bought 0",
        "road limited-store: row 103: state 1, Bought 1/1, Sold out",
        "road limited-store: press UILimitStoreDialog/scrollView/goContent/#0/_btnEmptyBuy \"Supply crate\"",
        "road limited-store: confirmation: Limited offer: Buy Supply crate for 40 credits?",
        "road limited-store: press UIPopupDialog/btn0",
        R"(road limited-store: -> game.shopPurchase {"num":1,"goodsId":101})",
        "road limited-store: <- game.shopPurchase code 0",
        "road limited-store: tip: Purchase complete",
        "road limited-store: row 101: state 2, Bought 1/1, Come back tomorrow"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "limited-store", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The timed-commander road, past the month card's arrival pop-up, opens the event from its tile on the new-year
// entrance, whose go button dispatches the tile's activity type: the shop request,
// each tab with its rows or card panel and its counters (the exchange items on the fifth, none on the card tabs), a
// blue card converted at random through the confirmation, and every whole green and blue unit dismantled. The same
// lines on a second run.
TEST(WendleProgramTest, TheTimedCommanderRoadPressesEachTabConvertsACardAndDismantlesUnits) {
    const std::vector<std::string> transcript = {
        "road timed-commander: press UIFaceMonthCard/btnClose",
        "road timed-commander: press goRoot/goBotLeft/_goActivityContent/#1/_btnActivity \"New Year\"",
        "road timed-commander: open UINewYearEntrance",
        "road timed-commander: press UINewYearEntrance/goLayout/Tile0/btnItem",
        "road timed-commander: press UINewYearEntrance/btnTrans/rectContent/btnGo",
        "road timed-commander: open UITimedCommanderStoreDialog",
        R"(road timed-commander: -> game.getShopConfig {"group":20303})",
        "road timed-commander: tab 1: rows 2001 2002; bar 0, 500",
        "road timed-commander: press UITimedCommanderStoreDialog/goTab/btnTab2",
        "road timed-commander: tab 2: rows 2003; bar 0, 500",
        "road timed-commander: press UITimedCommanderStoreDialog/goTab/btnTab3",
        "road timed-commander: tab 3: rows 2004; bar 0, 500",
        "road timed-commander: press UITimedCommanderStoreDialog/goTab/btnTab4",
        "road timed-commander: tab 4: no rows; bar 0, 500",
        "road timed-commander: press UITimedCommanderStoreDialog/goTab/btnTab5",
        "road timed-commander: tab 5: rows 2005; bar 7, 9",
        "road timed-commander: press UITimedCommanderStoreDialog/goTab/btnTab6",
        "road timed-commander: tab 6: conversion, 4 cards; bar hidden, hidden",
        "road timed-commander: press UITimedCommanderStoreDialog/goTab/btnTab7",
        "road timed-commander: tab 7: dismantling, 2 cards; bar hidden, hidden",
        "road timed-commander: press UITimedCommanderStoreDialog/goTab/btnTab6",
        "road timed-commander: press "
        "UITimedCommanderStoreDialog/goExchangeNode/goRightNode/ScrollViewItem/goContent/CommanderBookItemCell1/"
        "btnSlect",
        "road timed-commander: source 602, way 1, exchange ready",
        "road timed-commander: press UITimedCommanderStoreDialog/goExchangeNode/goRightNode/btnExchange",
        "road timed-commander: confirmation: card \"Assault commander\", button \"Confirm\"",
        "road timed-commander: press UITimeCommanderTipDialog/btn1",
        R"(road timed-commander: -> game.randomConvertHeroCard {"target_type":0,"source_id":602})",
        "road timed-commander: <- game.randomConvertHeroCard code 0: Card converted",
        "road timed-commander: source after: empty",
        "road timed-commander: press UITimedCommanderStoreDialog/goTab/btnTab7",
        "road timed-commander: press UITimedCommanderStoreDialog/goBreakNode/btnSort",
        "road timed-commander: press UITimedCommanderStoreDialog/goBreakNode/goSortList/btnAll",
        "road timed-commander: press UITimedCommanderStoreDialog/goBreakNode/btnSelect",
        "road timed-commander: picked: 601x2",
        "road timed-commander: press UITimedCommanderStoreDialog/goBreakNode/btnBraek",
        R"(road timed-commander: -> game.dismantleHeroCard {"data":[{"id":601,"count":2}]})",
        "road timed-commander: <- game.dismantleHeroCard code 0: Cards dismantled"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "timed-commander", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The treasure-hunt road first prints the hall's operation buttons: the rescue's tasks are done, so its button reads
// the fixed text with its dot, and its dialog offers the final reward; the claim refused with 1234 keeps the dialog,
// the one granted closes it and hides the button. Then it opens the board from the hall's dig button: a cell pressed
// before any wish opens the wish choice with its first treasure framed, the save goes out with it and the push
// redraws the board with the wish, then the second cell is dug and redrawn with its reward. The same lines on a
// second run.
TEST(WendleProgramTest, TheTreasureHuntRoadChoosesTheWishThenDigsACell) {
    const std::vector<std::string> transcript = {
        R"(road treasure-hunt: hall: dig shown, dot on)",
        R"(road treasure-hunt: operations: rescue shown, "Rescue now", dot on; defend target shown, "23:59:--", dot off)",
        "road treasure-hunt: press UIHallMain/btnOperationRescueBeauty",
        R"(road treasure-hunt: rescue -> dialog: "Win 1 battle, gather 5 times, train 3 troops and rescue 1 captive"; time 00:00:00; done 4 of 4; rescue ready)",
        "road treasure-hunt: press UIOperationRescueBeauty/btnRescue",
        R"(road treasure-hunt: -> game.receiveQuestReward {"questId":1404})",
        R"(road treasure-hunt: game.receiveQuestReward 1404 -> refused (code 1234), nothing shown)",
        "road treasure-hunt: press UIOperationRescueBeauty/btnRescue",
        R"(road treasure-hunt: -> game.receiveQuestReward {"questId":1404})",
        R"(road treasure-hunt: game.receiveQuestReward 1404 -> code 0)",
        R"(road treasure-hunt: operations: rescue hidden; defend target shown, "23:59:--", dot off)",
        "road treasure-hunt: press UIHallMain/btnShovel",
        R"(road treasure-hunt: board: "Depth 1", "Rich layer in 1"; cells: 1 ui_kd_bg_pz01, 2 ui_kd_bg_pz01, 3 ui_kd_bg_pz01, 4 ui_kd_bg_pz01, 5 ui_kd_bg_pz01, 6 ui_kd_bg_pz01; wish none; shovels 3; auto ui_kd_bt_zdwk_s)",
        "road treasure-hunt: press UIShovelDialog/goBoardLayout/Soil1/_btnSoil",
        R"(road treasure-hunt: wish -> choice: "Choose a wish", 2 treasures, framed 1)",
        "road treasure-hunt: press UIShovelChoiceDialog/btnConfirm",
        R"(road treasure-hunt: -> game.saveWishTreasure {"index":1})",
        R"(road treasure-hunt: game.saveWishTreasure 1 -> code 0)",
        R"(road treasure-hunt: board: "Depth 1", "Rich layer in 1"; cells: 1 ui_kd_bg_pz01, 2 ui_kd_bg_pz01, 3 ui_kd_bg_pz01, 4 ui_kd_bg_pz01, 5 ui_kd_bg_pz01, 6 ui_kd_bg_pz01; wish 1 item 10001; shovels 3; auto ui_kd_bt_zdwk_s)",
        "road treasure-hunt: press UIShovelDialog/goBoardLayout/Soil2/_btnSoil",
        R"(road treasure-hunt: -> game.huntTreasure {"index":2})",
        R"(road treasure-hunt: game.huntTreasure 2 -> 1 rewards)",
        R"(road treasure-hunt: board: "Depth 1", "Rich layer in 1"; cells: 1 ui_kd_bg_pz01, 2 item 10002, 3 ui_kd_bg_pz01, 4 ui_kd_bg_pz01, 5 ui_kd_bg_pz01, 6 ui_kd_bg_pz01; wish 1 item 10001; shovels 3; auto ui_kd_bt_zdwk_s)"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "treasure-hunt", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The activity-center road: the hall's activity button asks for the configs and their reply opens the center on its
// first class, whose feature tabs follow their order; the login pass page shows day 2's free award claimable, the
// claim answers and the server's push shows it claimed. The level rewards' tab lists a row per level group, the
// claimable one's claim answers and its push turns the label and greys the button. The second class shows a page
// per pay event: the first asks for its event's tasks at once, the second's tab for its own, lists the ready task
// first with its progress in hundredths, claims it with the rewards as a message and sorts it last once the push
// has rewarded it. The third class's tab leaves its locked feature out and its gift code page sends the typed code
// trimmed, the reply's rewards shown as the tip; back closes the center. The same transcript on a second run.
TEST(WendleProgramTest, TheActivityCenterRoadClaimsAPassDayALevelRewardAndAPayEventTaskAndExchangesAGiftCode) {
    const std::vector<std::string> transcript = {
        "road activity-center: press goRoot/goBotLeft/_goActivityContent/#0/_btnActivity \"Events center\"",
        "road activity-center: -> game.getActivityConfig {}",
        "road activity-center: configs: 1011 id 31, 1006 id 32, 1008 id 33, 10001 id 34, 20111 id 35",
        "road activity-center: classes: 0 shown, 1 shown, 2 shown; selected 0",
        "road activity-center: tabs of 10082: 10040 Login pass, 10094 Protection, 10033 Level rewards; selected 0",
        "road activity-center: pass: day 1 free Rewarded paid Locked/Locked, day 2 free Signed paid Locked/Locked",
        "road activity-center: press UIActLoginBP/svfPreferred/goPreferredList/#1/_btnNormal \"Day 2\"",
        "road activity-center: game.receivePassRewards day 2 -> code 0",
        "road activity-center: pass: day 1 free Rewarded paid Locked/Locked, day 2 free Rewarded paid Locked/Locked",
        "road activity-center: press UIActNewCenter/goContent/#2 \"Level rewards\"",
        "road activity-center: tabs of 10082: 10040 Login pass, 10094 Protection, 10033 Level rewards; selected 2",
        R"(road activity-center: level rewards: 10031 level 5 "Claimed" grey, 10032 level 7 "Claim", )"
        R"(10033 level 10 "Claim" grey)",
        "road activity-center: press UIActNewCenter/goContainer/UIActLevelReward/svfList/scrollContent/#1/btnClaim "
        "\"Claim\"",
        R"(road activity-center: -> game.receiveQuestReward {"questId":10032})",
        "road activity-center: game.receiveQuestReward -> code 0",
        R"(road activity-center: level rewards: 10031 level 5 "Claimed" grey, 10032 level 7 "Claimed" grey, )"
        R"(10033 level 10 "Claim" grey)",
        "road activity-center: press UIActNewCenter/goClassTabs/btnClass1",
        "road activity-center: classes: 0 shown, 1 shown, 2 shown; selected 1",
        "road activity-center: tabs of 10083: 10028 Spring sale (2d1h), 10029 Top-up feast (2d1h); selected 0",
        R"(road activity-center: -> game.getQuestConfig {"group":10001})",
        R"(road activity-center: pay event 10028: 100101 state 1 4/4 "Claim", 100102 state 0 1/4 "Top up")",
        "road activity-center: press UIActNewCenter/goContent/#1 \"Top-up feast\"",
        "road activity-center: tabs of 10083: 10028 Spring sale (2d1h), 10029 Top-up feast (2d1h); selected 1",
        R"(road activity-center: -> game.getQuestConfig {"group":20111})",
        R"(road activity-center: pay event 10029: 201102 state 1 (500.00/500.00) "Claim", )"
        R"(201101 state 0 (123.45/500.00) "Top up")",
        "road activity-center: press "
        "UIActNewCenter/goContainer/#0/svfScrollView/ScrollView/Viewport/Content/item_0/_btnClaim \"Claim\"",
        R"(road activity-center: -> game.receiveQuestReward {"questId":201102})",
        "road activity-center: game.receiveQuestReward -> code 0: Coins x100, Oil x5",
        R"(road activity-center: pay event 10029: 201101 state 0 (123.45/500.00) "Top up", )"
        R"(201102 state 2 (500.00/500.00) done)",
        "road activity-center: press UIActNewCenter/goClassTabs/btnClass2",
        "road activity-center: classes: 0 shown, 1 shown, 2 shown; selected 2",
        "road activity-center: tabs of 10084: 10093 Gift code; selected 0",
        "road activity-center: press UIActNewCenter/goContainer/UIActActivationCode/inputField",
        "road activity-center: type \" WENDLE5 \" into UIActNewCenter/goContainer/UIActActivationCode/inputField",
        "road activity-center: press UIActNewCenter/goContainer/UIActActivationCode/btnClaim",
        R"(road activity-center: -> game.cdkExchange {"code":"WENDLE5"})",
        "road activity-center: game.cdkExchange -> code 0: Oil x5",
        "road activity-center: press UIActNewCenter/btnBack",
        "road activity-center: center closed"};
    const auto runRoad = [] { return RunWendle({"--road", "activity-center", "--seconds", kLoginRunSeconds}, 120); };
    std::future<ProgramRun> second = std::async(std::launch::async, runRoad);
    const std::vector<ProgramRun> runs = {runRoad(), second.get()};
    for (size_t run = 0; run < runs.size(); ++run) {
        ExpectRoadTranscript(runs[run], transcript, run);
    }
}

// The daily-sign road: the hall's pop-ups show the month-card offer, then, once it is closed, the monthly calendar
// opened by name; today unsigned reads the sign label, the sign sends day 0 type 1, the variable's push before the
// reply greys the button; the close lets the pop-ups go on, the labour day's entry in the hall's corner opens its
// dialog, and its daily task tab lists the waiting task first, claims it from the row's button and sorts it last
// once the server's push has rewarded it. The same transcript on a second run.
TEST(WendleProgramTest, TheDailySignRoadSignsTodayOnTheHallsCalendarAndClaimsAnEventTask) {
    const std::vector<std::string> transcript = {
        "road daily-sign: press UIFaceMonthCard/btnClose",
        "road daily-sign: month-card pop-up closed",
        R"(road daily-sign: day 10: state 0; sign button "Sign in" on)",
        "road daily-sign: press UIDailySignDialog/btnSign",
        R"(road daily-sign: -> game.monthLoginSign {"type":1,"day":0})",
        "road daily-sign: game.monthLoginSign day 0 type 1 -> code 0",
        R"(road daily-sign: day 10: state 1; sign button "Signed today" off)",
        "road daily-sign: press UIDailySignDialog/btnClose",
        "road daily-sign: calendar closed",
        "road daily-sign: press goRoot/goBotLeft/_goActivityContent/#1/_btnActivity \"Labour Day\"",
        "road daily-sign: open UILaborDayDialog",
        "road daily-sign: press UILaborDayDialog/goTab/#1 \"Daily tasks\"",
        R"(road daily-sign: tasks of 20038: 2003801 state 1 "Claim", 2003802 state 0 "Go")",
        "road daily-sign: press "
        "UILaborDayDialog/UICommonDailyTask/_svfScrollView/svView/Viewport/Content/item_0/_btnTask",
        "road daily-sign: game.receiveQuestReward task 2003801 -> code 0",
        R"(road daily-sign: tasks of 20038: 2003802 state 0 "Go", 2003801 state 2 done)",
        "road daily-sign: press UILaborDayDialog/btnClose"};
    const auto runRoad = [] { return RunWendle({"--road", "daily-sign", "--seconds", kLoginRunSeconds}, 120); };
    std::future<ProgramRun> second = std::async(std::launch::async, runRoad);
    const std::vector<ProgramRun> runs = {runRoad(), second.get()};
    for (size_t run = 0; run < runs.size(); ++run) {
        ExpectRoadTranscript(runs[run], transcript, run);
    }
}

// The returning road: the event's configs unlock function 10067 after the login, whose manager opens the welcome
// pop-up with the rewards of "return_show"; its go button opens the event dialog with its five tabs, badges on the
// sign-in and pass tabs. Three days signed, the last yesterday: day 4's cell is ready with its button, which signs
// it, and the sign variable's push before the reply shows it taken; the final button stays grey. The pass at level
// 3 with level 3's free reward ready claims all, and the pass variable's push greys the claim-all button; the
// battle button sends the dialog to the task tab. The same transcript on a second run.
TEST(WendleProgramTest, TheReturningRoadFollowsThePopUpIntoTheEventSignsADayAndClaimsThePass) {
    const std::vector<std::string> transcript = {
        "road returning: pop-up rewards: 21:0 x1000, 61:0 x50",
        "road returning: press UIReturningPopUp/btnGo",
        "road returning: pop-up gone, UIReturning shown",
        "road returning: tabs: Welcome buff, Sign-in (dot), Tasks, Discount shop, Pass (dot); selected 0",
        "road returning: press UIReturning/goTab/#1 \"Sign-in\"",
        "road returning: day cells: Day 1 taken, Day 2 taken, Day 3 taken, Day 4 ready (button), Day 5 plain, Day 6 "
        "plain, Day 7 plain; final button grey",
        "road returning: press UIReturning/UIDailySign/goCell4/_btnGot",
        R"(road returning: -> game.normalLoginSign {"groupId":20402,"day":0,"type":1})",
        "road returning: game.normalLoginSign -> code 0",
        "road returning: day cells: Day 1 taken, Day 2 taken, Day 3 taken, Day 4 taken, Day 5 plain, Day 6 plain, Day "
        "7 plain; final button grey",
        "road returning: press UIReturning/goTab/#4 \"Pass\"",
        "road returning: pass: level 3, score 300/500, claim all live",
        "road returning: press UIReturning/UIPass/btnGetAward",
        R"(road returning: -> game.receiveBattlePassRewards {"rewardLevel":0,"passType":20405,"passLevel":0})",
        "road returning: game.receiveBattlePassRewards -> code 0",
        "road returning: press UIPopupReward/imgMask",
        "road returning: rewards shown: 1",
        "road returning: press UIPopupReward/imgMask",
        "road returning: pass: level 3, score 300/500, claim all grey",
        "road returning: press UIReturning/UIPass/btnBattle",
        "road returning: tabs: Welcome buff, Sign-in, Tasks, Discount shop, Pass; selected 2",
        "road returning: press UIReturning/btnClose",
        "road returning: UIReturning closed"};
    const auto runRoad = [] { return RunWendle({"--road", "returning", "--seconds", kLoginRunSeconds}, 120); };
    std::future<ProgramRun> second = std::async(std::launch::async, runRoad);
    const std::vector<ProgramRun> runs = {runRoad(), second.get()};
    for (size_t run = 0; run < runs.size(); ++run) {
        ExpectRoadTranscript(runs[run], transcript, run);
    }
}

// The quests road: the hall's quest icon opens the quest dialog on the chapter page with the main tab hidden (the
// main quests open from chapter 2); the claimable chapter quest is claimed with its rewards and shows claimed after
// the server's push; the chapter reward's reply brings chapter 2, whose card is closed, and the next chapter's quest
// is refused with the server's code and stays claimable. The same transcript on a second run.
TEST(WendleProgramTest, TheQuestsRoadClaimsAChapterQuestAndTheChapterReward) {
    const std::vector<std::string> transcript = {
        "road quests: press UIHallMain/goQuest/_btnQuest",
        "road quests: chapter 1 tab, main tab hidden: 4001 state 1, 4002 state 2; reward button on",
        "road quests: press UIQuestDialog/goChapterContent/#0/_btnTask \"X20\"",
        R"(road quests: -> game.receiveQuestReward {"questId":4001})",
        "road quests: game.receiveQuestReward 4001 -> code 0, rewards \"credits\" x20",
        "road quests: chapter 1 tab, main tab hidden: 4001 state 2, 4002 state 2; reward button on",
        "road quests: press UIQuestDialog/btnChapterReward",
        "road quests: -> game.receiveChapterAwards {}",
        "road quests: game.receiveChapterAwards -> code 0, reward \"credits\" x50",
        "road quests: chapter card: Chapter 2",
        "road quests: press UIQuestNextChapter/btnClose",
        "road quests: chapter 2 tab, main tab shown: 4003 state 1; reward button on",
        "road quests: press UIQuestDialog/goChapterContent/UIQuestItem(Clone)/_btnTask",
        R"(road quests: -> game.receiveQuestReward {"questId":4003})",
        "road quests: game.receiveQuestReward 4003 -> refused (code 1501), nothing shown",
        "road quests: chapter 2 tab, main tab shown: 4003 state 1; reward button on"};
    const auto runRoad = [] { return RunWendle({"--road", "quests", "--seconds", kLoginRunSeconds}, 120); };
    std::future<ProgramRun> second = std::async(std::launch::async, runRoad);
    const std::vector<ProgramRun> runs = {runRoad(), second.get()};
    for (size_t run = 0; run < runs.size(); ++run) {
        ExpectRoadTranscript(runs[run], transcript, run);
    }
}

// The labour-day road: the dialog opened from the event's hall button shows its seven tabs with the rank page first,
// which asks for the labour ranking; its reward button opens the full ranking of twenty rows (three players, then
// placeholders with their rank's reward; on the program's screen the list makes a row for each) with the unranked own
// row; a daily task is claimed, a ten draw of the first pool throws one bomb per target point until all have landed,
// and the store's first row is bought after its confirmation. The same transcript on a second run.
TEST(WendleProgramTest, TheLabourDayRoadPressesTheEventsTabsRankingBombsAndStore) {
    const std::vector<std::string> transcript = {
        "road labour-day: press goRoot/goBotLeft/_goActivityContent/#1/_btnActivity \"Labour Day\"",
        "road labour-day: open UILaborDayDialog",
        "road labour-day: tabs: Ranking, Daily tasks, Round tasks, Fight, Bombs, Store, Coin store; selected 0",
        "road labour-day: timer shown: yes",
        R"(road labour-day: -> game.getRank {"isActivity":false,"type":22,"number":50,"selfRank":true,"suffixStr":null,"arg":0})",
        "road labour-day: press UILaborDayDialog/UICommonRank/_btnReward",
        "road labour-day: ranking: Server ranking, 20 rows",
        R"(road labour-day: rank 1 "Ann" 600, 1 reward)",
        R"(road labour-day: rank 2 "Bo" 450, 1 reward)",
        R"(road labour-day: rank 3 "Cy" 300, 1 reward)",
        R"(road labour-day: rank 4 no one, 1 reward)",
        R"(road labour-day: rank 5 no one, 1 reward)",
        R"(road labour-day: rank 6 no one, 1 reward)",
        R"(road labour-day: rank 7 no one, 1 reward)",
        R"(road labour-day: rank 8 no one, 1 reward)",
        R"(road labour-day: rank 9 no one, 1 reward)",
        R"(road labour-day: rank 10 no one, 1 reward)",
        R"(road labour-day: rank 11 no one, 1 reward)",
        R"(road labour-day: rank 12 no one, 1 reward)",
        R"(road labour-day: rank 13 no one, 1 reward)",
        R"(road labour-day: rank 14 no one, 1 reward)",
        R"(road labour-day: rank 15 no one, 1 reward)",
        R"(road labour-day: rank 16 no one, 1 reward)",
        R"(road labour-day: rank 17 no one, 1 reward)",
        R"(road labour-day: rank 18 no one, 1 reward)",
        R"(road labour-day: rank 19 no one, 1 reward)",
        R"(road labour-day: rank 20 no one, 1 reward)",
        R"(road labour-day: own row: rank - "Home" 120, 0 rewards, unranked)",
        "road labour-day: press UILaborDayRankDialog/btnClose",
        "road labour-day: press UILaborDayDialog/goTab/#1 \"Daily tasks\"",
        "road labour-day: press "
        "UILaborDayDialog/UICommonDailyTask/_svfScrollView/svView/Viewport/Content/item_0/_btnTask",
        "road labour-day: game.receiveQuestReward task 2003801 of 20038 -> code 0",
        "road labour-day: press UILaborDayDialog/goTab/#4 \"Bombs\"",
        "road labour-day: press UILaborDayDialog/UILaborDayBomb/_btnTenA",
        R"(road labour-day: -> game.lottery {"times":1,"id":1104})",
        "road labour-day: game.lottery 1104 -> 2 rewards, 10 bombs",
        "road labour-day: bombs landed; milestone progress 200",
        "road labour-day: press UILaborDayDialog/goTab/#5 \"Store\"",
        "road labour-day: store: Limited store rows 20481 100, 20482 300",
        "road labour-day: press UILaborDayDialog/UICommonStore/_svfScrollView/svView/Viewport/Content/item_0/_btnPay",
        "road labour-day: press UIPopupDialog/btn0",
        R"(road labour-day: -> game.shopPurchase {"num":1,"goodsId":20481})",
        "road labour-day: game.shopPurchase -> code 0",
        "road labour-day: press UILaborDayDialog/btnClose",
        "road labour-day: labour-day dialog closed"};
    const auto runRoad = [] { return RunWendle({"--road", "labour-day", "--seconds", kLoginRunSeconds}, 120); };
    const std::vector<ProgramRun> runs = {runRoad(), runRoad()};
    for (size_t run = 0; run < runs.size(); ++run) {
        ExpectRoadTranscript(runs[run], transcript, run);
    }
}

// The new-year road: the entrance opened from the season's hall button shows the season's eight tiles in their order,
// four running with a box to claim, the pre-show one locked with its start date and the one in its tail ended; the
// sign-in tile's box is claimed and the tiles refresh without it; the sign-in tile's go button opens the calendar,
// where today is signed and its push marks the day; the collect-symbol tile's dialog counts the four symbols; the
// year-beast tile opens the main dialog, whose shooting button opens the shooting dialog: a held and released charge
// deals the round's multiples, and the first shot at rate 1 hits ring 7 of the x3 bullet for a round total of 21. The
// same transcript on a second run.
TEST(WendleProgramTest, TheNewYearRoadClaimsABoxSignsCountsSymbolsAndShootsTheYearBeast) {
    const std::vector<std::string> transcript = {
        "road new-year: press goRoot/goBotLeft/_goActivityContent/#1/_btnActivity \"New Year\"",
        "road new-year: open UINewYearEntrance",
        R"(road new-year: tile 20040 "Sign-in": "Running" (65, 219, 53), unlocked, box on)",
        R"(road new-year: tile 20301 "Symbols": "Running" (65, 219, 53), unlocked, box on)",
        R"(road new-year: tile 20304 "Year beast": "Running" (65, 219, 53), unlocked, box on)",
        R"(road new-year: tile 20305 "Bandits": "Running" (65, 219, 53), unlocked, box on)",
        R"(road new-year: tile 20041 "Fight": "Opens 5/14" (221, 164, 91), locked, box off)",
        R"(road new-year: tile 20042 "Draw": "Ended" (181, 163, 163), unlocked, box off)",
        R"(road new-year: tile 20303 "Commander store": "Running" (65, 219, 53), unlocked, box off)",
        R"(road new-year: tile 20308 "Season notes": "Running" (65, 219, 53), unlocked, box off)",
        "road new-year: press UINewYearEntrance/goLayout/Tile0/btnReward",
        R"(road new-year: -> game.receiveBoxRewards {"id":41})",
        "road new-year: game.receiveBoxRewards -> code 0",
        R"(road new-year: after the claim: tile 20040 "Sign-in": "Running" (65, 219, 53), unlocked, box off)",
        "road new-year: press UINewYearEntrance/goLayout/Tile0/btnItem",
        R"(road new-year: details 20040: "Sign-in", "From 2026-5-11", "Sign in each day"; go on)",
        "road new-year: press UINewYearEntrance/btnTrans/rectContent/btnGo",
        R"(road new-year: calendar: day 3 "Sign")",
        "road new-year: press UINewYearSign/goSignLayout/Day3/_btnSign",
        R"(road new-year: -> game.normalLoginSign {"groupId":20040,"day":0,"type":1})",
        "road new-year: game.normalLoginSign type 1 -> code 0",
        R"(road new-year: calendar: day 3 "Signed")",
        "road new-year: press UINewYearSign/btnClose",
        "road new-year: press UINewYearEntrance/goLayout/Tile1/btnItem",
        R"(road new-year: details 20301: "Symbols", "From 2026-5-11", "Collect four symbols"; go on)",
        "road new-year: press UINewYearEntrance/btnTrans/rectContent/btnGo",
        "road new-year: symbols: x2, x1, x1, x0; draw shown",
        "road new-year: press UICollectSymbol/btnClose",
        "road new-year: press UINewYearEntrance/goLayout/Tile2/btnItem",
        R"(road new-year: details 20304: "Year beast", "From 2026-5-11", "Shoot the year beast"; go on)",
        "road new-year: press UINewYearEntrance/btnTrans/rectContent/btnGo",
        "road new-year: year beast: stage 1, score 150 of 300, ammunition 20",
        "road new-year: press UINianMainDialog/btnUp",
        "road new-year: charging: x1 ? ?, x2 ? ?, x3 ? ?, x4 ? ?, x5 ? ?, x6 ? ?",
        "road new-year: -> game.yearBeastRandomOpenFireSeq {}",
        R"(road new-year: round dealt: x3 ? 0pts, x1 ? 0pts, x2 ? 0pts, x6 ? 0pts, x5 ? 0pts, x4 ? 0pts; rate x1, "Costs 6")",
        "road new-year: press UINianShootDiglog/btnFire",
        R"(road new-year: -> game.yearBeastOpenFire {"mult":1})",
        "road new-year: game.yearBeastOpenFire mult 1 -> ring 7",
        "road new-year: after the shot: x3 7 21pts, x1 ? 0pts, x2 ? 0pts, x6 ? 0pts, x5 ? 0pts, x4 ? 0pts; markers 1; "
        "round total 21; ammunition 20",
        "road new-year: press UINianShootDiglog/btnClose",
        "road new-year: press UINianMainDialog/btnClose",
        "road new-year: press UINewYearEntrance/btnClose",
        "road new-year: entrance closed"};
    const auto runRoad = [] { return RunWendle({"--road", "new-year", "--seconds", kLoginRunSeconds}, 120); };
    const std::vector<ProgramRun> runs = {runRoad(), runRoad()};
    for (size_t run = 0; run < runs.size(); ++run) {
        ExpectRoadTranscript(runs[run], transcript, run);
    }
}

// The festival road: the hall's festival button opens the festival dialog on its five tabs; the claimable sign-in day
// is claimed, the gift page's two tabs show their own rows, a gift is bought after its confirmation, and on the sea
// page one bombardment answers with its common rewards summed into one tip; after the animation every flag hides for
// the reached target's dialog, whose close fetches the target rewards again and redraws the flags from the pushed
// strongholds. The same transcript on a second run.
TEST(WendleProgramTest, TheFestivalRoadClaimsADayBuysAGiftAndBombardsTheSeaForts) {
    const std::vector<std::string> transcript = {
        "road festival: press btnFestival",
        "road festival: open UIFestivalDialog",
        "road festival: tabs: Sign-in, Buffs, Tasks, Sea raid, Gifts; selected 0",
        "road festival: press UIFestivalDialog/UISignEvent/goDays/UISignItem1/_GotButton",
        R"(road festival: -> game.receiveQuestReward {"questId":2011002})",
        "road festival: game.receiveQuestReward -> code 0",
        "road festival: press UIFestivalDialog/goTab/#4 \"Gifts\"",
        "road festival: press UIFestivalDialog/UINationalDayGift/goTabs/Tab1",
        "road festival: gift tab 1: Small festival gift",
        "road festival: press UIFestivalDialog/UINationalDayGift/goTabs/Tab0",
        "road festival: gift tab 0: Grand festival gift, Festival gift",
        "road festival: press UIFestivalDialog/UINationalDayGift/goGifts/#1/btnBuy \"Festival gift\"",
        "road festival: open UIPopupDialog",
        "road festival: press UIPopupDialog/btn0",
        R"(road festival: -> game.shopPurchase {"num":1,"goodsId":202})",
        "road festival: game.shopPurchase -> code 0",
        "road festival: press UIFestivalDialog/goTab/#3 \"Sea raid\"",
        R"(road festival: -> game.getTargetStrongholdRewards {"id":1})",
        "road festival: sea: flags 02 01 01 - -; 2 target rewards; bombs 12, coins 2001, price 2, shop dot on",
        "road festival: press UIFestivalDialog/UISeaEvent/_btnAction",
        R"(road festival: -> game.occupyStronghold {"type":0,"id":1})",
        "road festival: game.occupyStronghold type 0 -> code 0, rewards: Festival coin x50, Coins x500",
        "road festival: after the bombardment: flags - - - - -; bombs 10, coins 2081, price 2, shop dot on",
        "road festival: open UIFestivalRewardDialog",
        "road festival: target rewards reached: 1",
        "road festival: press UIFestivalRewardDialog/btnClose",
        R"(road festival: -> game.getTargetStrongholdRewards {"id":1})",
        "road festival: after the rewards: flags 02 02 - - -; 2 target rewards",
        "road festival: press UIFestivalDialog/btnClose",
        "road festival: festival dialog closed"};
    const auto runRoad = [] { return RunWendle({"--road", "festival", "--seconds", kLoginRunSeconds}, 120); };
    const std::vector<ProgramRun> runs = {runRoad(), runRoad()};
    for (size_t run = 0; run < runs.size(); ++run) {
        ExpectRoadTranscript(runs[run], transcript, run);
    }
}

}  // namespace
}  // namespace wendle::test
