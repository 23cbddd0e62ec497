// The table registry and the login load: pauses, version, raw assets, first-use parsing, failures.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "config/ConfigTableTypes.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "ConfigTestSupport.h"
#include "ConfigTestTables.gen.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/DirectoryPackage.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/routine/RoutineRunner.h"
#include "support/EngineHarness.h"
#include "support/TestPaths.h"

namespace {

using wendle::ConfigTableType;
using wendle::ConfigTableTypes;
using wendle::JCManager;
namespace t = wendle::test;

// Follows JCManager from its registry of tables to parsed tables, using packages built in memory
// and, at the end, one built on disk. LoadAllConfig runs as a routine: it waits for the bundle
// request, takes the version, parses the core tables with pauses between frames, and keeps the
// other assets raw until GetConfig first asks for them. The fixture puts counting test classes
// under the registry's class names before it creates the manager, since a manager resolves those
// names when it is made. Most tests then change one condition, such as the time budget, a missing
// class, damaged bytes or a removed package.
constexpr const char* kCore[] = {
    "building",        "effect", "hero", "hero_exp", "hero_pack", "hero_star", "herocard", "medal", "medaltrain",
    "non_combat_buff", "normal", "prop", "quest",    "shop",      "sound",     "unit",     "weapon"};

// For "unit" this gives Assets/ArtResources/Configs/JsonConfig/unit.json. The version asset has no
// ending, so Package builds its path by hand.
std::string Location(const std::string& name) { return std::string(wendle::kConfigAssetFolder) + name + ".json"; }

// A document for table `name` holding one row with `id`.
std::string Doc(const std::string& name, int id = 1) {
    // Three tables do not have the usual map from id to row: hero_exp is a list of numbers,
    // hero_pack is stored under the key "exp", and normal is a single record. The id argument has
    // no effect on them.
    if (name == "hero_exp") {
        return R"({"hero_exp":[0,100,250]})";
    }
    if (name == "hero_pack") {
        return R"({"exp":{"id":1,"name":"pack"}})";
    }
    if (name == "normal") {
        return R"({"normal":{"id":1,"name":"constants"}})";
    }
    // Doc("unit", 2) gives {"unit":{"2":{"id":2,"name":"unit"}}}, so a test can tell by the id
    // which of two documents was used.
    return "{\"" + name + "\":{\"" + std::to_string(id) + "\":{\"id\":" + std::to_string(id) + ",\"name\":\"" + name +
           "\"}}}";
}

// Puts the test tables under the registry's class names (the test registry, generated from the
// test schema); the harness's reset of the global state puts the table back as the program
// enters it.
class TableStandIns {
public:
    TableStandIns() { t::RegisterConfigTestTables(); }
    /// Takes a name out of the table (as if its class were never written).
    void Drop(const std::string& fullName) { ConfigTableTypes::Unregister(fullName); }
};

class JCManagerTest : public ::testing::Test {
protected:
    // The members are complete before this body runs, so the manager made here already finds the
    // test classes.
    JCManagerTest() { Fresh(); }

