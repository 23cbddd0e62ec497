// The hall roads as a player walks them (the hall screen, the backpack, the account dialog and the UI tour): each
// road's transcript, twice.
#include <cstddef>
#include <future>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apps/wendle/ProgramRun.h"
#include "support/TestPaths.h"

namespace wendle::test {
namespace {

// The account road presses the dialogs as a player would: the account dialog renames the player with the typed
// spaces gone and stores the name it sent, the settings dialog turns the music off in the local settings, and the
// military rank dialog claims the day's experience and shows its message. A second run says the same.
TEST(WendleProgramTest, TheAccountRoadRenamesTurnsTheMusicOffAndClaimsTheRanksDailyExperience) {
    const std::vector<std::string> transcript = {
        "road account: press goRoot/goTopLeft/goPlayerInfo/imgCircleBg",
        "road account: press goRoot/goTopLeft/goPlayerInfo/goPopInfo/btnModifyName",
        "road account: open UIAccountDialog",
        "road account: press UIAccountDialog/btnChangeName",
        "road account: press UIAccountDialog/inputField",
        "road account: type \" New Name \" into UIAccountDialog/inputField",
        "road account: press UIAccountDialog/btnMoney",
        R"(road account: -> game.changeName {"nickName":"NewName"})",
        "road account: name NewName",
        "road account: press UIAccountDialog/btnClose",
        "road account: press goRoot/goTopLeft/goPlayerInfo/imgCircleBg",
        "road account: press goRoot/goTopLeft/goPlayerInfo/goPopInfo/btnSetting",
        "road account: open UISettingDialog",
        "road account: press UISettingDialog/toggleMusic",
        "road account: music toggle off, saved off",
        "road account: press UISettingDialog/btnClose",
        "road account: press goRoot/goTopLeft/goPlayerInfo/imgCircleBg",
        "road account: press goRoot/goTopLeft/goPlayerInfo/goPopInfo/btnJX",
        "road account: open UIVIPNewDialog",
        "road account: press UIVIPNewDialog/btnDailyGet",
        "road account: -> game.receiveDailyExperience {}",
        R"(road account: message "Day 1: 80 rank experience")",
        "road account: press UIVIPNewDialog/btnClose"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "account", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The payment road buys pack 7 through the payment port: the order request, the host's store (its
// order text shown only as "<text>"), the tips of the host's outcome and of the server's credit
// notice, the device's payment counters and the report's events. A fresh settings folder starts the
// counters at 0; a second run in the same folder goes on from the first. Neither the order id, the
// notify address, the host's callback nor the report ever reach the output, not even verbose.
// The backpack road: the hall's bag button opens the backpack; the tabs with their entry counts, the first box's item
// used from the panel with its reward, the choice box used from its pop-up with each reward cell and OK pressed, and
// the oil card used from its pop-up with the success message; the same twice.
TEST(WendleProgramTest, TheBackpackRoadListsTheTabsAndUsesAnItemAChoiceBoxAndAResourceCard) {
    const std::vector<std::string> transcript = {
        "road backpack: press btnBag",
        "road backpack: open UIBackpack",
        "road backpack: press goTab/btnTab0",
        "road backpack: tab 1: 3 entries",
        "road backpack: press goTab/btnTab1",
        "road backpack: tab 2: 5 entries",
        "road backpack: press goTab/btnTab2",
        "road backpack: tab 3: 1 entries",
        "road backpack: press goTab/btnTab3",
        "road backpack: tab 4: 0 entries",
        "road backpack: press goTab/btnTab4",
        "road backpack: tab 81: 0 entries",
        "road backpack: press goTab/btnTab5",
        "road backpack: tab 88: 0 entries",
        "road backpack: press goTab/btnTab0",
        "road backpack: use 4106 of stack 101",
        "road backpack: press UIBackpack/goInfoCom/_btnAction",
        R"(road backpack: -> game.useProp {"number":1,"args":null,"buy":false,"item_id":4106})",
        R"(road backpack: <- game.useProp {"code":0,"expire_time":0,"data":{"rewards":[{"type":21,"id":0,"number":100}]}})",
        "road backpack: rewards shown: 1",
        "road backpack: press UIPopupReward/imgMask",
        "road backpack: press goTab/btnTab0",
        "road backpack: press UIBackpack/goPropList/Viewport/Content/row0/_contentItem1/_btnClick",
        "road backpack: chose stack 108",
        "road backpack: press UIBackpack/goInfoCom/_btnAction",
        "road backpack: open UIPopUpChoiceProp",
        R"(road backpack: press UIPopUpChoiceProp/svRewards/goPropContent/#0/_btnSelect "X10")",
        "road backpack: Chosen: 1",
        R"(road backpack: press UIPopUpChoiceProp/svRewards/goPropContent/#1/_btnSelect "X20")",
        "road backpack: Chosen: 2",
        "road backpack: press UIPopUpChoiceProp/btnOK",
        R"(road backpack: -> game.useProp {"number":1,"args":[0,1],"buy":false,"item_id":4108})",
        R"(road backpack: <- game.useProp {"code":0,"expire_time":0,"data":{"rewards":[{"type":21,"id":0,"number":100}]}})",
        "road backpack: press UIPopupReward/imgMask",
        "road backpack: press goTab/btnTab1",
        "road backpack: press UIBackpack/goPropList/Viewport/Content/row0/_contentItem2/_btnClick",
        "road backpack: chose stack 105",
        "road backpack: press UIBackpack/goInfoCom/_btnAction",
        "road backpack: press UIUseResCard/btnUse",
        R"(road backpack: -> game.resourceCover {"itemId":105})",
        R"(road backpack: <- game.resourceCover {"code":0,"expire_time":0,"data":{"itemId":105}})",
        R"(road backpack: message "Oil refilled")"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "backpack", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The ui-tour road opens each dialog of its table by name, finds every widget its class binds with no
// missing-name line, sees it in the snapshot and closes it, one line per dialog; a second run says the same.
TEST(WendleProgramTest, TheUiTourRoadOpensChecksAndClosesEveryDialogByName) {
    const std::vector<std::string> transcript = {
        "road ui-tour: UIBuildInfoDialog: 29 widgets, OK",
        "road ui-tour: UIUnitInfoDialog: 32 widgets, OK",
        "road ui-tour: UIChat: 25 widgets, OK",
        "road ui-tour: UIBackpack: 16 widgets, OK",
        "road ui-tour: UIPopUpUseProp: 10 widgets, OK",
        "road ui-tour: UIPopUpChoiceProp: 15 widgets, OK",
        "road ui-tour: UIPropsBagDialog: 12 widgets, OK",
        "road ui-tour: UIGiftRewardPop: 4 widgets, OK",
        "road ui-tour: UIUseResCard: 10 widgets, OK",
        "road ui-tour: UIUseSpeedCard: 9 widgets, OK",
        "road ui-tour: UIAccountDialog: 16 widgets, OK",
        "road ui-tour: UIPopupLogout: 11 widgets, OK",
        "road ui-tour: UISettingDialog: 11 widgets, OK",
        "road ui-tour: UIHallAchievement: 12 widgets, OK",
        "road ui-tour: UIWeaponCenter: 9 widgets, OK",
        "road ui-tour: UIVIPNewDialog: 29 widgets, OK",
        "road ui-tour: UIVIPNewDialogActive: 4 widgets, OK",
        "road ui-tour: UIVIPDailyDialog: 18 widgets, OK",
        "road ui-tour: UIProduceFactory: 19 widgets, OK",
        "road ui-tour: UIProduceFactoryNew: 67 widgets, OK",
        "road ui-tour: UISlgUnitDetail: 9 widgets, OK",
        "road ui-tour: UIPromote: 17 widgets, OK",
        "road ui-tour: UIUnitResearch: 5 widgets, OK",
        "road ui-tour: UIUnitResearchNew: 15 widgets, OK",
        "road ui-tour: UISuperWeaponResearch: 9 widgets, OK",
        "road ui-tour: UISuperItemDialog: 43 widgets, OK",
        "road ui-tour: UIMineFactory: 27 widgets, OK",
        "road ui-tour: UISetTurrets: 16 widgets, OK",
        "road ui-tour: UISetSuperTrap: 18 widgets, OK",
        "road ui-tour: UISuperFactory: 22 widgets, OK",
        "road ui-tour: UIMultiCreateDialog: 16 widgets, OK",
        "road ui-tour: UIRecycle: 10 widgets, OK",
        "road ui-tour: UIVisitPlayer: 9 widgets, OK",
        "road ui-tour: UILevelEditing: 29 widgets, OK",
    };
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "ui-tour", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The hall road presses the hall screen's synthesised widgets as a player would: once the activity
// configuration is in, the due online gift shakes without its countdown, the dig, seven-day, limited-hero and
// festival entries show (the festival with its countdown) and the bandit entry reads the day's token drop against
// the table's total; the war box shows the sign-up stage and its pop-up waits for the month card's arrival pop-up,
// opening once that is closed; the top-left group shows four functions by order (equal orders in the table's
// order, the locked one with its lock, the one locked without it left out) and its toggle, which expands the group
// to all five; the head opens its
// pop-up with the leave button (rank 3), the mail opens its dialog by name, the fight button turns the
// view to Sea and the refresh asks for the player list, home turns it back, and leaving asks first and
// sends the leave once the second button is pressed; the server's reward notice that follows is shown
// as an IDLE message. The same transcript on a second run.
TEST(WendleProgramTest, TheHallRoadShowsTheEntriesAndPressesTheHallScreenAsAPlayerWould) {
    const std::vector<std::string> transcript = {
        "road hall: hall: lv 12 V3, res R1/R2/R5/R6 shown 1/1/0/0, badges mail 2 shop 0",
        R"(road hall: entries: gift shown timer - shaking, dig shown, bandit shown tokens "Tokens today: 0/6", seven shown, limited hero shown, festival shown timer "23h58m", ranking hidden)",
        R"(road hall: war box shown "Alliance war:Sign-up", pop-up waiting)",
        "road hall: press UIFaceMonthCard/btnClose",
        "road hall: close UIFaceMonthCard",
        "road hall: open UIAllianceWarPopUp",
        "road hall: corner 1: 10201 10202 10203 (locked) 10204, toggle shown, collapsed",
        "road hall: corner 2: 10074, toggle hidden, collapsed",
        "road hall: corner 3: 10024, toggle hidden, collapsed",
        "road hall: press goRoot/goTopLeft/btnFuncOut",
        "road hall: corner 1: 10201 10202 10203 (locked) 10204 10206, toggle shown, expanded",
        "road hall: corner 2: 10074, toggle hidden, collapsed",
        "road hall: corner 3: 10024, toggle hidden, collapsed",
        "road hall: press btnSeven",
        "road hall: open UISevenSignDialog",
        "road hall: seven-day: 5 day tabs, day \"Day 1\" selected, 4 task tabs, points \"15\"",
        "road hall: press UISevenSignDialog/btnClose",
        "road hall: press btnRank",
        "road hall: open UIRank",
        "road hall: ranking: type 1, 3 rows",
        "road hall: press UIRank/btnClose",
        "road hall: press imgCircleBg",
        "road hall: head pop-up shown, leave button shown",
        "road hall: press btnEmail",
        "road hall: open UIHallMail",
        "road hall: press UIHallMail/btnClose",
        "road hall: press btnFight",
        "road hall: view Sea",
        "road hall: press btnRefresh",
        "road hall: -> game.getBattlePlayerList",
        "road hall: press btnHome",
        "road hall: view Home",
        "road hall: press btnExitUnion",
        R"(road hall: confirm "Leave the alliance?")",
        "road hall: press UIPopupDialog/btn1",
        "road hall: -> union.Leave",
        R"(road hall: tip "You left the alliance")",
        "road hall: message (style 1004) Rewards received: CoinsLv.0 x100"};
    const std::string scenario = eng::test::SourceDir() + "/testdata/server/hall.json";
    const auto runRoad = [&] {
        return RunWendle({"--scenario", scenario, "--road", "hall", "--seconds", kLoginRunSeconds}, 120);
    };
    std::future<ProgramRun> second = std::async(std::launch::async, runRoad);
    const std::vector<ProgramRun> runs = {runRoad(), second.get()};
    for (size_t run = 0; run < runs.size(); ++run) {
        ExpectRoadTranscript(runs[run], transcript, run);
    }
}

}  // namespace
}  // namespace wendle::test
