// The connection's heartbeat.
#include "net/detail/Heartbeat.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/detail/NetLog.h"
#include "net/messages/ConnectionMessages.gen.h"
#include "util/time/UtilityTime.h"

namespace wendle::detail {

// Tracks when the last heartbeat left and when the last frame came, and answers Due and Missing by
// comparing those two times with the caller's now. It reads no timer itself, so the caller must
// report each event through Restart, Sent and Received, on one time base. An interval of 30 s
// gives a period of 26 s, and one of 3 s gives the 1 s floor. MakeRequest and OnReply are static
// and work on the shared server clock instead.
double Heartbeat::Period() const { return std::max(static_cast<double>(interval_) - 4.0, 1.0); }

void Heartbeat::Restart(double now) {
    // Equal times keep Missing false until a heartbeat is sent, and the first one waits a full
    // period.
    lastHeartbeatTime_ = now;
    lastRecvMsgTime_ = now;
}

bool Heartbeat::Due(double now, bool enabled, bool waiting) const {
    // The interval needs its own test: Period never falls below 1 s, so an interval of 0 would
    // otherwise send about once a second.
    return enabled && interval_ > 0 && now - lastHeartbeatTime_ > Period() && !waiting;
}

bool Heartbeat::Missing(double now) const {
    // A frame handled at the very time of the heartbeat counts as received. With a heartbeat at
    // 100 and the last frame at 99, this turns true just after 105.
    return lastRecvMsgTime_ < lastHeartbeatTime_ && now - lastHeartbeatTime_ > 5;
}

void Heartbeat::NoteMissing(double now) const {
    if (Missing(now) && NetLog::InfoOn()) {
        NetLog::Info("心跳超时   " + NetLog::Seconds(now) + " " + NetLog::Seconds(lastHeartbeatTime_) + " " +
                     NetLog::Seconds(lastRecvMsgTime_));
    }
}

std::shared_ptr<CSTcpMsg> Heartbeat::MakeRequest() {
    auto req = CSTcpMsgReq::Create<MsgReqHeartBeat>();
    req->clientTime = Utility::GetServerTime();
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    return msg;
}

void Heartbeat::OnReply(const std::shared_ptr<CSTcpMsg>& msg, const EventSender& sender) {
    if (!msg) {
        return;
    }
    auto rsp = msg->RspAs<MsgRspHeartBeat>();
    if (!rsp || !rsp->data) {
        return;
    }
    const int64_t serverTime = rsp->data->serverTime;
    if (Utility::IsServerTimeInRange(serverTime)) {
        // The day is compared and the event fired before SetServerTime moves the clock. While the
        // clock is at 0 or below, no event is fired.
        if (Utility::GetServerTime() > 0 && !Utility::IsSameDay(serverTime, true)) {
            CEventManager::FireEvent(sender, CEvent::CrossDaysEvent{});
        }
        Utility::SetServerTime(serverTime);
    } else {
        // Such a time (a server sending milliseconds) is no day at all: no day change, no clock change.
        eng::Logger::Write(eng::LogType::Error, "TcpNetwork: a heartbeat reply's server time of " +
                                                    std::to_string(serverTime) + " s is out of range and ignored");
    }
    // Runs for a refused time too: the versions do not depend on it.
    Utility::SetServerVersion(rsp->data->configVersion, rsp->data->gmVersion);
}

}  // namespace wendle::detail
