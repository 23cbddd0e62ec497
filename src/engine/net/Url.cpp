// Parsing of network addresses.
#include "engine/net/Url.h"

#include <algorithm>
#include <cctype>

namespace eng {
namespace {

// A refused address: `why` is one of this file's fixed texts.
Result<Url> Refuse(const char* why) { return Fail(std::string(why)); }

// Compares exactly, so the scheme must already be lower case, as ParseUrl makes it.
uint16_t DefaultPort(std::string_view scheme) { return (scheme == "wss" || scheme == "https") ? 443 : 80; }

bool ValidHostChar(char c) {
    // isalnum is undefined for a negative char, which a byte above 0x7f can be.
    auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~' || c == '%';
}

}  // namespace

std::string Url::ResolverHost() const {
    std::string lower;
    lower.reserve(host.size());
    for (char c : host) {
        lower.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    if (lower.ends_with('.')) {
        lower.pop_back();
    }
    if (lower == "localhost" || lower.ends_with(".localhost")) {
        return "127.0.0.1";
    }
    return host;
}

std::string Url::HostHeader() const {
    // A colon can only come from an IPv6 address, as ParseUrl refuses it in a name: "::1" on port
    // 8080 gives "[::1]:8080", and "example.com" on 443 with wss just "example.com".
    std::string h = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    if (port != DefaultPort(scheme)) {
        h += ":" + std::to_string(port);
    }
    return h;
}

Result<Url> ParseUrl(std::string_view text) {
    Url url;
    size_t sep = text.find("://");
    if (sep == std::string_view::npos || sep == 0) {
        return Refuse("address has no scheme");
    }
    url.scheme.assign(text.substr(0, sep));
    std::transform(url.scheme.begin(), url.scheme.end(), url.scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (url.scheme != "ws" && url.scheme != "wss" && url.scheme != "http" && url.scheme != "https") {
        return Refuse("unsupported scheme");
    }
    url.secure = url.scheme == "wss" || url.scheme == "https";
    std::string_view rest = text.substr(sep + 3);
    size_t authEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authEnd);
    // substr throws when its start lies past the end, so an address that stops after the authority
    // gets an empty tail here.
    std::string_view tail = authEnd == std::string_view::npos ? std::string_view{} : rest.substr(authEnd);
    if (authority.find('@') != std::string_view::npos) {
        return Refuse("user names in addresses are not supported");
    }

    std::string_view portText;
    if (!authority.empty() && authority.front() == '[') {
        size_t close = authority.find(']');
        if (close == std::string_view::npos) {
            return Refuse("unterminated IPv6 address");
        }
        // For "[::1]:8080" close is 4, so the host is the 3 characters "::1" and after is ":8080".
        url.host.assign(authority.substr(1, close - 1));
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') {
                return Refuse("junk after IPv6 address");
            }
            portText = after.substr(1);
            if (portText.empty()) {
                return Refuse("empty port");
            }
        }
        if (url.host.empty() || url.host.find_first_not_of("0123456789abcdefABCDEF:.") != std::string::npos) {
            return Refuse("bad IPv6 address");
        }
    } else {
        // The last colon splits off the port. An IPv6 address without brackets fails below: "::1"
        // leaves ":" as the host, which ValidHostChar refuses.
        size_t colon = authority.rfind(':');
        url.host.assign(authority.substr(0, colon));
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
            if (portText.empty()) {
                return Refuse("empty port");
            }
        }
        if (url.host.empty() || !std::all_of(url.host.begin(), url.host.end(), ValidHostChar)) {
            return Refuse("bad host name");
        }
    }

    if (portText.empty()) {
        url.port = DefaultPort(url.scheme);
    } else {
        // At most five digits keep stoul from overflowing; the range test below then catches
        // values such as 70000.
        if (portText.size() > 5 ||
            !std::all_of(portText.begin(), portText.end(), [](unsigned char c) { return std::isdigit(c); })) {
            return Refuse("bad port");
        }
        unsigned long p = std::stoul(std::string(portText));
        if (p == 0 || p > 65535) {
            return Refuse("port out of range");
        }
        url.port = static_cast<uint16_t>(p);
    }

    std::string_view target = tail.substr(0, tail.find('#'));
    for (char c : target) {
        // The target goes into the request line, where a space or a line break would end it early;
        // the cast keeps bytes above 0x7f from counting as negative and being refused.
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) {
            return Refuse("bad character in path");
        }
    }
    if (target.empty()) {
        url.target = "/";
    } else if (target.front() == '?') {
        url.target = "/" + std::string(target);
    } else {
        url.target.assign(target);
    }
    return url;
}

bool Url::IsLoopback() const {
    return host == "localhost" || host.ends_with(".localhost") || host == "::1" || host.starts_with("127.");
}

std::string PercentEncode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        // Unsigned, so that the shift below gives an index from 0 to 15: byte 0xC3 becomes "%C3"
        // and a space "%20".
        const auto b = static_cast<unsigned char>(c);
        const bool unreserved = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                                b == '-' || b == '.' || b == '_' || b == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
    }
    return out;
}

}  // namespace eng
