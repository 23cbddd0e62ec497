// The city store: records built from zone units, covered cells, the batch road and its events,
// protection states and the own city's sets.
#include <gtest/gtest.h>

#include "config/tables/SlgPlaceTables.gen.h"
#include "worldmap/info/InfoFixture.h"
#include "worldmap/info/SlgCityInfoManager.h"

namespace wendle::test {
namespace {

using eng::Vector2Int;

// Sends batches of zone units to the city store and reads back its records, its covered cells and
// the two change events of a batch. Player cities and system cities are looked up separately by
// their anchor cell, while IsCity goes by the cells of the latest batch. The own city is a record
// of its own, set through SetSelfCityInfo, and the occupy and garrison questions read that one and
// not the zone records. The event recorder is built with the fixture, before SetUp, so it is
// listening when a test sends its first batch.
class SlgCityInfoManagerTest : public InfoFixture {
protected:
    void SetUp() override {
        InfoFixture::SetUp();
        // Row 31 is a king city of 3 by 3 cells, 32 an ordinary city of one cell, and 33 has a
        // size far too large to lay out.
        AddTable<JCSlgSystemCity>(R"({"slg_sys_city":{"31":{"id":31,"type":2,"size":3},"32":{"id":32,"type":1,"size":1},
                                      "33":{"id":33,"type":1,"size":100000}}})");
        SlgMapTileMgr::Instance()->_InitSlgSystemCity();  // the map manager was made before the table
        mgr = SlgCityInfoManager::Instance();
    }
    SlgCityInfoManager* mgr = nullptr;
    StoreEvents events;
};

TEST_F(SlgCityInfoManagerTest, CitiesCoverTheirSquaresWithXRunningFastestForSystemCities) {
    mgr->UpdateCityInfo({Unit(1, 10, 20, 5), Unit(3, 100, 200, 6, R"("subType":31)")});
    // A player city covers 2 by 2 cells from its anchor, and here y runs fastest, unlike in a
    // system city.
    EXPECT_EQ(mgr->CityInfoList().at(0).ownPosList, (std::vector<Vector2Int>{{10, 20}, {10, 21}, {11, 20}, {11, 21}}));
    const SystemCityInfo sys = mgr->GetSystemCityInfo({100, 200});
    EXPECT_TRUE(sys.IsKingCity());
    // Size 3 gives 9 cells, and index 3 * dy + dx finds one: 3 is (100, 201) and 8 is (102, 202).
    ASSERT_EQ(sys.ownPosList.size(), 9u);
    EXPECT_EQ(sys.ownPosList[0], (Vector2Int{100, 200}));
    EXPECT_EQ(sys.ownPosList[1], (Vector2Int{101, 200}));
    EXPECT_EQ(sys.ownPosList[3], (Vector2Int{100, 201}));
    EXPECT_EQ(sys.ownPosList[8], (Vector2Int{102, 202}));
    for (const Vector2Int cell : sys.ownPosList) {
        EXPECT_TRUE(mgr->IsCity(cell)) << cell.x << "," << cell.y;
    }
    EXPECT_TRUE(mgr->IsCity({11, 21}));
    EXPECT_FALSE(mgr->IsCity({12, 20}));
}

TEST_F(SlgCityInfoManagerTest, ASystemCityWithoutItsRowOrWithAHugeSizeStaysBounded) {
    // Type 6 is stored as a system city just like type 3. Without a row for 999 there is no size,
    // so it covers its anchor only.
    mgr->UpdateCityInfo({Unit(6, 1, 1, 7, R"("subType":999)"), Unit(3, 200, 200, 8, R"("subType":33)")});
    EXPECT_EQ(mgr->GetSystemCityInfo({1, 1}).ownPosList, (std::vector<Vector2Int>{{1, 1}}));
    EXPECT_FALSE(mgr->GetSystemCityInfo({1, 1}).IsKingCity());
    // The side is cut from 100000 to 16, giving 256 cells instead of ten billion.
    EXPECT_EQ(mgr->GetSystemCityInfo({200, 200}).ownPosList.size(), 16u * 16u);
}

