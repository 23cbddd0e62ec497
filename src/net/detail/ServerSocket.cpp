// The connection's socket.
#include "net/detail/ServerSocket.h"

#include <string_view>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/net/WebSocket.h"
#include "net/CSTcpMsgProc.h"
#include "net/detail/NetLog.h"

namespace wendle::detail {

// Owns at most one WebSocket and passes its binary, closed and error events to the callbacks given
// to Make. Make must have produced a socket before Open, Send, StartClose or State is called, as
// these use it unchecked; Close, IsOpen and PendingBytes also work without one.
ServerSocket::~ServerSocket() { Close(); }

void ServerSocket::Make(eng::Engine* engine, const std::string& url, Events events) {
    if (!engine) {
        engine = eng::Engine::Current();
    }
    // Returning here leaves any earlier socket and generation_ as they were.
    if (!engine) {
        eng::Logger::Write(eng::LogType::Error, "TcpNetwork: no engine to make a socket on");
        return;
    }
    // The socket refuses a message larger than any frame the codec reads, before it is held.
    eng::WebSocketOptions options;
    options.maxMessageBytes = CSTcpMsgProc::MaxFrameBytes();
    options.maxPendingBytes = maxPendingBytes_;
    socket_ = std::make_unique<eng::WebSocket>(*engine, url, options);
    ++generation_;
    opened_ = false;
    eng::WebSocket::Handlers h;
    h.opened = [] { NetLog::Info("---_onSocketOpen--"); };
    h.text = [](std::string_view text) {
        if (NetLog::InfoOn()) {
            NetLog::Info("---_onSocketText--:" + eng::PeerText(text));
        }
    };
    h.binary = std::move(events.binary);
    // Copies the callback, while the error handler below moves it; the copy has to come first. The
    // flag tells the two endings apart: true for a close, false for an error.
    h.closed = [ended = events.ended](uint16_t code, std::string_view reason) {
        ended(true, std::to_string(code) + " " + eng::PeerText(reason, 123));
    };
    h.error = [ended = std::move(events.ended)](std::string_view reason) { ended(false, std::string(reason)); };
    socket_->Attach(std::move(h));
}

void ServerSocket::Open() {
    opened_ = true;
    socket_->Open();
}

void ServerSocket::Close() {
    if (!socket_) {
        return;
    }
    // The handlers are detached before the close and the release, so the order matters. The null
    // check above makes a second call harmless, which the destructor relies on.
    socket_->Detach();
    socket_->Close();
    socket_.reset();
    opened_ = false;
}

// Unlike Close, this keeps the socket and its handlers attached.
void ServerSocket::StartClose() { socket_->Close(); }

bool ServerSocket::Send(std::span<const uint8_t> frame) { return socket_->Send(frame); }

eng::WebSocketState ServerSocket::State() const { return socket_->State(); }

bool ServerSocket::IsOpen() const { return socket_ && socket_->State() == eng::WebSocketState::Open; }

size_t ServerSocket::PendingBytes() const { return socket_ ? socket_->PendingBytes() : 0; }

}  // namespace wendle::detail
