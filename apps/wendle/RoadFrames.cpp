// The requests and replies a road sees go by.
#include "RoadFrames.h"

#include <cstdlib>
#include <regex>
#include <string>
#include <utility>

#include "BaseEditRoad.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiPresser.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "RealTimeFrames.h"
#include "RoadLines.h"
#include "ui/framework/UIScreenLock.h"
#include "ui/framework/UIWaiting.h"

namespace wendle::app {

// Hooks the network's frame observer while an instance lives and files each sent request and
// received reply under its command; the free functions then run real-time frames until a condition
// holds, and press or report. Answered and LastCode read those filed texts, while the presses wait
// on ScreenFree and NetworkQuiet instead. The observer captures `this` and the destructor puts the
// earlier one back, so nested instances must end in the reverse order of their making.
RoadFrames::RoadFrames() : net_(GameConnector::Instance()->Network()), previous_(net_.FrameObserver) {
    net_.FrameObserver = [this](const TcpNetwork::FrameTrace& t) {
        // The earlier watcher is told first and of every frame, even one without a message, which
        // is not filed here.
        if (previous_) {
            previous_(t);
        }
        if (!t.msg) {
            return;
        }
        const std::string command(t.command);
        if (t.kind == TcpNetwork::FrameTrace::Kind::Sent && t.msg->Req) {
            requests[command].push_back(BaseEditRoad::WithoutSequence(t.msg->Req->ToJson()));
        } else if (t.kind == TcpNetwork::FrameTrace::Kind::Received && t.msg->Rsp) {
            replies[command].push_back(t.msg->Rsp->OrginJson());
            // Numbered across all commands and before onReply runs, so the callback already finds
            // this reply in `replies` and its number in `lastArrival`.
            lastArrival[command] = ++arrivals;
            if (onReply) {
                onReply(command, *t.msg);
            }
        }
    };
}

RoadFrames::~RoadFrames() { net_.FrameObserver = std::move(previous_); }

bool ScreenFree() {
    const UIScreenLock* lock = UIScreenLock::Instance();
    const UIWaiting* waiting = UIWaiting::instance();
    // A lock or indicator that was never made counts as not shown.
    return !UIScreenLock::IsLocked() && (!lock || !lock->IsShow()) && (!waiting || !waiting->IsShow());
}

bool NetworkQuiet() {
    const TcpNetwork& net = GameConnector::Instance()->Network();
    return net.QueuedCount() == 0 && net.WaitingCount() == 0;
}

size_t RoadFrames::Sent(const std::string& command) const {
    auto it = requests.find(command);
    return it == requests.end() ? 0 : it->second.size();
}

bool RoadFrames::Answered(const std::string& command) const {
    const auto it = replies.find(command);
    // Compares counts and does not pair replies with requests: two sent and one reply is false,
    // while a push that adds a reply still passes through the >=.
    return Sent(command) > 0 && it != replies.end() && it->second.size() >= Sent(command);
}

std::string RoadFrames::LastCode(const std::string& command) const {
    const auto it = replies.find(command);
    return it == replies.end() || it->second.empty() ? "?" : CodeOf(it->second.back());
}

std::string RoadFrames::RequestMember(const std::string& command, const std::string& name) const {
    const auto it = requests.find(command);
    std::smatch m;
    // Takes the first match in the last request, at any depth; `name` becomes part of the pattern.
    // "id":12 gives 12, while a quoted "id":"12" gives "?".
    if (it == requests.end() || it->second.empty() ||
        !std::regex_search(it->second.back(), m, std::regex("\"" + name + "\":(-?[0-9]+)"))) {
        return "?";
    }
    return m[1];
}

void RoadFrames::PrintNewRequests(const std::string& command, const std::function<void(const std::string&)>& print) {
    auto it = requests.find(command);
    // A reference, so the loop's ++told is what the next call starts from: with three sent and one
    // told, entries 1 and 2 are printed and 3 is kept.
    size_t& told = printed_[command];
    for (; it != requests.end() && told < it->second.size(); ++told) {
        print("-> " + command + " " + it->second[told]);
    }
}

bool AwaitOrSay(eng::Engine& engine, double seconds, const std::function<bool()>& stop, const std::string& what,
                const std::function<void(const std::string&)>& print) {
    RunRealTimeFrames(engine, seconds, stop);
    // Asked again after the frames, so `stop` must bear repeated calls. The printed seconds are
    // cut to a whole number: 2.5 reads as 2.
    if (!stop()) {
        print("no " + what + " within " + std::to_string(static_cast<int>(seconds)) + " s");
        return false;
    }
    return true;
}

eng::UiPresser RoadPresser(eng::Engine& engine) {
    // Both callbacks keep a reference to `engine`, which must outlive the presser. The hold's stop
    // never holds, so it runs its full time.
    return eng::UiPresser([&engine] { engine.Frame(kFrameStep); },
                          [&engine](double seconds) { RunRealTimeFrames(engine, seconds, [] { return false; }); });
}

eng::PressResult PressAndTell(eng::UiPresser& presser, const std::string& path,
                              const std::function<void(const std::string&)>& print) {
    presser.Settle();
    if (const auto reach = eng::UiPresser::ReachPoint(path); !reach) {
        return eng::Fail(reach.error());
    }
    print(PressLine(path));  // the transcript shows every press, as the player made it and what it named
    return presser.Click(path);
}

bool PressWhenFree(eng::Engine& engine, eng::UiPresser& presser, const std::string& path, double stepSeconds,
                   const std::function<void(const std::string&)>& print) {
    // A player presses what the screen shows once it has taken the answers to what was asked before: the press
    // and what it causes then follow them, however late the server answered.
    RunRealTimeFrames(engine, stepSeconds, [] { return ScreenFree() && NetworkQuiet(); });
    // The wait ends on success or on time, so each condition is tested again to tell which one
    // failed.
    if (!ScreenFree()) {
        print("the screen stayed locked before " + path);
        return false;
    }
    if (!NetworkQuiet()) {
        print("the answers to the requests sent stayed out before " + path);
        return false;
    }
    // A row past its list's edge is dragged into view first, as a player scrolls to it; what stays out of reach is
    // the press's own refusal below.
    (void)presser.ScrollTo(path);
    const eng::PressResult r = PressAndTell(presser, path, print);
    if (!r.ok()) {
        print("could not press " + path + ": " + r.error().Message());
        return false;
    }
    return true;
}

bool AwaitRequest(eng::Engine& engine, RoadFrames& frames, const std::string& command, double stepSeconds,
                  const std::function<void(const std::string&)>& print) {
    // The reference stays valid while the observer adds other commands, since a map does not move
    // its entries. A request sent before this call counts too and ends the wait at once.
    const std::vector<std::string>& sent = frames.requests[command];
    RunRealTimeFrames(engine, stepSeconds, [&] { return !sent.empty(); });
    if (sent.empty()) {
        print("no " + command + " request was sent");
        return false;
    }
    print("-> " + command + " " + sent.front());
    return true;
}

std::string RoadFrames::CodeOf(const std::string& reply) {
    const std::string key = "\"code\":";
    const size_t at = reply.find(key);
    if (at == std::string::npos) {
        return "?";
    }
    char* end = nullptr;
    const long code = std::strtol(reply.c_str() + at + key.size(), &end, 10);
    // strtol leaves `end` at the start when it finds no digits, which tells "code":0 (gives "0")
    // from a code that is not a number (gives "?").
    return end == reply.c_str() + at + key.size() ? std::string("?") : std::to_string(code);
}

}  // namespace wendle::app
