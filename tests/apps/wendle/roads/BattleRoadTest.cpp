// The battle roads as a player walks them (the seeded battle, the arena and its entry, the battle center, the
// campaign, the sea map and its battle, the ore war and the mini-game): each road's transcript, twice.
#include <cstddef>
#include <future>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apps/wendle/ProgramRun.h"
#include "support/TestPaths.h"

namespace wendle::test {
namespace {

// The arena road: the hall's battle-center button opens the battle center, whose arena card opens the arena with its
// challenges, price, own rank and cool-down, the top three and the opponents (the flags of those in an alliance); the
// battle log's rows newest first, the ranking's first rows with their medals; the attack on the first opponent buys
// off the cool-down before the battle, which is left from its screen; the result screen's home button goes back to the
// hall; the same twice.
TEST(WendleProgramTest, TheArenaRoadShowsTheArenaItsLogAndRankingAndAttacksBackToTheHall) {
    const std::vector<std::string> transcript = {
        "road arena: press goRoot/goBotRight/_goActivityContent/#0/_btnActivity \"Battle Center\"",
        "road arena: open UIBattleCenter",
        "road arena: tap card 10012: Arena",
        "road arena: press UIBattleCenter/goList/Viewport/Content/10012/btnJump",
        R"(road arena: -> game.getRank {"isActivity":false,"type":5,"number":50,"selfRank":true,"suffixStr":null,"arg":0})",
        "road arena: arena: Arena, challenges 3, price 999, Own rank #1, cool-down 15",
        "road arena: top 1: P1, Rank:1",
        "road arena: top 2: P2, Rank:2",
        "road arena: top 3: P3, Rank:3",
        "road arena: opponent: Foe1, Rank:7, attack",
        "road arena: opponent: Foe2, Rank:10, flag u_f2, attack",
        "road arena: opponent: Foe3, Rank:15, attack",
        "road arena: opponent: Foe4, Rank:31, flag u_f5, attack",
        "road arena: press UIArenaDialog/btnReport",
        R"(road arena: -> game.getBattleLogHandler {"type":2,"group":20002})",
        "road arena: log: Battle log, 4 battles",
        "road arena: log 1: Lost to Eve, replay",
        "road arena: log 2: Gus won, now rank 5",
        "road arena: log 3: Held against Fay, replay",
        "road arena: log 4: Beat Dan, now rank 5, replay",
        "road arena: press UIArenaLogDialog/btnClose",
        "road arena: press UIArenaDialog/btnRank",
        "road arena: ranking: Server ranking, 50 rows",
        "road arena: rank 1: 1, P1, 0 rewards, medal rank_1",
        "road arena: rank 2: 2, P2, 0 rewards, medal rank_2",
        "road arena: rank 3: 3, P3, 0 rewards, medal rank_3",
        "road arena: rank 4: 4, P4, 0 rewards",
        "road arena: rank 5: 5, P5, 0 rewards",
        "road arena: rank 6: 6, P6, 0 rewards",
        "road arena: press UIArenaRankDialog/btnClose",
        "road arena: attack 40001: Foe1",
        "road arena: press UIArenaDialog/goSortRank/#0/_btnAttack \"Foe1\"",
        "road arena: offer 1: cost 15",
        "road arena: press UIBuySomething/btnBuy",
        R"(road arena: -> game.buyArenaTime {"battleType":20002})",
        R"(road arena: -> game.enterBattle {"campaignIntelligenceId":0,"arg":40001,"group":20002,"revengeId":"","banditCardId":0})",
        "road arena: battle: mode 20002 against 40001",
        "road arena: press UIBattleControl/btnkBtn",
        "road arena: leave sent",
        "road arena: press UIBattleEndResult/btnGoHome",
        "road arena: back in the hall"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "arena", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The arena-entry road, past the month card's arrival pop-up, opens the arena from its button on the hall's activity
// list, which dispatches its activity id, then presses the first opponent's attack button, whose battle buys an
// attempt and ends the cool-down, each offer bought by its dialog's buy button, before the enter request goes out;
// the second run, verbose, says the same and also prints the dispatch.
TEST(WendleProgramTest, TheArenaEntryRoadOpensTheArenaAndBuysBothOffersBeforeTheBattle) {
    const std::vector<std::string> transcript = {
        "road arena-entry: press UIFaceMonthCard/btnClose",
        "road arena-entry: press goRoot/goTopRight/_goActivityContent/#1/_btnActivity \"Activities\"",
        "road arena-entry: open UIActiveCenter",
        "road arena-entry: press UIActiveCenter/goContent/#1/_btnActivity \"Arena\"",
        R"(road arena-entry: -> game.getBattlePlayerList {"battleType":20002})",
        "road arena-entry: <- game.getBattlePlayerList code 0",
        "road arena-entry: open UIArenaDialog",
        "road arena-entry: attack 20001",
        "road arena-entry: press UIArenaDialog/goSortRank/UIArenaPKItem(Clone)/_btnAttack",
        "road arena-entry: open UIBuySomething",
        "road arena-entry: offer 1 cost 50",
        "road arena-entry: press UIBuySomething/btnBuy",
        R"(road arena-entry: -> game.buyArenaTimes {"battleType":20002})",
        "road arena-entry: <- game.buyArenaTimes code 0",
        "road arena-entry: open UIBuySomething",
        "road arena-entry: offer 2 cost 5",
        "road arena-entry: press UIBuySomething/btnBuy",
        R"(road arena-entry: -> game.buyArenaTime {"battleType":20002})",
        "road arena-entry: <- game.buyArenaTime code 0",
        R"(road arena-entry: -> game.enterBattle {"campaignIntelligenceId":0,"arg":20001,"group":20002,"revengeId":"","banditCardId":0})",
        "road arena-entry: the battle was asked for after both purchases"};
    ExpectRoadTranscript(RunWendle({"--road", "arena-entry", "--seconds", kLoginRunSeconds}), transcript, 0);
    const ProgramRun verbose =
        RunWendle({"--scenario", eng::test::SourceDir() + "/testdata/server/activity-entries.json", "--road",
                   "arena-entry", "--seconds", kLoginRunSeconds, "--verbose"});
    ExpectRoadTranscript(verbose, transcript, 1);
    EXPECT_NE(Find(verbose.output, "entry: 20002"), std::string::npos) << verbose.output;
}

// The campaign road: the hall's campaign button shows campaign 7's screen from the packaged layout its row names, the
// map makes its third stage's four items one at a time while the loading screen's bar follows them to the end of the
// transition, the screen opens its stage-change and daily dialogs by name and asks for the stage; its panels show the
// stage, the campaign's name, the energy, the wallet, the stage strip, the messages, the score rewards and the plays,
// and its ranking, slid in by its button, the stage's top ten and the player's place, with no warning about its
// layout; the war store's play button opens the store with its two goods, the owned currency and the time to the
// weekly reset, and the map's item of several plays opens its first, the repair play, with the stage's two missions;
// the gathering item, pressed on the map, opens the gathering play, which asks for the stage again, and its
// dispatch sends every unit that is home and free after the confirmation, the stage push counting them; the boss
// item opens the boss play, whose fight enters its battle, won as the server settles it; back in the hall the
// campaign opens again behind its loading screen, and the victory screen says the boss group's sentence and closes
// itself; the same twice.
TEST(WendleProgramTest, TheCampaignRoadDispatchesToTheGatheringAndWinsTheBossBattle) {
    const std::string stage =
        R"({"code":0,"expire_time":0,"data":{"score":168,"stage":2,"gatheringUnitNum":0,"gatheringScore":0,)"
        R"("gatheringPersonalScore":0,"gatheringUnitsSettlementTime":1767603600}})";
    const std::vector<std::string> transcript = {
        "road campaign: press goRoot/goBotRight/_goActivityContent/#0/_btnActivity \"Campaign\"",
        "road campaign: shown UICampaign, campaign 7",
        "road campaign: map item Maps/7/items/Gather.layout made",
        "road campaign: map item Maps/7/items/Multi.layout made",
        "road campaign: map item Maps/7/items/Boss.layout made",
        "road campaign: map item Maps/7/items/Intel.layout made",
        "road campaign: MapLoadedNum 4/4",
        "road campaign: loading fill 0, 0.25, 0.5, 0.75",
        "road campaign: TransitionEnd",
        "road campaign: open UICampaignStageChange",
        "road campaign: open UIWarOpening",
        "road campaign: -> game.getCampaignStageData {}",
        "road campaign: <- game.getCampaignStageData " + stage,
        "road campaign: top: The Citadel, 42%, bar 0.42",
        "road campaign: title: Iron Tide, Stage 3:The Citadel",
        "road campaign: energy 10/120",
        "road campaign: wallet: credits 120, tickets 0",
        "road campaign: stage strip: Outskirts reached, bar 1.00; River Crossing reached, bar 1.00; The Citadel "
        "reached",
        "road campaign: messages: first | second",
        "road campaign: score rewards: 100, 200, 300; bar 0.56",
        "road campaign: plays: War Store",
        "road campaign: press UICampaign/goMidRight/btnRank",
        "road campaign: ranking: 10 rows, 1 p0 1000 to 10 p9 910; mine 3, 980",
        "road campaign: press UICampaign/goBotRight/goFuncs/5001",
        "road campaign: open UIWarStore",
        "road campaign: war store: War store, 2 rows 11201 11202, owned 120, resets in 6d15h",
        "road campaign: press UIWarStore/btnClose",
        "road campaign: press Multi(Clone)/btnItem",
        "road campaign: open UICampaignFix",
        "road campaign: repairs: 2 missions 1 3",
        "road campaign: press UICampaignFix/btnClose",
        "road campaign: press Gather(Clone)/btnItem",
        "road campaign: shown UIGatherBattle",
        "road campaign: -> game.getCampaignStageData {}",
        "road campaign: <- game.getCampaignStageData " + stage,
        "road campaign: press UIGatherBattle/btnGather",
        "road campaign: open UIDispatch",
        "road campaign: hold rows 3",
        "road campaign: press UIDispatch/btnOneSelect",
        "road campaign: dispatch units 6, contribution 16",
        "road campaign: press UIDispatch/btnConfirm",
        "road campaign: asked: Send the chosen units to the gathering?",
        "road campaign: press UIPopupDialog/btn0",
        R"(road campaign: -> game.musteredCampaignUnits {"unitIds":{"11":true,"12":true,"13":true,"14":true,"15":true,"16":true}})",
        R"(road campaign: <- game.musteredCampaignUnits {"code":0,"expire_time":0})",
        "road campaign: dispatch closed",
        "road campaign: units donated to the gathering 6",
        "road campaign: press UIGatherBattle/btnClose",
        "road campaign: press Boss(Clone)/btnItem",
        "road campaign: shown UIAttackBoss: Iron Colossus, Attacks left: 3/3",
        "road campaign: press UI/UIAttackBoss/goBossInfo/_fightBtnItem/_btnDispatch",
        R"(road campaign: -> game.enterBattle {"campaignIntelligenceId":0,"arg":160,"group":53,"revengeId":"","banditCardId":0})",
        "road campaign: battle: mode 53",
        "road campaign: press UIBattleControl/btnkBtn",
        "road campaign: leave sent",
        "road campaign: result: won, stars 3",
        "road campaign: press UIBattleEndResult/btnGoHome",
        "road campaign: back in the hall",
        "road campaign: shown UIWarVictoryOver",
        "road campaign: loading fill 0, 0.25, 0.5, 0.75",
        "road campaign: TransitionEnd",
        "road campaign: victory: You defeated the Iron Colossus: 600 points for the campaign, 120 for you.",
        "road campaign: victory closed",
        "road campaign: open MapSceneUI",
        "road campaign: open UIBattleControl",
        "road campaign: open UIBattleEndResult",
        "road campaign: open UIHallMain",
        "road campaign: open UIHallMainMarquee",
        "road campaign: open UIWarVictoryOver"};
    for (size_t run = 0; run < 2; ++run) {
        const ProgramRun road = RunWendle({"--road", "campaign", "--seconds", kLoginRunSeconds});
        ExpectRoadTranscript(road, transcript, run);
        EXPECT_EQ(Find(road.output, "[WARN]"), std::string::npos) << road.output;
    }
}

// The battle-center road: the hall's battle-center button opens the battle center on its first unlocked tab, whose
// list shows the cards its viewport holds and is dragged to each further card in turn; as each card comes into view,
// the arenas' and the cross-server PvP card's rank requests with their replies and the lines they redraw (the place and
// score of that reply), the cross-server ore-war card in its war's result period (no mine-map request), the alliance
// tab of a member of a level-14 alliance with the ore-war card's mine-map request, its reply and the mines it shows
// held, and the chapters card with the first chapter not complete, the first tab again, and the arena card's jump
// opening the arena dialog; then back from the arena, the chapters card on the second tab opens their level dialog on
// the player's level, a later level shows its rewards only, the chapter button opens the chapter list on the same
// chapter, whose battle button opens its levels again, and the level's battle asks for its stage group; closed, back
// on the battle center, whose list shows its first card again each time it shows, the list dragged to the bandits' and
// the skirmish's cards, which open the bandit list and the hero arena, and on the first tab to the cross-server duel's
// card, which opens its page, each dialog its function row names; the same twice.
TEST(WendleProgramTest, TheBattleCenterRoadListsTheTabsAndCardsAndTapsTheArenaCard) {
    const std::vector<std::string> transcript = {
        R"(road battle-center: press goRoot/goBotRight/_goActivityContent/#0/_btnActivity "Battle Center")",
        "road battle-center: open UIBattleCenter",
        "road battle-center: tab 10103: 4 cards",
        R"(road battle-center: -> game.getRank {"isActivity":false,"type":5,"number":50,"selfRank":true,"suffixStr":null,"arg":0})",
        R"(road battle-center: <- game.getRank {"code":0,"expire_time":0,"data":{"type":5,"rank":4,"score":120,"members":[{"playerId":10002,"score":90},{"playerId":10001,"score":42}]}})",
        R"(road battle-center: -> game.getRank {"isActivity":false,"type":6,"number":50,"selfRank":true,"suffixStr":null,"arg":0})",
        R"(road battle-center: <- game.getRank {"code":0,"expire_time":0,"data":{"type":6,"rank":4,"score":120,"members":[{"playerId":10002,"score":90},{"playerId":10001,"score":42}]}})",
        R"(road battle-center: -> game.getRank {"isActivity":false,"type":12,"number":50,"selfRank":true,"suffixStr":null,"arg":0})",
        R"(road battle-center: <- game.getRank {"code":0,"expire_time":0,"data":{"type":12,"rank":4,"score":120,"members":[{"playerId":10002,"score":90},{"playerId":10001,"score":42}]}})",
        "road battle-center: card 10012: Arena | Rank: 5 | Challenges:0 | countdown",
        "road battle-center: card 10013: Cross-server Arena | Rank: 5 | Challenges:20",
        "road battle-center: card 10015: Frontier Duel | - | 42 | countdown",
        "road battle-center: drag UIBattleCenter/goList by (0, 39)",
        "road battle-center: card 10016: Cross-server Ore War | - | - | Results are being settled",
        "road battle-center: press UIBattleCenter/goTab/btnTab1",
        "road battle-center: tab 10101: 5 cards",
        "road battle-center: drag UIBattleCenter/goList by (0, -38)",
        R"(road battle-center: -> union.MineMapData {"area_ids":[1],"union_id":0,"union_name":null,"group":20004})",
        R"(road battle-center: <- union.MineMapData {"code":0,"expire_time":0,"data":{"data":{},"count":1,"type":1,"self_occupied":[3]}})",
        "road battle-center: card 10014: Ore War | - | - | Holding Low mines, page 3",
        "road battle-center: card 10017: Bandits | - | -",
        "road battle-center: card 10018: Alliance Boss | Opens at alliance level 15 | -",
        "road battle-center: drag UIBattleCenter/goList by (0, 98)",
        "road battle-center: card 10199: Skirmish | Quick battles | -",
        "road battle-center: card 10005: Chapters | Chapter 1, level 3 | -",
        "road battle-center: press UIBattleCenter/goTab/btnTab0",
        "road battle-center: tab 10103: 4 cards",
        "road battle-center: drag UIBattleCenter/goList by (0, -95)",
        R"(road battle-center: -> game.getRank {"isActivity":false,"type":6,"number":50,"selfRank":true,"suffixStr":null,"arg":0})",
        R"(road battle-center: <- game.getRank {"code":0,"expire_time":0,"data":{"type":6,"rank":4,"score":120,"members":[{"playerId":10002,"score":90},{"playerId":10001,"score":42}]}})",
        R"(road battle-center: -> game.getRank {"isActivity":false,"type":12,"number":50,"selfRank":true,"suffixStr":null,"arg":0})",
        R"(road battle-center: <- game.getRank {"code":0,"expire_time":0,"data":{"type":12,"rank":4,"score":120,"members":[{"playerId":10002,"score":90},{"playerId":10001,"score":42}]}})",
        R"(road battle-center: -> game.getRank {"isActivity":false,"type":5,"number":50,"selfRank":true,"suffixStr":null,"arg":0})",
        R"(road battle-center: <- game.getRank {"code":0,"expire_time":0,"data":{"type":5,"rank":4,"score":120,"members":[{"playerId":10002,"score":90},{"playerId":10001,"score":42}]}})",
        "road battle-center: card 10012: Arena | Rank: 5 | Challenges:0 | countdown",
        "road battle-center: card 10013: Cross-server Arena | Rank: 5 | Challenges:20",
        "road battle-center: card 10015: Frontier Duel | - | 42 | countdown",
        "road battle-center: drag UIBattleCenter/goList by (0, 38)",
        "road battle-center: card 10016: Cross-server Ore War | - | - | Results are being settled",
        "road battle-center: drag UIBattleCenter/goList by (0, -38)",
        "road battle-center: tap card 10012",
        "road battle-center: press UIBattleCenter/goList/Viewport/Content/10012/btnJump",
        "road battle-center: open UIArenaDialog",
        "road battle-center: press UIArenaDialog/btnReturn",
        "road battle-center: press UIBattleCenter/goTab/btnTab1",
        "road battle-center: drag UIBattleCenter/goList by (0, 99)",
        "road battle-center: press UIBattleCenter/goList/Viewport/Content/10005/btnJump",
        "road battle-center: open UIPvERank",
        "road battle-center: levels: The Reef, 3 rows, selected Reef 3 | battle | rewards X300",
        "road battle-center: press UIPvERank/goList/Viewport/Content/row2/goLevels2",
        "road battle-center: levels: The Reef, 3 rows, selected Reef 4 | rewards X400",
        "road battle-center: press UIPvERank/btnChapter",
        "road battle-center: open UIPvEChapter",
        "road battle-center: chapter 5001: The Reef 2/5 | selected",
        "road battle-center: chapter 5002: The Straits 0/6",
        "road battle-center: press UIPvEChapter/goPanel/btnBattle",
        "road battle-center: open UIPvERank",
        "road battle-center: levels: The Reef, 3 rows, selected Reef 3 | battle | rewards X300",
        "road battle-center: press UIPvERank/btnBattle",
        R"(road battle-center: -> game.enterBattle {"campaignIntelligenceId":0,"arg":0,"group":305,"revengeId":"","banditCardId":0})",
        "road battle-center: <- game.enterBattle code 1006",
        "road battle-center: press UIPvERank/btnClose",
        "road battle-center: press UIBattleCenter/goList/Viewport/Content/10017/btnJump",
        "road battle-center: open UIBanditDialog",
        "road battle-center: press UIBanditDialog/btnReturn",
        "road battle-center: drag UIBattleCenter/goList by (0, 99)",
        "road battle-center: press UIBattleCenter/goList/Viewport/Content/10199/btnJump",
        "road battle-center: open UIHeroBattle",
        "road battle-center: press UIHeroBattle/btnClose",
        "road battle-center: press UIBattleCenter/goTab/btnTab0",
        "road battle-center: press UIBattleCenter/goList/Viewport/Content/10015/btnJump",
        "road battle-center: open UActivitySSPVP",
        "road battle-center: press UActivitySSPVP/btnReturn"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "battle-center", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The mini-game road: the hall's mini-game button enters the choose map and hides the picker; the countdown, the
// scripted arrow keys with the hero's place, every hit, the count gate, the damage of the enemy that reaches the
// hero, the hero gate's hero 2 with the raised count, the boss's buff and the win; leaving shows the hall again, which
// on showing puts itself back in its home view. The same lines on a second run with the same seed.
TEST(WendleProgramTest, TheMiniGameRoadPlaysTheChooseMapToTheBossAndLeaves) {
    const std::vector<std::string> transcript = {
        "road mini-game: press UIFaceMonthCard/btnClose",
        "road mini-game: press imgCircleBg",
        "road mini-game: press btnMiniGame",
        R"(road mini-game: view MiniBattle, picker hidden)",
        R"(road mini-game: countdown 3)",
        R"(road mini-game: countdown 2)",
        R"(road mini-game: countdown 1)",
        R"(road mini-game: play)",
        R"(road mini-game: hold right, hero at x 0.00)",
        R"(road mini-game: gate: bullets +3 -> 4)",
        R"(road mini-game: reached: damage 0, hit points 10/10)",
        R"(road mini-game: release right, hero at x 2.00)",
        R"(road mini-game: hold left, hero at x 2.00)",
        R"(road mini-game: release left, hero at x -0.50)",
        R"(road mini-game: hit hitter: 96/100)",
        R"(road mini-game: hit hitter: 92/100)",
        R"(road mini-game: hit hitter: 88/100)",
        R"(road mini-game: hit hitter: 84/100)",
        R"(road mini-game: hit hitter: 80/100)",
        R"(road mini-game: hit hitter: 76/100)",
        R"(road mini-game: reached: damage 5, hit points 5/10)",
        R"(road mini-game: hit heroGate: 996/1000)",
        R"(road mini-game: hit heroGate: 992/1000)",
        R"(road mini-game: hit heroGate: 988/1000)",
        R"(road mini-game: hit heroGate: 984/1000)",
        R"(road mini-game: hit heroGate: 980/1000)",
        R"(road mini-game: hit heroGate: 976/1000)",
        R"(road mini-game: hero 2 at x -0.50, bullets 4)",
        R"(road mini-game: hit boss: 8/12)",
        R"(road mini-game: hit boss: 4/12)",
        R"(road mini-game: buff: damage 0, interval 0.00, boss down)",
        R"(road mini-game: hit boss: 0/12)",
        R"(road mini-game: end win after 11.10 s of play, hit points 5/10)",
        "road mini-game: press _btnCloseW",
        R"(road mini-game: map hidden, view Home)",
        R"(road mini-game: hall: lv 12 V3, res R1/R2/R5/R6 shown 1/1/0/0, badges mail 2 shop 0)",
    };
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "mini-game", "--random-seed", "7", "--seconds", kLoginRunSeconds}),
                             transcript, run);
    }
}

// The ore-war road: the hall's battle-center button opens the arenas tab, whose cross-server ore-war card asks for
// its war's first page; the alliance tab's ore-war card asks for the own server's war's first page and, pressed, opens
// that war's page, which it prints; it taps the first free stronghold and prints its panel, captures it (the request,
// the reload and the redrawn page with the stronghold as the player's own), pages right (the reload of page 2) and
// opens the battle log (its request and its rows newest first); back in the battle center (the alliance tab's card
// asks again), the cross-server card opens the cross-server war's page on the same page number, with its servers'
// alliances, whose ranking button opens the ranking (the own points and the alliances). The same lines on a second
// run.
TEST(WendleProgramTest, TheOreWarRoadCapturesAStrongholdPagesOnAndShowsTheLogAndTheRanking) {
    const std::vector<std::string> transcript = {
        "road ore-war: press goRoot/goBotRight/_goActivityContent/#0/_btnActivity \"Battle Center\"",
        "road ore-war: open UIBattleCenter",
        R"(road ore-war: -> union.MineMapData {"area_ids":[1],"union_id":0,"union_name":null,"group":20010})",
        "road ore-war: card 10016: Cross-server Ore War | No mine held",
        "road ore-war: press UIBattleCenter/goTab/btnTab1",
        R"(road ore-war: -> union.MineMapData {"area_ids":[1],"union_id":0,"union_name":null,"group":20004})",
        "road ore-war: card 10014: Ore War | No mine held",
        "road ore-war: press UIBattleCenter/goList/Viewport/Content/10014/btnJump",
        R"(road ore-war: -> union.MineMapData {"area_ids":[1],"union_id":0,"union_name":null,"group":20004})",
        R"(road ore-war: page 1: Ore War / Low mines, page 1, owner Red Fox, Our share 40%)",
        R"(road ore-war:   town 0: level 1, free)",
        R"(road ore-war:   town 1: level 2, Rook of Red Fox at level 21)",
        R"(road ore-war:   town 2: level 3, Home of Iron Wolves at level 7, own)",
        R"(road ore-war:   town 3: level 1, free)",
        R"(road ore-war:   town 4: level 2, free)",
        R"(road ore-war:   town 5: level 3, free)",
        R"(road ore-war:   town 6: level 1, free)",
        R"(road ore-war:   town 7: level 2, free)",
        R"(road ore-war:   town 8: level 3, free)",
        R"(road ore-war:   town 9: level 1, free)",
        "road ore-war: press UIOresWarDialog/goTown/UIOresWarTown0/_btnTown",
        R"(road ore-war: panel of stronghold 0: Copper mine, holder -, time -, button Capture)",
        "road ore-war: press UIOresWarDialog/imgMaskTouch/UIOresWarInfoDialog/_btnOccupy",
        R"(road ore-war: -> union.MineOccupy {"mining_area":1,"union_id":0,"union_name":null,"battleground_id":0,"group":20004})",
        R"(road ore-war: -> union.MineMapData {"area_ids":[1],"union_id":0,"union_name":null,"group":20004})",
        R"(road ore-war: page 1: Ore War / Low mines, page 1, owner Iron Wolves, Our share 50%)",
        R"(road ore-war:   town 0: level 1, Home of Iron Wolves at level 7, own)",
        R"(road ore-war:   town 1: level 2, Rook of Red Fox at level 21)",
        R"(road ore-war:   town 2: level 3, Home of Iron Wolves at level 7, own)",
        R"(road ore-war:   town 3: level 1, free)",
        R"(road ore-war:   town 4: level 2, free)",
        R"(road ore-war:   town 5: level 3, free)",
        R"(road ore-war:   town 6: level 1, free)",
        R"(road ore-war:   town 7: level 2, free)",
        R"(road ore-war:   town 8: level 3, free)",
        R"(road ore-war:   town 9: level 1, free)",
        "road ore-war: press UIOresWarDialog/btnRight",
        R"(road ore-war: -> union.MineMapData {"area_ids":[2],"union_id":0,"union_name":null,"group":20004})",
        R"(road ore-war: page 2: Ore War / Low mines, page 2, owner Red Fox, Our share 0%)",
        R"(road ore-war:   town 0: level 1, free)",
        R"(road ore-war:   town 1: level 2, free)",
        R"(road ore-war:   town 2: level 3, free)",
        R"(road ore-war:   town 3: level 1, free)",
        R"(road ore-war:   town 4: level 2, free)",
        R"(road ore-war:   town 5: level 3, Rook of Red Fox at level 21)",
        R"(road ore-war:   town 6: level 1, free)",
        R"(road ore-war:   town 7: level 2, free)",
        R"(road ore-war:   town 8: level 3, free)",
        R"(road ore-war:   town 9: level 1, free)",
        "road ore-war: press UIOresWarDialog/btnReport",
        R"(road ore-war: -> game.getBattleLogHandler {"type":0,"group":20004})",
        R"(road ore-war: log: Rook of Red Fox took our Gold mine, replay, revenge)",
        R"(road ore-war: log: Kite of Blue Jay took our Copper mine, replay)",
        R"(road ore-war: log: We held against Rook of Red Fox)",
        "road ore-war: press UIOresWarLogDialog/btnClose",
        "road ore-war: press UIOresWarDialog/btnReturn",
        R"(road ore-war: -> union.MineMapData {"area_ids":[2],"union_id":0,"union_name":null,"group":20004})",
        "road ore-war: press UIBattleCenter/goTab/btnTab0",
        R"(road ore-war: -> union.MineMapData {"area_ids":[2],"union_id":0,"union_name":null,"group":20010})",
        "road ore-war: press UIBattleCenter/goList/Viewport/Content/10016/btnJump",
        R"(road ore-war: -> union.MineMapData {"area_ids":[2],"union_id":0,"union_name":null,"group":20010})",
        "road ore-war: page 2: Cross-server Ore War / Mines, page 2, owner Storm Crows, Our share 20%",
        "road ore-war:   town 0: level 1, Gale of [s12]Storm Crows at level 30",
        R"(road ore-war:   town 1: level 2, free)",
        R"(road ore-war:   town 2: level 3, free)",
        R"(road ore-war:   town 3: level 1, free)",
        "road ore-war:   town 4: level 2, Home of [s3]Iron Wolves at level 20, own",
        R"(road ore-war:   town 5: level 3, free)",
        R"(road ore-war:   town 6: level 1, free)",
        R"(road ore-war:   town 7: level 2, free)",
        R"(road ore-war:   town 8: level 3, free)",
        R"(road ore-war:   town 9: level 1, free)",
        "road ore-war: press UIOresWarDialog/btnRank",
        "road ore-war: open UIOresWarRankDialog",
        R"(road ore-war: ranking: 50 rows, Our points: 42)",
        R"(road ore-war: rank 1: Iron Wolves, server 12, 900 points)",
        R"(road ore-war: rank 2: Red Fox, server 0, 800 points)",
        R"(road ore-war: rank 3: Blue Jay, server 5, 700 points)",
        R"(road ore-war: rank 4: Grey Owl, server 12, 600 points)",
        R"(road ore-war: rank 5: Kestrel, server 3, 500 points)",
        R"(road ore-war: rank 6: Heron, server 3, 400 points)",
        R"(road ore-war: rank 7: Lark, server 4, 300 points)"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--scenario", eng::test::SourceDir() + "/testdata/server/ore-war.json",
                                        "--road", "ore-war", "--seconds", kLoginRunSeconds}),
                             transcript, run);
    }
}

