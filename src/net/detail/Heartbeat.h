// The connection's heartbeat: when one is due, when one is missing, and what its reply does to the server clock.
#pragma once

#include <memory>

#include "net/fwd.h"

namespace wendle {
class EventSender;
}  // namespace wendle

namespace wendle::detail {

/// The heartbeat of one connection: its interval, when the last one left and when the last
/// frame came, and the reply's effect on the server clock. The connection writes the request
/// and tells it what happened. Main thread only.
class Heartbeat {
public:
    /// Seconds between heartbeats; 0 or less: none.
    [[nodiscard]] float Interval() const { return interval_; }
    void SetInterval(float seconds) { interval_ = seconds; }
    /// Seconds from one heartbeat to the next as they leave: the interval less 4 s, at least 1 s.
    [[nodiscard]] double Period() const;

    /// A connect began `now`: it counts as the last heartbeat and the last frame.
    void Restart(double now);
    /// True when a heartbeat should leave at `now`: `enabled`, an interval set, a period passed
    /// since the last one, and none `waiting` for its reply.
    [[nodiscard]] bool Due(double now, bool enabled, bool waiting) const;
    /// A heartbeat left at `now`.
    void Sent(double now) { lastHeartbeatTime_ = now; }
    /// A frame was handled at `now`.
    void Received(double now) { lastRecvMsgTime_ = now; }
    /// True when no frame came since a heartbeat that left more than 5 s before `now`.
    [[nodiscard]] bool Missing(double now) const;
    /// Writes an information line when the heartbeat is Missing at `now`.
    void NoteMissing(double now) const;

    /// A new heartbeat request carrying the estimated server time.
    [[nodiscard]] static std::shared_ptr<CSTcpMsg> MakeRequest();
    /// The reply (null on failure): a server time on another local day fires the cross-day
    /// event from `sender` first; then the server clock and versions follow the reply. A time
    /// beyond the calendar is logged and moves nothing.
    static void OnReply(const std::shared_ptr<CSTcpMsg>& msg, const EventSender& sender);

private:
    float interval_ = 0;            ///< seconds between heartbeats; 0 or less: off
    double lastHeartbeatTime_ = 0;  ///< when the last heartbeat left (or the last connect)
    double lastRecvMsgTime_ = 0;    ///< when the last frame was handled (or the last connect)
};

}  // namespace wendle::detail
