// WebSocket client: the main-thread front; its sessions run on the Asio thread (WsSessionPlain.cpp, WsSessionTls.cpp).
#include "engine/net/WebSocket.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/IoCore.h"
#include "engine/net/NetIo.h"
#include "engine/net/Url.h"
#include "engine/net/WsSessionBase.h"

namespace eng {

// Keeps the main-thread state of one socket and leaves the network work to a session on the Asio
// thread. Open makes the session and posts its start; Send, SendText and Close check state_ here
// and post the rest through core_. Results come back to the Deliver functions, which drop what no
// longer fits state_ and otherwise call the matching handler. Nothing is delivered once the state
// is Closed, so the closed and error handlers do not both run for one connection.
bool IsSendableCloseCode(uint16_t code) {
    return (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) || (code >= 3000 && code <= 4999);
}

WebSocket::WebSocket(Engine& engine, std::string url, WebSocketOptions options)
    : url_(std::move(url)),
      options_(std::move(options)),
      core_(engine.Get<NetIo>().Core()),
      link_(std::make_shared<net_detail::WsLink>()) {
    link_->owner = this;
}

WebSocket::~WebSocket() {
    link_->owner = nullptr;
    if (session_ && state_ != WebSocketState::Closed) {
        // The task holds its own copy of session_ and not this, which may be gone when it runs.
        core_->Dispatch([s = session_] { s->Close(1000, {}); });
    }
}

void WebSocket::Open() {
    if (used_) {
        Logger::Write(LogType::Warning, "WebSocket::Open: a socket opens once; make a new one to reconnect");
        return;
    }
    used_ = true;
    state_ = WebSocketState::Connecting;
    // Reports through the queue instead of calling the error handler from inside Open, so the
    // state is still Connecting when Open returns.
    auto fail = [this](std::string why) {
        net_detail::ToOwner(*core_, link_,
                            [why = std::move(why)](WebSocket& ws) mutable { ws.DeliverError(std::move(why)); });
    };
    auto url = ParseUrl(url_);
    if (!url) {
        return fail("bad address '" + url_ + "': " + url.error());
    }
    if (url->scheme != "ws" && url->scheme != "wss") {
        return fail("bad address '" + url_ + "': not a WebSocket address");
    }
    if (url->secure) {
        std::string why;
        session_ = net_detail::MakeTlsWsSession(*core_, link_, std::move(*url), options_, why);
        if (!session_) {
            return fail(why);
        }
    } else {
        session_ = net_detail::MakePlainWsSession(*core_, link_, std::move(*url), options_);
    }
    core_->Dispatch([s = session_] { s->Start(); });
}

bool WebSocket::Send(std::span<const uint8_t> bytes) {
    if (state_ != WebSocketState::Open || core_->Stopped()) {
        return false;
    }
    // True means handed over, not sent. The bytes are copied because the caller's span need not
    // outlive this call.
    core_->Dispatch([s = session_, data = std::vector<uint8_t>(bytes.begin(), bytes.end())]() mutable {
        s->Send(std::move(data), false);
    });
    return true;
}

size_t WebSocket::PendingBytes() const { return link_->pending.load(); }

bool WebSocket::SendText(std::string_view text) {
    if (state_ != WebSocketState::Open || core_->Stopped()) {
        return false;
    }
    core_->Dispatch([s = session_, data = std::vector<uint8_t>(text.begin(), text.end())]() mutable {
        s->Send(std::move(data), true);
    });
    return true;
}

void WebSocket::Close(uint16_t code, std::string reason) {
    if (state_ == WebSocketState::Closed || state_ == WebSocketState::Closing) {
        return;
    }
    // Codes such as 1005 and 1006 must not appear in a close frame; they are replaced by 1000.
    if (!IsSendableCloseCode(code)) {
        code = 1000;
    }
    // The code takes two of those bytes, which leaves 123 for the reason.
    if (reason.size() > 123) {  // a close frame's payload is at most 125 bytes
        reason.resize(123);
    }
    // Set before the session hears of it: Send refuses from here on, and DeliverOpened ignores an
    // opening that is still queued.
    state_ = WebSocketState::Closing;
    if (!session_) {
        return;  // the open failed before a session started: its queued error ends the socket
    }
    core_->Dispatch([s = session_, code, reason = std::move(reason)]() mutable { s->Close(code, std::move(reason)); });
}

void WebSocket::DeliverOpened() {
    if (state_ != WebSocketState::Connecting) {
        return;  // closed meanwhile: the caller no longer wants to hear of the opening
    }
    state_ = WebSocketState::Open;
    auto handler = handlers_.opened;  // the handler may destroy this socket
    if (handler) {
        handler();
    }
}

void WebSocket::DeliverText(std::string text) {
    // Closing still takes messages, as the peer may have sent them before it saw the close.
    if (state_ != WebSocketState::Open && state_ != WebSocketState::Closing) {
        return;
    }
    auto handler = handlers_.text;
    if (handler) {
        handler(text);
    }
}

void WebSocket::DeliverBinary(std::vector<uint8_t> bytes) {
    if (state_ != WebSocketState::Open && state_ != WebSocketState::Closing) {
        return;
    }
    auto handler = handlers_.binary;
    if (handler) {
        handler(bytes);
    }
}

void WebSocket::DeliverClosed(uint16_t code, std::string reason) {
    if (state_ == WebSocketState::Closed) {
        return;
    }
    // Set before the handler runs, so a handler that destroys the socket does not make the
    // destructor post another close.
    state_ = WebSocketState::Closed;
    auto handler = handlers_.closed;
    if (handler) {
        handler(code, reason);
    }
}

void WebSocket::DeliverError(std::string reason) {
    if (state_ == WebSocketState::Closed) {
        return;
    }
    state_ = WebSocketState::Closed;
    auto handler = handlers_.error;
    if (handler) {
        handler(reason);
    }
}

}  // namespace eng
