// Internal to the network module: a WebSocket session on Boost.Beast over a plain or a TLS stream.
// Its Beast operations are defined in WsSessionOpening.h and WsSessionTraffic.h, so the TLS kind,
// the heaviest to compile, can instantiate them in translation units of their own.
#pragma once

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

#include "engine/net/TrafficLedger.h"
#include "engine/net/WsSessionBase.h"

namespace eng::net_detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using tcp = boost::asio::ip::tcp;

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

    ~WsSession() override { LeaveLedger(); }

    void Start() override;

    void Send(std::vector<uint8_t> bytes, bool text) override {
        if (step_ != Step::Open || closeRequested_ || reported_) {
            return;
        }
        outbox_.push_back({std::move(bytes), text});
        Queued();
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
    // The opening steps (WsSessionOpening.h): resolve, connect, secure, then the WebSocket handshake.
    void OnResolve(beast::error_code ec, tcp::resolver::results_type results);
    void OnConnect(beast::error_code ec);
    void OnSecured(beast::error_code ec);
    void Handshake();
    void OnHandshake(beast::error_code ec);

    // The open socket's own operations (WsSessionTraffic.h).
    void Watch();  // runs every kWatchPeriod while the socket is open
    void Read();
    void WriteNext();
    void StartClose();

    std::shared_ptr<WsSession> Self() { return std::static_pointer_cast<WsSession>(shared_from_this()); }

    // True (after reporting) when Close came while connecting.
    bool AbandonedWhileConnecting() {
        if (!closeRequested_) {
            return false;
        }
        Finish([this] { PostClosed(1006, "closed before the connection opened"); });
        return true;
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
            if (accounted_) {
                TrafficLedger::SetClientPaused(ledgerLink_, false);
            }
            Read();
        }
        Watch();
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
        if (accounted_) {
            TrafficLedger::ClientRead(ledgerLink_);
        }
        buffer_.consume(buffer_.size());
        if (link_->pending.load() > options_.maxPendingBytes) {
            paused_ = true;  // the watch reads on once the main thread has caught up
            if (accounted_) {
                TrafficLedger::SetClientPaused(ledgerLink_, true);
            }
            return;
        }
        Read();
    }

    void OnWrite(beast::error_code ec) {
        writing_ = false;
        if (!ec && accounted_) {
            TrafficLedger::ClientWrote(ledgerLink_);  // before the queue shrinks: never a gap
        }
        if (!outbox_.empty()) {
            outbox_.pop_front();
        }
        Queued();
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
        LeaveLedger();
        resolver_.cancel();
        watch_.cancel();
        beast::error_code ignored;
        beast::get_lowest_layer(*ws_).socket().close(ignored);
    }

    // The ledger's side of the socket (see TrafficLedger): once open to a server of this
    // process the connection is accounted; otherwise it stays unaccounted until it ends.
    void JoinLedger() {
        if (!TrafficLedger::Enabled()) {
            return;
        }
        beast::error_code ec1;
        beast::error_code ec2;
        auto& socket = beast::get_lowest_layer(*ws_).socket();
        const auto local = socket.local_endpoint(ec1);
        const auto remote = socket.remote_endpoint(ec2);
        if (ec1 || ec2) {
            return;
        }
        ledgerLink_ = {local.port(), remote.port()};
        if (TrafficLedger::ClientOpened(ledgerLink_)) {
            accounted_ = true;
            unaccounted_.Release();
        }
    }
    void Queued() {
        if (accounted_) {
            TrafficLedger::SetClientQueued(ledgerLink_, outbox_.size());
        }
    }
    void LeaveLedger() {
        if (accounted_) {
            accounted_ = false;
            TrafficLedger::ClientClosed(ledgerLink_);
        }
        unaccounted_.Release();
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
    TrafficLedger::Hold unaccounted_;
    TrafficLedger::Link ledgerLink_;
    bool accounted_ = false;
    uint16_t closeCode_ = 1000;
    std::string closeReason_;
};

}  // namespace eng::net_detail
