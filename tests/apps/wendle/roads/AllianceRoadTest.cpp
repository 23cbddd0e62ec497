// The alliance roads as a player walks them (the own alliance, the alliance war, the bandits and the chat): each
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

// The bandits road: the hall's bandit button opens the list of the alliance's two bandits, highest stage first; token
// 17101 summons the bandit of stage 11, which the alliance's push puts at the head of the list; the join of the first
// other bandit asks for the battle with that bandit's key and no card; the same twice.
TEST(WendleProgramTest, TheBanditsRoadSummonsABanditAndJoinsAnother) {
    const std::vector<std::string> transcript = {
        "road bandits: press btnBandit",
        "road bandits: open UIBanditDialog",
        "road bandits: bandit 2002 stage 5 by the alliance, 0 fought",
        "road bandits: bandit 2001 stage 3 by Leader, 1 fought",
        "road bandits: press UI/UIBanditDialog/goTab/btnIcon0",
        "road bandits: press UIBanditDialog/btnTake",
        "road bandits: summon stage 11",
        "road bandits: press UIBanditAttackDialog/btnAttack",
        R"(road bandits: -> game.buildBandit {"itemType":17101})",
        "road bandits: bandit 10001 stage 11 by Tester, 0 fought",
        "road bandits: bandit 2002 stage 5 by the alliance, 0 fought",
        "road bandits: bandit 2001 stage 3 by Leader, 1 fought",
        "road bandits: drag UIBanditDialog/svfScrollView/ScrollView by (0, 100)",
        "road bandits: join bandit 2002",
        "road bandits: press UIBanditDialog/svfScrollView/ScrollView/Viewport/Content/item_1/_btnTake",
        "road bandits: press UIBanditAttackOtherDialog/btnAttack",
        R"(road bandits: -> game.enterBattle {"campaignIntelligenceId":0,"arg":2002,"group":20011,"revengeId":"","banditCardId":0})"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "bandits", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The chat road: a tap on the hall's chat strip opens the world tab, with its last three lines, the typed line sent
// without its line feed and shown after the server's push and the next announcement, the visit of another player's base
// from the sender menu and the way back to the hall; the same twice.
TEST(WendleProgramTest, TheChatRoadSendsATypedLineAndVisitsASendersBase) {
    const std::vector<std::string> transcript = {
        "road chat: press goChat",
        "road chat: open UIChat",
        "road chat: tab 0",
        "road chat: line 98 Loner: line 98",
        "road chat: line 99 Tester: line 99",
        "road chat: line 100 Rival: last line",
        "road chat: press inputField",
        "road chat: type \"hello\\nworld\" into UIChat/inputField",
        "road chat: press btnSend",
        R"(road chat: -> game.chat {"content":"helloworld","channel":"chat_w_1"})",
        "road chat: new line 1001 Tester: helloworld",
        "road chat: press 100 Rival: last line",
        "road chat: press UIChat/ScrollView/svView/Viewport/Content/item_98/btnImgBg",
        "road chat: press UIPopMenu/imgBg/btnVisit",
        R"(road chat: -> game.getPlayerData {"type":2,"player_id":20002})",
        "road chat: visit state entered: 20002",
        "road chat: press btnQuit",
        "road chat: HALL REACHED"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "chat", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The alliance road: the hall asks for the own alliance, whose record is printed; the radio tower's alliance function
// opens the own alliance, whose city tab shows a city its stock cannot run and offers the donations; the slider and
// the plus button choose whole donation points, the donation is thanked and closes the donations, the server's
// alliance push that follows shows the alliance building's finished upgrade, and the hall's head pop-up leaves the
// alliance after its question, which drops the record. The same transcript on a second run.
TEST(WendleProgramTest, TheAllianceRoadDonatesFromTheCityTabTakesThePushAndLeavesFromTheHall) {
    const std::vector<std::string> transcript = {
        "road alliance: alliance: 77 'Iron Wolves' lv 15, 3 members, 3 buildings",
        "road alliance: tap building 60 on the map",
        "road alliance: press UIHallMain/goBottom/goBtnContainer/WXDJSQ_Union",
        "road alliance: press goInfoPanel/goTabs/Tab1",
        R"(road alliance: city: stock 340, cost 500/h, button "Donate")",
        "road alliance: press UIAlliance/goInfoPanel/UIAllianceCity/_btnAction",
        "road alliance: press UIAllianceContribute/goRes/_commonSliderCoin/_sliderProcess",
        "road alliance: press UIAllianceContribute/goRes/_commonSliderOil/_btnAdd",
        "road alliance: donate 3000 and 1000, preview 4",
        "road alliance: press UIAllianceContribute/goRes/_btnClick",
        R"(road alliance: -> union.Contribution {"r5":0,"union_id":77,"union_name":"Iron Wolves","type":1,"credit":0,"r1":3000,"r2":1000})",
        R"(road alliance: tip "Contributed 0")",
        R"(road alliance: message "Alliance Hall reached level 4")",
        "road alliance: donations closed",
        "road alliance: press UIAlliance/btnClose",
        "road alliance: press imgCircleBg",
        "road alliance: press btnExitUnion",
        "road alliance: press UIPopupDialog/btn1",
        R"(road alliance: tip "You left the alliance")",
        "road alliance: alliance: none"};
    const std::string scenario = eng::test::SourceDir() + "/testdata/server/road-alliance.json";
    const auto runRoad = [&] {
        return RunWendle({"--scenario", scenario, "--road", "alliance", "--seconds", kLoginRunSeconds}, 120);
    };
    std::future<ProgramRun> second = std::async(std::launch::async, runRoad);
    const std::vector<ProgramRun> runs = {runRoad(), second.get()};
    for (size_t run = 0; run < runs.size(); ++run) {
        ExpectRoadTranscript(runs[run], transcript, run);
    }
}

// The alliance-war road: a player without an alliance taps the base's radio tower and its alliance function, sees the
// recommended alliances by level and members, finds two by "ab", opens the first from its row menu (two tabs) and joins
// it with the join button (five tabs). The base information shows the figures (the stock short from 10,000), the
// description and the members by rank, the list dragged a row at a time; as a rank-4 officer the player edits (the
// button invites meanwhile) and saves a longer description, which empties the field until the alliance fetched again
// after the reply's tip fills it. The board, dragged the same way, lists the newest message first and two of equal
// times in the server's order, the viewed alliance's member without an alliance name. The war tab closes the alliance
// dialog for the war hub; the hub shows each stage the server pushes with its countdown. In the sign-up stage the own
// row applies and the server's record shows it applying; in the battle stage the battle screen makes one row per four
// of the nine fighters, the tip of an engaged rival offers the attack, which enters the war battle, left before the
// fight, and the hall opens the hub again. The End panel asks for the cycle's statistics at each showing, and the
// ActivityEnd panel for the activity's results. The same transcript on a second run, and no password in the verbose
// output.
TEST(WendleProgramTest, TheAllianceWarRoadFindsJoinsAndFollowsTheWarHubThroughItsStages) {
    const std::vector<std::string> transcript = {
        "road alliance-war: tap building 60 on the map",
        "road alliance-war: press UIHallMain/goBottom/goBtnContainer/WXDJSQ_Union",
        "road alliance-war: recommended: 13 High many Lv.5 9/30, 12 High few Lv.5 4/30, 11 Low A Lv.3 10/30, 14 Low B "
        "Lv.3 10/30",
        "road alliance-war: press goStartPanel/goTabs/Tab2",
        "road alliance-war: press goStartPanel/goSearch/_inputName",
        "road alliance-war: type \"ab\" into UIAlliance/goStartPanel/goSearch/_inputName",
        "road alliance-war: press goStartPanel/goSearch/_btnSearch",
        R"(road alliance-war: -> union.Search {"Name":"ab"})",
        "road alliance-war: search: 901 Ab Wolves Lv.6 12/30, 31 ab one Lv.1 5/30",
        "road alliance-war: press UIAlliance/goStartPanel/goSearch/svResult/svView/Viewport/Content/item_0/btnClick",
        "road alliance-war: press goStartPanel/goSearch/goPopMenu/imgBg/btnUnion",
        R"(road alliance-war: -> union.GetUnionInfo {"union_name":"Ab Wolves","union_id":901})",
        "road alliance-war: 901 tabs 2",
        "road alliance-war: join button: Join",
        "road alliance-war: join 901",
        "road alliance-war: press goInfoPanel/UIAllianceBaseInfo/btnOther",
        "road alliance-war: own 901 tabs 5",
        "road alliance-war: info: Ab Wolves Lv.6 13/30 honor 5200, stock 9999 10K 2.5M, button Ask for help",
        R"(road alliance-war: description "Wolves hunt together.")",
        "road alliance-war: member 1: Leader Lv.20, help 12/4, resources 120K/1500, contribution 125K, honor 98K",
        "road alliance-war: member 2: Tester Lv.7, help 3/1, resources 1500/500, contribution 4800, honor 15.3K",
        "road alliance-war: drag UIAlliance/goInfoPanel/UIAllianceBaseInfo/svMembers/ScrollView by (0, 100)",
        "road alliance-war: member 3: Wolf Two Lv.18, help 7/2, resources 10K/2000, contribution 9999, honor 10K",
        "road alliance-war: press goInfoPanel/UIAllianceBaseInfo/btnSetting",
        "road alliance-war: press goInfoPanel/UIAllianceBaseInfo/inputDesc",
        "road alliance-war: editing: button Invite",
        "road alliance-war: type \" War sign-ups on Fridays.\" into "
        "UIAlliance/goInfoPanel/UIAllianceBaseInfo/inputDesc",
        "road alliance-war: press goInfoPanel/UIAllianceBaseInfo/btnSave",
        R"(road alliance-war: -> union.ChangeDesc {"description":"Wolves hunt together. War sign-ups on Fridays."})",
        R"(road alliance-war: after the save: not editing, button Ask for help, description "")",
        "road alliance-war: <- union.ChangeDesc code 0",
        "road alliance-war: tip: Changes saved",
        R"(road alliance-war: -> union.GetUnionInfo {"union_name":"Ab Wolves","union_id":901})",
        R"(road alliance-war: description "Wolves hunt together. War sign-ups on Fridays.")",
        "road alliance-war: press goInfoPanel/goTabs/Tab4",
        R"(road alliance-war: -> union.GetMessage {"union_name":"Ab Wolves","union_id":901})",
        "road alliance-war: board: 3 messages",
        "road alliance-war: message 1: Leader (-) 1h0m: Sign up for the war before Friday",
        "road alliance-war: message 2: Drifter (-) 2h0m: Anyone taking new players?",
        "road alliance-war: drag UIAlliance/goInfoPanel/UIAllianceMessage/svMessage/ScrollView by (0, 100)",
        "road alliance-war: message 3: Envoy (ab one) 2h0m: Greetings from ab one",
        "road alliance-war: press goInfoPanel/goTabs/Tab3",
        "road alliance-war: alliance dialog closed",
        "road alliance-war: stage 1 goJoin: Sign-up - Ends in 3d5h",
        "road alliance-war: stage 2 goPrepare: Sign-up of fighters - Ends in 2h5m",
        "road alliance-war: own row: Tester Lv.7 None; Fighters 8/9; The fighter list is open",
        "road alliance-war: press goPrepare/goPlayerSelf/goNone/btnNone",
        "road alliance-war: -> union.warReqJoin {}",
        "road alliance-war: own row: Tester Lv.7 Apply; Fighters 8/9; The fighter list is open",
        "road alliance-war: stage 3 goMatch: Matching - Ends in 2d3h",
        "road alliance-war: stage 5 goBattle: Battle - Ends in 1d1h",
        "road alliance-war: press goBattle/btnBattle",
        "road alliance-war: battle screen: 3 rows, end element last",
        "road alliance-war: row 1: 1-4 own 5001 5002 5003 5004 | rival 7001 7002 7003 7004",
        "road alliance-war: row 2: 5-8 own 5005 5006 5007 5008 | rival 7005 7006 7007 7008",
        "road alliance-war: row 3: 9-12 own 10001 - - - | rival 7009 - - -",
        "road alliance-war: press UIAllianceWarBattle/svLayout/goLayoutContent/#0/goTarget/goPlayer2/btnItem "
        "\"Leader\"",
        "road alliance-war: tip 7002: Each fighter may engage 5 rivals; Rivals engaged: 1/5; This rival can be "
        "attacked",
        "road alliance-war: press UIAllianceWarBattleTip/btnOk",
        R"(road alliance-war: -> game.enterBattle {"campaignIntelligenceId":0,"arg":7002,"group":20512,"revengeId":"","banditCardId":0})",
        "road alliance-war: enterBattle 20512 code 0",
        "road alliance-war: battle: mode 20512",
        "road alliance-war: press UIBattleControl/btnkBtn",
        "road alliance-war: back in the hall, war hub open",
        "road alliance-war: stage 6 goEnd: Cycle result - Ends in 5h20m",
        R"(road alliance-war: -> union.warCampaignStats {"unionId":901,"campaignCycle":0})",
        "road alliance-war: stage 6 goEnd: Cycle result - Ends in 5h20m",
        R"(road alliance-war: -> union.warCampaignStats {"unionId":901,"campaignCycle":0})",
        "road alliance-war: stage 7 goActivityEnd: Activity end - Ends in 6d7h",
        "road alliance-war: -> union.warStats {}",
        "road alliance-war: done"};
    const auto runRoad = [] { return RunWendle({"--road", "alliance-war", "--seconds", kLoginRunSeconds}, 120); };
    std::future<ProgramRun> second = std::async(std::launch::async, runRoad);
    const std::vector<ProgramRun> runs = {runRoad(), second.get()};
    for (size_t run = 0; run < runs.size(); ++run) {
        ExpectRoadTranscript(runs[run], transcript, run);
    }
    const ProgramRun verbose = RunWendle({"--road", "alliance-war", "--seconds", kLoginRunSeconds, "--verbose"}, 120);
    EXPECT_EQ(verbose.status, 0);
    EXPECT_EQ(Find(verbose.output, "password"), std::string::npos);
}

}  // namespace
}  // namespace wendle::test
