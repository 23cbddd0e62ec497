// The client program as a user runs it: its command line, what it prints, how long it runs and what it costs.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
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
#include <string_view>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

#include <gtest/gtest.h>

#include "Roads.h"
#include "support/EngineHarness.h"
#include "support/LoopbackSockets.h"
#include "support/TestPaths.h"

extern char** environ;

namespace {

/// The --seconds of a run that logs in: the login counts in, and a loaded machine can take
/// a few seconds to reach the hall.
constexpr const char* kLoginRunSeconds = "5";

/// What one run of the program left.
struct ProgramRun {
    int status = -1;          ///< exit status; -1 when it did not exit by itself in time
    std::string output;       ///< standard output and standard error, as they came
    double seconds = 0;       ///< wall time from the start to the exit
    long maxResidentKiB = 0;  ///< the most memory it held at once
};

/// The temporary folder the test program was started with (read before any test sets its own).
const std::optional<std::string> g_startTmpDir = [] {
    const char* dir = std::getenv("TMPDIR");
    return dir ? std::optional<std::string>(dir) : std::nullopt;
}();

/// A temporary folder of one run's own, removed with it: the program's sandbox lies in the
/// temporary folder, and runs of other tests (ctest runs them side by side) must not share one.
/// A test that names its own folder (TMPDIR changed since the start) keeps it, so its runs share it.
class RunTmpDir {
public:
    RunTmpDir() {
        const char* now = std::getenv("TMPDIR");
        if ((now ? std::optional<std::string>(now) : std::nullopt) != g_startTmpDir) {
            return;
        }
        std::string dir = (std::filesystem::temp_directory_path() / "wendle-run-XXXXXX").string();
        if (::mkdtemp(dir.data()) != nullptr) {
            dir_ = dir;
        }
    }
    ~RunTmpDir() {
        if (!dir_.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(dir_, ec);
        }
    }
    RunTmpDir(const RunTmpDir&) = delete;
    RunTmpDir& operator=(const RunTmpDir&) = delete;

    /// The environment for the run: this process's, with TMPDIR naming the run's folder.
    std::vector<char*> Environment() {
        std::vector<char*> env;
        for (char** e = environ; *e != nullptr; ++e) {
            if (dir_.empty() || std::string_view(*e).substr(0, 7) != "TMPDIR=") {
                env.push_back(*e);
            }
        }
        if (!dir_.empty()) {
            entry_ = "TMPDIR=" + dir_;
            env.push_back(entry_.data());
        }
        env.push_back(nullptr);
        return env;
    }

private:
    std::string dir_;
    std::string entry_;
};

/// Which clock a run's frames keep to.
enum class FramesOn : uint8_t {
    /// The program's virtual clock (--virtual-clock), with its local game server: the run sees
    /// what a player's would, frame for frame, without waiting out the wall's seconds. A run
    /// against a --server of its own keeps to the wall (the program measured as a player runs it).
    Virtual,
    Wall,  ///< the wall clock, as a player runs it
};

/// Runs build/wendle with `args`, reading what it prints; a run past `limit` seconds (of the
/// wall) is killed.
ProgramRun RunWendle(std::vector<std::string> args, double limit = 60, FramesOn clock = FramesOn::Virtual) {
    ProgramRun run;
    if (clock == FramesOn::Virtual && std::find(args.begin(), args.end(), "--server") == args.end()) {
        args.insert(args.begin(), "--virtual-clock");  // first: a last option's missing value stays missing
    }
    RunTmpDir tmpDir;
    std::vector<char*> env = tmpDir.Environment();
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {  // no other run started meanwhile inherits these ends
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    args.insert(args.begin(), eng::test::BuildDir() + "/wendle");
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    const auto started = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return run;
    }
    const auto deadline = started + std::chrono::duration<double>(limit);
    bool killed = false;
    for (;;) {
        pollfd p{fds[0], POLLIN, 0};
        const int ready = poll(&p, 1, 100);
        if (ready > 0) {
            char chunk[65536];
            const ssize_t n = read(fds[0], chunk, sizeof chunk);
            if (n <= 0) {
                break;
            }
            run.output.append(chunk, static_cast<size_t>(n));
        }
        if (!killed && std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            killed = true;
        }
    }
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    run.status = !killed && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.maxResidentKiB = usage.ru_maxrss;
    return run;
}

/// The local game server as a process of its own, so a run of the client is measured alone.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& scenario) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) {  // no other run started meanwhile inherits these ends
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::vector<std::string> args = {
            eng::test::BuildDir() + "/wendle-devserver", "--port", "0", "--scenario", scenario, "--quiet"};
        std::vector<char*> argv;
        for (auto& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        out_ = fds[0];
        // Its first line names the port: "listening on PORT".
        std::string text;
        char c;
        while (pid_ > 0 && text.find('\n') == std::string::npos && read(out_, &c, 1) == 1) {
            text += c;
        }
        const std::string prefix = "listening on ";
        if (text.rfind(prefix, 0) == 0) {
            url_ = "ws://127.0.0.1:" + std::to_string(std::atoi(text.c_str() + prefix.size())) + "/";
        }
    }
    ~ServerProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGINT);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) {
            close(out_);
        }
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    /// The address to give the client; empty when the server did not start.
    [[nodiscard]] const std::string& Url() const { return url_; }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string url_;
};

/// A file of the test's own under the build folder.
std::string WriteFile(const std::string& name, const std::string& text) {
    const std::filesystem::path dir = std::filesystem::path(eng::test::BuildDir()) / "tests" / "wendle-program";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

/// The position of the first line containing `text` at or after `from`; npos when none.
size_t Find(const std::string& output, const std::string& text, size_t from = 0) { return output.find(text, from); }

/// Checks a road's run: it exits 0, reaches the hall, prints no [ERROR], and its own lines after the hall are
/// `transcript`, in order (the connection's lines come in between as the frames go).
void ExpectRoadTranscript(const ProgramRun& road, const std::vector<std::string>& transcript, size_t run) {
    ASSERT_EQ(road.status, 0) << road.output;
    const size_t hall = Find(road.output, "\nHALL REACHED\n");
    ASSERT_NE(hall, std::string::npos) << road.output;
    std::vector<std::string> lines;
    std::istringstream in(road.output.substr(hall));
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("road ", 0) == 0) {
            lines.push_back(line);
        }
    }
    EXPECT_EQ(lines, transcript) << "run " << run << "\n" << road.output;
    EXPECT_EQ(Find(road.output, "[ERROR]"), std::string::npos) << road.output;
}

/// The road's own lines after the hall ("road ..."), in order.
std::vector<std::string> RoadLines(const std::string& output) {
    std::vector<std::string> lines;
    const size_t hall = Find(output, "\nHALL REACHED\n");
    if (hall == std::string::npos) {
        return lines;
    }
    std::istringstream in(output.substr(hall));
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("road ", 0) == 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

/// The seconds of every per-second line ("t= 2.00s frames=...").
std::vector<double> SecondLines(const std::string& output) {
    std::vector<double> at;
    const std::regex line(R"(t=\s*([0-9.]+)s frames=)");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator(); ++it) {
        at.push_back(std::stod((*it)[1].str()));
    }
    return at;
}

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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const ProgramRun run = RunWendle({"--scenario", c.path, "--seconds", "30"}, 20);
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(Find(run.output, "wendle: cannot use the scenario: cannot read " + c.path + ": " + c.reason),
                  std::string::npos)
            << run.output;
        EXPECT_LT(run.seconds, 5) << "refused before the config load and the login";
        EXPECT_LT(run.maxResidentKiB, 100 * 1024) << "the file is never read whole";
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
    // A line as each whole second passes and one at the end, the last at the end of the five
    // seconds from the start.
    const std::vector<double> lines = SecondLines(run.output);
    ASSERT_FALSE(lines.empty()) << run.output;
    EXPECT_GE(lines.back(), 5.0 - 1.0 / 60) << run.output;
    EXPECT_LT(lines.back(), 6.0) << run.output;
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
    EXPECT_GE(run.seconds, 5.0);
    // Information lines only with --verbose.
    EXPECT_EQ(Find(run.output, "[INFO]"), std::string::npos) << run.output;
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

// Escape, carriage return and bell at the start of every name and text the alliance roads' scenarios send (and in
// the alliances' flags): both roads still run to their end, and no such byte reaches the console.
TEST(WendleProgramTest, TheAllianceRoadsPrintNoControlByteOfTheServersTexts) {
    const std::regex text(R"re(("(?:name|union_name|unionName|content|description|title|unionIcon)"\s*:\s*"))re");
    const std::pair<const char*, const char*> roads[] = {{"alliance", "alliance.json"},
                                                         {"alliance-war", "road-alliance-war.json"}};
    const auto runRoad = [&](const std::pair<const char*, const char*>& road) {
        std::ifstream in(eng::test::SourceDir() + "/testdata/server/" + road.second, std::ios::binary);
        const std::string plain{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::string hostile = std::regex_replace(plain, text, "$1\\u001b[2J\\r\\u0007");
        EXPECT_NE(hostile, plain) << road.second;
        const std::string scenario = WriteFile(std::string("control-bytes-") + road.second, hostile);
        return RunWendle({"--scenario", scenario, "--road", road.first, "--seconds", kLoginRunSeconds}, 120);
    };
    std::future<ProgramRun> war = std::async(std::launch::async, runRoad, roads[1]);
    const ProgramRun runs[] = {runRoad(roads[0]), war.get()};
    for (size_t i = 0; i < std::size(runs); ++i) {
        SCOPED_TRACE(roads[i].first);
        EXPECT_EQ(runs[i].status, 0) << runs[i].output;
        EXPECT_NE(Find(runs[i].output, "\nHALL REACHED\n"), std::string::npos) << runs[i].output;
        EXPECT_EQ(Find(runs[i].output, "[ERROR]"), std::string::npos)
            << "a flag text is no picture name" << runs[i].output;
        const size_t raw = runs[i].output.find_first_of("\x1b\r\a");
        EXPECT_EQ(raw, std::string::npos)
            << runs[i].output.substr(raw == std::string::npos ? 0 : raw - std::min<size_t>(raw, 200), 400);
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
         {"\nwendle: config package version ", " tables parsed, ", "\nwendle: game property file: 17 item records\n",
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
         {"\nstate: HallState -> NewPlayerGuideState\n", kBattle, " guide: skip\n",
          "\nstate: NewPlayerGuideState -> HallState\n", "\nstate: (none) -> HallMainState\n", "\nHALL REACHED\n",
          " placed 3 failing 0\n"},
         {"GUIDE REACHED", "[ERROR]"}},
        {{"--guide", "go-on"},
         0,
         {"\nstate: HallState -> NewPlayerGuideState\n", kBattle, " guide: go on\n", kBattle, "\nGUIDE REACHED\n"},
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

// What a player would never read in a road's line: a text key where its text belongs, a level without a name
// ("Error!!" for a ladder the config lacks), or a reward whose name is empty. Bodies sent or received ({...}) are
// the server's words and are not read. Empty when the line is sound.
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
    return {};
}

TEST(WendleProgramTest, TheTextCheckFindsKeysNamelessRewardsAndMissingLevels) {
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
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!TextFault(c.line, keys).empty(), c.faulty) << c.line;
    }
}

// What a new user sees: every road, the new account's road and a headless battle of every fixture print no error
// line, no empty message and no text a player would never read (a key, a nameless reward, "Error!!"), as their
// packages hold what they ask for. The lines listed are the known ones that remain: the battle's own lines.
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

