// The local game server: a WebSocket server on loopback that speaks the client's wire protocol.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/server/ReplayStore.h"
#include "devserver/server/Scenario.h"
#include "net/WireSettings.h"

namespace wendle::devserver {

/// Which way a logged frame went.
enum class Direction : uint8_t {
    In,   ///< from the client
    Out,  ///< to the client
};

/// One line of the frame log. Holds no body and no secret.
struct FrameRecord {
    uint64_t session = 0;  ///< connection number, from 1
    Direction direction = Direction::In;
    int64_t timeMs = 0;    ///< milliseconds since the server started
    uint64_t seq = 0;      ///< the header's sequence number
    std::string command;   ///< the header's command ("" when the frame could not be read)
    size_t bodyBytes = 0;  ///< body length as it travelled
    uint8_t flags = 0;     ///< the header's flags (4: gzip)
    std::string note;      ///< what else happened: "handshake", a fault, a protocol error
};

/// How much the server holds at most, so a client that floods it or never reads cannot make it
/// grow without end.
struct ServerLimits {
    size_t maxFrameRecords = 100'000;          ///< frame log lines kept; the oldest go first
    size_t maxErrors = 10'000;                 ///< protocol errors kept; the oldest go first
    size_t maxOutboxBytes = size_t{64} << 20;  ///< bytes waiting to be sent to one client; beyond, it is dropped
    uint32_t maxErrorLinesPerSecond = 20;      ///< error lines written to the log; the rest are counted
    size_t maxRequestBodies = 1'000;           ///< decoded request bodies kept while recording; the oldest go first
};

/// Runs on its own thread; one session per connection, each with its own secret. Start,
/// Stop and the queries may be called from any thread.
class DevServer {
public:
    explicit DevServer(Scenario scenario = {}, WireSettings settings = {}, ServerLimits limits = {});
    /// Stops the server.
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    /// Listens on 127.0.0.1:`port` (0: a free port); false and the reason when it cannot.
    bool Start(uint16_t port = 0, std::string* error = nullptr);
    /// Closes every connection and stops the thread.
    void Stop();

    /// Sends `step` (a push: "push", "burst", "ntfClose", ...) at once, from the server's thread,
    /// on every connection whose key handshake is answered. False before Start, or for a push
    /// without a command.
    bool Push(Step step);

    /// The stand-in store's word that it let the order `order` (the JSON text the client handed it) through: runs the
    /// scenario's "storePaid" plan on every connection whose key handshake is answered, its "$req" texts read from
    /// the order. False before Start, or when the scenario has no such plan.
    bool StorePaid(const std::string& order);

    /// The port listened on (0 before Start).
    [[nodiscard]] uint16_t Port() const;
    /// "ws://127.0.0.1:PORT/".
    [[nodiscard]] std::string Url() const;

    /// The frame log so far, oldest first.
    [[nodiscard]] std::vector<FrameRecord> Frames() const;
    /// The logged frames that went `direction` under `command`, oldest first.
    [[nodiscard]] std::vector<FrameRecord> FramesOf(Direction direction, std::string_view command) const;
    /// The protocol errors so far ("session N: what"), oldest first.
    [[nodiscard]] std::vector<std::string> ProtocolErrors() const;
    /// Connections accepted so far.
    [[nodiscard]] uint64_t Sessions() const;
    /// Frame records and protocol errors let go of to stay within the limits.
    [[nodiscard]] uint64_t DroppedRecords() const;
    /// Waits until `pred` holds (it is tried after every logged frame), at most `seconds`.
    bool WaitFor(const std::function<bool()>& pred, double seconds = 5);

    /// Starts (or stops) keeping the decoded bodies of the client's requests, for tests. Off by
    /// default; key handshakes and logins are never kept, and the bodies are never printed.
    void RecordRequestBodies(bool on);
    /// The kept request bodies of `command`, oldest first.
    [[nodiscard]] std::vector<eng::json::JsonTree> RequestBodies(std::string_view command) const;

    /// Where a scenario's replay store writes its replays: the file endpoint's folder `root` and
    /// its address "http://HOST:PORT" (FileServer::Url("")), which the battle-log list points
    /// into. Without it a leave's log is checked and not stored.
    void SetReplayFiles(std::string root, std::string baseUrl);
    /// The replays stored so far, oldest first.
    [[nodiscard]] std::vector<StoredReplay> StoredReplays() const;

    /// Called on the server's thread for every record as it is logged (set before Start).
    void SetObserver(std::function<void(const FrameRecord&)> observer);
    /// Replaces the clock of the built-in replies (seconds since 1970; set before Start).
    void SetClock(std::function<int64_t()> serverSeconds);
    /// Runs the delays of the scenario (reply delays, timed pushes, trickles), the frame log's
    /// times and, without SetClock, the built-in replies' clock (the wall at the start moved on
    /// by it) on `seconds`, a frame loop's virtual clock read on that loop's thread, instead of
    /// the wall (set before Start). A timer comes due when the loop's traffic ledger ticks
    /// (TrafficLedger::Tick) after the clock reached it; the ledger counts it busy until it ran.
    /// `wallMs`, when given, is that loop's wall clock (milliseconds since 1970), read with `seconds` at Start:
    /// the built-in replies' clock then starts from it instead of the machine's wall.
    void SetTimerClock(std::function<double()> seconds, std::function<int64_t()> wallMs = {});

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace wendle::devserver
