// The world-map roads as a player walks them (entering the map, its HUD, gathering, the system cities, marching and
// the season ranking): each road's transcript, twice.
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apps/wendle/ProgramRun.h"

namespace wendle::test {
namespace {

// The worldmap-rank road: the hall's ranking button opens the event dialog; the rank page shows the leader, the two
// reserved places nobody reached and the others, and the own place moved past them; the completed score task is
// claimed and sorts with the claimed ones after the server's push; the second gift sub-tab's row is bought with its
// two messages, and the dialog closes. The same transcript on a second run.
TEST(WendleProgramTest, TheWorldmapRankRoadShowsTheReservedPlacesClaimsATaskAndBuysAGift) {
    const std::vector<std::string> transcript = {
        "road worldmap-rank: press UIHallMain/btnSlgOnRank",
        R"(road worldmap-rank: -> game.getRank {"isActivity":false,"type":48,"number":50,"selfRank":true,)"
        R"("suffixStr":null,"arg":0})",
        "road worldmap-rank: rank rows: 1 <\xE2\x80\x8B"
        "b>Scout<\xE2\x80\x8B/b> 5000, 2 - -, 3 - -, 4 Warden 800, 5 "
        "Pathfinder 600 (reserved places left empty: 2)",
        R"(road worldmap-rank: own place 7, score 700 (":7"), 2 reward cells)",
        "road worldmap-rank: press UISlgOnRank/goTabs/Tab1",
        "road worldmap-rank: tasks: 2100202 state 1, 2100201 state 0, 2100203 state 2",
        "road worldmap-rank: press UISlgOnRank/goReward/_svf/svView/Viewport/Content/item_0/_btnGet",
        R"(road worldmap-rank: -> game.receiveQuestReward {"questId":2100202})",
        "road worldmap-rank: game.receiveQuestReward -> code 0; tasks: 2100201 state 0, 2100202 state 2, 2100203 "
        "state 2",
        "road worldmap-rank: press UISlgOnRank/goTabs/Tab2",
        "road worldmap-rank: gift sub-tab 0: 2100101",
        "road worldmap-rank: press UISlgOnRank/goShop/goTabs/Tab1",
        "road worldmap-rank: gift sub-tab 1: 2100102",
        "road worldmap-rank: press UISlgOnRank/goShop/goScrollView/svView/Viewport/Content/item_0/_btnPay",
        "road worldmap-rank: press UIPopupDialog/btn0",
        R"(road worldmap-rank: -> game.shopPurchase {"num":1,"goodsId":2100102})",
        "road worldmap-rank: game.shopPurchase -> code 0",
        "road worldmap-rank: message 1001: Purchase complete",
        "road worldmap-rank: message 1001: Coins x5",
        "road worldmap-rank: press UISlgOnRank/btnClose",
        "road worldmap-rank: dialog closed; hall ranking button shown"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "worldmap-rank", "--seconds", kLoginRunSeconds}, 120), transcript,
                             run);
    }
}

