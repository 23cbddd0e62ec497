// Host-name resolution and the IPv6 support query through the system's resolver and sockets.
#include "engine/net/HostNames.h"

#include <netdb.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <memory>
#include <sys/socket.h>

namespace eng {

// Answers both questions through the operating system. IPv6 support is judged by whether a
// datagram socket of that family can be created, which sends nothing and so tells nothing about a
// working route. Names go through getaddrinfo, and its result list is turned into numeric texts.
bool OsSupportsIPv6() {
    const int fd = ::socket(AF_INET6, SOCK_DGRAM, 0);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    return true;
}

std::optional<std::vector<std::string>> ResolveHostAddresses(std::string_view hostName, std::string* error) {
    // getaddrinfo needs a terminated string, which a string_view does not promise, hence the copy.
    const std::string name(hostName);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;  // one entry per address instead of one per socket type
    addrinfo* found = nullptr;
    const int rc = ::getaddrinfo(name.c_str(), nullptr, &hints, &found);
    if (rc != 0) {
        if (error) {
            *error = ::gai_strerror(rc);
        }
        return std::nullopt;
    }
    // Owns the list from here on, so it is freed even if growing the vector throws.
    std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> list(found, &::freeaddrinfo);
    std::vector<std::string> out;
    for (const addrinfo* a = list.get(); a; a = a->ai_next) {
        char text[INET6_ADDRSTRLEN] = {};
        const void* raw = nullptr;
        if (a->ai_family == AF_INET) {
            raw = &reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr;
        } else if (a->ai_family == AF_INET6) {
            raw = &reinterpret_cast<const sockaddr_in6*>(a->ai_addr)->sin6_addr;
        } else {
            continue;
        }
        if (::inet_ntop(a->ai_family, raw, text, sizeof text)) {
            out.emplace_back(text);
        }
    }
    return out;
}

}  // namespace eng