    // A new manager that resolves the registry through the entries made so far.
    void Fresh() {
        // A test that drops a class name has to call this afterwards, because the existing manager
        // has already resolved its classes. The pointer must be taken anew, as the old one refers
        // to a destroyed manager.
        JCManager::DestroyInstance();
        mgr = JCManager::Instance();
    }
    // A package whose config bundle holds the 17 core tables, "version", and `extra` tables.
    eng::MemoryPackage& Package(const std::vector<std::string>& extra = {"treasure_hunt", "bullet"}) {
        // Tests remove the package by this name to make its request invalid, so the name must
        // match theirs.
        auto pkg = std::make_unique<eng::MemoryPackage>("DefaultPackage");
        for (const char* name : kCore) {
            pkg->Add("jsonconfig", Location(name), JCManager::EncodeAsset(Doc(name)));
        }
        // The version is stored as plain text, not encoded like the tables. The spaces and the
        // line end are there to show that they are trimmed: ConfigVersion becomes "1.2.3".
        pkg->Add("jsonconfig", std::string(wendle::kConfigAssetFolder) + "version", " 1.2.3 \n");
        for (const auto& name : extra) {
            pkg->Add("jsonconfig", Location(name), JCManager::EncodeAsset(Doc(name)));
        }
        // The asset system takes over the package and hands back a base pointer. The cast holds
        // because the object was created as a MemoryPackage just above, and the reference is good
        // only until the package is removed.
        return *static_cast<eng::MemoryPackage*>(h.GetEngine().Get<eng::AssetSystem>().AddPackage(std::move(pkg)));
    }
    // Starts the load and runs frames until it completes; the number of frames it took.
    int Load(eng::Package& pkg, int maxFrames = 20) {
        // Start already runs the routine up to its first pause, so work done there is not part of
        // the returned frame count. The limit keeps a load that never completes from hanging the
        // test.
        runner.Start(mgr->LoadAllConfig(&pkg));
        int frames = 0;
        while (!mgr->LoadCompleted && frames < maxFrames) {
            h.Frame();
            ++frames;
        }
        return frames;
    }

