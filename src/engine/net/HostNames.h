// The device's name service as the game sees it: host-name resolution and the IPv6 support query.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// True when the system can open IPv6 sockets.
[[nodiscard]] bool OsSupportsIPv6();

/// The addresses (IPv4 and IPv6, as numeric texts, in the resolver's order) that `hostName`
/// resolves to; a numeric address resolves to itself. Nothing, and the resolver's reason in
/// `error`, when the name does not resolve. Blocks while the system resolver works.
[[nodiscard]] std::optional<std::vector<std::string>> ResolveHostAddresses(std::string_view hostName,
                                                                           std::string* error = nullptr);

}  // namespace eng
