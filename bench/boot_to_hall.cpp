// The road from the boot to the hall on loopback against the local server, timed in wall time from the boot's start
// to two moments: the hall main screen on screen, and the hall reached ("HALL REACHED": the screen shows and the
// requests of the login and of the hall's showing are answered). Each is timed against the same road with every
// asset load completing in the frame it is asked for, the config tables and game property file decoded before the
// clock starts, and no waits: its engine clock runs ten times as fast as the wall, so a stage held until a time on that
// clock goes on in a tenth of the time, while its frames keep the wall's 60 a second. Goals: the hall on screen within
// 2x of the baseline's and within 0.5 s; the hall reached within the pacing's floor plus 0.2 s, the floor being the
// moment the first request after the login left plus one paced interval for each further one (the send queue lets
// one request go at least 1/19 s after the last one was written, so at 60 frames a second each waits the four frames
// that first reach 1/19 s), so a pacing slower than that, or a stage that waits after the last answer, misses it. The
// hall reached is reported against the baseline's too, with no goal: the baseline's clock runs the queue's pace ten
// times as fast, so that ratio is mostly the pace. Figures of today, on the shared machine (load 13 to 16): the hall on
// screen at 0.436 s and reached at 1.284 s, 77 frames, after 14 paced requests from 0.387 s (floor 1.254 s); the
// baseline's at 0.324 s and 0.54 s, 32 frames. The longest frame of the login's config loading is reported beside
// them.
//
// The hall shows in the road's 27th frame, 26 frames of 1/60 s (0.433 s) after the start whatever the frames' work
// costs (about 3 ms, before the first frame and in the last one), so the wall bound has about 13 % room and no more.
// Each frame ends at a wait the boot or the login is made of, and the road goes on in the next:
//   1      the launcher starts, opens its built-in package and asks for its screen's layout (a load: one frame)
//   2, 3   the screen is made, starts in the frame after (as every component does) and waits one frame more
//   4, 5   the application's version check goes out; its answer (a network turn); the package stage waits a frame
//   6, 7   the package version goes out; its answer, no files to fetch: the hand-over adds the boot
//   8, 9   the boot starts and loads its language table; the table's load ends a frame after it arrives
//   10-12  the init state opens the splash dialog: its layout loads, the dialog is made, it starts
//   12, 13 the two splash routines each read the host's splash list and wait a frame (no pictures here)
//   14     the splash ends; the login state opens the login screen (its layout loads)
//   15-18  the screen shows and the config loading begins: the game property file, the language table (and its
//          closing frame), the config bundle, each a load (meanwhile the screen starts, the before-login data comes
//          in 17 and the host's login in 19)
//   19-21  the 17 core tables, 8, 8 and 1 a frame; the config is over in 21 and the connect starts
//   22-24  the socket opens and the key request goes out, its answer and the login goes out, the login's answer
//   24-26  the home scene's switch loads its template, then its map picture; the hall's states open the hall main
//          screen, whose layout loads
//   27     the hall main screen shows
// The baseline's loads complete when asked, which spares it the frames of its loads and its config. The launcher's
// asset-system start used to wait a frame after its package had opened (the road took 28 frames); every frame left
// is a load, a network answer, a component's start or a frame a stage is meant to wait, so the 20 % room (25 frames)
// is out of reach without changing what the boot and the login do.
//
// The road used to be timed to the end of the login's transcript, which after "HALL REACHED" waits for the map's
// overlay: the hall opens it two seconds after the hall state is entered (HallState::kMapSceneUIDelay), so 1.3 s of
// the road came after the last answer. The moments above end the road's time instead. The benchmark also links every
// object of the client's libraries, as the program does, so the road has every self-registered screen type the
// program has (linked only for what it referenced, it lacked the sea map's).
//
// Each road runs in a child process of its own (the client's state is process-wide, and the road leaves its local
// server and its managers behind); the child sends its numbers back through a pipe.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <utility>

