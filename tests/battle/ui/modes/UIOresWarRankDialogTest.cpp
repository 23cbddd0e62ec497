// The cross-server ore-war ranking against the local server: opened from the page's rank button, it lists nothing
// until the rank reply, then ranks 1 to 50 (made-up rows past the alliances) and a row per reward range past 50,
// each with its server tag, flag, medal, colour and rewards; hiding it empties the list.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "app/ports/RankMgrPort.h"
#include "battle/ui/modes/OresWarFixture.h"
#include "battle/ui/modes/UIOresRankRewardItem.h"
#include "battle/ui/modes/UIOresWarRankDialog.h"
#include "config/tables/JCShop.gen.h"
#include "engine/math/Color.h"
#include "player/RankMgr.h"
#include "player/RankRewardMgr.h"
#include "support/ListRows.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/shared/UICommonRewardIcon.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

constexpr const char* kRank = "game.getRank";

// Group 20010: rank 1, ranks 2-3 and 4-50, then the ranges 51-100 and 101-200.
constexpr const char* kRankRewardRows = R"({"rank_reward": {"20010": [
    {"groupId": 20010, "rank": [1, 1], "rewards": [{"type": 31, "number": 100}, {"type": 30, "number": 10}]},
    {"groupId": 20010, "rank": [2, 3], "rewards": [{"type": 31, "number": 50}]},
    {"groupId": 20010, "rank": [4, 50], "rewards": [{"type": 31, "number": 20}]},
    {"groupId": 20010, "rank": [51, 100], "rewards": [{"type": 31, "number": 10}]},
    {"groupId": 20010, "rank": [101, 200], "rewards": [{"type": 31, "number": 5}, {"type": 30, "number": 1}]}
]}})";

class UIOresWarRankDialogTest : public OresWarTest {
protected:
    void SetUp() override {
        RankMgr::InstallPort();
        Add<JCRankReward>("rank_reward.json", kRankRewardRows);
        RankRewardMgr::Instance()->SetTableSource({});
        Start("{\"union.MineMapData\":" + Turns(std::vector<Page>{StandardPage()}) +
              ",\"game.getActivityConfig\":" + OresWarActivities() + "}");
        ActivityMgr::Instance()->ReqActivityConfig(false);
        Settle(1, "game.getActivityConfig");
        // The hall's first rankings: the manager follows the rank replies from then on.
        Ranks()->InitAndUpdateRankData();
        Settle(kHallRankings, kRank);
        ASSERT_NE(OpenPage(OresWarMgr::kStraddleMiningWarfare), nullptr);
    }
    void TearDown() override { RankMgrPort::Install(nullptr); }

    static constexpr size_t kHallRankings = 7;
    static RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

    /// The cell showing row `idx`, the list dragged as a player would until it shows; null (a failure) when none
    /// does.
    UIOresRankRewardItem* Cell(UIOresWarRankDialog& dlg, int32_t idx) {
        return ScrollToRow<UIOresRankRewardItem>(ui, dlg.Filler(),
                                                 [idx](const UIOresRankRewardItem& cell) { return cell.Idx() == idx; });
    }
};

