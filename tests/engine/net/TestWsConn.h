// The scripted WebSocket server's state and its connections, on Boost.Beast: the connection's Beast operations are
// defined in TestWsConnOpening.h and TestWsConnTraffic.h, so the TLS kind, the heaviest to compile, can instantiate
// them in translation units of their own.
#pragma once

#include <deque>

#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "NetTestServerBase.h"
#include "NetTestServers.h"

namespace eng::test {

struct TestWsServer::Impl : detail::Base {
    WsServerOptions options;
    std::vector<uint16_t> closeCodes;

    void Accept();
};

namespace detail {

namespace websocket = boost::beast::websocket;

/// One connection of the scripted WebSocket server.
template <bool Secure>
class TestWsConn final : public WsPeer, public std::enable_shared_from_this<TestWsConn<Secure>> {
public:
    TestWsConn(TestWsServer::Impl& server, tcp::socket socket)
        : server_(server), ws_(MakeStream(server, std::move(socket))) {}

    void Start();  // the TLS handshake first, where there is one

    void Send(std::string data, bool text) override;
    void Close(uint16_t code, std::string reason) override;
    void SendRaw(std::string bytes) override;
    void Drop() override {
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(ws_).socket().close(ignored);
    }

private:
    static websocket::stream<NextLayer<Secure>> MakeStream(TestWsServer::Impl& server, tcp::socket socket) {
        if constexpr (Secure) {
            return websocket::stream<NextLayer<Secure>>(std::move(socket), *server.tls);
        } else {
            return websocket::stream<NextLayer<Secure>>(std::move(socket));
        }
    }

    void Upgrade();
    void Read();
    void Write();

    TestWsServer::Impl& server_;
    websocket::stream<NextLayer<Secure>> ws_;
    beast::flat_buffer buffer_;
    std::deque<std::pair<std::string, bool>> outbox_;
};

}  // namespace detail
}  // namespace eng::test
