// wendle-devserver: the local game server as a program; runs until SIGINT or SIGTERM.
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>

#include "devserver/server/DevServer.h"
#include "devserver/server/FileServer.h"
#include "devserver/server/HttpRoutes.h"
#include "devserver/server/Scenario.h"
#include "engine/core/PeerText.h"

namespace {

void PrintHelp() {
    std::printf(
        "usage: wendle-devserver --port P [--scenario FILE] [--files DIR] [--quiet]\n"
        "\n"
        "The local game server. Listens on 127.0.0.1:P (0 picks a free port), speaks the\n"
        "client's wire protocol (key handshake, enciphered frames, heartbeats, logins) and\n"
        "answers as the scenario says. Prints \"listening on PORT\", then one line per frame\n"
        "(never a body or a secret), until interrupted. Its HTTP side, on a free loopback port\n"
        "printed as \"http on PORT\", answers GET /api/getBeforeLoginData and /api/languages as\n"
        "the scenario's \"beforeLogin\" and \"languages\" say, and logs each request.\n"
        "\n"
        "  --port P          port to listen on, 0 for a free one\n"
        "  --scenario FILE   JSON scenario: replies, delays, pushes and faults\n"
        "  --files DIR       also serve the files under DIR on the HTTP side, also printed\n"
        "                    as \"files on PORT\" (GET, byte ranges; no listing); a scenario's\n"
        "                    \"replayStore\" writes its replays under DIR/replay\n"
        "  --quiet           print no frame lines\n"
        "  --help            show this text\n");
}

// Accepts a decimal number that fills the whole text, and leaves `port` untouched on failure.
// "8080" passes; "8080x" fails because parsing stops at the x, an empty text because no digit was
// read, and "70000" because of the range. A number too large for long is clamped by strtol and
// fails the range test as well.
bool ParsePort(const char* text, uint16_t& port) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || end == text || v < 0 || v > 65535) {
        return false;
    }
    port = static_cast<uint16_t>(v);
    return true;
}

}  // namespace

