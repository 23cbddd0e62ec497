// The road from the boot to the hall on loopback against the local server: frames and wall time from the boot's
// start to "HALL REACHED", against the same road with every asset load completing in the frame it is asked for, the
// config tables and game property file decoded before the clock starts, and no waits: its engine clock runs ten
// times as fast as the wall, so a stage held until a time on that clock (a reading due a second after the start)
// goes on in a tenth of the time, while its frames keep the wall's 60 a second. Goal: within 2x of that road, which a
// stage held for a second before the hall misses (the road takes some 0.4 s, its baseline some 0.3 s). The longest
// frame of the login's config loading is reported beside it.
//
// Each road runs in a child process of its own (the client's state is process-wide, and the road leaves its local
// server and its managers behind); the child sends its numbers back through a pipe.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <sys/wait.h>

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

/// What one road gives back.
struct RoadResult {
    int reached = 0;             ///< 1 when "HALL REACHED" came
    int64_t frames = 0;          ///< frames from the boot's start to the hall
    double seconds = 0;          ///< wall time of the same span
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

    wendle::app::LoginTranscript::Options options;
    options.configLoaded = fast;
    wendle::app::LoginTranscript connection(engine, std::move(options));
    if (!connection.Prepare()) {
        send();
    }
    const int64_t frames = engine.GetClock().FrameCount();
    const Clock::time_point start = Clock::now();
    wendle::app::BootStartup boot(false);
    constexpr double kBootSeconds = 17;  // the program's own bound
    if (!boot.Run(engine, kBootSeconds, connection.BeforeLoginUrl(), true)) {
        send();
    }
    wendle::app::DialogStartup dialogs(false);
    result.reached = connection.Start() ? 1 : 0;
    result.frames = engine.GetClock().FrameCount() - frames;
    result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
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

double g_longestConfigMs = 0;  // over every measured road
int64_t g_frames[2] = {0, 0};  // the frames of the last road: the full one, the baseline

void RunRoads(benchmark::State& state, bool fast) {
    RoadResult last;
    for (auto _ : state) {
        last = RoadInChild(fast);
        state.SetIterationTime(last.seconds);
        bench::Check(state, last.reached == 1, "the road reached the hall");
        if (!fast) {
            g_longestConfigMs = std::max(g_longestConfigMs, last.longestConfigMs);
        }
    }
    state.counters["frames"] = static_cast<double>(last.frames);
    g_frames[fast ? 1 : 0] = last.frames;
}

void BM_BootToHall(benchmark::State& state) { RunRoads(state, false); }
void BM_BootToHallLoadsAtOnceConfigDecoded(benchmark::State& state) { RunRoads(state, true); }

// A road takes seconds of real time: one road per repetition.
BENCHMARK(BM_BootToHall)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BootToHallLoadsAtOnceConfigDecoded)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The runs' names as the library gives them for one iteration of manual time.
    const std::string ours = "BM_BootToHall/iterations:1/manual_time";
    const std::string baseline = "BM_BootToHallLoadsAtOnceConfigDecoded/iterations:1/manual_time";
    bench::RatioReporter reporter(bench::TimeBase::Real);
    reporter.RatioGoal(ours, baseline, 2.0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = time / baseline time, same run)\n");
        bench::PrintRatio(reporter, ours, baseline);
        std::printf("frames from the boot to the hall: %lld against %lld\n", static_cast<long long>(g_frames[0]),
                    static_cast<long long>(g_frames[1]));
        std::printf("longest frame of the login's config loading: %.2f ms\n", g_longestConfigMs);
    });
}
