// The reinforcements of a city and the call for help against the local server: the counts against the limits, the
// team cells with their owner's name, level and recall, the fold-out, and the message that goes out.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/AllianceMgr.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "net/GameConnector.h"
#include "net/records/AllianceRecords.gen.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/ui/warroom/SlgTeamCell.h"
#include "worldmap/ui/warroom/UISlgReinforcementSend.h"
#include "worldmap/ui/warroom/UISlgUnionReinforcement.h"
#include "worldmap/ui/warroom/WarRoomServerFixture.h"

namespace wendle::test {
namespace {

// Opens the reinforcement list and the call for help through the UI and checks them against a
// local server. SetUp adds the limits, the soldier rows and the alliance to the base login, and
// Team and City build the city's record in memory. OpenList shows that record and renames its
// cells so that clicks can reach them. From there a recall goes through a confirm box to
// game.slgReCallTeam, and a typed message goes to game.slgCallRein; the tests compare the request
// bodies and what the UI shows before and after the reply.
constexpr int64_t kCityOwner = 10001;

// The logged-in player, member 10001 of the alliance below, has the same id as the city's owner.
// Teams of 55 and 99 stand for other members.
class ReinforcementTest : public WarRoomServerTest {
protected:
    void SetUp() override {
        WarRoomServerTest::SetUp();
        // The first entry limits the teams and the third the soldiers, which is why the counts
        // read as "2/3" and "10/500".
        AddJsonTable<JCNormal>(R"({"normal":{"slgReinforcementsMax":[3,9,500]}})");
        ASSERT_NE(JCNormal::Instance(), nullptr);
        JCNormal::Instance()->normal.slgReinforcementsMax = {3, 9, 500};
        // A soldier's row is found by type and level. Type 1 has levels 1 and 2 and type 2 has
        // only level 1, so a count at another level has no row.
        AddJsonTable<JCSlgSoldier>(R"({"slg_soldier":{"101":{"id":101,"type":1,"level":1,"base_attack":7},
                                                      "102":{"id":102,"type":1,"level":2,"base_attack":9},
                                                      "201":{"id":201,"type":2,"level":1,"base_attack":5}}})");
        auto alliance = eng::json::ParseRecord<CJsonAllianceInfo>(
            R"({"union_id":31,"member":{"10001":{"player_id":10001,"name":"Me"},"55":{"player_id":55,"name":"Ann"},)"
            R"("99":{"player_id":99,"name":"Nobody"}}})");
        // The parsed record is dereferenced next, so a failed parse has to stop here.
        ASSERT_TRUE(alliance) << alliance.error();
        AllianceMgr::Instance()->InitPlayerAllianceInfo(*alliance);
    }
    // The outer list goes by soldier type and the inner one by level, both starting at 1. {{1, 2},
    // {3}} is one soldier of row 101, two of row 102 and three of row 201. The lists are taken by
    // value, so they can be moved into the team.
    static std::shared_ptr<SoldierTeamData> Team(int64_t owner, int32_t tid, std::vector<std::vector<int32_t>> kinds) {
        auto team = std::make_shared<SoldierTeamData>();
        team->owner = owner;
        team->tid = tid;
        for (auto& levels : kinds) {
            auto kind = std::make_shared<SoldierNum>();
            kind->numOfLevel = std::move(levels);
            team->aliveSoldier.push_back(kind);
        }
        return team;
    }
    // The team list is shared as const, so it has to be complete before it is put into the city.
    static CityInfo City(std::vector<std::shared_ptr<SoldierTeamData>> teams) {
        CityInfo city;
        city.playerId = kCityOwner;
        city.soldierTeams = std::make_shared<const CityInfo::TeamList>(std::move(teams));
        return city;
    }
    // Gives null when the dialog doesn't open, so callers assert on it first. Cells are named
    // cell0, cell1 and so on in list order, and the click paths rely on those names.
    UISlgUnionReinforcement* OpenList(const CityInfo& city) {
        UISlgUnionReinforcement* dlg = OpenShown<UISlgUnionReinforcement>("UISlgUnionReinforcement", city);
        if (dlg) {
            // The copies share the template's name; numbered here so that a click can name one.
            for (size_t i = 0; i < dlg->Cells().size(); ++i) {
                if (SlgTeamCell* c = dlg->Cells()[i].get()) {
                    c->GameObject().SetName("cell" + std::to_string(i));
                }
            }
        }
        return dlg;
    }
    static std::string Text(const eng::Text* t) { return t ? t->text() : "<none>"; }
};

