// The creep store and its records' attack rules, and the hunting counters and badges.
#include <gtest/gtest.h>

#include "config/tables/JCNormal.gen.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "player/RedDotMgr.h"
#include "worldmap/info/InfoFixture.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/info/ZoneUnitFilter.h"

namespace wendle::test {
namespace {

using eng::Vector2Int;

// 1: a solo creep of level 5 (2 × 2); 2: level 6; 3: an activity creep with points among its
// rewards; 4: a rally creep of level 9 (not counted for the seek level); 5: a huge row.
constexpr const char* kEnemies = R"({"slg_map_enemy":{
  "1":{"id":1,"group":1,"lv":5,"size":2,"VIT_cost":10,"extraData":{"name":"creep_1"}},
  "2":{"id":2,"group":1,"lv":6,"size":1,"VIT_cost":10},
  "3":{"id":3,"group":3,"lv":2,"size":1,"VIT_cost":10,
       "main_reward":[{"type":1,"id":5,"number":3},{"type":74,"id":6,"number":40},{"type":74,"id":7,"number":9}]},
  "4":{"id":4,"group":2,"lv":9,"size":1,"VIT_cost":10},
  "5":{"id":5,"group":1,"lv":1,"size":900,"VIT_cost":1}}})";

// Each test starts with the creep rows of kEnemies indexed in SlgMapTileMgr, and then reads either
// the store or single records. Tests of the store feed it unit batches and look at what
// StoreEvents caught; tests of the rules build a record with Creep and never touch the store.
class SlgEnemyInfoManagerTest : public InfoFixture {
protected:
    void SetUp() override {
        InfoFixture::SetUp();
        AddTable<JCSlgMapEnemy>(kEnemies);
        // Runs after AddTable because the rows have to be registered before they can be indexed;
        // without them a creep is kept with type None.
        SlgMapTileMgr::Instance()->_InitSlgMapEnemyCfg();
        mgr = SlgEnemyInfoManager::Instance();
    }
    void TearDown() override {
        SlgEnemyInfoManager::DestroyInstance();  // it outlives logins, not tests
        InfoFixture::TearDown();
    }
    // Builds a record straight from a unit of type 4 at (7, 8), so nothing is stored and no event
    // fires. With the defaults the record has multiplier 0 and owner 0.
    static std::shared_ptr<SlgEnemyInfo> Creep(int32_t subType, int32_t mult = 0, int64_t owner = 0) {
        return std::make_shared<SlgEnemyInfo>(Unit(4, 7, 8, 1,
                                                   R"("subType":)" + std::to_string(subType) + R"(,"mult":)" +
                                                       std::to_string(mult) + R"(,"owner":)" + std::to_string(owner)));
    }
    SlgEnemyInfoManager* mgr = nullptr;
    StoreEvents events;
};

TEST_F(SlgEnemyInfoManagerTest, CreepsCoverTheirSquareAndIsEnemyAnswersForTheLastBatchOnly) {
    // Unit types 4 and 5 are both taken as creeps, while the type 1 unit in the middle is passed
    // over without stopping the batch.
    mgr->UpdateEnemyInfo(
        {Unit(4, 10, 20, 1, R"("subType":1)"), Unit(1, 0, 0, 2), Unit(5, 40, 40, 3, R"("subType":99)")});
    ASSERT_EQ(events.seen.size(), 1u);
    EXPECT_EQ(events.seen[0].name, "enemy");
    // The event carries one anchor per creep, not the cells it covers: the 2 × 2 creep contributes
    // only (10, 20).
    EXPECT_EQ(events.seen[0].cells, (std::vector<Vector2Int>{{10, 20}, {40, 40}}));
    const auto creep = mgr->GetSlgEnemyInfo({10, 20});
    ASSERT_TRUE(creep);
    // The square grows from the anchor towards larger x and y, with x running fastest.
    EXPECT_EQ(creep->ownPosList, (std::vector<Vector2Int>{{10, 20}, {11, 20}, {10, 21}, {11, 21}}));
    EXPECT_TRUE(mgr->IsEnemy({11, 21}));
    // A creep without its row is kept with no type, on its anchor only.
    const auto bare = mgr->GetSlgEnemyInfo({40, 40});
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->slgEnemyType, SlgEnemyType::None);
    EXPECT_EQ(bare->ownPosList, (std::vector<Vector2Int>{{40, 40}}));
    EXPECT_EQ(bare->NameLevel(), "");

    events.seen.clear();
    // A batch without creeps still fires, with no cells. It resets what IsEnemy looks at, but not
    // the records that GetSlgEnemyInfo finds.
    mgr->UpdateEnemyInfo({Unit(1, 0, 0, 2)});
    ASSERT_EQ(events.seen.size(), 1u);
    EXPECT_TRUE(events.seen[0].cells.empty());
    EXPECT_FALSE(mgr->IsEnemy({11, 21}));
    EXPECT_TRUE(mgr->GetSlgEnemyInfo({10, 20}));  // kept, never emptied
}