    // The harness is declared first because the debug switch and the runner below both need its
    // engine.
    eng::test::EngineHarness h;
    TableStandIns standIns;
    wendle::test::DebugSwitchOn debug;  // the config layer writes its errors only in debug mode
    eng::RoutineRunner& runner = h.GetEngine().Get<eng::RoutineRunner>();
    JCManager* mgr = nullptr;
};

TEST(ConfigRegistryTest, HoldsTheTablesWithUniqueKeysAndClassesAndSeventeenCoreOnes) {
    auto rows = JCManager::CfgTypes();
    // The number is fixed on purpose, so adding or removing a registry row needs a change here as
    // well.
    EXPECT_EQ(rows.size(), 113u);
    std::set<std::string_view> keys, classes, shortNames, core;
    for (const auto& row : rows) {
        EXPECT_TRUE(keys.insert(row.key).second) << row.key;
        EXPECT_TRUE(classes.insert(row.className).second) << row.className;
        std::string_view cls = row.className;
        // "Halvane.JCHero" is cut to "JCHero". For a name without a dot, rfind returns npos,
        // adding 1 wraps to 0, and the whole name is used.
        EXPECT_TRUE(shortNames.insert(cls.substr(cls.rfind('.') + 1)).second) << cls;
        EXPECT_TRUE(cls.starts_with("JC") || cls.starts_with("Halvane.JC")) << cls;
        if (row.core) {
            core.insert(row.key);
        }
        EXPECT_EQ(JCManager::IsCoreTable(row.key), row.core) << row.key;
    }
    // Both sides are sets, so the order of the names in kCore does not matter here, only which
    // ones there are.
    EXPECT_EQ(core, std::set<std::string_view>(std::begin(kCore), std::end(kCore)));
    EXPECT_FALSE(JCManager::IsCoreTable("version"));
}

TEST(ConfigRegistryTest, PathConstantsNameAssetsOfTheConfigFolder) {
    using P = wendle::JsonConfigPath;
    EXPECT_EQ(wendle::kConfigAssetFolder, "Assets/ArtResources/Configs/JsonConfig/");
    EXPECT_EQ(P::JCRootPath, "Assets/ArtResources/Configs/JsonConfig/building.json");
    EXPECT_EQ(P::JCRootPath, P::JCBuilding);
    for (std::string_view path : {P::JCBullet, P::JCEffect, P::JCActive, P::JCNameCN, P::JCAllianceWorShip}) {
        EXPECT_TRUE(path.starts_with(wendle::kConfigAssetFolder)) << path;
        EXPECT_TRUE(path.ends_with(".json")) << path;
    }
    // A constant's name need not match its file: JCEffect leads to art_resource.json.
    EXPECT_EQ(P::JCEffect, Location("art_resource"));
    EXPECT_EQ(P::JCNameUS, Location("name_en_US"));
}

TEST(ConfigTableTypesTest, ReplacingAnEntrysClassKeepsTheTypeLookUpOfAnotherEntryOfItsOldType) {
    // A bare entry with a name and a type is enough here, because only the two look-ups are tested
    // and nothing is parsed.
    auto entry = [](const char* name, std::type_index type) {
        ConfigTableType t;
        t.fullName = name;
        t.type = type;
        return t;
    };
    ConfigTableTypes::Register(entry("Test.First", typeid(int)));
    ConfigTableTypes::Register(entry("Test.Second", typeid(int)));
    // Both entries had the type int until now. After this call int must lead to Test.Second and
    // double to Test.First; simply erasing the int look-up along with the old class would lose
    // Test.Second.
    ConfigTableTypes::Register(entry("Test.First", typeid(double)));
    const ConfigTableType* byInt = ConfigTableTypes::Find(typeid(int));
    const ConfigTableType* byDouble = ConfigTableTypes::Find(typeid(double));
    // The fallback text avoids reading through a null pointer, so a lost entry shows up as a
    // readable mismatch.
    EXPECT_EQ(byInt ? byInt->fullName : "<none>", "Test.Second");
    EXPECT_EQ(byDouble ? byDouble->fullName : "<none>", "Test.First");
    // The entries are global and this test has no harness to reset them, so it takes them out
    // itself. It also shows that removing a name removes the look-up by type.
    ConfigTableTypes::Unregister("Test.First");
    ConfigTableTypes::Unregister("Test.Second");
    EXPECT_FALSE(ConfigTableTypes::Find(typeid(int)));
    EXPECT_FALSE(ConfigTableTypes::Find(typeid(double)));
}

TEST(ConfigTableRegistrationTest, DeclaredTablesAreEnteredUnderTheRegistryNamesOfTheirKeys) {
    struct Case {
        std::type_index type;
        std::string_view key;   // as declared in the test schema
        std::string_view name;  // as declared in the test schema
    };
    const Case cases[] = {
        {typeid(t::TestCountedTreasureHunt), t::TestCountedTreasureHunt::kConfigKey,
         t::TestCountedTreasureHunt::kConfigName},
        {typeid(t::TestCountedHeroPack), t::TestCountedHeroPack::kConfigKey, t::TestCountedHeroPack::kConfigName},
        {typeid(t::TestCountedBuilding), t::TestCountedBuilding::kConfigKey, t::TestCountedBuilding::kConfigName},
    };
    // The game's registration never enters a test table.
    wendle::RegisterConfigTables();
    // This has to run before the test registration below, which enters these very types.
    for (const Case& c : cases) {
        EXPECT_EQ(ConfigTableTypes::Find(c.type), nullptr) << c.name;
    }
    TableStandIns standIns;  // the test registration
    for (const Case& c : cases) {
        const ConfigTableType* entry = ConfigTableTypes::Find(c.name);
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(entry->type, c.type) << c.name;
        // The look-ups by name and by type must lead to the same entry, not to two equal ones.
        EXPECT_EQ(ConfigTableTypes::Find(c.type), entry) << c.name;
        // The declared key is the registry's key of that class name, so the table loads under it.
        auto rows = JCManager::CfgTypes();
        auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.className == c.name; });
        ASSERT_NE(row, rows.end()) << c.name;
        EXPECT_EQ(row->key, c.key) << c.name;
    }
}

TEST_F(JCManagerTest, RowsWithoutAClassAreLoggedAndLeftOut) {
    // The capture starts before Fresh because the missing class is reported while the new manager
    // is being made.
    eng::test::LogCapture log;
    standIns.Drop("Halvane.JCTreasureHunt");
    Fresh();
    EXPECT_TRUE(log.Contains("[_AddConfigTypes]:treasure_hunt"));
    EXPECT_FALSE(log.Contains("[_AddConfigTypes]:building"));
}

