// The details of the own gatherers at a resource point: the texts, the hero cells a later team writes over, one
// soldier cell per kind and level held, and the close one second after the gathering ends.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/SlgPlaceTables.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "util/time/UtilityTime.h"
#include "worldmap/ui/march/UIHeroItem.h"
#include "worldmap/ui/tiles/UISlgResourceDetails.h"
#include "worldmap/ui/tiles/UISlgSoliderItem.h"
#include "worldmap/ui/warroom/WarRoomUiFixture.h"

namespace wendle::test {
namespace {

// Opens the details dialog on resource points built by hand and compares its texts, soldier cells
// and hero cells with expected lists. SetUp provides the soldier table and the resource row, Team
// and Point build the data, Open shows it, and Cells reads the soldier cells back as short
// strings. Time is moved by setting the server clock, not by waiting. Each round of a loop closes
// its dialog, since the next one opens under the same name.
constexpr const char* kDetails = "UISlgResourceDetails";
constexpr int64_t kNow = 1800000000;

class UISlgResourceDetailsTest : public WarRoomUiTest {
protected:
    void SetUp() override {
        Utility::SetServerTime(kNow);
        // Kind 1 has levels 1, 2 and 10 and kind 2 has level 1. Level 3 of kind 1 has to stay
        // missing for the case of a level without a row.
        AddTable<JCSlgSoldier>(R"({"slg_soldier":{"101":{"id":101,"type":1,"level":1},
                                                  "102":{"id":102,"type":1,"level":2},
                                                  "110":{"id":110,"type":1,"level":10},
                                                  "201":{"id":201,"type":2,"level":1}}})");
        row.id = 301;
        row.type = 3;  // a kind that is not gathered: speed 0
        row.lv = 2;
        row.speed = 7;
        row.extraData = std::make_shared<JCSlgResourceDataEx>();
        row.extraData->name = "res_name";
    }
    /// A team with living soldiers by kind and level and heroes of the given types.
    static std::shared_ptr<SoldierTeamData> Team(std::vector<std::vector<int32_t>> kinds,
                                                 const std::vector<int32_t>& heroTypes = {}) {
        // Place in the lists decides kind and level, both counted from 1: {{4}, {2}} is four
        // soldiers of kind 1 and two of kind 2, all of level 1, while {{0, 5}} is five of kind 1
        // at level 2.
        auto team = std::make_shared<SoldierTeamData>();
        for (auto& levels : kinds) {
            auto kind = std::make_shared<SoldierNum>();
            // `kinds` is the function's own copy, so its inner lists may be moved from.
            kind->numOfLevel = std::move(levels);
            team->aliveSoldier.push_back(kind);
        }
        for (const int32_t type : heroTypes) {
            auto hero = std::make_shared<SlgHeroData>();
            hero->heroType = type;
            hero->level = 10;
            team->heroes.push_back(hero);
        }
        return team;
    }
    ResourceInfo Point(std::vector<std::shared_ptr<SoldierTeamData>> teams, int32_t left = 90) {
        ResourceInfo p;
        p.Id = 9001;
        p.Cap = 7200;
        // A pointer to the fixture's row, not a copy: a change to `row` before Open reaches the
        // dialog, and the row has to outlive it.
        p.jcsResourceData = &row;
        p.OwnerId = kSelfId;
        // 30 s gone and 90 s to go, by default, make 120 s in all, so a quarter of the capacity of
        // 400 is gathered.
        p.OccupyTime = kNow - 30;
        p.gatherCompletedTime = kNow + left;
        p.TeamCap = 400;
        // Without teams this is an empty list, not a null pointer.
        p.soldierTeams = std::make_shared<const std::vector<std::shared_ptr<SoldierTeamData>>>(std::move(teams));
        return p;
    }
    UISlgResourceDetails* Open(const ResourceInfo& p) {
        auto* dlg = OpenShown<UISlgResourceDetails>(kDetails, std::any(p));
        h.RunFrames(2);
        return dlg;
    }
    static std::string Text(const eng::Text* t) { return t ? t->text() : "<none>"; }
    static std::vector<std::string> Cells(const UISlgResourceDetails& dlg) {
        std::vector<std::string> out;
        for (const auto& item : dlg.SoldierItems()) {
            // Empty entries and hidden cells are passed over, so the result is what a player sees,
            // in the dialog's own order.
            if (item && item->GameObject().ActiveSelf()) {
                out.push_back(Text(item->txtlv.get()) + " x" + Text(item->txtNum.get()) + " " +
                              Sprite(item->imgIconBG.get()));
            }
        }
        return out;
    }
    JCSlgResourceData row;
};

