// The hero-arena manager after a login through the in-process local server: the player's season
// and score, the season by the clock with its edges, the season shop and the arena's red dot.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "config/tables/JCActivity.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "heroes/HeroBattleMgr.h"
#include "heroes/HeroMgr.h"
#include "heroes/HeroRows.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/LocalServerLogin.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Two seasons with January between them; the second is first in the file, so "first row" and
// "first by id" differ.
inline constexpr const char* kSeasonRows = R"({"area_season": [
    {"id": 3, "startTime": "2026-02-01 00:00:00", "endTime": "2026-03-01 00:00:00", "shopGroup": 33},
    {"id": 2, "startTime": "2025-12-01 00:00:00", "endTime": "2026-01-01 00:00:00", "shopGroup": 22},
    {"id": 9, "startTime": "not a time", "endTime": "not a time", "shopGroup": 99}
]})";

// The arena manager draws on three sources that the tests vary one by one: the player's variables,
// the season table and the server clock. The table is added before the login.
class HeroBattleMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddRows<JCAreaSeason>("area_season.json", kSeasonRows);
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the guide
        ASSERT_TRUE(net.Start("medals.json"));
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
        arena = HeroBattleMgr::Instance();
    }
    static PlayerInfo& Player() { return SelfPlayerInfo::Instance()->GetPlayerInfo(); }
    // Reads the count that the red dot manager holds and does not start a recount.
    static int32_t Dot() { return RedDotMgr::Instance()->GetCountFromType(10011, "num"); }
    // Signals the end of a batch of variable updates with no list of names; the red dot is counted
    // again on this event.
    static void VarsUpdated() { CEventManager::FireEvent(EventSender(), CEvent::PlayerVarUpdateEnd(nullptr)); }

    eng::test::EngineHarness h;
    LocalServerLogin net{h};
    HeroBattleMgr* arena = nullptr;
};

// One variable carries both the score and the season. The flag of GetJCAreaSeasonData decides what
// happens without a season: true falls back to the table's first row, false gives null.
TEST_F(HeroBattleMgrTest, ThePlayersSeasonAndScoreComeFromTheScoreVariable) {
    EXPECT_EQ(arena->GetAreaSeasonId(), 2);
    EXPECT_EQ(arena->GetHeroBattleScore(), 1200);
    ASSERT_NE(arena->GetJCAreaSeasonData(false), nullptr);
    EXPECT_EQ(arena->GetJCAreaSeasonData(false)->id, 2);

    Player().RemoveVar("hero_area_score");
    EXPECT_EQ(arena->GetAreaSeasonId(), 0);
    EXPECT_EQ(arena->GetHeroBattleScore(), 0);
    ASSERT_NE(arena->GetJCAreaSeasonData(true), nullptr);
    // The first row in file order has id 3; the lowest id would be 2.
    EXPECT_EQ(arena->GetJCAreaSeasonData(true)->id, 3) << "the table's first row";
    EXPECT_EQ(arena->GetJCAreaSeasonData(false), nullptr);

    // The two values are read independently: the score of 50 counts although no season can be
    // found, and the season is then 0.
    auto bare = std::make_shared<CJsonVar>();  // a score without the season map
    bare->value = 50;
    Player().SetVarValue("hero_area_score", bare);
    EXPECT_EQ(arena->GetHeroBattleScore(), 50);
    EXPECT_EQ(arena->GetAreaSeasonId(), 0);
}

TEST_F(HeroBattleMgrTest, TheSeasonByTheClockIncludesItsStartAndExcludesItsEnd) {
    const JCAreaSeason& table = *JCManager::Instance()->GetConfig<JCAreaSeason>();
    // Indexes follow the file: row 0 has id 3 and runs from 1 February to 1 March 2026, row 1 has
    // id 2 and covers December 2025. The ASSERT makes sure there is a gap between them.
    const JCAreaSeasonData& march = table.area_season[0];
    const JCAreaSeasonData& december = table.area_season[1];
    ASSERT_GT(march.GetStartTime(), december.GetEndTime());

    // A season covers start <= now < end, so at exactly 1 January the December season is over and
    // the next has not begun.
    Utility::SetServerTime(december.GetEndTime());
    EXPECT_EQ(arena->GetDataFromTime(), nullptr) << "the end second is no longer current";
    EXPECT_EQ(arena->GetStoreGroup(), nullptr) << "between seasons there is no season shop";

    Utility::SetServerTime(march.GetStartTime());
    ASSERT_NE(arena->GetDataFromTime(), nullptr) << "the start second is";
    EXPECT_EQ(arena->GetDataFromTime()->id, 3);

    // One day of 86400 seconds into December, well inside the season, where the clock and the
    // player's variable both lead to id 2.
    Utility::SetServerTime(december.GetStartTime() + 86400);
    ASSERT_NE(arena->GetDataFromTime(), nullptr);
    EXPECT_EQ(arena->GetDataFromTime()->id, 2);
    EXPECT_EQ(arena->GetJCAreaSeasonData(false)->id, 2);

    // A text that cannot be read gives 0. Row 2 has such a text at both ends, so no second lies
    // between them.
    EXPECT_EQ(table.area_season[2].GetStartTime(), 0) << "an unreadable time is never current";
}

// The dot shows while hero_battle_9 is 0 or missing. Setting the variable is not enough to clear
// it: the count stays 1 until the event that ends the batch, and removing the variable brings the
// dot back in the same way.
TEST_F(HeroBattleMgrTest, TheRedDotStaysUntilTheFirstArenaBattle) {
    EXPECT_EQ(Dot(), 1) << "the login's count is 0";
    Player().SetVarValue("hero_battle_9", 1, 0);
    EXPECT_EQ(Dot(), 1) << "recounted only after a batch of variable updates";
    VarsUpdated();
    EXPECT_EQ(Dot(), 0);
    Player().RemoveVar("hero_battle_9");
    VarsUpdated();
    EXPECT_EQ(Dot(), 1) << "a missing variable counts as no battle";
}

}  // namespace
}  // namespace wendle::test
