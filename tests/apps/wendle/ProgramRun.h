// One run of the client program as a user starts it, and the checks the program's tests share on what it printed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wendle::test {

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

/// Which clock a run's frames keep to.
enum class FramesOn : uint8_t {
    /// The program's virtual clock (--virtual-clock), with its local game server: the run sees
    /// what a player's would, frame for frame, without waiting out the wall's seconds. A run
    /// against a --server of its own keeps to the wall (the program measured as a player runs it).
    Virtual,
    Wall,  ///< the wall clock, as a player runs it
};

/// A temporary folder of the test's own that every run of the program shares while it lives (the folder its default
/// sandbox lies in, so the runs share one device, as a player's runs on one phone do); removed, and the temporary
/// folder named before given back, when it goes.
class SharedTmpDir {
public:
    SharedTmpDir();
    ~SharedTmpDir();
    SharedTmpDir(const SharedTmpDir&) = delete;
    SharedTmpDir& operator=(const SharedTmpDir&) = delete;

    /// The folder; empty when it could not be made.
    [[nodiscard]] const std::string& Path() const { return dir_; }

private:
    std::string dir_;
    std::optional<std::string> saved_;
};

/// Runs build/wendle with `args`, reading what it prints; a run past `limit` seconds (of the
/// wall) is killed. Each run has a temporary folder (and so a sandbox) of its own, unless the test
/// named its own folder.
ProgramRun RunWendle(std::vector<std::string> args, double limit = 60, FramesOn clock = FramesOn::Virtual);

/// The local game server as a process of its own, so a run of the client is measured alone.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& scenario);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    /// The address to give the client; empty when the server did not start.
    [[nodiscard]] const std::string& Url() const { return url_; }

private:
    int pid_ = -1;
    int out_ = -1;
    std::string url_;
};

/// A file of the test's own under the build folder.
std::string WriteFile(const std::string& name, const std::string& text);

/// The position of the first line containing `text` at or after `from`; npos when none.
inline size_t Find(const std::string& output, const std::string& text, size_t from = 0) {
    return output.find(text, from);
}

/// The road's own lines after the hall ("road ..."), in order; none when the hall was not reached.
std::vector<std::string> RoadLines(const std::string& output);

/// Checks a road's run: it exits 0, reaches the hall, prints no [ERROR], and its own lines after the hall are
/// `transcript`, in order (the connection's lines come in between as the frames go).
void ExpectRoadTranscript(const ProgramRun& road, const std::vector<std::string>& transcript, size_t run);

/// The seconds of every per-second line ("t= 2.00s frames=...").
std::vector<double> SecondLines(const std::string& output);

}  // namespace wendle::test
