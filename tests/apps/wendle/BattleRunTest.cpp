// The `--battle FILE` road as a user runs it: the phase lines, the same lines on a second run,
// and a clear refusal of a script that cannot be used.
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/EngineHarness.h"
#include "support/RunProgram.h"
#include "support/TestPaths.h"

namespace {

std::string Wendle(const std::string& args) { return eng::test::BuildDir() + "/wendle " + args + " 2>&1"; }

// The program's own "battle: " lines, without the log lines between them.
std::string BattleLines(const std::string& output) {
    std::string lines;
    size_t start = 0;
    while (start < output.size()) {
        size_t end = output.find('\n', start);
        end = end == std::string::npos ? output.size() : end + 1;
        if (output.compare(start, 8, "battle: ") == 0) {
            lines += output.substr(start, end - start);
        }
        start = end;
    }
    return lines;
}

// The output without its speed line, which differs from run to run; the line itself in `speed`.
std::string WithoutSpeed(const std::string& output, std::string* speed = nullptr) {
    const size_t at = output.rfind("\nspeed: ");
    if (at == std::string::npos) {
        return output;
    }
    const size_t end = output.find('\n', at + 1);
    if (speed) {
        *speed = output.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    }
    return output.substr(0, at + 1) + (end == std::string::npos ? "" : output.substr(end + 1));
}

TEST(BattleRunTest, TheEmptyBattlePrintsItsPhasesTheSameWayTwice) {
    const std::string command = Wendle("--battle " + eng::test::SourceDir() + "/testdata/battle/empty.json");
    const eng::test::ProgramResult first = eng::test::RunProgram(command);
    EXPECT_EQ(first.status, 0) << first.output;
    // A mode without a trace: the digest is that of no text. Then the speed of its one step.
    std::string speed;
    EXPECT_EQ(
        WithoutSpeed(first.output, &speed),
        "battle: defender 0 heroes, 0 units\nbattle: phase Observe\nbattle: phase Fighting\nbattle: finish "
        "requested at fighting frame 1\nbattle: phase Over\nbattle: trace md5 d41d8cd98f00b204e9800998ecf8427e\n");
    EXPECT_TRUE(std::regex_match(
        speed,
        std::regex(
            R"(speed: 1 fighting steps, 0\.0 s of battle in [0-9]+\.[0-9]{3} s of wall time: [0-9]+x real time)")))
        << speed;
    const eng::test::ProgramResult second = eng::test::RunProgram(command);
    EXPECT_EQ(WithoutSpeed(second.output), WithoutSpeed(first.output));
}

TEST(BattleRunTest, TheScriptsInputsAreAppliedThroughTheCommandSystem) {
    const std::string command = Wendle("--battle " + eng::test::SourceDir() + "/testdata/battle/inputs.json");
    const eng::test::ProgramResult r = eng::test::RunProgram(command);
    EXPECT_EQ(r.status, 0) << r.output;
    // The four inputs and the world's automatic-fight switch at the first fighting frame. The
    // attacker holds no card, so the end check finishes the battle at once.
    const std::string lines = BattleLines(r.output);
    EXPECT_EQ(lines.substr(0, lines.find("battle: trace md5 ")),
              "battle: defender 0 heroes, 0 units\nbattle: phase Observe\nbattle: phase Fighting\nbattle: finish "
              "requested at fighting frame 1\nbattle: phase Over\nbattle: 5 inputs applied\n");
}

// The value of the golden line "KIND <md5>" of a fixture.
std::string Golden(const std::string& name, const std::string& kind) {
    std::ifstream in(eng::test::SourceDir() + "/testdata/battle/" + name);
    std::string word;
    std::string value;
    while (in >> word >> value) {
        if (word == kind) {
            return value;
        }
    }
    return {};
}

TEST(BattleRunTest, TheFightFixtureRunsOnItsOwnPackageToItsGoldenTraceTheSameWayTwice) {
    const std::string command = Wendle("--battle " + eng::test::SourceDir() + "/testdata/battle/f1.json");
    const eng::test::ProgramResult first = eng::test::RunProgram(command);
    EXPECT_EQ(first.status, 0) << first.output;
    const std::string lines = BattleLines(first.output);
    // Its own package has the defender's hero and units; the living fight units of each side
    // every 5 s of fighting, the attackers winning once every building has fallen.
    EXPECT_EQ(lines.substr(0, lines.find("battle: finish")),
              "battle: defender 1 heroes, 2 units\nbattle: phase Observe\nbattle: phase Fighting\n"
              "battle: 5 s: attacker 9 living, defender 6 living\n"
              "battle: 10 s: attacker 9 living, defender 3 living\n"
              "battle: 15 s: attacker 9 living, defender 2 living\n");
    EXPECT_NE(lines.find("battle: finish requested at fighting frame 588\nbattle: phase Over\n"), std::string::npos)
        << lines;
    EXPECT_NE(lines.find("battle: trace md5 " + Golden("f1.golden", "trace") + "\n"), std::string::npos) << lines;
    // Its fighting steps' battle time beside the wall time they took, the start-up left out.
    std::string speed;
    (void)WithoutSpeed(first.output, &speed);
    EXPECT_EQ(speed.rfind("speed: 588 fighting steps, 19.6 s of battle in ", 0), 0u) << first.output;
    const eng::test::ProgramResult second = eng::test::RunProgram(command);
    EXPECT_EQ(BattleLines(second.output), lines);
}

TEST(BattleRunTest, TheFightFixturesRecordReplaysToItsEndFrameWithTheLiveFightsDigest) {
    const eng::test::ProgramResult r =
        eng::test::RunProgram(Wendle("--battle " + eng::test::SourceDir() + "/testdata/battle/f1.json --replay"));
    EXPECT_EQ(r.status, 0) << r.output;
    const std::string fight = Golden("f1.golden", "fight");
    ASSERT_FALSE(fight.empty());
    const std::string lines = BattleLines(r.output);
    // The live battle's fighting steps, then the replay's: equal from the first fighting step to
    // the recorded end frame.
    EXPECT_NE(lines.find("battle: trace md5 " + Golden("f1.golden", "trace") + "\nbattle: fight md5 " + fight +
                         "\nbattle: replay ended at fighting frame 588 of 588, fight md5 " + fight + "\n"),
              std::string::npos)
        << lines;

    // A mode that keeps no record has nothing to replay.
    const eng::test::ProgramResult none =
        eng::test::RunProgram(Wendle("--battle " + eng::test::SourceDir() + "/testdata/battle/empty.json --replay"));
    EXPECT_EQ(none.status, 1) << none.output;
    EXPECT_NE(none.output.find("keeps no record to replay"), std::string::npos) << none.output;
    EXPECT_EQ(none.output.find("battle: replay"), std::string::npos) << none.output;
    const eng::test::ProgramResult alone = eng::test::RunProgram(Wendle("--replay"));
    EXPECT_EQ(alone.status, 2);
    EXPECT_NE(alone.output.find("--replay needs --battle"), std::string::npos) << alone.output;
}

// The text after `prefix` on the first line that starts with it, up to the line's end.
std::string LineAfter(const std::string& lines, const std::string& prefix) {
    const size_t at = lines.find(prefix);
    if (at == std::string::npos) {
        return {};
    }
    const size_t from = at + prefix.size();
    return lines.substr(from, lines.find('\n', from) - from);
}

TEST(BattleRunTest, TheAirAndDoctorFixturesRecordsReplayToTheirEndFrameWithTheLiveFightsDigest) {
    // Automatic air forces and doctors take no inputs: their flights and heals (and the defender's
    // summoned air forces of F1AB) must come out of the replayed placements alone, step for step.
    for (const std::string name : {"f1a", "f1ab"}) {
        const eng::test::ProgramResult r = eng::test::RunProgram(
            Wendle("--battle " + eng::test::SourceDir() + "/testdata/battle/" + name + ".json --replay"));
        EXPECT_EQ(r.status, 0) << name << "\n" << r.output;
        const std::string lines = BattleLines(r.output);
        EXPECT_EQ(LineAfter(lines, "battle: trace md5 "), Golden(name + ".golden", "trace")) << name << "\n" << lines;
        const std::string end = LineAfter(lines, "battle: finish requested at fighting frame ");
        const std::string fight = LineAfter(lines, "battle: fight md5 ");
        EXPECT_FALSE(end.empty()) << name << "\n" << lines;
        EXPECT_EQ(fight.size(), 32u) << name << "\n" << lines;
        EXPECT_EQ(LineAfter(lines, "battle: replay ended at fighting frame "),
                  end + " of " + end + ", fight md5 " + fight)
            << name << "\n"
            << lines;
    }
}

// The fight fixture with twenty thousand more placements of a unit it has placed: they make
// nothing, so the battle is the fixture's own to its golden trace, and two lines tell of them.
TEST(BattleRunTest, PlacementsOfAnInstancePlacedAlreadyLeaveTheFightAsItIs) {
    std::ifstream in(eng::test::SourceDir() + "/testdata/battle/f1.json");
    std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t inputs = script.find("\"inputs\": [");
    ASSERT_NE(inputs, std::string::npos);
    std::string again;
    for (int i = 0; i < 20000; ++i) {
        again += R"({"frame": 3, "kind": "PlaceUnitInput",
            "data": "{\"instanceId\":11,\"unitType\":301,\"unitLv\":1,\"x\":-1000,\"y\":100}"},)";
    }
    script.insert(inputs + std::string("\"inputs\": [").size(), again);
    eng::test::TempDir dir;
    const std::string path = dir / "again.json";
    std::ofstream(path) << script;
    const eng::test::ProgramResult r = eng::test::RunProgram(Wendle("--battle " + path));
    EXPECT_EQ(r.status, 0) << r.output.substr(0, 2000);
    const std::string lines = BattleLines(r.output);
    EXPECT_NE(lines.find("battle: 15 s: attacker 9 living, defender 2 living\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("battle: trace md5 " + Golden("f1.golden", "trace") + "\n"), std::string::npos) << lines;
    size_t told = 0;
    std::istringstream output(r.output);
    for (std::string line; std::getline(output, line);) {
        told += line.find("placed") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(told, 2u) << r.output.substr(0, 2000);
    EXPECT_NE(r.output.find("BattleWorld: 20000 placements of instances already placed were refused"),
              std::string::npos);
}

// A defender record of many units the config cannot make logs a line for each; the program prints
// the first few of them and one line with how many more it held back.
TEST(BattleRunTest, ManyUnitsThatCannotBeMadePrintAFewLinesAndACountOfTheRest) {
    eng::test::TempDir dir;
    std::string units;
    for (int i = 0; i < 200; ++i) {
        const std::string id = std::to_string(1001 + i);
        units += (i ? "," : "") +
                 ("\"" + id + "\": {\"id\": " + id + ", \"type\": " + std::to_string(99001 + i) + ", \"lev\": 1}");
    }
    const std::string path = dir / "unknown.json";
    std::ofstream(path) << R"({"mode": 1, "seed": 1, "observeSteps": 3, "fightSteps": 5, "attacker": {"player_id": 1},
        "defender": {"player_id": 2, "units": {)"
                        << units << "}}}";
    const eng::test::ProgramResult r = eng::test::RunProgram(Wendle("--battle " + path));
    EXPECT_EQ(r.status, 0) << r.output;
    size_t lines = 0;
    for (size_t at = r.output.find("ItemType.None Error:"); at != std::string::npos;
         at = r.output.find("ItemType.None Error:", at + 1)) {
        ++lines;
    }
    EXPECT_EQ(lines, 11u) << r.output;
    EXPECT_NE(r.output.find("[ERROR] held back 190 more lines like: Exception:CreateBattleUnit  ItemType.None "
                            "Error:99011\n"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("battle: phase Over"), std::string::npos) << "the battle still runs";
}

// Records holding the ends of their members' ranges (the lowest y and level, the largest stores,
// stars and levels) make a battle like any other: it runs to its end (under the sanitizers with no
// report of an overflow on the way).
TEST(BattleRunTest, RecordsAtTheEndsOfTheirRangesMakeABattleThatEndsAsAnyDoes) {
    eng::test::TempDir dir;
    const std::string path = dir / "ends.json";
    std::ofstream(path) << R"({"config": "testdata/battle/config", "mode": 1, "seed": 3, "observeSteps": 4,
        "fightSteps": 120,
        "attacker": {"player_id": 1,
            "units": {"11": {"id": 11, "type": 301, "lev": 2147483647},
                      "12": {"id": 12, "type": 301, "lev": -2147483648}},
            "hero": {"21": {"id": 21, "hero_type": 6002, "level": 2147483647, "hero_color": 2147483647,
                            "skill_exper_point": 9223372036854775807, "talent_level": -2147483648}},
            "medals": {"1": {"id": 1, "level": -2147483648, "star": -2147483648}},
            "heroes_card": {"1": {"id": 1, "type": 1, "level": -9223372036854775808, "quality": -2147483648}}},
        "defender": {"player_id": 2,
            "base2": {"r1": -9223372036854775808, "r1max": 9223372036854775807, "r2": 9223372036854775807,
                      "r2max": 9223372036854775807, "r5": -1, "r5max": -9223372036854775808},
            "building": {
                "1": {"id": 1, "type": 1, "level": -2147483648, "x": 0, "y": -9223372036854775808},
                "2": {"id": 2, "type": 5, "level": 2147483647, "x": 9223372036854775807, "y": 0,
                      "store": 9223372036854775807},
                "3": {"id": 3, "type": 23, "level": 1, "x": -300, "y": 200, "hit_point": -2147483648}},
            "units": {"501": {"id": 501, "type": 301, "lev": 2147483647, "x": -2147483648, "y": -2147483648,
                              "angle": -2147483648},
                      "502": {"id": 502, "type": 301, "lev": 1, "x": 200, "y": 2147483647}},
            "hero": {"9001": {"id": 9001, "hero_type": 6001, "level": 1, "hero_color": -2147483648,
                              "x": -2147483648, "y": -2147483648, "build_id": 1,
                              "skill_exper_point": -9223372036854775808}}},
        "inputs": [
            {"frame": 2, "kind": "PlaceUnitInput",
             "data": "{\"instanceId\":11,\"unitType\":301,\"unitLv\":2147483647,\"x\":-1000,\"y\":100}"},
            {"frame": 2, "kind": "PlaceUnitInput",
             "data": "{\"instanceId\":12,\"unitType\":301,\"unitLv\":-2147483648,\"x\":-1000,\"y\":-100}"},
            {"frame": 2, "kind": "PlaceUnitInput",
             "data": "{\"instanceId\":21,\"unitType\":6002,\"unitLv\":2147483647,\"x\":-32768,\"y\":32767}"}]})";
    const eng::test::ProgramResult r = eng::test::RunProgram(Wendle("--battle " + path));
    EXPECT_EQ(r.status, 0) << r.output;
    const std::string lines = BattleLines(r.output);
    EXPECT_NE(lines.find("battle: phase Over\n"), std::string::npos) << r.output;
    EXPECT_NE(lines.find("battle: trace md5 "), std::string::npos) << r.output;
}

TEST(BattleRunTest, APackageThatCannotBeOpenedStopsTheRoadBeforeTheBattle) {
    const eng::test::ProgramResult r = eng::test::RunProgram(
        Wendle("--config /nonexistent/package --battle " + eng::test::SourceDir() + "/testdata/battle/f1.json"));
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("config package"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("battle: phase"), std::string::npos) << r.output;
}

TEST(BattleRunTest, AScriptThatCannotBeUsedIsRefusedWithItsReason) {
    eng::test::TempDir dir;
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"not json", "not a battle script"},
        {"[1, 2]", "not a battle script"},
        {R"({"mode": 8888, "observeSteps": -1})", "observeSteps and fightSteps lie in 0 to 108000"},
        {R"({"mode": 8888, "fightSteps": 200000})", "observeSteps and fightSteps lie in 0 to 108000"},
        {R"({"mode": 8888, "inputs": [{"frame": -3}]})", "an input is due before frame 0"},
        {R"({"mode": 8888, "inputs": [{"frame": 1, "kind": "Jump", "data": "{}"}]})", "unknown input kind"},
        {R"({"mode": 8888, "inputs": [{"frame": 1, "kind": "MoveToInput", "data": "{\"x\":40000}"}]})", "out of range"},
    };
    for (const auto& c : cases) {
        const std::string path = dir / "script.json";
        std::ofstream(path) << c.text;
        const eng::test::ProgramResult r = eng::test::RunProgram(Wendle("--battle " + path));
        EXPECT_EQ(r.status, 2) << c.text;
        EXPECT_NE(r.output.find(c.reason), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("battle: phase"), std::string::npos) << "no battle ran";
    }
    const eng::test::ProgramResult missing = eng::test::RunProgram(Wendle("--battle " + (dir / "none.json")));
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.output.find("cannot read battle script"), std::string::npos);
}

}  // namespace
