// One run of the client program as a user starts it, and the checks the program's tests share on what it printed.
#include "apps/wendle/ProgramRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "support/TestPaths.h"

extern char** environ;

namespace wendle::test {
namespace {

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

}  // namespace

SharedTmpDir::SharedTmpDir() {
    std::string dir = (std::filesystem::temp_directory_path() / "wendle-shared-XXXXXX").string();
    if (::mkdtemp(dir.data()) == nullptr) {
        return;
    }
    dir_ = dir;
    if (const char* now = std::getenv("TMPDIR")) {
        saved_ = now;
    }
    ::setenv("TMPDIR", dir_.c_str(), 1);
}

SharedTmpDir::~SharedTmpDir() {
    if (dir_.empty()) {
        return;
    }
    if (saved_) {
        ::setenv("TMPDIR", saved_->c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

ProgramRun RunWendle(std::vector<std::string> args, double limit, FramesOn clock) {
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
    // The program runs under the peak-memory probe, which tells the program's own peak on its descriptor 3: spawned
    // from this (large) test process, the program would report this process's memory as its own peak.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        close(fds[0]);
        close(fds[1]);
        return run;
    }
    constexpr int kReportFd = 3;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The read ends close first: one of them may sit on the report's number.
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, report[0]);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_adddup2(&actions, report[1], kReportFd);
    // A group of its own, so the deadline ends the probe and the program together.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attr, 0);
    args.insert(args.begin(), eng::test::BuildDir() + "/wendle");
    args.insert(args.begin(), std::to_string(kReportFd));
    args.insert(args.begin(), eng::test::BuildDir() + "/wendle-peak-memory");
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    const auto started = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, &attr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    close(fds[1]);
    close(report[1]);
    if (spawned != 0) {
        close(fds[0]);
        close(report[0]);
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
            kill(-pid, SIGKILL);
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
    char peak[32] = {};
    if (const ssize_t n = read(report[0], peak, sizeof peak - 1); n > 0) {
        run.maxResidentKiB = std::strtol(peak, nullptr, 10);
    }
    close(report[0]);
    return run;
}

ServerProcess::ServerProcess(const std::string& scenario) {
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
    pid_t pid = -1;
    pid_ = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0 ? pid : -1;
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

ServerProcess::~ServerProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGINT);
        waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) {
        close(out_);
    }
}

std::string WriteFile(const std::string& name, const std::string& text) {
    const std::filesystem::path dir = std::filesystem::path(eng::test::BuildDir()) / "tests" / "wendle-program";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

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

void ExpectRoadTranscript(const ProgramRun& road, const std::vector<std::string>& transcript, size_t run) {
    ASSERT_EQ(road.status, 0) << road.output;
    ASSERT_NE(Find(road.output, "\nHALL REACHED\n"), std::string::npos) << road.output;
    EXPECT_EQ(RoadLines(road.output), transcript) << "run " << run << "\n" << road.output;
    EXPECT_EQ(Find(road.output, "[ERROR]"), std::string::npos) << road.output;
}

std::vector<double> SecondLines(const std::string& output) {
    std::vector<double> at;
    const std::regex line(R"(t=\s*([0-9.]+)s frames=)");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator(); ++it) {
        at.push_back(std::stod((*it)[1].str()));
    }
    return at;
}

}  // namespace wendle::test
