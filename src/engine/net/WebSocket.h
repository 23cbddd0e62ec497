// A WebSocket client whose events reach game code on the main thread, during the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/Tls.h"

namespace eng {

class Engine;  // declared here rather than through the core headers: the Asio side includes none of them

namespace net_detail {
class IoCore;
class WsSessionBase;
struct WsLink;
}  // namespace net_detail

/// The states of a socket as game code sees them.
enum class WebSocketState : uint8_t {
    Connecting,  ///< Open was called; the opened (or a final) event has not arrived yet
    Open,        ///< opened was delivered; messages flow
    Closing,     ///< Close was called; the final event has not arrived yet
    Closed,      ///< never opened, or closed/error was delivered
};

/// True for a code that a close frame may carry (RFC 6455 section 7.4): 1000-1003, 1007-1014
/// and 3000-4999. The others are reserved or only ever reported, never sent.
[[nodiscard]] bool IsSendableCloseCode(uint16_t code);

/// Settings of one socket.
struct WebSocketOptions {
    size_t maxMessageBytes = 16u << 20;  ///< a larger incoming message ends the socket with an error
    /// Bytes of received messages waiting for the main thread beyond which the socket stops
    /// reading (the peer is held back by TCP) until the frames have drained them; so a peer that
    /// sends faster than the game handles costs at most this plus one message.
    size_t maxPendingBytes = 32u << 20;
    TlsOptions tls;  ///< trust for wss://
};

/// One WebSocket connection for one address. Single use: once closed it stays closed; make a
/// new socket to connect again. Every event is delivered through the engine's main-thread
/// queue; each socket reports exactly one final event, closed or error, after which its
/// state is Closed. A handler may destroy the socket it is called for. A close frame from the
/// peer is reported when it arrives, whether or not the peer then ends the TCP connection, and
/// a protocol violation by the peer (or a message over the limit) fails the socket at once.
class WebSocket {
public:
    /// The five events. Any of them may be left empty.
    struct Handlers {
        std::function<void()> opened;                                        ///< the handshake completed
        std::function<void(std::string_view text)> text;                     ///< a text message
        std::function<void(std::span<const uint8_t> bytes)> binary;          ///< a binary message
        std::function<void(uint16_t code, std::string_view reason)> closed;  ///< close handshake or Close
        std::function<void(std::string_view reason)> error;                  ///< failure to connect, or the link broke
    };

    /// A socket for `url` (ws:// or wss://), not yet opened.
    WebSocket(Engine& engine, std::string url, WebSocketOptions options = {});
    /// Closes the connection if it is open; no event is delivered afterwards.
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    /// Sets the handlers (replacing earlier ones).
    void Attach(Handlers handlers) { handlers_ = std::move(handlers); }
    /// Removes every handler; events still arriving change the state only.
    void Detach() { handlers_ = {}; }

    /// Starts connecting; does nothing unless the socket is fresh.
    void Open();
    /// Sends `bytes` as one binary message; false (nothing sent) unless the socket is Open
    /// and its engine's network thread still runs.
    bool Send(std::span<const uint8_t> bytes);
    /// Sends `text` as one text message; false unless the socket is Open.
    bool SendText(std::string_view text);
    /// Starts the close handshake (or abandons connecting). The final event follows.
    void Close(uint16_t code = 1000, std::string reason = {});

    [[nodiscard]] WebSocketState State() const { return state_; }
    [[nodiscard]] const std::string& Address() const { return url_; }
    /// Bytes of received messages not yet delivered on the main thread.
    [[nodiscard]] size_t PendingBytes() const;

private:
    friend class net_detail::WsSessionBase;
    void DeliverOpened();
    void DeliverText(std::string text);
    void DeliverBinary(std::vector<uint8_t> bytes);
    void DeliverClosed(uint16_t code, std::string reason);
    void DeliverError(std::string reason);

    std::string url_;
    WebSocketOptions options_;
    std::shared_ptr<net_detail::IoCore> core_;
    std::shared_ptr<net_detail::WsLink> link_;
    std::shared_ptr<net_detail::WsSessionBase> session_;
    Handlers handlers_;
    WebSocketState state_ = WebSocketState::Closed;
    bool used_ = false;  // Open was called once
};

}  // namespace eng