// Starts the game server, then the HTTP side, and sleeps until a stop signal. Status 2 means bad
// arguments or a bad scenario, status 1 that a server could not start.
int main(int argc, char** argv) {
    bool havePort = false;
    bool quiet = false;
    uint16_t port = 0;
    std::string scenarioPath;
    std::string filesRoot;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            PrintHelp();
            return 0;
        } else if (a == "--port" && i + 1 < argc) {
            // `++i` moves on to the value, so `argv[i]` in the message below is the text that was
            // refused. An option given last without its value matches none of these branches and
            // is reported as unknown.
            if (!ParsePort(argv[++i], port)) {
                std::fprintf(stderr, "wendle-devserver: --port needs a number from 0 to 65535, got '%s'\n", argv[i]);
                return 2;
            }
            havePort = true;
        } else if (a == "--scenario" && i + 1 < argc) {
            scenarioPath = argv[++i];
        } else if (a == "--files" && i + 1 < argc) {
            filesRoot = argv[++i];
        } else if (a == "--quiet") {
            quiet = true;
        } else {
            std::fprintf(stderr, "wendle-devserver: unknown option '%s' (see --help)\n", a.c_str());
            return 2;
        }
    }
    // A separate flag is needed because 0 is a valid port and cannot stand for "not given".
    if (!havePort) {
        std::fprintf(stderr, "wendle-devserver: --port is required (see --help)\n");
        return 2;
    }

    wendle::devserver::Scenario scenario;
    if (!scenarioPath.empty()) {
        auto loaded = wendle::devserver::LoadScenario(scenarioPath);
        if (!loaded) {
            std::fprintf(stderr, "wendle-devserver: bad scenario: %s\n", loaded.error().c_str());
            return 2;
        }
        scenario = std::move(*loaded);
    }

    // Block the stop signals in every thread; the main thread waits for them below.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    // A new thread inherits the mask of the thread that creates it, so this must run before the
    // servers start any. A stop signal would otherwise be able to end the process at once, without
    // the Stop calls at the end.
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    // The two route scripts are copied out first, because `scenario` is moved into the server two
    // lines below and must not be read afterwards.
    wendle::devserver::HttpRouteScript beforeLogin = scenario.beforeLogin;
    wendle::devserver::HttpRouteScript languages = scenario.languages;
    wendle::devserver::DevServer server(std::move(scenario));
    if (!quiet) {
        server.SetObserver([](const wendle::devserver::FrameRecord& r) {
            // The time is given in milliseconds and printed in seconds, so 1234 shows as 1.234.
            // The direction is padded to three characters to keep "in" and "out" lines aligned.
            std::printf("%9.3f s  #%llu %-3s", static_cast<double>(r.timeMs) / 1000.0,
                        static_cast<unsigned long long>(r.session),
                        r.direction == wendle::devserver::Direction::In ? "in" : "out");
            if (!r.command.empty()) {
                // A client's command is its own text: escaped and cut, as every peer text.
                std::printf("  seq=%llu %s %zu B%s", static_cast<unsigned long long>(r.seq),
                            eng::PeerText(r.command, 64).c_str(), r.bodyBytes, r.flags == 4 ? " gzip" : "");
            }
            if (!r.note.empty()) {
                std::printf("  (%s)", eng::PeerText(r.note).c_str());
            }
            std::printf("\n");
            std::fflush(stdout);
        });
    }
    std::string why;
    if (!server.Start(port, &why)) {
        std::fprintf(stderr, "wendle-devserver: %s\n", why.c_str());
        return 1;
    }
    // The port is asked from the server, not taken from the option, since --port 0 leaves the
    // choice to the system.
    std::printf("listening on %u\n", static_cast<unsigned>(server.Port()));
    // The HTTP side: the answer routes, and the files when a folder is given (none otherwise).
    wendle::devserver::FileServer files(filesRoot);
    // A fresh scenario carries just the two route scripts; its other fields keep their defaults.
    wendle::devserver::Scenario routes;
    routes.beforeLogin = std::move(beforeLogin);
    routes.languages = std::move(languages);
    // The routes need the game server's URL, so they come after its start, and they are added
    // before the HTTP side starts so that its first request already finds them.
    wendle::devserver::AddAnswerRoutes(files, routes, server.Url());
    if (!quiet) {
        files.SetObserver([](const wendle::devserver::FileRequestRecord& r) {
            // The client's request target is its own text: escaped and cut, as every peer text.
            std::printf("http GET %s -> %d, %llu B\n",
                        eng::PeerText(r.path + (r.query.empty() ? "" : "?" + r.query), 160).c_str(), r.status,
                        static_cast<unsigned long long>(r.bodyBytes));
            std::fflush(stdout);
        });
    }
    // The HTTP side always takes a free port; --port applies to the game server alone.
    if (!files.Start(0, &why)) {
        std::fprintf(stderr, "wendle-devserver: %s\n", why.c_str());
        return 1;
    }
    std::printf("http on %u\n", static_cast<unsigned>(files.Port()));
    if (!filesRoot.empty()) {
        // This waits until the HTTP side has started, because its URL depends on the port picked
        // there.
        server.SetReplayFiles(filesRoot, files.Url(""));  // a scenario's replays go beside the files
        std::printf("files on %u\n", static_cast<unsigned>(files.Port()));
    }
    // Output to a pipe is buffered, and the next step blocks; without the flush, a script waiting
    // for the port lines might never see them.
    std::fflush(stdout);

    int sig = 0;
    // A signal that arrived during startup has stayed pending and is taken here at once, so an
    // early stop also passes through both Stop calls.
    sigwait(&stop, &sig);
    files.Stop();
    server.Stop();
    // The set holds two signals, so anything other than SIGINT is SIGTERM.
    std::printf("stopped (%s)\n", sig == SIGINT ? "SIGINT" : "SIGTERM");
    return 0;
}
