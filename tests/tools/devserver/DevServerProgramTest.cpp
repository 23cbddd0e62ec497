// The wendle-devserver program: prints its port, serves a client, stops on SIGINT or SIGTERM.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "engine/app/Files.h"
#include "engine/core/Result.h"
#include "engine/net/HttpClient.h"
#include "ProtocolClient.h"
#include "support/EngineHarness.h"
#include "support/NetPump.h"
#include "support/TestPaths.h"

// Runs the built wendle-devserver as a real child process and judges it by what can be seen from
// outside: printed lines, network replies and exit status. Child spawns the program with its
// standard output on a pipe; a test first reads the announced port from that pipe, then connects
// to it, and at the end calls Stop to collect the rest of the output and the status. The cases
// cover a websocket session ended by either signal, command lines that must be refused, and an
// HTTP answer that has to name the same process's websocket port.
extern char** environ;

namespace {

std::string ProgramPath() { return eng::test::BuildDir() + "/wendle-devserver"; }

/// The program as a child process whose standard output the test reads.
class Child {
public:
    // The arguments are taken by value because argv needs writable strings that stay in place
    // until the spawn. If the pipe or the spawn fails, pid_ is -1 and Started() is false.
    explicit Child(std::vector<std::string> args) {
        int fds[2];
        if (pipe(fds) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::vector<char*> argv;
        // The program's path goes in before any pointer is taken, since an insertion could move
        // the strings that argv points into.
        args.insert(args.begin(), ProgramPath());
        for (auto& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        // The parent must give up its own write end, or read() would never report the end of the
        // output after the child exits and the reading loops would hang.
        close(fds[1]);
        out_ = fds[0];
    }
    // A test left early by a failed ASSERT still leaves no process behind: the child is killed and
    // reaped here. After Stop pid_ is -1, so no signal goes to a process id that may have been
    // reused.
    ~Child() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) {
            close(out_);
        }
    }
    [[nodiscard]] bool Started() const { return pid_ > 0; }

