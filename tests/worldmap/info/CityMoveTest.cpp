// The city-move tests over the stores: the four cells of the anchor, blocked cells, and the
// king's area outside a king phase.
#include <gtest/gtest.h>

#include "config/tables/SlgPlaceTables.gen.h"
#include "worldmap/info/InfoFixture.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/info/SlgResourceInfoManager.h"

namespace wendle::test {
namespace {

using eng::Vector3Int;

class CityMoveTest : public InfoFixture {
protected:
    void SetUp() override {
        InfoFixture::SetUp();
        AddTable<JCSlgMapbase>(R"({"slg_map_base":{
          "1":{"id":1,"lv":1,"coords":[[0,0],[200,200]],"unlock_time":0},
          "2":{"id":2,"lv":2,"coords":[[200,0],[300,200]],"unlock_time":0},
          "4":{"id":4,"lv":4,"coords":[[240,240],[260,260]],"unlock_time":0}}})");
        AddTable<JCMapAvailable>(R"({"map_available":{"61,50":{"ps":{"x":61,"y":50,"z":0}}}})");
        map = SlgMapTileMgr::Instance();
        map->_InitSlgMapbase();
        map->_InitAvailableCfg();
        map->SetAreaPos();
    }
    void TearDown() override {
        SlgEnemyInfoManager::DestroyInstance();
        InfoFixture::TearDown();
    }
    /// The tile cell of grid cell (x, y).
    static Vector3Int Tile(int32_t x, int32_t y) { return {x - 250, y - 250, 0}; }
    SlgMapTileMgr* map = nullptr;
};

TEST_F(CityMoveTest, AnythingOnAnyOfTheFourCellsRefusesTheMove) {
    EXPECT_TRUE(map->isCanMoveTheCity(Tile(10, 10)));
    EXPECT_TRUE(map->isCheckGuoLv(Tile(10, 10)));
    SlgEnemyInfoManager::Instance()->UpdateEnemyInfo({Unit(4, 11, 11, 1)});
    SlgCityInfoManager::Instance()->UpdateCityInfo({Unit(1, 30, 30, 2)});
    SlgResourceInfoManager::Instance()->UpdateResourceInfo({Unit(2, 41, 40, 3)});
    struct Case {
        int32_t x, y;
        bool move, pick;
    };
    for (const Case c :
         {Case{10, 10, false, true},  // the creep is on (x+1, y+1) only
          Case{11, 11, false, false}, Case{10, 11, false, true}, Case{29, 29, false, true}, Case{31, 31, false, false},
          Case{40, 40, false, true}, Case{41, 40, false, false}, Case{60, 50, false, true},      // (61, 50) is blocked
          Case{61, 50, false, false}, Case{70, 70, true, true}, Case{210, 10, false, false}}) {  // area 2 is not open
        EXPECT_EQ(map->isCanMoveTheCity(Tile(c.x, c.y)), c.move) << c.x << "," << c.y;
        EXPECT_EQ(map->isCheckGuoLv(Tile(c.x, c.y)), c.pick) << c.x << "," << c.y;
    }
}

TEST_F(CityMoveTest, TheKingsAreaIsOpenButRefusedWhileNoKingPhaseRuns) {
    ASSERT_TRUE(map->isUnlockArea({250, 250}));
    EXPECT_FALSE(map->isCheckGuoLv(Tile(250, 250)));
    EXPECT_TRUE(map->isCanMoveTheCity(Tile(250, 250)));  // the move test does not look at phases
}

}  // namespace
}  // namespace wendle::test
