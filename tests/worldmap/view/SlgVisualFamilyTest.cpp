// The pooled map visuals of cities, system cities, creeps and resource points: the pools and their
// bound, the batch road with the last zone, where new objects and labels stand, what shows nothing,
// clearing, and the delayed resource refresh.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCNormal.gen.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/info/SlgResourceInfoManager.h"
#include "worldmap/view/SlgCityVisualManager.h"
#include "worldmap/view/SlgEnemyVisualManager.h"
#include "worldmap/view/SlgResourceVisualManager.h"
#include "worldmap/view/SlgSystemCityVisuaManger.h"
#include "worldmap/view/SlgVisualTestMap.h"

namespace wendle::test {
namespace {

using eng::SceneObject;
using eng::Vector2Int;
using eng::Vector3;

// Drives the pooled visual managers with batches of cells and watches which scene objects appear,
// move, go back to a pool or get destroyed. A batch is the full list of what should show: cells
// missing from it lose their object and label, new cells take theirs from the pool, and a template
// is copied when the pool is empty. The fixture counts objects and labels in the scene, pooled
// ones included, so an unchanged count proves reuse. The city manager stands for the family in the
// pool and zone tests; the later tests cover the other managers and their stores.
class SlgVisualFamilyTest : public SlgVisualTestMap {
protected:
    void SetUp() override {
        SlgVisualTestMap::SetUp();
        // Fetched again for each test and not owned: the pointer is stale once the manager is
        // destroyed.
        cities = SlgCityVisualManager::Instance();
    }
    // Each call replaces the whole shown set, so an empty list takes every city away.
    static void Cities(std::vector<Vector2Int> cells) { Fire<CEvent::OnCityDataChanged>(std::move(cells)); }
    // Null means that the cell shows no city; the lookup uses find and so never adds an entry to
    // the table under test.
    [[nodiscard]] SceneObject* City(Vector2Int cell) const {
        const auto it = cities->CityInstances().find(cell);
        return it == cities->CityInstances().end() ? nullptr : it->second.get();
    }
    [[nodiscard]] SceneObject* CityLabel(Vector2Int cell) const {
        const auto it = cities->UISlgHeadInstances().find(cell);
        return it == cities->UISlgHeadInstances().end() ? nullptr : it->second.get();
    }
    // Covers x from `from` to from + count - 1, so Row(1, 50, 50) ends at x = 99.
    static std::vector<Vector2Int> Row(int32_t y, int32_t from, int32_t count) {
        std::vector<Vector2Int> cells;
        for (int32_t x = from; x < from + count; ++x) {
            cells.push_back({x, y});
        }
        return cells;
    }

