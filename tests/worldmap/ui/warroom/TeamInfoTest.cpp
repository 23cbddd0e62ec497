// The team list of a march and the one-team dialog: one folded row per team, the heroes or the empty note, one
// soldier entry per kind and level in order, and no duplicates when shown again.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/SlgUnitTables.gen.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/ui/march/UIHeroItem.h"
#include "worldmap/ui/tiles/UISlgSoliderItem.h"
#include "worldmap/ui/warroom/SlgGoTeamInfoCell.h"
#include "worldmap/ui/warroom/UISlgTeamInfo.h"
#include "worldmap/ui/warroom/UISlgTeamListInfo.h"
#include "worldmap/ui/warroom/WarRoomUiFixture.h"

namespace wendle::test {
namespace {

// These tests need no server: the soldier table and one known player are put in by hand, teams are
// built in memory and passed to the dialogs as their data. Reopening a dialog with its own context
// is how they look for leftover rows.
class TeamInfoTest : public WarRoomUiTest {
protected:
    void SetUp() override {
        // Type and level together pick the row: 103 is type 1 at level 3. There is no row for type
        // 1 at level 2.
        AddTable<JCSlgSoldier>(R"({"slg_soldier":{"101":{"id":101,"type":1,"level":1},
                                                  "103":{"id":103,"type":1,"level":3},
                                                  "201":{"id":201,"type":2,"level":1}}})");
        // Player 55 is the one owner with a record here. Owners 56 and 57, used below, have none.
        auto player = std::make_shared<SlgPlayerInfo>();
        player->playerId = 55;
        player->name = "Ann";
        player->unionId = 9;
        player->unionName = "Foxes";
        SlgMapTileMgr::Instance()->SetSlgPlayerInfo(player);
    }
    // Kinds are listed by type and, inside each, counts by level, both from 1. So {{3, 0, 5}}
    // means type 1 with three soldiers at level 1, none at level 2 and five at level 3.
    static std::shared_ptr<SoldierTeamData> Team(int64_t owner, std::vector<std::vector<int32_t>> kinds,
                                                 size_t heroes = 0) {
        auto team = std::make_shared<SoldierTeamData>();
        team->owner = owner;
        team->reach = true;  // the list shows none as arrived, whatever the flag says
        for (auto& levels : kinds) {
            auto kind = std::make_shared<SoldierNum>();
            // The argument was taken by value, so its inner lists can be moved out without
            // touching the caller's.
            kind->numOfLevel = std::move(levels);
            team->aliveSoldier.push_back(kind);
        }
        for (size_t i = 0; i < heroes; ++i) {
            auto hero = std::make_shared<SlgHeroData>();
            // Types run up from 6050, so the hero at index 2 is 6052 and a test can tell which
            // hero a cell shows.
            hero->heroType = 6050 + static_cast<int32_t>(i);
            hero->level = 10;
            team->heroes.push_back(hero);
        }
        return team;
    }
    static std::string Text(const eng::Text* t) { return t ? t->text() : "<none>"; }
    static bool IsShown(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
    /// The levels and counts of the shown entries, in order.
    static std::vector<std::string> Entries(const SoldierEntryPool& pool) {
        std::vector<std::string> out;
        for (const auto& item : pool.Items()) {
            // The pool may keep hidden entries for reuse, and these are left out.
            if (item && item->GameObject().ActiveSelf()) {
                out.push_back(Text(item->txtlv.get()) + " x" + Text(item->txtNum.get()));
            }
        }
        return out;
    }
};

TEST_F(TeamInfoTest, AMarchOfThreeTeamsListsThreeFoldedRowsNoneArrivedAndNoneTwice) {
    // The three teams differ on purpose: soldiers without heroes, soldiers with one hero, and
    // nothing at all. The last still has to get a row.
    const UISlgTeamListInfo::TeamList teams{Team(55, {{4}}), Team(56, {{1}}, 1), Team(57, {})};
    UISlgTeamListInfo* dlg = OpenShown<UISlgTeamListInfo>("UISlgTeamListInfo", teams);
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->Rows().size(), 3u);
    for (const auto& row : dlg->Rows()) {
        ASSERT_TRUE(row);
        EXPECT_EQ(Text(row->_txtReach.get()), "T:reinforce_march");
        EXPECT_FALSE(row->IsOpen());
    }
    EXPECT_EQ(Text(dlg->Rows()[0]->_txtPlayerName.get()), "【Foxes】Ann");
    EXPECT_TRUE(dlg->Rows()[0]->_goHeroNull->ActiveSelf()) << "a team without heroes";
    EXPECT_FALSE(dlg->Rows()[1]->_goHeroNull->ActiveSelf());
    EXPECT_FALSE(dlg->_goTeamInfoCell->ActiveSelf()) << "the template stays hidden";

