// The game server's address as the connection opens it: the whole WebSocket address and a port.
#pragma once

#include <string>

namespace wendle {

/// A server address. `Url` holds the whole address the WebSocket client opens, as the gate
/// server's entry gives it; an address made from a text carries port 0.
struct UrlPort {
    std::string Url;  ///< the whole address, e.g. "ws://10.0.0.5:9001/"
    int Port = 0;     ///< a separate port; 0 for addresses made from a text

    UrlPort() = default;
    /// An address from a text (port 0) or from a text and a port; a text converts implicitly.
    UrlPort(std::string url, int port = 0) : Url(std::move(url)), Port(port) {}  // NOLINT(google-explicit-constructor)
    UrlPort(const char* url) : Url(url ? url : "") {}                            // NOLINT(google-explicit-constructor)

    /// The address with no text and port 0.
    static const UrlPort Empty;

    /// True when there is a text and the port is not 0.
    [[nodiscard]] bool IsValid() const { return !Url.empty() && Port != 0; }
    /// "url:port".
    [[nodiscard]] std::string ToString() const;
    /// The address text as the IPv6 helper gives it (unchanged).
    [[nodiscard]] std::string IpV6Address() const;

    /// Equal when text and port are.
    [[nodiscard]] bool operator==(const UrlPort& other) const = default;
};

inline const UrlPort UrlPort::Empty{};

}  // namespace wendle