// The sea-map road: the hall's fight button shows the sea map built from its template (24 x 16 tiles, the layout's
// islands), which asks for the player list once; the own, search and activity markers and the five listed players
// scattered over the five player islands by the seed, and the two AI islands without an opponent (the player-list
// manager's AI list is always empty); the first player's island tapped through the map's camera
// opens the bar in the variant of its place, and its attack asks through the protection warning for the battle with
// that player. The same seed gives the same transcript on a second run.
TEST(WendleProgramTest, TheSeaMapRoadShowsTheIslandsAndAttacksTheFirstListedPlayer) {
    const std::vector<std::string> transcript = {
        "road sea-map: press btnFight",
        R"(road sea-map: press btnFight: view sea)",
        R"(road sea-map: sea: 384 tiles, 13 islands, 11 markers)",
        R"(road sea-map: -> game.getBattlePlayerList {"battleType":1})",
        R"(road sea-map: <- game.getBattlePlayerList {"code":0,"expire_time":0,"data":{"battleType":1,"members":[{"playerId":40001,"name":"Foe1","lev":10,"serverId":7,"unionIcon":3,"unionName":"Sharks"},{"playerId":40002,"name":"Foe2","lev":1,"serverId":0,"unionIcon":0,"unionName":""},{"playerId":40003,"name":"Foe3","lev":12,"serverId":9,"unionIcon":106,"unionName":"Krakens"},{"playerId":40004,"name":"Foe4","lev":13,"serverId":7,"unionIcon":105,"unionName":"Gulls"},{"playerId":40005,"name":"Foe5","lev":14,"serverId":8,"unionIcon":0,"unionName":""}]}})",
        R"(road sea-map: marker own "My island")",
        R"(road sea-map: marker search "Find an opponent")",
        R"(road sea-map: marker activity "Pirate Lord Lv.1" of 20006)",
        R"(road sea-map: marker activity "Sea Witch Lv.1" of 20007)",
        R"(road sea-map: marker activity "Kraken Lv.1" of 20008)",
        R"(road sea-map: marker activity "Ore War" of 20004)",
        R"(road sea-map: marker player "[s7]Foe1" on slot1)",
        R"(road sea-map: marker player "[s1]Foe2" on slot3)",
        R"(road sea-map: marker player "[s9]Foe3" on slot4)",
        R"(road sea-map: marker player "[s7]Foe4" on slot2_dock)",
        R"(road sea-map: marker player "[s8]Foe5" on slot5)",
        R"(road sea-map: AI islands: 2, opponents 0)",
        R"(road sea-map: tap Foe1: bar up, width 125)",
        R"(road sea-map: press attack)",
        R"(road sea-map: warning "Warning")",
        R"(road sea-map: press UIPopupBaseDialog/btn0)",
        "road sea-map: press UIPopupBaseDialog/btn0",
        R"(road sea-map: -> game.enterBattle {"campaignIntelligenceId":0,"arg":40001,"group":1,"revengeId":"","banditCardId":0})",
        R"(road sea-map: <- game.enterBattle code 0)"};
    const std::string scenario = eng::test::SourceDir() + "/testdata/server/sea-map.json";
    const auto runRoad = [&] {
        return RunWendle(
            {"--scenario", scenario, "--road", "sea-map", "--random-seed", "7", "--seconds", kLoginRunSeconds}, 120);
    };
    std::future<ProgramRun> second = std::async(std::launch::async, runRoad);
    const std::vector<ProgramRun> runs = {runRoad(), second.get()};
    for (size_t run = 0; run < runs.size(); ++run) {
        ExpectRoadTranscript(runs[run], transcript, run);
        EXPECT_EQ(Find(runs[run].output, "sea map:"), std::string::npos) << "the map's own lines need --verbose";
    }
}

