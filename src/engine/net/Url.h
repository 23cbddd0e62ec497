// Parsing of the ws://, wss://, http:// and https:// addresses that the network module opens.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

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
    /// True when the host is this machine: "localhost", a name under ".localhost", "::1" or 127.x.
    [[nodiscard]] bool IsLoopback() const;
};

/// Splits `text` into a Url; fails with the reason when it is not an absolute ws/wss/http/https
/// address. User names in the address are refused, fragments dropped. Needs no engine state.
[[nodiscard]] Result<Url> ParseUrl(std::string_view text);

/// `value` as one query value: every byte but the unreserved letters, digits and "-._~" as %XX.
[[nodiscard]] std::string PercentEncode(std::string_view value);

}  // namespace eng