TEST_F(JCManagerTest, LoadPausesAfterEveryEighthCoreTableAndEndsCompleted) {
    eng::MemoryPackage& pkg = Package();
    pkg.SetLoadFrames(0);  // the request completes at once; only the pauses take frames
    eng::test::LogCapture log;
    runner.Start(mgr->LoadAllConfig(&pkg));
    // The first sample is taken before a frame has run and is already 8, as Start runs to the
    // first pause. The next two frames add the second eight and then the one table left over.
    std::vector<size_t> parsed{mgr->ParsedCount()};
    EXPECT_FALSE(mgr->LoadCompleted);
    for (int frame = 0; frame < 3 && !mgr->LoadCompleted; ++frame) {
        h.Frame();
        parsed.push_back(mgr->ParsedCount());
    }
    EXPECT_EQ(parsed, (std::vector<size_t>{8, 16, 17})) << "two pauses: after the 8th and the 16th core table";
    EXPECT_TRUE(mgr->LoadCompleted);
    EXPECT_TRUE(log.Contains("******1:加载Json配置成功"));
    // The two raw assets are the extra tables treasure_hunt and bullet; neither the version nor
    // the parsed core tables are counted.
    EXPECT_EQ(mgr->RawCount(), 2u);
    EXPECT_TRUE(mgr->RawAsset("treasure_hunt"));
    EXPECT_FALSE(mgr->RawAsset("building")) << "a parsed core table keeps no raw asset";
    EXPECT_FALSE(mgr->RawAsset("version"));
    EXPECT_EQ(mgr->ConfigVersion, "1.2.3");
    EXPECT_EQ(log.Count(eng::LogType::Error), 0u);
}

// A clock that moves on each time it is read, as if each step of the load took `step` seconds.
class BusyTimeSource final : public eng::TimeSource {
public:
    explicit BusyTimeSource(double step) : step_(step) {}
    // Reading the clock is what moves it, so the member is mutable. With a step of 0.001 seconds,
    // about eight reads use up a budget of 8 ms, whatever the speed of the machine.
    [[nodiscard]] double RealSeconds() const override { return now_ += step_; }
    [[nodiscard]] int64_t WallUtcMicros() const override { return static_cast<int64_t>(now_ * 1e6); }

private:
    double step_;
    mutable double now_ = 0;
};

TEST_F(JCManagerTest, LoadPausesWhenTheFrameBudgetIsSpentAlsoWithinATable) {
    // A building table of many rows; each look at the clock finds a millisecond gone.
    std::string building = R"({"building":{)";
    // The rows are written with ids from 1 to 400 in ascending order, which the check by position
    // further down relies on. The comma goes before a row, so the first row has none.
    for (int id = 1; id <= 400; ++id) {
        building +=
            (id > 1 ? ",\"" : "\"") + std::to_string(id) + "\":{\"id\":" + std::to_string(id) + ",\"name\":\"b\"}";
    }
    building += "}}";
    struct Case {
        double budgetMs;
        bool spread;  // whether the load spreads over more frames than the eighth-table pauses
    } cases[] = {{8, true}, {0, false}};
    for (const Case& c : cases) {
        // The settings below belong to one manager and the parsed count has to start at 0, so each
        // case gets a new manager before they are set.
        Fresh();
        h.GetEngine().GetClock().SetSource(std::make_shared<BusyTimeSource>(0.001));
        mgr->SetLoadSettings(wendle::ConfigLoadSettings{c.budgetMs});
        // Both packages stay in the same asset system, so the budget is made part of the name to
        // keep them apart.
        auto pkg = std::make_unique<eng::MemoryPackage>("Budget" + std::to_string(c.budgetMs));
        pkg->SetLoadFrames(0);
        for (const char* name : kCore) {
            // Turning one side into a std::string compares the text. Two plain character pointers
            // would compare addresses.
            pkg->Add("jsonconfig", Location(name),
                     JCManager::EncodeAsset(name == std::string("building") ? building : Doc(name)));
        }
        eng::Package* added = h.GetEngine().Get<eng::AssetSystem>().AddPackage(std::move(pkg));
        eng::test::LogCapture log;
        runner.Start(mgr->LoadAllConfig(added));
        std::vector<size_t> parsed{mgr->ParsedCount()};
        for (int frame = 0; frame < 500 && !mgr->LoadCompleted; ++frame) {
            h.Frame();
            parsed.push_back(mgr->ParsedCount());
        }
        ASSERT_TRUE(mgr->LoadCompleted) << c.budgetMs;
        EXPECT_EQ(mgr->ParsedCount(), 17u);
        EXPECT_EQ(log.Count(eng::LogType::Error), 0u);
        auto table = mgr->GetConfig<t::TestCountedBuilding>();
        ASSERT_TRUE(table);
        EXPECT_EQ(table->building.size(), 400u) << "a table read in parts has all its rows";
        // Position 399 counts from zero and is the last row, so finding id 400 there shows that no
        // row was lost or moved when reading was interrupted.
        EXPECT_EQ(table->building.At(399).second->id, 400);
        if (!c.spread) {
            // A budget of 0 means no time limit, not a pause at each look at the clock. The
            // samples are then the same as in the test without a busy clock.
            EXPECT_EQ(parsed, (std::vector<size_t>{8, 16, 17})) << "no budget: only the eighth-table pauses";
            continue;
        }
        EXPECT_GT(parsed.size(), 4u) << "the budget makes the load pause more often than the eighth-table pauses";
        // Frames in which the load ran but entered no table: a table took more than one frame.
        const auto stalled = std::adjacent_find(parsed.begin(), parsed.end());
        EXPECT_NE(stalled, parsed.end()) << "the large table spans several frames";
        // The number of parsed tables may stand still from one frame to the next, but it must not
        // fall.
        EXPECT_TRUE(std::is_sorted(parsed.begin(), parsed.end()));
    }
}