// The sea-battle road: the sea-map road's walk to the attack, then the battle its reply gives against the tapped
// player, with the HUD laid out for an honour battle (the opponent panel and the loot counters without uranium). The
// first deploy cell chooses its unit and three taps on the battle's ground through the engine's input place three of
// them, each asked of the server and placed where it answers; the battle is left from its screen; the settlement's push
// opens the result screen with two stars, 64 %, the resource with its bonus, the honour and the hero experience with
// its addition, one own and two enemy losses of one kind each; its home button goes back to the hall. The mailbox's
// attack reports then hold the battle's log with its replay, whose button plays it to its end screen: the three placed
// units with one lost, the defender's two with both lost, the honour won and lost. The same seed gives the same
// transcript on a second run.
TEST(WendleProgramTest, TheSeaBattleRoadFightsFromTheSeaMapShowsTheResultGoesHomeAndReplaysTheFight) {
    const std::vector<std::string> transcript = {
        "road sea-battle: press btnFight",
        R"(road sea-battle: press btnFight: view sea)",
        R"(road sea-battle: sea: 384 tiles, 13 islands, 11 markers)",
        R"(road sea-battle: -> game.getBattlePlayerList {"battleType":1})",
        R"(road sea-battle: <- game.getBattlePlayerList {"code":0,"expire_time":0,"data":{"battleType":1,"members":[{"playerId":40001,"name":"Foe1","lev":10,"serverId":7,"unionIcon":3,"unionName":"Sharks"},{"playerId":40002,"name":"Foe2","lev":1,"serverId":0,"unionIcon":0,"unionName":""},{"playerId":40003,"name":"Foe3","lev":12,"serverId":9,"unionIcon":106,"unionName":"Krakens"},{"playerId":40004,"name":"Foe4","lev":13,"serverId":7,"unionIcon":105,"unionName":"Gulls"},{"playerId":40005,"name":"Foe5","lev":14,"serverId":8,"unionIcon":0,"unionName":""}]}})",
        R"(road sea-battle: marker own "My island")",
        R"(road sea-battle: marker search "Find an opponent")",
        R"(road sea-battle: marker activity "Pirate Lord Lv.1" of 20006)",
        R"(road sea-battle: marker activity "Sea Witch Lv.1" of 20007)",
        R"(road sea-battle: marker activity "Kraken Lv.1" of 20008)",
        R"(road sea-battle: marker activity "Ore War" of 20004)",
        R"(road sea-battle: marker player "[s7]Foe1" on slot1)",
        R"(road sea-battle: marker player "[s1]Foe2" on slot3)",
        R"(road sea-battle: marker player "[s9]Foe3" on slot4)",
        R"(road sea-battle: marker player "[s7]Foe4" on slot2_dock)",
        R"(road sea-battle: marker player "[s8]Foe5" on slot5)",
        R"(road sea-battle: AI islands: 2, opponents 0)",
        R"(road sea-battle: tap Foe1: bar up, width 125)",
        R"(road sea-battle: press attack)",
        R"(road sea-battle: warning "Warning")",
        "road sea-battle: press UIPopupBaseDialog/btn0",
        R"(road sea-battle: press UIPopupBaseDialog/btn0)",
        R"(road sea-battle: -> game.enterBattle {"campaignIntelligenceId":0,"arg":40001,"group":1,"revengeId":"","banditCardId":0})",
        R"(road sea-battle: <- game.enterBattle code 0)",
        R"(road sea-battle: battle: mode 1 against 40001)",
        R"(road sea-battle: hud: goPVPInfo on, goPVEInfo off, goLeftCenter off, goResInfo on, goUnionBossDmg off; opponent "Foe1" Lv 10; loot 0 / 0 / hidden)",
        R"(road sea-battle: phase Fighting)",
        "road sea-battle: press UIBattleControl/goButtonContent/goUnitSetItem(Clone)/Icon",
        R"(road sea-battle: press first cell: unit 301, 0/3)",
        R"(road sea-battle: tap (4, 2.5))",
        R"(road sea-battle: -> game.battleInput {"Y":-250,"unitType":301,"heroId":0,"X":400})",
        R"(road sea-battle: placement: unit 301 instance 11 at (4, 2.5))",
        R"(road sea-battle: tap (4, 1.5))",
        R"(road sea-battle: -> game.battleInput {"Y":-150,"unitType":301,"heroId":0,"X":400})",
        R"(road sea-battle: placement: unit 301 instance 12 at (4, 1.5))",
        R"(road sea-battle: tap (4.5, 2))",
        R"(road sea-battle: -> game.battleInput {"Y":-200,"unitType":301,"heroId":0,"X":450})",
        R"(road sea-battle: placement: unit 301 instance 13 at (4.5, 2))",
        "road sea-battle: press UIBattleControl/btnkBtn",
        R"(road sea-battle: press UIBattleControl/btnkBtn: leave sent)",
        R"(road sea-battle: phase Over)",
        R"(road sea-battle: result: won, stars 2, percentage 64%)",
        R"(road sea-battle: rewards: <color=#00FF66>600</color>, 30, 1200<color=#00FF66>+300</color>)",
        R"(road sea-battle: own losses: 1)",
        R"(road sea-battle: enemy losses: 2)",
        R"(road sea-battle: press UIBattleEndResult/btnGoHome)",
        "road sea-battle: press UIBattleEndResult/btnGoHome",
        R"(road sea-battle: back in hall)",
        R"(road sea-battle: press btnEmail)",
        R"(road sea-battle: battle logs: 1, the newest with a replay)",
        R"(road sea-battle: press UIHallMail/svfScrollView/ScrollView/Viewport/Content/item_0/_btnReplay)",
        R"(road sea-battle: phase Fighting)",
        R"(road sea-battle: phase Over)",
        R"(road sea-battle: replay end: attacker X.3 X1, honour 30)",
        R"(road sea-battle: replay end: defender X.2 X2, honour -30)"};
    const std::string scenario = eng::test::SourceDir() + "/testdata/server/sea-battle.json";
    const auto runRoad = [&] {
        return RunWendle(
            {"--scenario", scenario, "--road", "sea-battle", "--random-seed", "7", "--seconds", kLoginRunSeconds}, 120);
    };
    std::future<ProgramRun> second = std::async(std::launch::async, runRoad);
    const std::vector<ProgramRun> runs = {runRoad(), second.get()};
    for (size_t run = 0; run < runs.size(); ++run) {
        ExpectRoadTranscript(runs[run], transcript, run);
    }
}