TEST_F(UISlgResourceDetailsTest, OneCellPerKindAndLevelHeldAndTheTotalOfAll) {
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<SoldierTeamData>> teams;
        std::vector<std::string> cells;
        std::string total;
    };
    // Cells come by team, then kind, then level, and the third case totals 4 + 2 + 1 = 7. The 0 in
    // the background's name is fixed and no padding: level 10 gives slg_bg_010a. Six soldiers of
    // level 3 find no table row, so they make no cell but still count.
    for (const Case& c : std::vector<Case>{
             {"a count of 0 makes no cell", {Team({{0, 5}})}, {"Lv.2 x5 slg_bg_02a"}, "5"},
             {"level ten", {Team({{0, 0, 0, 0, 0, 0, 0, 0, 0, 3}})}, {"Lv.10 x3 slg_bg_010a"}, "3"},
             {"two teams, two kinds",
              {Team({{4}, {2}}), Team({{0, 1}})},
              {"Lv.1 x4 slg_bg_01a", "Lv.1 x2 slg_bg_01a", "Lv.2 x1 slg_bg_02a"},
              "7"},
             {"a level without a row only counts", {Team({{0, 0, 6}})}, {}, "6"},
             {"no teams", {}, {}, "0"},
         }) {
        SCOPED_TRACE(c.what);
        UISlgResourceDetails* dlg = Open(Point(c.teams));
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(Cells(*dlg), c.cells);
        EXPECT_EQ(Text(dlg->_txtSoilderNum.get()), "T:slg_march_text_19:" + c.total);
        EXPECT_FALSE(dlg->_uISlgSoliderItem->GameObject().ActiveSelf()) << "the template stays hidden";
        // front() of an empty list is undefined, so rounds without cells skip this.
        if (!c.cells.empty()) {
            const auto& first = dlg->SoldierItems().front();
            EXPECT_EQ(first->GameObject().parent(), dlg->_uISlgSoliderItem->GameObject().parent())
                << "beside the template";
            EXPECT_EQ(SpriteRoot(first->imgIconBG.get()), UISlgSoliderItem::IconRoot);
        }
        EXPECT_EQ(Text(dlg->_txtTotalNum.get()), "7200");
        EXPECT_EQ(Text(dlg->_txtCamSpeed.get()), "0/s");
        // A point without teams serves for the title, as teams have no part in it.
        EXPECT_EQ(Text(dlg->_txtTItleLv.get()), Point({}).NameLevel());
        ASSERT_TRUE(ui.Click("UISlgResourceDetails/btnClose"));
        h.RunFrames(2);
        EXPECT_EQ(mgr->Get(kDetails), nullptr);
    }
}

TEST_F(UISlgResourceDetailsTest, TheSpeedOfEachGatheredKindWithoutBuffsIsTheRowsAndNoneForOthers) {
    for (const auto& [type, shown] :
         std::vector<std::pair<int32_t, std::string>>{{1, "1000/s"}, {2, "1000/s"}, {3, "0/s"}}) {
        SCOPED_TRACE(type);
        // Has to be set before Open, whose point refers to this row. All three kinds get the same
        // 1000, so the 0/s of kind 3 comes from the kind.
        row.type = type;
        row.speed = 1000;
        UISlgResourceDetails* dlg = Open(Point({}));
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(Text(dlg->_txtCamSpeed.get()), shown);
        ASSERT_TRUE(ui.Click("UISlgResourceDetails/btnClose"));
        h.RunFrames(2);
    }
}

TEST_F(UISlgResourceDetailsTest, ASecondTeamsHeroesReplaceTheFirstsAndTheFirstDecidesTheNote) {
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<SoldierTeamData>> teams;
        std::vector<int32_t> shown;  // the hero type in each shown cell
        bool note;
    };
    // Each team fills the cells from the first on: 6101 takes the place of 6001, while 6002 stays
    // in the second cell because the later team has one hero only. The note looks at the first
    // team alone, so in the second case it is shown together with a hero.
    for (const Case& c : std::vector<Case>{
             {"two teams", {Team({}, {6001, 6002}), Team({}, {6101})}, {6101, 6002}, false},
             {"first without heroes", {Team({}), Team({}, {6101})}, {6101}, true},
             {"none", {}, {}, true},
         }) {
        SCOPED_TRACE(c.what);
        UISlgResourceDetails* dlg = Open(Point(c.teams));
        ASSERT_NE(dlg, nullptr);
        // The number of cells does not depend on the heroes; unused ones are just not shown.
        ASSERT_EQ(dlg->heroItems().size(), UISlgResourceDetails::kHeroItems);
        std::vector<int32_t> shown;
        for (const auto& item : dlg->heroItems()) {
            if (item && item->GameObject().ActiveSelf()) {
                // -1 stands for a shown cell without data; no expected list holds it, so such a
                // cell fails the comparison.
                shown.push_back(item->SlgData() ? item->SlgData()->heroType : -1);
            }
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(dlg->_txtNull->ActiveSelf(), c.note);
        ASSERT_TRUE(ui.Click("UISlgResourceDetails/btnClose"));
        h.RunFrames(2);
    }
}

TEST_F(UISlgResourceDetailsTest, TheTimeAndAmountRunAndTheDialogClosesOneSecondAfterTheEnd) {
    UISlgResourceDetails* dlg = Open(Point({Team({{1}})}, 90));
    ASSERT_NE(dlg, nullptr);
    // One second more than the 90 left, since the dialog closes a second after the end: 91 s read
    // 00:01:31.
    EXPECT_EQ(Text(dlg->_txtTime.get()), "00:01:31");
    EXPECT_EQ(Text(dlg->_txtCamNum.get()), "100/400") << "30 of 120 s gone";
    // The gathering is over here, but one second is still on display and the dialog has to be
    // open.
    Utility::SetServerTime(kNow + 90);
    h.RunFrames(2);
    EXPECT_EQ(Text(dlg->_txtTime.get()), "00:00:01");
    ASSERT_NE(mgr->Get(kDetails), nullptr);
    // This is the closing second; dlg must not be used from here on.
    Utility::SetServerTime(kNow + 91);
    h.RunFrames(2);
    EXPECT_EQ(mgr->Get(kDetails), nullptr);
}

TEST_F(UISlgResourceDetailsTest, AContextWithoutAPointKeepsTheLayoutAndStaysOpen) {
    // Opened without a point, so there is no end time; the dialog must not take that for a time
    // already past and close.
    UISlgResourceDetails* dlg = OpenShown<UISlgResourceDetails>(kDetails);
    ASSERT_NE(dlg, nullptr);
    h.RunFrames(3);
    EXPECT_EQ(Text(dlg->_txtTime.get()), "txtTime") << "the layout's text";
    EXPECT_NE(mgr->Get(kDetails), nullptr);
}

}  // namespace
}  // namespace wendle::test