// The world-map road enters the map at the own city by the hall's world-map button: the activities open the map's
// season, the map's template loads from the road's package, the own state and the zone come back
// (the zone twice: when the map is shown and for the camera's chunks), the stores take the zone's
// units, and the placed head labels read what the zone filled in: the own city's cell and its name in the own
// colour, the system city's cell and level, the creep's and resource point's levels (the road's package names neither).
// With a queue slot free a march goes out to the nearest creep from its pop-up's battle button and the march set-up's
// march button, with the troops the set-up chose. The server accepts it and tells that the own data
// changed; the own state that follows carries the new line, which arrives 3 s later on the server's clock. The same
// transcript on a second run.
TEST(WendleProgramTest, TheWorldMapRoadEntersTheMapMarchesToTheNearestCreepAndSeesItArrive) {
    const std::vector<std::string> transcript = {
        "road worldmap: activities: configs received; world-map season open",
        "road worldmap: enter the map at the own city",
        "road worldmap: press goRoot/goTopRight/_goActivityContent/#0/_btnActivity \"World Map\"",
        "road worldmap: slg: map loaded",
        "road worldmap: tile map 500 x 500 cells from (-250, -250), chunk tracking on",
        "road worldmap: own city at cell (250, 250) (server position 125250), camera on cell (251, 250)",
        "road worldmap: -> game.slgState {}",
        R"(road worldmap: <- game.slgState {"code":0,"expire_time":0,"data":{"unit":{"type":1,"uuid":10001,"pos":125250,"hp":1000,"passedMonsterLevel":1},"dataExt":[]}})",
        "road worldmap: event SlgStateSuccess",
        R"(road worldmap: -> game.slgLoadZoneMap {"zones":[],"dataType":0})",
        "road worldmap: <- game.slgLoadZoneMap code 0",
        "road worldmap: event OnPathDataChanged: 0 march lines",
        "road worldmap: zone reply stored: 2 cities, 1 system city, 1 resource point, 2 creeps",
        "road worldmap: -> game.slgWarningMarch {}",
        R"(road worldmap: <- game.slgWarningMarch {"code":0,"expire_time":0,"data":{}})",
        "road worldmap: -> game.slgState {}",
        R"(road worldmap: <- game.slgState {"code":0,"expire_time":0,"data":{"unit":{"type":1,"uuid":10001,"pos":125250,"hp":1000,"passedMonsterLevel":1},"dataExt":[]}})",
        "road worldmap: event SlgStateSuccess",
        "road worldmap: event CamInChunkPosChangeEvent; the camera leaves chunk (0, 0)",
        R"(road worldmap: -> game.slgLoadZoneMap {"zones":[{"start":{"x":240,"y":240},"end":{"x":263,"y":263}}],"dataType":0})",
        "road worldmap: <- game.slgLoadZoneMap code 0",
        "road worldmap: event OnPathDataChanged: 0 march lines",
        "road worldmap: zone reply stored: 2 cities, 1 system city, 1 resource point, 2 creeps",
        "road worldmap: own city record: player 10001, durability 1000",
        "road worldmap: world-map feature 10074 unlocked",
        "road worldmap: march queue slots: 5 (5 open, 0 in use); VIP open; pass open",
        "road worldmap: marching: a slot is free",
        "road worldmap: head label city: [250,250] 10001, level 1",
        "road worldmap: head label system city: [270,240] Lv.3",
        R"(road worldmap: head label creep: name "", level 2)",
        R"(road worldmap: head label resource point: name "", level 1)",
        "road worldmap: march to the nearest creep 50001 at cell (255, 252)",
        "road worldmap: tap creep 50001 on the map",
        "road worldmap: press UISlgCreep/btnBattle",
        "road worldmap: press UISlgGoOutTo/goRight/_btnGoOut",
        R"(road worldmap: -> game.slgMarch {"hero_ids":[],"player_id":10001,"point":{"x":255,"y":252},"soldier":[{"number":20,"type":2003},{"number":10,"type":2006}],"target_id":50001,"marchType":5,"targetType":4,"marchDelayTime":0,"assembleMarchLineId":0,"targetSubType":1,"mult":0})",
        R"(road worldmap: <- game.slgMarch {"code":0,"expire_time":0})",
        "road worldmap: event SlgMarchSuccess",
        "road worldmap: event UpdateSlgSelfData",
        "road worldmap: -> game.slgState {}",
        "road worldmap: <- game.slgState code 0",
        "road worldmap: event OnPathDataChanged: 1 march line",
        "road worldmap: event SlgStateSuccess",
        R"(road worldmap: -> game.slgLoadZoneMap {"zones":[{"start":{"x":240,"y":240},"end":{"x":263,"y":263}}],"dataType":1})",
        "road worldmap: <- game.slgLoadZoneMap code 0",
        "road worldmap: zone reply stored: 2 cities, 1 system city, 1 resource point, 2 creeps",
        "road worldmap: new march line 70001: kind 5 from (250, 250) to (255, 252), 3 s on the way",
        "road worldmap: march queue slots in use: 1",
        "road worldmap: march line 70001 arrived at (255, 252); 0 s left"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "worldmap", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The world-map gathering road enters the map from the hall and taps the seeded world's resource points: the free
// one offers gathering, an alliance member's only its progress, a stranger's scouting and attack, and the own
// gathering recall and details. The details button asks for the point's two teams; the details show the second
// team's hero over the first's and a soldier cell per team. Recall and its confirmation send the recall of the point,
// which the world grants. A tap on the empty cell nearest the own city offers the move; the marker's panel names the
// cell, a finger's drag takes the marker three cells down and the panel follows, the move without the item asks to
// buy it, the world refuses the first move and keeps the marker out, and
// grants the second, which moves the own city there and brings the HUD back. The same transcript on a second run.
TEST(WendleProgramTest, TheWorldMapGatherRoadTapsEachKindOfPointReadsTheOwnGatheringsTeamsAndRecallsThem) {
    const std::vector<std::string> transcript = {
        "road worldmap-gather: press goRoot/goTopRight/_goActivityContent/#0/_btnActivity \"World Map\"",
        "road worldmap-gather: resource (11,8): kind Gather, buttons btnGather; occupant none",
        "road worldmap-gather: press UISlgResource/imgMask",
        "road worldmap-gather: resource (6,8): kind Union, buttons; occupant Ally",
        "road worldmap-gather: press UISlgResource/imgMask",
        "road worldmap-gather: resource (6,10): kind Detective, buttons btnDetective btnBattle; occupant Stranger",
        "road worldmap-gather: press UISlgResource/imgMask",
        "road worldmap-gather: resource (11,10): kind Return, buttons btnReturn btnInfo; occupant Me",
        "road worldmap-gather: press UISlgResource/goMainNode/btnInfo",
        R"(road worldmap-gather: -> game.slgGetMarchTeamData {"target":600002,"playerId":0})",
        R"(road worldmap-gather: <- game.slgGetMarchTeamData {"code":0,"expire_time":0,"data":{"teams":[{"tid":1,"owner":10001,"heroes":[{"heroType":1,"level":10,"star":1}],"aliveSoldier":[{"numOfLevel":[5]}]},{"tid":2,"owner":10001,"heroes":[{"heroType":2,"level":20,"star":1}],"aliveSoldier":[{"numOfLevel":[5]}]}]}})",
        "road worldmap-gather: details heroes: 2 Lv.20",
        "road worldmap-gather: details soldier: Lv.1 x 5",
        "road worldmap-gather: details soldier: Lv.1 x 5",
        "road worldmap-gather: press UISlgResourceDetails/btnClose",
        "road worldmap-gather: press UISlgResource/goMainNode/btnReturn",
        "road worldmap-gather: press UIPopupSlgDialog/btn1",
        R"(road worldmap-gather: -> game.slgReCallTeam {"tid":0,"player_id":10001,"targetId":600002})",
        R"(road worldmap-gather: <- game.slgReCallTeam {"code":0,"expire_time":0})",
        "road worldmap-gather: move offer (9,6)",
        "road worldmap-gather: press UISlgOpenMoveCity/goMainNode/btnMoveInfo",
        "road worldmap-gather: placing at (9,6) with 0 move item(s); HUD closed",
        "road worldmap-gather: drag the city marker on the map",
        "road worldmap-gather: placing at (9,3)",
        "road worldmap-gather: press SlgMap/Markers/selectHighlight/UISlgMoveCity/btnMoveCity",
        "road worldmap-gather: press UIPopupSlgDialog/btn1",
        R"(road worldmap-gather: -> game.useProp {"number":1,"args":[9,3],"buy":true,"item_id":25204})",
        R"(road worldmap-gather: <- game.useProp {"code":1001,"expire_time":0})",
        "road worldmap-gather: refused: still placing",
        "road worldmap-gather: press SlgMap/Markers/selectHighlight/UISlgMoveCity/btnMoveCity",
        "road worldmap-gather: press UIPopupSlgDialog/btn1",
        R"(road worldmap-gather: -> game.useProp {"number":1,"args":[9,3],"buy":true,"item_id":25204})",
        R"(road worldmap-gather: <- game.useProp {"code":0,"expire_time":0,"data":{"rewards":[]}})",
        "road worldmap-gather: SLG_Point 4008 -> 1509; HUD shown"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "worldmap-gather", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The world-map HUD road enters the map from the hall and reads its face: the camera's cell (the camera sits half
// a cell right of the own city), the own city a cell away with the home arrow hidden, and the alliance's rallies
// asked for. The mini map marks the three blocked cells of the package's table that lie in the camera's chunk and
// its eight neighbours, and a press on its frame opens the world overview, closed again. The search panel's first
// kind is the package's resource kind; its search comes back with three cells, the first visited at once and the
// next button going round them. The home button takes the player back to the hall. The same transcript on a second
// run.
TEST(WendleProgramTest, TheWorldMapHudRoadReadsTheFaceAndTheMiniMapStepsThroughASearchAndGoesHome) {
    const std::vector<std::string> transcript = {
        "road worldmap-hud: press goRoot/goTopRight/_goActivityContent/#0/_btnActivity \"World Map\"",
        "road worldmap-hud: HUD shown",
        "road worldmap-hud: position (251, 250)",
        "road worldmap-hud: home (250, 250) at 1 cells, arrow hidden",
        "road worldmap-hud: -> union.slgAssemble {}",
        "road worldmap-hud: mini map: 3 blocked-cell markers around chunk (31, 31); the table lists 3 cells in it and "
        "its 8 neighbours",
        "road worldmap-hud: press MiniMap/miniMapFrame",
        "road worldmap-hud: open UISlgThumbnail",
        "road worldmap-hud: press UISlgThumbnail/btnClose",
        "road worldmap-hud: press btnSearch",
        "road worldmap-hud: search kinds 2; first of type 21, levels 1 to 1",
        "road worldmap-hud: press UISlgMapSearch/btnSearch",
        R"(road worldmap-hud: -> game.slgSearch {"lev":1,"type":21})",
        "road worldmap-hud: <- game.slgSearch 3 targets: (250, 250), (20, 10), (499, 499)",
        "road worldmap-hud: camera on cell (251, 250)",
        "road worldmap-hud: press UISlgMapSearch/btnNext",
        "road worldmap-hud: next: camera on cell (21, 10)",
        "road worldmap-hud: press UISlgMapSearch/btnNext",
        "road worldmap-hud: next: camera on cell (500, 499)",
        "road worldmap-hud: press UISlgMapSearch/btnNext",
        "road worldmap-hud: next: camera on cell (251, 250)",
        "road worldmap-hud: press btnHome",
        "road worldmap-hud: HALL"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "worldmap-hud", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The system-city road enters the map during the declaration phase as the alliance's leader and taps city 7 (uuid
// 2^32 + 5), which nobody holds: its pop-up asks for the city's details and the alliance's cities, shows its three
// teams and, the city being neither declared on nor held, the declare button with the declaration list. The
// confirmation shows the contribution against the cost, no held city (the king city held does not count), one
// declared and one declaration left, and its declare button sends the city's id and the low half of the uuid. The
// defender list names the team of an owner the reply does not list after the generic defender and hides the go-to
// button outside the battle; the history lists the capture at time 0 first, then the own alliance's two, with their
// servers and UTC days. The same transcript on a second run.
TEST(WendleProgramTest, TheWorldMapSysCityRoadDeclaresWarAndReadsTheDefendersAndTheHistory) {
    const std::vector<std::string> transcript = {
        R"(road worldmap-syscity: press goRoot/goTopRight/_goActivityContent/#0/_btnActivity "World Map")",
        "road worldmap-syscity: city 4294967301 at (256,246)",
        "road worldmap-syscity: tap city 4294967301 on the map",
        R"(road worldmap-syscity: -> game.slgSysCityInfo {"cityUuid":4294967301})",
        "road worldmap-syscity: -> union.slgCity {}",
        "road worldmap-syscity: pop-up: FortLv.3 (256,246), holder Nobody, Teams: 3",
        "road worldmap-syscity: buttons: btnShare btnRecord btnRule btnDefendList btnDeclareList btnDeclareWar",
        "road worldmap-syscity: press UISlgSystemCity/goMainNode/btnDeclareWar",
        "road worldmap-syscity: confirmation: cost 250/100; Held: 0; Declared: 1; Declarations left: 1",
        "road worldmap-syscity: press UISysDeclareWarConfirm/btnDeclare",
        R"(road worldmap-syscity: -> union.slgDeclareWar {"targetId":5,"cityId":7})",
        R"(road worldmap-syscity: <- union.slgDeclareWar {"code":0,"expire_time":0})",
        "road worldmap-syscity: press UISlgSystemCity/goMainNode/btnDefendList",
        "road worldmap-syscity: defenders: Defenders:(3), go-to hidden, 2 rows in view",
        "road worldmap-syscity:   1 Ann soldiers 12 attack 800",
        "road worldmap-syscity:   2 Garrison soldiers 3 attack 240",
        "road worldmap-syscity:   3 Tester soldiers 8 attack 320",
        "road worldmap-syscity:   in view: 1 Ann soldiers 12 attack 800",
        "road worldmap-syscity:   in view: 2 Garrison soldiers 3 attack 240",
        "road worldmap-syscity: press UISysCityDefendInfo/imgMask",
        "road worldmap-syscity: press UISlgSystemCity/goMainNode/btnRecord",
        "road worldmap-syscity: history: 3 captures, 2 rows in view",
        "road worldmap-syscity:   1 [S4]South Lv.3 1970-1-1",
        "road worldmap-syscity:   2 [S5]North Lv.6 2024-1-5",
        "road worldmap-syscity:   3 [S5]North Lv.6 2024-1-5",
        "road worldmap-syscity:   in view: No.1 [S4]South Lv.3 Taken:1970-1-1",
        "road worldmap-syscity:   in view: No.2 [S5]North Lv.6 Taken:2024-1-5",
        "road worldmap-syscity: press UISysCityHistory/btnClose",
        "road worldmap-syscity: done"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "worldmap-syscity", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The march road enters the map, shows the queue panel with its slots idle, taps a stranger's city, whose pop-up
// offers scouting, attack and a rally and asks for the own state and the city's garrison, and presses attack: the
// march set-up opens on the city with the request the pop-up prepared and is closed again. The road then taps the
// nearest creep, whose pop-up (the creep one level above the beaten one) offers its battle button, presses it, and
// reads the first fill of the march set-up it opens with the request the pop-up prepared: the march limit of
// 30 filled strongest kind first, its power, load and time. The march button sends the request with its fields; the
// answer, the success event and the closed dialog follow. The queue counts the march down, at its arrival the march
// home with the victory mark over its line, and once home no slot in use. The war room shows the alliance's rally
// page and asks for its rallies once, and its warning tab no hostile march. The report inbox opened by the map's
// report button lists two reports and shows the newest, the battle, with its sections in order. The same transcript
// on a second run.
TEST(WendleProgramTest, TheMarchRoadMarchesFollowsTheQueueAndReadsTheBattleReport) {
    const std::vector<std::string> transcript = {
        "road march: press goRoot/goTopRight/_goActivityContent/#0/_btnActivity \"World Map\"",
        "road march: queue: 0/3",
        "road march: tap player 10002's city on the map",
        "road march: city: (262,255) relation Other buttons btnDetective btnLoot btnJiJie",
        "road march: -> game.slgState {}",
        R"(road march: -> slg.getGarrisionData {"target":10002})",
        "road march: press UISlgCity/goMainNode/btnLoot",
        "road march: march set-up on player 10002, kind 2",
        "road march: press UISlgGoOutTo/btnClose",
        "road march: the nearest creep 50001 at cell (255, 252)",
        "road march: tap creep 50001 on the map",
        "road march: creep pop-up buttons btnDes btnInfo btnBattle",
        "road march: press UISlgCreep/btnBattle",
        "road march: limit 30 chosen 30 power 1290 load 300 time 00:00:20",
        "road march: heroes: none",
        "road march: soldiers: 2003 x 20, 2006 x 10",
        "road march: press UISlgGoOutTo/goRight/_btnGoOut",
        "road march: march button pressed",
        R"(road march: -> game.slgMarch {"mult":0,"hero_ids":[],"player_id":10001,"point":{"x":255,"y":252},"soldier":[{"number":20,"type":2003},{"number":10,"type":2006}],"target_id":50001,"marchType":5,"targetType":4,"marchDelayTime":0,"assembleMarchLineId":0,"targetSubType":1})",
        R"(road march: <- game.slgMarch {"code":0,"expire_time":0})",
        "road march: event SlgMarchSuccess",
        "road march: dialog closed",
        "road march: queue: 1/3 March(255,252) for 3 s, counting down",
        "road march: queue: 1/3 Return(250,250) for 4 s, counting down",
        "road march: mark: victory over the march line",
        "road march: queue: 0/3",
        "road march: press btnSlgAssemble",
        "road march: war room: rallies shown, 1 asked",
        "road march: press UISlgWar/goTabs/Tab1",
        "road march: war room: warnings empty",
        "road march: press UISlgWar/btnClose",
        "road march: press goRoot/goBotRight/_goActivityContent/#0/_btnActivity \"Battle log\"",
        "road march: open UISLGBattleLog",
        "road march: report: 2 listed; id 302: Title Rewards PlunderRes Overview Unit Buff Kill"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "march", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The world-battle road: past the month card's arrival pop-up, the hall's world-map button enters the world map,
// where the hall shows the world-battle hub's button while the season runs, the hunting event's while it runs and the
// buff items' from level 25, each by its function's name: the hub opens on its info page of four tabs, whose ranking
// and rank-reward buttons open their dialogs, its quests tab shows with the season's point chest, its pass tab
// attaches the pass page and its gift tab shows, each tab pressed by its title; the hunting event offers its first
// level, and the buff items list every world-map buff. The same lines on a second run.
TEST(WendleProgramTest, TheWorldBattleRoadOpensTheSeasonHubItsPagesHuntingAndTheBuffItems) {
    const std::vector<std::string> transcript = {
        "road world-battle: press UIFaceMonthCard/btnClose",
        "road world-battle: press goRoot/goTopRight/_goActivityContent/#0/_btnActivity \"World Map\"",
        "road world-battle: press goRoot/goTopRight/_goActivityContent/#0/_btnActivity \"World Battle\"",
        "road world-battle: open UIOccupySystemGlobal",
        "road world-battle: season hub: 4 tabs, tab 0 shown",
        "road world-battle: press UIOccupySystemGlobal/UISystemGlobalInfo/btnRank",
        "road world-battle: open UISystemGlobalRank",
        "road world-battle: season ranking: tab 1, 1 rows",
        "road world-battle: press UISystemGlobalRank/btnClose",
        "road world-battle: press UIOccupySystemGlobal/UISystemGlobalInfo/btnReward",
        "road world-battle: open UISystemGlobalReward",
        "road world-battle: press UISystemGlobalReward/btnClose",
        "road world-battle: press UIOccupySystemGlobal/goTab/#1 \"Quests\"",
        "road world-battle: season hub: tab 1 shown",
        "road world-battle: press UIOccupySystemGlobal/goTab/#2 \"Pass\"",
        "road world-battle: season pass attached",
        "road world-battle: press UIOccupySystemGlobal/goTab/#3 \"Gifts\"",
        "road world-battle: season hub: tab 3 shown",
        "road world-battle: press UIOccupySystemGlobal/btnClose",
        "road world-battle: press goRoot/goBotRightUp/_goActivityContent/#0/_btnActivity \"Hunting\"",
        "road world-battle: open UISlgHunting",
        "road world-battle: hunting: levels up to 1, picked 1",
        "road world-battle: press UISlgHunting/btnClose",
        "road world-battle: press goRoot/goBotRight/_goActivityContent/#1/_btnActivity \"Map buffs\"",
        "road world-battle: open UISlgBuffDialog",
        "road world-battle: buff items: 45 cells",
        "road world-battle: press UISlgBuffDialog/btnClose"};
    for (size_t run = 0; run < 2; ++run) {
        const ProgramRun road = RunWendle({"--road", "world-battle", "--seconds", kLoginRunSeconds});
        ExpectRoadTranscript(road, transcript, run);
        EXPECT_EQ(Find(road.output, "[WARN]"), std::string::npos) << road.output;
    }
}

}  // namespace
}  // namespace wendle::test
