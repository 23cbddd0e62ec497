// The client program as a user runs it: its command line, what it prints, how long it runs and what it costs.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "apps/wendle/ProgramRun.h"
#include "Roads.h"
#include "support/EngineHarness.h"
#include "support/LoopbackSockets.h"
#include "support/TestPaths.h"

namespace wendle::test {
namespace {

// What the program holds before it reads anything, which the memory bounds below do not count. A regular
// build's bounds hold the whole process; under the address sanitizer the instrumented program's globals with
// their red zones and shadow already take over a gigabyte at the start (its --help run), before the client
// keeps a byte.
long StartResidentKiB() {
#if defined(__SANITIZE_ADDRESS__)
    return RunWendle({"--help"}).maxResidentKiB;
#else
    return 0;
#endif
}

// How far past its seconds a run that keeps to them may end, in wall time: the program's start and
// exit on a loaded machine (or under the address sanitizer, whose leak check over the whole heap
// takes seconds) are in it. A run that waits out the login's own bound of 26 s is far past it.
constexpr double kExitSlackSeconds = 10;

TEST(WendleProgramTest, AnOptionWithoutItsValueSaysItNeedsOne) {
    for (const char* option :
         {"--seconds", "--server", "--scenario", "--config", "--host-script", "--channel", "--before-login"}) {
        SCOPED_TRACE(option);
        const ProgramRun run = RunWendle({option});
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(Find(run.output, std::string("wendle: ") + option + " needs a value"), std::string::npos)
            << run.output;
        EXPECT_EQ(Find(run.output, "unknown option"), std::string::npos) << run.output;
    }
    const ProgramRun unknown = RunWendle({"--second", "3"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(Find(unknown.output, "unknown option '--second'"), std::string::npos) << unknown.output;
}

// A scenario that is a FIFO or larger than the cap is refused at once with its reason and exit status 2: the start
// neither waits on the FIFO nor reads the file whole.
TEST(WendleProgramTest, AScenarioThatIsAFifoOrOverTheCapIsRefusedAtOnce) {
    eng::test::TempDir dir;
    const std::string fifo = dir / "scenario.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = dir / "huge.json";
    { std::ofstream(huge) << "{}"; }
    std::filesystem::resize_file(huge, std::uintmax_t{200} << 20);  // sparse: 200 MB that take no disk
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {{fifo, "not a regular file"}, {huge, "larger than the allowed 16777216 bytes"}};
    const long startKiB = StartResidentKiB();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A wait on the FIFO would outlast the 20 s and leave no exit status.
        const ProgramRun run = RunWendle({"--scenario", c.path, "--seconds", "30"}, 20);
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(Find(run.output, "wendle: cannot use the scenario: cannot read " + c.path + ": " + c.reason),
                  std::string::npos)
            << run.output;
        for (const char* later : {"local game server listening", "boot: "}) {
            EXPECT_EQ(Find(run.output, later), std::string::npos)
                << "refused before the server, the boot and the login\n"
                << run.output;
        }
        EXPECT_LT(run.maxResidentKiB, startKiB + 100 * 1024) << "the file is never read whole";
    }
}

// The help lists every road of the program's table on a line of its own with what the road does, and
// an unknown road is answered with every road's name.
TEST(WendleProgramTest, TheHelpListsEveryRoadWithItsLine) {
    const ProgramRun help = RunWendle({"--help"});
    ASSERT_EQ(help.status, 0) << help.output;
    std::vector<std::string> lines;
    std::istringstream in(help.output);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line.substr(std::min(line.size(), line.find_first_not_of(' '))));
    }
    ASSERT_FALSE(wendle::app::Roads::Table().empty());
    std::string names;
    for (const wendle::app::Roads::Road& road : wendle::app::Roads::Table()) {
        SCOPED_TRACE(road.name);
        EXPECT_FALSE(road.help.empty());
        // "NAME   HELP", the name and its line apart by spaces.
        const std::regex row(std::string(road.name) + " +(.*)");
        const bool listed = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            std::smatch m;
            return std::regex_match(line, m, row) && m[1].str() == road.help;
        });
        EXPECT_TRUE(listed) << help.output;
        names += (names.empty() ? "" : ", ") + std::string(road.name);
    }
    const ProgramRun unknown = RunWendle({"--road", "?"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(Find(unknown.output, "unknown road '?' (roads: " + names + ")"), std::string::npos) << unknown.output;
}

TEST(WendleProgramTest, ARunCountsItsSecondsFromTheStartAndPrintsTheRealHeartbeatPeriod) {
    const ProgramRun run = RunWendle({"--seconds", kLoginRunSeconds}, 60, FramesOn::Wall);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(Find(run.output, "heartbeat every 16 s"), std::string::npos) << run.output;
    EXPECT_NE(Find(run.output, "running until t=5.00s"), std::string::npos) << run.output;
    // A line as each five seconds pass and one at the end, the last at the end of the five seconds from the start.
    const std::vector<double> lines = SecondLines(run.output);
    ASSERT_FALSE(lines.empty()) << run.output;
    EXPECT_GE(lines.back(), 5.0 - 1.0 / 60) << run.output;
    EXPECT_LT(lines.back(), 6.0) << run.output;
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
    EXPECT_GE(run.seconds, 5.0);
    // Information lines only with --verbose.
    EXPECT_EQ(Find(run.output, "[INFO]"), std::string::npos) << run.output;
}

// The frame lines: one as each five seconds pass and one at the end; one each second with --verbose, from the end of
// the login on.
TEST(WendleProgramTest, TheFrameLinesComeEveryFiveSecondsOrEverySecondWhenVerbose) {
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose);
        std::vector<std::string> args = {"--seconds", "12"};
        if (verbose) {
            args.push_back("--verbose");
        }
        const ProgramRun run = RunWendle(args);
        ASSERT_EQ(run.status, 0) << run.output;
        std::vector<double> lines;
        for (const double at : SecondLines(run.output)) {
            lines.push_back(std::floor(at + 0.1));  // a line comes in the frame after its second
        }
        ASSERT_FALSE(lines.empty()) << run.output;
        if (!verbose) {
            EXPECT_EQ(lines, (std::vector<double>{5, 10, 12})) << run.output;
            continue;
        }
        EXPECT_LE(lines.front(), 5) << run.output;
        EXPECT_EQ(lines.back(), 12) << run.output;
        for (size_t i = 1; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i] - lines[i - 1], 1) << run.output;
        }
    }
}

TEST(WendleProgramTest, TheBootPrintsItsStepsAndTheStatesUpToTheLoginInOrder) {
    const ProgramRun run = RunWendle({"--seconds", kLoginRunSeconds});
    ASSERT_EQ(run.status, 0) << run.output;
    size_t at = 0;
    for (const char* line :
         {"\nboot: Game.Init (language zh-CN)\n", "\nboot: Fsm InitState LoginState OnlineState LogoutState\n",
          "\nboot: code patch none\n", "\nboot: CObjectManager CUIManager AssetsLoader CCoroutineEngine\n",
          "\nstate: (none) -> InitState\n", "\ninit: splash list empty\n", "\nstate: InitState -> LoginState\n",
          "logged in: code 0"}) {
        const size_t found = run.output.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after offset " << at << "\n" << run.output;
        at = found + 1;
    }
}

TEST(WendleProgramTest, VerbosePrintsTheLaunchersHostEventsAndTipsInOrderBeforeTheBoot) {
    const ProgramRun run = RunWendle({"--seconds", kLoginRunSeconds, "--verbose"});
    ASSERT_EQ(run.status, 0) << run.output;
    size_t at = 0;
    for (const char* line :
         {"\nlauncher: event baseStart\n", "\nlauncher: event assetInitFinish\n", "\nlauncher: event startLoadFinish\n",
          "\nlauncher: event startApkResUpdate\n", "\nlauncher: event apkUpdate_start\n",
          "\nlauncher: event apkUpdate stage 3\n", "\nlauncher: event resUpdate_start\n",
          "\nlauncher: event resUpdate stage 3\n", "\nlauncher: tip ", "\nlauncher: event switchToBoot\n",
          "\nboot: Game.Init", "\nHALL REACHED\n"}) {
        const size_t found = run.output.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after offset " << at << "\n" << run.output;
        at = found + 1;
    }
    const ProgramRun quiet = RunWendle({"--seconds", kLoginRunSeconds});
    ASSERT_EQ(quiet.status, 0) << quiet.output;
    EXPECT_EQ(Find(quiet.output, "launcher:"), std::string::npos) << quiet.output;
    EXPECT_EQ(Find(quiet.output, "[WARN]"), std::string::npos) << quiet.output;
}

