// WebSocket client on Boost.Beast: the Asio-side session and the main-thread front.
#include "engine/net/WebSocket.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <optional>
#include <type_traits>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "engine/core/Log.h"
#include "engine/net/IoCore.h"
#include "engine/net/NetIo.h"
#include "engine/net/Url.h"

namespace eng::net_detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using tcp = boost::asio::ip::tcp;

/// Main-thread pointer from a session back to its front; cleared when the front goes. It also
/// counts the bytes of received messages on their way to the main thread, which both sides read.
struct WsLink {
    WebSocket* owner = nullptr;
    std::atomic<size_t> pending{0};  ///< bytes posted to the main thread and not delivered yet
};

/// Runs `deliver(front)` on the main thread, if the front still exists by the time it runs.
template <class F>
void ToOwner(IoCore& core, std::shared_ptr<WsLink> link, F deliver) {
    core.ToMain([link = std::move(link), deliver = std::move(deliver)]() mutable {
        if (link->owner) {
            deliver(*link->owner);
        }
    });
}

/// The Asio side of one socket. Lives on the Asio thread (after construction) and keeps
/// itself alive through its pending operations.
class WsSessionBase : public std::enable_shared_from_this<WsSessionBase> {
public:
    WsSessionBase(IoCore& core, std::shared_ptr<WsLink> link, Url url, WebSocketOptions options)
        : core_(core), link_(std::move(link)), url_(std::move(url)), options_(std::move(options)) {}
    virtual ~WsSessionBase() = default;

    virtual void Start() = 0;
    virtual void Send(std::vector<uint8_t> bytes, bool text) = 0;
    virtual void Close(uint16_t code, std::string reason) = 0;

protected:
    // Hand-over to the front. The front may be gone by the time the task runs.
    void PostOpened() {
        ToOwner(core_, link_, [](WebSocket& ws) { ws.DeliverOpened(); });
    }
    // Messages count as pending until the main thread has run their task, owner or not.
    void PostText(std::string text) {
        link_->pending += text.size();
        core_.ToMain([link = link_, text = std::move(text)]() mutable {
            const size_t n = text.size();
            if (link->owner) {
                link->owner->DeliverText(std::move(text));
            }
            link->pending -= n;
        });
    }
    void PostBinary(std::vector<uint8_t> bytes) {
        link_->pending += bytes.size();
        core_.ToMain([link = link_, bytes = std::move(bytes)]() mutable {
            const size_t n = bytes.size();
            if (link->owner) {
                link->owner->DeliverBinary(std::move(bytes));
            }
            link->pending -= n;
        });
    }
    void PostClosed(uint16_t code, std::string reason) {
        ToOwner(core_, link_, [code, reason = std::move(reason)](WebSocket& ws) mutable {
            ws.DeliverClosed(code, std::move(reason));
        });
    }
    void PostError(std::string reason) {
        ToOwner(core_, link_,
                [reason = std::move(reason)](WebSocket& ws) mutable { ws.DeliverError(std::move(reason)); });
    }

    IoCore& core_;
    std::shared_ptr<WsLink> link_;
    Url url_;
    WebSocketOptions options_;
};

namespace {

constexpr auto kConnectLimit = std::chrono::seconds(30);  // TCP connect plus TLS handshake
// How often an open socket looks at what the WebSocket layer does on its own: a protocol
// violation or an oversized message makes it fail the connection without telling the reader
// until the peer ends TCP, which a hostile peer never does.
constexpr auto kWatchPeriod = std::chrono::milliseconds(20);
// How long a peer that sent a close frame gets to end the TCP connection, once the close has
// been reported.
constexpr auto kCloseLinger = std::chrono::seconds(1);

/// One socket over a plain or a TLS stream.
template <bool Secure>
class WsSession final : public WsSessionBase {
    using Next = std::conditional_t<Secure, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;
    using Ws = websocket::stream<Next>;

    enum class Step : uint8_t { Idle, Resolving, Connecting, Securing, Handshaking, Open, Closing, Done };

    struct Outgoing {
        std::vector<uint8_t> bytes;
        bool text;
    };

public:
    WsSession(IoCore& core, std::shared_ptr<WsLink> link, Url url, WebSocketOptions options,
              std::shared_ptr<asio::ssl::context> tls)
        : WsSessionBase(core, std::move(link), std::move(url), std::move(options)),
          resolver_(core.Context()),
          watch_(core.Context()),
          tls_(std::move(tls)) {
        if constexpr (Secure) {
            ws_.emplace(core.Context(), *tls_);
        } else {
            ws_.emplace(core.Context());
        }
    }

    void Start() override {
        step_ = Step::Resolving;
        resolver_.async_resolve(url_.ResolverHost(), std::to_string(url_.port),
                                [self = Self()](beast::error_code ec, tcp::resolver::results_type results) {
                                    self->OnResolve(ec, std::move(results));
                                });
    }

    void Send(std::vector<uint8_t> bytes, bool text) override {
        if (step_ != Step::Open || closeRequested_ || reported_) {
            return;
        }
        outbox_.push_back({std::move(bytes), text});
        if (!writing_) {
            WriteNext();
        }
    }

