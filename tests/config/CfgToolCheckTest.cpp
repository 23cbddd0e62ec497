// The wendle-cfgtool check: every table of a package mapped onto its class, reported line by line, and dumped.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "config/ConfigAssetCodec.h"
#include "config/JsonConfigPath.h"
#include "support/EngineHarness.h"
#include "support/RunProgram.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

using RunResult = eng::test::ProgramResult;

// Runs the tool with standard error left out, so only its report is compared.
RunResult Check(const std::string& args) {
    return eng::test::RunProgram("'" + eng::test::BuildDir() + "/wendle-cfgtool' check " + args + " 2>/dev/null");
}

// Stores json in the encoded form the check expects, creating the folders above path first because
// an ofstream does not. The temporary stream is flushed and closed at the end of the statement,
// before the tool is run.
void WriteAsset(const fs::path& path, const std::string& json) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << wendle::ConfigAssetCodec::EncodeAsset(json);
}

TEST(CfgToolCheckTest, TheTestPackageMapsItsTablesWithClassesAndNamesTheOthers) {
    const std::string package = eng::test::BuildDir() + "/testdata/config";
    RunResult r = Check("'" + package + "'");
    EXPECT_EQ(r.status, 0) << r.output;
    // A mapped table's line gives its name, class, number of entries and outcome. The trailing
    // line break is part of the search, so "ok" must end the line and a table with warnings does
    // not match.
    for (const char* line :
         {"prop Halvane.JCProp 48 ok\n", "drop JCDrop 2 ok\n", "source Halvane.JCSource 2 ok\n",
          "building Halvane.JCBuilding 14 ok\n", "non_combat_buff Halvane.JCNonCombatBuff 3 ok\n",
          "slg_soldier Halvane.JCSlgSoldier 16 ok\n", "slg_time Halvane.JCSlgTime 2 ok\n",
          "guidestep Halvane.JCGuidePath 3 ok\n", "function Halvane.JCFunction 76 ok\n",
          "campaign_task Halvane.JCCampaignTask 2 ok\n", "battle_pass JCCampaignBattlePass 4 ok\n",
          "medal Halvane.JCMedal 3 ok\n", "union_gift JCAllianceGift 3 ok\n", "store JCStore 2 ok\n",
          "mine Halvane.JCMine 2 ok\n", "map_available Halvane.JCMapAvailable 5 ok\n",
          "activity Halvane.JCActivity 2 ok\n", "area_season Halvane.JCAreaSeason 2 ok\n",
          "lottery Halvane.JCLottery 23 ok\n", "group Halvane.JCGroup 2 ok\n",
          "treasure_hunt Halvane.JCTreasureHunt 2 ok\n", "boom_action Halvane.JCBoomAction 1 ok\n",
          "nian_beast_levelup Halvane.JCNianBeastLevelup 1 ok\n", "game (the game property file) 21 item records ok\n",
          // a picture named like a table is no table
          "Assets/AbRes/images/building.png - - no class\n"}) {
        EXPECT_NE(r.output.find(line), std::string::npos) << line << "in\n" << r.output;
    }
    EXPECT_EQ(r.output.find("version"), std::string::npos) << "the version asset is no table";
}