// The arena road: the battle center's arena card opens the arena with its challenges, price, own rank and cool-down,
// the top three and the opponents (the flags of those in an alliance); the battle log's rows newest first, the
// ranking's first rows with their medals; the attack on the first opponent buys off the cool-down before the battle,
// which is left from its screen for the hall; the same twice.
TEST(WendleProgramTest, TheArenaRoadShowsTheArenaItsLogAndRankingAndAttacksBackToTheHall) {
    const std::vector<std::string> transcript = {
        "road arena: tap card 10012: Arena",
        "road arena: press UIBattleCenter/goList/Viewport/Content/10012/btnJump",
        R"(road arena: -> game.getRank {"isActivity":false,"type":5,"number":50,"selfRank":true,"suffixStr":null,"arg":0})",
        "road arena: arena: Arena, challenges 3, price 999, Own rank #1, cool-down 15",
        "road arena: top 1: P1, Rank:1",
        "road arena: top 2: P2, Rank:2",
        "road arena: top 3: P3, Rank:3",
        "road arena: opponent: Foe1, Rank:7, attack",
        "road arena: opponent: Foe2, Rank:10, flag u_f2, attack",
        "road arena: opponent: Foe3, Rank:15, attack",
        "road arena: opponent: Foe4, Rank:31, flag u_f5, attack",
        "road arena: press UIArenaDialog/btnReport",
        R"(road arena: -> game.getBattleLogHandler {"type":2,"group":20002})",
        "road arena: log: Battle log, 4 battles",
        "road arena: log 1: Lost to Eve, replay",
        "road arena: log 2: Gus won, now rank 5",
        "road arena: log 3: Held against Fay, replay",
        "road arena: log 4: Beat Dan, now rank 5, replay",
        "road arena: press UIArenaLogDialog/btnClose",
        "road arena: press UIArenaDialog/btnRank",
        "road arena: ranking: Server ranking, 50 rows",
        "road arena: rank 1: 1, P1, 0 rewards, medal rank_1",
        "road arena: rank 2: 2, P2, 0 rewards, medal rank_2",
        "road arena: rank 3: 3, P3, 0 rewards, medal rank_3",
        "road arena: rank 4: 4, P4, 0 rewards",
        "road arena: press UIArenaRankDialog/btnClose",
        "road arena: attack 40001: Foe1",
        "road arena: offer 1: cost 15",
        R"(road arena: -> game.buyArenaTime {"battleType":20002})",
        R"(road arena: -> game.enterBattle {"campaignIntelligenceId":0,"arg":40001,"group":20002,"revengeId":"","banditCardId":0})",
        "road arena: battle: mode 20002 against 40001",
        "road arena: press UIBattleControl/btnkBtn",
        "road arena: leave sent",
        "road arena: back in the hall"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "arena", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The arena-entry road opens the arena through its activity id, then its battle buys an attempt and ends the
// cool-down, each offer confirmed through its own confirm action, before the enter request goes out; the second
// run, verbose, says the same and also prints the dispatch.
TEST(WendleProgramTest, TheArenaEntryRoadOpensTheArenaAndBuysBothOffersBeforeTheBattle) {
    const std::vector<std::string> transcript = {
        "road arena-entry: dispatch 20002",
        R"(road arena-entry: -> game.getBattlePlayerList {"battleType":20002})",
        "road arena-entry: <- game.getBattlePlayerList code 0",
        "road arena-entry: open UIArenaDialog",
        "road arena-entry: attack 20001",
        "road arena-entry: open UIBuySomething",
        "road arena-entry: offer 1 cost 50",
        R"(road arena-entry: -> game.buyArenaTimes {"battleType":20002})",
        "road arena-entry: <- game.buyArenaTimes code 0",
        "road arena-entry: open UIBuySomething",
        "road arena-entry: offer 2 cost 5",
        R"(road arena-entry: -> game.buyArenaTime {"battleType":20002})",
        "road arena-entry: <- game.buyArenaTime code 0",
        R"(road arena-entry: -> game.enterBattle {"campaignIntelligenceId":0,"arg":20001,"group":20002,"revengeId":"","banditCardId":0})",
        "road arena-entry: the battle was asked for after both purchases"};
    ExpectRoadTranscript(RunWendle({"--road", "arena-entry", "--seconds", kLoginRunSeconds}), transcript, 0);
    const ProgramRun verbose =
        RunWendle({"--scenario", eng::test::SourceDir() + "/testdata/server/activity-entries.json", "--road",
                   "arena-entry", "--seconds", kLoginRunSeconds, "--verbose"});
    ExpectRoadTranscript(verbose, transcript, 1);
    EXPECT_NE(Find(verbose.output, "entry: 20002"), std::string::npos) << verbose.output;
}

// The account road presses the dialogs as a player would: the account dialog renames the player with the typed
// spaces gone and stores the name it sent, the settings dialog turns the music off in the local settings, and the
// military rank dialog claims the day's experience and shows its message. A second run says the same.
TEST(WendleProgramTest, TheAccountRoadRenamesTurnsTheMusicOffAndClaimsTheRanksDailyExperience) {
    const std::vector<std::string> transcript = {R"(road account: -> game.changeName {"nickName":"NewName"})",
                                                 "road account: name NewName", "road account: _Bgm_On_ 0",
                                                 "road account: -> game.receiveDailyExperience {}",
                                                 R"(road account: message "Day 1: 80 rank experience")"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "account", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The hero recruitment road presses the altar's recruitment button and draws twice on the standard page: a free
// draw and a three-draw, each reported with its request, reply code, reward count, lottery success and the page's
// lines after it. A fresh settings folder starts today's counts at 0.
TEST(WendleProgramTest, TheHeroRecruitRoadMakesAFreeDrawAndAThreeDraw) {
    const std::vector<std::string> transcript = {
        "road hero-recruit: press btnLottery",
        "road hero-recruit: recruitment page in the recruitment dialog",
        "road hero-recruit: free Free draws left: 2, single 100 Today: 0/999, three 280 Today: 0/999",
        "road hero-recruit: press btnFree",
        R"(road hero-recruit: -> game.lottery {"times":1,"id":1})",
        "road hero-recruit: <- game.lottery code 0",
        "road hero-recruit: rewards 1, lottery success 1",
        "road hero-recruit: free Free draws left: 1, single 100 Today: 0/999, three 280 Today: 0/999",
        "road hero-recruit: press UIPopupReward/imgMask",
        "road hero-recruit: press UIPopupReward/imgMask",
        "road hero-recruit: press btnThree",
        R"(road hero-recruit: -> game.lottery {"times":1,"id":3})",
        "road hero-recruit: <- game.lottery code 0",
        "road hero-recruit: rewards 3, lottery success 2",
        "road hero-recruit: free Free draws left: 1, single 100 Today: 0/999, three 280 Today: 1/999",
        "road hero-recruit: press UIPopupReward/imgMask",
        "road hero-recruit: press UIPopupReward/imgMask"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "hero-recruit", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The hero development road uses the first item row of the first hero's level-up dialog, answers the question of
// the experience it would lose, raises the hero's star on the rank-up dialog, then wears the better free piece and
// takes every piece off on the equipment dialog; a second run says the same.
TEST(WendleProgramTest, TheHeroDevRoadLevelsTheFirstHeroRaisesItsStarAndWearsAndTakesOffItsEquipment) {
    const std::vector<std::string> transcript = {
        "road hero-dev: level-up: <color=#00A6DE>Hero 1</color>, Level 19, experience 0/300, 5 item rows",
        "road hero-dev: first row: Experience tome (1) +2000 experience",
        "road hero-dev: press UIHeroLevelUp/goContent/goExpItem(Clone)/_btnUse",
        "road hero-dev: asked: 300 experience reaches the star's cap; 1700 would be lost. Use it?",
        "road hero-dev: press UIPopupDialog/btn1",
        R"(road hero-dev: -> game.upgradeHero {"num":1,"heroId":7001,"itemId":57})",
        "road hero-dev: <- game.upgradeHero code 0 level 19 -> 20",
        "road hero-dev: level-up: Level 20, experience 0/300, first row (0) (not usable)",
        "road hero-dev: press UIHeroLevelUp/btnClose",
        "road hero-dev: rank-up: coins 1,000 /5,000, honour 10 /100",
        "road hero-dev: press UIHeroRankUp/btnRankUp",
        R"(road hero-dev: -> game.upgradeStarHero {"heroId":7001,"eatHeroId":null})",
        "road hero-dev: <- game.upgradeStarHero code 0 star 1 -> 2",
        "road hero-dev: message Star raised in style 1001",
        "road hero-dev: equipment: worn 3001 - - -",
        "road hero-dev: press UIHeroEquip/btnWear",
        R"(road hero-dev: -> game.equipItem {"id":3002,"hero_id":7001})",
        "road hero-dev: <- game.equipItem code 0",
        "road hero-dev: equipment: worn 3001 3002 - -",
        "road hero-dev: press UIHeroEquip/btnUnload",
        R"(road hero-dev: -> game.unEquipItem {"id":3001,"hero_id":7001})",
        R"(road hero-dev: -> game.unEquipItem {"id":3002,"hero_id":7001})",
        "road hero-dev: <- game.unEquipItem code 0",
        "road hero-dev: <- game.unEquipItem code 0",
        "road hero-dev: equipment: worn - - - -",
        "road hero-dev: press UIHeroEquip/btnClose",
        "road hero-dev: done"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "hero-dev", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The base-editing road moves the first building one free cell through the map's own input; the local server
// answers from the road's scenario, and a second run says the same.
TEST(WendleProgramTest, TheBaseEditRoadMovesABuildingOneCellAndPrintsTheRequestAndItsReply) {
    const std::vector<std::string> transcript = {
        "road base-edit: building 1 of type 1 from cell (12, 12) to (13, 12)",
        R"(road base-edit: -> game.moveBuilding {"data":{"1":{"X":120,"Y":240}}})",
        R"(road base-edit: <- game.moveBuilding {"code":0,"expire_time":0,"data":{"Ids":[1]}})",
        "road base-edit: building 1 stands at cell (13, 12)"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "base-edit", "--seconds", kLoginRunSeconds}), transcript, run);
    }
    const ProgramRun unknown = RunWendle({"--road", "nowhere"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(
        Find(unknown.output,
             "unknown road 'nowhere' (roads: account, activity-center, alliance, alliance-war, arena, arena-entry, "
             "backpack, bandits, base-edit, base-store, base-ui, battle, battle-center, campaign, chat, daily-sign, "
             "defence-edit, first-purchase, hall, hero-dev, hero-recruit, hero-ui, home-base, hospital, labour-day, "
             "limited-store, march, mini-game, new-year, ore-war, payment, quests, returning, sea-battle, sea-map, "
             "treasure-hunt, ui-tour, weapons, worldmap, worldmap-gather, worldmap-hud, worldmap-rank, "
             "worldmap-syscity)"),
        std::string::npos)
        << unknown.output;
}

// The campaign road: the jump of function 11001 shows campaign 7's screen from the packaged layout its row names, the
// map makes its third stage's four items one at a time while the loading screen's bar follows them to the end of the
// transition, the screen opens its stage-change and daily dialogs by name and asks for the stage; its panels show the
// stage, the campaign's name, the energy, the wallet, the stage strip, the messages, the score rewards and the plays,
// and its ranking, slid in by its button, the stage's top ten and the player's place, with no warning about its
// layout; the gathering item, pressed on the map, opens the gathering play, which asks for the stage again, and its
// dispatch sends every unit that is home and free after the confirmation, the stage push counting them; the boss
// item opens the boss play, whose fight enters its battle, won as the server settles it; back in the hall the
// campaign opens again behind its loading screen, and the victory screen says the boss group's sentence and closes
// itself; the same twice.
TEST(WendleProgramTest, TheCampaignRoadDispatchesToTheGatheringAndWinsTheBossBattle) {
    const std::string stage =
        R"({"code":0,"expire_time":0,"data":{"score":168,"stage":2,"gatheringUnitNum":0,"gatheringScore":0,)"
        R"("gatheringPersonalScore":0,"gatheringUnitsSettlementTime":1767603600}})";
    const std::vector<std::string> transcript = {
        "road campaign: jump 11001",
        "road campaign: shown UICampaign, campaign 7",
        "road campaign: map item Maps/7/items/Gather.layout made",
        "road campaign: map item Maps/7/items/Multi.layout made",
        "road campaign: map item Maps/7/items/Boss.layout made",
        "road campaign: map item Maps/7/items/Intel.layout made",
        "road campaign: MapLoadedNum 4/4",
        "road campaign: loading fill 0, 0.25, 0.5, 0.75",
        "road campaign: TransitionEnd",
        "road campaign: open UICampaignStageChange",
        "road campaign: open UIWarOpening",
        "road campaign: -> game.getCampaignStageData {}",
        "road campaign: <- game.getCampaignStageData " + stage,
        "road campaign: top: The Citadel, 42%, bar 0.42",
        "road campaign: title: Iron Tide, Stage 3:The Citadel",
        "road campaign: energy 10/120",
        "road campaign: wallet: credits 120, tickets 0",
        "road campaign: stage strip: Outskirts reached, bar 1.00; River Crossing reached, bar 1.00; The Citadel "
        "reached",
        "road campaign: messages: first | second",
        "road campaign: score rewards: 100, 200, 300; bar 0.56",
        "road campaign: plays: War Store",
        "road campaign: press UICampaign/goMidRight/btnRank",
        "road campaign: ranking: 10 rows, 1 p0 1000 to 10 p9 910; mine 3, 980",
        "road campaign: press Gather(Clone)/btnItem",
        "road campaign: shown UIGatherBattle",
        "road campaign: -> game.getCampaignStageData {}",
        "road campaign: <- game.getCampaignStageData " + stage,
        "road campaign: press UIGatherBattle/btnGather",
        "road campaign: open UIDispatch",
        "road campaign: hold rows 3",
        "road campaign: press UIDispatch/btnOneSelect",
        "road campaign: dispatch units 6, contribution 16",
        "road campaign: press UIDispatch/btnConfirm",
        "road campaign: asked: Send the chosen units to the gathering?",
        "road campaign: press UIPopupDialog/btn0",
        R"(road campaign: -> game.musteredCampaignUnits {"unitIds":{"11":true,"12":true,"13":true,"14":true,"15":true,"16":true}})",
        R"(road campaign: <- game.musteredCampaignUnits {"code":0,"expire_time":0})",
        "road campaign: dispatch closed",
        "road campaign: units donated to the gathering 6",
        "road campaign: press UIGatherBattle/btnClose",
        "road campaign: press Boss(Clone)/btnItem",
        "road campaign: shown UIAttackBoss: Iron Colossus, Attacks left: 3/3",
        "road campaign: press UI/UIAttackBoss/goBossInfo/_fightBtnItem/_btnDispatch",
        R"(road campaign: -> game.enterBattle {"campaignIntelligenceId":0,"arg":160,"group":53,"revengeId":"","banditCardId":0})",
        "road campaign: battle: mode 53",
        "road campaign: press UIBattleControl/btnkBtn",
        "road campaign: leave sent",
        "road campaign: result: won, stars 3",
        "road campaign: press UIBattleEndResult/btnGoHome",
        "road campaign: back in the hall",
        "road campaign: shown UIWarVictoryOver",
        "road campaign: loading fill 0, 0.25, 0.5, 0.75",
        "road campaign: TransitionEnd",
        "road campaign: victory: You defeated the Iron Colossus: 600 points for the campaign, 120 for you.",
        "road campaign: victory closed",
        "road campaign: open MapSceneUI",
        "road campaign: open UIBattleControl",
        "road campaign: open UIBattleEndResult",
        "road campaign: open UIHallMain",
        "road campaign: open UIHallMainMarquee",
        "road campaign: open UIWarVictoryOver"};
    for (size_t run = 0; run < 2; ++run) {
        const ProgramRun road = RunWendle({"--road", "campaign", "--seconds", kLoginRunSeconds});
        ExpectRoadTranscript(road, transcript, run);
        EXPECT_EQ(Find(road.output, "[WARN]"), std::string::npos) << road.output;
    }
}

// The base-store road opens the store from the hall, its VIP page and the resources page the server fills, and
// buys the page's second goods; a second run says the same.
TEST(WendleProgramTest, TheBaseStoreRoadOpensThePagesAndBuysTheSecondResourceGoods) {
    const std::vector<std::string> transcript = {"road base-store: press btnShop",
                                                 R"(road base-store: menu "Store": 6 categories)",
                                                 "road base-store: press UIStore/goScroll1/btnVip",
                                                 R"(road base-store: page 5 "VIP": 2 rows)",
                                                 "road base-store: press UIStore/btnReturn",
                                                 "road base-store: press UIStore/goScroll1/btnResource",
                                                 R"(road base-store: -> game.getShopConfig {"group":1})",
                                                 "road base-store: game.getShopConfig group 1 -> 6 goods",
                                                 R"(road base-store: page 1 "Resources": 6 rows)",
                                                 "road base-store: press UIStore/goScroll2/_traContent/102",
                                                 R"(road base-store: -> game.shopPurchase {"num":1,"goodsId":102})",
                                                 "road base-store: game.shopPurchase 102 -> code 0",
                                                 "road base-store: message: Metal purchased",
                                                 "road base-store: message: Borders expanded",
                                                 "road base-store: message: Resources compressed",
                                                 "road base-store: message: Received VIP card",
                                                 "road base-store: credits after the push: 480",
                                                 "road base-store: refreshed:",
                                                 R"(road base-store: page 1 "Resources": 6 rows)"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "base-store", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The payment road buys pack 7 through the payment port: the order request, the host's store (its
// order text shown only as "<text>"), the tips of the host's outcome and of the server's credit
// notice, the device's payment counters and the report's events. A fresh settings folder starts the
// counters at 0; a second run in the same folder goes on from the first. Neither the order id, the
// notify address, the host's callback nor the report ever reach the output, not even verbose.
// The backpack road: the tabs with their entry counts, the first box's item used from the panel with
// its reward, and the oil card used from its pop-up with the success message; the same twice.
TEST(WendleProgramTest, TheBackpackRoadListsTheTabsAndUsesAnItemAndAResourceCard) {
    const std::vector<std::string> transcript = {
        "road backpack: press goTab/btnTab0",
        "road backpack: tab 1: 3 entries",
        "road backpack: press goTab/btnTab1",
        "road backpack: tab 2: 5 entries",
        "road backpack: press goTab/btnTab2",
        "road backpack: tab 3: 1 entries",
        "road backpack: press goTab/btnTab3",
        "road backpack: tab 4: 0 entries",
        "road backpack: press goTab/btnTab4",
        "road backpack: tab 81: 0 entries",
        "road backpack: press goTab/btnTab5",
        "road backpack: tab 88: 0 entries",
        "road backpack: press goTab/btnTab0",
        "road backpack: use 4106 of stack 101",
        "road backpack: press UIBackpack/goInfoCom/_btnAction",
        R"(road backpack: -> game.useProp {"number":1,"args":null,"buy":false,"item_id":4106})",
        R"(road backpack: <- game.useProp {"code":0,"expire_time":0,"data":{"rewards":[{"type":21,"id":0,"number":100}]}})",
        "road backpack: rewards shown: 1",
        "road backpack: press goTab/btnTab1",
        "road backpack: chose stack 105",
        "road backpack: press UIBackpack/goInfoCom/_btnAction",
        "road backpack: press UIUseResCard/btnUse",
        R"(road backpack: -> game.resourceCover {"itemId":105})",
        R"(road backpack: <- game.resourceCover {"code":0,"expire_time":0,"data":{"itemId":105}})",
        "road backpack: message \"Oil refilled\""};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "backpack", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The battle-center road: the jump of function 10001 opens the battle center on its first unlocked tab; the arenas'
// and the cross-server PvP card's rank requests with their replies and the lines they redraw (the place and score of
// that reply), the alliance tab of a member of a level-14 alliance with the ore-war card's mine-map request, its
// reply and the mines it shows held, the first tab again, and the arena card's jump opening the arena dialog; the
// same twice.
TEST(WendleProgramTest, TheBattleCenterRoadListsTheTabsAndCardsAndTapsTheArenaCard) {
    const std::vector<std::string> transcript = {
        R"(road battle-center: -> game.getRank {"isActivity":false,"type":5,"number":50,"selfRank":true,"suffixStr":null,"arg":0})",
        R"(road battle-center: <- game.getRank {"code":0,"expire_time":0,"data":{"type":5,"rank":4,"score":120,"members":[{"playerId":10002,"score":90},{"playerId":10001,"score":42}]}})",
        R"(road battle-center: -> game.getRank {"isActivity":false,"type":5,"number":50,"selfRank":true,"suffixStr":null,"arg":0})",
        R"(road battle-center: <- game.getRank {"code":0,"expire_time":0,"data":{"type":5,"rank":4,"score":120,"members":[{"playerId":10002,"score":90},{"playerId":10001,"score":42}]}})",
        R"(road battle-center: -> game.getRank {"isActivity":false,"type":6,"number":50,"selfRank":true,"suffixStr":null,"arg":0})",
        R"(road battle-center: <- game.getRank {"code":0,"expire_time":0,"data":{"type":6,"rank":4,"score":120,"members":[{"playerId":10002,"score":90},{"playerId":10001,"score":42}]}})",
        R"(road battle-center: -> game.getRank {"isActivity":false,"type":12,"number":50,"selfRank":true,"suffixStr":null,"arg":0})",
        R"(road battle-center: <- game.getRank {"code":0,"expire_time":0,"data":{"type":12,"rank":4,"score":120,"members":[{"playerId":10002,"score":90},{"playerId":10001,"score":42}]}})",
        "road battle-center: tab 10103: 3 cards",
        "road battle-center: card 10012: Arena | Rank: 5 | Challenges:<color=#FF1C04>0</color> | countdown",
        "road battle-center: card 10013: Cross-server Arena | Rank: 5 | Challenges:<color=#29F94B>20</color>",
        "road battle-center: card 10015: Frontier Duel | - | 42 | countdown",
        "road battle-center: press UIBattleCenter/goTab/btnTab1",
        R"(road battle-center: -> union.MineMapData {"area_ids":[1],"union_id":0,"union_name":null,"group":20004})",
        R"(road battle-center: <- union.MineMapData {"code":0,"expire_time":0,"data":{"data":{},"count":1,"type":1,"self_occupied":[3]}})",
        "road battle-center: tab 10101: 4 cards",
        "road battle-center: card 10014: Ore War | - | - | Holding Low mines, page 3",
        "road battle-center: card 10017: Bandits | - | -",
        "road battle-center: card 10018: Alliance Boss | Opens at alliance level 15 | -",
        "road battle-center: card 10199: Skirmish | Quick battles | -",
        "road battle-center: press UIBattleCenter/goTab/btnTab0",
        R"(road battle-center: -> game.getRank {"isActivity":false,"type":5,"number":50,"selfRank":true,"suffixStr":null,"arg":0})",
        R"(road battle-center: <- game.getRank {"code":0,"expire_time":0,"data":{"type":5,"rank":4,"score":120,"members":[{"playerId":10002,"score":90},{"playerId":10001,"score":42}]}})",
        R"(road battle-center: -> game.getRank {"isActivity":false,"type":6,"number":50,"selfRank":true,"suffixStr":null,"arg":0})",
        R"(road battle-center: <- game.getRank {"code":0,"expire_time":0,"data":{"type":6,"rank":4,"score":120,"members":[{"playerId":10002,"score":90},{"playerId":10001,"score":42}]}})",
        R"(road battle-center: -> game.getRank {"isActivity":false,"type":12,"number":50,"selfRank":true,"suffixStr":null,"arg":0})",
        R"(road battle-center: <- game.getRank {"code":0,"expire_time":0,"data":{"type":12,"rank":4,"score":120,"members":[{"playerId":10002,"score":90},{"playerId":10001,"score":42}]}})",
        "road battle-center: tab 10103: 3 cards",
        "road battle-center: card 10012: Arena | Rank: 5 | Challenges:<color=#FF1C04>0</color> | countdown",
        "road battle-center: card 10013: Cross-server Arena | Rank: 5 | Challenges:<color=#29F94B>20</color>",
        "road battle-center: card 10015: Frontier Duel | - | 42 | countdown",
        "road battle-center: tap card 10012",
        "road battle-center: press UIBattleCenter/goList/Viewport/Content/10012/btnJump",
        "road battle-center: open UIArenaDialog"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "battle-center", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The bandits road: the alliance's two bandits, highest stage first; token 17101 summons the bandit of stage 11,
// which the alliance's push puts at the head of the list; the join of the first other bandit asks for the battle
// with that bandit's key and no card; the same twice.
TEST(WendleProgramTest, TheBanditsRoadSummonsABanditAndJoinsAnother) {
    const std::vector<std::string> transcript = {
        "road bandits: bandit 2002 stage 5 by the alliance, 0 fought",
        "road bandits: bandit 2001 stage 3 by Leader, 1 fought",
        "road bandits: press UI/UIBanditDialog/goTab/btnIcon0",
        "road bandits: press UIBanditDialog/btnTake",
        "road bandits: summon stage 11",
        "road bandits: press UIBanditAttackDialog/btnAttack",
        R"(road bandits: -> game.buildBandit {"itemType":17101})",
        "road bandits: bandit 10001 stage 11 by Tester, 0 fought",
        "road bandits: bandit 2002 stage 5 by the alliance, 0 fought",
        "road bandits: bandit 2001 stage 3 by Leader, 1 fought",
        "road bandits: join bandit 2002",
        "road bandits: press UIBanditAttackOtherDialog/btnAttack",
        R"(road bandits: -> game.enterBattle {"campaignIntelligenceId":0,"arg":2002,"group":20011,"revengeId":"","banditCardId":0})"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "bandits", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The chat road: the world tab's last three lines, the typed line sent without its line feed and shown after the
// server's push and the next announcement, the visit of another player's base from the sender menu and the way
// back to the hall; the same twice.
TEST(WendleProgramTest, TheChatRoadSendsATypedLineAndVisitsASendersBase) {
    const std::vector<std::string> transcript = {
        "road chat: tab 0",
        "road chat: line 98 Loner: line 98",
        "road chat: line 99 Tester: line 99",
        "road chat: line 100 Rival: last line",
        "road chat: press inputField",
        "road chat: press btnSend",
        R"(road chat: -> game.chat {"content":"helloworld","channel":"chat_w_1"})",
        "road chat: new line 1001 Tester: helloworld",
        "road chat: press 100 Rival: last line",
        "road chat: press UIPopMenu/imgBg/btnVisit",
        R"(road chat: -> game.getPlayerData {"type":2,"player_id":20002})",
        "road chat: visit state entered: 20002",
        "road chat: press btnQuit",
        "road chat: HALL REACHED"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "chat", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The base-ui road upgrades the base centre from its information dialog, queues units on the infantry
// factory by three taps and a hold on the cell of the first unit it can make, each list with the wallet
// as it went out (the hold's ticks open a second slot at 20), and finishes the queue for free; then it
// closes the production dialog, opens the battle lab's research list (the upgradable research first, the
// researches without steps after it) and upgrades the research of the first upgradable cell, whose push
// starts it and puts it first in the redrawn list; the same twice.
TEST(WendleProgramTest, TheBaseUiRoadUpgradesABuildingQueuesAndFinishesUnitsAndStartsAResearchOnTheirDialogs) {
    const std::vector<std::string> transcript = {
        "road base-ui: upgrade building 21 (model 14) from level 3",
        R"(road base-ui: -> game.upgradeBuilding {"data":{"21":0}})",
        R"(road base-ui: <- game.upgradeBuilding {"code":0,"expire_time":0,"data":{"ids":null}})",
        "road base-ui: factory 22: 2 units listed; wallet r1 5000, r2 4000, r5 300, r6 200",
        "road base-ui: unit 301 in cell 1",
        R"(road base-ui: -> game.produceUnit {"unitQueue":[{"type":301,"lev":1,"number":1}],"buildingId":22}; wallet r1 4900, r2 3990, r5 300, r6 200)",
        R"(road base-ui: -> game.produceUnit {"unitQueue":[{"type":301,"lev":1,"number":2}],"buildingId":22}; wallet r1 4800, r2 3980, r5 300, r6 200)",
        R"(road base-ui: -> game.produceUnit {"unitQueue":[{"type":301,"lev":1,"number":3}],"buildingId":22}; wallet r1 4700, r2 3970, r5 300, r6 200)",
        R"(road base-ui: -> game.produceUnit {"unitQueue":[{"type":301,"lev":1,"number":20},{"type":301,"lev":1,"number":1}],"buildingId":22}; wallet r1 2900, r2 3790, r5 300, r6 200)",
        R"(road base-ui: -> game.produceUnit {"unitQueue":[{"type":301,"lev":1,"number":20},{"type":301,"lev":1,"number":11}],"buildingId":22}; wallet r1 1900, r2 3690, r5 300, r6 200)",
        R"(road base-ui: -> game.completedProduceUnit {"buildingId":22})",
        R"(road base-ui: <- game.completedProduceUnit {"code":0,"expire_time":0,"data":{"buildingId":22}})",
        "road base-ui: wallet r1 1900, r2 3690, r5 300, r6 200",
        "road base-ui: battle lab 25: researches 302 level 1 of 3, 102 level 0 of 0, 103 level 0 of 0, 300 level 0 "
        "of 0",
        "road base-ui: research 302 in cell item_0: upgrade from level 1",
        R"(road base-ui: -> game.upgradeAcademy {"Type":302})",
        R"(road base-ui: <- game.upgradeAcademy {"code":0,"expire_time":0,"data":{"Type":302}})",
        R"(road base-ui: <- ntf.dirty {"code":0,"expire_time":0,"data":{"data":{"updateAcademys":{"302":{"id":2,"base_id":10001,"type":302,"level":1,"begin_upgrade":1767600000,"realBeginUpgrade":1767600000}}}}})",
        "road base-ui: research 302 running to level 2, first in the list"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "base-ui", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The defence-edit road enters the own base's defence-layout editor for the arena's layout: the cells list the
// base's units by config id, largest first, two taps place two units of the first cell and move the bar, the save
// sends the placed units under the layout kind, and the close button of a saved layout goes back to the hall at
// once. Run on the road's own scenario, then on the same scenario given by name, the two say the same.
TEST(WendleProgramTest, TheDefenceEditRoadPlacesTwoUnitsSavesTheLayoutAndGoesBackToTheHall) {
    const std::vector<std::string> transcript = {
        "road defence-edit: editor open, layout type 4",
        "road defence-edit: cell 301: 0/5, population 1, land",
        "road defence-edit: cell 300: 0/2, population 0, land",
        "road defence-edit: bar 0/50, fill 0%",
        "road defence-edit: placed 2 of unit 301",
        "road defence-edit: cell 301: 2/5, population 1, land",
        "road defence-edit: bar 2/50, fill 4%",
        "road defence-edit: press UIBattleDeploy/btnSave",
        R"(road defence-edit: -> game.savePlayerBattleData {"units":{"601":{"id":601,"base_id":10001,"client_id":601,"angle":0,"hit_point":0,"status":0,"type":301,"category":0,"x":161,"y":-200,"container":0,"is_repairing":0,"repair_wait_order":0,"repair_start_time":0,"timestamp":0,"last_update":0,"server_id":0,"lev":1,"Source":0,"Angle":0},"602":{"id":602,"base_id":10001,"client_id":602,"angle":0,"hit_point":0,"status":0,"type":301,"category":0,"x":121,"y":-220,"container":0,"is_repairing":0,"repair_wait_order":0,"repair_start_time":0,"timestamp":0,"last_update":0,"server_id":0,"lev":1,"Source":0,"Angle":0}},"type":4,"buildings":null})",
        R"(road defence-edit: <- game.savePlayerBattleData {"code":0,"expire_time":0,"data":{"type":4}})",
        "road defence-edit: press UIBattleDeploy/btnkBtn",
        "road defence-edit: back in hall"};
    ExpectRoadTranscript(RunWendle({"--road", "defence-edit", "--seconds", kLoginRunSeconds}), transcript, 0);
    ExpectRoadTranscript(RunWendle({"--scenario", eng::test::SourceDir() + "/testdata/server/defence-edit.json",
                                    "--road", "defence-edit", "--seconds", kLoginRunSeconds}),
                         transcript, 1);
}

// The ui-tour road opens each dialog of its table by name, finds every widget its class binds with no
// missing-name line, sees it in the snapshot and closes it, one line per dialog; a second run says the same.
TEST(WendleProgramTest, TheUiTourRoadOpensChecksAndClosesEveryDialogByName) {
    const std::vector<std::string> transcript = {
        "road ui-tour: UIBuildInfoDialog: 29 widgets, OK",
        "road ui-tour: UIUnitInfoDialog: 32 widgets, OK",
        "road ui-tour: UIChat: 23 widgets, OK",
        "road ui-tour: UIBackpack: 16 widgets, OK",
        "road ui-tour: UIPopUpUseProp: 10 widgets, OK",
        "road ui-tour: UIPopUpChoiceProp: 14 widgets, OK",
        "road ui-tour: UIPropsBagDialog: 10 widgets, OK",
        "road ui-tour: UIGiftRewardPop: 4 widgets, OK",
        "road ui-tour: UIUseResCard: 10 widgets, OK",
        "road ui-tour: UIUseSpeedCard: 9 widgets, OK",
        "road ui-tour: UIAccountDialog: 16 widgets, OK",
        "road ui-tour: UIPopupLogout: 11 widgets, OK",
        "road ui-tour: UISettingDialog: 11 widgets, OK",
        "road ui-tour: UIHallAchievement: 9 widgets, OK",
        "road ui-tour: UIWeaponCenter: 9 widgets, OK",
        "road ui-tour: UIVIPNewDialog: 29 widgets, OK",
        "road ui-tour: UIVIPNewDialogActive: 4 widgets, OK",
        "road ui-tour: UIVIPDailyDialog: 18 widgets, OK",
        "road ui-tour: UIProduceFactory: 19 widgets, OK",
        "road ui-tour: UIProduceFactoryNew: 67 widgets, OK",
        "road ui-tour: UISlgUnitDetail: 9 widgets, OK",
        "road ui-tour: UIPromote: 17 widgets, OK",
        "road ui-tour: UIUnitResearch: 4 widgets, OK",
        "road ui-tour: UIUnitResearchNew: 12 widgets, OK",
        "road ui-tour: UISuperWeaponResearch: 9 widgets, OK",
        "road ui-tour: UISuperItemDialog: 43 widgets, OK",
        "road ui-tour: UIMineFactory: 26 widgets, OK",
        "road ui-tour: UISetTurrets: 16 widgets, OK",
        "road ui-tour: UISetSuperTrap: 18 widgets, OK",
        "road ui-tour: UISuperFactory: 22 widgets, OK",
        "road ui-tour: UIMultiCreateDialog: 16 widgets, OK",
        "road ui-tour: UIRecycle: 10 widgets, OK",
        "road ui-tour: UIVisitPlayer: 9 widgets, OK",
        "road ui-tour: UILevelEditing: 29 widgets, OK",
    };
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "ui-tour", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

TEST(WendleProgramTest, ThePaymentRoadBuysAPackAndCountsItsReportOnTheDevice) {
    const std::string scenario = eng::test::SourceDir() + "/testdata/server/payment.json";
    const std::string host = eng::test::SourceDir() + "/testdata/host/pay-success.json";
    const auto transcript = [](int cnt) {
        const std::string n = std::to_string(cnt);
        return std::vector<std::string>{"road payment: charge: 5 items",
                                        R"(road payment: -> game.createChargeOrder {"productId":7})",
                                        "road payment: <- game.createChargeOrder code 0",
                                        "road payment: host: doPay(<text>)",
                                        R"(road payment: tip "Purchase successful")",
                                        R"(road payment: tip "Purchase successful")",
                                        "road payment: pay: cnt " + n + ", total " + std::to_string(600 * cnt),
                                        "road payment: event payCnt_" + n + "_600",
                                        "road payment: event payCnt_" + n,
                                        "road payment: event payTotal_MoreThan6"};
    };
    const std::vector<std::string> args = {"--scenario", scenario,  "--host-script", host,
                                           "--road",     "payment", "--seconds",     kLoginRunSeconds};
    ExpectRoadTranscript(RunWendle(args), transcript(1), 0);
    ExpectRoadTranscript(RunWendle(args), transcript(1), 1);  // a fresh folder of its own

    std::string tmp = (std::filesystem::temp_directory_path() / "wendle-pay-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmp.data()), nullptr);
    const char* before = std::getenv("TMPDIR");
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    ::setenv("TMPDIR", tmp.c_str(), 1);
    std::vector<std::string> verbose = args;
    verbose.push_back("--verbose");
    const ProgramRun first = RunWendle(verbose);
    const ProgramRun again = RunWendle(args);
    if (saved) {
        ::setenv("TMPDIR", saved->c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
    std::error_code ec;
    std::filesystem::remove_all(tmp, ec);

    ExpectRoadTranscript(first, transcript(1), 2);
    ExpectRoadTranscript(again, transcript(2), 3);
    EXPECT_NE(Find(first.output, "\nhost: doPay(<text>)\n"), std::string::npos) << first.output;
    EXPECT_NE(Find(first.output, "charge: 5 items"), std::string::npos) << first.output;
    for (const char* secret : {"ORD-7-0001", "pay.invalid", "sig=a1b2", "\"pname\"", "\"msg\":\"success\""}) {
        EXPECT_EQ(Find(first.output, secret), std::string::npos) << secret << "\n" << first.output;
    }
}

// The first-purchase road buys the offer the hall's face sequence opened: its price label, the order and its reply,
// the host's store call, the charge push, the claim button the quest push makes, the claim and the offer closing;
// the order id and the notify address never show. The same lines on a second run.
TEST(WendleProgramTest, TheFirstPurchaseRoadBuysAndClaimsTheOfferOfTheHallsFace) {
    const std::vector<std::string> transcript = {
        "road first-purchase: face UIFirstPayDialog: Buy now 4.99USD",
        "road first-purchase: press UIFirstPayDialog/btnPurchase1",
        R"(road first-purchase: -> game.createChargeOrder {"productId":1})",
        "road first-purchase: <- game.createChargeOrder code 0",
        "road first-purchase: host: doPay(<text>)",
        "road first-purchase: <- ntf.charge",
        "road first-purchase: first pay: claim ready: Claim",
        "road first-purchase: press UIFirstPayDialog/btnPurchase1",
        R"(road first-purchase: -> game.receiveQuestReward {"questId":100501})",
        "road first-purchase: <- game.receiveQuestReward code 0",
        "road first-purchase: first pay: closed"};
    for (size_t run = 0; run < 2; ++run) {
        const ProgramRun road = RunWendle({"--road", "first-purchase", "--seconds", kLoginRunSeconds});
        ExpectRoadTranscript(road, transcript, run);
        for (const char* secret : {"FP-0001", "pay.invalid"}) {
            EXPECT_EQ(Find(road.output, secret), std::string::npos) << secret << "\n" << road.output;
        }
    }
}

// The limited-store road opens the store through its activity id once the hall has the configs: its tabs (the ended
// one hidden), the first tab's request and rows in their order with states and quotas, the confirmation of the first
// row's buy, the purchase and its reply, the tip and the row bought up after the push. The same lines on a second run.
TEST(WendleProgramTest, TheLimitedStoreRoadListsTheTabsAndRowsAndBuysTheFirstRow) {
    const std::vector<std::string> transcript = {
        "road limited-store: dispatch 10010",
        R"(road limited-store: -> game.getShopConfig {"group":601})",
        "road limited-store: tabs: Weekend deals shown, Last week's deals hidden; selected 0",
        "road limited-store: game.getShopConfig group 601 -> 3 rows",
        "road limited-store: row 101: state 0, Bought 0/1",
        "road limited-store: row 102: state 0, Bought 0",
        "road limited-store: row 103: state 1, Bought 1/1, Sold out",
        "road limited-store: press UILimitStoreDialog/scrollView/goContent/#0/_btnEmptyBuy",
        "road limited-store: confirmation: Limited offer: Buy Supply crate for 40 credits?",
        "road limited-store: press UIPopupDialog/btn0",
        R"(road limited-store: -> game.shopPurchase {"num":1,"goodsId":101})",
        "road limited-store: <- game.shopPurchase code 0",
        "road limited-store: tip: Purchase complete",
        "road limited-store: row 101: state 2, Bought 1/1, Come back tomorrow"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "limited-store", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The treasure-hunt road first prints the hall's operation buttons: the rescue's tasks are done, so its button reads
// the fixed text with its dot, and its dialog offers the final reward; the claim refused with 1234 keeps the dialog,
// the one granted closes it and hides the button. Then it opens the board from the hall's dig button: a cell pressed
// before any wish opens the wish choice with its first treasure framed, the save goes out with it and the push
// redraws the board with the wish, then the second cell is dug and redrawn with its reward. The same lines on a
// second run.
TEST(WendleProgramTest, TheTreasureHuntRoadChoosesTheWishThenDigsACell) {
    const std::vector<std::string> transcript = {
        R"(road treasure-hunt: hall: dig shown, dot on)",
        R"(road treasure-hunt: operations: rescue shown, "Rescue now", dot on; defend target shown, "23:59:--", dot off)",
        "road treasure-hunt: press UIHallMain/btnOperationRescueBeauty",
        R"(road treasure-hunt: rescue -> dialog: "Win 1 battle, gather 5 times, train 3 troops and rescue 1 captive"; time 00:00:00; done 4 of 4; rescue ready)",
        "road treasure-hunt: press UIOperationRescueBeauty/btnRescue",
        R"(road treasure-hunt: -> game.receiveQuestReward {"questId":1404})",
        R"(road treasure-hunt: game.receiveQuestReward 1404 -> code 1234)",
        "road treasure-hunt: press UIOperationRescueBeauty/btnRescue",
        R"(road treasure-hunt: -> game.receiveQuestReward {"questId":1404})",
        R"(road treasure-hunt: game.receiveQuestReward 1404 -> code 0)",
        R"(road treasure-hunt: operations: rescue hidden; defend target shown, "23:59:--", dot off)",
        "road treasure-hunt: press UIHallMain/btnShovel",
        R"(road treasure-hunt: board: "Depth 1", "Rich layer in 1"; cells: 1 ui_kd_bg_pz01, 2 ui_kd_bg_pz01, 3 ui_kd_bg_pz01, 4 ui_kd_bg_pz01, 5 ui_kd_bg_pz01, 6 ui_kd_bg_pz01; wish none; shovels 3; auto ui_kd_bt_zdwk_s)",
        "road treasure-hunt: press UIShovelDialog/goBoardLayout/Soil1/_btnSoil",
        R"(road treasure-hunt: wish -> choice: "Choose a wish", 2 treasures, framed 1)",
        "road treasure-hunt: press UIShovelChoiceDialog/btnConfirm",
        R"(road treasure-hunt: -> game.saveWishTreasure {"index":1})",
        R"(road treasure-hunt: game.saveWishTreasure 1 -> code 0)",
        R"(road treasure-hunt: board: "Depth 1", "Rich layer in 1"; cells: 1 ui_kd_bg_pz01, 2 ui_kd_bg_pz01, 3 ui_kd_bg_pz01, 4 ui_kd_bg_pz01, 5 ui_kd_bg_pz01, 6 ui_kd_bg_pz01; wish 1 item 10001; shovels 3; auto ui_kd_bt_zdwk_s)",
        "road treasure-hunt: press UIShovelDialog/goBoardLayout/Soil2/_btnSoil",
        R"(road treasure-hunt: -> game.huntTreasure {"index":2})",
        R"(road treasure-hunt: game.huntTreasure 2 -> 1 rewards)",
        R"(road treasure-hunt: board: "Depth 1", "Rich layer in 1"; cells: 1 ui_kd_bg_pz01, 2 item 10002, 3 ui_kd_bg_pz01, 4 ui_kd_bg_pz01, 5 ui_kd_bg_pz01, 6 ui_kd_bg_pz01; wish 1 item 10001; shovels 3; auto ui_kd_bt_zdwk_s)"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "treasure-hunt", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The weapons road opens the weapon center from the hall and presses its pages: one card draw on
// the draw page (its request and rewards), a main weapon, select-all and the fusion on the fusion
// page (the request and the message in the weapon's quality style), and the first listed weapon on
// the equipping page. The same lines on a second run.
TEST(WendleProgramTest, TheWeaponsRoadDrawsFusesAndEquipsThroughTheWeaponCentersPages) {
    const std::vector<std::string> transcript = {
        "road weapons: tab 0 attached: UIWeaponCenterYF",
        R"(road weapons: -> game.lottery {"times":1,"id":402})",
        "road weapons: reward type 5 id 4101 number 1 quality 2",
        "road weapons: reward type 80 id 0 number 60 quality 0",
        "road weapons: owned 15, score 810",
        "road weapons: tab 2 attached: UIWeaponCenterHC",
        "road weapons: main weapon 3 at level 1",
        "road weapons: select-all: target level 2, +100",
        R"(road weapons: -> game.upgradeWeapon {"materials":[14],"id":3})",
        R"(road weapons: message "Thunder lance gained 500 experience" in style 5)",
        "road weapons: tab 1 attached: UIWeaponCenterZP",
        R"(road weapons: -> game.equipWeapon {"type":1,"id":3})"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "weapons", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The mini-game road: the hall's mini-game button enters the choose map and hides the picker; the countdown, the
// scripted arrow keys with the hero's place, every hit, the count gate, the damage of the enemy that reaches the
// hero, the hero gate's hero 2 with the raised count, the boss's buff and the win; leaving shows the hall again, which
// on showing puts itself back in its home view. The same lines on a second run with the same seed.
TEST(WendleProgramTest, TheMiniGameRoadPlaysTheChooseMapToTheBossAndLeaves) {
    const std::vector<std::string> transcript = {
        "road mini-game: press UIFaceMonthCard/btnClose",
        "road mini-game: press imgCircleBg",
        "road mini-game: press btnMiniGame",
        R"(road mini-game: view MiniBattle, picker hidden)",
        R"(road mini-game: countdown 3)",
        R"(road mini-game: countdown 2)",
        R"(road mini-game: countdown 1)",
        R"(road mini-game: play)",
        R"(road mini-game: hold right, hero at x 0.00)",
        R"(road mini-game: gate: bullets +3 -> 4)",
        R"(road mini-game: reached: damage 0, hit points 10/10)",
        R"(road mini-game: release right, hero at x 2.00)",
        R"(road mini-game: hold left, hero at x 2.00)",
        R"(road mini-game: release left, hero at x -0.50)",
        R"(road mini-game: hit hitter: 96/100)",
        R"(road mini-game: hit hitter: 92/100)",
        R"(road mini-game: hit hitter: 88/100)",
        R"(road mini-game: hit hitter: 84/100)",
        R"(road mini-game: hit hitter: 80/100)",
        R"(road mini-game: hit hitter: 76/100)",
        R"(road mini-game: reached: damage 5, hit points 5/10)",
        R"(road mini-game: hit heroGate: 996/1000)",
        R"(road mini-game: hit heroGate: 992/1000)",
        R"(road mini-game: hit heroGate: 988/1000)",
        R"(road mini-game: hit heroGate: 984/1000)",
        R"(road mini-game: hit heroGate: 980/1000)",
        R"(road mini-game: hit heroGate: 976/1000)",
        R"(road mini-game: hero 2 at x -0.50, bullets 4)",
        R"(road mini-game: hit boss: 8/12)",
        R"(road mini-game: hit boss: 4/12)",
        R"(road mini-game: buff: damage 0, interval 0.00, boss down)",
        R"(road mini-game: hit boss: 0/12)",
        R"(road mini-game: end win after 14.10 s, hit points 5/10)",
        "road mini-game: press _btnCloseW",
        R"(road mini-game: map hidden, view Home)",
        R"(road mini-game: hall: lv 12 V3, res R1/R2/R5/R6 shown 1/1/0/0, badges mail 2 shop 0)",
    };
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "mini-game", "--random-seed", "7", "--seconds", kLoginRunSeconds}),
                             transcript, run);
    }
}

// The hospital road opens the idle hospital through its building function and prints its rows and the price of
// every wounded soldier, starts the cure (through the buy pop-up: 300 R1 asked, 200 held), prints the request, the
// pushed queue and the time left, then finishes it now and prints that request and the emptied hospital. The same
// lines on a second run; the time left follows the real clock and is only checked for its form.
TEST(WendleProgramTest, TheHospitalRoadCuresEveryWoundedSoldierAndFinishesAtOnce) {
    const std::vector<std::string> transcript = {
        "road hospital: press UIHallMain/goBottom/goBtnContainer/ZCHSZ_Injured",
        "road hospital: hospital 50: 5/500 wounded",
        "road hospital: row 502 Lv.2, 2 wounded",
        "road hospital: row 501 Lv.1, 3 wounded",
        "road hospital: cost R1 300, R2 100, R5 0, R6 0, time 00:02:00, credits 64",
        "road hospital: press UISlgInjured/goFunction/btnCure",
        "road hospital: short: r1 100, r2 0, r5 0, r6 0",
        "road hospital: press UIPopupBuyResource/btnBuy",
        R"(road hospital: -> game.slgSoldierAddQueue {"queue":[[502,2,0],[501,3,0]],"building_id":50})",
        "road hospital: queue [[502,2,0],[501,3,0]] for 60 s",
        "road hospital: hospital: curing",
        "road hospital: press UISlgInjured/goFunction/btnCompleteCure",
        R"(road hospital: -> game.slgSoldierCompleted {"building_id":50})",
        "road hospital: hospital: 0 wounded",
        "road hospital: press UISlgInjured/btnClose"};
    for (size_t run = 0; run < 2; ++run) {
        const ProgramRun road = RunWendle({"--road", "hospital", "--seconds", kLoginRunSeconds});
        ASSERT_EQ(road.status, 0) << road.output;
        std::vector<std::string> lines = RoadLines(road.output);
        for (std::string& line : lines) {
            if (line.rfind("road hospital: hospital: curing ", 0) == 0) {
                EXPECT_TRUE(std::regex_match(line, std::regex(R"(road hospital: hospital: curing 00:00:[0-5]\d left)")))
                    << line;
                line = "road hospital: hospital: curing";
            }
        }
        EXPECT_EQ(lines, transcript) << "run " << run << "\n" << road.output;
        EXPECT_EQ(Find(road.output, "[ERROR]"), std::string::npos) << road.output;
    }
}

// The ore-war road opens the normal ore war from its activity entry and prints the page, taps the first free
// stronghold and prints its panel, captures it (the request, the reload and the redrawn page with the stronghold as
// the player's own), pages right (the reload of page 2), then opens the battle log (its request and its rows newest
// first) and the ranking (the own points and the alliances). The same lines on a second run.
TEST(WendleProgramTest, TheOreWarRoadCapturesAStrongholdPagesOnAndShowsTheLogAndTheRanking) {
    const std::vector<std::string> transcript = {
        R"(road ore-war: -> union.MineMapData {"area_ids":[1],"union_id":0,"union_name":null,"group":20004})",
        R"(road ore-war: page 1: Ore War / Low mines, page 1, owner Red Fox, Our share 40%)",
        R"(road ore-war:   town 0: level 1, free)",
        R"(road ore-war:   town 1: level 2, Rook of Red Fox at level 21)",
        R"(road ore-war:   town 2: level 3, Home of Iron Wolves at level 7, own)",
        R"(road ore-war:   town 3: level 1, free)",
        R"(road ore-war:   town 4: level 2, free)",
        R"(road ore-war:   town 5: level 3, free)",
        R"(road ore-war:   town 6: level 1, free)",
        R"(road ore-war:   town 7: level 2, free)",
        R"(road ore-war:   town 8: level 3, free)",
        R"(road ore-war:   town 9: level 1, free)",
        "road ore-war: press UIOresWarDialog/goTown/UIOresWarTown0/_btnTown",
        R"(road ore-war: panel of stronghold 0: Copper mine, holder -, time -, button Capture)",
        "road ore-war: press UIOresWarDialog/imgMaskTouch/UIOresWarInfoDialog/_btnOccupy",
        R"(road ore-war: -> union.MineOccupy {"mining_area":1,"union_id":0,"union_name":null,"battleground_id":0,"group":20004})",
        R"(road ore-war: -> union.MineMapData {"area_ids":[1],"union_id":0,"union_name":null,"group":20004})",
        R"(road ore-war: page 1: Ore War / Low mines, page 1, owner Iron Wolves, Our share 50%)",
        R"(road ore-war:   town 0: level 1, Home of Iron Wolves at level 7, own)",
        R"(road ore-war:   town 1: level 2, Rook of Red Fox at level 21)",
        R"(road ore-war:   town 2: level 3, Home of Iron Wolves at level 7, own)",
        R"(road ore-war:   town 3: level 1, free)",
        R"(road ore-war:   town 4: level 2, free)",
        R"(road ore-war:   town 5: level 3, free)",
        R"(road ore-war:   town 6: level 1, free)",
        R"(road ore-war:   town 7: level 2, free)",
        R"(road ore-war:   town 8: level 3, free)",
        R"(road ore-war:   town 9: level 1, free)",
        "road ore-war: press UIOresWarDialog/btnRight",
        R"(road ore-war: -> union.MineMapData {"area_ids":[2],"union_id":0,"union_name":null,"group":20004})",
        R"(road ore-war: page 2: Ore War / Low mines, page 2, owner Red Fox, Our share 0%)",
        R"(road ore-war:   town 0: level 1, free)",
        R"(road ore-war:   town 1: level 2, free)",
        R"(road ore-war:   town 2: level 3, free)",
        R"(road ore-war:   town 3: level 1, free)",
        R"(road ore-war:   town 4: level 2, free)",
        R"(road ore-war:   town 5: level 3, Rook of Red Fox at level 21)",
        R"(road ore-war:   town 6: level 1, free)",
        R"(road ore-war:   town 7: level 2, free)",
        R"(road ore-war:   town 8: level 3, free)",
        R"(road ore-war:   town 9: level 1, free)",
        "road ore-war: press UIOresWarDialog/btnReport",
        R"(road ore-war: -> game.getBattleLogHandler {"type":0,"group":20004})",
        R"(road ore-war: log: Rook of Red Fox took our Gold mine, replay, revenge)",
        R"(road ore-war: log: Kite of Blue Jay took our Copper mine, replay)",
        R"(road ore-war: log: We held against Rook of Red Fox)",
        "road ore-war: press UIOresWarLogDialog/btnClose",
        R"(road ore-war: ranking: 50 rows, Our points: 42)",
        R"(road ore-war: rank 1: Iron Wolves, server 12, 900 points)",
        R"(road ore-war: rank 2: Red Fox, server 0, 800 points)",
        R"(road ore-war: rank 3: Blue Jay, server 5, 700 points)",
        R"(road ore-war: rank 4: Grey Owl, server 12, 600 points)",
        R"(road ore-war: rank 5: Kestrel, server 3, 500 points)",
        R"(road ore-war: rank 6: Heron, server 3, 400 points)",
        R"(road ore-war: rank 7: Lark, server 4, 300 points)"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--scenario", eng::test::SourceDir() + "/testdata/server/ore-war.json",
                                        "--road", "ore-war", "--seconds", kLoginRunSeconds}),
                             transcript, run);
    }
}

// The home-base road starts a building upgrade, a unit batch and a research, which the server
// finishes with pushes 20, 30 and 40 s later; then it spends a buff card, levels a hero up, has it
// wear equipment and activates a medal through their managers. Each request, its reply, the events
// and messages that followed in the order they came and what the base holds afterwards are
// printed, the same on a second run and on a third whose pushes come a moment after the replies.
// The runs go side by side: each waits 40 s for the timed pushes.
TEST(WendleProgramTest, TheHomeBaseRoadPrintsEachActionsRequestReplyEventsAndOutcome) {
    const std::vector<std::string> transcript = {
        R"(road home-base: -> game.upgradeBuilding {"data":{"2":0}})",
        R"(road home-base: <- game.upgradeBuilding {"code":0,"expire_time":0,"data":{"ids":[2]}})",
        "road home-base: building 2 at level 1",
        R"(road home-base: -> game.produceUnit {"unitQueue":[{"type":301,"lev":1,"number":3}],"buildingId":3})",
        R"(road home-base: <- game.produceUnit {"code":0,"expire_time":0})",
        R"(road home-base: -> game.upgradeAcademy {"Type":101})",
        R"(road home-base: <- game.upgradeAcademy {"code":0,"expire_time":0,"data":{"Type":101}})",
        "road home-base: research 101 at level 0",
        // The batch's push comes first, then the upgrade's and the research's messages.
        "road home-base: event UnitAdd{21}", "road home-base: event UnitAdd{22}", "road home-base: event UnitAdd{23}",
        R"(road home-base: event message "Barracks reached level 2")",
        R"(road home-base: event message "Infantry drill reached level 1")",
        "road home-base: building 2 at level 2; 3 units made; research 101 at level 1",
        R"(road home-base: -> game.costBuffCard {"itemId":41})",
        R"(road home-base: <- game.costBuffCard {"code":0,"expire_time":0,"data":{"itemId":41}})",
        // The reply's message, then the event of the push after it.
        R"(road home-base: event message "Activated")", "road home-base: event UpdateMapBuffEnd",
        "road home-base: buff 303 working for 3660 s; cards of type 10001 left: 5",
        R"(road home-base: -> game.upgradeHero {"num":1,"heroId":51,"itemId":42})",
        R"(road home-base: <- game.upgradeHero {"code":0,"expire_time":0})",
        "road home-base: event HeroLevelUp{Sucess}", R"(road home-base: -> game.equipItem {"id":121,"hero_id":51})",
        R"(road home-base: <- game.equipItem {"code":0,"expire_time":0})", "road home-base: event HeroEquipWear{Wear}",
        R"(road home-base: -> game.activeMedal {"id":503})",
        R"(road home-base: <- game.activeMedal {"code":0,"expire_time":0})", "road home-base: event MedalActive{503}",
        "road home-base: medal 503 active"};
    const auto runRoad = [](std::vector<std::string> args) {
        args.insert(args.end(), {"--road", "home-base", "--seconds", kLoginRunSeconds});
        return RunWendle(args, 120);
    };
    // A loaded machine handles a reply and the push right behind it in one frame or in two: the
    // third run has the server hold back every such push, so each comes in a frame of its own.
    std::ifstream scenarioFile(eng::test::SourceDir() + "/testdata/server/road-home-base.json", std::ios::binary);
    std::string scenario{std::istreambuf_iterator<char>(scenarioFile), std::istreambuf_iterator<char>()};
    const std::string atOnce = R"("command": "ntf.dirty", "data")";
    size_t heldBack = 0;
    for (size_t at = scenario.find(atOnce); at != std::string::npos; at = scenario.find(atOnce, at + 1), ++heldBack) {
        scenario.replace(at, atOnce.size(), R"("command": "ntf.dirty", "delayMs": 300, "data")");
    }
    ASSERT_EQ(heldBack, 4U) << "the road's scenario changed: pick the pushes to hold back again";
    const std::string late = WriteFile("road-home-base-late-pushes.json", scenario);
    std::future<ProgramRun> second = std::async(std::launch::async, runRoad, std::vector<std::string>{});
    std::future<ProgramRun> third =
        std::async(std::launch::async, runRoad, std::vector<std::string>{"--scenario", late});
    const std::vector<ProgramRun> runs = {runRoad({}), second.get(), third.get()};
    for (size_t run = 0; run < runs.size(); ++run) {
        ExpectRoadTranscript(runs[run], transcript, run);
    }
}

// The alliance road: the hall asks for the own alliance, whose record is printed; a donation is thanked, the
// server's alliance push that follows shows the alliance building's finished upgrade, and the kick after it
// leaves the record stale with no buildings; leaving then drops it. The same transcript on a second run.
TEST(WendleProgramTest, TheAllianceRoadDonatesTakesThePushAndTheKickThenLeaves) {
    const std::vector<std::string> transcript = {
        "road alliance: alliance: 77 'Iron Wolves' lv 15, 2 members, 3 buildings",
        "road alliance: donate 100 and 200 to the alliance",
        "road alliance: tip \"Contributed 0\"",
        "road alliance: message \"Alliance Hall reached level 4\"",
        "road alliance: kicked: the record stays, 0 buildings held",
        "road alliance: leave the alliance",
        "road alliance: tip \"You left the alliance\"",
        "road alliance: alliance: none"};
    const std::string scenario = eng::test::SourceDir() + "/testdata/server/alliance.json";
    const auto runRoad = [&] {
        return RunWendle({"--scenario", scenario, "--road", "alliance", "--seconds", kLoginRunSeconds}, 120);
    };
    std::future<ProgramRun> second = std::async(std::launch::async, runRoad);
    const std::vector<ProgramRun> runs = {runRoad(), second.get()};
    for (size_t run = 0; run < runs.size(); ++run) {
        ExpectRoadTranscript(runs[run], transcript, run);
    }
}

// The activity-center road: the hall's activity button asks for the configs and their reply opens the center on its
// first class, whose feature tabs follow their order; the login pass page shows day 2's free award claimable, the
// claim answers and the server's push shows it claimed; the third class's tab leaves its locked feature out and its
// gift code page sends the typed code trimmed, the reply's rewards shown as the tip; back closes the center. The
// same transcript on a second run.
TEST(WendleProgramTest, TheActivityCenterRoadOpensTheCenterClaimsAPassDayAndExchangesAGiftCode) {
    const std::vector<std::string> transcript = {
        "road activity-center: press goRoot/goBotLeft/_goActivityContent/#0/_btnActivity",
        "road activity-center: -> game.getActivityConfig {}",
        "road activity-center: configs: 1011 #31, 1006 #32, 1008 #33, 10001 #34",
        "road activity-center: classes: 0 shown, 1 shown, 2 shown; selected 0",
        "road activity-center: tabs of 10082: 10040 Login pass, 10094 Protection; selected 0",
        "road activity-center: pass: day 1 free Rewarded paid Locked/Locked, day 2 free Signed paid Locked/Locked",
        "road activity-center: press UIActLoginBP/svfPreferred/goPreferredList/#1/_btnNormal",
        "road activity-center: game.receivePassRewards day 2 -> code 0",
        "road activity-center: pass: day 1 free Rewarded paid Locked/Locked, day 2 free Rewarded paid Locked/Locked",
        "road activity-center: classes: 0 shown, 1 shown, 2 shown; selected 2",
        "road activity-center: tabs of 10084: 10093 Gift code; selected 0",
        "road activity-center: press UIActNewCenter/goContainer/UIActActivationCode/inputField",
        "road activity-center: press UIActNewCenter/goContainer/UIActActivationCode/btnClaim",
        R"(road activity-center: -> game.cdkExchange {"code":"WENDLE5"})",
        "road activity-center: game.cdkExchange -> code 0: Oil x5",
        "road activity-center: press UIActNewCenter/btnBack",
        "road activity-center: center closed"};
    const auto runRoad = [] { return RunWendle({"--road", "activity-center", "--seconds", kLoginRunSeconds}, 120); };
    std::future<ProgramRun> second = std::async(std::launch::async, runRoad);
    const std::vector<ProgramRun> runs = {runRoad(), second.get()};
    for (size_t run = 0; run < runs.size(); ++run) {
        ExpectRoadTranscript(runs[run], transcript, run);
    }
}

// The daily-sign road: the hall's pop-ups show the month-card offer, then, once it is closed, the monthly calendar
// opened by name; today unsigned reads the sign label, the sign sends day 0 type 1, the variable's push before the
// reply greys the button; the close lets the pop-ups go on, and the labour day's daily task page lists its waiting
// task first, claims it and sorts it last once the server's push has rewarded it. The same transcript on a second
// run.
TEST(WendleProgramTest, TheDailySignRoadSignsTodayOnTheHallsCalendarAndClaimsAnEventTask) {
    const std::vector<std::string> transcript = {
        "road daily-sign: press UIFaceMonthCard/btnClose",
        "road daily-sign: month-card pop-up closed",
        R"(road daily-sign: day 10: state 0; sign button "Sign in" on)",
        "road daily-sign: press UIDailySignDialog/btnSign",
        R"(road daily-sign: -> game.monthLoginSign {"type":1,"day":0})",
        "road daily-sign: game.monthLoginSign day 0 type 1 -> code 0",
        R"(road daily-sign: day 10: state 1; sign button "Signed today" off)",
        "road daily-sign: press UIDailySignDialog/btnClose",
        "road daily-sign: calendar closed",
        R"(road daily-sign: tasks of 20038: 2003801 state 1 "Claim", 2003802 state 0 "Go")",
        "road daily-sign: game.receiveQuestReward task 2003801 -> code 0",
        R"(road daily-sign: tasks of 20038: 2003802 state 0 "Go", 2003801 state 2 done)"};
    const auto runRoad = [] { return RunWendle({"--road", "daily-sign", "--seconds", kLoginRunSeconds}, 120); };
    std::future<ProgramRun> second = std::async(std::launch::async, runRoad);
    const std::vector<ProgramRun> runs = {runRoad(), second.get()};
    for (size_t run = 0; run < runs.size(); ++run) {
        ExpectRoadTranscript(runs[run], transcript, run);
    }
}

// The returning road: the event's configs unlock function 10067 after the login, whose manager opens the welcome
// pop-up with the rewards of "return_show"; its go button opens the event dialog with its five tabs, badges on the
// sign-in and pass tabs. Three days signed, the last yesterday: day 4's cell is ready with its button, which signs
// it, and the sign variable's push before the reply shows it taken; the final button stays grey. The pass at level
// 3 with level 3's free reward ready claims all, and the pass variable's push greys the claim-all button; the
// battle button sends the dialog to the task tab. The same transcript on a second run.
TEST(WendleProgramTest, TheReturningRoadFollowsThePopUpIntoTheEventSignsADayAndClaimsThePass) {
    const std::vector<std::string> transcript = {
        "road returning: pop-up rewards: 21:0 x1000, 61:0 x50",
        "road returning: press UIReturningPopUp/btnGo",
        "road returning: pop-up gone, UIReturning shown",
        "road returning: tabs: Welcome buff, Sign-in (dot), Tasks, Discount shop, Pass (dot); selected 0",
        "road returning: day cells: Day 1 taken, Day 2 taken, Day 3 taken, Day 4 ready (button), Day 5 plain, Day 6 "
        "plain, Day 7 plain; final button grey",
        "road returning: press UIReturning/UIDailySign/goCell4/_btnGot",
        R"(road returning: -> game.normalLoginSign {"groupId":20402,"day":0,"type":1})",
        "road returning: game.normalLoginSign -> code 0",
        "road returning: day cells: Day 1 taken, Day 2 taken, Day 3 taken, Day 4 taken, Day 5 plain, Day 6 plain, Day "
        "7 plain; final button grey",
        "road returning: pass: level 3, score 300/500, claim all live",
        "road returning: press UIReturning/UIPass/btnGetAward",
        R"(road returning: -> game.receiveBattlePassRewards {"rewardLevel":0,"passType":20405,"passLevel":0})",
        "road returning: game.receiveBattlePassRewards -> code 0",
        "road returning: press UIPopupReward/imgMask",
        "road returning: rewards shown: 1",
        "road returning: press UIPopupReward/imgMask",
        "road returning: pass: level 3, score 300/500, claim all grey",
        "road returning: press UIReturning/UIPass/btnBattle",
        "road returning: tabs: Welcome buff, Sign-in, Tasks, Discount shop, Pass; selected 2",
        "road returning: press UIReturning/btnClose",
        "road returning: UIReturning closed"};
    const auto runRoad = [] { return RunWendle({"--road", "returning", "--seconds", kLoginRunSeconds}, 120); };
    std::future<ProgramRun> second = std::async(std::launch::async, runRoad);
    const std::vector<ProgramRun> runs = {runRoad(), second.get()};
    for (size_t run = 0; run < runs.size(); ++run) {
        ExpectRoadTranscript(runs[run], transcript, run);
    }
}

// The quests road: the hall's quest icon opens the quest dialog on the chapter page with the main tab hidden (the
// main quests open from chapter 2); the claimable chapter quest is claimed with its rewards and shows claimed after
// the server's push; the chapter reward's reply brings chapter 2, whose card is closed, and the next chapter's quest
// is refused with the server's code and stays claimable. The same transcript on a second run.
TEST(WendleProgramTest, TheQuestsRoadClaimsAChapterQuestAndTheChapterReward) {
    const std::vector<std::string> transcript = {
        "road quests: press UIHallMain/goQuest/_btnQuest",
        "road quests: chapter 1 tab, main tab hidden: 4001 state 1, 4002 state 2; reward button on",
        R"(road quests: -> game.receiveQuestReward {"questId":4001})",
        "road quests: game.receiveQuestReward 4001 -> code 0, rewards credits x20",
        "road quests: chapter 1 tab, main tab hidden: 4001 state 2, 4002 state 2; reward button on",
        "road quests: press UIQuestDialog/btnChapterReward",
        "road quests: -> game.receiveChapterAwards {}",
        "road quests: game.receiveChapterAwards -> code 0, reward credits x50",
        "road quests: chapter card: Chapter 2",
        "road quests: press UIQuestNextChapter/btnClose",
        "road quests: chapter 2 tab, main tab shown: 4003 state 1; reward button on",
        R"(road quests: -> game.receiveQuestReward {"questId":4003})",
        "road quests: game.receiveQuestReward 4003 -> code 1501",
        "road quests: chapter 2 tab, main tab shown: 4003 state 1; reward button on"};
    const auto runRoad = [] { return RunWendle({"--road", "quests", "--seconds", kLoginRunSeconds}, 120); };
    std::future<ProgramRun> second = std::async(std::launch::async, runRoad);
    const std::vector<ProgramRun> runs = {runRoad(), second.get()};
    for (size_t run = 0; run < runs.size(); ++run) {
        ExpectRoadTranscript(runs[run], transcript, run);
    }
}

// The labour-day road: the dialog opened by name shows its seven tabs with the rank page first, which asks for the
// labour ranking; its reward button opens the full ranking of twenty rows (three players, then placeholders with
// their rank's reward) with the unranked own row; a daily task is claimed, a ten draw of the first pool throws one
// bomb per target point until all have landed, and the store's first row is bought after its confirmation. The
// same transcript on a second run.
TEST(WendleProgramTest, TheLabourDayRoadPressesTheEventsTabsRankingBombsAndStore) {
    const std::vector<std::string> transcript = {
        "road labour-day: open UILaborDayDialog",
        "road labour-day: tabs: Ranking, Daily tasks, Round tasks, Fight, Bombs, Store, Coin store; selected 0",
        "road labour-day: timer shown: yes",
        R"(road labour-day: -> game.getRank {"isActivity":false,"type":22,"number":50,"selfRank":true,"suffixStr":null,"arg":0})",
        "road labour-day: press UILaborDayDialog/UICommonRank/_btnReward",
        "road labour-day: ranking: Server ranking, 20 rows",
        R"(road labour-day: rank 1 "Ann" 600, 1 reward)",
        R"(road labour-day: rank 2 "Bo" 450, 1 reward)",
        R"(road labour-day: rank 3 "Cy" 300, 1 reward)",
        R"(road labour-day: rank 4 "" 0, 1 reward)",
        R"(road labour-day: own row: rank  "Home" 120, 0 rewards, unranked)",
        "road labour-day: press UILaborDayRankDialog/btnClose",
        "road labour-day: game.receiveQuestReward task 2003801 of 20038 -> code 0",
        "road labour-day: press UILaborDayDialog/UILaborDayBomb/_btnTenA",
        R"(road labour-day: -> game.lottery {"times":1,"id":1104})",
        "road labour-day: game.lottery 1104 -> 2 rewards, 10 bombs",
        "road labour-day: bombs landed; milestone progress 200",
        "road labour-day: store: Limited store rows 20481 100",
        "road labour-day: press UIPopupDialog/btn0",
        R"(road labour-day: -> game.shopPurchase {"num":1,"goodsId":20481})",
        "road labour-day: game.shopPurchase -> code 0",
        "road labour-day: press UILaborDayDialog/btnClose",
        "road labour-day: labour-day dialog closed"};
    const auto runRoad = [] { return RunWendle({"--road", "labour-day", "--seconds", kLoginRunSeconds}, 120); };
    const std::vector<ProgramRun> runs = {runRoad(), runRoad()};
    for (size_t run = 0; run < runs.size(); ++run) {
        ExpectRoadTranscript(runs[run], transcript, run);
    }
}

// The new-year road: the entrance opened by name shows the season's eight tiles in their order, four running with a
// box to claim, the pre-show one locked with its start date and the one in its tail ended; the sign-in tile's box is
// claimed and the tiles refresh without it; the sign-in tile's go button opens the calendar, where today is signed and
// its push marks the day; the collect-symbol tile's dialog counts the four symbols; the year-beast tile opens the main
// dialog, whose shooting button opens the shooting dialog: a held and released charge deals the round's multiples,
// and the first shot at rate 1 hits ring 7 of the x3 bullet for a round total of 21. The same transcript on a second
// run.
TEST(WendleProgramTest, TheNewYearRoadClaimsABoxSignsCountsSymbolsAndShootsTheYearBeast) {
    const std::vector<std::string> transcript = {
        "road new-year: open UINewYearEntrance",
        R"(road new-year: tile 20040 "Sign-in": "Running" (65, 219, 53), unlocked, box on)",
        R"(road new-year: tile 20301 "Symbols": "Running" (65, 219, 53), unlocked, box on)",
        R"(road new-year: tile 20304 "Year beast": "Running" (65, 219, 53), unlocked, box on)",
        R"(road new-year: tile 20305 "Bandits": "Running" (65, 219, 53), unlocked, box on)",
        R"(road new-year: tile 20041 "Fight": "Opens 5/14" (221, 164, 91), locked, box off)",
        R"(road new-year: tile 20042 "Draw": "Ended" (181, 163, 163), unlocked, box off)",
        R"(road new-year: tile 20303 "Commander store": "Running" (65, 219, 53), unlocked, box off)",
        R"(road new-year: tile 20308 "Season notes": "Running" (65, 219, 53), unlocked, box off)",
        "road new-year: press UINewYearEntrance/goLayout/Tile0/btnReward",
        R"(road new-year: -> game.receiveBoxRewards {"id":41})",
        "road new-year: game.receiveBoxRewards -> code 0",
        R"(road new-year: after the claim: tile 20040 "Sign-in": "Running" (65, 219, 53), unlocked, box off)",
        "road new-year: press UINewYearEntrance/goLayout/Tile0/btnItem",
        R"(road new-year: details 20040: "Sign-in", "From 2026-5-11", "Sign in each day"; go on)",
        "road new-year: press UINewYearEntrance/btnTrans/rectContent/btnGo",
        R"(road new-year: calendar: day 3 "Sign")",
        "road new-year: press UINewYearSign/goSignLayout/Day3/_btnSign",
        R"(road new-year: -> game.normalLoginSign {"groupId":20040,"day":0,"type":1})",
        "road new-year: game.normalLoginSign type 1 -> code 0",
        R"(road new-year: calendar: day 3 "Signed")",
        "road new-year: press UINewYearSign/btnClose",
        "road new-year: press UINewYearEntrance/goLayout/Tile1/btnItem",
        R"(road new-year: details 20301: "Symbols", "From 2026-5-11", "Collect four symbols"; go on)",
        "road new-year: press UINewYearEntrance/btnTrans/rectContent/btnGo",
        "road new-year: symbols: x2, x1, x1, x0; draw shown",
        "road new-year: press UICollectSymbol/btnClose",
        "road new-year: press UINewYearEntrance/goLayout/Tile2/btnItem",
        R"(road new-year: details 20304: "Year beast", "From 2026-5-11", "Shoot the year beast"; go on)",
        "road new-year: press UINewYearEntrance/btnTrans/rectContent/btnGo",
        "road new-year: year beast: stage 1, score 150 of 300, ammunition 20",
        "road new-year: press UINianMainDialog/btnUp",
        "road new-year: charging: x1 ? ?, x2 ? ?, x3 ? ?, x4 ? ?, x5 ? ?, x6 ? ?",
        "road new-year: -> game.yearBeastRandomOpenFireSeq {}",
        R"(road new-year: round dealt: x3 ? 0pts, x1 ? 0pts, x2 ? 0pts, x6 ? 0pts, x5 ? 0pts, x4 ? 0pts; rate x1, "Costs 6")",
        "road new-year: press UINianShootDiglog/btnFire",
        R"(road new-year: -> game.yearBeastOpenFire {"mult":1})",
        "road new-year: game.yearBeastOpenFire mult 1 -> ring 7",
        "road new-year: after the shot: x3 7 21pts, x1 ? 0pts, x2 ? 0pts, x6 ? 0pts, x5 ? 0pts, x4 ? 0pts; markers 1; "
        "round total 21; ammunition 20",
        "road new-year: press UINianShootDiglog/btnClose",
        "road new-year: press UINianMainDialog/btnClose",
        "road new-year: press UINewYearEntrance/btnClose",
        "road new-year: entrance closed"};
    const auto runRoad = [] { return RunWendle({"--road", "new-year", "--seconds", kLoginRunSeconds}, 120); };
    const std::vector<ProgramRun> runs = {runRoad(), runRoad()};
    for (size_t run = 0; run < runs.size(); ++run) {
        ExpectRoadTranscript(runs[run], transcript, run);
    }
}

// The worldmap-rank road: the hall's ranking button opens the event dialog; the rank page shows the leader, the two
// reserved places nobody reached and the others, and the own place moved past them; the completed score task is
// claimed and sorts with the claimed ones after the server's push; the second gift sub-tab's row is bought with its
// two messages, and the dialog closes. The same transcript on a second run.
TEST(WendleProgramTest, TheWorldmapRankRoadShowsTheReservedPlacesClaimsATaskAndBuysAGift) {
    const std::vector<std::string> transcript = {
        "road worldmap-rank: press UIHallMain/btnSlgOnRank",
        R"(road worldmap-rank: -> game.getRank {"isActivity":false,"type":48,"number":50,"selfRank":true,)"
        R"("suffixStr":null,"arg":0})",
        "road worldmap-rank: rank rows: 1 <\xE2\x80\x8B"
        "b>Scout<\xE2\x80\x8B/b> 5000, 2 - -, 3 - -, 4 Warden 800, 5 "
        "Pathfinder 600 (reserved places left empty: 2)",
        R"(road worldmap-rank: own place 7, score 700 (":7"), 2 reward cells)",
        "road worldmap-rank: press UISlgOnRank/goTabs/Tab1",
        "road worldmap-rank: tasks: 2100202 state 1, 2100201 state 0, 2100203 state 2",
        R"(road worldmap-rank: -> game.receiveQuestReward {"questId":2100202})",
        "road worldmap-rank: game.receiveQuestReward -> code 0; tasks: 2100201 state 0, 2100202 state 2, 2100203 "
        "state 2",
        "road worldmap-rank: press UISlgOnRank/goTabs/Tab2",
        "road worldmap-rank: gift sub-tab 0: 2100101",
        "road worldmap-rank: press UISlgOnRank/goShop/goTabs/Tab1",
        "road worldmap-rank: gift sub-tab 1: 2100102",
        "road worldmap-rank: press UIPopupDialog/btn0",
        R"(road worldmap-rank: -> game.shopPurchase {"num":1,"goodsId":2100102})",
        "road worldmap-rank: game.shopPurchase -> code 0",
        "road worldmap-rank: message 1001: Purchase complete",
        "road worldmap-rank: message 1001: Coins x5",
        "road worldmap-rank: press UISlgOnRank/btnClose",
        "road worldmap-rank: dialog closed; hall ranking button shown"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "worldmap-rank", "--seconds", kLoginRunSeconds}, 120), transcript,
                             run);
    }
}

// The alliance-war road: a player without an alliance sees the recommended alliances by level and members, finds
// two by "ab", opens the first from its row menu (two tabs) and joins it with the join button (five tabs). The
// base information shows the figures (the stock short from 10,000), the description and the members by rank; as
// a rank-4 officer the player edits (the button invites meanwhile) and saves a longer description, which empties
// the field until the alliance fetched again after the reply's tip fills it. The board lists the newest message
// first and two of equal times in the server's order, the viewed alliance's member without an alliance name. The
// war tab closes the alliance dialog for the war hub; the hub shows each stage the server pushes with its
// countdown. In the sign-up stage the own row applies and the server's record shows it applying; in the battle
// stage the battle screen makes one row per four of the nine fighters, the tip of an engaged rival offers the
// attack, which enters the war battle, left before the fight, and the hall opens the hub again. The End panel asks
// for the cycle's statistics at each showing, and the ActivityEnd panel for the activity's results.
// The same transcript on a second run, and no password in the verbose output.
TEST(WendleProgramTest, TheAllianceWarRoadFindsJoinsAndFollowsTheWarHubThroughItsStages) {
    const std::vector<std::string> transcript = {
        "road alliance-war: recommended: 13 High many Lv.5 9/30, 12 High few Lv.5 4/30, 11 Low A Lv.3 10/30, 14 Low "
        "B Lv.3 10/30",
        "road alliance-war: press goStartPanel/goTabs/Tab2",
        "road alliance-war: press goStartPanel/goSearch/_inputName",
        "road alliance-war: press goStartPanel/goSearch/_btnSearch",
        R"(road alliance-war: -> union.Search {"Name":"ab"})",
        "road alliance-war: search: 901 Ab Wolves Lv.6 12/30, 31 ab one Lv.1 5/30",
        "road alliance-war: press goStartPanel/goSearch/goPopMenu/imgBg/btnUnion",
        R"(road alliance-war: -> union.GetUnionInfo {"union_name":"Ab Wolves","union_id":901})",
        "road alliance-war: 901 tabs 2",
        "road alliance-war: join button: Join",
        "road alliance-war: join 901",
        "road alliance-war: press goInfoPanel/UIAllianceBaseInfo/btnOther",
        "road alliance-war: own 901 tabs 5",
        "road alliance-war: info: Ab Wolves Lv.6 13/30 honor 5200, stock 9999 10K 2.5M, button Ask for help",
        R"(road alliance-war: description "Wolves hunt together.")",
        "road alliance-war: member 1: Leader Lv.20, help 12/4, resources 120K/1500, contribution 125K, honor 98K",
        "road alliance-war: member 2: Tester Lv.7, help 3/1, resources 1500/500, contribution 4800, honor 15.3K",
        "road alliance-war: member 3: Wolf Two Lv.18, help 7/2, resources 10K/2000, contribution 9999, honor 10K",
        "road alliance-war: press goInfoPanel/UIAllianceBaseInfo/btnSetting",
        "road alliance-war: press goInfoPanel/UIAllianceBaseInfo/inputDesc",
        "road alliance-war: editing: button Invite",
        "road alliance-war: press goInfoPanel/UIAllianceBaseInfo/btnSave",
        R"(road alliance-war: -> union.ChangeDesc {"description":"Wolves hunt together. War sign-ups on Fridays."})",
        R"(road alliance-war: after the save: not editing, button Ask for help, description "")",
        "road alliance-war: <- union.ChangeDesc code 0",
        "road alliance-war: tip: Changes saved",
        R"(road alliance-war: -> union.GetUnionInfo {"union_name":"Ab Wolves","union_id":901})",
        R"(road alliance-war: description "Wolves hunt together. War sign-ups on Fridays.")",
        "road alliance-war: press goInfoPanel/goTabs/Tab4",
        R"(road alliance-war: -> union.GetMessage {"union_name":"Ab Wolves","union_id":901})",
        "road alliance-war: board: 3 messages",
        "road alliance-war: message 1: Leader (-) 1h0m: Sign up for the war before Friday",
        "road alliance-war: message 2: Drifter (-) 2h0m: Anyone taking new players?",
        "road alliance-war: message 3: Envoy (ab one) 2h0m: Greetings from ab one",
        "road alliance-war: press goInfoPanel/goTabs/Tab3",
        "road alliance-war: alliance dialog closed",
        "road alliance-war: stage 1 goJoin: Sign-up - Ends in 3d5h",
        "road alliance-war: stage 2 goPrepare: Sign-up of fighters - Ends in 2h5m",
        "road alliance-war: own row: Tester Lv.7 None; Fighters 8/9; The fighter list is open",
        "road alliance-war: press goPrepare/goPlayerSelf/goNone/btnNone",
        "road alliance-war: -> union.warReqJoin {}",
        "road alliance-war: own row: Tester Lv.7 Apply; Fighters 8/9; The fighter list is open",
        "road alliance-war: stage 3 goMatch: Matching - Ends in 2d3h",
        "road alliance-war: stage 5 goBattle: Battle - Ends in 1d1h",
        "road alliance-war: press goBattle/btnBattle",
        "road alliance-war: battle screen: 3 rows, end element last",
        "road alliance-war: row 1: 1-4 own 5001 5002 5003 5004 | rival 7001 7002 7003 7004",
        "road alliance-war: row 2: 5-8 own 5005 5006 5007 5008 | rival 7005 7006 7007 7008",
        "road alliance-war: row 3: 9-12 own 10001 - - - | rival 7009 - - -",
        "road alliance-war: tip 7002: Each fighter may engage 5 rivals; Rivals engaged: 1/5; This rival can be "
        "attacked",
        "road alliance-war: press UIAllianceWarBattleTip/btnOk",
        R"(road alliance-war: -> game.enterBattle {"campaignIntelligenceId":0,"arg":7002,"group":20512,"revengeId":"","banditCardId":0})",
        "road alliance-war: enterBattle 20512 code 0",
        "road alliance-war: battle: mode 20512",
        "road alliance-war: press UIBattleControl/btnkBtn",
        "road alliance-war: back in the hall, war hub open",
        "road alliance-war: stage 6 goEnd: Cycle result - Ends in 5h20m",
        R"(road alliance-war: -> union.warCampaignStats {"unionId":901,"campaignCycle":0})",
        "road alliance-war: stage 6 goEnd: Cycle result - Ends in 5h20m",
        R"(road alliance-war: -> union.warCampaignStats {"unionId":901,"campaignCycle":0})",
        "road alliance-war: stage 7 goActivityEnd: Activity end - Ends in 6d7h",
        "road alliance-war: -> union.warStats {}",
        "road alliance-war: done"};
    const auto runRoad = [] { return RunWendle({"--road", "alliance-war", "--seconds", kLoginRunSeconds}, 120); };
    std::future<ProgramRun> second = std::async(std::launch::async, runRoad);
    const std::vector<ProgramRun> runs = {runRoad(), second.get()};
    for (size_t run = 0; run < runs.size(); ++run) {
        ExpectRoadTranscript(runs[run], transcript, run);
    }
    const ProgramRun verbose = RunWendle({"--road", "alliance-war", "--seconds", kLoginRunSeconds, "--verbose"}, 120);
    EXPECT_EQ(verbose.status, 0);
    EXPECT_EQ(Find(verbose.output, "password"), std::string::npos);
}

// The hall road presses the hall screen's synthesised widgets as a player would: once the activity
// configuration is in, the due online gift shakes without its countdown, the dig, seven-day, limited-hero and
// festival entries show (the festival with its countdown) and the bandit entry reads the day's token drop against
// the table's total; the war box shows the sign-up stage and its pop-up waits for the month card's arrival pop-up,
// opening once that is closed; the top-left group shows four functions by order (equal orders in the table's
// order, the locked one with its lock, the one locked without it left out) and its toggle, which expands the group
// to all five; the head opens its
// pop-up with the leave button (rank 3), the mail opens its dialog by name, the fight button turns the
// view to Sea and the refresh asks for the player list, home turns it back, and leaving asks first and
// sends the leave once the second button is pressed; the server's reward notice that follows is shown
// as an IDLE message. The same transcript on a second run.
TEST(WendleProgramTest, TheHallRoadShowsTheEntriesAndPressesTheHallScreenAsAPlayerWould) {
    const std::vector<std::string> transcript = {
        "road hall: hall: lv 12 V3, res R1/R2/R5/R6 shown 1/1/0/0, badges mail 2 shop 0",
        "road hall: entries: gift shown timer - shaking, dig shown, bandit shown tokens \"Tokens today: 0/6\", seven "
        "shown, limited hero shown, festival shown timer \"23h58m\", ranking hidden",
        "road hall: war box shown \"Alliance war:Sign-up\", pop-up waiting",
        "road hall: press UIFaceMonthCard/btnClose",
        "road hall: close UIFaceMonthCard",
        "road hall: open UIAllianceWarPopUp",
        "road hall: corner 1: 10201 10202 10203 (locked) 10204, toggle shown, collapsed",
        "road hall: corner 3: 10024, toggle hidden, collapsed",
        "road hall: press goRoot/goTopLeft/btnFuncOut",
        "road hall: corner 1: 10201 10202 10203 (locked) 10204 10206, toggle shown, expanded",
        "road hall: corner 3: 10024, toggle hidden, collapsed",
        "road hall: press imgCircleBg",
        "road hall: head pop-up shown, leave button shown",
        "road hall: press btnEmail",
        "road hall: asked for UIHallMail (not built)",
        "road hall: press btnFight",
        "road hall: view Sea",
        "road hall: press btnRefresh",
        "road hall: -> game.getBattlePlayerList",
        "road hall: press btnHome",
        "road hall: view Home",
        "road hall: press btnExitUnion",
        "road hall: confirm \"Leave the alliance?\"",
        "road hall: press UIPopupDialog/btn1",
        "road hall: -> union.Leave",
        "road hall: tip \"You left the alliance\"",
        "road hall: message (style 1004) Rewards received: CoinsLv.0 x100"};
    const std::string scenario = eng::test::SourceDir() + "/testdata/server/hall.json";
    const auto runRoad = [&] {
        return RunWendle({"--scenario", scenario, "--road", "hall", "--seconds", kLoginRunSeconds}, 120);
    };
    std::future<ProgramRun> second = std::async(std::launch::async, runRoad);
    const std::vector<ProgramRun> runs = {runRoad(), second.get()};
    for (size_t run = 0; run < runs.size(); ++run) {
        ExpectRoadTranscript(runs[run], transcript, run);
    }
}

// The sea-map road: the hall's fight button shows the sea map built from its template (24 x 16 tiles, the layout's
// islands), which asks for the player list once; the own, search and activity markers and the five listed players
// scattered over the five player islands by the seed; the first player's island tapped through the map's camera
// opens the bar in the variant of its place, and its attack asks through the protection warning for the battle with
// that player. The same seed gives the same transcript on a second run.
TEST(WendleProgramTest, TheSeaMapRoadShowsTheIslandsAndAttacksTheFirstListedPlayer) {
    const std::vector<std::string> transcript = {
        "road sea-map: press btnFight",
        R"(road sea-map: press btnFight: view sea)",
        R"(road sea-map: sea: 384 tiles, 13 islands, 11 markers)",
        R"(road sea-map: -> game.getBattlePlayerList {"battleType":1})",
        R"(road sea-map: <- game.getBattlePlayerList {"code":0,"expire_time":0,"data":{"battleType":1,"members":[{"playerId":40001,"name":"Foe1","lev":10,"serverId":7,"unionIcon":3,"unionName":"Sharks"},{"playerId":40002,"name":"Foe2","lev":1,"serverId":0,"unionIcon":0,"unionName":""},{"playerId":40003,"name":"Foe3","lev":12,"serverId":9,"unionIcon":106,"unionName":"Krakens"},{"playerId":40004,"name":"Foe4","lev":13,"serverId":7,"unionIcon":105,"unionName":"Gulls"},{"playerId":40005,"name":"Foe5","lev":14,"serverId":8,"unionIcon":0,"unionName":""}]}})",
        R"(road sea-map: marker own "My island")",
        R"(road sea-map: marker search "Find an opponent")",
        R"(road sea-map: marker activity "Pirate Lord Lv.1" of 20006)",
        R"(road sea-map: marker activity "Sea Witch Lv.1" of 20007)",
        R"(road sea-map: marker activity "Kraken Lv.1" of 20008)",
        R"(road sea-map: marker activity "Ore War" of 20004)",
        R"(road sea-map: marker player "[s7]Foe1" on slot1)",
        R"(road sea-map: marker player "[s1]Foe2" on slot3)",
        R"(road sea-map: marker player "[s9]Foe3" on slot4)",
        R"(road sea-map: marker player "[s7]Foe4" on slot2_dock)",
        R"(road sea-map: marker player "[s8]Foe5" on slot5)",
        R"(road sea-map: tap Foe1: bar up, width 125)",
        R"(road sea-map: press attack)",
        R"(road sea-map: warning "Warning")",
        R"(road sea-map: press UIPopupBaseDialog/btn0)",
        "road sea-map: press UIPopupBaseDialog/btn0",
        R"(road sea-map: -> game.enterBattle {"campaignIntelligenceId":0,"arg":40001,"group":1,"revengeId":"","banditCardId":0})",
        R"(road sea-map: <- game.enterBattle code 0)"};
    const std::string scenario = eng::test::SourceDir() + "/testdata/server/sea-map.json";
    const auto runRoad = [&] {
        return RunWendle(
            {"--scenario", scenario, "--road", "sea-map", "--random-seed", "7", "--seconds", kLoginRunSeconds}, 120);
    };
    std::future<ProgramRun> second = std::async(std::launch::async, runRoad);
    const std::vector<ProgramRun> runs = {runRoad(), second.get()};
    for (size_t run = 0; run < runs.size(); ++run) {
        ExpectRoadTranscript(runs[run], transcript, run);
        EXPECT_EQ(Find(runs[run].output, "sea map:"), std::string::npos) << "the map's own lines need --verbose";
    }
}

// The sea-battle road: the sea-map road's walk to the attack, then the battle its reply gives against the tapped
// player, with the HUD laid out for an honour battle (the opponent panel and the loot counters without uranium). The
// first deploy cell chooses its unit and three taps place three of them, each asked of the server and placed where
// it answers; the battle is left from its screen; the settlement's push opens the result screen with two stars, 64 %,
// the resource with its bonus, the honour and the hero experience with its addition, one own and two enemy losses of
// one kind each; its home button goes back to the hall. The battle's log then holds its replay, which plays to its
// end screen: the three placed units with one lost, the defender's two with both lost, the honour won and lost. The
// same seed gives the same transcript on a second run.
TEST(WendleProgramTest, TheSeaBattleRoadFightsFromTheSeaMapShowsTheResultGoesHomeAndReplaysTheFight) {
    const std::vector<std::string> transcript = {
        "road sea-battle: press btnFight",
        R"(road sea-battle: press btnFight: view sea)",
        R"(road sea-battle: sea: 384 tiles, 13 islands, 11 markers)",
        R"(road sea-battle: -> game.getBattlePlayerList {"battleType":1})",
        R"(road sea-battle: <- game.getBattlePlayerList {"code":0,"expire_time":0,"data":{"battleType":1,"members":[{"playerId":40001,"name":"Foe1","lev":10,"serverId":7,"unionIcon":3,"unionName":"Sharks"},{"playerId":40002,"name":"Foe2","lev":1,"serverId":0,"unionIcon":0,"unionName":""},{"playerId":40003,"name":"Foe3","lev":12,"serverId":9,"unionIcon":106,"unionName":"Krakens"},{"playerId":40004,"name":"Foe4","lev":13,"serverId":7,"unionIcon":105,"unionName":"Gulls"},{"playerId":40005,"name":"Foe5","lev":14,"serverId":8,"unionIcon":0,"unionName":""}]}})",
        R"(road sea-battle: marker own "My island")",
        R"(road sea-battle: marker search "Find an opponent")",
        R"(road sea-battle: marker activity "Pirate Lord Lv.1" of 20006)",
        R"(road sea-battle: marker activity "Sea Witch Lv.1" of 20007)",
        R"(road sea-battle: marker activity "Kraken Lv.1" of 20008)",
        R"(road sea-battle: marker activity "Ore War" of 20004)",
        R"(road sea-battle: marker player "[s7]Foe1" on slot1)",
        R"(road sea-battle: marker player "[s1]Foe2" on slot3)",
        R"(road sea-battle: marker player "[s9]Foe3" on slot4)",
        R"(road sea-battle: marker player "[s7]Foe4" on slot2_dock)",
        R"(road sea-battle: marker player "[s8]Foe5" on slot5)",
        R"(road sea-battle: tap Foe1: bar up, width 125)",
        R"(road sea-battle: press attack)",
        R"(road sea-battle: warning "Warning")",
        "road sea-battle: press UIPopupBaseDialog/btn0",
        R"(road sea-battle: press UIPopupBaseDialog/btn0)",
        R"(road sea-battle: -> game.enterBattle {"campaignIntelligenceId":0,"arg":40001,"group":1,"revengeId":"","banditCardId":0})",
        R"(road sea-battle: <- game.enterBattle code 0)",
        R"(road sea-battle: battle: mode 1 against 40001)",
        R"(road sea-battle: hud: goPVPInfo on, goPVEInfo off, goLeftCenter off, goResInfo on, goUnionBossDmg off; opponent "Foe1" Lv 10; loot 0 / 0 / hidden)",
        R"(road sea-battle: phase Fighting)",
        R"(road sea-battle: press first cell: unit 301, 0/3)",
        R"(road sea-battle: tap (-4, 2.5))",
        R"(road sea-battle: -> game.battleInput {"Y":-250,"unitType":301,"heroId":0,"X":-400})",
        R"(road sea-battle: placement: unit 301 #11 at (-4, 2.5))",
        R"(road sea-battle: tap (-4, 1.5))",
        R"(road sea-battle: -> game.battleInput {"Y":-150,"unitType":301,"heroId":0,"X":-400})",
        R"(road sea-battle: placement: unit 301 #12 at (-4, 1.5))",
        R"(road sea-battle: tap (-4.5, 2))",
        R"(road sea-battle: -> game.battleInput {"Y":-200,"unitType":301,"heroId":0,"X":-450})",
        R"(road sea-battle: placement: unit 301 #13 at (-4.5, 2))",
        "road sea-battle: press UIBattleControl/btnkBtn",
        R"(road sea-battle: press UIBattleControl/btnkBtn: leave sent)",
        R"(road sea-battle: phase Over)",
        R"(road sea-battle: result: won, stars 2, percentage 64%)",
        R"(road sea-battle: rewards: <color=#00FF66>600</color>, 30, 1200<color=#00FF66>+300</color>)",
        R"(road sea-battle: own losses: 1)",
        R"(road sea-battle: enemy losses: 2)",
        R"(road sea-battle: press UIBattleEndResult/btnGoHome)",
        "road sea-battle: press UIBattleEndResult/btnGoHome",
        R"(road sea-battle: back in hall)",
        R"(road sea-battle: battle logs: 1, the newest with a replay)",
        R"(road sea-battle: phase Fighting)",
        R"(road sea-battle: phase Over)",
        R"(road sea-battle: replay end: attacker X.3 X1, honour 30)",
        R"(road sea-battle: replay end: defender X.2 X2, honour -30)"};
    const std::string scenario = eng::test::SourceDir() + "/testdata/server/sea-battle.json";
    const auto runRoad = [&] {
        return RunWendle(
            {"--scenario", scenario, "--road", "sea-battle", "--random-seed", "7", "--seconds", kLoginRunSeconds}, 120);
    };
    std::future<ProgramRun> second = std::async(std::launch::async, runRoad);
    const std::vector<ProgramRun> runs = {runRoad(), second.get()};
    for (size_t run = 0; run < runs.size(); ++run) {
        ExpectRoadTranscript(runs[run], transcript, run);
    }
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

// The world-map road enters the map at the own city from the hall: the activities open the map's
// season, the map's template loads from the road's package, the own state and the zone come back
// (the zone twice: when the map is shown and for the camera's chunks), the stores take the zone's
// units, and the placed head labels read what the zone filled in: the own city's cell and its name in the own
// colour, the system city's cell and level, the creep's and resource point's levels (the road's package names neither).
// With a queue slot free a march goes out to the nearest creep. The server accepts it and tells that the own data
// changed; the own state that follows carries the new line, which arrives 3 s later on the server's clock. The same
// transcript on a second run.
TEST(WendleProgramTest, TheWorldMapRoadEntersTheMapMarchesToTheNearestCreepAndSeesItArrive) {
    const std::vector<std::string> transcript = {
        "road worldmap: activities: configs received; world-map season open",
        "road worldmap: enter the map at the own city",
        "road worldmap: slg: map loaded",
        "road worldmap: tile map 500 x 500 cells from (-250, -250), chunk tracking on",
        "road worldmap: own city at cell (250, 250) (server position 125250), camera on cell (251, 250)",
        "road worldmap: -> game.slgState {}",
        R"(road worldmap: <- game.slgState {"code":0,"expire_time":0,"data":{"unit":{"type":1,"uuid":10001,"pos":125250,"hp":1000},"dataExt":[]}})",
        "road worldmap: event SlgStateSuccess",
        R"(road worldmap: -> game.slgLoadZoneMap {"zones":[],"dataType":0})",
        "road worldmap: <- game.slgLoadZoneMap code 0",
        "road worldmap: event OnPathDataChanged: 0 march lines",
        "road worldmap: zone reply stored: 2 cities, 1 system city, 1 resource point, 2 creeps",
        "road worldmap: -> game.slgWarningMarch {}",
        R"(road worldmap: <- game.slgWarningMarch {"code":0,"expire_time":0,"data":{}})",
        "road worldmap: -> game.slgState {}",
        R"(road worldmap: <- game.slgState {"code":0,"expire_time":0,"data":{"unit":{"type":1,"uuid":10001,"pos":125250,"hp":1000},"dataExt":[]}})",
        "road worldmap: event SlgStateSuccess",
        "road worldmap: event CamInChunkPosChangeEvent; the camera leaves chunk (0, 0)",
        R"(road worldmap: -> game.slgLoadZoneMap {"zones":[{"start":{"x":240,"y":240},"end":{"x":263,"y":263}}],"dataType":0})",
        "road worldmap: <- game.slgLoadZoneMap code 0",
        "road worldmap: event OnPathDataChanged: 0 march lines",
        "road worldmap: zone reply stored: 2 cities, 1 system city, 1 resource point, 2 creeps",
        "road worldmap: own city record: player 10001, durability 1000",
        "road worldmap: world-map feature 10074 unlocked",
        "road worldmap: march queue slots: 5 (5 open, 0 in use); VIP open; pass open",
        "road worldmap: marching: a slot is free",
        "road worldmap: head label city: [250,250] <color=#8aff6f>10001</color>, level 1",
        "road worldmap: head label system city: [270,240] Lv.3",
        R"(road worldmap: head label creep: name "", level 2)",
        R"(road worldmap: head label resource point: name "", level 1)",
        "road worldmap: march to the nearest creep 50001 at cell (255, 252)",
        R"(road worldmap: -> game.slgMarch {"hero_ids":[],"player_id":10001,"point":{"x":255,"y":252},"soldier":[{"number":10,"type":1}],"target_id":50001,"marchType":5,"targetType":4,"marchDelayTime":0,"assembleMarchLineId":0,"targetSubType":1,"mult":1})",
        R"(road worldmap: <- game.slgMarch {"code":0,"expire_time":0})",
        "road worldmap: event SlgMarchSuccess",
        "road worldmap: event UpdateSlgSelfData",
        "road worldmap: -> game.slgState {}",
        "road worldmap: <- game.slgState code 0",
        "road worldmap: event OnPathDataChanged: 1 march line",
        "road worldmap: event SlgStateSuccess",
        R"(road worldmap: -> game.slgLoadZoneMap {"zones":[{"start":{"x":240,"y":240},"end":{"x":263,"y":263}}],"dataType":1})",
        "road worldmap: <- game.slgLoadZoneMap code 0",
        "road worldmap: zone reply stored: 2 cities, 1 system city, 1 resource point, 2 creeps",
        "road worldmap: new march line 70001: kind 5 from (250, 250) to (255, 252), 3 s on the way",
        "road worldmap: march queue slots in use: 1",
        "road worldmap: march line 70001 arrived at (255, 252); 0 s left"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "worldmap", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The world-map gathering road enters the map from the hall and taps the seeded world's resource points: the free
// one offers gathering, an alliance member's only its progress, a stranger's scouting and attack, and the own
// gathering recall and details. The details button asks for the point's two teams; the details show the second
// team's hero over the first's and a soldier cell per team. Recall and its confirmation send the recall of the point,
// which the world grants. A tap on the empty cell nearest the own city offers the move; the marker's panel names the
// cell, the move without the item asks to buy it, the world refuses the first move and keeps the marker out, and
// grants the second, which moves the own city there and brings the HUD back. The same transcript on a second run.
TEST(WendleProgramTest, TheWorldMapGatherRoadTapsEachKindOfPointReadsTheOwnGatheringsTeamsAndRecallsThem) {
    const std::vector<std::string> transcript = {
        "road worldmap-gather: resource (11,8): kind Gather, buttons btnGather; occupant none",
        "road worldmap-gather: press UISlgResource/imgMask",
        "road worldmap-gather: resource (6,8): kind Union, buttons; occupant Ally",
        "road worldmap-gather: press UISlgResource/imgMask",
        "road worldmap-gather: resource (6,10): kind Detective, buttons btnDetective btnBattle; occupant Stranger",
        "road worldmap-gather: press UISlgResource/imgMask",
        "road worldmap-gather: resource (11,10): kind Return, buttons btnReturn btnInfo; occupant Me",
        "road worldmap-gather: press UISlgResource/goMainNode/btnInfo",
        R"(road worldmap-gather: -> game.slgGetMarchTeamData {"target":600002,"playerId":0})",
        R"(road worldmap-gather: <- game.slgGetMarchTeamData {"code":0,"expire_time":0,"data":{"teams":[{"tid":1,"owner":10001,"heroes":[{"heroType":1,"level":10,"star":1}],"aliveSoldier":[{"numOfLevel":[5]}]},{"tid":2,"owner":10001,"heroes":[{"heroType":2,"level":20,"star":1}],"aliveSoldier":[{"numOfLevel":[5]}]}]}})",
        "road worldmap-gather: details heroes: 2 Lv.20",
        "road worldmap-gather: details soldier: Lv.1 x 5",
        "road worldmap-gather: details soldier: Lv.1 x 5",
        "road worldmap-gather: press UISlgResourceDetails/btnClose",
        "road worldmap-gather: press UISlgResource/goMainNode/btnReturn",
        "road worldmap-gather: press UIPopupSlgDialog/btn1",
        R"(road worldmap-gather: -> game.slgReCallTeam {"tid":0,"player_id":10001,"targetId":600002})",
        R"(road worldmap-gather: <- game.slgReCallTeam {"code":0,"expire_time":0})",
        "road worldmap-gather: move offer (9,6)",
        "road worldmap-gather: press UISlgOpenMoveCity/goMainNode/btnMoveInfo",
        "road worldmap-gather: placing at (9,6) with 0 move item(s); HUD closed",
        "road worldmap-gather: press SlgMap/Markers/selectHighlight/UISlgMoveCity/btnMoveCity",
        "road worldmap-gather: press UIPopupSlgDialog/btn1",
        R"(road worldmap-gather: -> game.useProp {"number":1,"args":[9,6],"buy":true,"item_id":25204})",
        R"(road worldmap-gather: <- game.useProp {"code":1001,"expire_time":0})",
        "road worldmap-gather: refused: still placing",
        "road worldmap-gather: press SlgMap/Markers/selectHighlight/UISlgMoveCity/btnMoveCity",
        "road worldmap-gather: press UIPopupSlgDialog/btn1",
        R"(road worldmap-gather: -> game.useProp {"number":1,"args":[9,6],"buy":true,"item_id":25204})",
        R"(road worldmap-gather: <- game.useProp {"code":0,"expire_time":0,"data":{"rewards":[]}})",
        "road worldmap-gather: SLG_Point 4008 -> 3009; HUD shown"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "worldmap-gather", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The world-map HUD road enters the map from the hall and reads its face: the camera's cell (the camera sits half
// a cell right of the own city), the own city a cell away with the home arrow hidden, and the alliance's rallies
// asked for. The search panel's first kind is the package's resource kind; its search comes back with three cells,
// the first visited at once and the next button going round them. The home button takes the player back to the
// hall. The same transcript on a second run.
TEST(WendleProgramTest, TheWorldMapHudRoadReadsTheFaceStepsThroughASearchAndGoesHome) {
    const std::vector<std::string> transcript = {
        "road worldmap-hud: HUD shown",
        "road worldmap-hud: position (251, 250)",
        "road worldmap-hud: home (250, 250) at 1 cells, arrow hidden",
        "road worldmap-hud: -> union.slgAssemble {}",
        "road worldmap-hud: press btnSearch",
        "road worldmap-hud: search kinds 2; first of type 21, levels 1 to 1",
        "road worldmap-hud: press UISlgMapSearch/btnSearch",
        R"(road worldmap-hud: -> game.slgSearch {"lev":1,"type":21})",
        "road worldmap-hud: <- game.slgSearch 3 targets: (250, 250), (20, 10), (499, 499)",
        "road worldmap-hud: camera on cell (251, 250)",
        "road worldmap-hud: press UISlgMapSearch/btnNext",
        "road worldmap-hud: next: camera on cell (21, 10)",
        "road worldmap-hud: press UISlgMapSearch/btnNext",
        "road worldmap-hud: next: camera on cell (500, 499)",
        "road worldmap-hud: press UISlgMapSearch/btnNext",
        "road worldmap-hud: next: camera on cell (251, 250)",
        "road worldmap-hud: press btnHome",
        "road worldmap-hud: HALL"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "worldmap-hud", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The system-city road enters the map during the declaration phase as the alliance's leader and taps city 7 (uuid
// 2^32 + 5), which nobody holds: its pop-up asks for the city's details and the alliance's cities, shows its three
// teams and, the city being neither declared on nor held, the declare button with the declaration list. The
// confirmation shows the contribution against the cost, no held city (the king city held does not count), one
// declared and one declaration left, and its declare button sends the city's id and the low half of the uuid. The
// defender list names the team of an owner the reply does not list after the generic defender and hides the go-to
// button outside the battle; the history lists the capture at time 0 first, then the own alliance's two, with their
// servers and UTC days. The same transcript on a second run.
TEST(WendleProgramTest, TheWorldMapSysCityRoadDeclaresWarAndReadsTheDefendersAndTheHistory) {
    const std::vector<std::string> transcript = {
        "road worldmap-syscity: city 4294967301 at (256,246)",
        R"(road worldmap-syscity: -> game.slgSysCityInfo {"cityUuid":4294967301})",
        "road worldmap-syscity: -> union.slgCity {}",
        "road worldmap-syscity: pop-up: FortLv.3 (256,246), holder Nobody, Teams: 3",
        "road worldmap-syscity: buttons: btnShare btnRecord btnRule btnDefendList btnDeclareList btnDeclareWar",
        "road worldmap-syscity: press UISlgSystemCity/goMainNode/btnDeclareWar",
        "road worldmap-syscity: confirmation: cost 250/100; Held: 0; Declared: 1; Declarations left: 1",
        "road worldmap-syscity: press UISysDeclareWarConfirm/btnDeclare",
        R"(road worldmap-syscity: -> union.slgDeclareWar {"targetId":5,"cityId":7})",
        R"(road worldmap-syscity: <- union.slgDeclareWar {"code":0,"expire_time":0})",
        "road worldmap-syscity: press UISlgSystemCity/goMainNode/btnDefendList",
        "road worldmap-syscity: defenders: Defenders:(3), go-to hidden, 1 rows in view",
        "road worldmap-syscity:   1 Ann soldiers 12 attack 800",
        "road worldmap-syscity:   2 Garrison soldiers 3 attack 240",
        "road worldmap-syscity:   3 Tester soldiers 8 attack 320",
        "road worldmap-syscity:   in view: 1 Ann soldiers 12 attack 800",
        "road worldmap-syscity: press UISysCityDefendInfo/imgMask",
        "road worldmap-syscity: press UISlgSystemCity/goMainNode/btnRecord",
        "road worldmap-syscity: history: 3 captures, 1 rows in view",
        "road worldmap-syscity:   1 [S4]South Lv.3 1970-1-1",
        "road worldmap-syscity:   2 [S5]North Lv.6 2024-1-5",
        "road worldmap-syscity:   3 [S5]North Lv.6 2024-1-5",
        "road worldmap-syscity:   in view: No.1 [S4]South Lv.3 Taken:1970-1-1",
        "road worldmap-syscity: press UISysCityHistory/btnClose",
        "road worldmap-syscity: done"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "worldmap-syscity", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The march road enters the map, shows the queue panel with its slots idle, taps a stranger's city, whose pop-up
// offers scouting, attack and a rally and asks for the own state and the city's garrison, and presses attack: the
// march set-up opens on the city with the request the pop-up prepared and is closed again. The road then opens the
// march set-up on the nearest creep with the request its pop-up prepares, and reads the first fill: the march limit of
// 30 filled strongest kind first, its power, load and time. The march button sends the request with its fields; the
// answer, the success event and the closed dialog follow. The queue counts the march down, at its arrival the march
// home with the victory mark over its line, and once home no slot in use. The war room shows the alliance's rally
// page and asks for its rallies once, and its warning tab no hostile march. The report inbox opened through its
// function lists two reports and shows the newest, the battle, with its sections in order. The same transcript on a
// second run.
TEST(WendleProgramTest, TheMarchRoadMarchesFollowsTheQueueAndReadsTheBattleReport) {
    const std::vector<std::string> transcript = {
        R"(road march: queue: 0/3)",
        R"(road march: city: (262,255) relation Other buttons btnDetective btnLoot btnJiJie)",
        R"(road march: -> game.slgState {})",
        R"(road march: -> slg.getGarrisionData {"target":10002})",
        "road march: press UISlgCity/goMainNode/btnLoot",
        R"(road march: march set-up on player 10002, kind 2)",
        "road march: press UISlgGoOutTo/btnClose",
        R"(road march: the nearest creep 50001 at cell (255, 252))",
        R"(road march: limit 30 chosen 30 power 1290 load 300 time 00:00:20)",
        R"(road march: heroes: none)",
        R"(road march: soldiers: 2003 x 20, 2006 x 10)",
        "road march: press UISlgGoOutTo/goRight/_btnGoOut",
        R"(road march: march button pressed)",
        R"(road march: -> game.slgMarch {"mult":1,"hero_ids":[],"player_id":10001,"point":{"x":255,"y":252},)"
        R"("soldier":[{"number":20,"type":2003},{"number":10,"type":2006}],"target_id":50001,"marchType":5,)"
        R"("targetType":4,"marchDelayTime":0,"assembleMarchLineId":0,"targetSubType":1})",
        R"(road march: <- game.slgMarch {"code":0,"expire_time":0})",
        R"(road march: event SlgMarchSuccess)",
        R"(road march: dialog closed)",
        R"(road march: queue: 1/3 March(255,252) for 3 s, counting down)",
        R"(road march: queue: 1/3 Return(250,250) for 4 s, counting down)",
        R"(road march: mark: victory over the march line)",
        R"(road march: queue: 0/3)",
        "road march: press btnSlgAssemble",
        R"(road march: war room: rallies shown, 1 asked)",
        "road march: press UISlgWar/goTabs/Tab1",
        R"(road march: war room: warnings empty)",
        "road march: press UISlgWar/btnClose",
        R"(road march: report: 2 listed; id 302: Title Rewards PlunderRes Overview Unit Buff Kill)"};
    for (size_t run = 0; run < 2; ++run) {
        ExpectRoadTranscript(RunWendle({"--road", "march", "--seconds", kLoginRunSeconds}), transcript, run);
    }
}

// The battle road enters an arena battle through the battle session, drops its units through the server,
// fights the battle in the battle world and leaves with the server's settlement. One random seed gives the same battle
// on every run: the same lines, the same battle seed and the same trace digest; another seed another battle.
// The battle shows the rival's background, and its end the own base's again.
TEST(WendleProgramTest, TheBattleRoadFightsTheSameArenaBattleOnEveryRunOfOneSeed) {
    const auto runRoad = [](const char* seed, bool refusingHost = false) {
        std::vector<std::string> args = {
            "--scenario",    eng::test::SourceDir() + "/testdata/devserver/battle-arena.json",
            "--road",        "battle",
            "--random-seed", seed,
            "--seconds",     kLoginRunSeconds};
        if (refusingHost) {
            args.insert(args.end(), {"--host-script", eng::test::SourceDir() + "/testdata/host/no-analytics.json"});
        }
        return RunWendle(args, 120);
    };
    std::future<ProgramRun> second = std::async(std::launch::async, runRoad, "7", false);
    std::future<ProgramRun> other = std::async(std::launch::async, runRoad, "9", false);
    // A host that refuses the battle's analytics event ("battleGame") changes nothing of the battle.
    std::future<ProgramRun> refusing = std::async(std::launch::async, runRoad, "7", true);
    const std::vector<ProgramRun> runs = {runRoad("7", false), second.get()};
    std::vector<std::vector<std::string>> transcripts;
    for (const ProgramRun& run : runs) {
        ASSERT_EQ(run.status, 0) << run.output;
        transcripts.push_back(RoadLines(run.output));
    }
    const std::vector<std::string>& lines = transcripts[0];
    // The seed and the trace digest follow the seed; every other line is the road's own.
    const std::vector<std::string> transcript = {
        "road battle: enter mode 20002 against 1001", "road battle: enter answered: code 0", "",
        "road battle: limits: fight 300 s, observe 30 s", "road battle: phase Exit -> Observe",
        "road battle: phase Observe -> Fighting",
        // The battle is fought over the rival's background.
        "road battle: fighting: background map_2", "road battle: drop 301 at (-400, 250) before frame 1",
        R"(road battle: -> game.battleInput {"Y":-250,"unitType":301,"heroId":0,"X":-400})",
        R"(road battle: <- game.battleInput {"code":0,"expire_time":0,"data":{"unitId":11,"heroId":0,"X":-400,"Y":-250}})",
        "road battle: drop 301 at (-400, 150) before frame 1",
        R"(road battle: -> game.battleInput {"Y":-150,"unitType":301,"heroId":0,"X":-400})",
        R"(road battle: <- game.battleInput {"code":0,"expire_time":0,"data":{"unitId":12,"heroId":0,"X":-400,"Y":-150}})",
        // Both units of the kind are down: the third drop of it is the client's to refuse.
        "road battle: drop 301 at (-450, 200) before frame 30", "road battle: drop refused by the client: nothing sent",
        "road battle: leave sent",
        // The units destroy every building: the battle asks to leave at the step the last one falls.
        "road battle: fought 1238 frames",
        // The two placements and the battle's own switch to automatic fight.
        "road battle: inputs applied: 3", "road battle: client tally: destroyed 100 %, stars 2, loot r1 0, r2 0, r5 0",
        "road battle: leave answered: code 0", "road battle: settlement: winner 20002, stars 0",
        "road battle: phase Fighting -> Over", "road battle: hit-point reports sent: some", "",
        // The server stored the leave's input log; the replay downloaded from its list fights the same steps.
        "road battle: battle logs: 1, the newest with a replay",
        // The battle's end switches the own base's background back through the scene manager.
        "road battle: back home: background map_1", ""};
    ASSERT_EQ(lines.size(), transcript.size()) << runs[0].output;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!transcript[i].empty()) {
            EXPECT_EQ(lines[i], transcript[i]) << runs[0].output;
        }
    }
    std::smatch seed;
    ASSERT_TRUE(std::regex_match(lines[2], seed, std::regex(R"(road battle: seed ([0-9]+))"))) << lines[2];
    EXPECT_GE(std::stoi(seed[1].str()), 1);
    EXPECT_LE(std::stoi(seed[1].str()), 65534);
    const std::string& trace = lines[lines.size() - 4];
    // Seed 7's battle, pinned: its digests depend on the simulation alone, not on which effects
    // the presentation finds sheets for (the replay's steps count no effect).
    EXPECT_EQ(trace, "road battle: trace md5 dd8731647e3fcbffafef3335d6a6f910");
    EXPECT_EQ(lines.back(), "road battle: replay: frames 1238 digest b810f3f2c2c8650efef8e44e38cd831e (equal)");
    EXPECT_EQ(transcripts[1], lines) << runs[1].output;
    const ProgramRun refused = refusing.get();
    ASSERT_EQ(refused.status, 0) << refused.output;
    EXPECT_EQ(RoadLines(refused.output), lines) << refused.output;
    EXPECT_NE(Find(refused.output, "analytics event battleGame not reported"), std::string::npos) << refused.output;

    const ProgramRun nine = other.get();
    ASSERT_EQ(nine.status, 0) << nine.output;
    const std::vector<std::string> nineLines = RoadLines(nine.output);
    ASSERT_EQ(nineLines.size(), lines.size()) << nine.output;
    EXPECT_NE(nineLines[2], lines[2]) << "the option seeds the battle";
    EXPECT_NE(nineLines[nineLines.size() - 4], trace);
    EXPECT_TRUE(nineLines.back().find("(equal)") != std::string::npos) << nine.output;
}

TEST(WendleProgramTest, TheRoadsPackageStageFetchesItsPackageFromTheLocalCdnTreeOnce) {
    // The program's sandbox lies in the temporary folder: a folder of this test's own.
    std::string tmp = (std::filesystem::temp_directory_path() / "wendle-cdn-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmp.data()), nullptr);
    const char* before = std::getenv("TMPDIR");
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    ::setenv("TMPDIR", tmp.c_str(), 1);
    const ProgramRun run = RunWendle({"--seconds", kLoginRunSeconds, "--verbose"});
    const ProgramRun again = RunWendle({"--seconds", kLoginRunSeconds, "--verbose"});
    if (saved) {
        ::setenv("TMPDIR", saved->c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
    std::error_code ec;
    std::filesystem::remove_all(tmp, ec);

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
    // Once the client is in: a hundred pushes of 60,000 buildings each (3.5 MB of text each
    // once inflated), and pushes that grow past the bounds once inflated and mapped: two million
    // list elements, 200,000 records, a body that inflates past the cap; each a few kilobytes
    // compressed. Every connection gets it again, and the client logs in again whenever the
    // flood costs it the connection.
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
        WriteFile("flood.json", R"({"player": )" + player + R"(, "timeline": [)" + burst + R"("count": 120, "data": )" +
                                    BuildingsData(60000, true) + "}," + burst +
                                    R"("count": 20, "data": {"data": {"deleteBuildings": )" + zeros + "}}}," + burst +
                                    R"("count": 20, "data": )" + BuildingsData(200000, false) + "}," +
                                    R"({"afterMs": 500, "action": "malformed", "shape": "gzipBomb"}]})");
    // The server runs apart, so what is measured is the client's alone.
    ServerProcess server(scenario);
    ASSERT_FALSE(server.Url().empty());
    const ProgramRun run = RunWendle({"--server", server.Url(), "--seconds", "5"});
    EXPECT_EQ(run.status, 0) << run.output.substr(0, 4000);
    // How many pushes fit in five seconds depends on the machine; that the large ones that fit the
    // bounds are handled at all does not.
    EXPECT_NE(run.output.find("<- ntf.dirty seq=0 code=0 push"), std::string::npos) << "it handled the pushes it could";
    const std::vector<double> lines = SecondLines(run.output);
    ASSERT_FALSE(lines.empty()) << run.output.substr(0, 4000);
    EXPECT_GE(lines.back(), 5.0 - 1.0 / 60);
    EXPECT_LT(lines.back(), 6.0) << "the run ends within a second of its five";
    EXPECT_LT(run.seconds, 5.0 + 3.0) << "and the program soon after";
    EXPECT_LT(run.maxResidentKiB, kFloodMemoryBoundMiB * 1024) << "kiB";
    std::printf("flood: the run's last line at t=%.2fs, the process %.2f s, at most %ld MiB\n", lines.back(),
                run.seconds, run.maxResidentKiB / 1024);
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgramRun run = RunWendle({"--server", c.server, "--seconds", c.seconds});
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
        // The program's exit follows its seconds closely; a loaded machine may slow the last steps.
        EXPECT_GE(run.seconds, seconds) << run.output;
        EXPECT_LT(run.seconds, seconds + 2) << run.output;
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

}  // namespace
