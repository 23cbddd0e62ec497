// The io thread, acceptor and TLS context that the test servers share, on Boost.Asio.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>

#include "NetTestServers.h"

namespace eng::test::detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = boost::asio::ip::tcp;

// Sets up a loopback listener, one thread to run its handlers, and optional TLS. ServerTls returns
// null without a certificate, which stands for a plain connection. Listen comes first, then a
// first asynchronous operation, then Run, since io.run() returns at once when no work is pending.
inline std::shared_ptr<asio::ssl::context> ServerTls(const TestCertificate* cert) {
    if (!cert) {
        return nullptr;
    }
    auto ctx = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_server);
    ctx->use_certificate_chain(asio::buffer(cert->certPem));
    ctx->use_private_key(asio::buffer(cert->keyPem), asio::ssl::context::pem);
    return ctx;
}

// The io thread and acceptor that both servers share.
struct Base {
    // Declared before the acceptor and held connections so that it is destroyed after them.
    asio::io_context io{1};
    tcp::acceptor acceptor{io};
    std::thread thread;
    std::shared_ptr<asio::ssl::context> tls;
    mutable std::mutex mutex;
    std::condition_variable cv;
    std::vector<std::shared_ptr<void>> held;  // connections kept open without a pending operation

    void Listen() {
        // Port 0 lets the system pick a free port, which Port() can report only after the bind.
        tcp::endpoint ep(asio::ip::make_address("127.0.0.1"), 0);
        acceptor.open(ep.protocol());
        acceptor.set_option(asio::socket_base::reuse_address(true));
        acceptor.bind(ep);
        acceptor.listen();
    }
    void Run() {
        thread = std::thread([this] { io.run(); });
    }
    // Must run before destruction: destroying a joinable std::thread terminates the process.
    void Stop() {
        io.stop();
        if (thread.joinable()) {
            thread.join();
        }
    }
    [[nodiscard]] uint16_t Port() const { return acceptor.local_endpoint().port(); }
};

template <bool Secure>
using NextLayer = std::conditional_t<Secure, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

}  // namespace eng::test::detail
