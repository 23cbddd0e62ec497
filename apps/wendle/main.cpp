// The headless client: runs the engine's frame loop in real time and reports what it does.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/HallState.h"
#include "app/LevelEditingState.h"
#include "BattleRun.h"
#include "BootStartup.h"
#include "ConfigStartup.h"
#include "DialogStartup.h"
#include "engine/app/Files.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Result.h"
#include "foundation/math/EngineRandom.h"
#include "LegacyTexts.h"
#include "LoginTranscript.h"
#include "ProgramLog.h"
#include "ReachCheck.h"
#include "RealTimeFrames.h"
#include "Roads.h"
#include "ui/common/Util.h"
#include "UiTypeReport.h"
#include "util/time/UtilityTime.h"
#include "Wiring.h"

namespace {

// The boot's bound: the splash ends within 15 s, plus the frames before and after it.
constexpr double kBootSeconds = 17;
// The random source's seed of a road run without --random-seed.
constexpr uint32_t kRoadSeed = 1;

struct Options {
    double seconds = 3.0;
    std::string configDir;               // empty: the package built beside the program
    std::string server;                  // empty: the local game server, started in-process
    std::string beforeLogin;             // the before-login data address; empty: from the server
    std::string scenario;                // scenario file of the local game server
    bool verbose = false;                // print every frame sent and received
    std::string snapshot;                // where the last frame's UI snapshot goes; empty: nowhere
    std::string channel = "google";      // the stand-in host's channel id
    std::string hostScript;              // the stand-in host's script file; empty: its defaults
    std::string battle;                  // a battle script to run headless instead of the road
    bool replay = false;                 // with --battle: replay the battle's record afterwards
    bool levelEditor = false;            // debug builds: open the level editor once the hall is reached
    std::string guide;                   // a new account's choice in the tutorial: "skip", "go-on"; empty: none
    std::optional<uint32_t> randomSeed;  // the engine's random source's seed; none: from the clock
    std::string road;                    // the scripted road to run once the hall stands; empty: none
    std::string sandbox;                 // the device's folder; empty: the default, or a road's fresh one
    bool virtualClock = false;           // frames on a virtual clock, as fast as the traffic allows (tests)
    bool uiTypes = false;                // list the layout component types, then exit
    std::vector<std::string> uiLayout;   // build a synthesised layout of these component types, then exit
    bool reachCheck = false;             // from the hall on, sweep the shown dialogs' widgets after every frame
};

void PrintHelp() {
    std::printf(
        "usage: wendle [--server ws://HOST:PORT/] [--before-login URL] [--scenario FILE] [--seconds S] [--config DIR] "
        "[--ui-snapshot FILE]\n"
        "              [--host-script FILE] [--channel ID] [--battle FILE [--replay]] [--guide skip|go-on]\n"
        "              [--road NAME] [--sandbox DIR] [--random-seed N] [--verbose] [--virtual-clock] [--ui-types]\n"
        "              [--ui-layout TYPE,...]\n"
        "              [--reach-check] [--help]\n"
        "\n"
        "The headless game client. Logs in to the game server (key handshake, login, heartbeat), runs\n"
        "the frame loop at 60 frames per second on the real clock, and prints every state change\n"
        "and every command sent and received with its sequence number, plus one line every five seconds\n"
        "(every second with --verbose): seconds since the start, frames so far, game time and the server time.\n"
        "\n"
        "  --server URL  the game server (default: the local game server, started on a free loopback port)\n"
        "  --before-login URL  the before-login data address (default: the local server's HTTP side, or with\n"
        "                --server ws://H:P/ http://H:P/api/getBeforeLoginData); its first gate server is used\n"
        "  --scenario FILE  what the local game server answers and pushes (see tools/devserver; a refused\n"
        "                login exits 1)\n"
        "  --seconds S   how long the program runs, in seconds from its start: the config load and the login\n"
        "                count in (default 3; the first heartbeat leaves 16 s after the connect)\n"
        "  --config DIR  the config package to load (default: testdata/config beside the program)\n"
        "  --ui-snapshot FILE  write what the UI of the last frame would draw, as JSON, to FILE\n"
        "  --host-script FILE  what the stand-in host application answers and which callbacks it sends\n"
        "                (JSON: {\"answers\": {METHOD: {\"text\"|\"bool\"|\"int\"|\"none\"|\"fail\": ...,\n"
        "                \"then\": [{\"callback\": NAME, \"arg\": TEXT, \"frames\": N}]}}, \"callbacks\": [...]})\n"
        "  --channel ID  the stand-in host's channel id (default google)\n"
        "  --battle FILE  run the battle script FILE (JSON: mode, seed, observeSteps, fightSteps, times,\n"
        "                attacker, defender, inputs, config) headless against the stand-in session on the config\n"
        "                package --config, else the script's config folder beside the program, else the default;\n"
        "                prints each phase, the living units of each side every 5 s, the finish and the trace MD5\n"
        "  --replay      with --battle: then replay the battle's record without presentation and print its\n"
        "                end frame and the digest of its fighting steps beside the live battle's\n"
        "  --guide skip|go-on  a new account, once in the tutorial, opens its choice dialog and skips the\n"
        "                tutorial (on to the hall) or goes on with it (the tutorial battle again, \"GUIDE REACHED\")\n"
        "  --road NAME   once the hall stands, run the scripted road NAME and print what it sends and\n"
        "                receives; the local game server answers it from the road's own scenario unless\n"
        "                --scenario is given. The roads:\n");
    for (const wendle::app::Roads::Road& road : wendle::app::Roads::Table()) {
        std::printf("                %-10.*s %.*s\n", static_cast<int>(road.name.size()), road.name.data(),
                    static_cast<int>(road.help.size()), road.help.data());
    }
    std::printf(
        "  --sandbox DIR the device's folder (its settings, cache and data), kept as it is; without it a run\n"
        "                uses this user's own folder in the temporary folder, and a --road one of its own there,\n"
        "                emptied at its start, so the road walks the same way on every run\n"
        "  --random-seed N  seed the engine's random source with N (0 to 4294967295), so that the random\n"
        "                picks of the run (such as the walkers' places) repeat from run to run; a --road run\n"
        "                without it is seeded with 1\n"
        "  --verbose     print every frame with its size, the information lines of the log (the\n"
        "                connection's and the managers'), each host call without its texts, and\n"
        "                each dialog shown or hidden with its layer and the top of the dialog stack\n"
        "  --virtual-clock  for tests: run the frames on a virtual clock that starts at the wall's time and\n"
        "                moves 1/60 s a frame, as fast as the machine allows; each frame first waits for\n"
        "                the traffic with the local game server to settle, and where that cannot be told\n"
        "                (a connect, an HTTP request, a --server) it waits its 1/60 s of real time; --seconds\n"
        "                and every wait of a road then count that clock's seconds\n"
        "  --ui-types    print every component type a layout may name (\"ui type NAME\") and exit\n"
        "  --ui-layout TYPE,...  build a synthesised layout with a widget of each component type named,\n"
        "                print what it found wrong and the counts (\"ui layout: N widgets, M problems\"), and\n"
        "                exit (1 when there was a problem); after the list when both are given\n"
        "  --reach-check  from the hall on, after every frame ray-cast the centre of every widget a player could\n"
        "                press on each shown dialog; at the end print \"reach: never reached ...\" for each one no\n"
        "                frame reached on the screen, with where a press went and what took it, and exit 1 when\n"
        "                there was one\n"
        "  --help        show this text\n");
}

// Parses the command line; returns false (after printing why) when it is wrong.
bool ParseArgs(int argc, char** argv, Options& opt, bool& help) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        const bool takesValue = a == "--seconds" || a == "--config" || a == "--scenario" || a == "--server" ||
                                a == "--ui-snapshot" || a == "--host-script" || a == "--channel" ||
                                a == "--before-login" || a == "--battle" || a == "--guide" || a == "--random-seed" ||
                                a == "--road" || a == "--ui-layout" || a == "--sandbox";
        if (takesValue && i + 1 >= argc) {
            std::fprintf(stderr, "wendle: %s needs a value (see --help)\n", a.c_str());
            return false;
        }
        if (a == "--help" || a == "-h") {
            help = true;
        } else if (a == "--seconds") {
            char* end = nullptr;
            opt.seconds = std::strtod(argv[++i], &end);
            // At most a year: the frames of the run are counted in an int.
            if (!end || *end != '\0' || !(opt.seconds >= 0 && opt.seconds <= 365.0 * 86400)) {
                std::fprintf(stderr, "wendle: --seconds needs a number of seconds up to a year, got '%s'\n", argv[i]);
                return false;
            }
        } else if (a == "--config") {
            opt.configDir = argv[++i];
        } else if (a == "--scenario") {
            opt.scenario = argv[++i];
        } else if (a == "--server") {
            opt.server = argv[++i];
        } else if (a == "--before-login") {
            opt.beforeLogin = argv[++i];
        } else if (a == "--ui-snapshot") {
            opt.snapshot = argv[++i];
        } else if (a == "--host-script") {
            opt.hostScript = argv[++i];
        } else if (a == "--battle") {
            opt.battle = argv[++i];
        } else if (a == "--guide") {
            opt.guide = argv[++i];
            if (opt.guide != "skip" && opt.guide != "go-on") {
                std::fprintf(stderr, "wendle: --guide needs skip or go-on, got '%s'\n", argv[i]);
                return false;
            }
        } else if (a == "--random-seed") {
            char* end = nullptr;
            const char* text = argv[++i];
            const unsigned long long seed = std::strtoull(text, &end, 10);
            if (!end || *end != '\0' || *text == '-' || *text == '\0' || seed > 0xFFFFFFFFull) {
                std::fprintf(stderr, "wendle: --random-seed needs a whole number from 0 to 4294967295, got '%s'\n",
                             text);
                return false;
            }
            opt.randomSeed = static_cast<uint32_t>(seed);
        } else if (a == "--road") {
            opt.road = argv[++i];
            if (!wendle::app::Roads::Has(opt.road)) {
                std::string known;
                for (const std::string& name : wendle::app::Roads::Names()) {
                    known += (known.empty() ? "" : ", ") + name;
                }
                std::fprintf(stderr, "wendle: unknown road '%s' (roads: %s)\n", argv[i], known.c_str());
                return false;
            }
        } else if (a == "--sandbox") {
            opt.sandbox = argv[++i];
            if (opt.sandbox.empty()) {
                std::fprintf(stderr, "wendle: --sandbox needs a folder\n");
                return false;
            }
        } else if (a == "--channel") {
            opt.channel = argv[++i];
        } else if (a == "--replay") {
            opt.replay = true;
        } else if (a == "--verbose") {
            opt.verbose = true;
        } else if (a == "--virtual-clock") {
            opt.virtualClock = true;
        } else if (a == "--reach-check") {
            opt.reachCheck = true;
        } else if (a == "--ui-types") {
            opt.uiTypes = true;
        } else if (a == "--ui-layout") {
            std::string_view list = argv[++i];
            for (size_t at = 0; at <= list.size();) {
                const size_t comma = std::min(list.find(',', at), list.size());
                if (comma > at) {
                    opt.uiLayout.emplace_back(list.substr(at, comma - at));
                }
                at = comma + 1;
            }
            if (opt.uiLayout.empty()) {
                std::fprintf(stderr, "wendle: --ui-layout needs component type names, got '%s'\n", argv[i]);
                return false;
            }
#ifndef NDEBUG
        } else if (a == "--level-editor") {
            opt.levelEditor = true;  // a developer's entry; a release build knows no such option
#endif
        } else {
            std::fprintf(stderr, "wendle: unknown option '%s' (see --help)\n", a.c_str());
            return false;
        }
    }
    if (opt.replay && opt.battle.empty()) {
        std::fprintf(stderr, "wendle: --replay needs --battle FILE (see --help)\n");
        return false;
    }
    return true;
}

