// The rally details against the local server's rallies: the actions by who looks, the counts and shares, the team
// rows with their arrival, names, heroes and fold-out, the join's confirmation and the dissolve.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/SlgUnitTables.gen.h"
#include "engine/scene/RectTransform.h"
#include "worldmap/ui/march/UIHeroItem.h"
#include "worldmap/ui/tiles/UISlgSoliderItem.h"
#include "worldmap/ui/warroom/SlgGoTeamInfoCell.h"
#include "worldmap/ui/warroom/UISlgAssembleInfo.h"
#include "worldmap/ui/warroom/WarRoomServerFixture.h"

namespace wendle::test {
namespace {

// The rallies come from the local server through the map. Most tests take a copy of rally 900,
// change its leader or teams to set the scene, and open the dialog with that copy and a prepared
// join request.
class UISlgAssembleInfoTest : public WarRoomServerTest {
protected:
    void SetUp() override {
        WarRoomServerTest::SetUp();
        // These are the two kinds in the scenario's teams: type 1 at level 1 and type 2 at level
        // 2.
        AddJsonTable<JCSlgSoldier>(R"({"slg_soldier":{"101":{"id":101,"type":1,"level":1},
                                                      "202":{"id":202,"type":2,"level":2}}})");
    }
    /// A copy of the scenario's rally 900 (leader 44; teams of 44 and 55).
    std::shared_ptr<AssembleData> Rally() {
        const auto it = map->MAssembleDatas().find(900);
        if (it == map->MAssembleDatas().end() || !it->second || !it->second->marchingLine) {
            // The ASSERT macros cannot be used in a function that returns a value, so the failure
            // is recorded and an empty rally returned.
            ADD_FAILURE() << "no rally 900";
            return std::make_shared<AssembleData>();
        }
        auto copy = std::make_shared<AssembleData>(*it->second);
        // Copying the rally copies just the pointer to its line, so the line is copied too.
        // Otherwise a changed leader would also change in the map. The teams in the line are still
        // shared with the map's rally.
        copy->marchingLine = std::make_shared<MarchingLineData>(*it->second->marchingLine);
        return copy;
    }
    static std::shared_ptr<SlgReqMarchData> Join() {
        auto req = std::make_shared<SlgReqMarchData>();
        req->player_id = kPlayerId;
        req->assembleMarchLineId = 900;
        // The rally holds 3 of 1000 soldiers, which leaves room for 997.
        req->soldierMaxNum = 997;
        return req;
    }
    // The default request is made anew on every call, so two openings do not share one. A test
    // that compares the request later passes its own.
    UISlgAssembleInfo* Open(const std::shared_ptr<AssembleData>& rally, std::shared_ptr<SlgReqMarchData> req = Join()) {
        UISlgAssembleInfo* dlg = OpenShown<UISlgAssembleInfo>("UISlgAssembleInfo", rally, {std::any(std::move(req))});
        if (dlg) {
            // The rows are copies of one template, so a click path needs names that tell them
            // apart.
            for (size_t i = 0; i < dlg->Rows().size(); ++i) {
                if (SlgGoTeamInfoCell* r = dlg->Rows()[i].get()) {
                    r->GameObject().SetName("row" + std::to_string(i));  // so that a click can name one
                }
            }
        }
        return dlg;
    }
    static std::string Text(const eng::Text* t) { return t ? t->text() : "<none>"; }
    static bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
    static std::vector<std::string> Shares(const UISlgAssembleInfo& dlg) {
        std::vector<std::string> out;
        for (const auto& t : dlg._listProportion) {
            out.push_back(Text(t.get()));
        }
        return out;
    }
    // A team with an owner but no soldiers or heroes, enough to make someone a member or to bring
    // the total to zero.
    static std::shared_ptr<SoldierTeamData> Team(int64_t owner) {
        auto team = std::make_shared<SoldierTeamData>();
        team->owner = owner;
        return team;
    }
};