    void Close(uint16_t code, std::string reason) override {
        if (step_ == Step::Done || closeRequested_ || reported_) {
            return;
        }
        closeRequested_ = true;
        closeCode_ = code;
        closeReason_ = std::move(reason);
        if (step_ == Step::Open) {
            if (!writing_) {
                StartClose();
            }
            return;
        }
        // Still connecting: abandon whatever step is under way; its handler reports the close.
        resolver_.cancel();
        beast::error_code ignored;
        beast::get_lowest_layer(*ws_).socket().close(ignored);
    }

private:
    std::shared_ptr<WsSession> Self() { return std::static_pointer_cast<WsSession>(shared_from_this()); }

    // True (after reporting) when Close came while connecting.
    bool AbandonedWhileConnecting() {
        if (!closeRequested_) {
            return false;
        }
        Finish([this] { PostClosed(1006, "closed before the connection opened"); });
        return true;
    }

    void OnResolve(beast::error_code ec, tcp::resolver::results_type results) {
        if (step_ == Step::Done || AbandonedWhileConnecting()) {
            return;
        }
        if (ec) {
            return Fail("cannot resolve " + url_.host + ": " + ec.message());
        }
        step_ = Step::Connecting;
        beast::get_lowest_layer(*ws_).expires_after(kConnectLimit);
        beast::get_lowest_layer(*ws_).async_connect(
            results, [self = Self()](beast::error_code e, const tcp::endpoint&) { self->OnConnect(e); });
    }

    void OnConnect(beast::error_code ec) {
        if (step_ == Step::Done || AbandonedWhileConnecting()) {
            return;
        }
        if (ec) {
            return Fail("cannot connect to " + url_.HostHeader() + ": " + ec.message());
        }
        beast::error_code ignored;
        beast::get_lowest_layer(*ws_).socket().set_option(tcp::no_delay(true), ignored);
        if constexpr (Secure) {
            step_ = Step::Securing;
            auto& tls = ws_->next_layer();
            PrepareClientTls(tls, url_.host);
            tls.async_handshake(asio::ssl::stream_base::client,
                                [self = Self()](beast::error_code e) { self->OnSecured(e); });
        } else {
            Handshake();
        }
    }

    void OnSecured(beast::error_code ec) {
        if (step_ == Step::Done || AbandonedWhileConnecting()) {
            return;
        }
        if (ec) {
            return Fail("TLS handshake with " + url_.HostHeader() + " failed: " + ec.message());
        }
        Handshake();
    }

    void Handshake() {
        step_ = Step::Handshaking;
        // The WebSocket layer keeps its own time limits from here on.
        beast::get_lowest_layer(*ws_).expires_never();
        ws_->set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        ws_->set_option(websocket::stream_base::decorator(
            [](websocket::request_type& req) { req.set(beast::http::field::user_agent, "wendle"); }));
        ws_->read_message_max(options_.maxMessageBytes);
        // A close frame from the peer is reported as it arrives: the peer may never end TCP.
        ws_->control_callback([this](websocket::frame_type kind, beast::string_view) {
            if (kind == websocket::frame_type::close) {
                OnPeerClose();
            }
        });
        ws_->async_handshake(url_.HostHeader(), url_.target,
                             [self = Self()](beast::error_code e) { self->OnHandshake(e); });
    }

    void OnHandshake(beast::error_code ec) {
        if (step_ == Step::Done || AbandonedWhileConnecting()) {
            return;
        }
        if (ec) {
            return Fail("WebSocket handshake with " + url_.HostHeader() + " failed: " + ec.message());
        }
        step_ = Step::Open;
        PostOpened();
        Watch();
        Read();
    }

    void OnPeerClose() {
        if (closeRequested_ || reported_ || step_ != Step::Open) {
            return;  // the reply to our own close: its handler reports it
        }
        auto why = ws_->reason();
        Report([this, why] {
            PostClosed(static_cast<uint16_t>(why.code), std::string(why.reason.data(), why.reason.size()));
        });
        lingerUntil_ = std::chrono::steady_clock::now() + kCloseLinger;
    }

    // Runs every kWatchPeriod while the socket is open.
    void Watch() {
        watch_.expires_after(kWatchPeriod);
        watch_.async_wait([self = Self()](beast::error_code ec) {
            if (!ec) {
                self->OnWatch();
            }
        });
    }

    void OnWatch() {
        if (step_ == Step::Done) {
            return;
        }
        if (reported_) {
            if (std::chrono::steady_clock::now() >= lingerUntil_) {
                return Release();  // the peer kept TCP open after its close frame
            }
        } else if (!closeRequested_ && !ws_->is_open()) {
            return Fail("connection to " + url_.HostHeader() +
                        " failed: the server broke the WebSocket protocol or sent a message over " +
                        std::to_string(options_.maxMessageBytes) + " bytes");
        }
        if (paused_ && link_->pending.load() <= options_.maxPendingBytes / 2) {
            paused_ = false;
            Read();
        }
        Watch();
    }