    /// Reads output until a line starting with `prefix` arrived (or the output ended); returns that line.
    std::string ReadLineStartingWith(const std::string& prefix) {
        for (;;) {
            size_t nl;
            // Lines that don't match are passed for good, because scanned_ moves beyond them.
            // Successive calls must therefore ask for lines in the order they are printed.
            while ((nl = buffer_.find('\n', scanned_)) != std::string::npos) {
                std::string line = buffer_.substr(scanned_, nl - scanned_);
                scanned_ = nl + 1;
                if (line.rfind(prefix, 0) == 0) {
                    return line;
                }
            }
            char chunk[4096];
            ssize_t n = read(out_, chunk, sizeof chunk);
            // At the end of the output, or on a read error, an unfinished last line stays in
            // buffer_ and is not returned.
            if (n <= 0) {
                return {};
            }
            buffer_.append(chunk, static_cast<size_t>(n));
        }
    }
    /// Sends `sig`, reads the rest of the output and returns the exit status (-1 if not a normal exit).
    int Stop(int sig) {
        // Signal 0 delivers nothing, so Stop(0) simply waits for a program that ends by itself.
        kill(pid_, sig);
        char chunk[4096];
        ssize_t n;
        // Draining comes before waitpid: a child blocked on a full pipe could never exit, and
        // Output() is complete only after this loop.
        while ((n = read(out_, chunk, sizeof chunk)) > 0) {
            buffer_.append(chunk, static_cast<size_t>(n));
        }
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        // Death by the signal itself gives -1, so a status of 0 shows that the program caught the
        // signal and ended normally.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    [[nodiscard]] const std::string& Output() const { return buffer_; }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffer_;
    size_t scanned_ = 0;
};

TEST(DevServerProgramTest, AnswersHandshakeAndHeartbeatsUntilInterrupted) {
    for (int sig : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(sig == SIGINT ? "SIGINT" : "SIGTERM");
        eng::test::EngineHarness h;
        ASSERT_TRUE(eng::Files::WriteAtomic(h.sandbox() + "/sc.json", R"({"configVersion": "v-cli"})"));
        Child child({"--port", "0", "--scenario", h.sandbox() + "/sc.json"});
        ASSERT_TRUE(child.Started());
        std::string line = child.ReadLineStartingWith("listening on ");
        ASSERT_FALSE(line.empty()) << child.Output();
        // For "listening on 40123" the 13-character prefix is skipped and 40123 remains; text
        // without digits gives 0, which the next check refuses.
        int port = std::atoi(line.c_str() + std::string("listening on ").size());
        ASSERT_GT(port, 0);

        wendle::test::ProtocolClient client(h.GetEngine(), "ws://127.0.0.1:" + std::to_string(port) + "/");
        client.Open();
        // An error also ends the wait, so a refused connection is reported with its text and not
        // as a bare timeout.
        ASSERT_TRUE(eng::test::PumpUntil(h, [&] { return client.handshakeDone || !client.error.empty(); }))
            << client.error;
        ASSERT_TRUE(client.handshakeDone) << client.error;
        uint64_t a = client.Send("game.heartbeat", R"({"clientTime": 1})");
        uint64_t b = client.Send("game.heartbeat", R"({"clientTime": 2})");
        ASSERT_TRUE(eng::test::PumpUntil(h, [&] {
            return client.Reply(a, "game.heartbeat").has_value() && client.Reply(b, "game.heartbeat").has_value();
        }));
        // "v-cli" occurs only in the scenario file, so finding it in the reply shows that the file
        // was loaded.
        EXPECT_NE(client.Reply(b, "game.heartbeat")->json.find("v-cli"), std::string::npos);

        EXPECT_EQ(child.Stop(sig), 0);
        const std::string& out = child.Output();
        EXPECT_NE(out.find("game.heartbeat"), std::string::npos) << out;
        EXPECT_NE(out.find("stopped"), std::string::npos) << out;
        EXPECT_EQ(out.find(client.secret), std::string::npos);  // never printed
        EXPECT_EQ(out.find("v-cli"), std::string::npos);        // nor any body
    }
}

TEST(DevServerProgramTest, RefusesBadCommandLines) {
    eng::test::TempDir dir;
    ASSERT_TRUE(eng::Files::WriteAtomic(dir / "bad.json", R"({"zip": "x"})"));
    // A FIFO would block the start and a huge file be read whole: both are refused as unreadable scenarios.
    ASSERT_EQ(::mkfifo((dir / "scenario.fifo").c_str(), 0600), 0);
    { std::ofstream(dir / "huge.json") << "{}"; }
    // 200 << 20 is 209,715,200 bytes; growing the file this way writes no data. The stream above
    // is closed by its own block first, so its two bytes are already on disk.
    std::filesystem::resize_file(dir / "huge.json", std::uintmax_t{200} << 20);  // sparse
    const std::vector<std::vector<std::string>> cases = {
        {},                   // no port
        {"--port", "70000"},  // out of range
        {"--port", "0", "--scenario", dir / "bad.json"},
        {"--port", "0", "--scenario", dir / "missing.json"},
        {"--port", "0", "--scenario", dir / "scenario.fifo"},
        {"--port", "0", "--scenario", dir / "huge.json"},
        {"--bogus"},
    };
    for (const auto& args : cases) {
        Child child(args);
        ASSERT_TRUE(child.Started());
        // An empty result means the output ended without the line, so this also waits until the
        // program closes its output.
        EXPECT_EQ(child.ReadLineStartingWith("listening on "), "");  // it never starts
        EXPECT_EQ(child.Stop(0), 2);
    }
}

}  // namespace

TEST(DevServerProgramTest, ItsHttpSideAnswersTheBeforeLoginDataWithItsOwnGateServer) {
    eng::test::EngineHarness h;
    Child child({"--port", "0"});
    ASSERT_TRUE(child.Started());
    const std::string listening = child.ReadLineStartingWith("listening on ");
    const std::string http = child.ReadLineStartingWith("http on ");
    ASSERT_FALSE(listening.empty() || http.empty()) << child.Output();
    const std::string wsPort = listening.substr(std::string("listening on ").size());
    const std::string httpPort = http.substr(std::string("http on ").size());

    eng::HttpClient client(h.GetEngine());
    std::optional<eng::HttpResponse> got;
    eng::HttpRequest request;
    // %26 is an encoded "&", which keeps "a&b" a single channel value; the log line checked below
    // must show it still encoded.
    request.url = "http://127.0.0.1:" + httpPort + "/api/getBeforeLoginData?channel=a%26b";
    client.Get(std::move(request), [&](eng::HttpResponse r) { got = std::move(r); });
    ASSERT_TRUE(eng::test::PumpUntil(h, [&] { return got.has_value(); }));
    EXPECT_EQ(got->status, 200) << got->error;
    // The port in the gate server's address must be the one this same child printed for its
    // websocket side.
    EXPECT_NE(got->body.find(R"("url":"ws://127.0.0.1:)" + wsPort + "/\""), std::string::npos) << got->body;
    // Reading from the pipe waits for the log line, which may arrive later than the response.
    EXPECT_FALSE(child.ReadLineStartingWith("http GET /api/getBeforeLoginData?channel=a%26b -> 200").empty())
        << child.Output();
    EXPECT_EQ(child.Stop(SIGTERM), 0);
}
