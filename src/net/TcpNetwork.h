// The one connection to the game server: socket, key handshake, paced sending, replies, time-outs and heartbeat.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fwd.h"
#include "foundation/design/CallbackList.h"
#include "net/CSTcpMsg.h"
#include "net/NetworkDelayStats.h"
#include "net/UrlPort.h"

namespace wendle {
namespace detail {
class Heartbeat;
class ReceiveQueue;
class SendPacer;
class ServerSocket;
class WaitTable;
}  // namespace detail

/// Owns the WebSocket to the game server and everything that travels on it: it opens the
/// socket with a connect time-out, runs the key handshake that gives the connection its cipher
/// secret, numbers and queues requests, writes queued requests at most one per 1/19 s, matches
/// replies to waiting requests by sequence number and command, hands each reply to its
/// request's callback and then to the event bus, fails requests on time-out, on disconnection
/// and on a reply that cannot be read (with an error reply), and keeps the server time current
/// with a heartbeat. The socket, the key handshake, the send queue, the wait table, the received
/// frames and the heartbeat are private classes of their own. One instance per process;
/// `Update` runs once per frame, within a time budget for the frames it receives. All times are
/// seconds of the engine's real-time clock. Main thread only.
class TcpNetwork {
public:
    /// Where the connection stands.
    enum class NetworkState : uint8_t {
        Disconnected = 0,       ///< no socket, or the socket has closed
        Connecting = 1,         ///< the socket is opening
        ReqestingServerId = 2,  ///< socket open, key handshake under way (sic)
        Active = 3,             ///< open and keyed: requests flow
        Closeing = 4,           ///< the socket is closing (sic)
    };

    static constexpr int MaxRecvMsgCntPerFrame = 100;      ///< received frames handled per update, at most
    static constexpr float TimeOut = 5;                    ///< default request time-out, seconds
    static constexpr double MsgSendInterval = 1.0 / 19.0;  ///< pacing of queued requests, seconds
    static constexpr float CalcDelayMaxLimit = 1000;       ///< delay samples are capped here, ms
    static constexpr double ConnectTimeOut = 5;            ///< a socket not open after this is closed, seconds
    static constexpr std::string_view HeartbeatCommand = "game.heartbeat";  ///< the heartbeat's command
    /// Received frames not yet handled that the connection holds at most; one more closes it.
    static constexpr size_t MaxReceivedFrames = 10000;
    /// Bytes of received frames not yet handled that the connection holds at most (as received,
    /// or as their text once decoded); a frame beyond them closes the connection.
    static constexpr size_t MaxReceivedBytes = size_t{64} << 20;
    /// Bytes of received messages the socket holds for the main thread before it stops reading.
    static constexpr size_t MaxSocketPendingBytes = size_t{16} << 20;
    /// Seconds one update may spend on received frames (see SetReceiveBudget).
    static constexpr double DefaultReceiveBudget = 0.008;

    /// One frame as the connection wrote or read it, for diagnostics (the client program's
    /// transcript). Carries no body.
    struct FrameTrace {
        enum class Kind : uint8_t {
            Sent,      ///< a request frame was written
            Received,  ///< a received frame was decoded and is about to be handled
            Dropped,   ///< a received frame did not decode (malformed, no record class, bad JSON)
        };
        Kind kind = Kind::Sent;
        std::string_view command;       ///< the frame's command; empty when the header does not read
        uint64_t seq = 0;               ///< the frame's sequence number
        size_t frameBytes = 0;          ///< the whole frame's length
        const CSTcpMsg* msg = nullptr;  ///< the request (Sent) or the received envelope (Received)
    };

    /// Why the connection last ended since the last Connect. The first cause is kept: the
    /// socket's close that follows a connect time-out does not replace it.
    struct EndReason {
        enum class Kind : uint8_t {
            None,             ///< nothing has ended it since the last Connect
            ConnectTimeOut,   ///< the socket did not open within ConnectTimeOut
            HandshakeFailed,  ///< the key handshake failed
            SocketClosed,     ///< the socket closed
            SocketError,      ///< the socket failed
            ReceiveOverflow,  ///< received frames beyond MaxReceivedFrames or MaxReceivedBytes waited unhandled
        };
        Kind kind = Kind::None;
        /// The warning or error line that was logged (time-out, handshake, overflow), or what the
        /// socket said: "CODE REASON" for a close (the peer's reason escaped and cut), the reason
        /// for an error.
        std::string text;
    };

    /// A connection; `needSvrId` makes the key handshake a condition of `Active`. Sockets are
    /// made on `engine`, or on the current engine when it is null.
    explicit TcpNetwork(bool needSvrId, eng::Engine* engine = nullptr);
    /// Shuts the connection down (see Shutdown).
    ~TcpNetwork();
    TcpNetwork(const TcpNetwork&) = delete;
    TcpNetwork& operator=(const TcpNetwork&) = delete;