TEST_F(SlgEnemyInfoManagerTest, AHugeConfigSizeIsCappedAndOffMapUnitsAreDropped) {
    const auto off = Unit(4, 0, 0, 9, R"("subType":1)");
    // The map has 500 × 500 cells, so positions run from 0 to 249,999 and this is the first one
    // past the end.
    off->pos = 250'000;
    mgr->UpdateEnemyInfo({Unit(4, 0, 0, 1, R"("subType":5)"), off});
    ASSERT_EQ(events.seen.size(), 1u);
    EXPECT_EQ(events.seen[0].cells.size(), 1u);
    // Row 5 has size 900, which uncapped would list 810,000 cells for a single creep.
    EXPECT_EQ(mgr->GetSlgEnemyInfo({0, 0})->ownPosList.size(),
              static_cast<size_t>(MaxCoveredSide()) * static_cast<size_t>(MaxCoveredSide()));
}

TEST_F(SlgEnemyInfoManagerTest, AttackRulesCostsAndPoints) {
    auto own = Unit(1, 1, 1, kPlayerId, R"("passedMonsterLevel":4)");
    // The attack rule reads the passed level from the player's own city, so the city is set before
    // the first check. With 4 passed, level 5 is the highest allowed: 5 <= 4 + 1, but 6 is not.
    SlgCityInfoManager::Instance()->SetSelfCityInfo(SlgCityInfoManager::Instance()->GetCityInfo(*own, true));
    EXPECT_TRUE(Creep(1)->CheckCanAttack());   // level 5
    EXPECT_FALSE(Creep(2)->CheckCanAttack());  // level 6
    EXPECT_TRUE(Creep(3)->CheckCanAttack());

    struct Case {
        int32_t subType, mult, cost;
        bool ten;
    };
    // The multiplier raises the cost of the activity creep only: row 3 costs 10 × 10 = 100, while
    // row 1 stays at 10 even though IsTenMult holds for it. A multiplier of 0 still costs the
    // plain 10.
    for (const Case c : {Case{3, 10, 100, true}, Case{1, 10, 10, true}, Case{3, 1, 10, false}, Case{1, 0, 10, false}}) {
        const auto creep = Creep(c.subType, c.mult);
        EXPECT_EQ(creep->GetVitCost(), c.cost) << c.subType << " × " << c.mult;
        EXPECT_EQ(creep->IsTenMult(), c.ten) << c.mult;
    }
    // The row of type 1 is skipped and the two rows of type 74 are not added up, so the answer is
    // 40 and not 49.
    EXPECT_EQ(Creep(3)->GetPoint(), 40);  // the first activity-point row
    EXPECT_EQ(Creep(1)->GetPoint(), 0);
    EXPECT_EQ(Creep(1)->NameLevel(), "slg_map_text_39 5 creep_1 {0}");
    EXPECT_TRUE(Creep(3, 1, kPlayerId)->CheckOwner());
    EXPECT_FALSE(Creep(3, 1, kPlayerId + 1)->CheckOwner());
    SetVar("SLG_VIT", 42);
    EXPECT_EQ(SlgEnemyInfo::GetOwnTiLiCount(), 42);
}

TEST_F(SlgEnemyInfoManagerTest, CountersReadThePlayersVariablesAndTheTable) {
    EXPECT_EQ(SlgEnemyInfoManager::GetHuntingFreeCount(), 0);
    EXPECT_EQ(SlgEnemyInfoManager::GetHuntingTodayProp(), 0);
    // Before this line the variable is absent, which reads as 0 and not as an error.
    SetVar("SLG_FreeOwnerMonsterRule", 2);
    EXPECT_EQ(SlgEnemyInfoManager::GetHuntingFreeCount(), 2);
    EXPECT_EQ(SlgEnemyInfoManager::GetMonsterMaxLevel(), 6);  // rally creeps do not count
}

TEST_F(SlgEnemyInfoManagerTest, TheMainBadgeAddsTheFreeSeeksLeftOnlyWhileSomeAreLeft) {
    AddTable<JCNormal>(R"({"normal":{"slgHuntingFree":[1,3]}})");
    struct Case {
        int32_t used, mainBadge;
    };
    // The second number of slgHuntingFree is the free limit, so the badge is 3 minus the seeks
    // used: 1 used gives 2, and 5 used gives 0 rather than -2. The last case expects 3 after
    // earlier badges, which shows that a check replaces the count and does not add to it.
    for (const Case c : {Case{1, 2}, Case{3, 0}, Case{5, 0}, Case{0, 3}}) {
        SetVar("SLG_FreeOwnerMonsterRule", c.used);
        SlgEnemyInfoManager::CheckHuntingDot();
        EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(SlgEnemyInfoManager::kHuntingFunc, "tabMain"), c.mainBadge)
            << c.used;  // no items owned and no point tasks here
        EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(SlgEnemyInfoManager::kHuntingFunc, "tabMain_quest"), 0);
        EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(SlgEnemyInfoManager::kHuntingFunc, "tabShop"), 0);
    }
}

}  // namespace
}  // namespace wendle::test