TEST_F(JCManagerTest, LoadWaitsForTheRequestBeforeSortingTheAssets) {
    eng::MemoryPackage& pkg = Package();
    pkg.SetLoadFrames(3);
    runner.Start(mgr->LoadAllConfig(&pkg));
    std::vector<size_t> parsed;
    for (int frame = 1; frame <= 5; ++frame) {
        h.Frame();
        parsed.push_back(mgr->ParsedCount());
    }
    // The request is still open after frames 1 and 2. It completes in frame 3, and the first eight
    // tables are parsed in that same frame, so waiting costs no extra one.
    EXPECT_EQ(parsed, (std::vector<size_t>{0, 0, 8, 16, 17}));
    EXPECT_TRUE(mgr->LoadCompleted);
}

TEST_F(JCManagerTest, ACoreTableWithoutAClassIsSkippedButStillCountsTowardsThePause) {
    standIns.Drop("Halvane.JCSound");
    Fresh();
    eng::MemoryPackage& pkg = Package();
    pkg.SetLoadFrames(0);
    eng::test::LogCapture log;
    // Two frames are what the full set needs too. The 16 parsed tables and the skipped one
    // together still make 17 steps towards the pauses.
    EXPECT_EQ(Load(pkg), 2);
    EXPECT_EQ(mgr->ParsedCount(), 16u);
    EXPECT_EQ(mgr->SkippedCoreCount(), 1u);
    EXPECT_FALSE(mgr->RawAsset("sound"));
    EXPECT_FALSE(log.Contains("sound")) << "skipped silently";
}

TEST_F(JCManagerTest, TheFirstOfTwoRawAssetsOfOneNameStays) {
    eng::MemoryPackage& pkg = Package({"treasure_hunt"});
    // Raw assets are kept by file name without the folder, so this asset in a subfolder collides
    // with the one already packed. Its row has id 2 and the earlier one has id 1, which tells them
    // apart below.
    pkg.Add("jsonconfig", Location("again/treasure_hunt"), JCManager::EncodeAsset(Doc("treasure_hunt", 2)));
    Load(pkg);
    auto table = mgr->GetConfig<t::TestCountedTreasureHunt>();
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->treasure_hunt.Contains(1));
    EXPECT_FALSE(table->treasure_hunt.Contains(2));
}

