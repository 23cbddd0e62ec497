// The game-server connection: socket life, key handshake, queues, matching, time-outs and heartbeat.
#include "net/TcpNetwork.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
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
#include "net/detail/ReceiveQueue.h"
#include "net/detail/SendPacer.h"
#include "net/detail/WaitTable.h"
#include "net/messages/ConnectionMessages.gen.h"
#include "net/MsgEventTable.h"
#include "net/MsgSendInfo.h"
#include "net/MsgWaitInfo.h"
#include "net/WireFrame.h"
#include "util/game/UtilityGeneric.h"

namespace wendle {
namespace {

// Information lines are built only when the engine log keeps them.
bool InfoOn() { return static_cast<uint8_t>(eng::LogType::Log) <= static_cast<uint8_t>(eng::Logger::Filter()); }
void Info(std::string_view text) { eng::Logger::Write(eng::LogType::Log, text); }

// The wall clock as "HH:MM:SS.mmm" (UTC), for the send log.
std::string WallText(int64_t wallUtcMicros) {
    const int64_t ms = wallUtcMicros / 1000;
    const int64_t s = ms / 1000;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d.%03d", static_cast<int>((s / 3600) % 24),
                  static_cast<int>((s / 60) % 60), static_cast<int>(s % 60), static_cast<int>(ms % 1000));
    return buf;
}

std::string Seconds(double t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", t);
    return buf;
}

}  // namespace

// ---- construction

TcpNetwork::TcpNetwork(bool needSvrId, eng::Engine* engine)
    : _engine(engine),
      sendPacer_(std::make_unique<detail::SendPacer>(MsgSendInterval)),
      waitTable_(std::make_unique<detail::WaitTable>()),
      heartbeat_(std::make_unique<detail::Heartbeat>()),
      receiveQueue_(std::make_unique<detail::ReceiveQueue>(
          MaxReceivedFrames, MaxReceivedBytes, [this](std::span<const uint8_t> frame) { TraceDropped(frame); })),
      _needSvrId(needSvrId),
      _random(static_cast<std::minstd_rand::result_type>(engine ? engine->GetClock().WallUtcMicros()
                                                                : eng::Time::WallUtcMicros())) {}

TcpNetwork::~TcpNetwork() { Shutdown(); }

float TcpNetwork::HeartbeatInterval() const { return heartbeat_->Interval(); }

void TcpNetwork::SetHeartbeatInterval(float seconds) { heartbeat_->SetInterval(seconds); }

double TcpNetwork::HeartbeatPeriod() const { return heartbeat_->Period(); }

int TcpNetwork::WaitingCount() const { return waitTable_->Count(); }

int TcpNetwork::QueuedCount() const { return sendPacer_->Count(); }

size_t TcpNetwork::ReceivedCount() const { return receiveQueue_->Count(); }

size_t TcpNetwork::ReceivedBytes() const { return receiveQueue_->Bytes(); }

uint64_t TcpNetwork::DroppedCount() const { return receiveQueue_->Dropped(); }

uint64_t TcpNetwork::NextSeqId(uint64_t last, std::minstd_rand& random) {
    constexpr uint64_t kWrapFrom = std::numeric_limits<uint64_t>::max() - 2000;  // 2^64 - 2001
    if (last >= kWrapFrom) {
        return std::uniform_int_distribution<uint64_t>(1, 199999)(random);
    }
    return last + 1;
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
    eng::Engine* engine = _engine ? _engine : eng::Engine::Current();
    if (!engine) {
        eng::Logger::Write(eng::LogType::Error, "TcpNetwork: no engine to make a socket on");
        return;
    }
    // The socket refuses a message larger than any frame the codec reads, before it is held.
    eng::WebSocketOptions options;
    options.maxMessageBytes = CSTcpMsgProc::MaxFrameBytes();
    options.maxPendingBytes = MaxSocketPendingBytes;
    _socket = std::make_unique<eng::WebSocket>(*engine, _serverAddr.Url, options);
    ++socketGen_;
    _socketOpened = false;
    eng::WebSocket::Handlers h;
    h.opened = [] { Info("---_onSocketOpen--"); };
    h.text = [](std::string_view text) {
        if (InfoOn()) {
            Info("---_onSocketText--:" + eng::PeerText(text));
        }
    };
    h.binary = [this](std::span<const uint8_t> bytes) { OnSocketBinary(bytes); };
    h.closed = [this](uint16_t code, std::string_view reason) {
        OnSocketEnded(EndReason::Kind::SocketClosed, std::to_string(code) + " " + eng::PeerText(reason, 123));
    };
    h.error = [this](std::string_view reason) { OnSocketEnded(EndReason::Kind::SocketError, std::string(reason)); };
    _socket->Attach(std::move(h));
}

