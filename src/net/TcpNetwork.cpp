// The game-server connection: socket life, key handshake, queues, matching, time-outs and heartbeat.
#include "net/TcpNetwork.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/net/WebSocket.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/design/ObjectPool.h"
#include "net/CSTcpMsgProc.h"
#include "net/messages/ConnectionMessages.gen.h"
#include "net/MsgEventTable.h"
#include "net/WireFrame.h"
#include "util/game/UtilityGeneric.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using WaitPool = ObjectPool<MsgWaitInfo>;
using SendPool = ObjectPool<MsgSendInfo>;

/// Process-wide number of the last send-queue entry (global state: a reset starts it again).
struct SendCounter {
    uint64_t last = 0;
};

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
      _needSvrId(needSvrId),
      _random(static_cast<std::minstd_rand::result_type>(engine ? engine->GetClock().WallUtcMicros()
                                                                : eng::Time::wallUtcMicros())) {}

TcpNetwork::~TcpNetwork() {
    _CloseSocket();
    DropSendQueue();
    while (_waitQueue.Count() > 0) {
        MsgWaitInfo* w = _waitQueue.Pop();
        w->Callback = nullptr;
        WaitPool::DefaultRecycle(w);
    }
}

uint64_t TcpNetwork::NextSeqId(uint64_t last, std::minstd_rand& random) {
    constexpr uint64_t kWrapFrom = std::numeric_limits<uint64_t>::max() - 2000;  // 2^64 - 2001
    if (last >= kWrapFrom) {
        return std::uniform_int_distribution<uint64_t>(1, 199999)(random);
    }
    return last + 1;
}

uint64_t TcpNetwork::NextMessageNum(uint64_t last) {
    constexpr uint64_t kRestartAt = std::numeric_limits<uint64_t>::max() - 1000;  // 2^64 - 1001
    const uint64_t next = last + 1;
    return next >= kRestartAt || next == 0 ? 1 : next;
}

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
    return _engine ? _engine->GetClock().RealtimeSinceStartup() : eng::Time::realtimeSinceStartup();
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

size_t TcpNetwork::HeldBytes(const ReceivedFrame& frame) {
    return frame.msg && frame.msg->Rsp ? frame.msg->Rsp->OrginJson().size() : frame.bytes.size();
}

void TcpNetwork::DropFrame(std::span<const uint8_t> frame) {
    ++_droppedCount;
    if (FrameObserver) {
        auto view = wire::ParseFrame(frame);
        Trace(FrameTrace::Kind::Dropped, view ? view->command : std::string_view(), view ? view->seq : 0, frame.size(),
              nullptr);
    }
}

void TcpNetwork::OnSocketBinary(std::span<const uint8_t> bytes) {
    // A server that sends faster than the frames handle what it sends is cut off before the
    // queue holds more than its bounds.
    if (_rspMsgQueue.size() >= MaxReceivedFrames || _rspQueueBytes + bytes.size() > MaxReceivedBytes) {
        DropFrame(bytes);
        std::string line = "TcpNetwork: " + std::to_string(_rspMsgQueue.size()) + " received frames of " +
                           std::to_string(_rspQueueBytes) + " bytes wait unhandled, the most it holds (" +
                           std::to_string(MaxReceivedFrames) + " frames, " + std::to_string(MaxReceivedBytes) +
                           " bytes); disconnecting";
        eng::Logger::Write(eng::LogType::Error, line);
        NoteEnd(EndReason::Kind::ReceiveOverflow, std::move(line));
        _CloseSocket();  // may destroy the socket whose callback this is: the socket allows it
        Disconnect(0);
        return;
    }
    // Decoded when handled, in arrival order, so a frame that follows the handshake reply is
    // read with the secret that reply brings; the frames still waiting when the socket goes
    // are decoded then (DecodePendingFrames), before its secret is cleared.
    ReceivedFrame frame;
    frame.bytes.assign(bytes.begin(), bytes.end());
    frame.frameBytes = bytes.size();
    _rspQueueBytes += frame.bytes.size();
    _rspMsgQueue.push_back(std::move(frame));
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
    _delay.Reset();
    if (InfoOn()) {
        Info("begin connect::" + _serverAddr.ToString());
    }
    const double now = Now();
    _lastHeartbeatTime = now;
    _lastRecvMsgTime = now;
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
    DropSendQueue();
    _CloseSocket();
    ChangeState(NetworkState::Disconnected);
    FailWhere([](const MsgWaitInfo&) { return true; });
}