TEST_F(SlgCityInfoManagerTest, EveryBatchFiresBothEventsAndIsCityAnswersForTheLastBatchOnly) {
    mgr->UpdateCityInfo({Unit(1, 10, 20, 5), Unit(6, 30, 30, 6, R"("subType":32)"), Unit(1, 10, 20, 9)});
    ASSERT_EQ(events.seen.size(), 2u);
    EXPECT_EQ(events.seen[0].name, "city");
    EXPECT_EQ(events.seen[0].cells, (std::vector<Vector2Int>{{10, 20}, {10, 20}}));  // both, in reply order
    EXPECT_EQ(events.seen[1].name, "system");
    EXPECT_EQ(events.seen[1].cells, (std::vector<Vector2Int>{{30, 30}}));
    EXPECT_EQ(mgr->GetCityInfo(Vector2Int{10, 20}).playerId, 9);  // the later unit wins

    events.seen.clear();
    mgr->UpdateCityInfo({Unit(2, 50, 50, 11), Unit(4, 60, 60, 12)});  // creeps and resources only
    ASSERT_EQ(events.seen.size(), 2u);
    EXPECT_TRUE(events.seen[0].cells.empty());
    EXPECT_TRUE(events.seen[1].cells.empty());
    // The covered cells were replaced by those of this batch, which has none, while the records of
    // earlier batches remain.
    EXPECT_FALSE(mgr->IsCity({10, 20}));
    EXPECT_EQ(mgr->GetCityInfo(Vector2Int{10, 20}).playerId, 9);  // still stored
    EXPECT_EQ(mgr->GetSystemCityInfo({30, 30}).uuId, 6);

    mgr->RemoveCityInfo({10, 20});
    // A missing city reads back as an empty record with player 0.
    EXPECT_EQ(mgr->GetCityInfo(Vector2Int{10, 20}).playerId, 0);
    mgr->Clear();
    EXPECT_EQ(mgr->GetSystemCityInfo({30, 30}).uuId, 6);  // the system cities stay
}

TEST_F(SlgCityInfoManagerTest, RecordsTakeTheOwnersNamesOrFallBackToTheUuid) {
    SlgMapTileMgr::Instance()->SetSlgPlayerInfo(Player(5, "Ada", 0, 3, "Wolves"));
    // Union id 0 means no union, so the name given with it must not show up in the record.
    SlgMapTileMgr::Instance()->SetSlgPlayerInfo(Player(6, "Bo", 0, 0, "Ignored"));
    // The last uuid belongs to no stored player. It is also too large for 32 bits, so the fallback
    // name shows that it was not narrowed on the way.
    mgr->UpdateCityInfo({Unit(1, 1, 1, 5), Unit(1, 5, 5, 6), Unit(1, 9, 9, 123456789012)});
    const CityInfo ada = mgr->GetCityInfo(Vector2Int{1, 1});
    EXPECT_EQ(ada.cityName, "Ada");
    EXPECT_EQ(ada.uninName, "Wolves");
    EXPECT_EQ(ada.GetName(), "Ada");  // server 0 is not in the server list
    EXPECT_EQ(mgr->GetCityInfo(Vector2Int{5, 5}).uninName, "");
    const CityInfo unknown = mgr->GetCityInfo(Vector2Int{9, 9});
    EXPECT_EQ(unknown.level, 1);
    EXPECT_EQ(unknown.cityName, "123456789012");
    EXPECT_EQ(unknown.GetCityName(), "123456789012");
    EXPECT_FALSE(unknown.slgPlayerInfo);
}

