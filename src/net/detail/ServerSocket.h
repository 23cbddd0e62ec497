// The connection's socket: made with the bounds of the frames it reads, opened once, let go with its handlers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/core/fwd.h"

namespace eng {
class WebSocket;
enum class WebSocketState : uint8_t;
}  // namespace eng

namespace wendle::detail {

/// The WebSocket a connection talks to the server on, one at a time: a socket opens once, so
/// each connect makes a new one; the count of sockets made tags the frames each one brings.
/// Main thread only.
class ServerSocket {
public:
    /// What the socket tells its connection.
    struct Events {
        std::function<void(std::span<const uint8_t> bytes)> binary;  ///< a frame came
        /// The socket ended: closed, with "CODE REASON" (the peer's reason escaped and cut), or
        /// failed, with the reason.
        std::function<void(bool closed, std::string detail)> ended;
    };

    /// Sockets that hold at most `maxPendingBytes` of received messages for the main thread
    /// before they stop reading.
    explicit ServerSocket(size_t maxPendingBytes) : maxPendingBytes_(maxPendingBytes) {}
    /// Lets the socket go (see Close).
    ~ServerSocket();
    ServerSocket(const ServerSocket&) = delete;
    ServerSocket& operator=(const ServerSocket&) = delete;

    /// Makes a socket for `url` on `engine` (on the current engine when null), not opened yet;
    /// none, with an error logged, when there is no engine.
    void Make(eng::Engine* engine, const std::string& url, Events events);
    /// Opens the socket made (callers check Exists).
    void Open();
    /// Lets the socket go, its handlers first: nothing more arrives from it.
    void Close();
    /// Starts closing the socket while still listening to it: its close still arrives.
    void StartClose();
    /// Writes one frame; false when the socket does not take it.
    bool Send(std::span<const uint8_t> frame);

    [[nodiscard]] bool Exists() const { return socket_ != nullptr; }  ///< a socket was made and not let go
    [[nodiscard]] bool Opened() const { return opened_; }             ///< Open was called on the socket made
    /// Where the socket stands (callers check Exists).
    [[nodiscard]] eng::WebSocketState State() const;
    /// A socket exists and is open.
    [[nodiscard]] bool IsOpen() const;
    /// Bytes of received messages the socket still holds for the main thread; 0 with none.
    [[nodiscard]] size_t PendingBytes() const;
    [[nodiscard]] uint32_t Generation() const { return generation_; }  ///< sockets made so far

private:
    std::unique_ptr<eng::WebSocket> socket_;  ///< the socket, or none
    bool opened_ = false;                     ///< Open was called on `socket_`
    uint32_t generation_ = 0;                 ///< counts the sockets made
    size_t maxPendingBytes_;                  ///< received bytes a socket holds for the main thread at most
};

}  // namespace wendle::detail