void TcpNetwork::DropSendQueue() {
    while (_sendQueue.Count() > 0) {
        MsgSendInfo* s = _sendQueue.Pop();
        s->Dispose();
        SendPool::DefaultRecycle(s);
    }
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
            ReqServerId();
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
    MsgWaitInfo* w = WaitPool::DefaultAlloc();
    w->MsgCommand = msg->Req->GetCommand();
    w->SeqID = _seqId;
    w->Callback = std::move(callback);
    w->Send = false;
    w->TimeOut = timeout;
    w->SendTime = Now();
    w->autoDiscernError = autoDiscernError;
    w->MessageSendNum = 0;
    w->WaitSend = false;
    w->StartWaitSendTime = 0;
    w->Serial = _nextSerial++;
    _waitQueue.Push(w);
    return w;
}

MsgSendInfo* TcpNetwork::AddToSendQueue(std::shared_ptr<CSTcpMsg> msg) {
    MsgSendInfo* s = SendPool::DefaultAlloc();
    uint64_t& last = eng::Global<SendCounter>().last;
    last = NextMessageNum(last);
    s->MessageNum = last;
    s->Msg = std::move(msg);
    s->InitTime = Now();
    _sendQueue.Push(s);
    return s;
}

void TcpNetwork::Send(std::shared_ptr<CSTcpMsg> msg, CSTcpMsg::Callback callback, float timeout,
                      bool autoDiscernError) {
    if (!msg || !msg->Req) {
        eng::Logger::Write(eng::LogType::Error, "TcpNetwork.Send: an envelope without a request is not sent");
        return;
    }
    MsgWaitInfo* w = AddToWaitQueue(msg, std::move(callback), timeout, autoDiscernError);
    MsgSendInfo* s = AddToSendQueue(std::move(msg));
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
    if (result == WriteResult::Unframable && StillWaiting(w, serial)) {
        Fail(w);  // it cannot be framed: it fails now instead of waiting for a reply that cannot come
    }
    return result == WriteResult::Written;
}

bool TcpNetwork::ExpiredInQueue(const MsgWaitInfo& w, double t) const {
    return w.WaitSend && w.TimeOut > 0 && t - w.StartWaitSendTime > w.TimeOut;
}