// The battle road enters an arena battle by the arena's attack button, drops its units through the server, fights the
// battle in the battle world and leaves with the server's settlement by the result screen's home button, then plays
// the fight again from the arena battle log's replay button. One random seed gives the same battle
// on every run: the same lines, the same battle seed and the same trace digest; another seed another battle.
// The battle shows the rival's background, and its end the own base's again.
TEST(WendleProgramTest, TheBattleRoadFightsTheSameArenaBattleOnEveryRunOfOneSeed) {
    const auto runRoad = [](const char* seed, bool refusingHost = false) {
        std::vector<std::string> args = {
            "--scenario",    eng::test::SourceDir() + "/testdata/devserver/battle-arena.json",
            "--road",        "battle",
            "--random-seed", seed,
            "--seconds",     kLoginRunSeconds};
        if (refusingHost) {
            args.insert(args.end(), {"--host-script", eng::test::SourceDir() + "/testdata/host/no-analytics.json"});
        }
        return RunWendle(args, 120);
    };
    std::future<ProgramRun> second = std::async(std::launch::async, runRoad, "7", false);
    std::future<ProgramRun> other = std::async(std::launch::async, runRoad, "9", false);
    // A host that refuses the battle's analytics event ("battleGame") changes nothing of the battle.
    std::future<ProgramRun> refusing = std::async(std::launch::async, runRoad, "7", true);
    const std::vector<ProgramRun> runs = {runRoad("7", false), second.get()};
    std::vector<std::vector<std::string>> transcripts;
    for (const ProgramRun& run : runs) {
        ASSERT_EQ(run.status, 0) << run.output;
        transcripts.push_back(RoadLines(run.output));
    }
    const std::vector<std::string>& lines = transcripts[0];
    // The seed and the trace digest follow the seed; every other line is the road's own.
    const std::vector<std::string> transcript = {
        // The arena from the hall's battle center, and the attack on its first opponent.
        "road battle: press goRoot/goBotRight/_goActivityContent/#0/_btnActivity \"Battle Center\"",
        "road battle: press UIBattleCenter/goList/Viewport/Content/10012/btnJump",
        "road battle: attack 1001 in mode 20002",
        "road battle: press UIArenaDialog/goSortRank/UIArenaPKItem(Clone)/_btnAttack",
        "road battle: enter answered: code 0", "", "road battle: limits: fight 300 s, observe 30 s",
        "road battle: phase Exit -> Observe", "road battle: phase Observe -> Fighting",
        // The battle is fought over the rival's background.
        "road battle: fighting: background map_2",
        // A drop: the unit's card chosen in the deploy bar, then a tap on the ground where the camera shows the point.
        "road battle: drop 301 at (-400, 250) before frame 1",
        "road battle: press UIBattleControl/goButtonContent/#1/Icon \"1\"",
        "road battle: card of unit 301 chosen: 0/2 down", "road battle: tap (-4, 2.5)",
        R"(road battle: -> game.battleInput {"Y":-250,"unitType":301,"heroId":0,"X":-400})",
        R"(road battle: <- game.battleInput {"code":0,"expire_time":0,"data":{"unitId":11,"heroId":0,"X":-400,"Y":-250}})",
        "road battle: drop 301 at (-400, 150) before frame 1", "road battle: tap (-4, 1.5)",
        R"(road battle: -> game.battleInput {"Y":-150,"unitType":301,"heroId":0,"X":-400})",
        R"(road battle: <- game.battleInput {"code":0,"expire_time":0,"data":{"unitId":12,"heroId":0,"X":-400,"Y":-150}})",
        // Both units of the kind are down: the third drop of it is the client's to refuse.
        "road battle: drop 301 at (-450, 200) before frame 30", "road battle: tap (-4.5, 2)",
        "road battle: drop refused by the client: nothing sent", "road battle: leave sent",
        // The units destroy every building: the battle asks to leave at the step the last one falls.
        "road battle: fought 727 frames",
        // The two placements and the battle's own switch to automatic fight.
        "road battle: inputs applied: 3", "road battle: client tally: destroyed 100 %, stars 2, loot r1 0, r2 0, r5 0",
        "road battle: leave answered: code 0", "road battle: settlement: winner 20002, stars 0",
        "road battle: phase Fighting -> Over", "road battle: hit-point reports sent: some", "",
        // The result screen's home button ends the battle; its end switches the own base's background back through the
        // scene manager.
        "road battle: press UIBattleEndResult/btnGoHome", "road battle: back home: background map_1",
        // The hall opens the arena again, the mode played last. The server stored the leave's input log; the replay
        // button of the battle log's newest fight fights the same steps.
        "road battle: press UIArenaDialog/btnReport", "road battle: battle logs: 1, the newest with a replay",
        "road battle: press UIArenaLogDialog/svfScrollView/ScrollView/Viewport/Content/item_0/_btnVideo", ""};
    ASSERT_EQ(lines.size(), transcript.size()) << runs[0].output;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!transcript[i].empty()) {
            EXPECT_EQ(lines[i], transcript[i]) << runs[0].output;
        }
    }
    constexpr size_t kSeedLine = 5;
    constexpr size_t kTraceLine = 31;
    std::smatch seed;
    ASSERT_TRUE(std::regex_match(lines[kSeedLine], seed, std::regex(R"(road battle: seed ([0-9]+))")))
        << lines[kSeedLine];
    EXPECT_GE(std::stoi(seed[1].str()), 1);
    EXPECT_LE(std::stoi(seed[1].str()), 65534);
    const std::string& trace = lines[kTraceLine];
    // Seed 7's battle, pinned: its digests depend on the simulation alone, not on which effects
    // the presentation finds sheets for (the replay's steps count no effect).
    EXPECT_EQ(trace, "road battle: trace md5 c4288d37f81d9fb261fdf0c50f981f78");
    EXPECT_EQ(lines.back(), "road battle: replay: frames 727 digest bb78cec2f610e3718beabacbc073f6bf (equal)");
    EXPECT_EQ(transcripts[1], lines) << runs[1].output;
    const ProgramRun refused = refusing.get();
    ASSERT_EQ(refused.status, 0) << refused.output;
    EXPECT_EQ(RoadLines(refused.output), lines) << refused.output;
    EXPECT_NE(Find(refused.output, "analytics event battleGame not reported"), std::string::npos) << refused.output;

    const ProgramRun nine = other.get();
    ASSERT_EQ(nine.status, 0) << nine.output;
    const std::vector<std::string> nineLines = RoadLines(nine.output);
    ASSERT_EQ(nineLines.size(), lines.size()) << nine.output;
    EXPECT_NE(nineLines[kSeedLine], lines[kSeedLine]) << "the option seeds the battle";
    EXPECT_NE(nineLines[kTraceLine], trace);
    EXPECT_TRUE(nineLines.back().find("(equal)") != std::string::npos) << nine.output;
}

