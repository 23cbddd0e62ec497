// The resource-point store and the tile dialog's values: amount gathered, speed and time to empty.
#include <gtest/gtest.h>

#include "config/tables/JCNormal.gen.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "util/time/UtilityCountdown.h"
#include "worldmap/info/InfoFixture.h"
#include "worldmap/info/SlgResourceInfoManager.h"

namespace wendle::test {
namespace {

using eng::Vector2Int;

// The tests cover the store's lifetime rules and the values worked out from a record. Amounts
// depend on the server clock and the times in the record; the time to empty depends on the two
// tables loaded here, so those are in place before a unit is converted.
class SlgResourceInfoManagerTest : public InfoFixture {
protected:
    void SetUp() override {
        InfoFixture::SetUp();
        AddTable<JCSlgResource>(R"({"slg_resource":{"1":{"id":1,"type":1,"lv":3,"speed":1,"extraData":{"name":"oil"}},
                                     "2":{"id":2,"type":2,"lv":2,"speed":0},"3":{"id":3,"type":7,"lv":1,"speed":5}}})");
        // The weights are listed by resource kind starting at kind 1: kind 1 weighs 10 and kind 2
        // weighs 0. Kind 7 has no entry.
        AddTable<JCNormal>(R"({"normal":{"slgResourceWeight":[10,0]}})");
        SlgMapTileMgr::Instance()->_InitSlgResourceCfg();
        mgr = SlgResourceInfoManager::Instance();
    }
    // Fills only what GetResNum needs, so the amount can be tested without a unit or a stored
    // point.
    static ResourceInfo Timed(int64_t occupy, int64_t done, int32_t teamCap) {
        ResourceInfo info;
        info.OccupyTime = occupy;
        info.gatherCompletedTime = done;
        info.TeamCap = teamCap;
        return info;
    }
    SlgResourceInfoManager* mgr = nullptr;
    StoreEvents events;
};

TEST_F(SlgResourceInfoManagerTest, PointsStayStoredAcrossBatchesUntilCleared) {
    // Stored before the batch, so that the point's owner id 8 can be resolved to a player record.
    SlgMapTileMgr::Instance()->SetSlgPlayerInfo(Player(8, "Gatherer"));
    // Only units of type 2 are points, so the middle one is ignored. Subtype 77 has no row, yet
    // the point is kept, with level 1 and empty names.
    mgr->UpdateResourceInfo({Unit(2, 3, 4, 21, R"("subType":1,"owner":8,"cap":900,"gatherResNum":300)"),
                             Unit(1, 0, 0, 22), Unit(2, 9, 9, 23, R"("subType":77)")});
    ASSERT_EQ(events.seen.size(), 1u);
    EXPECT_EQ(events.seen[0].name, "resource");
    EXPECT_EQ(events.seen[0].cells, (std::vector<Vector2Int>{{3, 4}, {9, 9}}));
    const ResourceInfo oil = mgr->GetResourceInfo({3, 4});
    EXPECT_EQ(oil.Id, 21);
    EXPECT_EQ(oil.Level, 3);
    EXPECT_EQ(oil.Cap, 900);
    // The maximum comes from gatherResNum, not from cap, which is 900 here.
    EXPECT_EQ(oil.GetResNumMax(), 300);
    ASSERT_TRUE(oil.slgPlayerInfo);
    EXPECT_EQ(oil.slgPlayerInfo->name, "Gatherer");
    EXPECT_EQ(oil.Name(), "oil {0}");
    // The name comes before the level, the reverse of a creep's NameLevel.
    EXPECT_EQ(oil.NameLevel(), "oil {0} slg_map_text_39 3");
    const ResourceInfo bare = mgr->GetResourceInfo({9, 9});
    EXPECT_EQ(bare.Level, 1);
    EXPECT_EQ(bare.Name(), "");
    EXPECT_EQ(bare.NameLevel(), "");

    events.seen.clear();
    // An empty batch still fires an event, with no cells, and leaves the stored points alone.
    mgr->UpdateResourceInfo({});
    ASSERT_EQ(events.seen.size(), 1u);
    EXPECT_TRUE(events.seen[0].cells.empty());
    EXPECT_TRUE(mgr->IsResource({3, 4}));   // every point seen, not only the last batch
    EXPECT_FALSE(mgr->IsResource({3, 5}));  // the anchor only
    mgr->RemoveResourceInfo({3, 4});
    EXPECT_FALSE(mgr->IsResource({3, 4}));
    mgr->Clear();
    EXPECT_FALSE(mgr->IsResource({9, 9}));
    // After Clear a lookup gives a default record with Id 0.
    EXPECT_EQ(mgr->GetResourceInfo({9, 9}).Id, 0);
}

TEST_F(SlgResourceInfoManagerTest, TheAmountGatheredIsTheElapsedShareAndIsNotCapped) {
    struct Case {
        int64_t now;
        int64_t occupy, done;
        int32_t teamCap, amount;
    };
    // The amount is the team's cap times elapsed over total time: 500 × 50 / 100 = 250. At 1200
    // twice the time has passed, so it is 1000. A clock before the start gives 0, and so does an
    // end at or before the start, where the division would have no positive span.
    for (const Case c :
         {Case{1050, 1000, 1100, 500, 250}, Case{1000, 1000, 1100, 500, 0}, Case{900, 1000, 1100, 500, 0},
          Case{1200, 1000, 1100, 500, 1000}, Case{1050, 1000, 1000, 500, 0}, Case{1050, 1000, 900, 500, 0}}) {
        Utility::SetServerTime(c.now);
        EXPECT_EQ(Timed(c.occupy, c.done, c.teamCap).GetResNum(), c.amount)
            << c.now << " in " << c.occupy << ".." << c.done;
    }
}

TEST_F(SlgResourceInfoManagerTest, TheTimeToEmptyDividesTheCapByWeightAndSpeed) {
    mgr->UpdateResourceInfo({Unit(2, 1, 1, 1, R"("subType":1,"cap":36000)"),
                             Unit(2, 2, 2, 2, R"("subType":2,"cap":36000)"),
                             Unit(2, 3, 3, 3, R"("subType":3,"cap":36000)")});
    const ResourceInfo oil = mgr->GetResourceInfo({1, 1});
    EXPECT_EQ(oil.GetResType(), 1);
    EXPECT_EQ(oil.GetCamSpeed(), 1);
    // 36000 / (weight 10 × speed 1) = 3600 seconds.
    EXPECT_EQ(oil.GetCamTime(), "01:00:00");
    EXPECT_EQ(oil.GetCamTime(), Utility::GetTimeStringByHMS(3600));
    // Kind 2 has weight 0 and speed 0; kind 7 is not gathered: all give no time instead of dividing by zero.
    EXPECT_EQ(mgr->GetResourceInfo({2, 2}).GetCamTime(), Utility::GetTimeStringByHMS(0));
    // The table gives this row speed 5, but its kind has no weight, so the speed is reported as 0.
    EXPECT_EQ(mgr->GetResourceInfo({3, 3}).GetCamSpeed(), 0);
    EXPECT_EQ(mgr->GetResourceInfo({3, 3}).GetCamTime(), Utility::GetTimeStringByHMS(0));
    EXPECT_EQ(ResourceInfo{}.GetCamTime(), Utility::GetTimeStringByHMS(0));
}

}  // namespace
}  // namespace wendle::test
