// The arena's battle log and ranking against the local server: the log request and its rows by side and result,
// newest first, with replay buttons only where there is a replay; the ranking's named and made-up rows, the range
// rows above 50, the medals and colours of the top three, the title by edition and the redraw on a rank reply.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "battle/ui/modes/ArenaDialogsFixture.h"
#include "battle/ui/modes/UIArenaDialog.h"
#include "battle/ui/modes/UIArenaLogDialog.h"
#include "battle/ui/modes/UIArenaLogItem.h"
#include "battle/ui/modes/UIArenaRankDialog.h"
#include "battle/ui/modes/UIArenaRankRewardItem.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/shared/UICommonRewardIcon.h"

namespace wendle::test {
namespace {

// Null images and images without the helper component both read as an empty name, so the medal
// check reports a mismatch instead of reading through a null pointer.
std::string Sprite(const eng::Image* img) {
    const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
    return helper ? helper->ResName() : "";
}

/// The rows a list shows now, by index.
template <class Row>
std::map<int32_t, Row*> RowsOf(const ScrollViewFiller* svf) {
    // Keyed by the row's own index, so the order in which the list keeps its items does not
    // matter. A null list gives an empty map, and items of another type are skipped by the cast.
    std::map<int32_t, Row*> out;
    if (svf) {
        for (const ScrollFillView& v : svf->AllItems()) {
            if (auto* row = dynamic_cast<Row*>(v.get())) {
                out[row->Index()] = row;
            }
        }
    }
    return out;
}

// The log and the ranking take their edition from the arena state, so the tests either open the
// zone arena first or set the rank type by hand before opening the ranking.
class UIArenaLogRankTest : public ArenaDialogsTest {
protected:
    void SetUp() override {
        ArenaDialogsTest::SetUp();
        // The four texts stand for the four outcomes: pk_t15 an attack won, pk_t13 an attack lost,
        // pk_t12 a defence held, pk_t10 a defence lost. The placeholders make the name and rank
        // put in visible in the row.
        texts.texts["pk_t15"] = "beat {0}, rank {1}";
        texts.texts["pk_t13"] = "lost to {0}";
        texts.texts["pk_t12"] = "held against {0}";
        texts.texts["pk_t10"] = "{0} took it, rank {1}";
    }

    UIArenaDialog* OpenZone() {
        ActivityMgr::Instance()->OnArena();
        EXPECT_TRUE(net.Pump([] { return UIArenaDialog::Instance() && UIArenaDialog::Instance()->IsShow(); }));
        Settle("game.getRank", ++rankRequests);
        return UIArenaDialog::Instance();
    }
    // Opens the ranking without the arena dialog, so no rank reply has come in and rankRequests
    // stays as it is. The ranking then starts from empty rows.
    UIArenaRankDialog* OpenRanking() {
        mgr->OpenUI("UIArenaRankDialog");
        EXPECT_TRUE(Until([] { return UIArenaRankDialog::Instance() && UIArenaRankDialog::Instance()->IsShow(); }));
        return UIArenaRankDialog::Instance();
    }

