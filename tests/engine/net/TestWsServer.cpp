// The scripted loopback WebSocket server of the network module's tests, on Boost.Beast.
#include <chrono>
#include <deque>

#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "NetTestServerBase.h"
#include "NetTestServers.h"

namespace eng::test {

using namespace detail;
namespace websocket = boost::beast::websocket;

// ---------------------------------------------------------------- WebSocket server

struct TestWsServer::Impl : Base {
    WsServerOptions options;
    std::vector<uint16_t> closeCodes;

    void Accept();
};

namespace {

template <bool Secure>
class WsConn final : public WsPeer, public std::enable_shared_from_this<WsConn<Secure>> {
public:
    WsConn(TestWsServer::Impl& server, tcp::socket socket)
        : server_(server), ws_(MakeStream(server, std::move(socket))) {}

    void Start() {
        if constexpr (Secure) {
            ws_.next_layer().async_handshake(asio::ssl::stream_base::server,
                                             [self = this->shared_from_this()](beast::error_code ec) {
                                                 if (!ec) {
                                                     self->Upgrade();
                                                 }
                                             });
        } else {
            Upgrade();
        }
    }

    void Send(std::string data, bool text) override {
        outbox_.push_back({std::move(data), text});
        if (outbox_.size() == 1) {
            Write();
        }
    }
    void Close(uint16_t code, std::string reason) override {
        ws_.async_close(websocket::close_reason(static_cast<websocket::close_code>(code), reason),
                        [self = this->shared_from_this()](beast::error_code) {});
    }
    void SendRaw(std::string bytes) override {
        auto held = std::make_shared<std::string>(std::move(bytes));
        asio::async_write(ws_.next_layer(), asio::buffer(*held),
                          [self = this->shared_from_this(), held](beast::error_code, size_t) {});
    }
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

    void Upgrade() {
        if (!server_.options.completeHandshake) {
            return;  // hold the socket: this object lives on in the pending read below
        }
        ws_.async_accept([self = this->shared_from_this()](beast::error_code ec) {
            if (ec) {
                return;
            }
            if (self->server_.options.onOpen) {
                self->server_.options.onOpen(*self);
            }
            self->Read();
        });
    }

    void Read() {
        ws_.async_read(buffer_, [self = this->shared_from_this()](beast::error_code ec, size_t) {
            if (ec) {
                if (ec == websocket::error::closed) {
                    std::lock_guard lock(self->server_.mutex);
                    self->server_.closeCodes.push_back(static_cast<uint16_t>(self->ws_.reason().code));
                    self->server_.cv.notify_all();
                }
                return;
            }
            std::string data = beast::buffers_to_string(self->buffer_.data());
            self->buffer_.consume(self->buffer_.size());
            bool text = self->ws_.got_text();
            if (self->server_.options.onMessage) {
                self->server_.options.onMessage(*self, data, text);
            } else {
                self->Send(std::move(data), text);
            }
            self->Read();
        });
    }

    void Write() {
        ws_.text(outbox_.front().second);
        ws_.async_write(asio::buffer(outbox_.front().first),
                        [self = this->shared_from_this()](beast::error_code ec, size_t) {
                            self->outbox_.pop_front();
                            if (!ec && !self->outbox_.empty()) {
                                self->Write();
                            }
                        });
    }

    TestWsServer::Impl& server_;
    websocket::stream<NextLayer<Secure>> ws_;
    beast::flat_buffer buffer_;
    std::deque<std::pair<std::string, bool>> outbox_;
};

}  // namespace

void TestWsServer::Impl::Accept() {
    acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
        if (ec) {
            return;
        }
        if (tls) {
            auto conn = std::make_shared<WsConn<true>>(*this, std::move(socket));
            conn->Start();
            if (!options.completeHandshake) {
                held.push_back(conn);
            }
        } else {
            auto conn = std::make_shared<WsConn<false>>(*this, std::move(socket));
            conn->Start();
            if (!options.completeHandshake) {
                held.push_back(conn);
            }
        }
        Accept();
    });
}

TestWsServer::TestWsServer(WsServerOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    impl_->tls = ServerTls(impl_->options.tls);
    impl_->Listen();
    impl_->Accept();
    impl_->Run();
}

TestWsServer::~TestWsServer() {
    impl_->Stop();
    impl_->held.clear();
}

uint16_t TestWsServer::Port() const { return impl_->Port(); }

std::string TestWsServer::Url(const std::string& host) const {
    return std::string(impl_->tls ? "wss://" : "ws://") + host + ":" + std::to_string(Port()) + "/";
}

std::vector<uint16_t> TestWsServer::ClientCloseCodes() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->closeCodes;
}

bool TestWsServer::WaitFor(const std::function<bool()>& pred, double seconds) {
    return detail::WaitOnServer(impl_->cv, impl_->mutex, pred, seconds);
}

}  // namespace eng::test
