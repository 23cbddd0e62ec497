// The defender list against the local server: each showing asks for the city's details and the alliance's cities;
// the teams keep the city's order, numbered from 1, under their owners' names or the generic name, with their
// soldiers and attack; a city without teams shows 0; another city's reply changes nothing; the go-to button shows
// only in the battle phase for a held city and opens the march set-up, or only the tip with all queues busy.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCNormal.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"
#include "worldmap/ui/march/MarchContext.h"
#include "worldmap/ui/march/UISlgGoOutTo.h"
#include "worldmap/ui/season/SeasonRankFixture.h"
#include "worldmap/ui/syscity/SysCityFixture.h"
#include "worldmap/ui/syscity/UISysCityDefendInfo.h"
#include "worldmap/ui/syscity/UISysCityDefendItem.h"

namespace wendle::test {
namespace {

constexpr const char* kDetail = "game.slgSysCityInfo";
constexpr const char* kCities = "union.slgCity";

class UISysCityDefendInfoTest : public SysCityTest {
protected:
    void SetUp() override {
        texts.texts["slg_wound_34"] = "Nobody";
        texts.texts["slg_wound_35"] = "Defenders";
        AddTable<JCSlgSoldier>(R"({"slg_soldier":{"101":{"id":101,"type":1,"level":1,"base_attack":7},
                                                  "102":{"id":102,"type":1,"level":2,"base_attack":9},
                                                  "201":{"id":201,"type":2,"level":1,"base_attack":5}}})");
        UsePhases();
        UISysCityDefendInfo::RegisterClass();
        Start("syscity-defend.json");
    }
    /// Opens (or shows again) the list for city 7 and waits for its `turn`th pair of replies.
    UISysCityDefendInfo* Open(size_t turn) {
        mgr->OpenUI("UISysCityDefendInfo", std::make_shared<UIContex>(std::any(City())), false);
        EXPECT_TRUE(server.Pump([&] {
            return UISysCityDefendInfo::Instance() && server.Sent(kDetail) == turn && server.Sent(kCities) == turn &&
                   Idle(kDetail) && Idle(kCities);
        }));
        return UISysCityDefendInfo::Instance();
    }
    /// The rows shown, as "number|name|soldiers|attack".
    std::vector<std::string> Rows(UISysCityDefendInfo* dlg) {
        std::vector<std::string> rows;
        for (int32_t i = 0; i < static_cast<int32_t>(dlg->Defenders().size()); ++i) {
            const auto* row = ScrollToIndex<UISysCityDefendItem>(ui, dlg->List(), i);
            rows.push_back(row ? TextOf(row->_txtNum.get()) + "|" + TextOf(row->_txtName.get()) + "|" +
                                     TextOf(row->_txtTeamCnt.get()) + "|" + TextOf(row->_txtAttack.get())
                               : "<no row>");
        }
        return rows;
    }
    std::string Heading(UISysCityDefendInfo* dlg) { return TextAt(&dlg->GameObject(), "txtDefendCnt"); }
};

TEST_F(UISysCityDefendInfoTest, TheTeamsAreListedInTheCitysOrderUnderTheirOwners) {
    InPhase(0);
    struct Turn {
        std::vector<std::string> rows;
        const char* heading;
    };
    const Turn turns[] = {
        // Soldiers: 10 + 2, attack 10 × 7 + 2 × 9; an owner missing from the players; a team without soldiers.
        {{"1|Ann|12|88", "2|Nobody|3|15", "3|Bo|0|0"}, "Defenders:(3)"},
        {{"1|Nobody|1|7"}, "Defenders:(1)"},  // no players at all
        {{}, "Defenders:(0)"},                // no teams
    };
    UISysCityDefendInfo* dlg = nullptr;
    for (size_t i = 0; i < std::size(turns); ++i) {
        SCOPED_TRACE(i);
        dlg = Open(i + 1);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(Heading(dlg), turns[i].heading);
        std::vector<std::string> names;
        for (const auto& d : dlg->Defenders()) {
            names.push_back(std::to_string(d->sqNum) + "|" + d->userName + "|" + std::to_string(d->teamCnt) + "|" +
                            std::to_string(d->attackCnt));
        }
        EXPECT_EQ(names, turns[i].rows);
        EXPECT_EQ(Rows(dlg), turns[i].rows);
    }
    // Another city's details change nothing.
    dlg = Open(4);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Heading(dlg), "Defenders:(0)");
    EXPECT_TRUE(dlg->Defenders().empty());
}

TEST_F(UISysCityDefendInfoTest, ANewReplyRedrawsARowThatShowsTheSameNumber) {
    InPhase(0);
    UISysCityDefendInfo* dlg = Open(1);
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(Rows(dlg).front(), "1|Ann|12|88");
    dlg = Open(2);  // team 1 again, now without a known owner
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->Defenders().size(), 1u);
    EXPECT_EQ(dlg->Defenders()[0]->userName, "Nobody");
    EXPECT_EQ(Rows(dlg), (std::vector<std::string>{"1|Nobody|1|7"}));
}

TEST_F(UISysCityDefendInfoTest, GoToShowsOnlyInTheBattlePhaseForAHeldCity) {
    struct Case {
        const char* what;
        int64_t phase;
        bool shown;
    };
    // The server's turns: held, another city held, held.
    const Case cases[] = {{"battle, held", 20, true}, {"battle, not held", 20, false}, {"declare, held", 0, false}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        InPhase(cases[i].phase);
        UISysCityDefendInfo* dlg = Open(i + 1);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(ShownAt(&dlg->GameObject(), "btnGoTo"), cases[i].shown);
    }
}

TEST_F(UISysCityDefendInfoTest, GoToOpensTheMarchSetUpOrOnlyTheTipWithAllQueuesBusy) {
    texts.texts["slg_map_text_67"] = "No queue";
    UISlgGoOutTo::RegisterClass();
    InPhase(20);
    UISysCityDefendInfo* dlg = Open(1);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ShownAt(&dlg->GameObject(), "btnGoTo"));
    ASSERT_TRUE(ui.Click("btnGoTo"));
    EXPECT_EQ(UIPopupTips::tips(), "No queue");
    EXPECT_EQ(mgr->Get("UISlgGoOutTo"), nullptr);

    AddTable<JCNormal>(R"({"normal":{"slg_mili_action_begin":2}})");
    ASSERT_TRUE(ui.Click("btnGoTo"));
    ASSERT_TRUE(Until([&] { return mgr->Get("UISlgGoOutTo") && mgr->Get("UISlgGoOutTo")->IsShow(); }));
    const auto req = MarchDataOf(mgr->Get("UISlgGoOutTo")->uicontext.get());
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->player_id, 10001);
    ASSERT_NE(req->point, nullptr);
    EXPECT_EQ(std::make_pair(req->point->x, req->point->y), std::make_pair(3, 4));
    EXPECT_EQ(req->targetType, 3);
    EXPECT_EQ(req->target_id, kCityUuid);
    EXPECT_EQ(req->marchType, 3);
    EXPECT_TRUE(req->hero_ids.empty() && req->soldier.empty());
}

}  // namespace
}  // namespace wendle::test