    void Read() {
        ws_->async_read(buffer_, [self = Self()](beast::error_code e, size_t) { self->OnRead(e); });
    }

    void OnRead(beast::error_code ec) {
        if (step_ == Step::Done) {
            return;
        }
        if (ec) {
            return OnLinkEnd(ec);
        }
        if (ws_->got_text()) {
            PostText(beast::buffers_to_string(buffer_.data()));
        } else {
            std::vector<uint8_t> bytes(buffer_.size());
            asio::buffer_copy(asio::buffer(bytes), buffer_.data());
            PostBinary(std::move(bytes));
        }
        buffer_.consume(buffer_.size());
        if (link_->pending.load() > options_.maxPendingBytes) {
            paused_ = true;  // the watch reads on once the main thread has caught up
            return;
        }
        Read();
    }

    void WriteNext() {
        writing_ = true;
        ws_->text(outbox_.front().text);
        ws_->async_write(asio::buffer(outbox_.front().bytes),
                         [self = Self()](beast::error_code e, size_t) { self->OnWrite(e); });
    }

    void OnWrite(beast::error_code ec) {
        writing_ = false;
        if (!outbox_.empty()) {
            outbox_.pop_front();
        }
        if (step_ == Step::Done) {
            return;
        }
        if (ec) {
            return OnLinkEnd(ec);
        }
        if (!outbox_.empty()) {
            WriteNext();
        } else if (closeRequested_ && step_ == Step::Open) {
            StartClose();
        }
    }

    void StartClose() {
        step_ = Step::Closing;
        websocket::close_reason why(static_cast<websocket::close_code>(closeCode_), closeReason_);
        ws_->async_close(why, [self = Self()](beast::error_code) {
            self->Finish([&self] { self->PostClosed(self->closeCode_, self->closeReason_); });
        });
    }

    // The read or write side failed or saw the close handshake.
    void OnLinkEnd(beast::error_code ec) {
        if (ec == websocket::error::closed) {
            if (closeRequested_) {
                return Finish([this] { PostClosed(closeCode_, closeReason_); });
            }
            auto why = ws_->reason();
            return Finish([this, why] {
                PostClosed(static_cast<uint16_t>(why.code), std::string(why.reason.data(), why.reason.size()));
            });
        }
        if (closeRequested_ && ec == asio::error::operation_aborted) {
            return Finish([this] { PostClosed(closeCode_, closeReason_); });
        }
        Fail("connection to " + url_.HostHeader() + " lost: " + ec.message());
    }

    void Fail(std::string reason) {
        Finish([this, &reason] { PostError(std::move(reason)); });
    }

    // Reports the final event once and lets go of the network resources.
    template <class Final>
    void Finish(Final report) {
        if (step_ == Step::Done) {
            return;
        }
        Report(std::move(report));
        Release();
    }

    // Reports the final event, unless one was reported already.
    template <class Final>
    void Report(Final report) {
        if (!reported_) {
            reported_ = true;
            report();
        }
    }

    // Lets go of the network resources; whatever completes afterwards reports nothing.
    void Release() {
        step_ = Step::Done;
        resolver_.cancel();
        watch_.cancel();
        beast::error_code ignored;
        beast::get_lowest_layer(*ws_).socket().close(ignored);
    }

    tcp::resolver resolver_;
    asio::steady_timer watch_;                 // looks after an open socket (see Watch)
    std::shared_ptr<asio::ssl::context> tls_;  // outlives the stream that uses it
    std::optional<Ws> ws_;
    beast::flat_buffer buffer_;
    std::deque<Outgoing> outbox_;
    Step step_ = Step::Idle;
    bool writing_ = false;
    bool paused_ = false;                                // reading waits for the main thread to take what is pending
    bool reported_ = false;                              // the final event has been posted
    std::chrono::steady_clock::time_point lingerUntil_;  // when a peer that closed loses its TCP connection
    bool closeRequested_ = false;
    uint16_t closeCode_ = 1000;
    std::string closeReason_;
};

}  // namespace
}  // namespace eng::net_detail

namespace eng {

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
    std::shared_ptr<boost::asio::ssl::context> tls;
    if (url->secure) {
        std::string why;
        tls = net_detail::MakeClientTlsContext(options_.tls, &why);
        if (!tls) {
            return fail(why);
        }
        session_ = std::make_shared<net_detail::WsSession<true>>(*core_, link_, std::move(*url), options_, tls);
    } else {
        session_ = std::make_shared<net_detail::WsSession<false>>(*core_, link_, std::move(*url), options_, nullptr);
    }
    core_->Dispatch([s = session_] { s->Start(); });
}

bool WebSocket::Send(std::span<const uint8_t> bytes) {
    if (state_ != WebSocketState::Open || core_->Stopped()) {
        return false;
    }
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
    if (!IsSendableCloseCode(code)) {
        code = 1000;
    }
    if (reason.size() > 123) {  // a close frame's payload is at most 125 bytes
        reason.resize(123);
    }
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