TEST(WendleProgramTest, VerboseShowsTheInformationLinesOfTheConnectionToTheEnd) {
    const ProgramRun run = RunWendle({"--seconds", kLoginRunSeconds, "--verbose"});
    ASSERT_EQ(run.status, 0) << run.output;
    // The login request reads the application version, which once reset the log's level:
    // the lines after it went missing.
    for (const char* line : {"[INFO] ******1:", "[INFO] begin connect::", "[INFO] NetworkChangeState:Disconnected",
                             "[INFO] SendTcpMsg:auth.Login", "[INFO] RecvTcpMsg:auth.Login",
                             "[INFO] NetworkChangeState:Active -> Disconnected"}) {
        EXPECT_NE(Find(run.output, line), std::string::npos) << line << "\n" << run.output;
    }
}

TEST(WendleProgramTest, VerbosePrintsThePlayerAndItsPushedLevelAndVariables) {
    const std::string scenario = WriteFile("player-pushes.json", R"({"timeline": [
        {"afterMs": 400, "command": "ntf.dirty", "data": {"data": {"base2": {"name": "Tester", "level": 8},
            "updateTimeVars": {"pass_progress": {"value": 3}}}}}]})");
    // The push comes 0.4 s after the login, which a loaded machine can take more than a second to
    // reach: the run lasts long enough for both.
    const ProgramRun run = RunWendle({"--scenario", scenario, "--seconds", "4", "--verbose"});
    ASSERT_EQ(run.status, 0) << run.output;
    const size_t player = Find(run.output, R"(player 10001 "Tester" level 7, server s1.Alpha, resources )");
    ASSERT_NE(player, std::string::npos) << run.output;
    EXPECT_NE(Find(run.output, "player level 8", player), std::string::npos) << run.output;
    EXPECT_NE(Find(run.output, "player variable pass_progress = 3", player), std::string::npos) << run.output;
    const ProgramRun quiet = RunWendle({"--scenario", scenario, "--seconds", "4"});
    EXPECT_EQ(Find(quiet.output, "player level"), std::string::npos) << "only with --verbose";
}