TEST_F(JCManagerTest, FirstGetConfigParsesOnceAndDropsTheRawAssetThenReturnsTheSameTable) {
    {
        eng::test::LogCapture log;
        EXPECT_FALSE(mgr->GetConfig<t::TestCountedTreasureHunt>()) << "nothing loaded yet";
        EXPECT_TRUE(log.Contains("Get Config null : Halvane.JCTreasureHunt"));
    }
    Load(Package());
    ASSERT_TRUE(mgr->RawAsset("treasure_hunt"));
    auto first = mgr->GetConfig<t::TestCountedTreasureHunt>();
    ASSERT_TRUE(first);
    // The counter shows how often the table was set up. It is 1 after the first call and must
    // still be 1 after the second, which proves that nothing was parsed again.
    EXPECT_EQ(first->updateCount, 1);
    EXPECT_EQ(first->ConfigName(), "TestCountedTreasureHunt");
    EXPECT_FALSE(mgr->RawAsset("treasure_hunt"));
    ASSERT_TRUE(first->treasure_hunt.Find(1));
    EXPECT_EQ((*first->treasure_hunt.Find(1))->name, "treasure_hunt");
    auto second = mgr->GetConfig<t::TestCountedTreasureHunt>();
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->updateCount, 1);
    auto core = mgr->GetConfig<t::TestCountedBuilding>();
    ASSERT_TRUE(core);
    // A core table is set up during the load, and asking for it later does not do so a second
    // time.
    EXPECT_EQ(core->updateCount, 1);
}

TEST_F(JCManagerTest, ABrokenRawAssetFailsOnceThenIsMissing) {
    eng::MemoryPackage& pkg = Package();
    // An asset added at a location already in use takes the place of the earlier one, so the
    // intact document is gone. The first 8 characters are the header; they are swapped for others
    // of the same length, and the encoded body stays as it was.
    pkg.Add("jsonconfig", Location("treasure_hunt"),
            "korquell" + JCManager::EncodeAsset(Doc("treasure_hunt")).substr(8));
    Load(pkg);
    {
        eng::test::LogCapture log;
        EXPECT_FALSE(mgr->GetConfig<t::TestCountedTreasureHunt>());
        EXPECT_TRUE(log.Contains("解密文件头部内容不正确"));
        EXPECT_TRUE(log.Contains("json text deserializeObject error : Halvane.JCTreasureHunt "));
    }
    eng::test::LogCapture log;
    // The raw asset was dropped although parsing failed. The second call therefore reports a
    // missing table instead of decoding the same bytes and failing again.
    EXPECT_FALSE(mgr->GetConfig<t::TestCountedTreasureHunt>());
    EXPECT_TRUE(log.Contains("Get Config null : Halvane.JCTreasureHunt"));
    EXPECT_TRUE(mgr->GetConfig<t::TestCountedBullet>()) << "other tables are untouched";
}

