// Address helpers of the connection: IPv4 text test and host-name resolution.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wendle {

/// Helpers around server addresses. None of them is on the connection's own path: the socket
/// opens the address text unchanged.
class NetworkUtil {
public:
    NetworkUtil() = delete;

    /// True when the text contains a dotted quad of one to three digits per part, between word boundaries.
    [[nodiscard]] static bool IsIPAdress(std::string_view text);
    /// Nothing when the system has no IPv6 support or the name is empty; otherwise the last
    /// address (IPv4 or IPv6) the name resolves to, or empty text when it resolves to none or
    /// does not resolve (logged).
    [[nodiscard]] static std::optional<std::string> GetIPV6Adress(std::string_view hostName);
    /// The host unchanged.
    [[nodiscard]] static std::string GetIpV6(std::string_view host) { return std::string(host); }
    /// The address unchanged.
    [[nodiscard]] static std::string FinalUrl(std::string_view url) { return std::string(url); }
};

}  // namespace wendle