TEST_F(UISlgAssembleInfoTest, TheActionsFollowWhoLooks) {
    struct Case {
        const char* who;
        int64_t leader;
        bool ownTeam;
        bool dissolve, join;
    };
    // Leading comes before membership: the leader also has a team in the rally, yet is offered the
    // dissolve. Joining is offered to someone who neither leads nor has a team in it.
    for (const Case& c : std::vector<Case>{{"the leader", kPlayerId, true, true, false},
                                           {"a member who joined", 44, true, false, false},
                                           {"another member", 44, false, false, true}}) {
        SCOPED_TRACE(c.who);
        auto rally = Rally();
        rally->marchingLine->source = c.leader;
        if (c.ownTeam) {
            // A team owned by the player is what marks him as already joined. The line was copied,
            // so the map's list does not grow.
            rally->marchingLine->sourceTeams.push_back(Team(kPlayerId));
        }
        UISlgAssembleInfo* dlg = Open(rally);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(Shown(dlg->_btnJieSan.get()), c.dissolve);
        EXPECT_EQ(Shown(dlg->_btnAdd.get()), c.join);
        EXPECT_FALSE(Shown(dlg->_btnZhaoHui.get())) << "recall is never offered";
        // Closed after each case, so the buttons of the next are set on a new dialog.
        ASSERT_TRUE(ui.Click("UISlgAssembleInfo/btnClose"));
        EXPECT_EQ(mgr->Get("UISlgAssembleInfo"), nullptr);
    }
}

TEST_F(UISlgAssembleInfoTest, TheCountsAndTheSharesOfTheThreeKinds) {
    UISlgAssembleInfo* dlg = Open(Rally());
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Text(dlg->_txtSoilderNum.get()), "T:build_text_9:3/1000");
    EXPECT_EQ(Text(dlg->_txtTeamNum.get()), "2/5");
    // Of 3 soldiers, one is of the first kind and two of the second: 1/3 gives 33.33% and 2/3
    // gives 66.67%. The third kind has none but still shows a share.
    EXPECT_EQ(Shares(*dlg), (std::vector<std::string>{"33.33%", "66.67%", "0.00%"}));
    EXPECT_FALSE(warroom::ActiveAt(&dlg->GameObject(), "goProportion"));
    ASSERT_TRUE(ui.Click("UISlgAssembleInfo/btnProportion"));
    EXPECT_TRUE(warroom::ActiveAt(&dlg->GameObject(), "goProportion"));
    ASSERT_TRUE(ui.Click("UISlgAssembleInfo/btnProportion"));
    EXPECT_FALSE(warroom::ActiveAt(&dlg->GameObject(), "goProportion"));
    dlg->Dispose();

    auto empty = Rally();
    for (auto& team : empty->marchingLine->sourceTeams) {
        // The loop puts new empty teams into the copied list and leaves the map's teams as they
        // are. Two members remain, with no soldiers between them.
        team = Team(team->owner);
    }
    dlg = Open(empty);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Shares(*dlg), (std::vector<std::string>{"0.00%", "0.00%", "0.00%"})) << "no division by nought";
    EXPECT_EQ(Text(dlg->_txtSoilderNum.get()), "T:build_text_9:0/1000");
}

TEST_F(UISlgAssembleInfoTest, TheRowsNameTheMembersAndTheLeadersRowHasAlwaysArrived) {
    auto rally = Rally();
    ASSERT_EQ(rally->marchingLine->sourceTeams.size(), 2u);
    // Checked first, because the test would prove nothing if the leader's flag were already set.
    ASSERT_FALSE(rally->marchingLine->sourceTeams[0]->reach) << "the leader's own team, not arrived by its flag";
    // Now both flags say not arrived, so the different text on the first row can come from nothing
    // but its owner being the leader.
    rally->marchingLine->sourceTeams[1]->reach = false;
    UISlgAssembleInfo* dlg = Open(rally);
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->Rows().size(), 2u);
    SlgGoTeamInfoCell* lead = dlg->Rows()[0].get();
    SlgGoTeamInfoCell* member = dlg->Rows()[1].get();
    EXPECT_EQ(Text(lead->_txtReach.get()), "T:ui_slg_queue_10");
    EXPECT_EQ(Text(member->_txtReach.get()), "T:reinforce_march");
    EXPECT_EQ(Text(lead->_txtPlayerName.get()), "【Wolves[b]】Lead") << "the alliance name cannot open a tag";
    EXPECT_EQ(Text(member->_txtPlayerName.get()), "Ann") << "no alliance, no brackets";
    // The row shows a converted level, not the raw 12, so the expected text goes through the same
    // conversion.
    EXPECT_EQ(Text(lead->_txtLV.get()), std::to_string(BuildingMgr::Instance()->BaseCenter2ShowLv(12)));
    EXPECT_TRUE(lead->_goHeroNull->ActiveSelf()) << "a team without heroes";
    for (const auto& item : lead->HeroItems()) {
        EXPECT_FALSE(Shown(item.get()));
    }
    EXPECT_FALSE(dlg->_goTeamInfoCell->ActiveSelf()) << "the template stays hidden";

    // Shown again, the rows are made anew, not added to.
    mgr->OpenUI("UISlgAssembleInfo", dlg->uicontext, false);
    h.RunFrames(2);
    EXPECT_EQ(dlg->Rows().size(), 2u);
    // The template and two rows make three. Rows left over from the first showing would raise the
    // count even if the dialog's own list had let go of them.
    EXPECT_EQ(dlg->_goTeamInfoCell->parent()->ChildCount(), 3u) << "the template and two rows";
}

