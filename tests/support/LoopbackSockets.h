// Loopback sockets for network tests: a listener that never answers and a port nobody listens on.
#pragma once

#include <cstdint>
#include <string>

namespace eng::test {

/// A TCP listener on loopback that never accepts: the kernel completes the TCP handshake, a
/// WebSocket upgrade is never answered. The test fails when the port cannot be opened.
class SilentListener {
public:
    SilentListener();
    ~SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    [[nodiscard]] uint16_t Port() const { return port_; }
    /// "ws://127.0.0.1:PORT/".
    [[nodiscard]] std::string Url() const;

private:
    int fd_ = -1;        ///< the listening socket
    uint16_t port_ = 0;  ///< the port the kernel picked
};

/// A loopback port nobody listens on, so a connect to it is refused. It stays bound, never
/// listening, to the end of the process: a port only bound and released could go to the next
/// server of this process or of another one on the machine, which would answer.
[[nodiscard]] uint16_t ClosedPort();
/// "ws://127.0.0.1:PORT/" of a ClosedPort.
[[nodiscard]] std::string ClosedPortUrl();

}  // namespace eng::test
