// The headless client: runs the engine's frame loop in real time and reports what it does.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "ConfigStartup.h"
#include "ConnectionDemo.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "EntityWorldStartup.h"
#include "LegacyEngineStartup.h"
#include "LegacyTexts.h"
#include "RealTimeFrames.h"
#include "util/time/UtilityTime.h"

namespace {

struct Options {
    double seconds = 3.0;
    std::string configDir;  // empty: the package built beside the program
    std::string server;     // empty: the local game server, started in-process
    std::string scenario;   // scenario file of the local game server
    bool verbose = false;   // print every frame sent and received
};

void PrintHelp() {
    std::printf(
        "usage: wendle [--server ws://HOST:PORT/] [--scenario FILE] [--seconds S] [--config DIR] [--verbose] [--help]\n"
        "\n"
        "The headless game client. Logs in to the game server (key handshake, login, heartbeat), runs\n"
        "the frame loop at 60 frames per second on the real clock, and prints every state change\n"
        "and every command sent and received with its sequence number, plus one line per second:\n"
        "frames, game time and the server time.\n"
        "\n"
        "  --server URL  the game server (default: the local game server, started on a free loopback port)\n"
        "  --scenario FILE  what the local game server answers and pushes (see tools/devserver; a refused\n"
        "                login exits 1)\n"
        "  --seconds S   how long to stay connected, in seconds (default 3; the first heartbeat leaves after 16)\n"
        "  --config DIR  the config package to load (default: testdata/config beside the program)\n"
        "  --verbose     print every frame with its size, and the connection's log\n"
        "  --help        show this text\n");
}

// Parses the command line; returns false (after printing why) when it is wrong.
bool ParseArgs(int argc, char** argv, Options& opt, bool& help) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            help = true;
        } else if (a == "--seconds" && i + 1 < argc) {
            char* end = nullptr;
            opt.seconds = std::strtod(argv[++i], &end);
            if (!end || *end != '\0' || !(opt.seconds >= 0)) {
                std::fprintf(stderr, "wendle: --seconds needs a number of seconds, got '%s'\n", argv[i]);
                return false;
            }
        } else if (a == "--config" && i + 1 < argc) {
            opt.configDir = argv[++i];
        } else if (a == "--scenario" && i + 1 < argc) {
            opt.scenario = argv[++i];
        } else if (a == "--server" && i + 1 < argc) {
            opt.server = argv[++i];
        } else if (a == "--verbose") {
            opt.verbose = true;
        } else {
            std::fprintf(stderr, "wendle: unknown option '%s' (see --help)\n", a.c_str());
            return false;
        }
    }
    return true;
}

// Loads the config package, connects and runs the frames; the exit status.
int Run(eng::Engine& engine, const Options& opt) {
    wendle::app::InstallLegacyEnginePort();
    wendle::app::InstallEntityWorldPort();
    if (!wendle::app::LoadConfigPackage(engine,
                                        opt.configDir.empty() ? wendle::app::DefaultConfigDir() : opt.configDir)) {
        return 1;
    }
    wendle::app::LoadLegacyTexts(wendle::app::DefaultLegacyDir());

    wendle::app::ConnectionDemo connection(engine, {opt.server, opt.scenario, opt.verbose});
    if (!connection.Start()) {
        return 1;
    }

    const int totalFrames = wendle::app::FramesIn(opt.seconds);
    std::printf("wendle: running %d frames (%.1f s) at 60 fps\n", totalFrames, opt.seconds);
    wendle::app::RunRealTimeFrames(
        engine, opt.seconds, [&] { return engine.QuitRequested() || !connection.Connected(); },
        [&](int frame) {
            if (frame % 60 == 0 || frame == totalFrames) {
                const eng::Clock& c = engine.GetClock();
                std::printf("t=%5.2fs frames=%lld game=%.3f server=%s\n", c.RealtimeSinceStartup(),
                            static_cast<long long>(c.FrameCount()), c.Time(),
                            wendle::Utility::UtcToAllDay(wendle::Utility::GetServerTime(), false).c_str());
                std::fflush(stdout);
            }
        });
    const int status = connection.Finish();
    engine.Quit();
    std::printf("wendle: done\n");
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // Line-buffered even under a pipe, so a reader sees each line when it is printed.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Options opt;
    bool help = false;
    if (!ParseArgs(argc, argv, opt, help)) {
        return 2;
    }
    if (help) {
        PrintHelp();
        return 0;
    }

    eng::EngineConfig config;
    config.timeSource = std::make_shared<eng::SystemTimeSource>();
    eng::Engine engine(config);
    const int status = Run(engine, opt);
    // The end of the process: the game's state goes while the engine still runs.
    eng::ResetGlobalState();
    return status;
}
