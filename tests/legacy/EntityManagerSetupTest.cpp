// The entity manager with real entities: loading a base from records, creating units, buildings and heroes, removal,
// clearing, the destination cells, resetting ticks, the unit export and the capacities.
#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "legacy/AirForce.h"
#include "legacy/Airport.h"
#include "legacy/BaseCenter.h"
#include "legacy/BattleLab.h"
#include "legacy/BuildingTower.h"
#include "legacy/DefenceLab.h"
#include "legacy/EntityManager.h"
#include "legacy/Game.h"
#include "legacy/LegacyRows.h"
#include "legacy/LegacyTestSupport.h"
#include "legacy/Pathing.h"

namespace wendle::legacy::test {
namespace {

// Feeds records to an EntityManager and checks what it makes of them, how it files them and what
// it gives back. Setup creates units before the buildings that may hold them, and writes refused
// holders back into the records as 0. Buildings are found by id and also sorted into groups by
// their row's type, while removal detaches a unit at once but leaves it listed until TickFast.
// Several tests reach into public members, for example to set the base centre, because loading
// does not do so. Row changes made inside a test act on the shared rows that the entities point
// to.
constexpr int32_t kUnset = 2147483647;

// Building rows of every kind the manager sorts, unit rows on foot (302, selection range 50), in
// a vehicle (311) and in the air (324), a unit row without its "static" state (305), and hero
// rows: three ordinary ones, a baby hero, a blocked one without "static", an unblocked one
// without it, and one without a skill.
class EntityManagerSetupTest : public LegacyTest {
protected:
    // JSON supplies the states and sizes, and the remaining fields are written straight into the
    // loaded rows. The tests depend on details of this table, such as which rows lack "static", so
    // a changed entry can alter which records become entities.
    void SetUp() override {
        const char* still = R"([{"strName": "static"}])";
        const char* running = R"([{"strName": "run"}])";
        struct RowOfKind {
            int32_t id;
            const char* states;
            const char* category;
            const char* type;
            int32_t group;
            int32_t air;
            int32_t skillId;
            bool blocked;
        } kinds[] = {
            {14, still, "building", "main", 0, 0, 0, false},   {151, still, "building", "main", 0, 0, 0, false},
            {12, still, "building", "main", 0, 0, 0, false},   {13, still, "building", "main", 0, 0, 0, false},
            {31, still, "building", "main", 0, 0, 0, false},   {20, still, "building", "tower", 0, 0, 0, false},
            {3, still, "building", "storage", 0, 0, 0, false}, {18, still, "building", "decoration", 0, 0, 0, false},
            {27, still, "building", "trap", 0, 0, 0, false},   {22, still, "building", "main", 0, 0, 0, false},
            {302, still, "unit", "", 1, 0, 0, false},          {311, still, "unit", "", 2, 0, 0, false},
            {324, still, "unit", "", 3, 1, 0, false},          {305, running, "unit", "", 1, 0, 0, false},
            {6001, still, "unit", "", 6, 0, 7000, false},      {6002, still, "unit", "", 6, 0, 7001, false},
            {6003, still, "unit", "", 6, 0, 7003, false},      {6901, still, "unit", "", 9, 0, 7901, false},
            {6004, running, "unit", "", 6, 0, 7000, true},     {6005, running, "unit", "", 6, 0, 7000, false},
            {6006, still, "unit", "", 6, 0, 0, false},
        };
        std::string items = "[";
        for (const RowOfKind& s : kinds) {
            // The text starts as "[", so a length above 1 means that an item is already there and
            // a comma is needed. Row 302 gets a selection range in place of a height.
            items += (items.size() > 1 ? "," : "") +
                     ToolItem(s.id, s.states, s.id == 302 ? R"("nSelectedRange": 50)" : R"("nSizeY": 20)");
        }
        LoadToolRows(dir, items + "]");
        for (const RowOfKind& s : kinds) {
            const auto row = Row(s.id);
            row->id = s.id;
            row->category = s.category;
            row->type = s.type;
            row->group = s.group;
            row->air = s.air;
            row->skillId = s.skillId;
            row->blocked = s.blocked;
            // An entity of level 1 whose record gives no hit points starts with the first value,
            // the 100 that several tests expect.
            row->hp = {100, 200, 300};
            row->costsList.resize(3);
        }
    }