    // The same context is used without closing first, so the dialog fills a second time over the
    // rows it already has.
    mgr->OpenUI("UISlgTeamListInfo", dlg->uicontext, false);  // shown again
    h.RunFrames(2);
    EXPECT_EQ(dlg->Rows().size(), 3u);
    // Counted on the parent, because old rows could stay in the scene after the dialog's own list
    // has dropped them.
    EXPECT_EQ(dlg->_goTeamInfoCell->parent()->ChildCount(), 4u) << "the template and three rows";
    ASSERT_TRUE(ui.Click("UISlgTeamListInfo/btnClose"));
    EXPECT_EQ(mgr->Get("UISlgTeamListInfo"), nullptr);
}

TEST_F(TeamInfoTest, TheListTakesASharedListAndShowsNoRowWithoutOne) {
    // An any holds one exact type, so a shared pointer to a constant list is a different argument
    // from the plain list in the test above. The dialog has to accept both.
    auto shared = std::make_shared<const UISlgTeamListInfo::TeamList>(UISlgTeamListInfo::TeamList{Team(55, {{4}})});
    UISlgTeamListInfo* dlg = OpenShown<UISlgTeamListInfo>("UISlgTeamListInfo", shared);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Rows().size(), 1u);
    // Disposed first, so the second opening starts without the row of the first and has no list to
    // fall back on.
    dlg->Dispose();
    dlg = OpenShown<UISlgTeamListInfo>("UISlgTeamListInfo");
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->Rows().empty());
}

TEST_F(TeamInfoTest, OneTeamShowsItsTotalHeroesAndOneEntryPerLevelInOrder) {
    UISlgTeamInfo* dlg = OpenShown<UISlgTeamInfo>("UISlgTeamInfo", Team(55, {{3, 0, 5}}));
    ASSERT_NE(dlg, nullptr);
    // The total is the sum over all levels: 3 + 0 + 5 = 8.
    EXPECT_EQ(Text(dlg->_txtSoilderNum.get()), "T:slg_march_text_19:8");
    EXPECT_TRUE(dlg->_txtNull->ActiveSelf()) << "a team without heroes";
    for (const auto& item : dlg->HeroItems()) {
        EXPECT_FALSE(IsShown(item.get()));
    }
    // The empty level 2 gets no entry, and the labels keep the real level: the second entry reads
    // Lv.3, not Lv.2.
    EXPECT_EQ(Entries(dlg->Soldiers()), (std::vector<std::string>{"Lv.1 x3", "Lv.3 x5"}));
    EXPECT_FALSE(dlg->uISlgSoliderItem_->GameObject().ActiveSelf()) << "the template is not shown";

    mgr->OpenUI("UISlgTeamInfo", dlg->uicontext, false);  // shown again
    h.RunFrames(2);
    EXPECT_EQ(dlg->Soldiers().Items().size(), 2u);
    // One template and two entries make three. Five would mean that the second showing added to
    // the first.
    EXPECT_EQ(dlg->uISlgSoliderItem_->GameObject().parent()->ChildCount(), 3u) << "the template and two entries";
}

TEST_F(TeamInfoTest, MoreHeroesThanCellsShowAsManyAsThereAreCells) {
    // Here the team is passed as a plain record, not as a shared pointer, which the dialog takes
    // as well.
    UISlgTeamInfo* dlg = OpenShown<UISlgTeamInfo>("UISlgTeamInfo", *Team(55, {{1}, {2}}, 5));
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(dlg->_txtNull->ActiveSelf());
    ASSERT_EQ(dlg->HeroItems().size(), UISlgTeamInfo::kHeroItems);
    for (const auto& item : dlg->HeroItems()) {
        EXPECT_TRUE(IsShown(item.get()));
    }
    // The cells fill from the front in the team's order, so the heroes beyond the last cell are
    // the ones left out.
    EXPECT_EQ(dlg->HeroItems()[2]->SlgData()->heroType, 6052);
    // Both entries read Lv.1 because they are two kinds, and the counts show that kind 1 comes
    // before kind 2.
    EXPECT_EQ(Entries(dlg->Soldiers()), (std::vector<std::string>{"Lv.1 x1", "Lv.1 x2"}));
}

TEST_F(TeamInfoTest, WithoutATeamNothingIsFilled) {
    // The argument is present but is an int. The dialog still opens, holds no team and leaves its
    // labels as they were.
    UISlgTeamInfo* dlg = OpenShown<UISlgTeamInfo>("UISlgTeamInfo", std::any(7));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Team(), nullptr);
    EXPECT_EQ(Text(dlg->_txtSoilderNum.get()), "txtSoilderNum");
    EXPECT_TRUE(dlg->Soldiers().Items().empty());
}

}  // namespace
}  // namespace wendle::test
