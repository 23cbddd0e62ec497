// The world map's coordinates on the shipped map's shape: server positions, grid and tile cells,
// chunks and the camera neighbourhood, areas and their opening, blocked cells and distances.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCMine.gen.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "events/catalog/GameFlowEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/WorldMapFixture.h"

namespace wendle::test {
namespace {

using eng::Vector2Int;
using eng::Vector3Int;

// Area 1 the centre, area 2 (grade 2) and area 3 (grade 3) rows given corner-first in either order,
// area 4 the king's square; area 5 overlaps area 1 later in the table.
constexpr const char* kAreas = R"({"slg_map_base":{
  "1":{"id":1,"lv":1,"coords":[[0,0],[100,100]],"unlock_time":0},
  "2":{"id":2,"lv":2,"coords":[[200,100],[100,0]],"unlock_time":10},
  "3":{"id":3,"lv":3,"coords":[[200,0],[300,100]],"unlock_time":20},
  "4":{"id":4,"lv":4,"coords":[[240,240],[260,260]],"unlock_time":0},
  "5":{"id":5,"lv":2,"coords":[[50,50],[60,60]],"unlock_time":0}}})";
constexpr const char* kBlocked = R"({"map_available":{"3,4":{"ps":{"x":3,"y":4,"z":0}}}})";

class SlgMapTileMgrTest : public WorldMapFixture {
protected:
    void SetUp() override {
        WorldMapFixture::SetUp();
        AddTable<JCSlgMapbase>(kAreas);
        AddTable<JCMapAvailable>(kBlocked);
        mgr = SlgMapTileMgr::Instance();
        ASSERT_NE(mgr, nullptr);
    }
    SlgMapTileMgr* mgr = nullptr;
};

