// The client program's start-up reads of its files: the game property file of the config package
// (a damaged one stops the start) and the shipped legacy text tables (read only as bounded regular files).
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <utility>

#include <gtest/gtest.h>

#include "base/map/BaseMap.h"
#include "base/map/MapDefine.h"
#include "config/ConfigConst.h"
#include "config/items/ItemLookups.h"
#include "config/legacy/Data.h"
#include "config/legacy/Language.h"
#include "ConfigStartup.h"
#include "ecs/factory/PListSpriteConst.h"
#include "engine/scene/SceneObject.h"
#include "LegacyTexts.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EngineHarness.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

// Missing parent folders are made first, and an existing file is replaced whole, which lets a case
// overwrite one file of a copied package. The stream is a temporary, so the file is closed and
// complete when this returns.
void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A file that cannot be opened reads as an empty string, so a caller that needs the content has to
// check the size itself.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts the keys of the language table the program itself uses, not of a copy made by the test; a
// table that gives no keys counts as 0.
size_t Texts() {
    std::vector<std::string> keys;
    return wendle::Language::m_langDict().getKeys(keys) ? keys.size() : 0;
}

// A legacy text table holding `n` texts.
std::string Table(int n) {
    // A header row comes first and each row below it has a key of its own, so the number of texts
    // equals n: Table(2) holds k0 and k1.
    std::string t = "\"type\",\"key\",\"en\"\n";
    for (int i = 0; i < n; ++i) {
        t += "\"string\",\"k" + std::to_string(i) + "\",\"v\"\n";
    }
    return t;
}