// Loads the config package, connects and runs the frames; the exit status.
int Run(eng::Engine& engine, const Options& opt) {
    // A road on the local server is answered from its own scenario, unless one is given.
    const std::string scenario = opt.scenario.empty() && opt.server.empty() && !opt.road.empty()
                                     ? wendle::app::Roads::ScenarioOf(opt.road)
                                     : opt.scenario;
    if (opt.server.empty() && !scenario.empty()) {
        // Vetted before anything starts, as the host script is: a FIFO or an over-cap file given as the scenario is a
        // refused option, not a start that hangs or reads hundreds of megabytes.
        if (const eng::Status usable = wendle::app::LoginTranscript::CheckScenarioFile(scenario); !usable) {
            std::fprintf(stderr, "wendle: cannot use the scenario: %s\n", usable.error().c_str());
            return 2;
        }
    }
    // A road walks the same way on every run: its random picks (the places of markers, a battle's seed) come from a
    // fixed seed unless one is given, as its device is a fresh one.
    const std::optional<uint32_t> seed = opt.randomSeed || opt.road.empty() ? opt.randomSeed : kRoadSeed;
    if (seed) {
        // The boot's first random draw seeds the source from the clock unless it was seeded
        // already: that seeding happens here first, so the given seed is the one that stays.
        (void)wendle::EngineRandom::Default();
        eng::RandomSource::Current().InitState(*seed);
    }
    wendle::app::Wiring::InstallPorts();  // every manager's ports, before the config
    if (!wendle::app::OpenConfigPackage(engine,
                                        opt.configDir.empty() ? wendle::app::DefaultConfigDir() : opt.configDir)) {
        return 1;
    }
    wendle::app::LoadLegacyTexts(wendle::app::DefaultLegacyDir());
    wendle::Util::InstallHooks();

    wendle::HostScript hostScript;
    // A road's stand-in host answers from its own script, unless one is given.
    const std::string hostScriptFile =
        opt.hostScript.empty() && !opt.road.empty() ? wendle::app::Roads::HostScriptOf(opt.road) : opt.hostScript;
    if (!hostScriptFile.empty()) {
        // A regular file within the cap: a FIFO given as the script cannot block the start.
        const auto text = eng::Files::ReadRegular(hostScriptFile, wendle::HostScript::kMaxFileBytes);
        auto parsed = wendle::HostScript::Parse(text ? std::string_view(*text) : std::string_view());
        if (!text || !parsed) {
            std::fprintf(stderr, "wendle: cannot use host script '%s': %s\n", hostScriptFile.c_str(),
                         text ? parsed.error().c_str() : ("cannot read it: " + text.error().text).c_str());
            return 2;
        }
        hostScript = std::move(*parsed);
    }
    wendle::app::LoginTranscript::Options login;
    login.server = opt.server;
    login.beforeLogin = opt.beforeLogin;
    login.scenario = scenario;
    login.verbose = opt.verbose;
    login.channel = opt.channel;
    login.hostScript = std::move(hostScript);
    login.guide = opt.guide;
    login.endAt = opt.seconds;
    wendle::app::LoginTranscript connection(engine, std::move(login));
    // The launcher's hand-over: the boot makes the dialog framework's objects, the host answers it.
    if (!connection.Prepare()) {
        return 1;
    }
    wendle::app::BootStartup boot(opt.verbose);
    // A game server of its own has no version endpoint unless an address for it is given.
    const bool checkVersion = opt.server.empty() || !opt.beforeLogin.empty();
    // Every dialog class is registered in the boot's idle frame time, before the login opens any by name.
    bool registered = false;
    if (!boot.Run(engine, kBootSeconds, connection.BeforeLoginUrl(), checkVersion, connection.CdnRoot(),
                  wendle::app::RegisterAllDialogsInBoot(registered))) {
        return 1;
    }
    wendle::app::DialogStartup dialogs(opt.verbose, registered);
    // The staged login, from the login state the boot ended in to the online state.
    if (!connection.Start()) {
        return 1;
    }
#ifndef NDEBUG
    if (opt.levelEditor) {
        if (wendle::HallState* hall = wendle::HallState::Instance()) {
            hall->_OnGoLevelEditingMap();
        }
        std::printf(wendle::LevelEditingState::IsInstanceActive() ? "LEVEL EDITOR\n" : "level editor not entered\n");
        std::fflush(stdout);
    }
#endif

    std::optional<wendle::app::ReachCheck> reach;
    if (opt.reachCheck) {
        reach.emplace(engine);
    }
    const int roadStatus = opt.road.empty() ? 0 : wendle::app::Roads::Run(opt.road, engine);

    // S counts from the start: what the config load and the login took is already spent.
    const eng::Clock& clock = engine.GetClock();
    const double left = std::max(0.0, opt.seconds - clock.RealtimeSinceStartup());
    std::printf("wendle: running until t=%.2fs at 60 fps (--seconds counts from the start)\n", opt.seconds);
    auto printLine = [&] {
        std::printf("t=%5.2fs frames=%lld game=%.3f server=%s\n", clock.RealtimeSinceStartup(),
                    static_cast<long long>(clock.FrameCount()), clock.Time(),
                    wendle::Utility::UtcToAllDay(wendle::Utility::GetServerTime(), false).c_str());
        std::fflush(stdout);
    };
    // One line as each whole period since the start passes (a second with --verbose, else five), and one at the end.
    const double period = opt.verbose ? 1 : 5;
    const auto nextAfter = [&] { return (std::floor(clock.RealtimeSinceStartup() / period) + 1) * period; };
    double nextLine = nextAfter();
    int printedAfter = -1;  // the frame after which the last line was printed
    const int frames = wendle::app::RunRealTimeFrames(
        engine, left, [&] { return engine.QuitRequested() || !connection.Connected(); },
        [&](int frame) {
            if (clock.RealtimeSinceStartup() >= nextLine) {
                printLine();
                printedAfter = frame;
                nextLine = nextAfter();
            }
        });
    if (printedAfter != frames) {
        printLine();
    }
    int status = connection.Finish();
    if (status == 0) {
        status = roadStatus;
    }
    if (reach && reach->Report([](const std::string& line) { std::printf("%s\n", line.c_str()); }) > 0 && status == 0) {
        status = 1;
    }
    if (!opt.snapshot.empty() && !wendle::app::DialogStartup::WriteSnapshot(opt.snapshot) && status == 0) {
        status = 1;
    }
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
    config.sandboxRoot = opt.sandbox;
    if (config.sandboxRoot.empty() && !opt.road.empty()) {
        // A road is the same walk on every run: it starts on a device of its own, as a fresh installation finds it,
        // and leaves the player's device (that of a run without a road) as it was.
        auto fresh = wendle::app::Roads::FreshSandbox(opt.road);
        if (!fresh) {
            std::fprintf(stderr, "wendle: cannot make the road's sandbox: %s\n", fresh.error().c_str());
            return 2;
        }
        config.sandboxRoot = std::move(*fresh);
    }
    if (opt.virtualClock) {
        // Under test: the frames keep to a clock of their own that starts at the wall's time, on a whole second: the
        // server counts in whole seconds (a march's arrival, a timer's end), so a start part-way through a second
        // would move the frame each of them falls on from one run to the next, and with it the order of what the
        // run prints.
        auto time = std::make_shared<eng::VirtualTimeSource>(
            std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()).time_since_epoch())
                .count());
        wendle::app::UseVirtualFrames(time);
        config.timeSource = std::move(time);
    } else {
        config.timeSource = std::make_shared<eng::SystemTimeSource>();
    }
    eng::Engine engine(config);
    const wendle::app::FrameSettling settling = wendle::app::SettleEveryFrame(engine);
    int status = 0;
    {
        wendle::app::ProgramLog log(opt.verbose);
        if (opt.uiTypes || !opt.uiLayout.empty()) {
            if (opt.uiTypes) {
                wendle::app::PrintUiTypes();
            }
            status = opt.uiLayout.empty() ? 0 : wendle::app::BuildUiLayout(opt.uiLayout);
        } else {
            status = opt.battle.empty() ? Run(engine, opt)
                                        : wendle::app::RunBattleScript(engine, opt.battle, opt.configDir, opt.replay);
        }
    }
    // The end of the process: the game's state goes while the engine still runs.
    eng::ResetGlobalState();
    return status;
}