    [[nodiscard]] NetworkState State() const { return _state; }
    [[nodiscard]] const UrlPort& ServerAddr() const { return _serverAddr; }
    void SetServerAddr(UrlPort addr) { _serverAddr = std::move(addr); }
    [[nodiscard]] float HeartbeatInterval() const;
    /// Seconds between heartbeats; 0 or less turns the heartbeat off.
    void SetHeartbeatInterval(float seconds);
    /// Seconds from one heartbeat to the next as they really leave: the interval less 4 s, at
    /// least 1 s (16 s for an interval of 20 s).
    [[nodiscard]] double HeartbeatPeriod() const;
    [[nodiscard]] double ReceiveBudget() const { return receiveBudget_; }
    /// Seconds of real time one update may spend handling received frames: once they are spent,
    /// the frames left wait for the next update (one frame is handled in any case), so a flood
    /// of costly frames cannot stall the frame loop.
    void SetReceiveBudget(double seconds) { receiveBudget_ = seconds; }
    [[nodiscard]] double LastConnectTime() const { return _lastConnectTime; }
    [[nodiscard]] float DelayMs() const { return _delay.DelayMs(); }
    [[nodiscard]] float AverageDelayMs() const { return _delay.AverageDelayMs(); }
    [[nodiscard]] float MaxDelayMs() const { return _delay.MaxDelayMs(); }
    [[nodiscard]] float MinDelayMs() const { return _delay.MinDelayMs(); }
    /// Why the connection last ended; a Disconnect the caller asks for sets nothing.
    [[nodiscard]] const EndReason& LastEndReason() const { return _lastEndReason; }

    /// Sets the server address: nothing when it is unchanged; with a socket that was opened,
    /// that socket is closed and the connection disconnected at once.
    void InitServerAddr(UrlPort urlPort);
    /// Opens a new socket for the server address (callers call it only in Disconnected).
    void Connect();
    /// `callback(true)` at once when Active; otherwise registers it for the outcome of the
    /// connect (true on Active, false on Disconnected) and connects when Disconnected.
    void WaitConnectResult(std::function<void(bool)> callback);
    /// Tears the connection down: queued requests are dropped unsent, waiting ones fail. Frames
    /// received and not yet handled are decoded with this socket's secret and kept: they are
    /// handled once a new socket is open. The code is not used.
    void Disconnect(int errorCode = 0);
    /// Ends the connection for good, as its owner is torn down: the socket closes, and queued
    /// and waiting requests, connect observers and frames not yet handled are dropped without a
    /// call or an event (their requesters may be gone already). The state becomes Disconnected
    /// without telling the observers.
    void Shutdown();

    /// Queues a request for paced sending; it gets its sequence number now. `timeout` seconds
    /// (0 or less: never) count from now; a request that times out in the queue is never written.
    void Send(std::shared_ptr<CSTcpMsg> msg, CSTcpMsg::Callback callback = {}, float timeout = TimeOut,
              bool autoDiscernError = true);
    /// Writes a request at once, outside the queue and its pacing; false when the socket is
    /// not open (the request then waits until it is failed by a disconnection) or the request
    /// cannot be framed (it fails at once).
    bool SendNow(std::shared_ptr<CSTcpMsg> msg, CSTcpMsg::Callback callback = {}, float timeout = TimeOut,
                 bool autoDiscernError = false);
    /// True when a request with this command waits for its reply (sic).
    [[nodiscard]] bool IsWaittingMsg(std::string_view command) const;

    /// The per-frame step.
    void Update();

    /// Observers of every change of State, called with (old, new) after the change.
    CallbackList<NetworkState, NetworkState> StateChangeCallback;
    /// Heartbeats are sent only while set; Connect clears it, the login exchange sets it.
    bool TagEnableHeartbeat = false;
    /// Sees every frame written and read (diagnostics); may be empty.
    std::function<void(const FrameTrace&)> FrameObserver;

    // ---- inspection ----
    [[nodiscard]] int WaitingCount() const;      ///< requests waiting for a reply
    [[nodiscard]] int QueuedCount() const;       ///< requests not yet written
    [[nodiscard]] size_t ReceivedCount() const;  ///< frames not yet handled (kept across a disconnect)
    /// Bytes the frames not yet handled hold (as received, or their text once read); at most
    /// MaxReceivedBytes.
    [[nodiscard]] size_t ReceivedBytes() const;
    /// Bytes of received messages the socket still holds for the main thread; at most
    /// MaxSocketPendingBytes and one message.
    [[nodiscard]] size_t SocketPendingBytes() const;
    /// Received frames dropped since the connection was made: those that did not decode or
    /// map, and those beyond a bound.
    [[nodiscard]] uint64_t DroppedCount() const;
    [[nodiscard]] uint64_t LastSeqId() const;  ///< last sequence number handed out

