// The requests and replies a road sees go by.
#include "RoadFrames.h"

#include <utility>

#include "BaseEditRoad.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"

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
        }
    };
}

RoadFrames::~RoadFrames() { net_.FrameObserver = std::move(previous_); }

}  // namespace wendle::app