TEST_F(ReinforcementTest, ACityWithoutTeamsShowsEmptyAndNoughtAgainstEachLimit) {
    struct Case {
        std::vector<int32_t> limits;  // the general row's list
        const char* teams;
        const char* soldiers;
    };
    // A list that is too short counts as a limit of 0 for the entries it lacks: {4} still limits
    // the teams to 4 but gives 0 for the soldiers.
    for (const Case& c : std::vector<Case>{{{3, 9, 500}, "0/3", "0/500"}, {{4}, "0/4", "0/0"}, {{}, "0/0", "0/0"}}) {
        SCOPED_TRACE(c.limits.size());
        ASSERT_NE(JCNormal::Instance(), nullptr);
        JCNormal::Instance()->normal.slgReinforcementsMax = c.limits;
        // The first city has an owner and an empty team list, the second is a plain default
        // record. Both have to look the same.
        for (const CityInfo& city : {City({}), CityInfo{}}) {
            UISlgUnionReinforcement* dlg = OpenList(city);
            ASSERT_NE(dlg, nullptr);
            EXPECT_TRUE(warroom::ActiveAt(&dlg->GameObject(), "goEmpty"));
            EXPECT_EQ(Text(dlg->_txtReinforcementNum.get()), c.teams);
            EXPECT_EQ(Text(dlg->_txtSolderNum.get()), c.soldiers);
            EXPECT_TRUE(dlg->Cells().empty());
            EXPECT_FALSE(dlg->_btnReinforcement->GameObject().ActiveSelf()) << "hidden on every showing";
            // Closed each time, so that the next round opens a new dialog with the new limits.
            ASSERT_TRUE(ui.Click("UISlgUnionReinforcement/btnClose"));
            EXPECT_EQ(mgr->Get("UISlgUnionReinforcement"), nullptr);
        }
    }
}

TEST_F(ReinforcementTest, OnlyTheOwnerRecallsAndTheCellHidesAtOnceWhileTheCountsStay) {
    // Two teams with 4 and 1 + 2 + 3 = 6 soldiers make the 10 in the soldier count.
    UISlgUnionReinforcement* dlg = OpenList(City({Team(55, 2, {{4}}), Team(kPlayerId, 3, {{1, 2}, {3}})}));
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->Cells().size(), 2u);
    SlgTeamCell* other = dlg->Cells()[0].get();
    SlgTeamCell* own = dlg->Cells()[1].get();
    EXPECT_FALSE(warroom::ActiveAt(&dlg->GameObject(), "goEmpty"));
    EXPECT_EQ(Text(dlg->_txtReinforcementNum.get()), "2/3");
    EXPECT_EQ(Text(dlg->_txtSolderNum.get()), "10/500");
    EXPECT_FALSE(other->_btnRecall->GameObject().ActiveSelf());
    EXPECT_TRUE(own->_btnRecall->GameObject().ActiveSelf());
    EXPECT_EQ(Text(own->_txtPlayerName.get()), "Me") << "the alliance member's name";
    EXPECT_EQ(Text(other->_txtPlayerName.get()), "Ann");
    // Going by the values, _txtFight carries the number of soldiers, 6, and _txtSolierNum the sum
    // of count times base_attack: 7 + 18 + 15 = 40.
    EXPECT_EQ(Text(own->_txtFight.get()), "T:slg_march_text_19:6");
    EXPECT_EQ(Text(own->_txtSolierNum.get()), "T:slg_march_text_20:" + std::to_string(1 * 7 + 2 * 9 + 3 * 5));

    ASSERT_TRUE(ui.Click("UISlgUnionReinforcement/goTeamList/cell1/btnRecall"));
    // The confirm box may take some frames to appear, so its text is polled for.
    ASSERT_TRUE(Until([] { return !ConfirmText().empty(); }));
    EXPECT_EQ(ConfirmText(), "T:slg_defend_24");
    ASSERT_TRUE(Confirm("btn0"));  // cancel: nothing
    // Lets the cancelled box go away first, so that the checks below see the settled state and the
    // second recall gets a box of its own.
    Until([] { return ConfirmText().empty(); });
    EXPECT_TRUE(own->GameObject().ActiveSelf());
    EXPECT_EQ(net.Sent("game.slgReCallTeam"), 0u);

    ASSERT_TRUE(ui.Click("UISlgUnionReinforcement/goTeamList/cell1/btnRecall"));
    ASSERT_TRUE(Confirm("btn1"));
    // Checked before the reply is waited for, which is what shows that the cell hides on the
    // confirm itself.
    EXPECT_FALSE(own->GameObject().ActiveSelf()) << "hidden without waiting for the reply";
    ASSERT_TRUE(Answered("game.slgReCallTeam"));
    // The tid is that of the player's own team, 3, and not the cell's place in the list.
    EXPECT_EQ(net.Body("game.slgReCallTeam"), R"({"player_id":10001,"targetId":10001,"tid":3})");
    EXPECT_EQ(Text(dlg->_txtReinforcementNum.get()), "2/3") << "the counts stay until the list is opened again";
    EXPECT_EQ(Text(dlg->_txtSolderNum.get()), "10/500");
}