    SlgCityVisualManager* cities = nullptr;
};

TEST_F(SlgVisualFamilyTest, DroppedCityIsPooledAndTakenBackWithoutACopy) {
    Cities({{10, 20}, {30, 40}});
    SceneObject* object = City({30, 40});
    SceneObject* label = CityLabel({30, 40});
    ASSERT_NE(object, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(Objects(), 2u);
    EXPECT_EQ(Labels(), 2u);
    EXPECT_EQ(object->transform().parent(), &mapRoot->transform());
    EXPECT_EQ(label->transform().parent(), &labelRoot->transform());

    // Leaving {30, 40} out of the list is what removes it; its object and label are switched off
    // and kept, which the pointers taken above let the test follow.
    Cities({{10, 20}});
    EXPECT_EQ(City({30, 40}), nullptr);
    EXPECT_EQ(CityLabel({30, 40}), nullptr);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FALSE(label->ActiveSelf());
    EXPECT_EQ(cities->PooledObjects(), 1u);
    EXPECT_EQ(cities->PooledLabels(), 1u);

    // The pool holds just the pair given back, so the returning city must get the very same
    // pointers, switched on again.
    Cities({{10, 20}, {30, 40}});
    EXPECT_EQ(City({30, 40}), object);
    EXPECT_EQ(CityLabel({30, 40}), label);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_TRUE(label->ActiveSelf());
    EXPECT_EQ(Objects(), 2u) << "no template copy";
    EXPECT_EQ(Labels(), 2u) << "no template copy";
    EXPECT_EQ(cities->PooledObjects(), 0u);
}

TEST_F(SlgVisualFamilyTest, FiftyFirstReturnIsDestroyed) {
    Cities(Row(5, 0, 51));
    ASSERT_EQ(cities->CityInstances().size(), 51u);
    // A Ref can still be asked after its object is destroyed and then reads false, which a raw
    // pointer could not tell. {50, 5} is the last of the 51 keys in table order, hence the one
    // that meets a pool already holding 50.
    const eng::Ref<SceneObject> last = City({50, 5});
    Cities({});
    EXPECT_TRUE(cities->CityInstances().empty());
    EXPECT_EQ(cities->PooledObjects(), 50u);
    EXPECT_EQ(cities->PooledLabels(), 50u);
    h.Frame();  // destruction is deferred to the end of the frame
    EXPECT_FALSE(last) << "keys go back in table order; the last one finds the queue full";
    EXPECT_EQ(Objects(), 50u);
    EXPECT_EQ(Labels(), 50u);

    // The 50 pooled ones serve the next 50 cities; only the 51st needs a copy.
    Cities(Row(6, 0, 51));
    EXPECT_EQ(Objects(), 51u);
    EXPECT_EQ(cities->PooledObjects(), 0u);
}

// The zone's edges belong to it: with x and y both from 10 to 20, the cells {10, 10} and {20, 20}
// count as inside, while x = 9 or y = 21 is outside. A listed cell outside is first removed and
// then shown again within the same batch.
TEST_F(SlgVisualFamilyTest, ListedCityOutsideTheLastZoneIsShownAgainFromThePool) {
    struct Case {
        const char* what;
        Vector2Int cell;
        bool placedAgain;
    };
    const std::vector<Case> cases{
        {"inside", {15, 15}, false},
        {"on the lower corner", {10, 10}, false},
        {"on the upper corner", {20, 20}, false},
        {"left of the zone", {9, 15}, true},
        {"above the zone", {15, 21}, true},
        {"far away", {300, 300}, true},
    };
    std::vector<Vector2Int> cells;
    for (const Case& c : cases) {
        cells.push_back(c.cell);
    }
    Cities(cells);
    // A marker position that no cell of the test has. Every object and label is put there, so
    // whichever pooled one a cell gets back, it can stand at the right place only if the batch
    // placed it anew.
    const Vector3 moved{1000, 1000, 0};
    for (const Case& c : cases) {
        City(c.cell)->transform().SetPosition(moved);
        CityLabel(c.cell)->transform().SetPosition(moved);
    }
    const size_t objects = Objects();
    SetZone({20, 10}, {10, 20});  // corners in any order
    Cities(cells);
    for (const Case& c : cases) {
        SceneObject* object = City(c.cell);
        ASSERT_NE(object, nullptr) << c.what;
        EXPECT_TRUE(object->ActiveSelf()) << c.what;
        if (c.placedAgain) {
            // The label's offset is the object's (-1, 0, 0) plus (2, 1, 0) from the object, which
            // gives (1, 1, 0) from the centre of the cell.
            ExpectNear(object->transform().position(), Centre(c.cell) + Vector3{-1, 0, 0}, c.what);
            ExpectNear(CityLabel(c.cell)->transform().position(), Centre(c.cell) + Vector3{1, 1, 0}, c.what);
        } else {
            // Still at the marker: a cell inside the zone is left where it stands, since the batch
            // neither removes nor places it.
            ExpectNear(object->transform().position(), moved, c.what);
            ExpectNear(CityLabel(c.cell)->transform().position(), moved, c.what);
        }
    }
    EXPECT_EQ(Objects(), objects) << "the removed ones came back from the pool";
    EXPECT_EQ(cities->PooledObjects(), 0u);
}

TEST_F(SlgVisualFamilyTest, WithoutAZoneOnlyTheBatchRemoves) {
    Cities({{1, 1}, {400, 400}});
    // With no zone to compare with, {400, 400} stays although it is far out, and {1, 1} goes just
    // because the second batch does not list it.
    SlgMapTileMgr::Instance()->MZones().clear();
    Cities({{400, 400}});
    EXPECT_EQ(City({1, 1}), nullptr);
    EXPECT_NE(City({400, 400}), nullptr);
    EXPECT_EQ(cities->PooledObjects(), 1u);
}

TEST_F(SlgVisualFamilyTest, WarmPoolsServeBatchesWithoutCopies) {
    Cities(Row(1, 0, 100));
    ASSERT_EQ(Objects(), 100u);
    // The 10-second refresh lists the same cities; a camera move swaps half of them.
    Cities(Row(1, 0, 100));
    EXPECT_EQ(Objects(), 100u);
    // Keeps x = 50 to 99 of row 1 and adds x = 0 to 49 of row 2. The 50 cities that leave just fit
    // the pool's bound of 50 and serve the 50 that arrive. This works only if the batch gives back
    // the old ones before it shows the new ones; in the other order the pool would be empty and
    // the count would pass 100.
    std::vector<Vector2Int> swapped = Row(1, 50, 50);
    for (const Vector2Int c : Row(2, 0, 50)) {
        swapped.push_back(c);
    }
    Cities(swapped);
    EXPECT_EQ(cities->CityInstances().size(), 100u);
    EXPECT_EQ(Objects(), 100u);
    EXPECT_EQ(Labels(), 100u);
}

TEST_F(SlgVisualFamilyTest, ClearAllThenABatchRebuildsFromThePools) {
    Cities(Row(3, 0, 20));
    // Clearing empties both tables but keeps the objects: 20 is below the pool's bound, so none is
    // destroyed and the next batch needs no copy.
    cities->ClearAll();
    EXPECT_TRUE(cities->CityInstances().empty());
    EXPECT_TRUE(cities->UISlgHeadInstances().empty());
    EXPECT_EQ(cities->PooledObjects(), 20u);
    Cities(Row(3, 0, 20));
    EXPECT_EQ(cities->CityInstances().size(), 20u);
    EXPECT_EQ(Objects(), 20u);
    EXPECT_EQ(Labels(), 20u);
    // All 20 objects are in use again, so the pool is empty and must stay so: giving back an
    // unknown key must not put a null entry into it.
    cities->ReturnToPool({77, 77});  // a key without an object
    EXPECT_EQ(cities->PooledObjects(), 0u);
}

// Where each member puts a new object and its label, and that a refresh moves neither.
TEST_F(SlgVisualFamilyTest, NewObjectsStandByTheirMembersRulesAndRefreshesKeepThem) {
    // The resource point made below has subType 1 and shows only if the config has a row for it,
    // so the tables and the config come before the first batch.
    AddTable<JCSlgResource>(R"({"slg_resource":{"1":{"id":1,"type":1,"lv":3,"speed":1}}})");
    AddTable<JCNormal>(R"({"normal":{"slgResourceWeight":[10,0]}})");
    SlgMapTileMgr::Instance()->_InitSlgResourceCfg();
    // One manager of the family, reduced to what the shared loop needs, so that the same steps run
    // for all four.
    struct Member {
        const char* what;
        std::function<void(Vector2Int)> batch;  // the store's batch with the one cell
        std::function<SceneObject*(Vector2Int)> object;
        std::function<SceneObject*(Vector2Int)> label;
        Vector3 objectOffset;
        Vector3 labelOffset;  // from the object
    };
    // Generic because the managers' tables may differ in type. The return type is written out
    // since the two branches, nullptr and a pointer, would not deduce to one type.
    const auto find = [](const auto& table, Vector2Int cell) -> SceneObject* {
        const auto it = table.find(cell);
        return it == table.end() ? nullptr : it->second.get();
    };
    // Cities and system cities are shown from the event alone. Creeps and resource points go
    // through their stores, because their managers show nothing for a cell that the store does not
    // know.
    const std::vector<Member> members{
        {"city",
         [](Vector2Int c) { Fire<CEvent::OnCityDataChanged>({c}); },
         [&](Vector2Int c) { return find(SlgCityVisualManager::Instance()->CityInstances(), c); },
         [&](Vector2Int c) { return find(SlgCityVisualManager::Instance()->UISlgHeadInstances(), c); },
         {-1, 0, 0},
         {2, 1, 0}},
        {"system city",
         [](Vector2Int c) { Fire<CEvent::OnSystemCityDataChanged>({c}); },
         [&](Vector2Int c) { return find(SlgSystemCityVisuaManger::Instance()->CityInstances(), c); },
         [&](Vector2Int c) { return find(SlgSystemCityVisuaManger::Instance()->UISlgHeadInstances(), c); },
         {-1, 0, 0},
         {2, 1, 0}},
        {"creep",
         [](Vector2Int c) { SlgEnemyInfoManager::Instance()->UpdateEnemyInfo({Unit(4, c.x, c.y, 901)}); },
         [&](Vector2Int c) { return find(SlgEnemyVisualManager::Instance()->ResourceInstances(), c); },
         [&](Vector2Int c) { return find(SlgEnemyVisualManager::Instance()->UISlgHeadInstances(), c); },
         {0, 0, 0},
         {1, 0.5F, 0}},
        {"resource point",
         [](Vector2Int c) {
             SlgResourceInfoManager::Instance()->UpdateResourceInfo({Unit(2, c.x, c.y, 902, R"("subType":1)")});
         },
         [&](Vector2Int c) { return find(SlgResourceVisualManager::Instance()->ResourceInstances(), c); },
         [&](Vector2Int c) { return find(SlgResourceVisualManager::Instance()->UISlgHeadInstances(), c); },
         {0, 0, 0},
         {1, 0.5F, 0}},
    };
    const Vector2Int cell{12, 34};
    // All four use the same cell without disturbing one another, since each manager keeps its own
    // tables.
    for (const Member& m : members) {
        m.batch(cell);
        SceneObject* object = m.object(cell);
        SceneObject* label = m.label(cell);
        ASSERT_NE(object, nullptr) << m.what;
        ASSERT_NE(label, nullptr) << m.what;
        EXPECT_TRUE(object->ActiveSelf()) << m.what;
        EXPECT_TRUE(label->ActiveSelf()) << m.what;
        ExpectNear(object->transform().position(), Centre(cell) + m.objectOffset, m.what);
        ExpectNear(label->transform().position(), Centre(cell) + m.objectOffset + m.labelOffset, m.what);

        // Two places that differ from each other and from the expected ones, so a refresh that
        // placed either the object or the label again would be noticed.
        const Vector3 objectAt{5, 6, 0};
        const Vector3 labelAt{7, 8, 0};
        object->transform().SetPosition(objectAt);
        label->transform().SetPosition(labelAt);
        m.batch(cell);
        EXPECT_EQ(m.object(cell), object) << m.what;
        EXPECT_EQ(m.label(cell), label) << m.what;
        ExpectNear(object->transform().position(), objectAt, m.what);
        ExpectNear(label->transform().position(), labelAt, m.what);
    }
}

TEST_F(SlgVisualFamilyTest, CellsTheStoresLackShowNothingForCreepsAndPointsButACityForCities) {
    AddTable<JCSlgResource>(R"({"slg_resource":{"1":{"id":1,"type":1,"lv":3,"speed":1}}})");
    AddTable<JCNormal>(R"({"normal":{"slgResourceWeight":[10,0]}})");
    SlgMapTileMgr::Instance()->_InitSlgResourceCfg();
    Fire<CEvent::OnCityDataChanged>({{3, 3}});
    EXPECT_NE(City({3, 3}), nullptr) << "an unknown cell gets an all-empty record";

    SlgEnemyVisualManager* creeps = SlgEnemyVisualManager::Instance();
    // The event names a cell that was never given to the creep store, so the manager finds no
    // creep there and makes no entry.
    Fire<CEvent::OnEnemyDataChanged>({{4, 4}});
    EXPECT_TRUE(creeps->ResourceInstances().empty());

    // A point whose config row is missing is how the store marks a missing point.
    SlgResourceVisualManager* points = SlgResourceVisualManager::Instance();
    SlgResourceInfoManager::Instance()->UpdateResourceInfo({Unit(2, 5, 5, 31, R"("subType":77)")});
    EXPECT_TRUE(points->ResourceInstances().empty());
    // The one object is the city at {3, 3}; neither the creep cell nor the point left a copy
    // behind, not even a hidden one.
    EXPECT_EQ(Objects(), 1u);

    // A shown creep that the store loses keeps its object while the batch still lists it.
    SlgEnemyInfoManager::Instance()->UpdateEnemyInfo({Unit(4, 6, 6, 32)});
    SceneObject* creep = creeps->ResourceInstances().at({6, 6}).get();
    ASSERT_NE(creep, nullptr);
    // {6, 6} already has its object and keeps it, while {7, 7}, which the store never received,
    // gets no entry.
    Fire<CEvent::OnEnemyDataChanged>({{6, 6}, {7, 7}});
    EXPECT_EQ(creeps->ResourceInstances().at({6, 6}).get(), creep);
    EXPECT_FALSE(creeps->ResourceInstances().contains({7, 7}));
}

TEST_F(SlgVisualFamilyTest, DelayedResourceRefreshShowsOneCellEveryTwoHundredthsOfASecond) {
    AddTable<JCSlgResource>(R"({"slg_resource":{"1":{"id":1,"type":1,"lv":3,"speed":1}}})");
    AddTable<JCNormal>(R"({"normal":{"slgResourceWeight":[10,0]}})");
    SlgMapTileMgr::Instance()->_InitSlgResourceCfg();
    SlgResourceVisualManager* points = SlgResourceVisualManager::Instance();
    // The store holds three points; the refresh is asked for without a batch.
    SlgResourceInfoManager* store = SlgResourceInfoManager::Instance();
    store->UpdateResourceInfo({Unit(2, 1, 1, 41, R"("subType":1)"), Unit(2, 2, 1, 42, R"("subType":1)"),
                               Unit(2, 3, 1, 43, R"("subType":1)")});
    // The store's update has already shown the three points. Clearing takes them off the map but
    // leaves them in the store, where the delayed refresh finds them.
    points->ClearAll();
    ASSERT_TRUE(points->ResourceInstances().empty());

    points->UpdateResourcesWithDelay({{1, 1}, {2, 1}, {3, 1}});
    EXPECT_EQ(points->ResourceInstances().size(), 1u) << "the first cell at once";
    h.Frame(0.01);
    EXPECT_EQ(points->ResourceInstances().size(), 1u) << "the next waits 0.02 s";
    ASSERT_TRUE(h.RunUntil([&] { return points->ResourceInstances().size() == 2; }, 10, 0.005));
    // Taken when the second point appears, so the check below measures the wait before the third.
    // Only a lower bound is tested, as frame steps can make the wait longer but not shorter; 1e-6
    // allows for rounding.
    const double second = eng::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return points->ResourceInstances().size() == 3; }, 20, 0.005));
    EXPECT_GE(eng::Time::time() - second, 0.02 - 1e-6);
}

}  // namespace
}  // namespace wendle::test
