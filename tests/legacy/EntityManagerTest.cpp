// The entity manager: hero and bunker tests against config rows, look-ups, id hand-out, and the two ticks over its
// collections.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/legacy/Config.h"
#include "engine/app/Files.h"
#include "legacy/BaseCenter.h"
#include "legacy/EntityManager.h"
#include "legacy/Game.h"
#include "legacy/LegacyTestSupport.h"
#include "support/RunProgram.h"
#include "support/TestPaths.h"

namespace wendle::legacy::test {
namespace {

// Checks the entity manager against a config store that is filled in two stages and against
// recording entities. Item rows come from the config tool's output or are added directly, and
// statistics lines are then parsed over them, so the static predicates for heroes, bunkers and
// baby heroes are answered from the same data the reader sees. The look-up and tick tests fill the
// manager's public collections by hand. Their entities append each call to a shared log, so one
// comparison of that log proves both who was called and in what order.
class EntityManagerTest : public LegacyTest {};

// One statistics line of the item store, "N" in every field unless set.
std::string StatsLine(int32_t id, const char* category, const char* group = "N", const char* hp = "N") {
    // Fields are addressed by position, so the line needs its full length even though four places
    // carry data. Index 0 is a field too: the id at index 1 is the second value of the line.
    std::vector<std::string> f(109, "N");
    f[1] = std::to_string(id);
    f[3] = group;
    f[14] = hp;
    f[16] = category;
    std::string out;
    for (size_t i = 0; i < f.size(); ++i) {
        // The separator goes before each field but the first, so 109 fields are joined by 108
        // marks and no empty field trails at the end.
        out += (i ? "#" : "") + f[i];
    }
    return out;
}

// Loads the item rows of `ids` as the config tool writes them into a game property file.
void LoadRowsMadeByTheTool(const eng::test::TempDir& dir, const std::vector<int32_t>& ids) {
    std::string json = "[";
    for (size_t i = 0; i < ids.size(); ++i) {
        // Ids {308, 328} give two objects with a comma between them, alike in everything but the
        // id. An empty list would give "[]".
        json += (i ? "," : "") + std::string(R"({"id": )") + std::to_string(ids[i]) +
                R"(, "attributes": {"strName": "unit", "strCategory": "unit"}, "states": [{"strName": "static"}]})";
    }
    json += "]";
    // The stream is a temporary, so it is flushed and closed at the end of this statement. The
    // tool started next therefore reads a complete file.
    std::ofstream(dir / "items.json") << json;
    const eng::test::ProgramResult r =
        eng::test::RunProgram("'" + eng::test::BuildDir() + "/wendle-cfgtool' gameprop '" + (dir / "items.json") +
                              "' '" + (dir / "game.prop") + "' 2>&1");
    // A failed ASSERT in a helper leaves the helper but not the calling test. The test then runs
    // on without the rows, and its own null checks on them stop it.
    ASSERT_EQ(r.status, 0) << r.output;
    const auto text = eng::Files::ReadAll(dir / "game.prop");
    ASSERT_TRUE(text.has_value());
    Config::Setup(*text);
}

// The manager's range check and the reader's choice of template are separate answers that must
// agree. The cases sit on both sides of each edge: 6000 and 7999 are inside, 5999 and 8000
// outside.
TEST_F(EntityManagerTest, HeroIdsAreTheSameForTheManagerAndTheItemReader) {
    // A new unit id starts from the hero template when the reader takes it for a hero.
    for (int32_t t : {6999, 6998}) {
        auto item = std::make_shared<Item>();
        item->id = t;
        // Each template carries its own id as its hit points. The parsed lines leave that field at
        // "N", so the value found in a new row tells which template it was copied from.
        item->hp = {t};
        Config::AddItem(t, item);
    }
    struct Case {
        int32_t id;
        bool hero;
    } cases[] = {{5999, false}, {6000, true}, {7999, true}, {8000, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(EntityManager::IsHero(c.id), c.hero) << c.id;
        Config::ParseConfigsString(StatsLine(c.id, "unit"), false);
        const auto row = Config::GetItem(c.id);
        ASSERT_NE(row, nullptr) << c.id;
        ASSERT_FALSE(row->hp.empty()) << c.id;
        EXPECT_EQ(row->hp.front(), c.hero ? 6999 : 6998) << "the reader's answer for " << c.id;
    }
}

// Two conditions are crossed here: the group must be 1 and the id must not be 308, 328 or 338. Ids
// 309 and 337 lie right beside excluded ones, so a range check in place of the three single ids
// would fail.
TEST_F(EntityManagerTest, OnlyGroupOneRowsOtherThanThreeEnterBunkers) {
    eng::test::TempDir dir;
    const std::vector<int32_t> ids = {308, 328, 338, 309, 337};
    LoadRowsMadeByTheTool(dir, ids);
    struct Case {
        int32_t id;
        bool enters;
    } cases[] = {{308, false}, {328, false}, {338, false}, {309, true}, {337, true}};
    for (const char* group : {"1", "2"}) {
        for (int32_t id : ids) {
            // The second round parses the same ids again with group 2, which changes the group of
            // rows already in the store. All rows are updated before any is checked.
            Config::ParseConfigsString(StatsLine(id, "unit", group), false);
        }
        for (const Case& c : cases) {
            const auto row = Config::GetItem(c.id);
            ASSERT_NE(row, nullptr) << c.id;
            EXPECT_EQ(row->m_data.strName, "unit") << "the tool's row: " << c.id;
            EXPECT_EQ(EntityManager::CanEnterBunker(row.get()), c.enters && group[0] == '1')
                << c.id << " of group " << group;
        }
    }
    EXPECT_FALSE(EntityManager::CanEnterBunker(nullptr)) << "no row enters nothing";
}

// Both conditions are needed: 6001 is a hero id of another group, 301 has group 9 but is no hero
// id, and 6902 has no row loaded at all and still has to answer false.
TEST_F(EntityManagerTest, BabyHeroesAreHeroIdsOfGroupNine) {
    eng::test::TempDir dir;
    LoadRowsMadeByTheTool(dir, {6901, 6001, 301});
    Config::ParseConfigsString(
        StatsLine(6901, "unit", "9") + "\n" + StatsLine(6001, "unit", "6") + "\n" + StatsLine(301, "unit", "9"), false);
    struct Case {
        int32_t id;
        bool baby;
    } cases[] = {{6901, true}, {6001, false}, {301, false}, {6902, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(EntityManager::IsHeroBaby(c.id), c.baby) << c.id;
    }
}

TEST_F(EntityManagerTest, ANewManagerIsEmptyWithEveryFlagOff) {
    const EntityManager m;
    EXPECT_TRUE(m.m_dictSpace.empty());
    EXPECT_TRUE(m.m_dictBuildings.empty());
    EXPECT_TRUE(m.m_dictBuildingsTower.empty());
    EXPECT_TRUE(m.m_dictBuildingsMain.empty());
    EXPECT_TRUE(m.m_dictBuildingsStorage.empty());
    EXPECT_TRUE(m.m_arrUnits.empty());
    EXPECT_TRUE(m.m_arrRetreatUnits.empty());
    EXPECT_TRUE(m.m_arrBuildingIds.empty());
    EXPECT_TRUE(m.m_arrHeroes.empty());
    EXPECT_TRUE(m.m_arrDeadHeros.empty());
    EXPECT_TRUE(m.m_waitRemoved.empty());
    EXPECT_FALSE(m.IsNurfEnemy);
    EXPECT_EQ(m.DefendUnitCount, 0);
    EXPECT_EQ(m.GetBaseCenter(), nullptr);
    EXPECT_FALSE(m.IsOrderBlocked());
    EXPECT_FALSE(m.IsFindTargetBlocked());
    EXPECT_FALSE(m.IsPointOrdersBlocked());
    EXPECT_FALSE(m.IsSelectBlocked());
    EXPECT_FALSE(m.IsAttackingBuildingBlocked());
    // With nothing stored, the first id handed out is 1 for buildings and units alike, which
    // leaves 0 free to mean nobody.
    EXPECT_EQ(m.GetNextId(false), 1u);
    EXPECT_EQ(m.GetNextId(true), 1u);
    EXPECT_EQ(m.GetBuilding(1), nullptr);
    EXPECT_EQ(m.GetUnit(1, false), nullptr);

    // These entries pin the order of the tables, not just their content. Eight entries, index 0 to
    // 7, come before the second ring.
    EXPECT_EQ(EntityManager::SEARCH_PATTERN.front(), std::make_pair(0, -1));
    EXPECT_EQ(EntityManager::SEARCH_PATTERN[8], std::make_pair(0, -2)) << "the second ring starts straight up";
    EXPECT_EQ(EntityManager::SEARCH_PATTERN.back(), std::make_pair(-2, 2));
    EXPECT_EQ(EntityManager::DIRECTIONS[2], std::make_pair(-1, -1));
}

// Counting starts at the smallest id present, not at 1: {5, 6} gives 7 although 1 to 4 are free.
// The order of insertion does not matter, as {4, 2, 1} gives 3 just like {1, 2, 4}.
TEST_F(EntityManagerTest, NextIdIsTheFirstGapAboveTheSmallestId) {
    struct Case {
        std::vector<uint32_t> ids;
        uint32_t building;  // next id when these are building ids
        uint32_t unit;      // next id when these are unit ids (which may repeat)
    } cases[] = {
        {{}, 1, 1},        {{1, 2, 4}, 3, 3}, {{1, 2, 3}, 4, 4}, {{5, 6}, 7, 7},
        {{4, 2, 1}, 3, 3}, {{9}, 10, 10},     {{3, 3, 4}, 5, 4},  // a map keeps one building of an id
    };
    for (const Case& c : cases) {
        EntityManager m;
        CallLog log;
        for (uint32_t id : c.ids) {
            auto b = std::make_shared<RecordingBuilding>("b", log);
            b->Id = id;
            // A second building with the same id replaces the first, so {3, 3, 4} leaves the keys
            // 3 and 4 and the next building id is 5.
            m.m_dictBuildings[id] = b;
            auto u = std::make_shared<RecordingUnit>("u", log);
            u->Id = id;
            m.m_arrUnits.push_back(u);
        }
        EXPECT_EQ(m.GetNextId(false), c.building) << testing::PrintToString(c.ids);
        EXPECT_EQ(m.GetNextId(true), c.unit) << testing::PrintToString(c.ids);
    }
}

TEST_F(EntityManagerTest, LookUpsFindByIdAndSide) {
    EntityManager m;
    CallLog log;
    auto defender = std::make_shared<RecordingUnit>("d", log);
    defender->Id = 4;
    auto attacker = std::make_shared<RecordingUnit>("a", log);
    // Both sides may use the same unit id, so the id alone does not identify a unit; the side flag
    // has to pick between these two.
    attacker->Id = 4;
    attacker->IsAttacker = true;
    auto nameless = std::make_shared<RecordingUnit>("z", log);
    m.m_arrUnits = {defender, attacker, nameless};
    auto building = std::make_shared<RecordingBuilding>("b", log);
    building->Id = 12;
    m.m_dictBuildings[12] = building;

    EXPECT_EQ(m.GetUnit(4, false), defender);
    EXPECT_EQ(m.GetUnit(4, true), attacker);
    EXPECT_EQ(m.GetUnit(0, false), nullptr) << "id 0 is nobody, even with a unit of id 0";
    EXPECT_EQ(m.GetUnit(5, false), nullptr);
    EXPECT_EQ(m.GetBuilding(12), building);
    EXPECT_EQ(m.GetBuilding(13), nullptr);
    // Comparing addresses shows that the caller gets the manager's own map and not a copy.
    EXPECT_EQ(&m.GetBuildings(), &m.m_dictBuildings);
    EXPECT_EQ(m.GetUnits().size(), 3u);
}

// A manager with two buildings, a defender, a retreated unit, a dead one, a hero and a hero
// waiting to revive; every entity writes its calls into `log`.
struct Field {
    explicit Field(CallLog& log) {
        // The ids are listed as 2, 1, 3 on purpose: a walk in key order would give b1 first, a
        // walk along the id list gives b2 first.
        for (uint32_t id : {2u, 1u, 3u}) {
            auto b = std::make_shared<RecordingBuilding>("b" + std::to_string(id), log);
            b->Id = id;
            b->Type = 20;
            b->IsAttached = true;
            b->IsPlaced = id != 3;  // b3 is not placed
            m.m_dictBuildings[id] = b;
            m.m_arrBuildingIds.push_back(id);
        }
        m.m_arrBuildingIds.push_back(9);  // an id whose building is gone
        // Each of u2, u3 and u4 differs from u1 in one flag, so a missing check in the ticks shows
        // up as one extra name in the log. The push order fixes the indexes other tests use: u2 is
        // at 1, u3 at 2.
        const auto unit = [&](const char* name, bool dead, bool retreated, bool attached) {
            auto u = std::make_shared<RecordingUnit>(name, log);
            u->Type = 302;
            u->IsDead = dead;
            u->IsRetreated = retreated;
            u->IsAttached = attached;
            m.m_arrUnits.push_back(u);
        };
        unit("u1", false, false, true);
        unit("u2", false, true, true);
        unit("u3", true, false, true);
        unit("u4", false, false, false);
        auto hero = std::make_shared<RecordingHero>("h1", log);
        hero->Type = 6001;
        hero->IsAttached = true;
        m.m_arrHeroes.push_back(hero);
        auto waiting = std::make_shared<RecordingHero>("h2", log);
        waiting->Type = 6002;
        waiting->ReliveCd = 5;
        m.m_arrDeadHeros.push_back(waiting);
    }
    EntityManager m;
};

TEST_F(EntityManagerTest, TheTicksWalkWhatIsInPlayInTheirOrder) {
    CallLog log;
    Field f(log);
    f.m.Tick(1.5f);
    const std::string t = std::to_string(1.5f);
    EXPECT_EQ(log, (CallLog{"b2 Tick " + t, "b1 Tick " + t, "u1 Tick " + t, "h1 Tick " + t}))
        << "buildings by the id list, then live units, then heroes; dead heroes only tick in build mode";

    // The fast tick walks in a different order from the slow one: units and heroes first,
    // buildings last. Clearing the log keeps the two apart.
    log.clear();
    f.m.TickFast(0.25f);
    EXPECT_EQ(log, (CallLog{"u1 TickFast", "h1 TickFast", "b2 TickFast", "b1 TickFast"}));
    EXPECT_EQ(f.m.m_arrDeadHeros.size(), 1u) << "a countdown above 0 keeps the hero waiting";

    EntityManager empty;
    empty.Tick(1);
    empty.TickFast(0.1f);
    EXPECT_TRUE(empty.GetUnits().empty()) << "the empty manager walks nothing";
}

TEST_F(EntityManagerTest, RemovedEntitiesLeaveAtTheStartOfTheNextFrameTick) {
    CallLog log;
    Field f(log);
    // The pointers are taken before the tick because it moves these entities between lists, after
    // which the old indexes no longer lead to them.
    auto hero = f.m.m_arrHeroes[0];
    hero->Level = 2;
    hero->ItemConfig = std::make_shared<Item>();
    // Repair times are listed by level starting at 1, so level 2 reads the second entry and gives
    // 60.
    hero->ItemConfig->repairTime = {30, 60};
    auto retreated = f.m.m_arrUnits[1];
    auto dead = f.m.m_arrUnits[2];
    auto revived = f.m.m_arrDeadHeros[0];
    revived->ReliveCd = 0;
    f.m.m_waitRemoved = {f.m.GetBuilding(1), retreated, dead, hero};

    // A step of 0 lets the removals run without using up any time, so the countdown set for the
    // removed hero can be compared with exactly 60.
    f.m.TickFast(0);
    EXPECT_EQ(log, (CallLog{"b1 Detach", "b1 Release", "u2 Detach", "u3 Detach", "u3 Release", "h1 Detach",
                            "u1 TickFast", "b2 TickFast"}))
        << "the revived hero is back but not attached; the removed hero waits";
    EXPECT_TRUE(f.m.m_waitRemoved.empty());
    EXPECT_EQ(f.m.GetBuilding(1), nullptr);
    // Only the removed building's id goes. The stale 9 stays in the list, so walks along it must
    // go on coping with ids that have no building.
    EXPECT_EQ(f.m.m_arrBuildingIds, (std::vector<uint32_t>{2, 3, 9}));
    EXPECT_EQ(f.m.m_arrRetreatUnits, (std::vector<std::shared_ptr<MilitaryUnit>>{retreated}));
    EXPECT_EQ(f.m.GetUnits().size(), 2u);
    EXPECT_EQ(f.m.m_arrHeroes, (std::vector<std::shared_ptr<Hero>>{revived}));
    EXPECT_EQ(f.m.m_arrDeadHeros, (std::vector<std::shared_ptr<Hero>>{hero}));
    EXPECT_EQ(hero->ReliveCd, 60) << "the repair time of its level";
}

}  // namespace
}  // namespace wendle::legacy::test