TEST(CfgToolCheckTest, FailuresAndWarningsOfTablesWithAClassFailTheCheck) {
    // The lines are fragments that must all occur in the report, so "source Halvane.JCSource - "
    // leaves the wording of the reason open. A warning counts as a failure: two entries, one with
    // a text id, report "2 1 warnings" and status 1, while a table without a class leaves the
    // status at 0.
    struct Case {
        const char* what;
        const char* table;
        std::string json;
        std::vector<std::string> lines;
        int status;
    } cases[] = {
        {"a clean table", "source", R"({"source":{"4":{"id":4}}})", {"source Halvane.JCSource 1 ok\n"}, 0},
        {"a member of the wrong form",
         "source",
         R"({"source":{"4":{"id":"four"},"5":{"id":5}}})",
         {"source Halvane.JCSource 2 1 warnings\n", "  JCSource.source{}.id: expected an integer\n"},
         1},
        {"no JSON object", "source", R"([1,2])", {"source Halvane.JCSource - "}, 1},
        {"a table without a class only", "not_a_table", R"({"x":1})", {"not_a_table - - no class\n"}, 0},
    };
    for (const auto& c : cases) {
        // A new folder per case keeps the report free of tables written by earlier cases.
        eng::test::TempDir dir;
        WriteAsset(fs::path(dir.path()) / (std::string(c.table) + ".json"), c.json);
        RunResult r = Check("'" + dir.path() + "'");
        EXPECT_EQ(r.status, c.status) << c.what << ":\n" << r.output;
        for (const std::string& line : c.lines) {
            EXPECT_NE(r.output.find(line), std::string::npos) << c.what << ": " << line << "in\n" << r.output;
        }
    }
    // A plain file that is no asset fails too; a link is not followed.
    eng::test::TempDir dir;
    // Valid JSON written without EncodeAsset, so the name still finds its class but the content is
    // turned down. The link drop.json leads to this same file; following it would add a line for
    // the drop table.
    std::ofstream(fs::path(dir.path()) / "prop.json") << R"({"prop":{}})";
    fs::create_symlink(fs::path(dir.path()) / "prop.json", fs::path(dir.path()) / "drop.json");
    RunResult r = Check("'" + dir.path() + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("prop Halvane.JCProp - not a config asset\n"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("drop"), std::string::npos) << r.output;
}

TEST(CfgToolCheckTest, TheGamePropertyFileIsReadAsOneAndADamagedOneFailsTheCheck) {
    std::ifstream packed(eng::test::BuildDir() + "/testdata/config/Assets/ArtResources/Configs/battle/game.bytes",
                         std::ios::binary);
    const std::string good{std::istreambuf_iterator<char>(packed), std::istreambuf_iterator<char>()};
    // An empty read would make size() - 1 below wrap round, and the cut-short case would then test
    // an empty file.
    ASSERT_GT(good.size(), 40u);
    struct Case {
        const char* what;
        std::string bytes;
        std::string line;
        int status;
    } cases[] = {
        {"as packed", good, "game (the game property file) 21 item records ok\n", 0},
        {"cut short", good.substr(0, good.size() - 1),
         "game (the game property file) - a protected file whose digest does not match its content", 1},
        {"empty", "", "game (the game property file) - the file is empty\n", 1},
        {"a line that does not read", "x$y$z", "game (the game property file) - ", 1},
    };
    for (const auto& c : cases) {
        eng::test::TempDir dir;
        std::ofstream(fs::path(dir.path()) / "game.bytes", std::ios::binary) << c.bytes;
        WriteAsset(fs::path(dir.path()) / "source.json", R"({"source":{"4":{"id":4}}})");  // checked after it
        RunResult r = Check("'" + dir.path() + "'");
        EXPECT_EQ(r.status, c.status) << c.what << ":\n" << r.output;
        EXPECT_NE(r.output.find(c.line), std::string::npos) << c.what << ": " << c.line << " in\n" << r.output;
        // The intact table beside the game file must be reported in every case, so a damaged game
        // file adds a failure without ending the check early.
        EXPECT_NE(r.output.find("source Halvane.JCSource 1 ok\n"), std::string::npos) << c.what << ":\n" << r.output;
        // game.bytes must not be listed a second time as an ordinary file without a class.
        EXPECT_EQ(r.output.find("no class"), std::string::npos) << c.what << ":\n" << r.output;
    }
}

TEST(CfgToolCheckTest, DumpWritesTheMappedTableBackUnderItsOwnMemberNames) {
    eng::test::TempDir dir;
    // The entry has one member the class does not know and a nested object with a single member
    // set. The dump goes through the mapped object, so "unknown" disappears and the unset members
    // of extraData appear as null.
    WriteAsset(fs::path(dir.path()) / "source.json",
               R"({"source":{"4":{"id":4,"unknown":1,"extraData":{"order":"2"}}}})");
    RunResult r = Check("'" + dir.path() + "' --dump source");
    EXPECT_EQ(r.status, 0);
    // Compared as a whole, so the member order, the null members and the one line break at the end
    // all count.
    EXPECT_EQ(r.output, R"({"source":{"4":{"id":4,"extraData":{"name":null,"order":"2","gotoType":null,"uiName":null,)"
                        R"("uiResName":null,"uiOpenParam":null,"funcID":null}}}})"
                        "\n");
    // The folder holds source.json alone, so prop is a table with a class but no file to dump.
    EXPECT_NE(Check("'" + dir.path() + "' --dump prop").status, 0) << "no such table";
    EXPECT_NE(Check("'" + dir.path() + "' --dump").status, 0) << "no key";
    EXPECT_NE(Check("").status, 0) << "no folder";
}

}  // namespace
