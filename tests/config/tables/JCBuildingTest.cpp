// The building tables: preparation, the look-ups, the level conversions, the typed arguments and the costs.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ConfigTableTypes.h"
#include "config/tables/JCBuilding.gen.h"
#include "support/EngineHarness.h"
#include "TableTestSupport.h"

namespace wendle::test {
namespace {

TEST(JCBuildingTest, TheTablesAreEnteredUnderTheirRegistryNames) {
    eng::test::EngineHarness h;
    EXPECT_EQ(ConfigTableTypes::Find("Halvane.JCBuilding")->type, typeid(JCBuilding));
    EXPECT_EQ(ConfigTableTypes::Find("Halvane.JCCityBuilding")->type, typeid(JCCityBuilding));
}

TEST(JCBuildingTest, PreparationListsThePreparedRowsOnce) {
    auto table = PackageTable<JCBuilding>("building");
    // The list of buildings is itself a product of preparation, so its pointer has to be checked
    // before it is used.
    ASSERT_TRUE(table && table->_buildings);
    EXPECT_EQ(table->_buildings->size(), 14u);
    JCBuildingData* row = nullptr;
    ASSERT_TRUE(table->GetItem(1001, row));
    // BattleHp and BattleAddValue are derived during preparation and stay null on rows with
    // nothing to derive from, so code using them must check first.
    ASSERT_TRUE(row->BattleHp && row->BattleAddValue);
    EXPECT_EQ(*row->BattleHp, (std::vector<int32_t>{100, 200, 300}));
    EXPECT_EQ(row->BattleAddValue->size(), 2u);
    // Keeps the bare address to tell a reused list from a new one with equal contents.
    const auto* kept = row->BattleHp.get();
    // Runs the preparation again by hand. Without a fresh start the 14 rows would be listed twice,
    // giving 28.
    table->UpdateData();
    EXPECT_EQ(table->_buildings->size(), 14u) << "a second preparation starts the list again";
    ASSERT_TRUE(table->GetItem(1001, row));
    EXPECT_EQ(row->BattleHp.get(), kept) << "a second call changes nothing";
    ASSERT_TRUE(table->GetItem(1003, row));
    EXPECT_FALSE(row->BattleHp) << "no hit points, none derived";
    // A failed look-up also sets the out parameter to null, so the row found before is lost and
    // can't be used by mistake.
    EXPECT_FALSE(table->GetItem(5001, row)) << "a city building is not a home-base one";
    EXPECT_EQ(row, nullptr);
    EXPECT_EQ(table->building.Find(1001)->costs[0].r1, 100);
    EXPECT_EQ(table->building.Find(1001)->stats[0].speed, 2);

    auto city = PackageTable<JCCityBuilding>("city_building");
    ASSERT_TRUE(city);
    EXPECT_FALSE(city->city_building.Find(5001)->BattleHp) << "the city table is never prepared";
    JCBuilding unprepared;
    // The row is put straight into the map. GetItem still misses it, because it answers from what
    // preparation has listed and not from the map.
    unprepared.building[1001].id = 1001;
    EXPECT_FALSE(unprepared.GetItem(1001, row)) << "not found before preparation";
}

TEST(JCBuildingTest, ALoadedTableReadsAsOneReadOntoTheHeap) {
    auto loaded = PackageTable<JCBuilding>("building");
    ASSERT_TRUE(loaded);
    JCBuildingData* row = nullptr;
    ASSERT_TRUE(loaded->GetItem(1001, row));
    EXPECT_NE(row->hp.get_allocator().Arena(), nullptr) << "a loaded table keeps its rows' lists in its arena";
    auto text = eng::Files::ReadAll(std::string(eng::test::SourceDir()) + "/testdata/config/building.json");
    ASSERT_TRUE(text);
    // Reads the same text as the loaded table, but with its lists on the heap, which the null
    // arena below confirms.
    auto apart = TableOf<JCBuilding>(*text);
    ASSERT_TRUE(apart);
    ASSERT_TRUE(apart->GetItem(1001, row));
    EXPECT_EQ(row->hp.get_allocator().Arena(), nullptr);
    // Comparing both tables as JSON covers their rows in one step, so a value that depended on
    // where its list is stored would show up.
    EXPECT_EQ(JCBase::ToJson(*loaded), JCBase::ToJson(*apart));
}

TEST(JCBuildingTest, RowsTakenOutOfALoadedTableOutliveIt) {
    // Declared outside the block so that these objects live longer than the table and its arena.
    // Anything still pointing into the arena would dangle after the closing brace.
    JCBuildingData copied;
    JCBuildingData moved;
    ConfigList<JCBuildingCost> costs;
    std::shared_ptr<std::vector<int32_t>> battleHp;
    {
        auto table = PackageTable<JCBuilding>("building");
        ASSERT_TRUE(table);
        JCBuildingData* row = nullptr;
        ASSERT_TRUE(table->GetItem(1001, row));
        ASSERT_NE(row->levelMod.get_allocator().Arena(), nullptr);
        // The copy has to come before the costs are moved out of the same row below, or
        // copied.costs would lack the entry expected later.
        copied = *row;
        battleHp = row->BattleHp;
        // A move out of the arena can't simply take over the memory, as that goes away with the
        // table. The elements have to end up on the heap, which the allocator checks at the end
        // confirm.
        costs = std::move(row->costs);
        moved = std::move(*table->building.Find(1002));
    }  // the table goes, and its arena with it
    EXPECT_EQ(copied.hp, (std::vector<int32_t>{100, 200, 300}));
    EXPECT_EQ(copied.levelMod, (std::vector<std::vector<int32_t>>{{1, 10}, {11, 20}}));
    // Level 12 lies in the second range, 11 to 20, so the answer is 2. It also reads the nested
    // lists after the arena is gone.
    EXPECT_EQ(copied.LogLv2ModLv(12), 2);
    EXPECT_EQ(copied.GetArgsValue(EBuildingArgsType::SlgTroopCount, 2), 200);
    ASSERT_EQ(copied.costs.size(), 1u);
    EXPECT_EQ(copied.costs[0].re, (std::vector<std::vector<int32_t>>{{2, 1, 1}}));
    EXPECT_EQ(copied.addValue.size(), 2u);
    EXPECT_EQ(moved.id, 1002);
    EXPECT_EQ(moved.hp, (std::vector<int32_t>{50}));
    ASSERT_EQ(costs.size(), 1u);
    EXPECT_EQ(costs[0].r1, 100);
    EXPECT_TRUE(costs[0].IsNeedProp());
    ASSERT_TRUE(battleHp);
    EXPECT_EQ(*battleHp, (std::vector<int32_t>{100, 200, 300}));
    for (const JCBuildingData* r : {&copied, &moved}) {
        EXPECT_EQ(r->hp.get_allocator().Arena(), nullptr) << r->id;
        EXPECT_EQ(r->levelMod.get_allocator().Arena(), nullptr) << r->id;
        // The outer list being on the heap isn't enough. An inner list still in the arena would
        // dangle just the same, so each one is checked.
        for (const auto& range : r->levelMod) {
            EXPECT_EQ(range.get_allocator().Arena(), nullptr) << r->id;
        }
    }
    EXPECT_EQ(costs.get_allocator().Arena(), nullptr);
    EXPECT_EQ(costs[0].items.front().get_allocator().Arena(), nullptr);
}

TEST(JCBuildingTest, GetItemsByCategoryGroupMatchesBothInMemberOrder) {
    auto table = PackageTable<JCBuilding>("building");
    ASSERT_TRUE(table);
    struct Case {
        // Group and category must both match, and the category is case-sensitive: "Building" finds
        // nothing. The ids come in the order of the table's members, so 1002 stands before 1. The
        // four groups of "building" together name 14 rows, the size of the prepared list.
        int group;
        const char* category;
        std::vector<int> ids;
    } cases[] = {{1, "building", {1001, 1002, 1, 2, 9, 5}},
                 {2, "building", {42, 29, 31}},
                 {3, "building", {1003, 17}},
                 {0, "building", {44, 28, 14}},
                 {1, "resource", {}},
                 {1, "Building", {}}};
    for (const auto& c : cases) {
        std::vector<int> ids;
        for (const JCBuildingData* row : table->GetItemsByCategoryGroup(c.group, c.category)) {
            ids.push_back(row->id);
        }
        EXPECT_EQ(ids, c.ids) << c.group << " " << c.category;
    }
}

TEST(JCBuildingTest, NameAndDesAreTextKeysOfTheId) {
    JCBuildingData row;
    row.id = 1001;
    EXPECT_EQ(row.Name(), "building1001_name");
    EXPECT_EQ(row.Des(), "building1001_description");
    row.UpdateAttr();  // what the load runs on every row
    // The id is changed after UpdateAttr on purpose. The old key remains, so a row whose id is
    // altered after loading keeps the texts of its former id.
    row.id = 7;
    EXPECT_EQ(row.Name(), "building1001_name") << "formed once at load and kept";
    EXPECT_EQ(row.Des(), "building1001_description");
    JCBuildingData unloaded;
    unloaded.id = 7;
    EXPECT_EQ(unloaded.Name(), "building7_name") << "a row no load prepared forms its key from its id";
}

TEST(JCBuildingTest, LevelConversions) {
    // Above singleLevel, every stage-many log levels make one shown level: 20 + (25 - 20) / 5 =
    // 21, and back 20 + (21 - 20) * 5 = 25. A singleLevel of 0 means no stages and leaves 25 as it
    // is. A stage of 0 isn't divided by and gives 20. Shown level 10 lies below the single level
    // and gives 20. Results past the 32-bit range stop at INT32_MAX.
    struct Case {
        const char* what;
        int singleLevel;
        // A plain function pointer, so the lambdas can't capture anything and receive the row as
        // their argument.
        int (*convert)(const JCBuildingData&);
        int want;
    } cases[] = {
        {"log 25 -> show", 20, [](const JCBuildingData& r) { return r.LogLv2ShowLv(25, 5); }, 21},
        {"log 25 -> show without stages", 0, [](const JCBuildingData& r) { return r.LogLv2ShowLv(25, 5); }, 25},
        {"log 20 -> show at the single level", 20, [](const JCBuildingData& r) { return r.LogLv2ShowLv(20, 5); }, 20},
        {"stage 0 adds nothing", 20, [](const JCBuildingData& r) { return r.LogLv2ShowLv(30, 0); }, 20},
        {"show 21 -> log", 20, [](const JCBuildingData& r) { return r.ShowLv2LogLv(21, 5); }, 25},
        {"show 10 -> log", 20, [](const JCBuildingData& r) { return r.ShowLv2LogLv(10, 5); }, 20},
        {"extreme levels do not overflow", 1,
         [](const JCBuildingData& r) { return r.ShowLv2LogLv(INT32_MAX, INT32_MAX); }, INT32_MAX},
        {"mod of 15", 0, [](const JCBuildingData& r) { return r.LogLv2ModLv(15); }, 2},
        {"mod of 1", 0, [](const JCBuildingData& r) { return r.LogLv2ModLv(1); }, 1},
        {"mod of 25", 0, [](const JCBuildingData& r) { return r.LogLv2ModLv(25); }, 0},
    };
    for (const auto& c : cases) {
        JCBuildingData row;
        row.singleLevel = c.singleLevel;
        // Level 15 lies between 11 and 20, the ends of the second entry, so its answer is 2,
        // counted from 1. Level 25 lies in no entry and gives 0.
        row.levelMod = {{1, 10}, {11, 15, 20}};  // an entry's first and last elements bound it
        EXPECT_EQ(c.convert(row), c.want) << c.what;
    }
    JCBuildingData skipsEmpty;
    skipsEmpty.levelMod = {{}, {1, 10}};
    EXPECT_EQ(skipsEmpty.LogLv2ModLv(5), 2) << "an empty entry is passed over but counted";
}

TEST(JCBuildingTest, TypedArgumentsReadByLevel) {
    JCBuildingData row;
    row.args = {{}, {4}, {3, 100, 200}, {3, 7}};
    // The list behind SlgTroopCount is {3, 100, 200}, and the level is the index into it. Level 5
    // is past the end and takes the last value, 200. Level 0 reads like level 1 and gives 100,
    // while -3 falls back to the first value, 3. The list with the single value 4 answers 4 for
    // level 1. SlgTankCount finds no value here and gives 0.
    struct Case {
        EBuildingArgsType type;
        int level;
        int64_t want;
    } cases[] = {
        {EBuildingArgsType::SlgTroopCount, 5, 200}, {EBuildingArgsType::SlgTroopCount, 0, 100},
        {EBuildingArgsType::SlgTroopCount, 1, 100}, {EBuildingArgsType::SlgTroopCount, -3, 3},
        {EBuildingArgsType::SlgSoldierCount, 1, 4}, {EBuildingArgsType::SlgTankCount, 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(row.GetArgsValue(c.type, c.level), c.want) << static_cast<int>(c.type) << "@" << c.level;
    }
    ASSERT_TRUE(row.GetArgsValues(EBuildingArgsType::SlgTroopCount));
    // The whole list comes back widened to 64 bits, including the leading 3. A row without args
    // gives null instead of an empty list.
    EXPECT_EQ(*row.GetArgsValues(EBuildingArgsType::SlgTroopCount), (std::vector<int64_t>{3, 100, 200}));
    EXPECT_FALSE(JCBuildingData{}.GetArgsValues(EBuildingArgsType::SlgTroopCount));
}

TEST(JCBuildingTest, CostsNeedAPropAndCloneDeeply) {
    // A prop is needed when an entry has a first value other than 0 and a second value above 0.
    // {5} is too short, {5, 0} asks for none and {0, 2} names no item. A third value is ignored,
    // and one fitting entry is enough even beside {0}.
    struct Case {
        std::vector<std::vector<int32_t>> items;
        bool need;
    } cases[] = {{{}, false},       {{{5}}, false},   {{{5, 0}}, false},
                 {{{0, 2}}, false}, {{{5, 2}}, true}, {{{5, 2, 9}, {0}}, true}};
    for (const auto& c : cases) {
        JCBuildingCost cost;
        cost.items = c.items;
        EXPECT_EQ(cost.IsNeedProp(), c.need) << c.items.size();
    }
    JCBuildingCost cost;
    cost.items = {{5, 2}};
    cost.re = {{2, 1, 1}};
    cost.r1 = 10;
    JCBuildingCost copy = cost.DeepClone();
    // Overwrites a value in an inner list of the copy. If the clone shared that list, the
    // original's entry would become {5, 0} and IsNeedProp would turn false below.
    copy.items[0][1] = 0;
    copy.re.push_back({3, 1, 1});
    EXPECT_TRUE(cost.IsNeedProp());
    EXPECT_EQ(cost.re.size(), 1u);
    EXPECT_EQ(copy.r1, 10);
}

}  // namespace
}  // namespace wendle::test