TEST(WendleProgramTest, TheBeforeLoginDataOfTheLocalServerNamesTheGateServerConnectedTo) {
    const std::string scenario =
        WriteFile("gates.json", R"({"beforeLogin": {"data": {"servers": [{"name": "X", "url": "http://x"}]}}})");
    const ProgramRun run = RunWendle({"--seconds", kLoginRunSeconds, "--verbose"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(Find(run.output, "http GET /api/getBeforeLoginData?channel=google&os=android&version="),
              std::string::npos)
        << run.output;
    const size_t data = Find(run.output, "before-login data: 1 gate server(s)");
    ASSERT_NE(data, std::string::npos) << run.output;
    EXPECT_NE(Find(run.output, "logging in to ws://127.0.0.1:", data), std::string::npos) << run.output;

    // A list without a usable gate server: the program connects where it would have anyway.
    const ProgramRun dropped = RunWendle({"--scenario", scenario, "--seconds", kLoginRunSeconds});
    ASSERT_EQ(dropped.status, 0) << dropped.output;
    EXPECT_NE(Find(dropped.output, "no usable gate server in the before-login data; connecting to ws://127.0.0.1:"),
              std::string::npos)
        << dropped.output;
}

TEST(WendleProgramTest, ThePushScenarioClosesTheSessionOnceTheClientIsOnline) {
    const ProgramRun run =
        RunWendle({"--scenario", eng::test::SourceDir() + "/testdata/devserver/push-all.json", "--seconds", "4.5"});
    ASSERT_EQ(run.status, 0) << run.output;
    const size_t online = Find(run.output, "logged in: code 0");
    ASSERT_NE(online, std::string::npos) << run.output;
    for (const char* push : {"ntf.dirty", "ntf.chatMessage", "ntf.Mails", "ntf.rewards", "ntf.charge", "ntf.unionDirty",
                             "ntf.battleState", "ntf.switchCampaignStage"}) {
        EXPECT_NE(Find(run.output, std::string("<- ") + push + " seq=0 code=0 push"), std::string::npos) << push;
    }
    // The close comes once the online state runs, which logs in again.
    const size_t close = Find(run.output, "<- ntf.close seq=0 code=1000 push MsgEventNtfClose", online);
    ASSERT_NE(close, std::string::npos) << run.output;
    EXPECT_NE(Find(run.output, "session Online -> Offline", close), std::string::npos) << run.output;
    EXPECT_NE(Find(run.output, "-> auth.Login seq=", close), std::string::npos) << run.output;
}

TEST(WendleProgramTest, AServerCloseOtherThan1000ShowsTheCodeLogsOutAndReturnsToTheLogin) {
    const std::string scenario =
        WriteFile("close-2000.json", R"({"timeline": [{"afterMs": 1500, "action": "ntfClose", "code": 2000}]})");
    // The close comes 1.5 s after the login; the run leaves a loaded machine room for the login, the tip and
    // the way back (the server closes each new session alike, which the checks below allow).
    const ProgramRun run = RunWendle({"--scenario", scenario, "--seconds", "8", "--verbose"});
    EXPECT_EQ(run.status, 1) << "the session ended by the server" << run.output;
    const size_t online = Find(run.output, "state: LoginState -> OnlineState");
    ASSERT_NE(online, std::string::npos) << run.output;
    const size_t hall = Find(run.output, "state: (none) -> HallState", online);
    ASSERT_NE(hall, std::string::npos) << run.output;
    // The tip loads over a few frames, so it prints after the states moved on.
    EXPECT_NE(Find(run.output, "tip: ", hall), std::string::npos) << run.output;
    EXPECT_NE(Find(run.output, "[2000]", hall), std::string::npos) << run.output;
    const size_t logout = Find(run.output, "state: OnlineState -> LogoutState", hall);
    ASSERT_NE(logout, std::string::npos) << run.output;
    EXPECT_NE(Find(run.output, "state: LogoutState -> LoginState", logout), std::string::npos) << run.output;
    EXPECT_NE(Find(run.output, "wendle: logged out by the server", logout), std::string::npos) << run.output;
}

TEST(WendleProgramTest, TheServersTextsArePrintedEscaped) {
    // Escape bytes, line breaks and a forged log line in every text of the server's the program
    // prints: the login reply's server code and name, and the command of a frame it drops.
    const std::string scenario = WriteFile("peer-texts.json", R"({
        "account": {"server_code": "\u001b[2J\r\n[ERROR] forged code", "server_name": "\u0007\r[WARN] forged name"},
        "timeline": [{"afterMs": 0, "action": "malformed", "shape": "badJson",
                      "command": "x\u001b]0;title\u0007\n[ERROR] forged command"}]})");
    const ProgramRun run = RunWendle({"--scenario", scenario, "--seconds", kLoginRunSeconds, "--verbose"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(Find(run.output, R"(server 1 \x1B[2J\r\n[ERROR] forged code.\x07\r[WARN] forged name)"),
              std::string::npos)
        << run.output;
    EXPECT_NE(Find(run.output, R"(<- dropped frame x\x1B]0;title\x07\n[ERROR] forged command)"), std::string::npos)
        << run.output;
    for (char c : {'\x1b', '\x07', '\r'}) {
        EXPECT_EQ(run.output.find(c), std::string::npos) << static_cast<int>(c);
    }
    for (const char* forged : {"\n[ERROR] forged", "\n[WARN] forged"}) {
        EXPECT_EQ(run.output.find(forged), std::string::npos) << forged;
    }
}

// A flood of frames the client cannot read (a command without a record class), under --verbose: the first few lines
// of the dropped frames are printed and the rest, whatever sequence number they carry, counted in one line at the
// end, not one line each.
TEST(WendleProgramTest, AFloodOfDroppedFramesIsCountedNotListed) {
    const std::string scenario = WriteFile("dropped-flood.json", R"({"timeline": [
        {"afterMs": 300, "action": "burst", "command": "ntf.noSuchThing", "count": 3000, "data": {}},
        {"afterMs": 400, "action": "burst", "command": "ntf.noSuchThing", "seq": 7, "count": 50, "data": {}}]})");
    const ProgramRun run = RunWendle({"--scenario", scenario, "--seconds", kLoginRunSeconds, "--verbose"});
    ASSERT_EQ(run.status, 0) << run.output.substr(0, 4000);
    size_t listed = 0;
    for (size_t at = Find(run.output, "s <- dropped frame "); at != std::string::npos;
         at = Find(run.output, "s <- dropped frame ", at + 1)) {
        ++listed;
    }
    EXPECT_EQ(listed, 3u) << "three of one text; the other text's come once the kind has had its lines"
                          << run.output.substr(0, 4000);
    EXPECT_NE(Find(run.output, "s held back 3047 more lines like: <- dropped frame ntf.noSuchThing seq=0 ("),
              std::string::npos)
        << run.output.substr(run.output.size() - std::min<size_t>(run.output.size(), 3000));
    EXPECT_LT(run.output.size(), 64u * 1024) << "a few lines, not one per frame";
}

// Escape, carriage return, bell and a right-to-left override at the start of every name, text and text id the scenario
// of each road sends (the alliances' flags and the mail's battle-report ids among them): each road still runs to its
// end, and no such byte reaches the console; the road lines show them escaped.
TEST(WendleProgramTest, TheRoadsPrintNoControlByteOfTheServersTexts) {
    // Texts that are whole numbers stay: the account's default name is the user id.
    const std::regex text(
        R"re(("(?:name|union_name|unionName|content|description|title|unionIcon|id|desc|serverInfo|userName|builderName|msg)"\s*:\s*")(?![0-9]*"))re");
    const auto runRoad = [&](const wendle::app::Roads::Road& road) {
        std::ifstream in(eng::test::SourceDir() + "/testdata/" + std::string(road.scenario), std::ios::binary);
        const std::string plain{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::string hostile = std::regex_replace(plain, text, "$1\\u001b[2J\\r\\u0007\\u202e");
        const std::string scenario = WriteFile("control-bytes-" + std::string(road.name) + ".json", hostile);
        return RunWendle({"--scenario", scenario, "--road", std::string(road.name), "--seconds", kLoginRunSeconds},
                         120);
    };
    std::vector<std::future<ProgramRun>> runs;
    for (const wendle::app::Roads::Road& road : wendle::app::Roads::Table()) {
        runs.push_back(std::async(std::launch::async, runRoad, road));
    }
    // Where a raw escape, carriage return or bell is, or a bidi control (U+202A to U+202E, U+2066 to U+2069) or a line
    // or paragraph separator in UTF-8; npos when there is none.
    const auto rawControl = [](const std::string& out) {
        for (size_t i = 0; i < out.size(); ++i) {
            const auto c = [&](size_t k) { return k < out.size() ? static_cast<uint8_t>(out[k]) : uint8_t{0}; };
            if (c(i) == 0x1b || c(i) == '\r' || c(i) == '\a' ||
                (c(i) == 0xE2 && ((c(i + 1) == 0x80 && c(i + 2) >= 0xA8 && c(i + 2) <= 0xAE) ||
                                  (c(i + 1) == 0x81 && c(i + 2) >= 0xA6 && c(i + 2) <= 0xA9)))) {
                return i;
            }
        }
        return std::string::npos;
    };
    for (size_t i = 0; i < runs.size(); ++i) {
        const std::string road(wendle::app::Roads::Table()[i].name);
        SCOPED_TRACE(road);
        const ProgramRun run = runs[i].get();
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(Find(run.output, "\nHALL REACHED\n"), std::string::npos) << run.output;
        EXPECT_EQ(Find(run.output, "[ERROR]"), std::string::npos) << "a flag text is no picture name" << run.output;
        if (const size_t at = rawControl(run.output); at != std::string::npos) {
            ADD_FAILURE() << "a raw control at " << at << ":\n"
                          << run.output.substr(at - std::min<size_t>(at, 200), 400);
        }
        if (road == "mail") {
            EXPECT_NE(Find(run.output, R"(road mail: attack reports: 3 (\x1B[2J\r\x07\u202Ea1, )"), std::string::npos)
                << "the report ids as they came, escaped\n"
                << run.output;
        }
    }
}

TEST(WendleProgramTest, ALoginReplyWithoutAResultCodeIsARefusalNeverALogin) {
    // A garbled refusal once read as code 0: "logged in: code 0, player 0" and exit 0.
    const std::string scenario =
        WriteFile("garbled-code.json", R"({"commands": {"auth.Login": {"members": {"code": "3007"}}}})");
    const ProgramRun run = RunWendle({"--scenario", scenario, "--seconds", kLoginRunSeconds});
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_EQ(Find(run.output, "logged in"), std::string::npos) << run.output;
    EXPECT_NE(Find(run.output, "is taken as an error reply: code is not an integer"), std::string::npos) << run.output;
    EXPECT_NE(Find(run.output, "wendle: the server's login reply could not be read"), std::string::npos) << run.output;
}

TEST(WendleProgramTest, TheLoginLoadsTheConfigAfterTheBootAndBeforeItsConfigStagePasses) {
    const ProgramRun run = RunWendle({"--seconds", kLoginRunSeconds});
    ASSERT_EQ(run.status, 0) << run.output;
    const size_t boot = Find(run.output, "\nboot: Game.Init");
    ASSERT_NE(boot, std::string::npos) << run.output;
    EXPECT_EQ(run.output.rfind("tables parsed", boot), std::string::npos) << "nothing is decoded before the boot";
    size_t at = boot;
    // The loading runs beside the host login's stage, so only its place after the boot and before its own stage
    // is fixed.
    for (const char* line :
         {"\nwendle: config package version ", " tables parsed, ", "\nwendle: game property file: 21 item records\n",
          "\nlogin: PatchOver 0.15\n", "\nHALL REACHED\n"}) {
        const size_t found = run.output.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after offset " << at << "\n" << run.output;
        at = found + 1;
    }
}

TEST(WendleProgramTest, TheStagedLoginPrintsItsStagesInOrderAndAStoppedLoginItsStageAndTip) {
    const ProgramRun run = RunWendle({"--seconds", kLoginRunSeconds});
    ASSERT_EQ(run.status, 0) << run.output;
    size_t at = 0;
    for (const char* line :
         {"\nlogin: BeforeLogin servers=1\n", "\nlogin: BeforeNotice\n", "\nlogin: SDKLogined\n",
          "\nlogin: PatchOver 0.15\n", "\nlogin: NetConnected 0.25\n", "\nlogin: AccountLogined 0.5\n",
          "\nlogin: BanCheck 0.75\n", "\nlogin: UnregisterCheck 0.85\n", "\nlogin: LoadScene 0.95\n",
          "\nstate: LoginState -> OnlineState\n", "logged in: code 0"}) {
        const size_t found = run.output.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after offset " << at << "\n" << run.output;
        at = found + 1;
    }
    // The login carried the host's login content as its ticket; the text itself is never printed.
    const ProgramRun verbose = RunWendle({"--seconds", kLoginRunSeconds, "--verbose"});
    ASSERT_EQ(verbose.status, 0) << verbose.output;
    EXPECT_NE(Find(verbose.output, "local server: login ticket: matched"), std::string::npos) << verbose.output;
    EXPECT_EQ(Find(verbose.output, R"("uid")"), std::string::npos) << verbose.output;
    struct Case {
        const char* scenario;
        const char* line;
    };
    for (const Case& c :
         {Case{"scenario-login-3007.json", "hall not reached: login stage SDKLogined (server_under_maintenance)"},
          Case{"scenario-login-2001.json", "hall not reached: login stage SDKLogined (error_tips_2000)"}}) {
        SCOPED_TRACE(c.scenario);
        const ProgramRun stopped = RunWendle(
            {"--scenario", eng::test::SourceDir() + "/testdata/server/" + c.scenario, "--seconds", kLoginRunSeconds});
        EXPECT_EQ(stopped.status, 1) << stopped.output;
        EXPECT_NE(Find(stopped.output, c.line), std::string::npos) << stopped.output;
        EXPECT_EQ(Find(stopped.output, "-> OnlineState"), std::string::npos) << stopped.output;
    }
}

TEST(WendleProgramTest, TheOnlineStateEntersTheHallAndItsMainViewAndTheRoadPrintsHallReachedOnce) {
    const ProgramRun run = RunWendle({"--seconds", kLoginRunSeconds, "--verbose"});
    ASSERT_EQ(run.status, 0) << run.output;
    size_t at = 0;
    for (const char* line : {"\nstate: LoginState -> OnlineState\n", "\nstate: (none) -> HallState\n",
                             "\nstate: (none) -> HallMainState\n", "dialog: shown UIHallMain", "\nHALL REACHED\n"}) {
        const size_t found = run.output.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after offset " << at << "\n" << run.output;
        at = found + 1;
    }
    EXPECT_EQ(Find(run.output, "HALL REACHED", at + 1), std::string::npos) << "printed twice\n" << run.output;
    EXPECT_EQ(Find(run.output, "hall not reached"), std::string::npos) << run.output;
}

// A new account goes from the hall to the tutorial; its choice dialog either skips the tutorial, on to the hall, or
// goes on with it. Without a choice the hall's main view is never reached.
TEST(WendleProgramTest, ANewAccountEntersTheTutorialAndItsChoiceSkipsItOrGoesOn) {
    const std::string scenario = eng::test::SourceDir() + "/testdata/server/scenario-new-account.json";
    // The tutorial battle: its mode and seed, and the own player's copies emptied on both sides.
    const std::string kBattle =
        " guide battle: mode 9999, seed 1, attacker 10001 (0 buildings, 0 units, 0 heroes), defender 10001 (0 "
        "buildings, 0 units, 0 heroes)\n";
    struct Case {
        std::vector<std::string> guide;
        int status;
        std::vector<std::string> lines;  ///< in this order
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {{"--guide", "skip"},
         0,
         // The hall builds the new account's base whole, its units with their views.
         {"\nstate: HallState -> NewPlayerGuideState\n", kBattle, " guide: skip\n", " press UIGuideSelect/btnSkip\n",
          "\nstate: NewPlayerGuideState -> HallState\n", "\nstate: (none) -> HallMainState\n", "\nHALL REACHED\n",
          " placed 3 failing 0\n"},
         {"GUIDE REACHED", "[ERROR]"}},
        {{"--guide", "go-on"},
         0,
         {"\nstate: HallState -> NewPlayerGuideState\n", kBattle, " guide: go on\n", " press UIGuideSelect/btnGoOn\n",
          kBattle, "\nGUIDE REACHED\n"},
         {"HALL REACHED", "NewPlayerGuideState -> HallState"}},
        {{}, 1, {"\nstate: HallState -> NewPlayerGuideState\n", "hall not reached"}, {"HALL REACHED"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guide.empty() ? "no choice" : c.guide[1]);
        std::vector<std::string> args = {"--scenario", scenario, "--seconds", kLoginRunSeconds};
        args.insert(args.end(), c.guide.begin(), c.guide.end());
        const ProgramRun run = RunWendle(args);
        EXPECT_EQ(run.status, c.status) << run.output;
        size_t at = 0;
        for (const std::string& line : c.lines) {
            const size_t found = run.output.find(line, at);
            ASSERT_NE(found, std::string::npos) << line << " after offset " << at << "\n" << run.output;
            at = found + 1;
        }
        for (const std::string& line : c.absent) {
            EXPECT_EQ(Find(run.output, line), std::string::npos) << line << "\n" << run.output;
        }
    }
    const ProgramRun wrong = RunWendle({"--guide", "later"});
    EXPECT_EQ(wrong.status, 2) << wrong.output;
}

// The keys of the roads' text table ("key = text" lines).
std::set<std::string> RoadTextKeys() {
    std::set<std::string> keys;
    std::ifstream in(eng::test::SourceDir() + "/testdata/roadtexts/English.txt");
    const std::regex row(R"(^([a-z0-9_]+) = )");
    std::smatch m;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_search(line, m, row)) {
            keys.insert(m[1]);
        }
    }
    return keys;
}

// What a newcomer would never read in a road's line: a text key where its text belongs, a level without a name
// ("Error!!" for a ladder the config lacks), a reward whose name is empty or that is named by its kind, a row or tab
// pressed by its place ("#4") without what it shows, or a Chinese, Japanese or Korean text the roads' language table
// does not hold. Bodies sent or received ({...}) are the server's words and are not read. Empty when the line is
// sound.
std::string TextFault(const std::string& line, const std::set<std::string>& keys) {
    if (line.rfind("road ", 0) != 0) {
        return {};
    }
    const std::string said = std::regex_replace(line, std::regex(R"(\{.*\})"), "{}");
    if (said.find("Error!!") != std::string::npos) {
        return "a level the config has no rows for";
    }
    const std::regex word(R"(\b[a-z0-9]+(?:_[a-z0-9]+)+\b)");
    for (auto i = std::sregex_iterator(said.begin(), said.end(), word); i != std::sregex_iterator(); ++i) {
        if (keys.count(i->str()) != 0) {
            return "the text key " + i->str();
        }
    }
    if (std::regex_search(said, std::regex(R"([:,]\s{2,}x\d|(^|[:,]\s)Lv\.\d+ x\d)"))) {
        return "a reward without its name";
    }
    // A quoted text is one the screen shows; one that reads as a key is a key the texts do not hold.
    if (std::regex_search(said, std::regex(R"re("[a-z][a-z0-9]*(_[a-z0-9]+)+")re"))) {
        return "a text key shown as its text";
    }
    if (std::regex_search(said, std::regex(R"(\bkind -?\d+ x\d)"))) {
        return "a reward by its kind";
    }
    // A row or tab pressed by its place says what it shows: "press goTab/#4 \"Gifts\"".
    if (std::regex_search(said, std::regex(R"(^road [a-z-]+: press (#|\S*/#)\d)")) &&
        !std::regex_search(said, std::regex(R"(^road [a-z-]+: press \S+ ("|\(picture ))"))) {
        return "a place pressed without its label";
    }
    // Chinese, Japanese and Korean characters (U+2E80 to U+9FFF, U+AC00 to U+D7AF, U+F900 to U+FAFF, U+FF00 to
    // U+FFEF): a text the roads' language table does not hold.
    for (size_t i = 0; i + 2 < said.size(); ++i) {
        const auto b = [&](size_t k) { return static_cast<uint8_t>(said[k]); };
        if ((b(i) & 0xF0) != 0xE0 || (b(i + 1) & 0xC0) != 0x80 || (b(i + 2) & 0xC0) != 0x80) {
            continue;
        }
        const uint32_t cp = ((b(i) & 0x0Fu) << 12) | ((b(i + 1) & 0x3Fu) << 6) | (b(i + 2) & 0x3Fu);
        if ((cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
            (cp >= 0xFF00 && cp <= 0xFFEF)) {
            return "an untranslated text";
        }
    }
    return {};
}

TEST(WendleProgramTest, TheTextCheckFindsKeysNamelessRewardsMissingLevelsUnlabelledPlacesAndUntranslatedTexts) {
    const std::set<std::string> keys = {"recharge_succ", "wc_tip4"};
    struct Case {
        const char* line;
        bool faulty;
    };
    const Case cases[] = {
        {"road payment: tip recharge_succ", true},
        {"road weapons: message wc_tip4 with 500 exp", true},
        {R"(road sea-map: marker activity "Pirate Lord Lv.Error!!" of 20006)", true},
        {"road worldmap-rank: message 1001:  x5", true},
        {"road worldmap-rank: message 1001: Coins x5", false},
        {"road hall: message (style 1004) Rewards received: Lv.0 x100", true},
        {"road hall: message (style 1004) Rewards received: CoinsLv.0 x100", false},
        {R"(road chat: -> game.chat {"content":"hi","channel":"recharge_succ"})", false},
        {"road arena: opponent: Foe2, Rank:10, flag u_f2, attack", false},
        {"road worldmap-gather: details soldier: Lv.1 x 5", false},
        {"[WARN] something recharge_succ", false},
        {"road mail: mail.ReceiveMail 101 -> code 0, rewards kind 21 x10, kind 22 x1", true},
        {R"(road mail: mail.ReceiveMail 101 -> code 0, rewards "Coins" x10)", false},
        {"road worldmap: new march line 70001: kind 5 from (250, 250)", false},
        {"road festival: press UIFestivalDialog/goTab/#4", true},
        {"road festival: press #2/btnBuy", true},
        {R"(road festival: press UIFestivalDialog/goTab/#4 "Gifts")", false},
        {"road hall: press goRoot/_goActivityContent/#0/_btnActivity (picture ui_act)", false},
        {"road festival: press UIFestivalDialog/btnClose", false},
        {R"(road festival: press UIFestivalDialog/UINationalDayGift/goGifts/#1/btnBuy "gift_202")", true},
        {R"(road treasure-hunt: board: "Depth 1"; cells: 1 ui_kd_bg_pz01)", false},
        {"road arena: arena: Arena, Own rank #1", false},
        {"road timed-commander: confirmation: \xE8\xBD\xAC\xE6\x8D\xA2", true},
        {"road chat: 7 Foe: \xE4\xBD\xA0\xE5\xA5\xBD", true},
        {"road hero-dev: level-up: Hero 1, caf\xC3\xA9", false},
        {R"(road chat: -> game.chat {"content":"\xE4\xBD\xA0"})", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!TextFault(c.line, keys).empty(), c.faulty) << c.line;
    }
}

// What a new user sees: every road, the new account's road and a headless battle of every fixture print no error
// line, no empty message and no text a player would never read (a key, a nameless reward or one by its kind, a place
// pressed without its label, an untranslated text, "Error!!"), as their packages hold what they ask for. The lines
// listed are the known ones that remain: the battle's own lines.
TEST(WendleProgramTest, NoRoadNorBattleFixturePrintsAnErrorLineAnEmptyMessageOrATextKey) {
    const std::set<std::string> known = {"[ERROR] Exception:CreateBattleUnit  instanceId == 0"};
    const std::set<std::string> keys = RoadTextKeys();
    ASSERT_FALSE(keys.empty());
    std::vector<std::pair<std::string, std::vector<std::string>>> runs;
    for (const wendle::app::Roads::Road& entry : wendle::app::Roads::Table()) {
        const std::string road(entry.name);
        runs.push_back({"--road " + road, {"--road", road, "--seconds", "3"}});
    }
    runs.push_back({"the new account",
                    {"--scenario", eng::test::SourceDir() + "/testdata/server/scenario-new-account.json", "--guide",
                     "skip", "--seconds", "3"}});
    std::vector<std::string> fixtures;
    for (const auto& entry : std::filesystem::directory_iterator(eng::test::SourceDir() + "/testdata/battle")) {
        if (entry.path().extension() == ".json") {
            fixtures.push_back(entry.path().string());
        }
    }
    std::sort(fixtures.begin(), fixtures.end());
    ASSERT_GE(fixtures.size(), 6u);
    for (const std::string& fixture : fixtures) {
        runs.push_back({"--battle " + std::filesystem::path(fixture).filename().string(), {"--battle", fixture}});
    }
    // The roads take up to a minute each: they run side by side.
    std::vector<std::future<ProgramRun>> going;
    for (const auto& [what, args] : runs) {
        going.push_back(std::async(std::launch::async, [args = args] { return RunWendle(args, 150); }));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(runs[i].first);
        const ProgramRun run = going[i].get();
        EXPECT_NE(run.status, -1) << "the run ended by itself\n" << run.output;
        std::vector<std::string> wrong;
        std::istringstream in(run.output);
        for (std::string line; std::getline(in, line);) {
            const bool error = line.rfind("[ERROR]", 0) == 0 && known.count(line) == 0;
            if (error || line.find(R"(event message "")") != std::string::npos) {
                wrong.push_back(line);
            } else if (const std::string fault = TextFault(line, keys); !fault.empty()) {
                wrong.push_back(line + "  <- " + fault);
            }
        }
        EXPECT_TRUE(wrong.empty()) << wrong.front() << "\n" << run.output;
    }
}

// The road's package holds every asset the road asks for (the home scene, its map, the music), so a plain run
// logs no error on its way to the hall.
TEST(WendleProgramTest, TheRoadToTheHallLogsNoError) {
    const ProgramRun run = RunWendle({"--seconds", kLoginRunSeconds});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(Find(run.output, "\nHALL REACHED\n"), std::string::npos) << run.output;
    EXPECT_EQ(Find(run.output, "[ERROR]"), std::string::npos) << run.output;
}

// A host that takes no analytics event: the boot, the login and the hall go on as with one that takes them, and
// each event name the host refused is warned about once.
TEST(WendleProgramTest, AHostThatRefusesEveryAnalyticsEventStillReachesTheHall) {
    const std::string host = eng::test::SourceDir() + "/testdata/host/no-analytics.json";
    const ProgramRun run = RunWendle({"--seconds", kLoginRunSeconds, "--host-script", host});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(Find(run.output, "\nHALL REACHED\n"), std::string::npos) << run.output;
    EXPECT_EQ(Find(run.output, "[ERROR]"), std::string::npos) << run.output;
    std::multiset<std::string> refused;
    const std::regex line(R"(analytics event (\S+) not reported)");
    for (std::sregex_iterator it(run.output.begin(), run.output.end(), line), end; it != end; ++it) {
        refused.insert((*it)[1].str());
    }
    EXPECT_EQ(refused.count("gameBoot"), 1u) << run.output;  // before the boot reaches its first state
    EXPECT_EQ(refused.count("sdkLogin"), 1u) << run.output;  // before the host login
    for (const std::string& name : refused) {
        EXPECT_EQ(refused.count(name), 1u) << name << "\n" << run.output;
    }
}

// The package stage runs against the local server's CDN tree: in a fresh sandbox the package's
// version is asked for there and its files are downloaded from the local HTTP side, all before the
// hand-over; a second run in the same sandbox finds them cached and fetches nothing.
// The hall builds the own base of the fixture's player: its three buildings all find their cells.
TEST(WendleProgramTest, TheHallBuildsTheOwnBaseWithEveryBuildingOfThePlayerPlaced) {
    const std::string map = "map: HostMap hostMap level 0 grid 44x54 path 46x56 placed 3 failing 0\n";
    // The base's line follows the hall screen's, which follows "HALL REACHED".
    const auto hallThen = [](const std::string& output, const std::string& next) {
        const size_t hall = Find(output, "\nHALL REACHED\nhall: ");
        const size_t end = hall == std::string::npos ? hall : output.find('\n', hall + 20);
        return end != std::string::npos && output.compare(end + 1, next.size(), next) == 0;
    };
    const ProgramRun run = RunWendle({"--seconds", kLoginRunSeconds, "--random-seed", "7"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(hallThen(run.output, map)) << run.output;
    EXPECT_EQ(Find(run.output, "[ERROR]"), std::string::npos) << run.output;
    EXPECT_EQ(Find(run.output, "[WARN]"), std::string::npos) << run.output;
    EXPECT_EQ(Find(run.output, "\nmap: units "), std::string::npos) << "what stands on it only with --verbose";
    EXPECT_NE(Find(run.output, "\nbase: 3 buildings, 2 units, 0 heroes, 0 research running\n"), std::string::npos)
        << run.output;
    const ProgramRun verbose = RunWendle({"--seconds", kLoginRunSeconds, "--verbose"});
    ASSERT_EQ(verbose.status, 0) << verbose.output;
    EXPECT_TRUE(hallThen(verbose.output, map + "map: units 2, heroes 0, walkers 11 (miners 10, tractors 1)\n"))
        << verbose.output;
    EXPECT_NE(Find(verbose.output, "hero bag: 0 of 20 (max 25)\n"), std::string::npos) << verbose.output;
    EXPECT_EQ(Find(run.output, "gateway"), std::string::npos) << "the gateway's line only with --verbose";
    // The map's overlay after the base: nothing of the fixture's base runs a timer or asks for a tip.
    const std::string overlay = "\noverlay: 0 widgets in use (time 0, hp 0, tip 0, produce 0)\n";
    const size_t base = Find(run.output, "\nbase: ");
    EXPECT_NE(Find(run.output, overlay, base), std::string::npos) << run.output;
    EXPECT_NE(Find(verbose.output, overlay), std::string::npos) << verbose.output;
}

// Two seconds after the own base stands, the gateway to the battle center is checked; the road's player has not
// unlocked the battle center, so it stays hidden.
TEST(WendleProgramTest, TheGatewayIsCheckedTwoSecondsAfterTheOwnBaseStands) {
    const ProgramRun run = RunWendle({"--seconds", "6", "--verbose"});
    ASSERT_EQ(run.status, 0) << run.output;
    const size_t map = Find(run.output, "\nmap: HostMap hostMap");
    ASSERT_NE(map, std::string::npos) << run.output;
    const size_t gateway = Find(run.output, "map: gateway hidden (battle center locked)", map);
    ASSERT_NE(gateway, std::string::npos) << run.output;
    EXPECT_EQ(Find(run.output, "map: gateway", gateway + 1), std::string::npos) << "checked once";
}

// The base-editing road moves the first building one free cell through the map's own input; the local server
// answers from the road's scenario; then two fingers on the map select the base's units. A second run says the same.
TEST(WendleProgramTest, TheBaseEditRoadMovesABuildingOneCellAndPrintsTheRequestAndItsReply) {
    const std::vector<std::string> transcript = {
        "road base-edit: building 1 of type 1 from cell (12, 12) to (13, 12)",
        "road base-edit: tap building 1 on the map",
        "road base-edit: drag building 1 on the map to cell (13, 12)",
        "road base-edit: tap the map at cell (13, 12)",
        R"(road base-edit: -> game.moveBuilding {"data":{"1":{"X":120,"Y":240}}})",
        R"(road base-edit: <- game.moveBuilding {"code":0,"expire_time":0,"data":{"Ids":[1]}})",
        "road base-edit: building 1 stands at cell (13, 12)",
        "road base-edit: two fingers on the map around units 11, 12",
        "road base-edit: selected units 11, 12, the box drawn with 4 lines"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "base-edit", "--seconds", kLoginRunSeconds}), transcript, run);
    }
    const ProgramRun unknown = RunWendle({"--road", "nowhere"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(
        Find(unknown.output,
             "unknown road 'nowhere' (roads: account, activity-center, activity-list, alliance, alliance-war, arena, "
             "arena-entry, backpack, bandits, base-build, base-edit, base-store, base-ui, battle, battle-center, "
             "campaign, "
             "campaign-plays, chat, daily-sign, defence-edit, event-gifts, festival, first-purchase, hall, hero-dev, "
             "hero-features, hero-recruit, hero-ui, home-base, hospital, labour-day, limited-store, mail, march, "
             "mini-game, new-year, ore-war, payment, quests, ranking-event, ranking-event-end, returning, sea-battle, "
             "sea-map, timed-commander, treasure-hunt, ui-tour, weapons, world-battle, worldmap, worldmap-gather, "
             "worldmap-hud, worldmap-rank, worldmap-syscity)"),
        std::string::npos)
        << unknown.output;
}

// The line after "HALL REACHED" tells what the hall screen shows: level, VIP, which resource counters
// are shown and the mail and shop badges.
TEST(WendleProgramTest, TheHallLineFollowsHallReached) {
    const ProgramRun run = RunWendle({"--seconds", kLoginRunSeconds});
    ASSERT_EQ(run.status, 0) << run.output;
    const std::regex line(
        R"(\nHALL REACHED\nhall: lv \d+ V\d+, res R1/R2/R5/R6 shown [01]/[01]/[01]/[01], badges mail \d+ shop \d+\n)");
    EXPECT_TRUE(std::regex_search(run.output, line)) << run.output;
}

TEST(WendleProgramTest, TheRoadsPackageStageFetchesItsPackageFromTheLocalCdnTreeOnce) {
    // The program's sandbox lies in the temporary folder: a folder of this test's own, which both runs share.
    std::optional<SharedTmpDir> tmp(std::in_place);
    ASSERT_FALSE(tmp->Path().empty());
    const ProgramRun run = RunWendle({"--seconds", kLoginRunSeconds, "--verbose"});
    const ProgramRun again = RunWendle({"--seconds", kLoginRunSeconds, "--verbose"});
    tmp.reset();

    ASSERT_EQ(run.status, 0) << run.output;
    const size_t init = Find(run.output, "\nlauncher: package LauncherPackage initialised, version ");
    ASSERT_NE(init, std::string::npos) << run.output;
    const size_t version = Find(run.output, "\nlauncher: package version 1.0.1\n", init);
    ASSERT_NE(version, std::string::npos) << run.output;
    EXPECT_NE(Find(run.output, "local server: http GET /OVCDN/Android/v1.0.0/LauncherPackage.version?t="),
              std::string::npos)
        << run.output;
    const size_t listed = Find(run.output, "\nlauncher: package files: 2 to fetch, ", version);
    ASSERT_NE(listed, std::string::npos) << run.output;
    // Each listed file is downloaded from the local HTTP side (and checked before it is cached).
    const size_t first = Find(run.output, ".bundle -> 200\n", listed);
    ASSERT_NE(first, std::string::npos) << run.output;
    EXPECT_NE(Find(run.output, ".bundle -> 200\n", first + 1), std::string::npos) << run.output;
    EXPECT_EQ(Find(run.output, ".bundle -> 404\n", listed), std::string::npos) << run.output;
    const size_t stage = Find(run.output, "\nlauncher: event resUpdate stage 3\n", first);
    ASSERT_NE(stage, std::string::npos) << run.output;
    EXPECT_NE(Find(run.output, "\nlauncher: event switchToBoot\n", stage), std::string::npos) << run.output;
    EXPECT_EQ(Find(run.output, "[ERROR]"), std::string::npos) << run.output;
    EXPECT_NE(Find(run.output, "\nHALL REACHED\n"), std::string::npos) << run.output;

    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_NE(Find(again.output, "\nlauncher: package files: none to fetch\n"), std::string::npos) << again.output;
    EXPECT_EQ(Find(again.output, ".bundle -> "), std::string::npos) << again.output;
}

// The level editor's entry is a developer's command: a debug build opens the editor once the hall is reached, a
// release build (the test is built like the program) knows no such option.
TEST(WendleProgramTest, TheLevelEditorCommandExistsOnlyInADebugBuild) {
#ifdef NDEBUG
    const ProgramRun run = RunWendle({"--level-editor", "--seconds", kLoginRunSeconds});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(Find(run.output, "unknown option '--level-editor'"), std::string::npos) << run.output;
#else
    const ProgramRun run = RunWendle({"--level-editor", "--seconds", kLoginRunSeconds, "--verbose"});
    ASSERT_EQ(run.status, 0) << run.output;
    const size_t hall = Find(run.output, "HALL REACHED");
    ASSERT_NE(hall, std::string::npos) << run.output;
    EXPECT_NE(Find(run.output, "LEVEL EDITOR", hall), std::string::npos) << run.output;
#endif
}

TEST(WendleProgramTest, ARefusedLoginShowsTheConfirmationDialogWhichVerbosePrints) {
    const std::string scenario = eng::test::SourceDir() + "/testdata/server/scenario-login-10002.json";
    struct Case {
        bool verbose;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.verbose);
        std::vector<std::string> args = {"--scenario", scenario, "--seconds", kLoginRunSeconds};
        if (c.verbose) {
            args.emplace_back("--verbose");
        }
        const ProgramRun run = RunWendle(args);
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(Find(run.output, "the server refused the login: code 10002"), std::string::npos) << run.output;
        EXPECT_EQ(Find(run.output, "dialog: shown UIPopupDialog") != std::string::npos, c.verbose) << run.output;
        const size_t line = Find(run.output, "confirmation: ");
        ASSERT_EQ(line != std::string::npos, c.verbose) << run.output;
        if (c.verbose) {
            // Title, text and the one button, as the snapshot draws them (no language table
            // here, so the texts are empty).
            const std::string printed = run.output.substr(line, run.output.find('\n', line) - line);
            EXPECT_EQ(printed, "confirmation:  |  []");
        }
    }
}

// A dirty-data push of `count` buildings: each with its members, or each an empty record.
std::string BuildingsData(int count, bool members) {
    std::string map;
    for (int i = 0; i < count; ++i) {
        map += (i ? "," : "") + std::string("\"") + std::to_string(i) + "\":";
        map += members ? R"({"id":)" + std::to_string(i) + R"(,"type":1001,"level":7,"x":12,"y":34})" : "{}";
    }
    return R"({"data": {"updateBuildings": {)" + map + "}}}";
}

// The client's own bound; a sanitizer build holds freed memory in quarantine and adds shadow
// memory and red zones on top of what the client keeps, so it gets the allowance of those.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kFloodMemoryBoundMiB = 400 + 256 + 400;

#else
constexpr long kFloodMemoryBoundMiB = 400;

#endif

TEST(WendleProgramTest, AFloodOfLargePushesNeitherStretchesTheRunNorGrowsItsMemory) {
    // Once the client is in: fifteen pushes of 60,000 buildings each (3.5 MB of text each once
    // inflated), and pushes that grow past the bounds once inflated and mapped: two million list
    // elements, 200,000 records, a body that inflates past the cap; each a few kilobytes
    // compressed. Every connection gets it again, and the client logs in again whenever the flood
    // costs it the connection.
    constexpr int kLargePushes = 15;
    std::string zeros = "[0";
    for (int i = 1; i < 2'100'000; ++i) {
        zeros += ",0";
    }
    zeros += "]";
    const std::string burst = R"({"afterMs": 500, "action": "burst", "command": "ntf.dirty", "gzip": true, )";
    // The player of the fixture, past the tutorial, so the run reaches the hall as the road does.
    std::ifstream fixture(eng::test::SourceDir() + "/testdata/server/player.json", std::ios::binary);
    const std::string player{std::istreambuf_iterator<char>(fixture), {}};
    ASSERT_FALSE(player.empty());
    const std::string scenario =
        WriteFile("flood.json", R"({"player": )" + player + R"(, "timeline": [)" + burst + R"("count": )" +
                                    std::to_string(kLargePushes) + R"(, "data": )" + BuildingsData(60000, true) + "}," +
                                    burst + R"("count": 2, "data": {"data": {"deleteBuildings": )" + zeros + "}}}," +
                                    burst + R"("count": 2, "data": )" + BuildingsData(200000, false) + "}," +
                                    R"({"afterMs": 500, "action": "malformed", "shape": "gzipBomb"}]})");
    // The server runs apart, so what is measured is the client's alone. The frames keep to the
    // program's virtual clock: the run's four seconds are its 240 frames however long the machine
    // takes over each, and every frame handles what has arrived, so what the flood costs shows in
    // the frames and the memory, not in the load of the machine the test runs on.
    ServerProcess server(scenario);
    ASSERT_FALSE(server.Url().empty());
    const ProgramRun run = RunWendle({"--virtual-clock", "--server", server.Url(), "--seconds", "4"});
    ASSERT_EQ(run.status, 0) << run.output.substr(0, 4000);
    EXPECT_NE(Find(run.output, "\nHALL REACHED\n"), std::string::npos) << "the flood leaves the login its requests";
    size_t handled = 0;
    for (size_t at = Find(run.output, "<- ntf.dirty seq=0 code=0 push"); at != std::string::npos;
         at = Find(run.output, "<- ntf.dirty seq=0 code=0 push", at + 1)) {
        ++handled;
    }
    EXPECT_GE(handled, static_cast<size_t>(kLargePushes)) << "every push within the bounds is handled";
    // The last line: four seconds on the run's clock, and a frame for each sixtieth of them.
    const std::regex line(R"(t=\s*([0-9.]+)s frames=([0-9]+) )");
    std::smatch last;
    for (auto it = std::sregex_iterator(run.output.begin(), run.output.end(), line); it != std::sregex_iterator();
         ++it) {
        last = *it;
    }
    ASSERT_FALSE(last.empty()) << run.output.substr(0, 4000);
    EXPECT_EQ(last[1].str(), "4.00") << "the run ends at its four seconds";
    EXPECT_EQ(last[2].str(), "240") << "none of its frames was lost to the flood, none added";
    EXPECT_LT(run.maxResidentKiB, StartResidentKiB() + kFloodMemoryBoundMiB * 1024) << "kiB";
    std::printf("flood: %zu pushes handled, the process %.2f s, at most %ld MiB\n", handled, run.seconds,
                run.maxResidentKiB / 1024);
}

// A server that never lets the login through: a closed port refuses each connect at once, a
// silent one leaves the key handshake unanswered until its time-out. The login connects again
// after a wait that grows (it once did so every frame), and the run ends when its seconds are
// up (it once waited out the login's own bound of 26 s) with the stage it stopped at.
TEST(WendleProgramTest, AServerThatNeverLetsTheLoginThroughIsAskedAtAPaceAndTheRunEndsOnTime) {
    ServerProcess silent(WriteFile("silent-handshake.json", R"({"handshake": {"reply": false}})"));
    ASSERT_FALSE(silent.Url().empty());
    struct Case {
        const char* what;
        std::string server;
        const char* seconds;
        size_t mostConnects;
    };
    const Case cases[] = {
        {"a closed port", eng::test::ClosedPortUrl(), "3", 3},
        {"no answer to the key handshake", silent.Url(), "5", 2},
    };
    // Both runs at once: each keeps to the wall for its seconds, and neither needs the other's to end.
    std::vector<std::future<ProgramRun>> runs;
    for (const Case& c : cases) {
        runs.push_back(std::async(std::launch::async, [&c] {
            return RunWendle({"--server", c.server, "--seconds", c.seconds});
        }));
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const ProgramRun run = runs[i].get();
        const double seconds = std::stod(c.seconds);
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(Find(run.output, "\nhall not reached: login stage NetConnected ("), std::string::npos) << run.output;
        EXPECT_NE(Find(run.output, "wendle: cannot log in to "), std::string::npos) << run.output;
        size_t connects = 0;
        for (size_t at = Find(run.output, "state Disconnected -> Connecting"); at != std::string::npos;
             at = Find(run.output, "state Disconnected -> Connecting", at + 1)) {
            ++connects;
        }
        EXPECT_GE(connects, 1u) << run.output;
        EXPECT_LE(connects, c.mostConnects) << "one connect per wait\n" << run.output;
        EXPECT_LT(run.output.size(), 8192u) << "a few lines per connect";
        // The program's exit follows its seconds, not the login's bound.
        EXPECT_GE(run.seconds, seconds) << run.output;
        EXPECT_LT(run.seconds, seconds + kExitSlackSeconds) << run.output;
    }
}

TEST(WendleProgramTest, TheHostScriptAnswersTheHostCallsWhichVerbosePrintsWithoutTexts) {
    eng::test::TempDir dir;
    const std::string script = dir / "host.json";
    std::ofstream(script) << R"({"answers": {"getCountryCode": {"text": "FR"}, "sendMessage": {"none": true}},
        "callbacks": [{"callback": "OnXHToken", "arg": "xh-secret-token", "frames": 2}]})";
    const ProgramRun run =
        RunWendle({"--seconds", kLoginRunSeconds, "--verbose", "--host-script", script, "--channel", "tov"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(Find(run.output, "host: doGetDownloadChannelId()"), std::string::npos) << run.output;
    EXPECT_NE(Find(run.output, "host: getCountryCode()"), std::string::npos) << run.output;
    EXPECT_EQ(Find(run.output, "xh-secret-token"), std::string::npos) << run.output;
    const ProgramRun quiet = RunWendle({"--seconds", kLoginRunSeconds, "--host-script", script});
    ASSERT_EQ(quiet.status, 0) << quiet.output;
    EXPECT_EQ(Find(quiet.output, "host: "), std::string::npos) << quiet.output;

    std::ofstream(dir / "bad.json") << R"({"answers": {"doExit": {}}})";
    const ProgramRun bad = RunWendle({"--host-script", dir / "bad.json"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(Find(bad.output, "cannot use host script"), std::string::npos) << bad.output;
    const ProgramRun missing = RunWendle({"--host-script", dir / "none.json"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(Find(missing.output, "cannot read it"), std::string::npos) << missing.output;
}

// The files a user names are read only when they are regular files within their cap, and a battle
// script that is some other file, or that points its package outside the program's folder, is
// refused: each ends at once with exit 2 and the reason, before any battle or login.
TEST(WendleProgramTest, NamedFilesThatAreNoFileOrTooLargeOrNoBattleScriptAreRefusedAtOnce) {
    eng::test::TempDir dir;
    const std::string fifo = dir / "fifo.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Sparse: the cap is checked on the size before anything is read.
    const auto sized = [&](const std::string& name, uintmax_t bytes) {
        const std::string path = dir / name;
        std::ofstream(path) << "{}";
        std::filesystem::resize_file(path, bytes);
        return path;
    };
    const auto text = [&](const std::string& name, const std::string& content) {
        const std::string path = dir / name;
        std::ofstream(path) << content;
        return path;
    };
    const struct {
        const char* why;
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {"a FIFO as the battle script", {"--battle", fifo}, "not a regular file"},
        {"a battle script over its cap", {"--battle", sized("huge.json", (size_t{64} << 20) + 1)}, "larger than"},
        {"a config table as the battle script",
         {"--battle", eng::test::SourceDir() + "/testdata/battle/config/unit.json"},
         "names no battle mode and neither side"},
        {"the drop list as the battle script",
         {"--battle", eng::test::SourceDir() + "/testdata/battle/arena-drops.json"},
         "names no battle mode and neither side"},
        {"a package at an absolute path",
         {"--battle", text("etc.json", R"({"mode": 1, "config": "/etc"})")},
         "absolute path"},
        {"a package above the program",
         {"--battle", text("up.json", R"({"mode": 1, "config": "../.."})")},
         "'..' in path"},
        {"a package through a '..' part",
         {"--battle", text("mid.json", R"({"mode": 1, "config": "testdata/../../x"})")},
         "'..' in path"},
        {"a FIFO as the host script", {"--host-script", fifo}, "not a regular file"},
        {"a host script over its cap", {"--host-script", sized("host.json", (size_t{1} << 20) + 1)}, "larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const ProgramRun run = RunWendle(c.args, 30);
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(Find(run.output, c.reason), std::string::npos) << run.output;
        EXPECT_EQ(Find(run.output, "battle: "), std::string::npos) << "no battle ran";
        EXPECT_LT(run.seconds, 10.0) << "it ends at once";
    }
}

// The seed option takes a whole 32-bit number and nothing else.
TEST(WendleProgramTest, TheRandomSeedOptionRefusesWhatIsNoUnsigned32BitNumber) {
    for (const char* bad : {"-1", "4294967296", "12x", ""}) {
        const ProgramRun run = RunWendle({"--random-seed", bad});
        EXPECT_EQ(run.status, 2) << bad << "\n" << run.output;
        EXPECT_NE(Find(run.output, "--random-seed needs a whole number"), std::string::npos) << run.output;
    }
    const ProgramRun run = RunWendle({"--random-seed", "4294967295", "--seconds", kLoginRunSeconds});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(Find(run.output, "\nHALL REACHED\n"), std::string::npos) << run.output;
}

TEST(WendleProgramTest, TheProgramKnowsTheLayoutTypesOfEveryLibraryAndBuildsALayoutNamingThem) {
    const ProgramRun run = RunWendle({"--ui-types"});
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<std::string> types;
    std::istringstream in(run.output);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("ui type ", 0) == 0) {
            types.push_back(line.substr(8));
        }
    }
    // Types that register themselves from files the program references nowhere else, from the
    // libraries of each layer and from the engine, and two of the engine's built-in ones.
    const struct {
        const char* type;
        const char* library;
    } cases[] = {
        {"FilledQuad", "ui/common"},  {"ArcMesh", "ui/common"},           {"UILocalization", "ui/common"},
        {"KQButton", "ui/framework"}, {"UIServerItem", "ui/flow"},        {"UICommonReward", "ui/shared"},
        {"UIGuideArrow", "guide"},    {"Light", "the engine's graphics"}, {"Button", "the engine's UI"},
        {"Image", "the engine's UI"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(std::find(types.begin(), types.end(), c.type), types.end()) << c.type << " of " << c.library;
    }
    EXPECT_EQ(std::set<std::string>(types.begin(), types.end()).size(), types.size()) << "each type once";
    EXPECT_EQ(Find(run.output, "[ERROR]"), std::string::npos) << run.output;

    const ProgramRun layout = RunWendle({"--ui-layout", "FilledQuad,ArcMesh,Image"});
    EXPECT_EQ(layout.status, 0) << layout.output;
    EXPECT_NE(Find(layout.output, "ui layout: 3 widgets, 0 problems\n"), std::string::npos) << layout.output;
    EXPECT_EQ(Find(layout.output, "[ERROR]"), std::string::npos) << layout.output;

    const ProgramRun unknown = RunWendle({"--ui-layout", "FilledQuad,NoSuchType"});
    EXPECT_EQ(unknown.status, 1) << unknown.output;
    EXPECT_NE(Find(unknown.output, "ui layout: NoSuchType: no such type\n"), std::string::npos) << unknown.output;
    const ProgramRun empty = RunWendle({"--ui-layout", ","});
    EXPECT_EQ(empty.status, 2) << empty.output;
    EXPECT_NE(Find(empty.output, "--ui-layout needs component type names"), std::string::npos) << empty.output;
}

// How many lines of `output` hold `text`.
size_t Count(const std::string& output, const std::string& text) {
    size_t n = 0;
    for (size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + text.size())) {
        ++n;
    }
    return n;
}

// A deregistration whose cooling period is over logs out on the pop-up's first refresh; the login screen that follows
// once started the whole login again, about a hundred times in 20 s. Now the player starts it: one login, one
// pop-up. A cooling period still running holds the login with its pop-up, as it always did.
TEST(WendleProgramTest, ADeregistrationLogsInOnceAndTheLoginAfterItsLogoutWaitsForThePlayer) {
    struct Case {
        std::string scenario;
        size_t logouts;
    };
    const Case cases[] = {
        {eng::test::SourceDir() + "/testdata/server/scenario-unregister.json", 1},
        {WriteFile("unregister-pending.json", R"({"account": {"server_id": 1, "played_servers": {"1":
             {"server_id": 1, "player_id": 1, "unregister_at": 4102444800}}}})"),
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        const ProgramRun run = RunWendle({"--scenario", c.scenario, "--seconds", "20", "--verbose"});
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_EQ(Count(run.output, "-> auth.Login seq="), 1u) << run.output;
        EXPECT_EQ(Count(run.output, "dialog: shown UIPopupLogout"), 1u) << run.output;
        EXPECT_EQ(Count(run.output, "state: LoginState -> LogoutState"), c.logouts) << run.output;
        EXPECT_EQ(Find(run.output, "-> OnlineState"), std::string::npos) << run.output;
        EXPECT_NE(Find(run.output, "hall not reached: login stage"), std::string::npos) << run.output;
    }
}

// The arena road against a reply of 200,000 opponents (a row each once took the client to 2.7 GB and a return press
// that never ended): the page shows its first ones with one line for the rest, the attack goes to the first, and
// the run ends at its seconds, small. The local server runs in the same process and holds the 200,000 entries of
// its scenario itself, about 80 MB of the bound; the client's own share, measured with the server apart, is about
// 170 MB. A sanitizer build gets the allowance of its quarantine, shadow and red zones on top.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kLongArenaMemoryBoundMiB = 320 + 256 + 320;
#else
constexpr long kLongArenaMemoryBoundMiB = 320;
#endif

TEST(WendleProgramTest, TheArenaRoadOverAReplyOf200000OpponentsShowsItsPageAndStaysSmall) {
    std::ifstream in(eng::test::SourceDir() + "/testdata/server/road-arena.json");
    std::string scenario((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string from = R"("members": [)";
    const size_t start = scenario.find(from, scenario.find("\"game.getBattlePlayerList\""));
    ASSERT_NE(start, std::string::npos);
    const size_t end = scenario.find(']', start);
    std::string members;
    for (int i = 1; i <= 200'000; ++i) {
        members += (i > 1 ? ",{\"playerId\":" : "{\"playerId\":") + std::to_string(40000 + i) + "}";
    }
    scenario.replace(start + from.size(), end - start - from.size(), members);
    const ProgramRun run =
        RunWendle({"--road", "arena", "--scenario", WriteFile("arena-200000.json", scenario), "--seconds", "20"});
    const std::string head = run.output.substr(0, 20000);
    EXPECT_EQ(run.status, 0) << head;
    EXPECT_EQ(Count(run.output, "opponent: "), 10u) << head;
    EXPECT_EQ(Count(run.output, "the server listed 200000 opponents; the screen shows 10, 199990 dropped"), 1u) << head;
    EXPECT_NE(Find(run.output, "attack 40001"), std::string::npos) << head;
    EXPECT_NE(Find(run.output, "back in the hall"), std::string::npos) << head;
    const std::vector<double> lines = SecondLines(run.output);
    ASSERT_FALSE(lines.empty()) << head;
    EXPECT_GE(lines.back(), 20.0 - 1.0 / 60) << "the run ends at its seconds";
    EXPECT_LT(run.maxResidentKiB, StartResidentKiB() + kLongArenaMemoryBoundMiB * 1024) << "kiB";
}

}  // namespace
}  // namespace wendle::test