TEST_F(ReinforcementTest, TheOwnersLevelComesFromTheirWorldMapRecordElseItIsOne) {
    // 55's record came with the rallies (level 7); 99 has none.
    ASSERT_NE(map->GetSlgPlayerInfo(55), nullptr);
    // Both records are checked up front, since the fallback to level 1 is proved only if 99 really
    // has none.
    ASSERT_EQ(map->GetSlgPlayerInfo(99), nullptr);
    UISlgUnionReinforcement* dlg = OpenList(City({Team(55, 2, {{4}}), Team(99, 5, {{1}})}));
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->Cells().size(), 2u);
    // The record's level goes through BaseCenter2ShowLv before it is shown. The literal 7 below
    // keeps the test from agreeing with whatever that conversion returns.
    EXPECT_EQ(Text(dlg->Cells()[0]->_txtLv.get()), std::to_string(BuildingMgr::Instance()->BaseCenter2ShowLv(7)));
    EXPECT_EQ(Text(dlg->Cells()[0]->_txtLv.get()), "7");
    EXPECT_EQ(Text(dlg->Cells()[1]->_txtLv.get()), "1");
    EXPECT_EQ(Text(dlg->Cells()[1]->_txtPlayerName.get()), "Nobody");
}

TEST_F(ReinforcementTest, TheFoldOutTurnsTheArrowSizesTheCellAndListsTheSoldiers) {
    // Four of type 1 at level 1, none at level 2, two at level 3, and one of type 2. Level 2 has a
    // row but no soldiers and level 3 has soldiers but no row, so two entries remain.
    UISlgUnionReinforcement* dlg = OpenList(City({Team(55, 2, {{4, 0, 2}, {1}})}));
    ASSERT_NE(dlg, nullptr);
    SlgTeamCell* cell = dlg->Cells().at(0).get();
    EXPECT_FALSE(cell->IsOpen()) << "folded when made";
    // Reads the size anew at each call, because every click on the info button changes it. The
    // cast to a reference throws if the cell has no RectTransform.
    auto height = [&] { return dynamic_cast<eng::RectTransform&>(cell->GameObject().transform()).sizeDelta().y; };
    ASSERT_TRUE(ui.Click("UISlgUnionReinforcement/goTeamList/cell0/btnInfo"));
    EXPECT_TRUE(cell->IsOpen());
    EXPECT_FLOAT_EQ(cell->_imgJianTou->transform().LocalEulerAngles().z, 0);
    EXPECT_FLOAT_EQ(height(), SlgTeamCell::kOpenHeight);
    EXPECT_EQ(cell->Soldiers().ShownCount(), 2u)
        << "kind 1 at level 1, kind 2 at level 1; level 3 of kind 1 has no row";
    ASSERT_TRUE(ui.Click("UISlgUnionReinforcement/goTeamList/cell0/btnInfo"));
    EXPECT_FALSE(cell->IsOpen());
    const float z = cell->_imgJianTou->transform().LocalEulerAngles().z;
    // An angle may be read back as an equal one a full turn away, so 270 is accepted beside
    // kClosedArrow, with a small margin for rounding.
    EXPECT_TRUE(std::abs(z - SlgTeamCell::kClosedArrow) < 0.01F || std::abs(z - 270) < 0.01F) << z;
    EXPECT_FLOAT_EQ(height(), SlgTeamCell::kClosedHeight);
}

