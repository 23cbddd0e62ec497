// Loopback sockets for network tests.
#include "support/LoopbackSockets.h"

#include <unistd.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

namespace eng::test {
namespace {

// Binds `fd` to a free loopback port; 0 when that fails.
uint16_t BindLoopback(int fd) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        return 0;
    }
    socklen_t len = sizeof addr;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        return 0;
    }
    return ntohs(addr.sin_port);
}

std::string WsUrl(uint16_t port) { return "ws://127.0.0.1:" + std::to_string(port) + "/"; }

}  // namespace

SilentListener::SilentListener() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    port_ = BindLoopback(fd_);
    if (port_ == 0 || ::listen(fd_, 4) != 0) {
        ADD_FAILURE() << "cannot listen on loopback";
        port_ = 0;
    }
}

SilentListener::~SilentListener() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::string SilentListener::Url() const { return WsUrl(port_); }

uint16_t ClosedPort() {
    // The socket is never closed: its port is held for the process's life (a test program
    // asks for a few dozen at most).
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const uint16_t port = BindLoopback(fd);
    if (port == 0) {
        ADD_FAILURE() << "cannot bind a loopback port";
        if (fd >= 0) {
            ::close(fd);
        }
    }
    return port;
}

std::string ClosedPortUrl() { return WsUrl(ClosedPort()); }

}  // namespace eng::test