TEST_F(JCManagerTest, OneBadCoreAssetLosesOnlyItsOwnTable) {
    eng::MemoryPackage& pkg = Package();
    // These 8 characters are the header that starts an encoded asset. With it in place, the
    // damaged assets below pass the header check and fail at a later stage.
    const std::string head = JCManager::EncodeAsset("{}").substr(0, 8);
    // The cases fail at different points: an undecodable body, cut-off JSON, a document that is an
    // array, a header with nothing after it, and an empty asset. The expected log line shows which
    // point was reached.
    struct Case {
        const char* table;
        std::string bytes;
        const char* log;
    } cases[] = {
        {"hero", head + std::string(32, 'x'), "json text deserializeObject error : Halvane.JCHero "},  // bad padding
        {"unit", JCManager::EncodeAsset("{\"unit\": [1, 2"),
         "json text deserializeObject error : Halvane.JCUnit "},  // bad JSON
        {"prop", JCManager::EncodeAsset("[{\"prop\": {}}]"),
         "json text deserializeObject error : Halvane.JCProp "},  // no object
        {"shop", head, "密文不得为空"},
        {"medal", "", "Load Json Config error:Halvane.JCMedal"},
    };
    for (const auto& c : cases) {
        pkg.Add("jsonconfig", Location(c.table), c.bytes);
    }
    // A member of the wrong form costs that member only: the table is parsed without it.
    pkg.Add("jsonconfig", Location("quest"), JCManager::EncodeAsset("{\"quest\": \"rows\"}"));
    eng::test::LogCapture log;
    Load(pkg);
    EXPECT_TRUE(mgr->LoadCompleted);
    // Five tables are lost, which leaves 12. The quest table is among them, because it was parsed
    // even though its only member was left out.
    EXPECT_EQ(mgr->ParsedCount(), 17u - std::size(cases));
    for (const auto& c : cases) {
        EXPECT_TRUE(log.Contains(c.log)) << c.table;
    }
    EXPECT_TRUE(mgr->GetConfig<t::TestCountedWeapon>());
    EXPECT_FALSE(mgr->GetConfig<t::TestCountedHero>());
    auto quest = mgr->GetConfig<t::TestCountedQuest>();
    ASSERT_TRUE(quest);
    // The wrong member leaves an empty map and a warning that names it. The load does not treat
    // this as a failure of the table.
    EXPECT_TRUE(quest->quest.empty());
    EXPECT_TRUE(log.Contains("TestCountedQuest.quest: expected an object"));
    EXPECT_FALSE(log.Contains("json text deserializeObject error : Halvane.JCQuest"));
}

TEST_F(JCManagerTest, AddConfigOfACachedTableLogsAndKeepsTheCachedOne) {
    const ConfigTableType* type = ConfigTableTypes::Find("Halvane.JCBullet");
    ASSERT_TRUE(type);
    // The asset is built by hand, without a package or a request, so AddConfig is tested apart
    // from the load.
    auto asset = std::make_shared<const eng::Asset>(Location("bullet"), JCManager::EncodeAsset(Doc("bullet")));
    auto first = mgr->AddConfig(asset, *type);
    ASSERT_TRUE(first);
    eng::test::LogCapture log;
    auto second = mgr->AddConfig(asset, *type);
    ASSERT_TRUE(second);
    // The second call still parses and returns a table of its own, but the registry goes on
    // handing out the first. Code that wants the shared table has to get it through GetConfig.
    EXPECT_NE(second, first);
    EXPECT_TRUE(log.Contains("Json config have loaded : Halvane.JCBullet"));
    EXPECT_EQ(mgr->GetConfig<t::TestCountedBullet>(), first);
}

TEST_F(JCManagerTest, ReloadDropsTheOldTablesWhileHoldersKeepTheirs) {
    eng::MemoryPackage& pkg = Package();
    Load(pkg);
    // The old tables are held until the end of the test. This also keeps their addresses from
    // being reused, so the comparisons of old and new pointers mean something.
    auto old = mgr->GetConfig<t::TestCountedBuilding>();
    auto oldHero = mgr->GetConfig<t::TestCountedTreasureHunt>();
    // The Load helper stops running frames as soon as this flag is true, so the value left by the
    // first load has to be cleared.
    mgr->LoadCompleted = false;
    Load(pkg);
    auto fresh = mgr->GetConfig<t::TestCountedBuilding>();
    ASSERT_TRUE(old && fresh);
    EXPECT_NE(old, fresh);
    EXPECT_EQ(old->building.size(), 1u) << "the old table is still whole for its holder";
    EXPECT_NE(mgr->GetConfig<t::TestCountedTreasureHunt>(), oldHero);
}

