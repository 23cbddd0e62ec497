// Scripted loopback servers for the network module's tests, on Boost.Beast.
#include "NetTestServers.h"

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <type_traits>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "engine/core/WaitUnlocked.h"

namespace eng::test {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using tcp = boost::asio::ip::tcp;

namespace {

std::shared_ptr<asio::ssl::context> ServerTls(const TestCertificate* cert) {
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
    asio::io_context io{1};
    tcp::acceptor acceptor{io};
    std::thread thread;
    std::shared_ptr<asio::ssl::context> tls;
    mutable std::mutex mutex;
    std::condition_variable cv;
    std::vector<std::shared_ptr<void>> held;  // connections kept open without a pending operation

    void Listen() {
        tcp::endpoint ep(asio::ip::make_address("127.0.0.1"), 0);
        acceptor.open(ep.protocol());
        acceptor.set_option(asio::socket_base::reuse_address(true));
        acceptor.bind(ep);
        acceptor.listen();
    }
    void Run() {
        thread = std::thread([this] { io.run(); });
    }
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

}  // namespace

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
    return eng::WaitUnlocked(impl_->cv, impl_->mutex, pred, seconds);
}

// ---------------------------------------------------------------- HTTP server

std::string HttpSeen::Header(const std::string& name) const {
    for (const auto& [n, v] : headers) {
        if (n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            })) {
            return v;
        }
    }
    return {};
}

struct TestHttpServer::Impl : Base {
    HttpServerOptions options;
    std::vector<HttpSeen> seen;

    void Accept();
};

namespace {

template <bool Secure>
class HttpConn final : public std::enable_shared_from_this<HttpConn<Secure>> {
public:
    HttpConn(TestHttpServer::Impl& server, tcp::socket socket)
        : server_(server), stream_(Make(server, std::move(socket))) {}

    void Start() {
        if constexpr (Secure) {
            stream_.async_handshake(asio::ssl::stream_base::server,
                                    [self = this->shared_from_this()](beast::error_code ec) {
                                        if (!ec) {
                                            self->Read();
                                        }
                                    });
        } else {
            Read();
        }
    }

private:
    static NextLayer<Secure> Make(TestHttpServer::Impl& server, tcp::socket socket) {
        if constexpr (Secure) {
            return NextLayer<Secure>(std::move(socket), *server.tls);
        } else {
            return NextLayer<Secure>(std::move(socket));
        }
    }

    void Read() {
        req_ = {};
        http::async_read(stream_, buffer_, req_, [self = this->shared_from_this()](beast::error_code ec, size_t) {
            if (ec) {
                return;
            }
            HttpSeen seen;
            seen.target = std::string(self->req_.target());
            for (const auto& f : self->req_) {
                seen.headers.emplace_back(std::string(f.name_string()), std::string(f.value()));
            }
            {
                std::lock_guard lock(self->server_.mutex);
                self->server_.seen.push_back(seen);
            }
            HttpReply reply;
            if (self->server_.options.handler) {
                reply = self->server_.options.handler(seen);
            } else {
                reply.body = "ok";
            }
            self->Answer(std::move(reply));
        });
    }

    void Answer(HttpReply reply) {
        if (reply.hang) {
            server_.held.push_back(this->shared_from_this());  // open and unanswered until the server stops
            return;
        }
        if (reply.cutShort) {
            std::string head = "HTTP/1.1 " + std::to_string(reply.status) +
                               " X\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n" +
                               reply.body.substr(0, reply.body.size() / 2);
            raw_ = std::move(head);
            asio::async_write(
                stream_, asio::buffer(raw_), [self = this->shared_from_this()](beast::error_code, size_t) {
                    beast::error_code ignored;
                    beast::get_lowest_layer(self->stream_).socket().shutdown(tcp::socket::shutdown_both, ignored);
                    beast::get_lowest_layer(self->stream_).socket().close(ignored);
                });
            return;
        }
        res_ = {};
        res_.result(static_cast<unsigned>(reply.status));
        res_.version(11);
        for (const auto& [n, v] : reply.headers) {
            res_.insert(n, v);
        }
        res_.body() = std::move(reply.body);
        if (reply.chunked) {
            res_.chunked(true);
        } else {
            res_.prepare_payload();
        }
        http::async_write(stream_, res_, [self = this->shared_from_this()](beast::error_code ec, size_t) {
            if (!ec) {
                self->Read();
            }
        });
    }

    TestHttpServer::Impl& server_;
    NextLayer<Secure> stream_;
    beast::flat_buffer buffer_;
    http::request<http::string_body> req_;
    http::response<http::string_body> res_;
    std::string raw_;
};

}  // namespace

void TestHttpServer::Impl::Accept() {
    acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
        if (ec) {
            return;
        }
        if (tls) {
            std::make_shared<HttpConn<true>>(*this, std::move(socket))->Start();
        } else {
            std::make_shared<HttpConn<false>>(*this, std::move(socket))->Start();
        }
        Accept();
    });
}

TestHttpServer::TestHttpServer(HttpServerOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    impl_->tls = ServerTls(impl_->options.tls);
    impl_->Listen();
    impl_->Accept();
    impl_->Run();
}

TestHttpServer::~TestHttpServer() {
    impl_->Stop();
    impl_->held.clear();
}

uint16_t TestHttpServer::Port() const { return impl_->Port(); }

std::string TestHttpServer::Url(const std::string& target, const std::string& host) const {
    return std::string(impl_->tls ? "https://" : "http://") + host + ":" + std::to_string(Port()) + target;
}

std::vector<HttpSeen> TestHttpServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->seen;
}

}  // namespace eng::test
