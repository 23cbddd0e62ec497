// Parsing of the ws://, wss://, http:// and https:// addresses that the network module opens.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// An address split into the parts a connection needs.
struct Url {
    std::string scheme;        ///< "ws", "wss", "http" or "https", lower case
    std::string host;          ///< host name or address; an IPv6 address without its brackets
    uint16_t port = 0;         ///< explicit port, or the scheme's default
    std::string target = "/";  ///< path and query as sent in the request line; never empty
    bool secure = false;       ///< TLS with certificate verification (wss, https)

    /// The Host header value: the host (bracketed when IPv6), with ":port" unless it is the default.
    [[nodiscard]] std::string HostHeader() const;
    /// The name handed to the resolver: "localhost" and names under ".localhost" always mean
    /// this machine's loopback address, whatever the hosts file says (a bare system may have
    /// none); every other host as it is.
    [[nodiscard]] std::string ResolverHost() const;
};

/// Splits `text` into a Url; nothing (and a reason in `error`) when it is not an absolute
/// ws/wss/http/https address. User names in the address and fragments are refused/dropped.
[[nodiscard]] std::optional<Url> ParseUrl(std::string_view text, std::string* error = nullptr);

}  // namespace eng
