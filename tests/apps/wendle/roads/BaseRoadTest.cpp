// The own base's roads as a player walks them (the home base, base editing, the building screens, the store, placing
// a store building, the hospital, the defence editor and the weapon center): each road's transcript, twice.
#include <cstddef>
#include <fstream>
#include <future>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apps/wendle/ProgramRun.h"
#include "support/TestPaths.h"

namespace wendle::test {
namespace {

// The base-store road opens the store from the hall, its VIP page and the resources page the server fills, and
// buys the page's second goods; a second run says the same.
TEST(WendleProgramTest, TheBaseStoreRoadOpensThePagesAndBuysTheSecondResourceGoods) {
    const std::vector<std::string> transcript = {"road base-store: press btnShop",
                                                 R"(road base-store: menu "Store": 6 categories)",
                                                 "road base-store: press UIStore/goScroll1/btnVip",
                                                 R"(road base-store: page 5 "VIP": 2 rows)",
                                                 "road base-store: press UIStore/btnReturn",
                                                 "road base-store: press UIStore/goScroll1/btnResource",
                                                 R"(road base-store: -> game.getShopConfig {"group":1})",
                                                 "road base-store: game.getShopConfig group 1 -> 6 goods",
                                                 R"(road base-store: page 1 "Resources": 6 rows)",
                                                 "road base-store: press UIStore/goScroll2/_traContent/102",
                                                 R"(road base-store: -> game.shopPurchase {"num":1,"goodsId":102})",
                                                 "road base-store: game.shopPurchase 102 -> code 0",
                                                 "road base-store: message: Metal purchased",
                                                 "road base-store: message: Borders expanded",
                                                 "road base-store: message: Resources compressed",
                                                 "road base-store: message: Received VIP card",
                                                 "road base-store: credits after the push: 480",
                                                 "road base-store: refreshed:",
                                                 R"(road base-store: page 1 "Resources": 6 rows)"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "base-store", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The base-build road opens the store's military page from the hall, presses the first card that can be built, drags
// the new building one cell over on the map and presses its confirm button: the request carries the cell it was
// dragged to, and the server's push puts the building there, under construction until its second push finishes it;
// a second run says the same.
TEST(WendleProgramTest, TheBaseBuildRoadPlacesAStoreBuildingOnTheMapAndFollowsItsConstruction) {
    const std::vector<std::string> transcript = {
        "road base-build: press btnShop",
        "road base-build: press UIStore/goScroll1/btnMilitaryBuilding",
        R"(road base-build: page "Military Buildings": 3 cards)",
        R"(road base-build: card 29 "Infantry Factory": 1/2 built, metal 500, oil 200)",
        R"(road base-build: card 31 "Battle Lab": 0/1 built, metal 0, oil 0)",
        R"(road base-build: card 42 "Weapon Center": locked, metal 0, oil 0, greyed)",
        "road base-build: press UIStore/goScroll2/_traContent/29",
        "road base-build: placing type 29 at cell (21, 26), confirm usable",
        "road base-build: drag the new building on the map to cell (21, 27)",
        "road base-build: the new building stands at cell (21, 27), confirm usable",
        "road base-build: press MapDefine/MapUI/bar/CreateConfirmUI(Clone)/btnConfirm",
        R"(road base-build: -> game.createBuilding {"y":10,"buildingType":29,"x":-20})",
        R"(road base-build: <- game.createBuilding {"code":0,"expire_time":0,"data":{"buildingId":6}})",
        R"(road base-build: building 6 "Infantry Factory" (type 29) on the map at cell (21, 27): level 0, under construction)",
        "road base-build: message: Infantry Factory built",
        R"(road base-build: building 6 "Infantry Factory" (type 29) on the map at cell (21, 27): level 1)"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "base-build", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The base-ui road reaches each dialog by a tap on its building and the building's button on the action bar: it
// upgrades the base centre from its information dialog, queues units on the infantry factory's production dialog
// by three taps and a hold on the cell of the first unit it can make, each list with the wallet as it went out (the
// hold's ticks open a second slot at 20), and finishes the queue for free; then it closes the production dialog,
// opens the battle lab's research dialog (the upgradable research first, the researches without steps after it) and
// upgrades the research of the first upgradable cell, whose push starts it and puts it first in the redrawn list;
// the same twice.
TEST(WendleProgramTest, TheBaseUiRoadUpgradesABuildingQueuesAndFinishesUnitsAndStartsAResearchOnTheirDialogs) {
    const std::vector<std::string> transcript = {
        "road base-ui: upgrade building 21 (model 14) from level 3",
        "road base-ui: tap building 21 on the map",
        "road base-ui: press UIHallMain/goBottom/goBtnContainer/Common_Upgrade",
        "road base-ui: open UIBuildInfoDialog",
        "road base-ui: press btnUpgrade",
        R"(road base-ui: -> game.upgradeBuilding {"data":{"21":0}})",
        R"(road base-ui: <- game.upgradeBuilding {"code":0,"expire_time":0,"data":{"ids":null}})",
        "road base-ui: tap building 22 on the map",
        "road base-ui: press UIHallMain/goBottom/goBtnContainer/BY_Create",
        "road base-ui: open UIProduceFactoryNew",
        "road base-ui: factory 22: 2 units listed; wallet r1 5000, r2 4000, r5 300, r6 200",
        "road base-ui: unit 301 in cell 1",
        "road base-ui: press UIProduceFactoryNew/goNormal/goUnits/UIUnitItem1",
        R"(road base-ui: -> game.produceUnit {"unitQueue":[{"type":301,"lev":1,"number":1}],"buildingId":22}; wallet r1 4900, r2 3990, r5 300, r6 200)",
        "road base-ui: press UIProduceFactoryNew/goNormal/goUnits/UIUnitItem1",
        R"(road base-ui: -> game.produceUnit {"unitQueue":[{"type":301,"lev":1,"number":2}],"buildingId":22}; wallet r1 4800, r2 3980, r5 300, r6 200)",
        "road base-ui: press UIProduceFactoryNew/goNormal/goUnits/UIUnitItem1",
        R"(road base-ui: -> game.produceUnit {"unitQueue":[{"type":301,"lev":1,"number":3}],"buildingId":22}; wallet r1 4700, r2 3970, r5 300, r6 200)",
        "road base-ui: hold UIProduceFactoryNew/goNormal/goUnits/UIUnitItem1 for 1000 ms",
        R"(road base-ui: -> game.produceUnit {"unitQueue":[{"type":301,"lev":1,"number":20},{"type":301,"lev":1,"number":1}],"buildingId":22}; wallet r1 2900, r2 3790, r5 300, r6 200)",
        R"(road base-ui: -> game.produceUnit {"unitQueue":[{"type":301,"lev":1,"number":20},{"type":301,"lev":1,"number":11}],"buildingId":22}; wallet r1 1900, r2 3690, r5 300, r6 200)",
        "road base-ui: press btnQuick",
        R"(road base-ui: -> game.completedProduceUnit {"buildingId":22})",
        R"(road base-ui: <- game.completedProduceUnit {"code":0,"expire_time":0,"data":{"buildingId":22}})",
        "road base-ui: wallet r1 1900, r2 3690, r5 300, r6 200",
        "road base-ui: press UIProduceFactoryNew/btnClose",
        "road base-ui: tap building 25 on the map",
        "road base-ui: press UIHallMain/goBottom/goBtnContainer/ZZSYS_Reserach",
        "road base-ui: open UIUnitResearchNew",
        "road base-ui: battle lab 25: researches 302 level 1 of 3, 102 level 0 of 0, 103 level 0 of 0, 300 level 0 "
        "of 0",
        "road base-ui: research 302 in cell item_0: upgrade from level 1",
        "road base-ui: press UIUnitResearchNew/goNormal/svf/ScrollView/Viewport/Content/item_0/btnUpgrade",
        R"(road base-ui: -> game.upgradeAcademy {"Type":302})",
        R"(road base-ui: <- game.upgradeAcademy {"code":0,"expire_time":0,"data":{"Type":302}})",
        R"(road base-ui: <- ntf.dirty {"code":0,"expire_time":0,"data":{"data":{"updateAcademys":{"302":{"id":2,"base_id":10001,"type":302,"level":1,"begin_upgrade":1767600000,"realBeginUpgrade":1767600000}}}}})",
        "road base-ui: research 302 running to level 2, first in the list"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "base-ui", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The defence-edit road opens the battle center from the hall's button, the arena from its card, and enters the own
// base's defence-layout editor from the arena's defence button, for the arena's layout: the cells list the base's
// units by config id, largest first, two taps place two units of the first cell and move the bar, the save
// sends the placed units under the layout kind, and the close button of a saved layout goes back to the hall at
// once. Run on the road's own scenario, then on the same scenario given by name, the two say the same.
TEST(WendleProgramTest, TheDefenceEditRoadPlacesTwoUnitsSavesTheLayoutAndGoesBackToTheHall) {
    const std::vector<std::string> transcript = {
        "road defence-edit: press goRoot/goBotRight/_goActivityContent/#0/_btnActivity \"Battle Center\"",
        "road defence-edit: open UIBattleCenter",
        "road defence-edit: press UIBattleCenter/goList/Viewport/Content/10012/btnJump",
        "road defence-edit: press UIArenaDialog/btnDeploy",
        "road defence-edit: editor open, layout type 4",
        "road defence-edit: cell 301: 0/5, population 1, land",
        "road defence-edit: cell 300: 0/2, population 0, land",
        "road defence-edit: bar 0/50, fill 0%",
        "road defence-edit: press UIBattleDeploy/goCreateButtonList/goContent/#0/Icon \"1\"",
        "road defence-edit: placed 2 of unit 301",
        "road defence-edit: cell 301: 2/5, population 1, land",
        "road defence-edit: bar 2/50, fill 4%",
        "road defence-edit: press UIBattleDeploy/btnSave",
        R"(road defence-edit: -> game.savePlayerBattleData {"units":{"601":{"id":601,"base_id":10001,"client_id":601,"angle":0,"hit_point":0,"status":0,"type":301,"category":0,"x":161,"y":-200,"container":0,"is_repairing":0,"repair_wait_order":0,"repair_start_time":0,"timestamp":0,"last_update":0,"server_id":0,"lev":1,"Source":0,"Angle":0},"602":{"id":602,"base_id":10001,"client_id":602,"angle":0,"hit_point":0,"status":0,"type":301,"category":0,"x":121,"y":-220,"container":0,"is_repairing":0,"repair_wait_order":0,"repair_start_time":0,"timestamp":0,"last_update":0,"server_id":0,"lev":1,"Source":0,"Angle":0}},"type":4,"buildings":null})",
        R"(road defence-edit: <- game.savePlayerBattleData {"code":0,"expire_time":0,"data":{"type":4}})",
        "road defence-edit: press UIBattleDeploy/btnkBtn",
        "road defence-edit: back in hall"};
    ExpectRoadTranscript(RunWendle({"--road", "defence-edit", "--seconds", kLoginRunSeconds}), transcript, 0);
    ExpectRoadTranscript(RunWendle({"--scenario", eng::test::SourceDir() + "/testdata/server/defence-edit.json",
                                    "--road", "defence-edit", "--seconds", kLoginRunSeconds}),
                         transcript, 1);
}

// The weapons road opens the weapon center from its building on the base map and presses its pages: one card draw on
// the draw page (its request and rewards), a main weapon, select-all and the fusion on the fusion
// page (the request and the message in the weapon's quality style), and the first listed weapon on
// the equipping page. The same lines on a second run.
TEST(WendleProgramTest, TheWeaponsRoadDrawsFusesAndEquipsThroughTheWeaponCentersPages) {
    const std::vector<std::string> transcript = {
        "road weapons: tap building 40 on the map",
        "road weapons: press UIHallMain/goBottom/goBtnContainer/WQZX_Weapon",
        "road weapons: open UIWeaponCenter",
        "road weapons: tab 0 attached: UIWeaponCenterYF",
        "road weapons: press UIWeaponCenter/goContainer/UIWeaponCenterYF/btnYF",
        R"(road weapons: -> game.lottery {"times":1,"id":402})",
        "road weapons: reward type 5 id 4101 number 1 quality 2",
        "road weapons: reward type 80 id 0 number 60 quality 0",
        "road weapons: owned 15, score 810",
        "road weapons: press UIWeaponCenter/goTabs/Tab2",
        "road weapons: tab 2 attached: UIWeaponCenterHC",
        "road weapons: press "
        "UIWeaponCenter/goContainer/UIWeaponCenterHC/scrollView/ScrollView/Viewport/Content/item_0/weapon/btnCard",
        "road weapons: main weapon 3 at level 1",
        "road weapons: press UIWeaponCenter/goContainer/UIWeaponCenterHC/btnSelectAll",
        "road weapons: select-all: target level 2, +100",
        "road weapons: press UIWeaponCenter/goContainer/UIWeaponCenterHC/btnHC",
        R"(road weapons: -> game.upgradeWeapon {"materials":[14],"id":3})",
        R"(road weapons: message "Thunder lance gained 500 experience" in style 5)",
        "road weapons: press UIWeaponCenter/goTabs/Tab1",
        "road weapons: tab 1 attached: UIWeaponCenterZP",
        "road weapons: press "
        "UIWeaponCenter/goContainer/UIWeaponCenterZP/scrollView/ScrollView/Viewport/Content/item_0/weapon/btnCard",
        R"(road weapons: -> game.equipWeapon {"type":1,"id":3})"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "weapons", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The hospital road taps the idle hospital on the base map, opens it through its building function and prints its rows
// and the price of every wounded soldier, starts the cure (through the buy pop-up: 300 R1 asked, 200 held), prints the
// request, the pushed queue and the time left, then finishes it now and prints that request and the emptied hospital.
// The same lines on a second run; the time left follows the real clock and is only checked for its form.
TEST(WendleProgramTest, TheHospitalRoadCuresEveryWoundedSoldierAndFinishesAtOnce) {
    const std::vector<std::string> transcript = {
        "road hospital: tap building 50 on the map",
        "road hospital: press UIHallMain/goBottom/goBtnContainer/ZCHSZ_Injured",
        "road hospital: hospital 50: 5/500 wounded",
        "road hospital: row 502 Lv.2, 2 wounded",
        "road hospital: row 501 Lv.1, 3 wounded",
        "road hospital: cost R1 300, R2 100, R5 0, R6 0, time 00:02:00, credits 64",
        "road hospital: press UISlgInjured/goFunction/btnCure",
        "road hospital: short: r1 100, r2 0, r5 0, r6 0",
        "road hospital: press UIPopupBuyResource/btnBuy",
        R"(road hospital: -> game.slgSoldierAddQueue {"queue":[[502,2,0],[501,3,0]],"building_id":50})",
        "road hospital: queue [[502,2,0],[501,3,0]] for 60 s",
        "road hospital: hospital: curing",
        "road hospital: press UISlgInjured/goFunction/btnCompleteCure",
        R"(road hospital: -> game.slgSoldierCompleted {"building_id":50})",
        "road hospital: hospital: 0 wounded",
        "road hospital: press UISlgInjured/btnClose"};
    for (size_t run = 0; run < 2; ++run) {
        const ProgramRun road = RunWendle({"--road", "hospital", "--seconds", kLoginRunSeconds});
        ASSERT_EQ(road.status, 0) << road.output;
        std::vector<std::string> lines = RoadLines(road.output);
        for (std::string& line : lines) {
            if (line.rfind("road hospital: hospital: curing ", 0) == 0) {
                EXPECT_TRUE(std::regex_match(line, std::regex(R"(road hospital: hospital: curing 00:00:[0-5]\d left)")))
                    << line;
                line = "road hospital: hospital: curing";
            }
        }
        EXPECT_EQ(lines, transcript) << "run " << run << "\n" << road.output;
        EXPECT_EQ(Find(road.output, "[ERROR]"), std::string::npos) << road.output;
    }
}

// The home-base road works the base from the hall on the screens that send each request: the base centre's upgrade
// from its information dialog, three taps of the infantry factory's unit cell and the battle lab's research cell,
// which the server finishes with pushes 20, 30 and 40 s later; then a buff card from the backpack's box and its use
// pop-up, a hero's level-up and its equipment from its details, and a medal's activation from its cell on the medal
// screen. Each press, request, its reply, the events and messages that followed in the order they came and what the
// base holds afterwards are printed, the same on a second run and on a third whose pushes come a moment after the
// replies. The runs go side by side: each waits 40 s for the timed pushes.
TEST(WendleProgramTest, TheHomeBaseRoadPrintsEachActionsRequestReplyEventsAndOutcome) {
    const std::vector<std::string> transcript = {
        "road home-base: tap building 2 on the map",
        "road home-base: press UIHallMain/goBottom/goBtnContainer/Common_Upgrade",
        "road home-base: open UIBuildInfoDialog", "road home-base: press btnUpgrade",
        R"(road home-base: -> game.upgradeBuilding {"data":{"2":0}})",
        R"(road home-base: <- game.upgradeBuilding {"code":0,"expire_time":0,"data":{"ids":[2]}})",
        "road home-base: building 2 at level 3, upgrading", "road home-base: tap building 3 on the map",
        "road home-base: press UIHallMain/goBottom/goBtnContainer/BY_Create",
        "road home-base: open UIProduceFactoryNew",
        "road home-base: press UIProduceFactoryNew/goNormal/goUnits/UIUnitItem1",
        R"(road home-base: -> game.produceUnit {"unitQueue":[{"type":301,"lev":1,"number":1}],"buildingId":3})",
        R"(road home-base: <- game.produceUnit {"code":0,"expire_time":0,"data":{"buildingId":3}})",
        "road home-base: press UIProduceFactoryNew/goNormal/goUnits/UIUnitItem1",
        R"(road home-base: -> game.produceUnit {"unitQueue":[{"type":301,"lev":1,"number":2}],"buildingId":3})",
        R"(road home-base: <- game.produceUnit {"code":0,"expire_time":0,"data":{"buildingId":3}})",
        "road home-base: press UIProduceFactoryNew/goNormal/goUnits/UIUnitItem1",
        R"(road home-base: -> game.produceUnit {"unitQueue":[{"type":301,"lev":1,"number":3}],"buildingId":3})",
        R"(road home-base: <- game.produceUnit {"code":0,"expire_time":0,"data":{"buildingId":3}})",
        "road home-base: factory 3: 3 units queued", "road home-base: press UIProduceFactoryNew/btnClose",
        "road home-base: tap building 4 on the map",
        "road home-base: press UIHallMain/goBottom/goBtnContainer/ZZSYS_Reserach",
        "road home-base: open UIUnitResearchNew",
        "road home-base: press UIUnitResearchNew/goNormal/svf/ScrollView/Viewport/Content/item_0/btnUpgrade",
        R"(road home-base: -> game.upgradeAcademy {"Type":302})",
        R"(road home-base: <- game.upgradeAcademy {"code":0,"expire_time":0,"data":{"Type":302}})",
        "road home-base: research 302 at level 1, upgrading", "road home-base: press UIUnitResearchNew/btnClose",
        // The batch's push comes first, then the upgrade's and the research's messages.
        "road home-base: event UnitAdd{21}", "road home-base: event UnitAdd{22}", "road home-base: event UnitAdd{23}",
        R"(road home-base: event message "Base Centre reached level 4")",
        R"(road home-base: event message "Light tank reached level 2")",
        "road home-base: building 2 at level 4; 3 units made; research 302 at level 2", "road home-base: press btnBag",
        "road home-base: open UIBackpack", "road home-base: press goTab/btnTab1",
        "road home-base: press UIBackpack/goPropList/Viewport/Content/row0/_contentItem1/_btnClick",
        "road home-base: press UIBackpack/goInfoCom/_btnAction", "road home-base: open UIUseSpeedCard",
        "road home-base: press UIUseSpeedCard/btnUse", R"(road home-base: -> game.costBuffCard {"itemId":41})",
        R"(road home-base: <- game.costBuffCard {"code":0,"expire_time":0,"data":{"itemId":41}})",
        // The reply's message, then the event of the push after it.
        R"(road home-base: event message "Activated")", "road home-base: event UpdateMapBuffEnd",
        "road home-base: buff 301 working for 3660 s; cards left in stack 41: 4",
        "road home-base: press UIUseSpeedCard/btnClose", "road home-base: press UIBackpack/btnClose",
        "road home-base: tap building 5 on the map",
        "road home-base: press UIHallMain/goBottom/goBtnContainer/YXJT_Enter",
        "road home-base: press UIHeroAltarDialog/svfScrollView/Viewport/Content/line1/goContainer/card0/btnBg",
        "road home-base: open UIHeroDetails", "road home-base: press UIHeroDetails/btnUpgrade",
        "road home-base: open UIHeroLevelUp",
        R"(road home-base: press UIHeroLevelUp/goContent/#4/_btnUse "Small experience book")",
        R"(road home-base: -> game.upgradeHero {"num":1,"heroId":51,"itemId":42})",
        R"(road home-base: <- game.upgradeHero {"code":0,"expire_time":0,"data":{}})",
        "road home-base: event HeroLevelUp{Sucess}", "road home-base: hero 51 at level 11; items left in stack 42: 2",
        "road home-base: press UIHeroLevelUp/btnClose",
        "road home-base: press UIHeroDetails/goHeroEquip/10149/_btnActivity", "road home-base: open UIHeroEquip",
        "road home-base: press UIHeroEquip/btnWear", R"(road home-base: -> game.equipItem {"id":121,"hero_id":51})",
        R"(road home-base: <- game.equipItem {"code":0,"expire_time":0,"data":{}})",
        R"(road home-base: event message "Equipment worn")", "road home-base: event HeroEquipWear{Wear}",
        "road home-base: equipment 121 worn by hero 51", "road home-base: press UIHeroEquip/btnClose",
        "road home-base: press UIHeroDetails/btnClose", "road home-base: press UIHeroAltarDialog/btnClose",
        R"(road home-base: press goRoot/goTopRight/_goActivityContent/#1/btnMedal "Medals")",
        "road home-base: open UIMedal", "road home-base: press UIMedal/goTab/tab1",
        R"(road home-base: press UIMedal/goMedalList/Viewport/Content/#3/goList/UIMedalItem(Clone)/_btnClick "Bronze Star")",
        "road home-base: open UIMedalActive", "road home-base: press UIMedalActive/btnMedalActive",
        R"(road home-base: -> game.activeMedal {"id":503})",
        R"(road home-base: <- game.activeMedal {"code":0,"expire_time":0})", "road home-base: event MedalActive{503}",
        "road home-base: medal 503 active", "road home-base: press UIMedal/btnClose"};
    const auto runRoad = [](std::vector<std::string> args) {
        args.insert(args.end(), {"--road", "home-base", "--seconds", kLoginRunSeconds});
        return RunWendle(args, 120);
    };
    // A loaded machine handles a reply and the push right behind it in one frame or in two: the
    // third run has the server hold back every such push, so each comes in a frame of its own.
    std::ifstream scenarioFile(eng::test::SourceDir() + "/testdata/server/road-home-base.json", std::ios::binary);
    std::string scenario{std::istreambuf_iterator<char>(scenarioFile), std::istreambuf_iterator<char>()};
    const std::string atOnce = R"("command": "ntf.dirty", "data")";
    size_t heldBack = 0;
    for (size_t at = scenario.find(atOnce); at != std::string::npos; at = scenario.find(atOnce, at + 1), ++heldBack) {
        scenario.replace(at, atOnce.size(), R"("command": "ntf.dirty", "delayMs": 300, "data")");
    }
    ASSERT_EQ(heldBack, 6U) << "the road's scenario changed: pick the pushes to hold back again";
    const std::string late = WriteFile("road-home-base-late-pushes.json", scenario);
    std::future<ProgramRun> second = std::async(std::launch::async, runRoad, std::vector<std::string>{});
    std::future<ProgramRun> third =
        std::async(std::launch::async, runRoad, std::vector<std::string>{"--scenario", late});
    const std::vector<ProgramRun> runs = {runRoad({}), second.get(), third.get()};
    for (size_t run = 0; run < runs.size(); ++run) {
        ExpectRoadTranscript(runs[run], transcript, run);
    }
}

}  // namespace
}  // namespace wendle::test
