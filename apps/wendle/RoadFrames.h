// The requests and replies a road sees go by, by command, and the press a road makes once no request holds the
// screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/UiPresser.h"
#include "net/CSTcpMsg.h"
#include "net/TcpNetwork.h"

namespace eng {
class Engine;
}  // namespace eng

namespace wendle::app {

/// Sees every request and reply go by while it lives, after whoever watched the frames before,
/// and gives that watcher back when it goes.
class RoadFrames {
public:
    RoadFrames();
    ~RoadFrames();
    RoadFrames(const RoadFrames&) = delete;
    RoadFrames& operator=(const RoadFrames&) = delete;

    std::map<std::string, std::vector<std::string>> requests;  ///< by command, without sequence numbers
    std::map<std::string, std::vector<std::string>> replies;   ///< by command, as they came
    uint64_t arrivals = 0;                                     ///< replies and pushes seen so far
    std::map<std::string, uint64_t> lastArrival;               ///< by command: `arrivals` when its last reply came
    /// Told of each reply after it is kept, with its command, for a road that reads a reply's typed fields.
    std::function<void(const std::string& command, const CSTcpMsg& msg)> onReply;

    /// Tells `print` of each request of `command` sent since the last call for it ("-> command body").
    void PrintNewRequests(const std::string& command, const std::function<void(const std::string&)>& print);
    /// The requests of `command` sent so far.
    [[nodiscard]] size_t Sent(const std::string& command) const;
    /// The code a reply's text carries, in decimal ("?" when it carries none).
    [[nodiscard]] static std::string CodeOf(const std::string& reply);
    /// Whether a request of `command` was sent and every one sent so far was answered.
    [[nodiscard]] bool Answered(const std::string& command) const;
    /// The code of the last answer to `command`, "?" without one.
    [[nodiscard]] std::string LastCode(const std::string& command) const;
    /// The decimal member `name` of the last request of `command`, "?" without one.
    [[nodiscard]] std::string RequestMember(const std::string& command, const std::string& name) const;

private:
    std::map<std::string, size_t> printed_;  // requests of each command told so far
    TcpNetwork& net_;
    std::function<void(const TcpNetwork::FrameTrace&)> previous_;
};

/// Whether no request holds the screen: no screen lock, its waiting cover not shown, and no loading indicator
/// (a dialog's load) over it.
[[nodiscard]] bool ScreenFree();

/// Whether no request waits to be written or for its answer (a reply or its time-out): what was asked before is
/// settled, so what comes next follows it however late the server answered.
[[nodiscard]] bool NetworkQuiet();

/// Runs real-time frames until `stop` holds, at most `seconds`; when it does not, tells `print`
/// "no WHAT within N s". Whether it held.
bool AwaitOrSay(eng::Engine& engine, double seconds, const std::function<bool()>& stop, const std::string& what,
                const std::function<void(const std::string&)>& print);

/// The presser a road clicks and holds with: a click steps one frame, a hold runs real-time frames for its time.
[[nodiscard]] eng::UiPresser RoadPresser(eng::Engine& engine);

/// Presses `path` with `presser` now, telling `print` "press <path>" once the layout has settled and the press is
/// sure to reach the widget, before the frames that carry it: what the press makes the screen ask for is told after
/// it. The refusal otherwise (nothing pressed, nothing told).
eng::PressResult PressAndTell(eng::UiPresser& presser, const std::string& path,
                              const std::function<void(const std::string&)>& print);

/// Presses `path` (PressAndTell) once the screen is free and the network quiet, waiting up to `stepSeconds` of
/// real-time frames; a screen that stays locked, replies that stay out or a refused press are told instead. Whether
/// it pressed.
bool PressWhenFree(eng::Engine& engine, eng::UiPresser& presser, const std::string& path, double stepSeconds,
                   const std::function<void(const std::string&)>& print);

/// Waits up to `stepSeconds` of real-time frames for the first request of `command` and tells `print` of it
/// ("-> command body"), or that none was sent. Whether one was.
bool AwaitRequest(eng::Engine& engine, RoadFrames& frames, const std::string& command, double stepSeconds,
                  const std::function<void(const std::string&)>& print);

}  // namespace wendle::app
