// Internal to the network module: the Asio-free side of a WebSocket session, shared by its front and its plain and TLS
// halves.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/IoCore.h"
#include "engine/net/Url.h"
#include "engine/net/WebSocket.h"

namespace eng::net_detail {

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

/// A session over a plain TCP stream (WsSessionPlain.cpp).
[[nodiscard]] std::shared_ptr<WsSessionBase> MakePlainWsSession(IoCore& core, std::shared_ptr<WsLink> link, Url url,
                                                                WebSocketOptions options);
/// A session over TLS, verifying the peer as `options.tls` says (WsSessionTls.cpp); null and
/// the reason in `error` when the trust settings cannot be read.
[[nodiscard]] std::shared_ptr<WsSessionBase> MakeTlsWsSession(IoCore& core, std::shared_ptr<WsLink> link, Url url,
                                                              WebSocketOptions options, std::string& error);

}  // namespace eng::net_detail