void TcpNetwork::_CloseSocket() {
    if (!_socket) {
        return;
    }
    _socket->Detach();
    _socket->Close();
    _socket.reset();
    _socketOpened = false;
}

size_t TcpNetwork::SocketPendingBytes() const { return _socket ? _socket->PendingBytes() : 0; }

void TcpNetwork::TraceDropped(std::span<const uint8_t> frame) {
    if (FrameObserver) {
        auto view = wire::ParseFrame(frame);
        Trace(FrameTrace::Kind::Dropped, view ? view->command : std::string_view(), view ? view->seq : 0, frame.size(),
              nullptr);
    }
}

void TcpNetwork::OnSocketBinary(std::span<const uint8_t> bytes) {
    // A server that sends faster than the frames handle what it sends is cut off before the
    // queue holds more than its bounds.
    if (!receiveQueue_->Fits(bytes.size())) {
        receiveQueue_->Drop(bytes);
        std::string line = "TcpNetwork: " + std::to_string(receiveQueue_->Count()) + " received frames of " +
                           std::to_string(receiveQueue_->Bytes()) + " bytes wait unhandled, the most it holds (" +
                           std::to_string(MaxReceivedFrames) + " frames, " + std::to_string(MaxReceivedBytes) +
                           " bytes); disconnecting";
        eng::Logger::Write(eng::LogType::Error, line);
        NoteEnd(EndReason::Kind::ReceiveOverflow, std::move(line));
        // The backlog goes with the socket: kept, it would be handled ahead of the next socket's
        // handshake reply, which then times out behind it, again and again under a steady flood.
        // The requests it might answer fail with the disconnection, as for any lost connection.
        receiveQueue_->DropSocket(socketGen_, "the overflowing socket's backlog");
        _CloseSocket();  // may destroy the socket whose callback this is: the socket allows it
        Disconnect(0);
        return;
    }
    // Decoded when handled, in arrival order, so a frame that follows the handshake reply is
    // read with the secret that reply brings; the frames still waiting when the socket goes
    // are decoded then (DecodePendingFrames), before its secret is cleared.
    receiveQueue_->Push(bytes, socketGen_);
}