    // Loads the three arrays of a JSON object {"b": [...], "u": [...], "h": [...]} (missing ones are null).
    void Load(EntityManager& m, const std::string& json) {
        // The records are kept in the fixture because Setup changes them and HolderOf reads them
        // afterwards. A second Load replaces and frees the previous ones.
        records = Record(json);
        m.Setup(records->getItem("b"), records->getItem("u"), records->getItem("h"));
    }
    // The "c" of the i-th record of array `key` after the load.
    int32_t HolderOf(const char* key, int32_t i) const { return records->getItem(key)->getItem(i)->getInteger("c"); }

    eng::test::TempDir dir;
    std::unique_ptr<Data> records;
};

std::vector<uint32_t> IdsOf(const std::vector<std::shared_ptr<MilitaryUnit>>& units) {
    std::vector<uint32_t> ids;
    for (const auto& u : units) {
        ids.push_back(u->Id);
    }
    return ids;
}

// The next id is the first unused number above the lowest loaded id, not the lowest free number of
// all: ids 5 and 6 give 7, not 1. In the last case the building without an id takes 3, so the next
// one is 4.
TEST_F(EntityManagerSetupTest, ALoadedBaseHandsOutTheFirstGapAboveItsBuildings) {
    struct Case {
        const char* buildings;
        uint32_t next;
        std::vector<uint32_t> order;
    } cases[] = {
        {R"([{"id":4,"t":20},{"id":1,"t":20},{"id":2,"t":20}])", 3, {1, 2, 4}},
        {R"([{"id":6,"t":20},{"id":5,"t":20}])", 7, {5, 6}},
        {R"([{"id":2,"t":20},{"id":9,"t":40},{"id":1,"t":20}])", 3, {1, 2}},  // loot is not loaded
        {R"([{"id":2,"t":20},{"id":2,"t":3},{"t":20}])", 4, {2, 3}},  // a repeated id is skipped; no id gets one
    };
    for (const Case& c : cases) {
        EntityManager m;
        Load(m, std::string(R"({"b":)") + c.buildings + "}");
        EXPECT_EQ(m.GetNextId(false), c.next) << c.buildings;
        // The load order was different, 4, 1, 2 in the first case; the manager sorts the ids when
        // the load is done.
        EXPECT_EQ(m.m_arrBuildingIds, c.order) << c.buildings << ": sorted after the load";
        for (uint32_t id : c.order) {
            const auto b = m.GetBuilding(id);
            // Stops the test before the pointer is used below if a building is absent.
            ASSERT_NE(b, nullptr) << id;
            EXPECT_TRUE(b->IsPlaced && b->IsAttached) << id;
            EXPECT_EQ(b->HP, 100) << "initialised: " << id;
        }
    }
    EntityManager m;
    Load(m, R"({"b":[{"id":2,"t":20},{"id":2,"t":3}]})");
    EXPECT_EQ(m.GetBuilding(2)->Type, 20) << "the first record of an id stays";
}

// Two separate choices are checked: the class follows the type number, the group follows the type
// text of the row. That is why building 6 is a plain Building in class and still stands among the
// towers.
TEST_F(EntityManagerSetupTest, BuildingsAreMadeAsTheirKindAndFiledByTheirRowType) {
    EntityManager m;
    Load(m, R"({"b":[{"id":1,"t":14},{"id":2,"t":151},{"id":3,"t":12},{"id":4,"t":13},{"id":5,"t":31},)"
            R"({"id":6,"t":20},{"id":7,"t":3},{"id":8,"t":18},{"id":9,"t":27},{"id":10,"t":77}]})");
    EXPECT_NE(std::dynamic_pointer_cast<BaseCenter>(m.GetBuilding(1)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<BaseCenter>(m.GetBuilding(2)), nullptr) << "the alliance city's centre";
    EXPECT_NE(std::dynamic_pointer_cast<DefenceLab>(m.GetBuilding(3)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Airport>(m.GetBuilding(4)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<BattleLab>(m.GetBuilding(5)), nullptr);
    // typeid compares the exact class; a dynamic cast to Building would also succeed for each
    // subclass.
    EXPECT_TRUE(typeid(*m.GetBuilding(6)) == typeid(Building)) << "any other type is a plain building";
    EXPECT_TRUE(typeid(*m.GetBuilding(10)) == typeid(Building)) << "even without a row";
    // BaseCenter's own PreInitialize sets this flag, so false shows that the manager read the
    // record through the plain building's version.
    EXPECT_FALSE(std::dynamic_pointer_cast<BaseCenter>(m.GetBuilding(1))->m_bFirstDamage) << "read as a plain building";
    EXPECT_EQ(m.GetBaseCenter(), nullptr) << "no creation records the base centre";

    // The groups overlap: towers and storages are main buildings as well. Decorations and traps
    // are in none of the three, while a building without a row counts as main.
    struct Case {
        uint32_t id;
        bool tower, storage, main;
    } cases[] = {{1, false, false, true},  {6, true, false, true},   {7, false, true, true},
                 {8, false, false, false}, {9, false, false, false}, {10, false, false, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(m.GetTowerBuildings().Contains(c.id), c.tower) << c.id;
        EXPECT_EQ(m.GetStorageBuildings().Contains(c.id), c.storage) << c.id;
        EXPECT_EQ(m.GetMainBuildings().Contains(c.id), c.main) << c.id;
    }
}

// Units are created before the buildings, so "c" cannot be turned into a Container pointer on a
// first load; what can be settled is whether the unit may have a holder at all. Vehicle 2
// therefore loses its 5 in the record, and foot unit 3 keeps it.
TEST_F(EntityManagerSetupTest, UnitsLoadByIdBeforeTheBuildingsThatHoldThem) {
    EntityManager m;
    Load(m, R"({"b":[{"id":5,"t":22}],)"
            R"("u":[{"id":3,"t":302,"c":5},{"id":1,"t":324},{"id":2,"t":311,"c":5},{"id":1,"t":311},)"
            R"({"id":4,"t":305},{"id":6,"t":999}]})");
    EXPECT_EQ(IdsOf(m.GetUnits()), (std::vector<uint32_t>{1, 2, 3}))
        << "by ascending id; a repeated id, a row without \"static\" and no row are skipped";
    // The first unit has id 1, which two records claim; the flying type 324 came first and stays.
    EXPECT_NE(std::dynamic_pointer_cast<AirForce>(m.GetUnits()[0]), nullptr) << "a flying row makes a flying unit";
    EXPECT_TRUE(typeid(*m.GetUnits()[1]) == typeid(MilitaryUnit));
    for (const auto& unit : m.GetUnits()) {
        EXPECT_TRUE(unit->IsAttached) << unit->Id;
        EXPECT_EQ(unit->HP, 100) << unit->Id;
        EXPECT_FALSE(unit->IsAttacker) << unit->Id;
        EXPECT_EQ(unit->Container, nullptr) << "no building stands yet on a first load: " << unit->Id;
    }
    EXPECT_EQ(HolderOf("u", 0), 5) << "a foot unit keeps its holder";
    EXPECT_EQ(HolderOf("u", 2), 0) << "a vehicle may not enter a bunker";
    // Six records leave three defenders: the skipped ones are not counted.
    EXPECT_EQ(m.DefendUnitCount, 3);

    auto again = Record(R"({"id":7,"t":302,"c":5})");
    // The second argument makes the unit an attacker. Building 5 is filed by now, so the same kind
    // of record that found no holder during the load finds one here.
    const auto held = m.CreateUnit(again.get(), true);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->Container, m.GetBuilding(5)) << "once the base stands the holder is found";
    EXPECT_TRUE(held->IsAttacker);
    EXPECT_FALSE(held->IsAttached) << "initialising is the caller's";
    EXPECT_EQ(m.DefendUnitCount, 3) << "attackers are not counted";
}

// Heroes are gone through by ascending id, and a hero loses its claim if its type or its holder
// was claimed before. In the second case hero 2 is refused because type 6001 already has holder 9,
// yet its claim still uses up holder 8, so hero 3 is refused as well.
TEST_F(EntityManagerSetupTest, HeroesClaimOneHolderEachAndOneHolderPerType) {
    struct Case {
        const char* heroes;
        std::vector<int32_t> holders;  // each record's "c" after the load, in record order
    } cases[] = {
        {R"([{"id":1,"t":6001,"c":9},{"id":2,"t":6002,"c":9}])", {9, 0}},
        {R"([{"id":1,"t":6001,"c":9},{"id":2,"t":6001,"c":8},{"id":3,"t":6003,"c":8}])", {9, 0, 0}},
        {R"([{"id":2,"t":6002,"c":9},{"id":1,"t":6001,"c":9}])", {0, 9}},  // by id, not record order
        {R"([{"id":1,"t":6001,"c":9},{"id":2,"t":6002,"c":8}])", {9, 8}},
    };
    for (const Case& c : cases) {
        EntityManager m;
        Load(m, std::string(R"({"h":)") + c.heroes + "}");
        for (size_t i = 0; i < c.holders.size(); ++i) {
            EXPECT_EQ(HolderOf("h", static_cast<int32_t>(i)), c.holders[i]) << c.heroes << " record " << i;
        }
        // A refused claim costs a hero its holder, not its place in the list.
        EXPECT_EQ(m.GetHeroes().size(), c.holders.size()) << c.heroes;
    }
}

// A hero needs a row of its own with a skill, and a "static" state unless the row is blocked. A
// record with a running "rc" countdown is refused too, since the engine is in attack mode here.
TEST_F(EntityManagerSetupTest, OnlyUsableHeroRowsMakeHeroes) {
    struct Case {
        const char* record;
        bool made;
    } cases[] = {
        {R"({"id":1,"t":6001})", true},  {R"({"id":1,"t":6001,"rc":5})", false},  // a countdown while attacking
        {R"({"id":1,"t":6004})", true},                                           // blocked rows need no "static"
        {R"({"id":1,"t":6005})", false}, {R"({"id":1,"t":6006})", false},         // no skill
        {R"({"id":1,"t":302})", false},                                           // no hero id
        {R"({"id":1,"t":6999})", false},                                          // no row
    };
    for (const Case& c : cases) {
        // Each case has its own manager, so the repeated id 1 cannot clash with a hero made
        // before.
        EntityManager m;
        auto record = Record(c.record);
        EXPECT_EQ(m.CreateHero(record.get(), false) != nullptr, c.made) << c.record;
    }
    EntityManager m;
    EXPECT_EQ(m.CreateHero(nullptr, false), nullptr);
    // Both heroes are listed, in order of id, but the baby hero is left without the initialising
    // step that attaches a hero.
    Load(m, R"({"h":[{"id":1,"t":6901},{"id":2,"t":6001}]})");
    ASSERT_EQ(m.GetHeroes().size(), 2u);
    EXPECT_FALSE(m.GetHeroes()[0]->IsAttached) << "a baby hero is not initialised";
    EXPECT_TRUE(m.GetHeroes()[1]->IsAttached);
    EXPECT_EQ(m.GetHeroes()[1]->HP, 100);
}

TEST_F(EntityManagerSetupTest, ARemovedUnitStaysUntilTheNextFrameTick) {
    EntityManager m;
    Load(m, R"({"u":[{"id":1,"t":302},{"id":2,"t":302}]})");
    // The test holds its own pointers, so both units outlive their removal from the manager and
    // can still be examined.
    const auto dead = m.GetUnits()[0];
    const auto retreated = m.GetUnits()[1];
    retreated->IsRetreated = true;
    m.RemoveEntity(dead);
    m.RemoveEntity(retreated);
    m.RemoveEntity(nullptr);
    EXPECT_EQ(m.GetUnits().size(), 2u) << "still listed";
    EXPECT_FALSE(dead->IsAttached) << "but detached";
    // Two entries after three calls: the null removal is ignored and not queued.
    EXPECT_EQ(m.m_waitRemoved.size(), 2u);

    // Works off the queue. Both units leave the list, and the one marked as retreated is kept in a
    // list of its own, while the dead one is not.
    m.TickFast(0.1f);
    EXPECT_TRUE(m.GetUnits().empty());
    EXPECT_EQ(m.m_arrRetreatUnits, (std::vector<std::shared_ptr<MilitaryUnit>>{retreated}));
}

TEST_F(EntityManagerSetupTest, AddedEntitiesGetTheNextFreeIdUnlessTheirsIsTaken) {
    EntityManager m;
    // Buildings and units have separate id ranges: building 1 and unit 1 stand side by side, and
    // each kind later gets a 2.
    Load(m, R"({"b":[{"id":1,"t":20},{"id":3,"t":20}],"u":[{"id":1,"t":302}]})");
    auto fresh = std::make_shared<Building>();
    m.AddEntity(fresh);
    EXPECT_EQ(fresh->Id, 2u);
    // An id handed out late goes to the end, so this list is in ascending order right after a load
    // but need not be later.
    EXPECT_EQ(m.m_arrBuildingIds, (std::vector<uint32_t>{1, 3, 2})) << "appended after the load";
    auto taken = std::make_shared<Building>();
    taken->Id = 3;
    m.AddEntity(taken);
    // The building already filed under 3 keeps its place, and the newcomer is dropped without an
    // error.
    EXPECT_NE(m.GetBuilding(3), taken);
    auto unit = std::make_shared<MilitaryUnit>();
    m.AddEntity(unit);
    EXPECT_EQ(unit->Id, 2u);
    EXPECT_EQ(m.GetUnits().size(), 2u);
    m.AddEntity(nullptr);
    // A bare Entity has neither the building nor the unit type that filing goes by, and is passed
    // over like the null before it.
    m.AddEntity(std::make_shared<Entity>());
    EXPECT_EQ(m.GetBuildings().size(), 3u) << "neither a building nor a unit is filed";
}

// Clear has to empty the list of building ids along with the buildings. An id left behind would be
// there twice once 3 is filed again, and the building would then tick twice in one round.
TEST_F(EntityManagerSetupTest, AfterClearAReusedBuildingIdTicksOnce) {
    EntityManager m;
    Load(m, R"({"b":[{"id":3,"t":20}],"u":[{"id":1,"t":302}],"h":[{"id":1,"t":6001}]})");
    const auto building = m.GetBuilding(3);
    const auto unit = m.GetUnits()[0];
    // The load fills neither the cell map nor the base centre, so both are given something for
    // Clear to remove.
    m.m_dictSpace[12] = 1;
    m.m_BaseCenter = std::make_shared<BaseCenter>();
    m.Clear();
    EXPECT_FALSE(building->IsAttached);
    EXPECT_FALSE(unit->IsAttached);
    EXPECT_TRUE(m.GetBuildings().empty() && m.GetUnits().empty() && m.GetHeroes().empty());
    EXPECT_TRUE(m.GetMainBuildings().empty() && m.GetTowerBuildings().empty());
    EXPECT_TRUE(m.m_arrBuildingIds.empty());
    EXPECT_TRUE(m.m_dictSpace.empty());
    EXPECT_EQ(m.DefendUnitCount, 0);
    EXPECT_EQ(m.GetBaseCenter(), nullptr);

    CallLog log;
    auto reused = std::make_shared<RecordingBuilding>("b3", log);
    reused->Id = 3;
    // The two flags are set by hand because this building does not go through a load, which would
    // have set them.
    reused->IsAttached = true;
    reused->IsPlaced = true;
    m.AddEntity(reused);
    m.Tick(1);
    // The log has to hold exactly one entry, so a second tick of the same building fails the
    // comparison.
    EXPECT_EQ(log, (CallLog{"b3 Tick " + std::to_string(1.0f)}));
}

// Cells are 10 units wide: (123, 456), (128, 451) and (125, 455) all fall into cell (12, 45). The
// first unit keeps its exact point, and later ones get the corner of a nearby free cell at a
// distance that depends on their selection range.
TEST_F(EntityManagerSetupTest, UnitsOrderedIntoOneCellSpreadByTheirSelectionRange) {
    Game::Init();
    EntityManager& m = *Game::EntityMgr();
    // The id, under which the cell is recorded, and the row with its selection range are what
    // these units are given.
    const auto unit = [&](uint32_t id) {
        auto u = std::make_shared<MilitaryUnit>();
        u->Id = id;
        u->ItemConfig = Row(302);
        return u;
    };
    // The ranges stand in pairs on both sides of a jump in the step: 47 and 48, 61 and 62, 106 and
    // 107.
    struct Case {
        int32_t range;
        int32_t step;
    } cases[] = {{50, 3}, {48, 3}, {47, 2}, {62, 4}, {61, 3}, {107, 6}, {106, 4}};
    for (const Case& c : cases) {
        // Cells taken in the previous case would otherwise push the first unit off its point.
        m.m_dictSpace.clear();
        // The units point to this same row, so the change reaches those created below.
        Row(302)->selectedRange = c.range;
        EXPECT_EQ(m.SpaceMapAdd(123, 456, *unit(1)), eng::Vector2(123, 456)) << "a free cell keeps the point";
        // For range 50 the step is 3 cells: 45 - 3 = 42, so the point is (120, 420).
        EXPECT_EQ(m.SpaceMapAdd(128, 451, *unit(2)), eng::Vector2(120, static_cast<float>((45 - c.step) * 10)))
            << "range " << c.range << ": the cell straight up by the step";
        // With the cell above taken by unit 2, the search goes sideways: 12 + 3 = 15 gives (150,
        // 450).
        EXPECT_EQ(m.SpaceMapAdd(125, 455, *unit(3)), eng::Vector2(static_cast<float>((12 + c.step) * 10), 450))
            << "range " << c.range << ": that one taken, the next offset";
    }
    EXPECT_EQ(m.m_dictSpace.size(), 3u);
    m.SpaceMapRemove(2);
    EXPECT_EQ(m.m_dictSpace.size(), 2u);
    // The last case left the range at 106, whose step is 4: 45 - 4 = 41 gives y = 410, the cell
    // unit 2 had.
    EXPECT_EQ(m.SpaceMapAdd(128, 451, *unit(4)), eng::Vector2(120, 410)) << "the freed cell is taken again";

    // Every cell held by a standing building: no corner is in sight, so the point stays, unrecorded.
    auto wall = std::make_shared<Building>();
    // The map is filled with this id below, so the building has to be known to the manager under
    // exactly that number.
    wall->Id = 50;
    wall->Type = 20;
    m.AddEntity(wall);
    Pathing::MAP().fill(50);
    const size_t recorded = m.m_dictSpace.size();
    EXPECT_EQ(m.SpaceMapAdd(128, 451, *unit(5)), eng::Vector2(128, 451));
    // A unit whose point stays because nothing is free takes no cell, so there is nothing to
    // remove for it later.
    EXPECT_EQ(m.m_dictSpace.size(), recorded);
}

// The manager passes the reset on to the buildings it holds. Starting from 3 and 7 makes sure that
// the zeros come from the call and not from fresh counters.
TEST_F(EntityManagerSetupTest, ResetTickRestartsUnitsAndBuildings) {
    EntityManager m;
    auto tower = std::make_shared<BuildingTower>();
    tower->m_nFireTick = 3;
    tower->m_nFindTargetTick = 7;
    m.AddEntity(tower);
    m.ResetTick();
    EXPECT_EQ(tower->m_nFireTick, 0);
    EXPECT_EQ(tower->m_nFindTargetTick, 0);
}

// Five units fall out of the full export for different reasons: the generated one, the attacker,
// the one without an id and the later one of a repeated id, and with the exclusion also the one in
// the bunker.
TEST_F(EntityManagerSetupTest, TheExportHoldsTheDefendersWithAnIdOnce) {
    EntityManager m;
    Load(m, R"({"b":[{"id":5,"t":22}],"u":[{"id":1,"t":302,"l":2,"h":40,"x":7,"y":9},{"id":2,"t":302},)"
            R"({"id":3,"t":302},{"id":4,"t":302}]})");
    m.GetUnits()[2]->m_nStance = 3;                 // generated
    // Set by hand, because a load leaves the containers of its units empty.
    m.GetUnits()[3]->Container = m.GetBuilding(5);  // in the bunker
    auto attacker = Record(R"({"id":8,"t":302})");
    (void)m.CreateUnit(attacker.get(), true);
    auto nameless = std::make_shared<MilitaryUnit>();
    // Put into the list directly: AddEntity would give this unit an id and spoil the case.
    m.m_arrUnits.push_back(nameless);
    auto twin = std::make_shared<MilitaryUnit>();
    twin->Id = 1;
    // A type different from the first unit's 302 makes it visible which of the two was exported.
    twin->Type = 311;
    m.m_arrUnits.push_back(twin);

    struct Case {
        bool excludeContained;
        std::vector<int32_t> ids;
    } cases[] = {{false, {1, 2, 4}}, {true, {1, 2}}};
    for (const Case& c : cases) {
        EntityManager::EntityDataMap out;
        m.ExportUnits(out, c.excludeContained);
        std::vector<int32_t> ids;
        for (const auto& [id, record] : out) {
            ids.push_back(id);
        }
        EXPECT_EQ(ids, c.ids) << "exclude contained " << c.excludeContained;
        // Find's result is dereferenced twice below, so the entry must exist.
        ASSERT_TRUE(out.Contains(1));
        const ENTITY_DATA& first = **out.Find(1);
        EXPECT_EQ(first.t, 302) << "the first unit of a repeated id stays";
        // The record gave level 2, so -1 shows that the level is left out on purpose of the format
        // and not for want of a value.
        EXPECT_EQ(first.l, -1) << "a unit exports no level";
        EXPECT_EQ(first.a, 0) << "its target angle";
        EXPECT_EQ(first.h, 40);
        EXPECT_EQ(first.x, 7);
        EXPECT_EQ(first.y, 9);
        const ENTITY_DATA& second = **out.Find(2);
        EXPECT_EQ(second.l, -1);
        // Unit 2's record had no "h". Loading gives it the row's 100 hit points, but the export
        // still leaves the field unset.
        EXPECT_EQ(second.h, kUnset);
    }
    EntityManager::EntityDataMap none;
    // Neither call adds an entry, although an attacker was created above.
    m.ExportAttackUnits(none);
    m.ExportHeros(none, true);
    EXPECT_TRUE(none.empty());
}

// Each capacity is a list in the centre's row, read by level - 1 and held to its last entry. The
// manager looks at m_BaseCenter for it and does not search its buildings, so a loaded centre alone
// gives 0.
TEST_F(EntityManagerSetupTest, CapacitiesComeFromTheBaseCentreRowAndAre0WithoutOne) {
    EntityManager m;
    Load(m, R"({"b":[{"id":1,"t":14,"l":2}]})");
    EXPECT_EQ(m.GetHousingCapacity(false, false), 0);
    EXPECT_EQ(m.GetHousingCapacity(true, true), 0);
    EXPECT_EQ(m.GetAttackCapacity(), 0) << "a loaded centre is not the manager's base centre";

    const auto row = Row(14);
    // The three lists have no value in common, so a figure read from the wrong list cannot pass by
    // chance.
    row->storage = {10, 20, 30};
    row->storageAir = {1, 2, 3};
    row->deployCap = {5, 6, 7};
    // Loading does not record the centre, so the test assigns the loaded one itself.
    m.m_BaseCenter = std::dynamic_pointer_cast<BaseCenter>(m.GetBuilding(1));
    ASSERT_NE(m.m_BaseCenter, nullptr);
    struct Case {
        int32_t level;
        bool next;
        bool air;
        int32_t housing;
        int32_t attack;
    } cases[] = {{2, false, false, 20, 6},
                 {2, true, false, 30, 6},
                 {2, false, true, 2, 6},
                 {3, true, true, 3, 7},
                 {9, false, false, 30, 7}};  // levels past the lists take their last
    for (const Case& c : cases) {
        m.m_BaseCenter->Level = c.level;
        // At level 2 the housing is 20, and with the next level asked for it is 30. At level 3 the
        // next level lies past the list, and the air capacity stays at its last value, 3.
        EXPECT_EQ(m.GetHousingCapacity(c.next, c.air), c.housing) << c.level << c.next << c.air;
        // The deployment figure takes no account of the next level: level 2 gives 6 in the first
        // three cases alike.
        EXPECT_EQ(m.GetAttackCapacity(), c.attack) << c.level;
    }
    // The centre itself is still set, so this is a different way to 0 from the missing centre at
    // the start.
    m.m_BaseCenter->ItemConfig = nullptr;
    EXPECT_EQ(m.GetAttackCapacity(), 0) << "a centre without a row";
}

}  // namespace
}  // namespace wendle::legacy::test
