// The game-server connection: socket life, key handshake, queues, matching, time-outs and heartbeat.
#include "net/TcpNetwork.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/core/Result.h"
#include "engine/net/WebSocket.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsgProc.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/detail/Heartbeat.h"
#include "net/detail/KeyHandshake.h"
#include "net/detail/NetLog.h"
#include "net/detail/ReceiveQueue.h"
#include "net/detail/SendPacer.h"
#include "net/detail/ServerSocket.h"
#include "net/detail/WaitTable.h"
#include "net/MsgEventTable.h"
#include "net/MsgSendInfo.h"
#include "net/MsgWaitInfo.h"
#include "net/WireFrame.h"
#include "util/game/UtilityGeneric.h"

namespace wendle {
namespace {

using detail::NetLog;

}  // namespace

// ---- construction

TcpNetwork::TcpNetwork(bool needSvrId, eng::Engine* engine)
    : _engine(engine),
      sendPacer_(std::make_unique<detail::SendPacer>(MsgSendInterval)),
      waitTable_(std::make_unique<detail::WaitTable>(static_cast<std::minstd_rand::result_type>(
          engine ? engine->GetClock().WallUtcMicros() : eng::Time::WallUtcMicros()))),
      heartbeat_(std::make_unique<detail::Heartbeat>()),
      socket_(std::make_unique<detail::ServerSocket>(MaxSocketPendingBytes)),
      receiveQueue_(std::make_unique<detail::ReceiveQueue>(
          MaxReceivedFrames, MaxReceivedBytes, [this](std::span<const uint8_t> frame) { TraceDropped(frame); })),
      _needSvrId(needSvrId) {}

TcpNetwork::~TcpNetwork() { Shutdown(); }

float TcpNetwork::HeartbeatInterval() const { return heartbeat_->Interval(); }

void TcpNetwork::SetHeartbeatInterval(float seconds) { heartbeat_->SetInterval(seconds); }

double TcpNetwork::HeartbeatPeriod() const { return heartbeat_->Period(); }

int TcpNetwork::WaitingCount() const { return waitTable_->Count(); }

int TcpNetwork::QueuedCount() const { return sendPacer_->Count(); }

size_t TcpNetwork::ReceivedCount() const { return receiveQueue_->Count(); }

size_t TcpNetwork::ReceivedBytes() const { return receiveQueue_->Bytes(); }

uint64_t TcpNetwork::DroppedCount() const { return receiveQueue_->Dropped(); }

uint64_t TcpNetwork::LastSeqId() const { return waitTable_->LastSeq(); }

uint64_t TcpNetwork::NextSeqId(uint64_t last, std::minstd_rand& random) {
    return detail::WaitTable::NextSeq(last, random);
}

uint64_t TcpNetwork::NextMessageNum(uint64_t last) { return detail::SendPacer::NextMessageNum(last); }

std::string_view TcpNetwork::StateName(NetworkState state) {
    switch (state) {
        case NetworkState::Disconnected:
            return "Disconnected";
        case NetworkState::Connecting:
            return "Connecting";
        case NetworkState::ReqestingServerId:
            return "ReqestingServerId";
        case NetworkState::Active:
            return "Active";
        case NetworkState::Closeing:
            return "Closeing";
    }
    return "?";
}

double TcpNetwork::Now() const {
    return _engine ? _engine->GetClock().RealtimeSinceStartup() : eng::Time::RealtimeSinceStartup();
}

// ---- the socket

void TcpNetwork::_InitScoket() {
    detail::ServerSocket::Events events;
    events.binary = [this](std::span<const uint8_t> bytes) { OnSocketBinary(bytes); };
    events.ended = [this](bool closed, std::string detail) {
        OnSocketEnded(closed ? EndReason::Kind::SocketClosed : EndReason::Kind::SocketError, std::move(detail));
    };
    socket_->Make(_engine, _serverAddr.Url, std::move(events));
}

void TcpNetwork::_CloseSocket() { socket_->Close(); }

size_t TcpNetwork::SocketPendingBytes() const { return socket_->PendingBytes(); }

void TcpNetwork::TraceDropped(std::span<const uint8_t> frame) {
    if (FrameObserver) {
        auto view = wire::ParseFrame(frame);
        Trace(FrameTrace::Kind::Dropped, view ? view->command : std::string_view(), view ? view->seq : 0, frame.size(),
              nullptr);
    }
}

void TcpNetwork::OnSocketBinary(std::span<const uint8_t> bytes) {
    // The queue decodes a frame only when it is handled (or when its socket goes). A server that
    // sends faster than the frames handle what it sends is cut off before it passes its bounds.
    if (!receiveQueue_->Push(bytes, socket_->Generation())) {
        std::string line = "TcpNetwork: " + receiveQueue_->HeldText() + "; disconnecting";
        eng::Logger::Write(eng::LogType::Error, line);
        NoteEnd(EndReason::Kind::ReceiveOverflow, std::move(line));
        // The backlog goes with the socket (the client's own limit, not the server's): kept, it would be handled
        // ahead of the next socket's handshake reply, which then times out behind it, again and again under a steady
        // flood. The requests it might answer fail with the disconnection, as for any lost connection.
        receiveQueue_->DropSocket(socket_->Generation(), "the overflowing socket's backlog");
        _CloseSocket();  // may destroy the socket whose callback this is: the socket allows it
        Disconnect(0);
    }
}

void TcpNetwork::OnSocketEnded(EndReason::Kind kind, std::string detail) {
    NetLog::Info((kind == EndReason::Kind::SocketClosed ? "---_onSocketClose--:" : "---_onSocketError--:") + detail);
    NoteEnd(kind, std::move(detail));
    _CloseSocket();  // may destroy the socket whose callback this is: the socket allows it
    Disconnect(0);
}

// ---- address, connect, disconnect

void TcpNetwork::InitServerAddr(UrlPort urlPort) {
    if (urlPort == _serverAddr) {
        return;
    }
    _serverAddr = std::move(urlPort);
    if (!socket_->Opened()) {
        _CloseSocket();  // a socket never opened has no connection to end: it is only replaced
        _InitScoket();
        return;
    }
    // The old socket's own close would end in Disconnect; doing it now keeps a closing socket
    // of the old address from tearing down a connection made meanwhile.
    _CloseSocket();
    Disconnect(0);
}

void TcpNetwork::Connect() {
    DecodePendingFrames();  // frames of an earlier socket need its secret
    (void)CSTcpMsgProc::SetSecret("");
    _lastEndReason = {};
    TagEnableHeartbeat = false;
    _hasSvrId = false;
    handshakeDue_ = false;
    _delay.Reset();
    if (NetLog::InfoOn()) {
        NetLog::Info("begin connect::" +
                     eng::PeerText(_serverAddr.ToString()));  // the address may come from a server list
    }
    const double now = Now();
    heartbeat_->Restart(now);
    _lastConnectTime = now;
    if (socket_->Opened()) {
        _CloseSocket();  // a socket opens once
    }
    if (!socket_->Exists()) {
        _InitScoket();
    }
    if (!socket_->Exists()) {
        ChangeState(NetworkState::Connecting);
        Disconnect(0);
        return;
    }
    socket_->Open();
    ChangeState(NetworkState::Connecting);
}

void TcpNetwork::WaitConnectResult(std::function<void(bool)> callback) {
    if (_state == NetworkState::Active) {
        if (callback) {
            callback(true);
        }
        return;
    }
    if (callback) {
        _connectResultCallback.push_back(std::move(callback));
    }
    if (_state == NetworkState::Disconnected) {
        Connect();
    }
}

void TcpNetwork::Disconnect(int errorCode) {
    (void)errorCode;
    // Frames received before the disconnection are handled as usual once a new socket is
    // open (a push sent together with the server's close still fires its event); they need
    // the secret of this socket, which goes now.
    DecodePendingFrames();
    (void)CSTcpMsgProc::SetSecret("");
    sendPacer_->Clear();
    _CloseSocket();
    ChangeState(NetworkState::Disconnected);
    FailWhere([](const MsgWaitInfo&) { return true; });
}

void TcpNetwork::Shutdown() {
    // Unlike Disconnect, nothing is failed: at teardown the managers whose callbacks and event
    // handlers wait here may have been freed before the connection, and a failure would run
    // their code. The codec's secret is left to the codec's own state, which the same teardown
    // destroys.
    _CloseSocket();
    sendPacer_->Clear();
    waitTable_->DropAll();
    _connectResultCallback.clear();
    receiveQueue_->Clear();
    _state = NetworkState::Disconnected;
}

void TcpNetwork::NoteEnd(EndReason::Kind kind, std::string text) {
    if (_lastEndReason.kind == EndReason::Kind::None) {
        _lastEndReason = {kind, std::move(text)};
    }
}

// ---- state

void TcpNetwork::UpdateState() {
    if (!socket_->Exists()) {
        return;
    }
    switch (socket_->State()) {
        case eng::WebSocketState::Connecting:
            ChangeState(NetworkState::Connecting);
            break;
        case eng::WebSocketState::Open:
            ChangeState(_needSvrId && !_hasSvrId ? NetworkState::ReqestingServerId : NetworkState::Active);
            break;
        case eng::WebSocketState::Closing:
            ChangeState(NetworkState::Closeing);
            break;
        case eng::WebSocketState::Closed:
            ChangeState(NetworkState::Disconnected);
            break;
    }
}

void TcpNetwork::ChangeState(NetworkState state) {
    if (state == _state) {
        return;
    }
    const NetworkState old = _state;
    _state = state;
    if (NetLog::InfoOn()) {
        NetLog::Info("NetworkChangeState:" + std::string(StateName(old)) + " -> " + std::string(StateName(state)));
    }
    switch (state) {
        case NetworkState::Active:
            NotifyConnectResult(true);
            break;
        case NetworkState::ReqestingServerId:
            // The reply would queue behind what an earlier socket left and could time out there:
            // the request (and its timer) waits until those frames are handled.
            if (EarlierFramesQueued()) {
                handshakeDue_ = true;
            } else {
                ReqServerId();
            }
            break;
        case NetworkState::Disconnected:
            FailWhere([](const MsgWaitInfo& w) { return w.Send || w.WaitSend; });
            NotifyConnectResult(false);
            break;
        default:
            break;
    }
    StateChangeCallback.Invoke(old, state);
}

void TcpNetwork::NotifyConnectResult(bool connected) {
    // Taken first: an observer may wait for the next connect.
    auto observers = std::move(_connectResultCallback);
    _connectResultCallback.clear();
    for (auto& cb : observers) {
        cb(connected);
    }
}

// ---- the key handshake

void TcpNetwork::ReqServerId() {
    if (!SendNow(
            detail::KeyHandshake::MakeRequest(), [this](const std::shared_ptr<CSTcpMsg>& rsp) { _OnApplyRsp(rsp); },
            TimeOut)) {
        HandshakeFailed("the request could not be written");
    }
}

void TcpNetwork::_OnApplyRsp(const std::shared_ptr<CSTcpMsg>& msg) {
    if (const std::string why = detail::KeyHandshake::Accept(msg); !why.empty()) {
        return HandshakeFailed(why);
    }
    _hasSvrId = true;
    UpdateState();
}

void TcpNetwork::HandshakeFailed(std::string_view why) {
    // Only the handshake of the current socket decides; a request failed by a disconnection
    // that is already under way changes nothing.
    if (_state != NetworkState::ReqestingServerId) {
        return;
    }
    std::string line = "TcpNetwork: key handshake failed (" + std::string(why) + "), disconnecting";
    eng::Logger::Write(eng::LogType::Error, line);
    NoteEnd(EndReason::Kind::HandshakeFailed, std::move(line));
    Disconnect(0);
}

// ---- sending

void TcpNetwork::Send(std::shared_ptr<CSTcpMsg> msg, CSTcpMsg::Callback callback, float timeout,
                      bool autoDiscernError) {
    if (!msg || !msg->Req) {
        eng::Logger::Write(eng::LogType::Error, "TcpNetwork.Send: an envelope without a request is not sent");
        return;
    }
    MsgWaitInfo* w = waitTable_->Add(*msg->Req, std::move(callback), timeout, autoDiscernError, Now());
    MsgSendInfo* s = sendPacer_->Push(std::move(msg), Now());
    w->MessageSendNum = s->MessageNum;
    w->WaitSend = true;
    w->StartWaitSendTime = Now();
    UpdateSend();
}

bool TcpNetwork::SendNow(std::shared_ptr<CSTcpMsg> msg, CSTcpMsg::Callback callback, float timeout,
                         bool autoDiscernError) {
    if (!msg || !msg->Req) {
        eng::Logger::Write(eng::LogType::Error, "TcpNetwork.SendNow: an envelope without a request is not sent");
        return false;
    }
    MsgWaitInfo* w = waitTable_->Add(*msg->Req, std::move(callback), timeout, autoDiscernError, Now());
    const uint64_t serial = w->Serial;
    const WriteResult result = HandleSendMsg(msg, w);
    if (result == WriteResult::Unframable && waitTable_->StillWaiting(w, serial)) {
        Fail(w);  // it cannot be framed: it fails now instead of waiting for a reply that cannot come
    }
    return result == WriteResult::Written;
}

bool TcpNetwork::ExpiredInQueue(const MsgWaitInfo& w, double t) const {
    return w.WaitSend && w.TimeOut > 0 && t - w.StartWaitSendTime > w.TimeOut;
}

void TcpNetwork::UpdateSend() {
    while (socket_->IsOpen() && _state == NetworkState::Active && sendPacer_->Count() > 0) {
        const double t = Now();
        if (!sendPacer_->Due(t)) {
            break;
        }
        MsgSendInfo* head = sendPacer_->Head();
        // None when a reply already completed the request (a push matches the oldest of its command).
        MsgWaitInfo* w = waitTable_->FindBySendNum(head->MessageNum);
        if (w && ExpiredInQueue(*w, t)) {
            break;  // timed out while queued: the time-out pass of this update fails it, unwritten
        }
        const WriteResult result = HandleSendMsg(head->Msg, w);
        if (result == WriteResult::NotOpen) {
            break;
        }
        sendPacer_->PopHead();
        if (result == WriteResult::Written) {
            sendPacer_->Sent(t);
        } else if (w) {
            Fail(w);  // cannot be framed: fails now (its send entry is already gone)
        }
    }
}

TcpNetwork::WriteResult TcpNetwork::HandleSendMsg(const std::shared_ptr<CSTcpMsg>& msg, MsgWaitInfo* entry) {
    if (!socket_->IsOpen()) {
        return WriteResult::NotOpen;
    }
    const std::vector<uint8_t> frame = CSTcpMsgProc::Package(*msg);
    if (frame.empty()) {
        return WriteResult::Unframable;  // the codec has logged why
    }
    if (!socket_->Send(frame)) {
        return WriteResult::NotOpen;
    }
    const std::string_view command = msg->Req->GetCommand();
    const uint64_t seq = msg->Req->MsgSeqNum;
    if (command != HeartbeatCommand && NetLog::InfoOn()) {
        const int64_t wall = _engine ? _engine->GetClock().WallUtcMicros() : eng::Time::WallUtcMicros();
        NetLog::Info("SendTcpMsg:" + std::string(command) + " time:" + NetLog::WallText(wall) +
                     "  GameTime:" + NetLog::Seconds(Now()));
    }
    if (entry) {
        entry->Send = true;
        entry->SendTime = Now();
    }
    Trace(FrameTrace::Kind::Sent, command, seq, frame.size(), msg.get());
    return WriteResult::Written;
}

// ---- receiving

void TcpNetwork::ProcessRspMessage() {
    // Handled against a count and a time budget, whichever ends first: one frame is always
    // handled, so the queue moves however costly its frames are, and the frame loop goes on
    // ticking under a flood.
    const double started = Now();
    int handled = 0;
    while (handled < MaxRecvMsgCntPerFrame && socket_->IsOpen() && receiveQueue_->Count() > 0) {
        if (handled > 0 && Now() - started >= receiveBudget_) {
            break;
        }
        // A dropped frame costs its decoding too: it counts against the update's budget, so a
        // flood of junk cannot stall the frame.
        ++handled;
        detail::ReceiveQueue::Taken taken = receiveQueue_->TakeFront(socket_->Generation());
        if (taken.msg) {
            HandleReceived(std::move(taken.msg), taken.frameBytes);
        }
    }
    if (handshakeDue_ && _state == NetworkState::ReqestingServerId && socket_->Exists() && !EarlierFramesQueued()) {
        handshakeDue_ = false;
        ReqServerId();
    }
    if (waitTable_->Count() == 0) {
        return;
    }
    const double t = Now();
    FailWhere([t](const MsgWaitInfo& w) { return w.Send && w.TimeOut > 0 && t - w.SendTime > w.TimeOut; });
    FailWhere([this, t](const MsgWaitInfo& w) { return ExpiredInQueue(w, t); });
}

void TcpNetwork::HandleReceived(std::shared_ptr<CSTcpMsg> msg, size_t frameBytes) {
    const std::string_view command = msg->Rsp->Command();  // the command table's own text
    const uint64_t seq = msg->Rsp->MsgSeqNum;
    MsgWaitInfo* waiting = waitTable_->Match(seq, command);
    if (msg->Rsp->IsErrorReply()) {
        // The frame did not map (logged): it is dropped, and the request it answers fails now
        // with the error reply instead of at its time-out.
        receiveQueue_->CountDropped();
        Trace(FrameTrace::Kind::Dropped, command, seq, frameBytes, nullptr);
        if (waiting) {
            Complete(waiting, command, msg);
        }
        return;
    }
    if (!waiting && seq != 0) {
        if (const MsgWaitInfo* other = waitTable_->FindBySeq(seq)) {
            eng::Logger::Write(eng::LogType::Warning, "TcpNetwork: a " + std::string(command) + " frame carries seq " +
                                                          std::to_string(seq) + " of a waiting " +
                                                          std::string(other->MsgCommand) + " request: not its reply");
        }
    }
    if (waiting && !msg->Rsp->CodeProblem().empty()) {
        // A reply that names no result code is no success: its request gets an error reply.
        eng::Logger::Write(eng::LogType::Error, "TcpNetwork: the " + std::string(command) + " reply seq " +
                                                    std::to_string(seq) +
                                                    " is taken as an error reply: " + msg->Rsp->CodeProblem());
        auto error = std::make_shared<CSTcpMsg>();
        error->Rsp = CSTcpMsgRsp::MakeErrorReply(command);
        error->Rsp->MsgSeqNum = seq;
        msg = std::move(error);
    }
    const double now = Now();
    heartbeat_->Received(now);
    if (command != HeartbeatCommand && NetLog::InfoOn()) {
        NetLog::Info("RecvTcpMsg:" + std::string(command));
    }
    Trace(FrameTrace::Kind::Received, command, seq, frameBytes, msg.get());
    HandleMsg(command, seq, msg);
}

bool TcpNetwork::EarlierFramesQueued() const { return receiveQueue_->HoldsOtherThan(socket_->Generation()); }

void TcpNetwork::DecodePendingFrames() {
    // Frames of a socket whose handshake reply was never handled have no secret to read them
    // with: read without it, they would only decode to garbage.
    if (_needSvrId && !_hasSvrId) {
        receiveQueue_->DropSocket(socket_->Generation(), "their socket's handshake never completed");
    }
    receiveQueue_->ReadUnread();
}

void TcpNetwork::HandleMsg(std::string_view command, uint64_t seqId, const std::shared_ptr<CSTcpMsg>& msg) {
    Complete(waitTable_->Match(seqId, command), command, msg);
}

void TcpNetwork::Complete(MsgWaitInfo* entry, std::string_view command, const std::shared_ptr<CSTcpMsg>& msg) {
    double elapsed = 0;
    if (entry) {
        detail::WaitTable::Taken taken = waitTable_->Take(entry);
        elapsed = Now() - taken.sendTime;
        Utility::TryCatch(taken.callback, msg);  // a failing callback is reported; the event below still fires
    }
    FireMsgEvent(command, msg);  // not guarded: a handler's exception leaves here
    if (entry && elapsed > 0) {
        const float delay = std::min(static_cast<float>(elapsed * 1000.0), CalcDelayMaxLimit);
        _delay.UpdateDelayTime(std::trunc(delay));
    }
}

void TcpNetwork::FireMsgEvent(std::string_view command, const std::shared_ptr<CSTcpMsg>& msg) {
    if (const MsgEventRow* row = FindMsgEventRow(command)) {
        row->fire(EventSender(this), msg);
    }
}

void TcpNetwork::Fail(MsgWaitInfo* entry) {
    sendPacer_->Remove(entry->MessageSendNum);
    const std::string_view command = entry->MsgCommand;
    Complete(entry, command, nullptr);
}

void TcpNetwork::FailWhere(const std::function<bool(const MsgWaitInfo&)>& pred) {
    waitTable_->EachPicked(pred, [this](MsgWaitInfo* entry) { Fail(entry); });
}

bool TcpNetwork::IsWaittingMsg(std::string_view command) const { return waitTable_->FindByCommand(command) != nullptr; }

// ---- heartbeat

void TcpNetwork::SendHeartBeat() {
    if (_state != NetworkState::Active) {
        return;
    }
    heartbeat_->Sent(Now());
    SendNow(
        detail::Heartbeat::MakeRequest(),
        [this](const std::shared_ptr<CSTcpMsg>& rsp) { detail::Heartbeat::OnReply(rsp, EventSender(this)); }, TimeOut);
}

// ---- the frame step

void TcpNetwork::Update() {
    if (!socket_->Exists()) {
        return;
    }
    UpdateState();
    if (!socket_->Exists()) {
        return;
    }
    switch (socket_->State()) {
        case eng::WebSocketState::Open: {
            if (_state == NetworkState::Active) {
                const double now = Now();
                if (heartbeat_->Due(now, TagEnableHeartbeat, IsWaittingMsg(HeartbeatCommand))) {
                    SendHeartBeat();
                }
                heartbeat_->NoteMissing(now);
                UpdateSend();
            }
            if (socket_->IsOpen()) {
                ProcessRspMessage();
            }
            break;
        }
        case eng::WebSocketState::Connecting:
            if (Now() - _lastConnectTime > ConnectTimeOut) {
                constexpr std::string_view kTimeOut = "Connecting TimeOut！";
                NoteEnd(EndReason::Kind::ConnectTimeOut, std::string(kTimeOut));  // before the close it causes
                socket_->StartClose();
                eng::Logger::Write(eng::LogType::Warning, kTimeOut);
            }
            break;
        case eng::WebSocketState::Closing:
        case eng::WebSocketState::Closed:
            break;
    }
}

void TcpNetwork::Trace(FrameTrace::Kind kind, std::string_view command, uint64_t seq, size_t bytes,
                       const CSTcpMsg* msg) {
    if (FrameObserver) {
        FrameObserver(FrameTrace{kind, command, seq, bytes, msg});
    }
}

}  // namespace wendle