void TcpNetwork::UpdateSend() {
    while (_socket && _socket->State() == eng::WebSocketState::Open && _state == NetworkState::Active &&
           _sendQueue.Count() > 0) {
        const double t = Now();
        if (t - _preSendMessageTime < MsgSendInterval) {
            break;
        }
        MsgSendInfo* head = _sendQueue.Peek();
        // None when a reply already completed the request (a push matches the oldest of its command).
        MsgWaitInfo* w =
            _waitQueue.FindFirst([head](const MsgWaitInfo* e) { return e->MessageSendNum == head->MessageNum; });
        if (w && ExpiredInQueue(*w, t)) {
            break;  // timed out while queued: the time-out pass of this update fails it, unwritten
        }
        const WriteResult result = HandleSendMsg(head->Msg, w);
        if (result == WriteResult::NotOpen) {
            break;
        }
        _sendQueue.Pop();
        head->Dispose();
        SendPool::DefaultRecycle(head);
        if (result == WriteResult::Written) {
            _preSendMessageTime = t;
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
        const int64_t wall = _engine ? _engine->GetClock().WallUtcMicros() : eng::Time::wallUtcMicros();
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
    int handled = 0;
    while (handled < MaxRecvMsgCntPerFrame && _socket && _socket->State() == eng::WebSocketState::Open &&
           !_rspMsgQueue.empty()) {
        ReceivedFrame frame = std::move(_rspMsgQueue.front());
        _rspMsgQueue.pop_front();
        _rspQueueBytes -= HeldBytes(frame);
        // A dropped frame costs its decoding too: it counts against the update's budget, so a
        // flood of junk cannot stall the frame.
        ++handled;
        std::shared_ptr<CSTcpMsg> msg = frame.msg ? std::move(frame.msg) : DecodeFrame(frame.bytes);
        if (!msg) {
            continue;
        }
        _lastRecvMsgTime = Now();
        const std::string_view command = msg->Rsp->Command();
        if (command != HeartbeatCommand && InfoOn()) {
            Info("RecvTcpMsg:" + std::string(command));
        }
        Trace(FrameTrace::Kind::Received, command, msg->Rsp->MsgSeqNum, frame.frameBytes, msg.get());
        HandleMsg(command, msg->Rsp->MsgSeqNum, msg);
    }
    if (_waitQueue.Count() == 0) {
        return;
    }
    const double t = Now();
    FailWhere([t](const MsgWaitInfo& w) { return w.Send && w.TimeOut > 0 && t - w.SendTime > w.TimeOut; });
    FailWhere([this, t](const MsgWaitInfo& w) { return ExpiredInQueue(w, t); });
}

std::shared_ptr<CSTcpMsg> TcpNetwork::DecodeFrame(std::span<const uint8_t> frame) {
    std::shared_ptr<CSTcpMsg> msg = CSTcpMsgProc::UnpackageToMsg(frame);
    if (msg && msg->Rsp) {
        return msg;
    }
    DropFrame(frame);
    return nullptr;
}

void TcpNetwork::DecodePendingFrames() {
    for (auto it = _rspMsgQueue.begin(); it != _rspMsgQueue.end();) {
        if (it->msg) {
            ++it;
            continue;
        }
        _rspQueueBytes -= HeldBytes(*it);
        it->msg = DecodeFrame(it->bytes);
        if (!it->msg) {
            it = _rspMsgQueue.erase(it);
            continue;
        }
        it->bytes = {};  // the envelope holds what is needed
        // Decoded texts may be far larger than the frames they came in: the bound still holds.
        if (_rspQueueBytes + HeldBytes(*it) > MaxReceivedBytes) {
            size_t dropped = 0;
            for (auto rest = it; rest != _rspMsgQueue.end(); ++rest) {
                if (!rest->msg) {
                    DropFrame(rest->bytes);
                } else {
                    ++_droppedCount;
                }
                _rspQueueBytes -= rest == it ? 0 : HeldBytes(*rest);
                ++dropped;
            }
            _rspMsgQueue.erase(it, _rspMsgQueue.end());
            eng::Logger::Write(eng::LogType::Error, "TcpNetwork: " + std::to_string(dropped) +
                                                        " received frames dropped: decoded they would hold more than " +
                                                        std::to_string(MaxReceivedBytes) + " bytes");
            return;
        }
        _rspQueueBytes += HeldBytes(*it);
        ++it;
    }
}

MsgWaitInfo* TcpNetwork::FindWaitBySeq(uint64_t seq) const {
    return _waitQueue.FindFirst([seq](const MsgWaitInfo* w) { return w->SeqID == seq; });
}

MsgWaitInfo* TcpNetwork::FindWaitByCommand(std::string_view command) const {
    return _waitQueue.FindFirst([command](const MsgWaitInfo* w) { return w->MsgCommand == command; });
}

bool TcpNetwork::StillWaiting(const MsgWaitInfo* entry, uint64_t serial) const {
    return _waitQueue.FindFirst([entry](const MsgWaitInfo* w) { return w == entry; }) && entry->Serial == serial;
}

void TcpNetwork::HandleMsg(std::string_view command, uint64_t seqId, const std::shared_ptr<CSTcpMsg>& msg) {
    Complete(seqId != 0 ? FindWaitBySeq(seqId) : FindWaitByCommand(command), command, msg);
}

void TcpNetwork::Complete(MsgWaitInfo* entry, std::string_view command, const std::shared_ptr<CSTcpMsg>& msg) {
    double elapsed = 0;
    if (entry) {
        _waitQueue.Remove(entry);
        CSTcpMsg::Callback callback = std::move(entry->Callback);
        entry->Callback = nullptr;
        elapsed = Now() - entry->SendTime;
        WaitPool::DefaultRecycle(entry);
        Utility::TryCatch(callback, msg);  // a failing callback is reported; the event below still fires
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
    _UpdateSendQueue(entry->MessageSendNum);
    const std::string_view command = entry->MsgCommand;
    Complete(entry, command, nullptr);
}

void TcpNetwork::FailWhere(const std::function<bool(const MsgWaitInfo&)>& pred) {
    if (_waitQueue.Count() == 0) {
        return;
    }
    struct Picked {
        MsgWaitInfo* entry;
        uint64_t serial;
    };
    std::vector<Picked> picked;
    for (int i = 0; i < _waitQueue.Count(); ++i) {
        if (pred(*_waitQueue[i])) {
            picked.push_back({_waitQueue[i], _waitQueue[i]->Serial});
        }
    }
    for (const Picked& p : picked) {
        if (StillWaiting(p.entry, p.serial)) {
            Fail(p.entry);
        }
    }
}

void TcpNetwork::_UpdateSendQueue(uint64_t messageSendNum) {
    if (messageSendNum == 0) {
        return;
    }
    if (MsgSendInfo* s = _sendQueue.FindFirst([=](const MsgSendInfo* e) { return e->MessageNum == messageSendNum; })) {
        _sendQueue.Remove(s);
        s->Dispose();
        SendPool::DefaultRecycle(s);
    }
}

bool TcpNetwork::IsWaittingMsg(std::string_view command) const { return FindWaitByCommand(command) != nullptr; }

// ---- heartbeat

void TcpNetwork::SendHeartBeat() {
    if (_state != NetworkState::Active) {
        return;
    }
    auto req = CSTcpMsgReq::Create<MsgReqHeartBeat>();
    req->clientTime = Utility::GetServerTime();
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    _lastHeartbeatTime = Now();
    SendNow(
        msg, [this](const std::shared_ptr<CSTcpMsg>& rsp) { OnRspHeartBeat(rsp); }, TimeOut);
}

void TcpNetwork::OnRspHeartBeat(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg) {
        return;
    }
    auto rsp = msg->RspAs<MsgRspHeartBeat>();
    if (!rsp || !rsp->data) {
        return;
    }
    const int64_t serverTime = rsp->data->serverTime;
    if (Utility::IsServerTimeInRange(serverTime)) {
        if (Utility::GetServerTime() > 0 && !Utility::IsSameDay(serverTime, true)) {
            CEventManager::FireEvent(EventSender(this), CEvent::CrossDaysEvent{});
        }
        Utility::SetServerTime(serverTime);
    } else {
        // Such a time (a server sending milliseconds) is no day at all: no day change, no clock change.
        eng::Logger::Write(eng::LogType::Error, "TcpNetwork: a heartbeat reply's server time of " +
                                                    std::to_string(serverTime) + " s is out of range and ignored");
    }
    Utility::SetServerVersion(rsp->data->configVersion, rsp->data->gmVersion);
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
                if (TagEnableHeartbeat && _heartbeatInterval > 0 &&
                    now - _lastHeartbeatTime > std::max(_heartbeatInterval - 4.0, 1.0) &&
                    !IsWaittingMsg(HeartbeatCommand)) {
                    SendHeartBeat();
                }
                if (_lastRecvMsgTime < _lastHeartbeatTime && now - _lastHeartbeatTime > 5 && InfoOn()) {
                    Info("心跳超时   " + Seconds(now) + " " + Seconds(_lastHeartbeatTime) + " " +
                         Seconds(_lastRecvMsgTime));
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