void TcpNetwork::OnSocketEnded(EndReason::Kind kind, std::string detail) {
    Info((kind == EndReason::Kind::SocketClosed ? "---_onSocketClose--:" : "---_onSocketError--:") + detail);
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
    if (!_socket || !_socketOpened) {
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
    if (InfoOn()) {
        Info("begin connect::" + eng::PeerText(_serverAddr.ToString()));  // the address may come from a server list
    }
    const double now = Now();
    heartbeat_->Restart(now);
    _lastConnectTime = now;
    if (_socket && _socketOpened) {
        _CloseSocket();  // a socket opens once
    }
    if (!_socket) {
        _InitScoket();
    }
    if (!_socket) {
        ChangeState(NetworkState::Connecting);
        Disconnect(0);
        return;
    }
    _socketOpened = true;
    _socket->Open();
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
    if (!_socket) {
        return;
    }
    switch (_socket->State()) {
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
    if (InfoOn()) {
        Info("NetworkChangeState:" + std::string(StateName(old)) + " -> " + std::string(StateName(state)));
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
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = CSTcpMsgReq::Create<MsgReqApply>();
    if (!SendNow(
            msg, [this](const std::shared_ptr<CSTcpMsg>& rsp) { _OnApplyRsp(rsp); }, TimeOut)) {
        HandshakeFailed("the request could not be written");
    }
}

void TcpNetwork::_OnApplyRsp(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg) {
        return HandshakeFailed("no reply in time");
    }
    auto rsp = msg->RspAs<MsgRspApply>();
    if (!rsp) {
        return HandshakeFailed("a reply of another class");
    }
    if (rsp->code != 0) {
        return HandshakeFailed("code " + std::to_string(rsp->code));
    }
    if (!rsp->data) {
        return HandshakeFailed("a reply without data");
    }
    // Once the cipher holds the key, no other copy of it stays: not the record's, not the text's.
    if (!CSTcpMsgProc::TakeSecret(rsp->data->secret)) {
        return HandshakeFailed("a secret of the wrong form");
    }
    msg->Rsp->WipeOrginJson();
    _hasSvrId = true;
    CSTcpMsgProc::SvrSuportZip() = rsp->data->zip == 1;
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

MsgWaitInfo* TcpNetwork::AddToWaitQueue(const std::shared_ptr<CSTcpMsg>& msg, CSTcpMsg::Callback callback,
                                        float timeout, bool autoDiscernError) {
    _seqId = NextSeqId(_seqId, _random);
    msg->Req->MsgSeqNum = _seqId;
    return waitTable_->Add(msg->Req->GetCommand(), _seqId, std::move(callback), timeout, autoDiscernError, Now());
}

void TcpNetwork::Send(std::shared_ptr<CSTcpMsg> msg, CSTcpMsg::Callback callback, float timeout,
                      bool autoDiscernError) {
    if (!msg || !msg->Req) {
        eng::Logger::Write(eng::LogType::Error, "TcpNetwork.Send: an envelope without a request is not sent");
        return;
    }
    MsgWaitInfo* w = AddToWaitQueue(msg, std::move(callback), timeout, autoDiscernError);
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
    MsgWaitInfo* w = AddToWaitQueue(msg, std::move(callback), timeout, autoDiscernError);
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
    while (_socket && _socket->State() == eng::WebSocketState::Open && _state == NetworkState::Active &&
           sendPacer_->Count() > 0) {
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
    if (!_socket || _socket->State() != eng::WebSocketState::Open) {
        return WriteResult::NotOpen;
    }
    const std::vector<uint8_t> frame = CSTcpMsgProc::Package(*msg);
    if (frame.empty()) {
        return WriteResult::Unframable;  // the codec has logged why
    }
    if (!_socket->Send(frame)) {
        return WriteResult::NotOpen;
    }
    const std::string_view command = msg->Req->GetCommand();
    const uint64_t seq = msg->Req->MsgSeqNum;
    if (command != HeartbeatCommand && InfoOn()) {
        const int64_t wall = _engine ? _engine->GetClock().WallUtcMicros() : eng::Time::WallUtcMicros();
        Info("SendTcpMsg:" + std::string(command) + " time:" + WallText(wall) + "  GameTime:" + Seconds(Now()));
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
    while (handled < MaxRecvMsgCntPerFrame && _socket && _socket->State() == eng::WebSocketState::Open &&
           receiveQueue_->Count() > 0) {
        if (handled > 0 && Now() - started >= receiveBudget_) {
            break;
        }
        // A dropped frame costs its decoding too: it counts against the update's budget, so a
        // flood of junk cannot stall the frame.
        ++handled;
        detail::ReceiveQueue::Taken taken = receiveQueue_->TakeFront(socketGen_);
        if (taken.msg) {
            HandleReceived(std::move(taken.msg), taken.frameBytes);
        }
    }
    if (handshakeDue_ && _state == NetworkState::ReqestingServerId && _socket && !EarlierFramesQueued()) {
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
    if (command != HeartbeatCommand && InfoOn()) {
        Info("RecvTcpMsg:" + std::string(command));
    }
    Trace(FrameTrace::Kind::Received, command, seq, frameBytes, msg.get());
    HandleMsg(command, seq, msg);
}

bool TcpNetwork::EarlierFramesQueued() const { return receiveQueue_->HoldsOtherThan(socketGen_); }

void TcpNetwork::DecodePendingFrames() {
    // Frames of a socket whose handshake reply was never handled have no secret to read them
    // with: read without it, they would only decode to garbage.
    if (_needSvrId && !_hasSvrId) {
        receiveQueue_->DropSocket(socketGen_, "their socket's handshake never completed");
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
    if (waitTable_->Count() == 0) {
        return;
    }
    for (const detail::WaitTable::Picked& p : waitTable_->Pick(pred)) {
        if (waitTable_->StillWaiting(p.entry, p.serial)) {
            Fail(p.entry);
        }
    }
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
    if (!_socket) {
        return;
    }
    UpdateState();
    if (!_socket) {
        return;
    }
    switch (_socket->State()) {
        case eng::WebSocketState::Open: {
            if (_state == NetworkState::Active) {
                const double now = Now();
                if (heartbeat_->Due(now, TagEnableHeartbeat, IsWaittingMsg(HeartbeatCommand))) {
                    SendHeartBeat();
                }
                if (heartbeat_->Missing(now) && InfoOn()) {
                    Info("心跳超时   " + Seconds(now) + " " + Seconds(heartbeat_->LastSent()) + " " +
                         Seconds(heartbeat_->LastReceived()));
                }
                UpdateSend();
            }
            if (_socket && _socket->State() == eng::WebSocketState::Open) {
                ProcessRspMessage();
            }
            break;
        }
        case eng::WebSocketState::Connecting:
            if (Now() - _lastConnectTime > ConnectTimeOut) {
                constexpr std::string_view kTimeOut = "Connecting TimeOut！";
                NoteEnd(EndReason::Kind::ConnectTimeOut, std::string(kTimeOut));  // before the close it causes
                _socket->Close();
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
    if (!FrameObserver) {
        return;
    }
    FrameTrace t;
    t.kind = kind;
    t.command = command;
    t.seq = seq;
    t.frameBytes = bytes;
    t.msg = msg;
    FrameObserver(t);
}

}  // namespace wendle