TEST_F(SlgMapTileMgrTest, ServerPositionsAndGridCellsInvertAndTileCellsShiftByTheMinimumCorner) {
    mgr->SetTilemap(PaintMap());
    struct Case {
        int32_t server;
        Vector2Int grid;
    };
    for (const Case& c : {Case{0, {0, 0}}, Case{500, {0, 1}}, Case{249'999, {499, 499}}, Case{1234, {234, 2}}}) {
        EXPECT_EQ(mgr->GetGridPos(c.server), c.grid) << c.server;
        EXPECT_EQ(mgr->GridPos2ServerPos(c.grid), c.server);
        const Vector3Int cell{c.grid.x - 250, c.grid.y - 250, 0};
        EXPECT_EQ(mgr->GetGridPosBySeversPos(c.server), cell);
        EXPECT_EQ(mgr->GetCellPosByGridPos(c.grid), cell);
        EXPECT_EQ(SlgMapTileMgr::ToSlgGridPos({cell.x, cell.y, 9}), c.grid);  // z is ignored
    }
    EXPECT_EQ(mgr->mapSize(), (Vector2Int{250, 250}));
    // World positions take the cell size and no offset for the minimum corner.
    EXPECT_EQ(mgr->GetWorldPosition({2, 3}), (eng::Vector3{2.5f, 3.5f, 0}));
}

TEST_F(SlgMapTileMgrTest, WithoutATileMapEveryConversionAnswersZero) {
    EXPECT_EQ(mgr->GetGridPos(249'999), Vector2Int{});
    EXPECT_EQ(mgr->GridPos2ServerPos({499, 499}), 0);
    EXPECT_EQ(mgr->GetGridPosBySeversPos(500), Vector3Int{});
    EXPECT_EQ(SlgMapTileMgr::ToSlgGridPos({7, 7, 0}), Vector2Int{});
    EXPECT_EQ(mgr->mapSize(), Vector2Int{});
    EXPECT_TRUE(mgr->GetTilesInChunk({0, 0}).empty());
}

TEST_F(SlgMapTileMgrTest, ChunksFloorNegativeCellsAndListOnlyPaintedCellsXOuter) {
    struct Case {
        Vector2Int grid, chunk;
    };
    for (const Case& c :
         {Case{{7, 7}, {0, 0}}, Case{{8, 0}, {1, 0}}, Case{{-1, 0}, {-1, 0}}, Case{{-9, -8}, {-2, -1}}}) {
        EXPECT_EQ(SlgMapTileMgr::GetChunkCoord(c.grid), c.chunk) << c.grid.x << "," << c.grid.y;
    }
    mgr->SetTilemap(PaintMap());
    EXPECT_EQ(mgr->GetTilesInChunk({0, 0}).size(), 64u);
    // Column 62 of chunks holds grid columns 496 … 503: only four of them are painted.
    const auto last = mgr->GetTilesInChunk({62, 0});
    ASSERT_EQ(last.size(), 32u);
    EXPECT_EQ(last.front(), (Vector3Int{246, -250, 0}));
    EXPECT_EQ(last[1], (Vector3Int{246, -249, 0}));  // y runs inside x
    EXPECT_EQ(last.back(), (Vector3Int{249, -243, 0}));
}

std::vector<Vector2Int> Around(Vector2Int c) {
    std::vector<Vector2Int> out;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx != 0 || dy != 0) {
                out.push_back({c.x + dx, c.y + dy});
            }
        }
    }
    return out;
}

TEST_F(SlgMapTileMgrTest, TheNeighbourhoodSetterKeepsTheNewlyJoinedChunksInTheNewListsOrder) {
    mgr->SetMCamInadjacentChunks(Around({3, 3}));
    EXPECT_EQ(mgr->MCamChangeUpdateChunks().size(), 8u);  // all new at first
    mgr->SetMCamInChunkPos({3, 3});
    mgr->SetMCamInadjacentChunks(Around({4, 3}));
    const std::vector<Vector2Int> joined{{5, 3}, {3, 3}, {5, 4}, {5, 2}};
    std::vector<Vector2Int> sorted = mgr->MCamChangeUpdateChunks();
    // The old centre was never in the neighbour list, so it counts as joined.
    EXPECT_EQ(sorted.size(), joined.size());
    for (const Vector2Int& c : joined) {
        EXPECT_NE(std::find(sorted.begin(), sorted.end(), c), sorted.end()) << c.x << "," << c.y;
    }
    // The order is the new list's: Around walks x outer, so (3, 3) comes before the x = 5 column.
    EXPECT_EQ(sorted, (std::vector<Vector2Int>{{3, 3}, {5, 2}, {5, 3}, {5, 4}}));
    const auto all = mgr->GetChunkCoords();
    ASSERT_EQ(all.size(), 9u);
    EXPECT_EQ(all.back(), (Vector2Int{3, 3}));
    // A repeated chunk in the new list joins once.
    mgr->SetMCamInadjacentChunks({{9, 9}, {9, 9}});
    EXPECT_EQ(mgr->MCamChangeUpdateChunks(), (std::vector<Vector2Int>{{9, 9}}));
}

TEST_F(SlgMapTileMgrTest, AreasTakeTheLastContainingRowAndLeaveTheLargerCornerOutside) {
    struct Case {
        Vector2Int cell;
        int32_t area;  ///< 0: none
    };
    const Case cases[] = {
        {{0, 0}, 1},   {{99, 99}, 1},   {{100, 50}, 2},  {{100, 100}, 0}, {{55, 55}, 5},
        {{60, 60}, 1}, {{250, 250}, 4}, {{260, 250}, 0}, {{-1, 0}, 0},    {{300, 0}, 0},
    };
    for (const Case& c : cases) {
        const JCSlgMapbaseData* row = mgr->GetMapbaseData(c.cell);
        EXPECT_EQ(row ? row->id : 0, c.area) << c.cell.x << "," << c.cell.y;
    }
    const auto& corners = mgr->MAreaPosDic().at(2);
    EXPECT_EQ(corners, (std::vector<Vector2Int>{{100, 0}, {200, 100}, {200, 0}, {100, 100}}));
}

TEST_F(SlgMapTileMgrTest, UnlockingOpensTheKingsAreaAlwaysAndLocksCellsOutsideEveryArea) {
    // The season's first unlock step has not come: only area 1 and the king's area 4 are open.
    activities->open = false;
    EXPECT_TRUE(mgr->isUnlockArea({10, 10}));
    EXPECT_TRUE(mgr->isUnlockArea({250, 250}));
    EXPECT_TRUE(mgr->IsInBossCityArea({250, 250}));
    EXPECT_FALSE(mgr->IsInBossCityArea({10, 10}));
    EXPECT_FALSE(mgr->isUnlockArea({150, 50}));
    EXPECT_FALSE(mgr->isUnlockArea({400, 400}));
    EXPECT_EQ(mgr->GetAreaTime({400, 400}), "");  // outside every area: locked, no time to tell
}

TEST_F(SlgMapTileMgrTest, ALockedAreasOpeningTimeCountsDownFromTheSeasonStart) {
    activities->open = false;  // area 2 (opening at minute 10) stays locked
    Utility::SetServerTime(kSeasonStart);
    EXPECT_EQ(mgr->GetAreaTime({150, 50}), "slg_map_text_61 600");
    EXPECT_EQ(mgr->GetAreaTime({250, 50}), "slg_map_text_62 1200");
    Utility::SetServerTime(kSeasonStart + 600);
    EXPECT_EQ(mgr->GetAreaTime({150, 50}), "");
    EXPECT_EQ(mgr->GetAreaTime({10, 10}), "");  // open areas tell nothing
    activities->season.reset();
    EXPECT_EQ(mgr->GetAreaTime({250, 50}), "");
}

TEST_F(SlgMapTileMgrTest, BlockedCellsAreLookedUpAsGridCellsEitherWay) {
    mgr->SetTilemap(PaintMap());
    EXPECT_FALSE(mgr->IsAvailable({3, 4, 0}, true));
    EXPECT_TRUE(mgr->IsAvailable({4, 3, 0}, true));
    EXPECT_FALSE(mgr->IsAvailable({-247, -246, 5}, false));  // the same cell as a tile cell
    EXPECT_TRUE(mgr->IsAvailable({3, 4, 0}, false));
}

TEST_F(SlgMapTileMgrTest, DistanceRunsFromTheOwnCityAndIsZeroWithoutIt) {
    mgr->SetTilemap(PaintMap());
    EXPECT_EQ(mgr->GetTargetDistance({253, 254}), 0.0f);
    SetVar("SLG_Point", 125'250);  // grid (250, 250)
    EXPECT_EQ(mgr->GetTargetDistance({253, 254}), 5.0f);
    EXPECT_TRUE(mgr->SelfInBossCityArea());  // the own city stands in the king's area
}

TEST_F(SlgMapTileMgrTest, MonsterLimitsReadThePlayersVariablesAndAreZeroWithoutThem) {
    EXPECT_EQ(SlgMapTileMgr::GetSlgMonsterDropLimit(5), 0);
    EXPECT_EQ(SlgMapTileMgr::GetSlgMonsterMainSpecialReward(), 0);
    auto drops = std::make_shared<CJsonVar>();
    drops->values = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
    (*drops->values)[5] = 3;
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("slgMonsterDropLimit", drops);
    SetVar("slgMonsterMainRewardsLimit", 2);
    SetVar("slgMonsterOtherRewardsLimit", 4);
    EXPECT_EQ(SlgMapTileMgr::GetSlgMonsterDropLimit(5), 3);
    EXPECT_EQ(SlgMapTileMgr::GetSlgMonsterDropLimit(6), 0);
    EXPECT_EQ(SlgMapTileMgr::GetSlgMonsterMainSpecialReward(), 2);
    EXPECT_EQ(SlgMapTileMgr::GetSlgMonsterOtherReward(), 4);
}

TEST_F(SlgMapTileMgrTest, AnAreaTableThatArrivesLateIsFetchedOnTheNextAsk) {
    SlgMapTileMgr::DestroyInstance();
    JCManager::Instance()->ClearAllConfig();
    mgr = SlgMapTileMgr::Instance();
    EXPECT_EQ(mgr->GetMapbaseData({10, 10}), nullptr);
    AddTable<JCSlgMapbase>(kAreas);
    mgr->_InitSlgMapbase();
    ASSERT_NE(mgr->GetMapbaseData({10, 10}), nullptr);
    EXPECT_EQ(mgr->MAreaPosDic().size(), 5u);
}

TEST_F(SlgMapTileMgrTest, LogoutClearsTheMapRecordsAndDestroysTheManager) {
    eng::SceneObject* camObj = eng::SceneObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->AddComponent<eng::Camera>();
    camObj->transform().SetPosition({120, 80, -30});
    mgr->SetMCamInChunkPos({3, 3});
    mgr->SetMCamInadjacentChunks(Around({3, 3}));
    auto player = std::make_shared<SlgPlayerInfo>();
    player->playerId = 5;
    mgr->SetSlgPlayerInfo(player);
    CEventManager::FireEvent(EventSender{}, CEvent::LogoutEvent{});
    EXPECT_FALSE(SlgMapTileMgr::HasInstance());
    SlgMapTileMgr* fresh = SlgMapTileMgr::Instance();
    EXPECT_EQ(fresh->MCamInChunkPos(), Vector2Int{});
    EXPECT_TRUE(fresh->MCamInadjacentChunks().empty());
    EXPECT_EQ(fresh->GetSlgPlayerInfo(5), nullptr);
    EXPECT_EQ(camObj->transform().position(), (eng::Vector3{0, 0, -10})) << "the camera goes back to the origin";
}

}  // namespace
}  // namespace wendle::test