TEST_F(JCManagerTest, ClearAllConfigReleasesTheRequestButKeepsTheVersion) {
    Load(Package());
    mgr->ClearAllConfig();
    EXPECT_EQ(mgr->ParsedCount(), 0u);
    EXPECT_EQ(mgr->RawCount(), 0u);
    EXPECT_EQ(mgr->ConfigVersion, "1.2.3");
    eng::test::LogCapture log;
    // Clearing drops the raw assets along with the parsed tables, so a table that was not yet
    // asked for cannot be parsed any more, even though the package is still there.
    EXPECT_FALSE(mgr->GetConfig<t::TestCountedTreasureHunt>());
    EXPECT_TRUE(log.Contains("Get Config null : Halvane.JCTreasureHunt"));
}

TEST_F(JCManagerTest, RawAssetsNeedTheirRequestToBeValid) {
    eng::MemoryPackage& pkg = Package();
    Load(pkg);
    // Removing the package makes the request invalid. A raw asset can then no longer be used,
    // while a table parsed earlier does not depend on it.
    h.GetEngine().Get<eng::AssetSystem>().RemovePackage("DefaultPackage");
    eng::test::LogCapture log;
    EXPECT_FALSE(mgr->GetConfig<t::TestCountedTreasureHunt>());
    EXPECT_TRUE(log.Contains("Get Config null : Halvane.JCTreasureHunt"));
    EXPECT_TRUE(mgr->GetConfig<t::TestCountedBuilding>()) << "parsed tables stay";
}

TEST_F(JCManagerTest, AFailedRequestEndsTheLoadWithoutReportingSuccess) {
    eng::MemoryPackage& pkg = Package();
    eng::test::LogCapture log;
    runner.Start(mgr->LoadAllConfig(&pkg));
    // The package goes away after the load has started and before a frame has run, so the routine
    // finds its request failed when it goes on.
    h.GetEngine().Get<eng::AssetSystem>().RemovePackage("DefaultPackage");
    h.RunFrames(2);
    // The load counts as completed even when it failed, so that code waiting for the flag goes on.
    // The flag alone does not say that there are tables.
    EXPECT_TRUE(mgr->LoadCompleted);
    EXPECT_EQ(mgr->ParsedCount(), 0u);
    EXPECT_FALSE(log.Contains("******1:加载Json配置成功"));
    EXPECT_TRUE(log.Contains("config bundle could not be loaded"));

    // This package exists but has no config bundle, a second way for the request to fail.
    auto empty = std::make_unique<eng::MemoryPackage>("Empty");
    eng::Package* other = h.GetEngine().Get<eng::AssetSystem>().AddPackage(std::move(empty));
    // Without clearing the log, the line from the first half would satisfy the check below.
    log.Clear();
    Load(*other);
    EXPECT_TRUE(mgr->LoadCompleted);
    EXPECT_TRUE(log.Contains("config bundle could not be loaded"));
}

TEST_F(JCManagerTest, LoadsTheBuiltTestPackage) {
    const std::string buildDir = eng::test::BuildDir();
    // The folder has to be in the build directory before the test runs; if it cannot be opened,
    // the test stops at the next line with the reason.
    auto dir = eng::DirectoryPackage::Open(buildDir + "/testdata/config");
    ASSERT_TRUE(dir) << dir.error();
    eng::Package* pkg = h.GetEngine().Get<eng::AssetSystem>().AddPackage(std::move(dir).value());
    eng::test::LogCapture log;
    Load(*pkg);
    EXPECT_TRUE(mgr->LoadCompleted);
    EXPECT_EQ(mgr->ParsedCount(), 17u);
    EXPECT_EQ(log.Count(eng::LogType::Error), 0u);
    std::ifstream versionFile(eng::test::SourceDir() + "/testdata/config/VERSION");
    std::string version;
    // Reading with >> takes one word and leaves out the white space around it, so a line end in
    // the file does not spoil the comparison with the trimmed version.
    versionFile >> version;
    EXPECT_EQ(mgr->ConfigVersion, version);
    // This table is not a core one, so the call also shows that a packed asset can be decoded and
    // parsed on first use.
    auto table = mgr->GetConfig<t::TestCountedTreasureHunt>();
    ASSERT_TRUE(table);
    EXPECT_FALSE(table->treasure_hunt.empty());
}

}  // namespace