    /// The sequence number after `last`: last + 1, or a random number from 1 to 199,999 once
    /// `last` has reached 2^64 - 2001, so numbers never run out.
    [[nodiscard]] static uint64_t NextSeqId(uint64_t last, std::minstd_rand& random);
    /// The send-queue entry number after `last`: never 0 (0 marks a request that did not queue),
    /// starting over at 1 before 2^64 - 1001.
    [[nodiscard]] static uint64_t NextMessageNum(uint64_t last);
    /// The state's name ("Active").
    [[nodiscard]] static std::string_view StateName(NetworkState state);

private:
    enum class WriteResult : uint8_t { Written, NotOpen, Unframable };

    [[nodiscard]] double Now() const;
    /// Opens the socket to the current address (sic).
    void _InitScoket();
    void _CloseSocket();
    void UpdateState();
    void ChangeState(NetworkState state);
    void ReqServerId();
    void _OnApplyRsp(const std::shared_ptr<CSTcpMsg>& msg);
    void HandshakeFailed(std::string_view why);
    void NoteEnd(EndReason::Kind kind, std::string text);
    void NotifyConnectResult(bool connected);
    void UpdateSend();
    /// Writes `msg`; `entry` is its wait entry (null when it has none), marked written.
    WriteResult HandleSendMsg(const std::shared_ptr<CSTcpMsg>& msg, MsgWaitInfo* entry);
    void ProcessRspMessage();
    /// Hands one decoded frame on: an error reply only to the request it answers, a reply
    /// without a result code as an error reply, anything else to HandleMsg.
    void HandleReceived(std::shared_ptr<CSTcpMsg> msg, size_t frameBytes);
    /// Reads, in arrival order, every received frame not read yet as far as its text, while the
    /// secret of the socket they came on is still set (mapping waits for their handling, under
    /// its budget); dropped frames leave the queue.
    void DecodePendingFrames();
    /// Whether a frame of an earlier socket still waits to be handled.
    [[nodiscard]] bool EarlierFramesQueued() const;
    void HandleMsg(std::string_view command, uint64_t seqId, const std::shared_ptr<CSTcpMsg>& msg);
    void Complete(MsgWaitInfo* entry, std::string_view command, const std::shared_ptr<CSTcpMsg>& msg);
    void Fail(MsgWaitInfo* entry);
    /// Fails, oldest first, the entries that match `pred` when the call starts (requests added
    /// by the callbacks it runs are left alone).
    void FailWhere(const std::function<bool(const MsgWaitInfo&)>& pred);
    [[nodiscard]] bool ExpiredInQueue(const MsgWaitInfo& w, double t) const;
    void FireMsgEvent(std::string_view command, const std::shared_ptr<CSTcpMsg>& msg);
    void SendHeartBeat();
    void OnSocketBinary(std::span<const uint8_t> bytes);
    /// Traces a received frame dropped unhandled, when its header reads.
    void TraceDropped(std::span<const uint8_t> frame);
    void OnSocketEnded(EndReason::Kind kind, std::string detail);
    void Trace(FrameTrace::Kind kind, std::string_view command, uint64_t seq, size_t bytes, const CSTcpMsg* msg);

    eng::Engine* _engine;  ///< where sockets are made; null: the current engine
    NetworkState _state = NetworkState::Disconnected;
    UrlPort _serverAddr;                                  ///< the address the socket is opened for
    std::unique_ptr<detail::SendPacer> sendPacer_;        ///< requests waiting to be written, and their pace
    std::unique_ptr<detail::WaitTable> waitTable_;        ///< requests waiting for their reply
    std::unique_ptr<detail::Heartbeat> heartbeat_;        ///< when heartbeats leave
    std::unique_ptr<detail::ServerSocket> socket_;        ///< the socket (or none), and the count of sockets made
    std::unique_ptr<detail::ReceiveQueue> receiveQueue_;  ///< received frames not yet handled
    double _lastConnectTime = 0;                          ///< when the last connect began
    double receiveBudget_ = DefaultReceiveBudget;         ///< seconds an update may spend on received frames
    NetworkDelayStats _delay;                             ///< delay statistics since the last connect
    bool _needSvrId;                                      ///< Active needs the key handshake
    bool _hasSvrId = false;                               ///< the key handshake succeeded on this socket
    bool handshakeDue_ = false;                           ///< the handshake waits for an earlier socket's frames
    std::vector<std::function<void(bool)>> _connectResultCallback;  ///< waiting for the connect outcome
    EndReason _lastEndReason;                                       ///< why the connection last ended
};

}  // namespace wendle