TEST_F(UISlgAssembleInfoTest, ARowShowsItsHeroesAndFoldsOutItsSoldiers) {
    auto rally = Rally();
    rally->marchingLine->sourceTeams.resize(1);  // one row: copies sit on one another in a layout without a group
    auto& heroes = rally->marchingLine->sourceTeams[0]->heroes;
    // Two heroes are fewer than the row has cells, so the first two cells are shown and the third
    // has to be hidden.
    for (int32_t type : {6050, 6060}) {
        auto hero = std::make_shared<SlgHeroData>();
        hero->heroType = type;
        hero->level = 30;
        heroes.push_back(hero);
    }
    UISlgAssembleInfo* dlg = Open(rally);
    ASSERT_NE(dlg, nullptr);
    SlgGoTeamInfoCell* row = dlg->Rows().at(0).get();
    EXPECT_FALSE(row->_goHeroNull->ActiveSelf());
    ASSERT_EQ(row->HeroItems().size(), SlgGoTeamInfoCell::kHeroItems);
    EXPECT_TRUE(Shown(row->HeroItems()[0].get()));
    EXPECT_TRUE(Shown(row->HeroItems()[1].get()));
    EXPECT_FALSE(Shown(row->HeroItems()[2].get()));
    // Pointers are compared: the cell holds the hero record of the team itself, not a copy.
    EXPECT_EQ(row->HeroItems()[1]->SlgData(), heroes[1]);

    // The height is read anew at each call, since folding changes it. The cast to a reference
    // throws if the row has no rect transform.
    auto height = [&] { return dynamic_cast<eng::RectTransform&>(row->GameObject().transform()).sizeDelta().y; };
    EXPECT_FALSE(row->IsOpen()) << "folded when made";
    ASSERT_TRUE(ui.Click("UISlgAssembleInfo/goTeamList/row0/btnInfo"));
    EXPECT_TRUE(row->IsOpen());
    EXPECT_FLOAT_EQ(height(), SlgGoTeamInfoCell::kOpenHeight);
    const float z = row->_imgJianTou->transform().LocalEulerAngles().z;
    // The same quarter turn can be read back as -90 or as 270 degrees, so both are accepted,
    // within a small tolerance.
    EXPECT_TRUE(std::abs(z + 90) < 0.01F || std::abs(z - 270) < 0.01F) << z;
    ASSERT_EQ(row->Soldiers().ShownCount(), 2u) << "kind 1 at level 1, kind 2 at level 2";
    EXPECT_EQ(row->Soldiers().Items()[0]->txtNum->text(), "1");
    EXPECT_EQ(row->Soldiers().Items()[1]->txtlv->text(), "Lv.2");
    EXPECT_EQ(row->Soldiers().Items()[1]->txtNum->text(), "2");
    // The same button folds the row again, and both the height and the arrow have to return to
    // their closed state.
    ASSERT_TRUE(ui.Click("UISlgAssembleInfo/goTeamList/row0/btnInfo"));
    EXPECT_FALSE(row->IsOpen());
    EXPECT_FLOAT_EQ(height(), SlgGoTeamInfoCell::kClosedHeight);
    EXPECT_NEAR(row->_imgJianTou->transform().LocalEulerAngles().z, 0, 0.01);
}