    size_t rankRequests = 0;
};

TEST_F(UIArenaLogRankTest, TheLogListsTheBattlesNewestFirstWithTheTextOfEachSideAndResult) {
    ASSERT_NE(OpenZone(), nullptr);
    ASSERT_TRUE(ui.Click("btnReport"));
    ASSERT_TRUE(net.Pump([] { return UIArenaLogDialog::Instance() && UIArenaLogDialog::Instance()->IsShow(); }));
    UIArenaLogDialog* log = UIArenaLogDialog::Instance();
    Settle("game.getBattleLogHandler", 1);
    EXPECT_EQ(net.Body("game.getBattleLogHandler"), R"({"group":20002,"type":2})");
    EXPECT_EQ(TextOf(log->_txtTitle), "T:attack_log_title");
    EXPECT_FALSE(Shown(&log->_txtTip->GameObject()));

    ASSERT_EQ(log->Logs().size(), 4u);
    // The ids do not rise or fall along this order, so a list sorted by id in either direction
    // would fail.
    const char* order[] = {"b2", "b4", "b3", "b1"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(log->Logs()[i]->id, order[i]) << i;
    }
    struct Row {
        const char* text;
        bool replay;
    };
    // In the same order as the ids above, so the first line belongs to b2 and the one without a
    // replay to b4.
    const Row expected[] = {
        {"lost to Eve", true},           // attacked and lost: the defender, no rank
        {"Gus took it, rank 5", false},  // defended and lost: the attacker and the own rank after it
        {"held against Fay", true},      // defended and won
        {"beat Dan, rank 5", true},      // attacked and won: the defender and the attacker's rank
    };
    // The records were checked above; this reads the rows the list has actually built from them,
    // with their texts and buttons.
    const auto rows = RowsOf<UIArenaLogItem>(log->_svfScrollView.get());
    ASSERT_EQ(rows.size(), 4u);
    for (int32_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The row has to be present before at() is used, since a missing index would throw instead
        // of failing with the traced number.
        ASSERT_EQ(rows.count(i), 1u);
        EXPECT_EQ(TextOf(rows.at(i)->_txtDesc.get()), expected[i].text);
        EXPECT_EQ(Shown(rows.at(i)->_btnVideo.get()), expected[i].replay);
    }
}

TEST_F(UIArenaLogRankTest, TheRankingHasFiftyRowsThenOnePerRangeWithTheTopThreeMarked) {
    ASSERT_NE(OpenZone(), nullptr);  // the first reply: two players
    Ranks()->_ReqRankData(ERankType::RANK_TYPE_BATTLE_ZONE_ARENA, nullptr, false);
    Settle("game.getRank", ++rankRequests);  // the second: twelve
    ASSERT_TRUE(ui.Click("btnRank"));
    ASSERT_TRUE(Until([] { return UIArenaRankDialog::Instance() && UIArenaRankDialog::Instance()->IsShow(); }));
    UIArenaRankDialog* rank = UIArenaRankDialog::Instance();
    EXPECT_EQ(TextOf(rank->_txtTitle), "T:pk_t6");

    // Twelve named rows, empty ones numbered 13 to 50, then the range 51 - 100.
    ASSERT_EQ(rank->Rows().size(), 51u);
    for (size_t i = 0; i < 50; ++i) {
        // The records count ranks from 0 while the screen counts from 1: the record with rank 0 is
        // drawn as "1" below.
        EXPECT_EQ(rank->Rows()[i]->rank, static_cast<int32_t>(i));
        EXPECT_EQ(rank->Rows()[i]->name.empty(), i >= 12) << i;
    }
    // A range record carries the number of ranks before it. The value 50 here is drawn as "51 -
    // 100".
    EXPECT_EQ(rank->Rows()[50]->rank, 50);

    // Red, yellow and green for the first three, white for the rest. The fourth row is checked as
    // the first one without a medal.
    const eng::Color colours[] = {{1, 0, 0, 1}, {1, 235 / 255.0f, 4 / 255.0f, 1}, {0, 1, 0, 1}, {1, 1, 1, 1}};
    auto rows = RowsOf<UIArenaRankRewardItem>(rank->_svfScrollView.get());
    for (int32_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(rows.count(i), 1u);
        const UIArenaRankRewardItem* row = rows.at(i);
        EXPECT_EQ(TextOf(row->_txtRank.get()), std::to_string(i + 1));
        EXPECT_EQ(TextOf(row->_txtPlayerName.get()), "P" + std::to_string(i + 1));
        EXPECT_EQ(row->_txtRank->color(), colours[i]);
        EXPECT_EQ(Shown(row->_imgTop.get()), i < 3);
        if (i < 3) {
            EXPECT_EQ(Sprite(row->_imgTop.get()), "rank_" + std::to_string(i + 1));
        }
    }
    ASSERT_EQ(rows.at(0)->Rewards().size(), 2u) << "the row of rank 1";
    EXPECT_EQ(TextOf(rows.at(0)->Rewards()[1]->_txtCount.get()), "90");
    EXPECT_EQ(rows.at(1)->Rewards().size(), 1u) << "the row of ranks 2 to 50";

    // Rows are recycled: the row the list shows at the top, handed the range record, draws it as after a scroll.
    UIArenaRankRewardItem* recycled = rows.at(0);
    // This row last showed rank 1, with a red number, a medal and two rewards. Each of these has
    // to be reset by the fill, or the range row would keep traces of it.
    recycled->SetFillParam(AnyRef(rank->Rows()[50]), 50);
    EXPECT_EQ(TextOf(recycled->_txtRank.get()), "51 - 100");
    EXPECT_EQ(TextOf(recycled->_txtPlayerName.get()), "");
    EXPECT_EQ(recycled->_txtRank->color(), colours[3]);
    EXPECT_FALSE(Shown(recycled->_imgTop.get()));
    ASSERT_EQ(recycled->Rewards().size(), 1u) << "the first row's icons went with its old content";
    EXPECT_EQ(TextOf(recycled->Rewards()[0]->_txtCount.get()), "50");
    // Back from a range to a single rank: the record with rank 49 reads "50" with no range text
    // left over. It is also the last row before the ranges begin.
    recycled->SetFillParam(AnyRef(rank->Rows()[49]), 49);
    EXPECT_EQ(TextOf(recycled->_txtRank.get()), "50");
}

TEST_F(UIArenaLogRankTest, TheCrossServerRankingHasItsTitleAndItsRangesOneRankWideToo) {
    // Set before the opening, because the ranking chooses its title and its ranges by the edition.
    Ranks()->ArenaRankType(ERankType::RANK_TYPE_BATTLE_ARENA);
    UIArenaRankDialog* rank = OpenRanking();
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(TextOf(rank->_txtTitle), "T:pk2_t5");
    ASSERT_EQ(rank->Rows().size(), 52u) << "no list yet: 50 empty rows and the two ranges";
    EXPECT_TRUE(rank->Rows()[0]->name.empty());
    const auto rows = RowsOf<UIArenaRankRewardItem>(rank->_svfScrollView.get());
    ASSERT_EQ(rows.count(0), 1u);
    UIArenaRankRewardItem* recycled = rows.at(0);
    recycled->SetFillParam(AnyRef(rank->Rows()[50]), 50);
    // A range of a single rank still shows both ends, so it reads "51 - 51" and not "51".
    EXPECT_EQ(TextOf(recycled->_txtRank.get()), "51 - 51");
    ASSERT_EQ(recycled->Rewards().size(), 1u);
    EXPECT_EQ(TextOf(recycled->Rewards()[0]->_txtCount.get()), "51");
    recycled->SetFillParam(AnyRef(rank->Rows()[51]), 51);
    EXPECT_EQ(TextOf(recycled->_txtRank.get()), "52 - 200");
    ASSERT_EQ(recycled->Rewards().size(), 1u);
    EXPECT_EQ(TextOf(recycled->Rewards()[0]->_txtCount.get()), "5");

    // The same record again is not drawn again.
    recycled->_txtRank->SetText("kept");
    // The planted text works as a marker: drawing the row again would replace "kept" with "52 -
    // 200".
    recycled->SetFillParam(AnyRef(rank->Rows()[51]), 51);
    EXPECT_EQ(TextOf(recycled->_txtRank.get()), "kept");
}

TEST_F(UIArenaLogRankTest, TheRankingRedrawsWhenTheReplyArrivesAfterItOpened) {
    UIArenaRankDialog* rank = OpenRanking();
    ASSERT_NE(rank, nullptr);
    EXPECT_TRUE(rank->Rows()[0]->name.empty());
    Ranks()->_ReqRankData(ERankType::RANK_TYPE_BATTLE_ZONE_ARENA, nullptr, false);
    // The count is 1 although the ranking was opened before, so the opening itself sent no rank
    // request.
    Settle("game.getRank", 1);
    EXPECT_EQ(rank->Rows()[0]->name, "Top");
    EXPECT_EQ(rank->Rows()[1]->name, "Me");
    // The first reply names two players. The third row staying empty shows that the remaining rows
    // are still filled up after the redraw.
    EXPECT_TRUE(rank->Rows()[2]->name.empty());
}

}  // namespace
}  // namespace wendle::test