TEST_F(ReinforcementTest, TheCallForHelpStartsWithItsTextAndSendsWhatWasTyped) {
    // The two parameters arrive as IsTeamFull and IsSoldierFull, in that order; unlike values
    // would reveal a swap. Sending disposes of the dialog, so the test opens a new one for each
    // message and must not use the old pointer.
    auto open = [&] {
        return OpenShown<UISlgReinforcementSend>("UISlgReinforcementSend", std::any(),
                                                 {std::any(true), std::any(false)});
    };
    UISlgReinforcementSend* dlg = open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->IsTeamFull());
    EXPECT_FALSE(dlg->IsSoldierFull());
    EXPECT_EQ(dlg->_inputSend->text(), "请求兄弟们援助");
    const CityInfo self = SlgCityInfoManager::Instance()->GetSelfCityInfo();
    EXPECT_EQ(Text(dlg->_txtPos.get()), "(" + std::to_string(self.pos.x) + "," + std::to_string(self.pos.y) + ")");
    EXPECT_EQ(Text(dlg->_txtName.get()),
              "<color=#d0fcff>[Wolves[b]]</color><color=#e7e373>" + self.cityName + "</color>")
        << "the alliance name cannot open a tag";
    EXPECT_EQ(Text(dlg->_txtZhanQu.get()), "[S" + std::to_string(self.zone) + "]");

    // Clears the prepared text, so that the message holds just what is typed. The click on the
    // field gives it the focus before Type runs.
    dlg->_inputSend->SetText("");
    ASSERT_TRUE(ui.Click("UISlgReinforcementSend/inputSend"));
    ui.Type("快来 {0} help");
    ASSERT_TRUE(ui.Click("UISlgReinforcementSend/btnSend"));
    EXPECT_EQ(mgr->Get("UISlgReinforcementSend"), nullptr) << "disposed after sending";
    ASSERT_TRUE(net.Pump([&] { return Shown("求援成功") == 1; }));
    EXPECT_EQ(net.Body("game.slgCallRein"), R"({"message":"快来 {0} help"})") << "as typed, never used as a format";

    // A long message goes out cut to 200 UTF-16 units; the second reply refuses.
    dlg = open();
    ASSERT_NE(dlg, nullptr);
    dlg->_inputSend->SetText(std::string(300, 'a'));
    // The field itself keeps all 300 characters, so the cut to 200 happens on sending.
    ASSERT_EQ(dlg->_inputSend->text().size(), 300u);
    ASSERT_TRUE(ui.Click("UISlgReinforcementSend/btnSend"));
    ASSERT_TRUE(net.Pump([&] { return Shown("求援失败") == 1; }));
    // The second argument picks the request by its place, counted from 0, so 1 is the second call.
    EXPECT_EQ(net.Body("game.slgCallRein", 1), R"({"message":")" + std::string(200, 'a') + R"("})");

    // A dropped reply shows nothing more.
    dlg = open();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("UISlgReinforcementSend/btnSend"));
    // The count includes the two earlier calls. Nothing on screen marks a dropped reply, so the
    // test waits for the request instead.
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.slgCallRein") == 3; }));
    EXPECT_EQ(net.Body("game.slgCallRein", 2), R"({"message":"请求兄弟们援助"})");
    // Still one of each, from the first and second calls, so the third added no message.
    EXPECT_EQ(Shown("求援成功"), 1u);
    EXPECT_EQ(Shown("求援失败"), 1u);
}

TEST_F(ReinforcementTest, TheHelpButtonOpensTheNoticeOnTop) {
    ASSERT_NE(OpenList(City({})), nullptr);
    ASSERT_TRUE(ui.Click("UISlgUnionReinforcement/btnDes"));
    // The notice may open some frames after the click, so it is polled for; an empty city is
    // enough, as the button doesn't depend on teams.
    ASSERT_TRUE(Until([&] { return warroom::ShownDialog(*mgr, "UINoticeTopDialog") != nullptr; }));
}

}  // namespace
}  // namespace wendle::test