TEST(StartupFilesTest, ADamagedGamePropertyFileStopsTheStartWithItsReason) {
    const fs::path built = fs::path(eng::test::BuildDir()) / "testdata" / "config";
    const fs::path relative = fs::path("Assets") / "ArtResources" / "Configs" / "battle" / "game.bytes";
    const std::string good = ReadFile(built / relative);
    ASSERT_GT(good.size(), 40u) << "the test package holds a protected game property file";
    // Each case replaces the bytes of one file and leaves the rest of the package whole, so the
    // outcome hangs on that file alone. An empty file still lets the start go on, with a warning,
    // but a file of three bytes stops it. The changed byte has its lowest bit flipped, so it
    // surely differs while the length stays the same.
    struct Case {
        const char* what;
        std::string bytes;
        bool loads;
        const char* says;  // in what the start prints
    } cases[] = {
        {"the file as packed", good, true, "item records"},
        {"one byte short", good.substr(0, good.size() - 1), false, "digest does not match"},
        {"cut inside the digest", good.substr(0, 20), false, "digest does not match"},
        {"a byte changed", good.substr(0, 60) + static_cast<char>(good[60] ^ 1) + good.substr(61), false,
         "digest does not match"},
        {"empty: nothing to load, and a warning", "", true, "the file is empty"},
        {"cut inside the mark", good.substr(0, 3), false, "game property file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::test::TempDir dir;
        // Every case damages a fresh copy, so the built package stays as it is for the next case
        // and for other tests.
        fs::copy(built, dir.path(), fs::copy_options::recursive);
        Write(fs::path(dir.path()) / relative, c.bytes);
        eng::test::EngineHarness h;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const bool loaded = wendle::app::LoadConfigPackage(h.GetEngine(), dir.path());
        // Both streams are joined because a case does not say which one its message goes to. The
        // captures end before the checks, as a failure printed during a capture would be swallowed
        // with the rest.
        const std::string said = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
        EXPECT_EQ(loaded, c.loads) << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
    }
}

TEST(StartupFilesTest, LegacyTablesAreReadOnlyAsBoundedRegularFilesInTheirFolder) {
    const std::string name = std::string(wendle::Language::kLanguageFile);
    // make is a plain function pointer, so its lambdas can capture nothing; the two folders and
    // the table's relative name come in as arguments.
    struct Case {
        const char* what;
        void (*make)(const fs::path& dir, const fs::path& outside, const std::string& name);
        size_t texts;
    } cases[] = {
        {"a plain table", [](const fs::path& d, const fs::path&, const std::string& n) { Write(d / n, Table(3)); }, 3},
        {"none", [](const fs::path&, const fs::path&, const std::string&) {}, 0},
        {"a link to a table elsewhere",
         [](const fs::path& d, const fs::path& o, const std::string& n) {
             // The link leads to a good table of 3 texts, so a count of 0 comes from the link
             // being refused and not from what the file holds.
             Write(o / "table.txt", Table(3));
             fs::create_directories((d / n).parent_path());
             fs::create_symlink(o / "table.txt", d / n);
         },
         0},
        {"a folder that is a link",
         [](const fs::path& d, const fs::path& o, const std::string& n) {
             // Here the table is a regular file and the link is the folder above it. Looking only
             // at the last part of the path would let this one through.
             Write(o / fs::path(n).filename(), Table(3));
             fs::create_directories(d);
             fs::create_directory_symlink(o, d / fs::path(n).parent_path());
         },
         0},
        {"a FIFO, never waited on",
         [](const fs::path& d, const fs::path&, const std::string& n) {
             // Opening a FIFO for reading normally blocks until something opens it for writing,
             // and nothing does here. A loader that simply opened the file would hang the test
             // instead of failing it.
             fs::create_directories((d / n).parent_path());
             ASSERT_EQ(::mkfifo((d / n).c_str(), 0600), 0);
         },
         0},
        {"a table past the size bound",
         [](const fs::path& d, const fs::path&, const std::string& n) {
             std::string big = Table(3);
             // Line ends fill the table up to one byte past the bound. The three rows in front are
             // good, so only the size can be the reason for 0 texts.
             big.resize(wendle::app::LegacyTextSettings{}.maxFileBytes + 1, '\n');
             Write(d / n, big);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::test::TempDir dir;
        eng::test::TempDir outside;
        c.make(dir.path(), outside.path(), name);
        eng::test::EngineHarness h;
        testing::internal::CaptureStdout();
        wendle::app::LoadLegacyTexts(dir.path());
        (void)testing::internal::GetCapturedStdout();
        // The first case ends with 3 texts and the next expects 0 with no file there, so texts
        // from an earlier load must not stay behind.
        EXPECT_EQ(Texts(), c.texts);
    }
}

TEST(StartupFilesTest, AShippedFileIsJoinedBelowItsFolderAndBoundedBySize) {
    eng::test::TempDir dir;
    Write(fs::path(dir.path()) / "config" / "eight.txt", "12345678");
    Write(fs::path(dir.path()) / "config" / "nine.txt", "123456789");
    fs::create_directories(fs::path(dir.path()) / "config" / "folder");
    // The bound is 8 bytes and includes its own value: the file of 8 bytes is read, the one of 9
    // is refused.
    const wendle::app::LegacyTextSettings small{8};
    // A missing file gives nothing and logs no error, while the other refusals each log one. A
    // path with ".." is refused for its form, even when it leads back to a file that could be
    // read, as config/../config/eight.txt does; an absolute path is refused too.
    struct Case {
        const char* path;
        bool read;
        bool logged;  // an error line says why it was not read
    } cases[] = {
        {"config/eight.txt", true, false},           {"config/nine.txt", false, true},
        {"config/missing.txt", false, false},        {"config/folder", false, true},
        {"../config/eight.txt", false, true},        {"/etc/hostname", false, true},
        {"config/../config/eight.txt", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        eng::test::EngineHarness h;
        // The capture is made anew for each path, so the count below is that of a single read.
        eng::test::LogCapture log;
        const auto bytes = wendle::app::ReadShippedFile(dir.path(), c.path, small);
        EXPECT_EQ(bytes.has_value(), c.read);
        if (bytes) {
            EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "12345678");
        }
        EXPECT_EQ(log.Count(eng::LogType::Error), c.logged ? 1u : 0u);
    }
}

TEST(StartupFilesTest, TheItemLookUpsReadTheTurretOfTheShownMap) {
    eng::test::TempDir dir;
    eng::test::EngineHarness h;
    testing::internal::CaptureStdout();
    wendle::app::LoadLegacyTexts(dir.path());
    (void)testing::internal::GetCapturedStdout();
    // The reference is taken before there is a map and used until after the map is gone. The
    // look-up must therefore ask for the shown map at each call and not keep one.
    wendle::ItemLookups& lookups = wendle::ItemLookups::Current();
    using Turret = std::pair<int32_t, int32_t>;
    EXPECT_EQ(lookups.GetTurretUnitIdByBuildingId(60), (Turret{0, 0})) << "no map";

    auto player = std::make_shared<wendle::CJsonPlayer>();
    auto turret = std::make_shared<wendle::CJsonTurrets>();
    // The turret's own id and its building's id differ on purpose: the look-up goes by building_id
    // 60, and the pair it returns is previous_type and previous_level, here 310 and 2.
    turret->id = 1;
    turret->building_id = 60;
    turret->previous_type = 310;
    turret->previous_level = 2;
    player->turrets.InsertOrAssign(1, turret);
    auto map = std::make_shared<wendle::BaseMap>();
    map->SetPlayer(player);
    auto* root = eng::SceneObject::Create("MapDefine")->AddComponent<wendle::MapDefine>();
    root->EnterMap(map, map, true, nullptr);
    EXPECT_EQ(lookups.GetTurretUnitIdByBuildingId(60), (Turret{310, 2}));
    // Building 61 has no turret record, yet with a map shown the answer is a usable default and
    // not the pair of zeros that stands for no map.
    EXPECT_EQ(lookups.GetTurretUnitIdByBuildingId(61), (Turret{350, 1})) << "the map's default";
    root->Dispose();
    // Once the map is disposed of, building 60 gives zeros again, although the player and its
    // turret record are still alive in this test.
    EXPECT_EQ(lookups.GetTurretUnitIdByBuildingId(60), (Turret{0, 0}));
}

// A destroyed building leaves the sheets' ruin sprite of its kind; a ruin of the empty name asked the
// package for a picture of no name.
TEST(StartupFilesTest, TheItemLookUpsGiveTheSheetsRuinSprites) {
    eng::test::TempDir dir;
    eng::test::EngineHarness h;
    testing::internal::CaptureStdout();
    wendle::app::LoadLegacyTexts(dir.path());
    (void)testing::internal::GetCapturedStdout();
    const wendle::PListSpriteConst::Keys& keys = wendle::PListSpriteConst::Const();
    struct Case {
        int32_t itemId;
        int32_t sprite;
    };
    // Several items can share one ruin: 10 and 5 both take the second, while 17 takes the first
    // and 14 the third.
    const Case cases[] = {{14, keys.building_destroyed_3},
                          {17, keys.building_destroyed_1},
                          {10, keys.building_destroyed_2},
                          {5, keys.building_destroyed_2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemId);
        const wendle::DestroyState ruin = wendle::ConfigConst::GetDestroyStateKey(c.itemId);
        EXPECT_TRUE(ruin.hasOverlay);
        EXPECT_EQ(ruin.spriteKey, c.sprite);
        // The expected keys come from the program's own table, so the comparison above would also
        // pass if both sides were 0; this rules that out.
        EXPECT_NE(ruin.spriteKey, 0);
    }
    // The argument here is the number of the ruin, not an item id, and a number without a sprite
    // gives 0.
    EXPECT_EQ(wendle::ItemLookups::Current().GetBuildingDestroyedSprite(4), 0) << "no fourth ruin";
}

}  // namespace
