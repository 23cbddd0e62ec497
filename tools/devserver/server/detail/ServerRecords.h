// ServerRecords: what the local server keeps for its callers - the frame log, the protocol errors, the kept
// request bodies and the count of connections - and its rate-limited error lines.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "devserver/server/DevServer.h"
#include "engine/json/JsonTree.h"

namespace wendle::devserver::detail {

class ServerClock;

/// Bounded by the server's limits; any thread may read it, the server thread writes it.
class ServerRecords {
public:
    ServerRecords(const ServerLimits& limits, const ServerClock& clock) : limits_(limits), clock_(clock) {}

    /// Called on the server's thread for every record as it is logged (set before Start).
    void SetObserver(std::function<void(const FrameRecord&)> observer) { observer_ = std::move(observer); }
    /// Logs `record`, stamped with the server's milliseconds; the oldest goes past the limit.
    void Log(FrameRecord record);
    /// A protocol error of connection `session`: kept, and written as a rate-limited error line.
    void ProtocolError(uint64_t session, const std::string& what);
    /// Writes an error line, at most maxErrorLinesPerSecond a second: a flood of junk or a failing accept must not
    /// turn into a flood of log lines. The lines held back are counted in the next.
    void Complain(const std::string& line);
    /// The number of the connection just accepted, from 1.
    [[nodiscard]] uint64_t NewSession();

    /// Remembers the session id of a login reply, for the next login's frame-log entry.
    void NoteLoginSession(std::string session);
    /// Whether a login request's "session" is empty, the last one handed out, or another; the frame log says which,
    /// never the text.
    [[nodiscard]] std::string SessionKind(const eng::json::JsonTree& body) const;
    /// With a ticket to check (`ticket`, the host's login content): "; login ticket: matched" when the login's
    /// "ticket" is it, else "; login ticket: other"; empty without one. Never the text.
    [[nodiscard]] static std::string TicketKind(const eng::json::JsonTree& body, std::string_view ticket);

    /// Starts (or stops and forgets) keeping the decoded request bodies.
    void RecordBodies(bool on);
    /// Keeps the body of a request of `command` while bodies are recorded.
    void KeepBody(const std::string& command, const eng::json::JsonTree& body);

    [[nodiscard]] std::vector<FrameRecord> Frames() const;
    [[nodiscard]] std::vector<FrameRecord> FramesOf(Direction direction, std::string_view command) const;
    [[nodiscard]] std::vector<eng::json::JsonTree> RequestBodies(std::string_view command) const;
    [[nodiscard]] std::vector<std::string> ProtocolErrors() const;
    [[nodiscard]] uint64_t DroppedRecords() const;
    [[nodiscard]] uint64_t Sessions() const;
    /// Waits until `pred` holds (it is tried after every logged frame), at most `seconds`.
    bool WaitFor(const std::function<bool()>& pred, double seconds);

private:
    const ServerLimits& limits_;
    const ServerClock& clock_;
    std::function<void(const FrameRecord&)> observer_;

    mutable std::mutex mutex_;  // guards the records below
    std::condition_variable cv_;
    std::deque<FrameRecord> frames_;
    std::deque<std::string> errors_;
    uint64_t sessions_ = 0;
    uint64_t droppedRecords_ = 0;
    std::string lastLoginSession_;  // the session id of the last login reply; never logged
    std::atomic<bool> recordBodies_{false};
    std::deque<std::pair<std::string, eng::json::JsonTree>> bodies_;  // kept request bodies by command
    std::chrono::steady_clock::time_point lineWindow_;                // start of the second error lines count in
    uint32_t linesInWindow_ = 0;
    uint64_t linesHeld_ = 0;  // error lines not written since the last one
};

}  // namespace wendle::devserver::detail