#include <benchmark/benchmark.h>

#include "app/states/LoginState.h"
#include "BootStartup.h"
#include "config/JCManager.h"
#include "ConfigStartup.h"
#include "DialogStartup.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Subscription.h"
#include "LegacyTexts.h"
#include "LoginTranscript.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "ProgramLog.h"
#include "support/BenchSupport.h"
#include "ui/common/Util.h"
#include "Wiring.h"

namespace {

using Clock = std::chrono::steady_clock;

/// How many times as fast as the wall the baseline's engine clock runs.
constexpr double kBaselineClockRate = 10;

/// The machine's monotonic clock run `rate` times as fast (the wall clock as it is): whatever the road waits for on
/// the engine's clock passes that much sooner, while the frames keep the wall's 60 a second that the local server's
/// replies come at.
class FastTimeSource final : public eng::TimeSource {
public:
    explicit FastTimeSource(double rate) : rate_(rate) {}
    [[nodiscard]] double RealSeconds() const override { return rate_ * machine_.RealSeconds(); }
    [[nodiscard]] int64_t WallUtcMicros() const override { return machine_.WallUtcMicros(); }

private:
    eng::SystemTimeSource machine_;
    double rate_;
};

/// What one road gives back: wall seconds from the boot's start.
struct RoadResult {
    int reached = 0;             ///< 1 when "HALL REACHED" came
    int64_t frames = 0;          ///< frames from the boot's start to the hall reached
    double shown = 0;            ///< to the hall main screen on screen
    double reachedAt = 0;        ///< to the hall reached
    double firstPaced = 0;       ///< to the first request written after the login
    int paced = 0;               ///< requests written from then until the hall was reached
    double longestConfigMs = 0;  ///< the longest frame while the login loaded the config
};

// Sends `result` to `out` and ends the (child) process.
[[noreturn]] void Send(const RoadResult& result, int out) {
    const ssize_t written = ::write(out, &result, sizeof result);
    std::fflush(stdout);
    ::_exit(written == static_cast<ssize_t>(sizeof result) ? 0 : 1);
}

// The road in this (child) process, `fast` for the measuring baseline; its numbers go to `out` and the process ends
// there, leaving its server, its managers and its engine to the end of the process.
[[noreturn]] void Road(bool fast, int out) {
    RoadResult result;
    auto send = [&result, out] { Send(result, out); };
    eng::EngineConfig config;
    if (fast) {
        config.timeSource = std::make_shared<FastTimeSource>(kBaselineClockRate);
    } else {
        config.timeSource = std::make_shared<eng::SystemTimeSource>();
    }
    eng::Engine engine(config);
    wendle::app::ProgramLog log(false);
    // The program's ports, from its own wiring table, before its config.
    wendle::app::Wiring::InstallPorts();
    const std::string dir = wendle::app::DefaultConfigDir();
    if (fast ? !wendle::app::LoadConfigPackage(engine, dir) : !wendle::app::OpenConfigPackage(engine, dir)) {
        send();
    }
    if (fast) {
        eng::AssetSystem::Get().GetPackage(wendle::LoginServices::kConfigPackage)->SetLoadFrames(0);
    }
    wendle::app::LoadLegacyTexts(wendle::app::DefaultLegacyDir());
    wendle::Util::InstallHooks();

    // The longest frame while the login's config load runs.
    Clock::time_point frameStart;
    eng::Subscription first = engine.Loop().Add(eng::Phase::DrainQueue, [&frameStart] { frameStart = Clock::now(); });
    eng::Subscription last = engine.Loop().Add(eng::Phase::DeferredDestroy, [&] {
        const wendle::LoginState* login = wendle::LoginState::Instance();
        if (login && login->Active() && !wendle::JCManager::Instance()->LoadCompleted) {
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count();
            result.longestConfigMs = std::max(result.longestConfigMs, ms);
        }
    });

    const Clock::time_point* startAt = nullptr;  // set once the boot starts
    const int64_t* startFrames = nullptr;
    const auto since = [&startAt] { return std::chrono::duration<double>(Clock::now() - *startAt).count(); };
    wendle::app::LoginTranscript::Options options;
    options.configLoaded = fast;
    options.onHallShown = [&] { result.shown = since(); };
    options.onHallReached = [&] {
        result.reachedAt = since();
        result.frames = engine.GetClock().FrameCount() - *startFrames;
    };
    wendle::app::LoginTranscript connection(engine, std::move(options));
    if (!connection.Prepare()) {
        send();
    }
    // The requests written once the session is online, up to the hall (the heartbeat comes seconds later).
    wendle::TcpNetwork& net = wendle::GameConnector::Instance()->Network();
    bool online = false;
    eng::Subscription onlineWatch = wendle::GameConnector::Instance()->ConnectionStateChangeCallback.Add(
        [&](wendle::GameConnector::ConnectionState, wendle::GameConnector::ConnectionState to) {
            online = to == wendle::GameConnector::ConnectionState::Online;
        });
    auto transcript = std::move(net.FrameObserver);
    net.FrameObserver = [&](const wendle::TcpNetwork::FrameTrace& t) {
        if (t.kind == wendle::TcpNetwork::FrameTrace::Kind::Sent && online && result.reachedAt == 0) {
            if (result.paced++ == 0) {
                result.firstPaced = since();
            }
        }
        if (transcript) {
            transcript(t);
        }
    };
    const int64_t frames = engine.GetClock().FrameCount();
    const Clock::time_point start = Clock::now();
    startAt = &start;
    startFrames = &frames;
    wendle::app::BootStartup boot(false);
    constexpr double kBootSeconds = 17;  // the program's own bound
    // As the program does: the dialog classes are registered in the boot's idle frame time.
    bool registered = false;
    if (!boot.Run(engine, kBootSeconds, connection.BeforeLoginUrl(), true, connection.CdnRoot(),
                  wendle::app::RegisterAllDialogsInBoot(registered))) {
        send();
    }
    wendle::app::DialogStartup dialogs(false, registered);
    result.reached = connection.Start() && result.reachedAt > 0 ? 1 : 0;
    Send(result, out);
}

// One road in a child process whose output goes nowhere; none reached when the child fails.
RoadResult RoadInChild(bool fast) {
    RoadResult result;
    int fds[2];
    if (::pipe(fds) != 0) {
        return result;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        if (FILE* null = std::fopen("/dev/null", "w")) {
            ::dup2(::fileno(null), STDOUT_FILENO);
            ::dup2(::fileno(null), STDERR_FILENO);
        }
        Road(fast, fds[1]);
    }
    ::close(fds[1]);
    if (pid > 0) {
        size_t got = 0;
        auto* bytes = reinterpret_cast<char*>(&result);
        while (got < sizeof result) {
            const ssize_t n = ::read(fds[0], bytes + got, sizeof result - got);
            if (n <= 0) {
                break;
            }
            got += static_cast<size_t>(n);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (got != sizeof result || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            result = RoadResult{};
        }
    }
    ::close(fds[0]);
    return result;
}

/// What the roads' names are, for the goals.
constexpr const char* kShown = "BM_BootToHallShown";
constexpr const char* kShownBaseline = "BM_BootToHallShownLoadsAtOnceConfigDecoded";
constexpr const char* kReached = "BM_BootToHallReached";
constexpr const char* kReachedBaseline = "BM_BootToHallReachedLoadsAtOnceConfigDecoded";
/// The hall on screen at most this long after the boot's start.
constexpr double kShownBound = 0.5;
/// The hall reached at most this long after the pacing's floor.
constexpr double kReachedMargin = 0.2;

/// The time between two paced requests on the road's frames: the first whole number of 1/60 s frames that reaches
/// the send queue's least interval, since a request is written only in a frame and the next counts from that frame.
double PacedInterval() {
    constexpr double kFrame = 1.0 / 60.0;
    return std::ceil(wendle::TcpNetwork::MsgSendInterval / kFrame - 1e-9) * kFrame;
}

double g_longestConfigMs = 0;  // over every measured road
RoadResult g_last[2];          // the last road of each: the full one, the baseline
double g_worstExcess = -1e9;   // the road whose hall came latest after its pacing's floor, by how much

// One road per iteration; both of its moments go to the reporter as sides of their own (see PairedSides): the time
// of the benchmark itself is the hall reached.
void RunRoads(benchmark::State& state, bool fast) {
    RoadResult last;
    double shown = HUGE_VAL;
    double reached = HUGE_VAL;
    for (auto _ : state) {
        last = RoadInChild(fast);
        state.SetIterationTime(last.reachedAt);
        if (!bench::Check(state, last.reached == 1, "the road reached the hall")) {
            return;
        }
        shown = std::min(shown, last.shown);
        reached = std::min(reached, last.reachedAt);
        if (!fast) {
            g_longestConfigMs = std::max(g_longestConfigMs, last.longestConfigMs);
            const double floor = last.firstPaced + (last.paced - 1) * PacedInterval();
            g_worstExcess = std::max(g_worstExcess, last.reachedAt - floor);
        }
    }
    for (const auto& [name, seconds] :
         {std::pair{fast ? kShownBaseline : kShown, shown}, std::pair{fast ? kReachedBaseline : kReached, reached}}) {
        state.counters[std::string(bench::kPairedCpu) + name] = seconds;
        state.counters[std::string(bench::kPairedReal) + name] = seconds;
    }
    state.counters["frames"] = static_cast<double>(last.frames);
    g_last[fast ? 1 : 0] = last;
}

void BM_BootToHall(benchmark::State& state) { RunRoads(state, false); }
void BM_BootToHallLoadsAtOnceConfigDecoded(benchmark::State& state) { RunRoads(state, true); }

// A road takes a second or so of real time: one road per repetition.
BENCHMARK(BM_BootToHall)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BootToHallLoadsAtOnceConfigDecoded)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Real);
    reporter.RatioGoal(kShown, kShownBaseline, 2.0);
    // The hall reached is only reported against its baseline: the baseline's clock runs the send queue's pace ten
    // times as fast too, so that ratio is mostly the pace itself; the bound against the pacing's floor (below) is
    // its goal.
    reporter.WallGoal(kShown, kShownBound);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = time / baseline time, same run)\n");
        bench::PrintRatio(reporter, kShown, kShownBaseline);
        bench::PrintRatio(reporter, kReached, kReachedBaseline);
        const RoadResult& road = g_last[0];
        std::printf(
            "last road: hall on screen at %.3f s, reached at %.3f s in %lld frames (baseline %.3f s, %.3f s in "
            "%lld); %d requests paced from %.3f s\n",
            road.shown, road.reachedAt, static_cast<long long>(road.frames), g_last[1].shown, g_last[1].reachedAt,
            static_cast<long long>(g_last[1].frames), road.paced, road.firstPaced);
        std::printf("longest frame of the login's config loading: %.2f ms\n", g_longestConfigMs);
        // The bound on the hall reached follows each road's own floor: its worst road is checked.
        const bool met = g_worstExcess <= kReachedMargin;
        std::printf("goal %-60s %.3f <= %.2f: %s\n", "hall reached after the pacing's floor (s)", g_worstExcess,
                    kReachedMargin, met ? "met" : "MISSED");
        if (!met) {
            char text[96];
            std::snprintf(text, sizeof text, "the hall reached %.3f s after the pacing's floor, above %.2f s",
                          g_worstExcess, kReachedMargin);
            bench::MissGoal(text);
        }
    });
}