// The campaign-plays road: the hall's entry of campaign 8 opens the cross-server campaign screen, whose loading screen
// follows it as the campaign screen; every play of its running stage and every panel of the campaign stands on its map
// as an item, and each item opens the dialog its campaign function row names: the enemy and defence battles of the
// stage's groups, the defence wheel, the bombing, the dispatch tasks (one back with its reward, one waiting for two
// heroes: its dispatch button's hero choice picks the two of level 30 and over and sends them, and the server's push
// has it running), the next part, the pass with its levels, the background knowledge, the top ranks (the server lists
// one campaign), the ranking and the rank rewards with a tab per stage and the overall one. The same lines on a second
// run.
TEST(WendleProgramTest, TheCampaignPlaysRoadOpensEveryPlayAndPanelFromItsMapItem) {
    const std::vector<std::string> transcript = {
        "road campaign-plays: press goRoot/goBotRight/_goActivityContent/#0/_btnActivity \"Cross-server Campaign\"",
        "road campaign-plays: open UICampaign_CS",
        "road campaign-plays: press Play50(Clone)/btnItem",
        "road campaign-plays: open UIAttackEnemy",
        "road campaign-plays: enemy battles: 2",
        "road campaign-plays: press UIAttackEnemy/btnClose",
        "road campaign-plays: press Play51(Clone)/btnItem",
        "road campaign-plays: open UICampaignDefendFight",
        "road campaign-plays: defence battles: 1",
        "road campaign-plays: press UICampaignDefendFight/btnClose",
        "road campaign-plays: press Play52(Clone)/btnItem",
        "road campaign-plays: open UIWarDefenseWheel",
        "road campaign-plays: press UIWarDefenseWheel/btnClose",
        "road campaign-plays: press Play4(Clone)/btnItem",
        "road campaign-plays: open UIWarBomb",
        "road campaign-plays: press UIWarBomb/btnClose",
        "road campaign-plays: press Play3(Clone)/btnItem",
        "road campaign-plays: open UICampaignTask",
        "road campaign-plays: dispatch tasks: 2; task 2 to collect | task 1 to dispatch",
        "road campaign-plays: press UICampaignTask/goScrollView/Viewport/Content/#1/goNode1/btnDispatch \"Dispatch\"",
        "road campaign-plays: open UICampaignTaskChooseHero",
        "road campaign-plays: hero choice: 3 heroes, 2 slots",
        "road campaign-plays: press UICampaignTaskChooseHero/textBtnChoose",
        "road campaign-plays: chosen: 2 heroes",
        "road campaign-plays: press UICampaignTaskChooseHero/textBtnSure",
        R"(road campaign-plays: -> game.startCampaignDispatchTask {"heroIds":{"4001":true,"4002":true},"id":1})",
        "road campaign-plays: <- game.startCampaignDispatchTask code 0",
        "road campaign-plays: task 1 running with heroes 4001, 4002",
        "road campaign-plays: press UICampaignTask/btnClose",
        "road campaign-plays: press Play6(Clone)/btnItem",
        "road campaign-plays: open UIWarNextPart",
        "road campaign-plays: press UIWarNextPart/btnClose",
        "road campaign-plays: press Play7(Clone)/btnItem",
        "road campaign-plays: open UINewBPCampaignDialog",
        "road campaign-plays: pass levels: 3",
        "road campaign-plays: press UINewBPCampaignDialog/btnClose",
        "road campaign-plays: press Play1003(Clone)/btnItem",
        "road campaign-plays: open UICampaignPopularScience",
        "road campaign-plays: press UICampaignPopularScience/btnClose",
        "road campaign-plays: press Play1004(Clone)/btnItem",
        "road campaign-plays: open UICampaignTopRank",
        "road campaign-plays: top-rank page: 0",
        "road campaign-plays: press UICampaignTopRank/btnClose",
        "road campaign-plays: press Play1005(Clone)/btnItem",
        "road campaign-plays: open UICampaignRank",
        "road campaign-plays: ranking tabs: 4",
        "road campaign-plays: press UICampaignRank/btnClose",
        "road campaign-plays: press Play1006(Clone)/btnItem",
        "road campaign-plays: open UICampaignRankReward",
        "road campaign-plays: reward tabs: 4",
        "road campaign-plays: press UICampaignRankReward/btnClose"};
    for (size_t run = 0; run < 2; ++run) {
        const ProgramRun road = RunWendle({"--road", "campaign-plays", "--seconds", kLoginRunSeconds});
        ExpectRoadTranscript(road, transcript, run);
        EXPECT_EQ(Find(road.output, "[WARN]"), std::string::npos) << road.output;
    }
}

}  // namespace
}  // namespace wendle::test