TEST_F(UIOresWarRankDialogTest, SevenAlliancesFillRanksOneToSevenThenEmptyRowsToFiftyThenTheRewardRanges) {
    ASSERT_TRUE(ui.Click("UIOresWarDialog/btnRank"));
    h.RunUntil([this] { return mgr->Get<UIOresWarRankDialog>() && mgr->Get<UIOresWarRankDialog>()->IsShow(); }, 20,
               kDt);
    UIOresWarRankDialog* dlg = mgr->Get<UIOresWarRankDialog>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->Rows().empty()) << "no rows before the rank reply";
    Settle(kHallRankings + 1, kRank);
    EXPECT_NE(net.Body(kRank, kHallRankings).find(R"("type":13)"), std::string::npos) << net.Body(kRank, kHallRankings);
    ASSERT_TRUE(h.RunUntil([dlg] { return !dlg->Rows().empty(); }, 20, kDt));
    ASSERT_EQ(dlg->Rows().size(), 52u);
    EXPECT_EQ(TextOf(dlg->GameObject().FindChild("txtPoint")->GetComponent<eng::Text>()), "score 42");
    EXPECT_EQ(TextOf(dlg->GameObject().FindChild("txtTitle")->GetComponent<eng::Text>()), "T:pk_t6");

    // The time to the end of the result period is written once and does not count down.
    eng::Text* timer = dlg->GameObject().FindChild("txtTimer")->GetComponent<eng::Text>();
    const std::string written = TextOf(timer);
    EXPECT_EQ(written.rfind("ends in ", 0), 0u) << written;
    const int64_t end = kServerTime - 3600 + 1440 * 60 + 60 * 60;
    const std::string now = "ends in " + Utility::ToDHM(static_cast<int32_t>(end - Utility::GetServerTime()));
    EXPECT_EQ(written, now);
    RunSeconds(120);
    EXPECT_EQ(TextOf(timer), written);

    struct Case {
        int32_t idx;
        const char* rank;
        const char* name;
        const char* server;
        const char* point;
        const char* flag;  ///< the flag's picture, or null when it is hidden
        bool medal;
        size_t rewards;
    };
    const Case cases[] = {
        {0, "1", "Iron Wolves", "[s12]", "900", "u_f3", true, 2},
        {1, "2", "Red Fox", "", "800", "u_f7", true, 1},          // server 0 reads ""
        {2, "3", "Blue Jay", "[s5]", "700", nullptr, true, 1},    // "../x" is no flag
        {3, "4", "Grey Owl", "[s12]", "600", nullptr, false, 1},  // no flag
        {4, "5", "Kestrel", "[s3]", "500", "u_f12", false, 1},
        {5, "6", "Heron", "[s3]", "400", nullptr, false, 1},  // four digits
        {7, "8", "", "", "0", nullptr, false, 1},
        {49, "50", "", "", "0", nullptr, false, 1},
        {50, "51 - 100", "", "", "0", nullptr, false, 1},
        {51, "101 - 200", "", "", "0", nullptr, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idx);
        UIOresRankRewardItem* cell = Cell(*dlg, c.idx);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(TextOf(cell->_txtRank), c.rank);
        EXPECT_EQ(TextOf(cell->_txtUnionName), c.name);
        EXPECT_EQ(TextOf(cell->_txtServer), c.server);
        EXPECT_EQ(TextOf(cell->_txtPoint), c.point);
        EXPECT_EQ(Shown(cell->_imgFlag.get()), c.flag != nullptr);
        if (c.flag) {
            EXPECT_EQ(SpriteOf(cell->_imgFlag.get()), c.flag);
        }
        EXPECT_EQ(Shown(cell->_imgTop.get()), c.medal);
        EXPECT_EQ(cell->RewardsList().size(), c.rewards);
        for (const auto& icon : cell->RewardsList()) {
            EXPECT_TRUE(icon && icon->GameObject().ActiveSelf());
        }
        EXPECT_FALSE(Shown(cell->_goIcon.get())) << "the icon template stays hidden";
    }
    const UIOresRankRewardItem* first = Cell(*dlg, 0);
    EXPECT_EQ(SpriteOf(first->_imgTop.get()), "rank_1");
    EXPECT_EQ(first->_txtRank->color(), (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(Cell(*dlg, 1)->_txtPoint->color(), (eng::Color{1, 235.0f / 255.0f, 4.0f / 255.0f, 1}));
    EXPECT_EQ(Cell(*dlg, 2)->_txtServer->color(), (eng::Color{0, 1, 0, 1}));
    EXPECT_EQ(Cell(*dlg, 3)->_txtUnionName->color(), (eng::Color{1, 1, 1, 1}));

    EXPECT_EQ(TextOf(timer), written) << "still as written once the list was read through";

    ASSERT_TRUE(ui.Click("UIOresWarRankDialog/btnClose"));
    h.RunFrames(2, kDt);
    EXPECT_TRUE(dlg->Filler()->AllItems().empty()) << "no rows remain once hidden";
}

}  // namespace
}  // namespace wendle::test
