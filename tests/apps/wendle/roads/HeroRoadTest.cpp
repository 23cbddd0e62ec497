// The hero roads as a player walks them (the hero screens, development, recruitment and the features the hall's
// buttons open): each road's transcript, twice.
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apps/wendle/ProgramRun.h"

namespace wendle::test {
namespace {

// The hero recruitment road opens the altar from its building on the base map, presses its recruitment button, which
// opens the recruitment dialog, and draws twice on its standard page: a free draw and a three-draw, each reported with
// its request, reply code, reward count, lottery success and the page's lines after it. A fresh settings folder starts
// today's counts at 0.
TEST(WendleProgramTest, TheHeroRecruitRoadMakesAFreeDrawAndAThreeDraw) {
    const std::vector<std::string> transcript = {
        "road hero-recruit: tap building 60 on the map",
        "road hero-recruit: press UIHallMain/goBottom/goBtnContainer/YXJT_Enter",
        "road hero-recruit: press btnLottery",
        "road hero-recruit: open UIHeroRecruitDialog",
        "road hero-recruit: free Free draws left: 2, single 100 Today: 0/999, three 280 Today: 0/999",
        "road hero-recruit: press btnFree",
        R"(road hero-recruit: -> game.lottery {"times":1,"id":1})",
        "road hero-recruit: <- game.lottery code 0",
        "road hero-recruit: rewards 1, lottery success 1",
        "road hero-recruit: free Free draws left: 1, single 100 Today: 0/999, three 280 Today: 0/999",
        "road hero-recruit: press UIPopupReward/imgMask",
        "road hero-recruit: press UIPopupReward/imgMask",
        "road hero-recruit: press btnThree",
        R"(road hero-recruit: -> game.lottery {"times":1,"id":3})",
        "road hero-recruit: <- game.lottery code 0",
        "road hero-recruit: rewards 3, lottery success 2",
        "road hero-recruit: free Free draws left: 1, single 100 Today: 0/999, three 280 Today: 1/999",
        "road hero-recruit: press UIPopupReward/imgMask",
        "road hero-recruit: press UIPopupReward/imgMask"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "hero-recruit", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The hero development road opens the first hero's details from its card in the altar and their level-up dialog,
// uses its first item row, answers the question of the experience it would lose, raises the hero's star on the
// rank-up dialog the details open, then presses the details' equipment button and on the equipment dialog it opens
// wears the better free piece and takes every piece off; a second run says the same.
TEST(WendleProgramTest, TheHeroDevRoadLevelsTheFirstHeroRaisesItsStarAndWearsAndTakesOffItsEquipment) {
    const std::vector<std::string> transcript = {
        "road hero-dev: tap building 60 on the map",
        "road hero-dev: press UIHallMain/goBottom/goBtnContainer/YXJT_Enter",
        "road hero-dev: press UIHeroAltarDialog/svfScrollView/Viewport/Content/line2/goContainer/card0/btnBg",
        "road hero-dev: open UIHeroDetails",
        "road hero-dev: press UIHeroDetails/btnUpgrade",
        "road hero-dev: level-up: Hero 1, Level 19, experience 0/300, 5 item rows",
        "road hero-dev: first row: Experience tome (1) +2000 experience",
        "road hero-dev: press UIHeroLevelUp/goContent/goExpItem(Clone)/_btnUse",
        "road hero-dev: asked: 300 experience reaches the star's cap; 1700 would be lost. Use it?",
        "road hero-dev: press UIPopupDialog/btn1",
        R"(road hero-dev: -> game.upgradeHero {"num":1,"heroId":7001,"itemId":57})",
        "road hero-dev: <- game.upgradeHero code 0 level 19 -> 20",
        "road hero-dev: level-up: Level 20, experience 0/300, first row (0) (not usable)",
        "road hero-dev: press UIHeroLevelUp/btnClose",
        "road hero-dev: press UIHeroDetails/btnUp",
        "road hero-dev: rank-up: coins 1,000 /5,000, honour 10 /100",
        "road hero-dev: press UIHeroRankUp/btnRankUp",
        R"(road hero-dev: -> game.upgradeStarHero {"heroId":7001,"eatHeroId":null})",
        "road hero-dev: <- game.upgradeStarHero code 0 star 1 -> 2",
        "road hero-dev: message Star raised in style 1001",
        "road hero-dev: press UIHeroDetails/goHeroEquip/10149/_btnActivity",
        "road hero-dev: open UIHeroEquip",
        "road hero-dev: equipment: worn 3001 - - -",
        "road hero-dev: press UIHeroEquip/btnWear",
        R"(road hero-dev: -> game.equipItem {"id":3002,"hero_id":7001})",
        "road hero-dev: <- game.equipItem code 0",
        "road hero-dev: equipment: worn 3001 3002 - -",
        "road hero-dev: press UIHeroEquip/btnUnload",
        R"(road hero-dev: -> game.unEquipItem {"id":3001,"hero_id":7001})",
        R"(road hero-dev: -> game.unEquipItem {"id":3002,"hero_id":7001})",
        "road hero-dev: <- game.unEquipItem code 0",
        "road hero-dev: <- game.unEquipItem code 0",
        "road hero-dev: equipment: worn - - - -",
        "road hero-dev: press UIHeroEquip/btnClose",
        "road hero-dev: done"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "hero-dev", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The hero screens' road taps the hero altar on the base map and opens it through its building function, buys one
// bag place from it, then presses a level-205 hero's card for its details, presses the world-map tab and reads its page
// (six bonus rows in display order, a skill to upgrade, one at its top level and one that unlocks at twelve stars),
// goes back to the first tab and breaks the hero through; a second run says the same.
TEST(WendleProgramTest, TheHeroUiRoadBuysABagPlaceReadsAHerosWorldMapPageAndBreaksItThrough) {
    const std::vector<std::string> transcript = {
        "road hero-ui: tap building 60 on the map",
        "road hero-ui: press UIHallMain/goBottom/goBtnContainer/YXJT_Enter",
        "road hero-ui: counter 7/22, power 3,204, honor 0",
        "road hero-ui: rows: heroes 2, fragments 0, materials 0",
        "road hero-ui: drill dot off, expansion shown",
        "road hero-ui: press btnExpand",
        "road hero-ui: press UIPopupDialog/btn1",
        R"(road hero-ui: -> game.shopPurchase {"num":1,"goodsId":501})",
        R"(road hero-ui: <- game.shopPurchase {"code":0,"expire_time":0,"data":{"costs":[{"type":61,"id":0,"number":70}],"rewards":[]}})",
        "road hero-ui: press UIHeroAltarDialog/btnClose",
        "road hero-ui: press UIHallMain/goBottom/goBtnContainer/YXJT_Enter",
        "road hero-ui: counter 7/23, power 3,204, honor 0",
        "road hero-ui: rows: heroes 2, fragments 0, materials 0",
        "road hero-ui: drill dot off, expansion shown",
        "road hero-ui: press UIHeroAltarDialog/svfScrollView/Viewport/Content/line1/goContainer/card1/btnBg",
        "road hero-ui: open UIHeroDetails",
        "road hero-ui: press UIHeroDetails/goTabs/goTab/Tab1",
        "road hero-ui: world-map bonus 1: Attack 1,500",
        "road hero-ui: world-map bonus 2: Defence 8%",
        "road hero-ui: world-map bonus 3: Hit points 12%",
        "road hero-ui: world-map bonus 4: Load 3,000",
        "road hero-ui: world-map bonus 5: March speed 5%",
        "road hero-ui: world-map bonus 6: Siege damage 2%",
        "road hero-ui: world-map skill 1: Spearhead Lv.2/3, experience 50/200, upgrade",
        "road hero-ui: world-map skill 2: Iron wall Lv.2/2, at its top level",
        "road hero-ui: world-map skill 3: Sky cover Lv.1/2, experience 0/100, locked: Unlocks at 12 stars",
        "road hero-ui: press UIHeroDetails/goTabs/goTab/Tab0",
        "road hero-ui: press UIHeroDetails/btnUpgrade",
        "road hero-ui: press UIHeroBreakDialog/btnBreak",
        R"(road hero-ui: -> game.heroBreak {"id":4007})",
        R"(road hero-ui: <- game.heroBreak {"code":0,"expire_time":0,"data":{}})",
        "road hero-ui: tip Break-through done",
        "road hero-ui: level Break 6"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "hero-ui", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The hero-features road: past the month card's arrival pop-up, with the hero altar built, the hall shows the medals,
// the forge and the hero draws, each button opening the dialog its function row names: the medals with the one active
// medal's rows and the two medal items owned, whose draw button opens the medal draw with its two draw items; the forge
// on its forge tab with the tickets owned; and the hero draws with the day's free draws. The same lines on a second
// run.
TEST(WendleProgramTest, TheHeroFeaturesRoadOpensTheMedalsTheirDrawTheForgeAndTheHeroDraws) {
    const std::vector<std::string> transcript = {
        "road hero-features: press UIFaceMonthCard/btnClose",
        "road hero-features: press goRoot/goTopRight/_goActivityContent/#1/btnMedal \"Medals\"",
        "road hero-features: open UIMedal",
        "road hero-features: medals: 1 shown in 2 rows, items 5 2",
        "road hero-features: press UIMedal/btnMedalDraw",
        "road hero-features: open UIMedalDraw",
        "road hero-features: medal draw: items 12 1",
        "road hero-features: press UIMedalDraw/btnClose",
        "road hero-features: press UIMedal/btnClose",
        "road hero-features: press goRoot/goBotRightUp/_goActivityContent/#0/_btnActivity \"Forge\"",
        "road hero-features: open UIHeroEquipForge",
        "road hero-features: forge: tab 0, credits 0, tickets 4",
        "road hero-features: press UIHeroEquipForge/btnClose",
        "road hero-features: press goRoot/goBotRight/_goActivityContent/#0/_btnActivity \"Hero draw\"",
        "road hero-features: open UIHeroLotteryDialog",
        "road hero-features: hero draws: free 3",
        "road hero-features: press UIHeroLotteryDialog/btnClose"};
    for (size_t run = 0; run < 2; ++run) {
        const ProgramRun road = RunWendle({"--road", "hero-features", "--seconds", kLoginRunSeconds});
        ExpectRoadTranscript(road, transcript, run);
        EXPECT_EQ(Find(road.output, "[WARN]"), std::string::npos) << road.output;
    }
}

}  // namespace
}  // namespace wendle::test