TEST_F(UISlgAssembleInfoTest, DissolveSendsTheCancelOnlyAfterOk) {
    auto rally = Rally();
    // The dissolve button is shown to the leader, so the player is made the leader first.
    rally->marchingLine->source = kPlayerId;
    UISlgAssembleInfo* dlg = Open(rally);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("UISlgAssembleInfo/btnJieSan"));
    // The question does not have to be up in the frame of the click, so the test waits for its
    // text.
    ASSERT_TRUE(Until([] { return !ConfirmText().empty(); }));
    EXPECT_EQ(ConfirmText(), "T:slg_monster_15");
    ASSERT_TRUE(Confirm("btn0"));
    // The frames give a cancel sent by mistake time to go out before the count of zero is checked.
    h.RunFrames(2);
    EXPECT_EQ(net.Sent("game.slgMarchCancel"), 0u);
    EXPECT_EQ(warroom::ShownDialog(*mgr, "UISlgAssembleInfo"), dlg);

    ASSERT_TRUE(ui.Click("UISlgAssembleInfo/btnJieSan"));
    ASSERT_TRUE(Confirm("btn1"));
    // The dialog is gone right after OK. It does not wait for the server, whose answer is awaited
    // on the next line.
    EXPECT_EQ(mgr->Get("UISlgAssembleInfo"), nullptr) << "disposed";
    ASSERT_TRUE(Answered("game.slgMarchCancel"));
    // The march id is the rally's own, 900, and the sender is the player who leads it.
    EXPECT_EQ(net.Body("game.slgMarchCancel"), R"({"march_id":900,"player_id":10001})");
}

TEST_F(UISlgAssembleInfoTest, JoiningAsksFirstOnlyWhenTheMarchIsSlowerThanTheRally) {
    // From the own city (250, 250) to the gathering point (300, 250) takes 186 s; the rally arrives in 300 s.
    struct Case {
        int64_t now;
        bool asked;
    };
    // At kNow the march of 186 s arrives before the rally's 300 s are over, so nothing is asked.
    // 200 s later the rally has 100 s left, fewer than 186, and the player is asked first.
    for (const Case& c : std::vector<Case>{{kNow, false}, {kNow + 200, true}}) {
        SCOPED_TRACE(c.now);
        Utility::SetServerTime(c.now);
        const auto req = Join();
        UISlgAssembleInfo* dlg = Open(Rally(), req);
        ASSERT_NE(dlg, nullptr);
        ASSERT_TRUE(Shown(dlg->_btnAdd.get()));
        ASSERT_TRUE(ui.Click("UISlgAssembleInfo/btnAdd"));
        // In the case without a question this block is skipped, and the march dialog has to come
        // up with no OK given.
        if (c.asked) {
            ASSERT_TRUE(Until([] { return !ConfirmText().empty(); }));
            EXPECT_EQ(ConfirmText(), "T:slg_march_text_51");
            EXPECT_EQ(mgr->Get(UISlgAssembleInfo::kGoOutTo), nullptr) << "nothing before OK";
            ASSERT_TRUE(Confirm("btn1"));
        }
        ASSERT_TRUE(Until([&] { return warroom::ShownDialog(*mgr, UISlgAssembleInfo::kGoOutTo) != nullptr; }));
        // The same object is expected, not an equal one, so the march dialog works on the very
        // request that was handed to this dialog.
        EXPECT_EQ(warroom::RequestOf(mgr->Get(UISlgAssembleInfo::kGoOutTo)), req) << "the prepared request itself";
        EXPECT_EQ(mgr->Get("UISlgAssembleInfo"), nullptr);
        // Both the march dialog and the question have to be gone before the next case, which
        // expects no march dialog until OK is pressed.
        mgr->Get(UISlgAssembleInfo::kGoOutTo)->Dispose();
        Until([] { return ConfirmText().empty(); });
    }
}

TEST_F(UISlgAssembleInfoTest, ARallyChangedOnTheServerShowsOnlyWhenOpenedAgain) {
    // The map's own record is passed here, not a copy as in the other tests. The dialog shares
    // ownership of what it was opened with.
    UISlgAssembleInfo* dlg = Open(map->MAssembleDatas().at(900));
    ASSERT_NE(dlg, nullptr);
    map->MsgReqSlgAssemble();  // now one full rally, 901
    // The count is two because the first success event came with the rallies loaded earlier.
    ASSERT_TRUE(net.Pump([&] { return tap.Count<CEvent::SlgAssembleSuccess>() == 2; }));
    ASSERT_TRUE(map->MAssembleDatas().count(901));
    EXPECT_EQ(Text(dlg->_txtTeamNum.get()), "2/5") << "not refreshed while open";
    // Disposed and opened with the new record, the dialog reads everything afresh: 2 of 2 teams
    // and 10 of 10 soldiers, a full rally.
    dlg->Dispose();
    dlg = Open(map->MAssembleDatas().at(901));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Text(dlg->_txtTeamNum.get()), "2/2");
    EXPECT_EQ(Text(dlg->_txtSoilderNum.get()), "T:build_text_9:10/10");
}

}  // namespace
}  // namespace wendle::test