TEST_F(SlgCityInfoManagerTest, ProtectionIsActiveStrictlyBeforeItsExpiry) {
    const int64_t now = kSeasonStart;
    struct Case {
        int64_t kind1, kind2;
        bool any, one, two;
    };
    // Kind 0 asks whether either state is running. An end equal to now is already over, as the
    // second and fourth cases show.
    for (const Case c : {Case{now + 1, 0, true, true, false}, Case{now, 0, false, false, false},
                         Case{0, now + 5, true, false, true}, Case{now - 1, now, false, false, false}}) {
        const auto unit =
            Unit(1, 1, 1, 5,
                 R"("stateExpireTime":{"1":)" + std::to_string(c.kind1) + R"(,"2":)" + std::to_string(c.kind2) + "}");
        const CityInfo city = mgr->GetCityInfo(*unit, false);
        EXPECT_EQ(city.CheckProtectState(0), c.any) << c.kind1 << " " << c.kind2;
        EXPECT_EQ(city.CheckProtectState(1), c.one) << c.kind1;
        EXPECT_EQ(city.CheckProtectState(2), c.two) << c.kind2;
        // The end is returned as stored even when it has passed, and a kind the unit did not carry
        // gives 0.
        EXPECT_EQ(city.GetStateExpireTime(1), c.kind1);
        EXPECT_EQ(city.GetStateExpireTime(7), 0);
    }
    EXPECT_FALSE(CityInfo{}.CheckProtectState(0));
    EXPECT_EQ(CityInfo{}.GetStateExpireTime(1), 0);
}

TEST_F(SlgCityInfoManagerTest, OnlyTheOwnCityRecordKeepsItsSetsAndCopiesAreIndependent) {
    // The unit carries the own player's id, so the sets are missing below because the record came
    // through a zone batch, not because the city is someone else's.
    const auto unit =
        Unit(1, 4, 4, kPlayerId, R"("occupys":{"41":true},"garrisons":{"42":true},"assembles":{"43":true})");
    mgr->UpdateCityInfo({unit});
    const CityInfo fromZone = mgr->GetCityInfo(Vector2Int{4, 4});
    EXPECT_FALSE(fromZone.occupys);
    EXPECT_FALSE(fromZone.garrisons);
    EXPECT_FALSE(fromZone.assembles);
    EXPECT_FALSE(mgr->GetIsOccupyUnit(41));

    // Passing true keeps the sets in the record, and only after SetSelfCityInfo do the questions
    // below find them.
    mgr->SetSelfCityInfo(mgr->GetCityInfo(*unit, true));
    EXPECT_TRUE(mgr->GetIsOccupyUnit(41));
    // 42 is in the garrison set, so this shows that the two sets are not mixed up.
    EXPECT_FALSE(mgr->GetIsOccupyUnit(42));
    EXPECT_TRUE(mgr->GetIsGarrisons(42));
    ASSERT_TRUE(mgr->MyCityInfo().assembles);
    EXPECT_TRUE(mgr->MyCityInfo().assembles->Contains(43));

    CityInfo copy = mgr->GetSelfCityInfo();
    copy.cityName = "changed";
    // This drops only the copy's hold on the set; the own record must still answer for 41.
    copy.occupys.reset();
    EXPECT_NE(mgr->GetSelfCityInfo().cityName, "changed");
    EXPECT_TRUE(mgr->GetIsOccupyUnit(41));
}

TEST_F(SlgCityInfoManagerTest, UnitsOffTheMapAreDroppedWithALogLine) {
    const auto off = Unit(1, 0, 0, 5);
    // The pos is overwritten directly to get values outside the map: -1 lies before the first
    // cell, and 250,000 is one past the last, 499 * 500 + 499 = 249,999.
    off->pos = -1;
    const auto past = Unit(3, 0, 0, 6, R"("subType":32)");
    past->pos = 250'000;
    mgr->UpdateCityInfo({off, past, nullptr, Unit(1, 499, 499, 7)});
    ASSERT_EQ(events.seen.size(), 2u);
    EXPECT_EQ(events.seen[0].cells, (std::vector<Vector2Int>{{499, 499}}));
    EXPECT_TRUE(events.seen[1].cells.empty());
    // Had a bad pos been pulled back to the nearest cell, the city of player 5 would be found
    // here.
    EXPECT_EQ(mgr->GetCityInfo(Vector2Int{0, 0}).playerId, 0);
}

}  // namespace
}  // namespace wendle::test
