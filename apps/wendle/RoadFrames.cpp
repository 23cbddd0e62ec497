// The requests and replies a road sees go by.
#include "RoadFrames.h"

#include <utility>

#include "BaseEditRoad.h"
#include "engine/ui/UiPresser.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "RealTimeFrames.h"
#include "ui/framework/UIScreenLock.h"

namespace wendle::app {

RoadFrames::RoadFrames() : net_(GameConnector::Instance()->Network()), previous_(net_.FrameObserver) {
    net_.FrameObserver = [this](const TcpNetwork::FrameTrace& t) {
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
            if (onReply) {
                onReply(command, *t.msg);
            }
        }
    };
}

RoadFrames::~RoadFrames() { net_.FrameObserver = std::move(previous_); }

bool ScreenFree() {
    const UIScreenLock* lock = UIScreenLock::Instance();
    return !UIScreenLock::IsLocked() && (!lock || !lock->IsShow());
}

bool PressWhenFree(eng::Engine& engine, eng::UiPresser& presser, const std::string& path, double stepSeconds,
                   const std::function<void(const std::string&)>& print) {
    RunRealTimeFrames(engine, stepSeconds, ScreenFree);
    if (!ScreenFree()) {
        print("the screen stayed locked before " + path);
        return false;
    }
    const eng::PressResult r = presser.Click(path);
    if (!r.ok()) {
        print("could not press " + path + ": " + r.error().Message());
        return false;
    }
    return true;
}

bool AwaitRequest(eng::Engine& engine, RoadFrames& frames, const std::string& command, double stepSeconds,
                  const std::function<void(const std::string&)>& print) {
    const std::vector<std::string>& sent = frames.requests[command];
    RunRealTimeFrames(engine, stepSeconds, [&] { return !sent.empty(); });
    if (sent.empty()) {
        print("no " + command + " request was sent");
        return false;
    }
    print("-> " + command + " " + sent.front());
    return true;
}

}  // namespace wendle::app
