// The scripted loopback HTTP server of the network module's tests, on Boost.Beast.
#include <chrono>

#include <boost/beast/http.hpp>

#include "NetTestServerBase.h"
#include "NetTestServers.h"

namespace eng::test {

using namespace detail;
namespace http = boost::beast::http;

// ---------------------------------------------------------------- HTTP server

struct TestHttpServer::Impl : Base {
    HttpServerOptions options;
    // Appended by the connections' read handlers and copied out by Requests(), both under the
    // base's mutex.
    std::vector<HttpSeen> seen;

    void Accept();
};

namespace {

// No list owns an ordinary connection: each pending operation captures shared_from_this(), so the
// object lives while an operation is outstanding and goes away, closing its socket, when a handler
// returns without starting another. A reply that hangs starts no further operation and needs an
// owner in held instead.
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
        // Beast parses into this message, so it is emptied first: a kept-alive connection comes
        // back here, and the previous request's fields must not mix with the next one's. The
        // buffer is left alone on purpose, as it may already hold the first bytes of the next
        // request.
        req_ = {};
        http::async_read(stream_, buffer_, req_, [self = this->shared_from_this()](beast::error_code ec, size_t) {
            // A client that closes between requests also lands here. Returning lets go of the last
            // reference, which ends the connection.
            if (ec) {
                return;
            }
            HttpSeen seen;
            seen.target = std::string(self->req_.target());
            for (const auto& f : self->req_) {
                seen.headers.emplace_back(std::string(f.name_string()), std::string(f.value()));
            }
            {
                // The request is recorded before it is answered, so a test that has its response
                // finds the request in Requests(). The lock ends before the handler runs, and a
                // handler may therefore call Requests() itself.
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
        // Announces the whole body, sends the first half and closes. A body of "abcdef" goes out
        // as Content-Length: 6 followed by "abc", leaving the client three bytes short. An empty
        // body has nothing to cut and arrives as a complete response. The reply's own headers are
        // not sent on this path.
        if (reply.cutShort) {
            std::string head = "HTTP/1.1 " + std::to_string(reply.status) +
                               " X\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n" +
                               reply.body.substr(0, reply.body.size() / 2);
            // asio::buffer only points at the bytes, so they sit in a member until the write has
            // finished.
            raw_ = std::move(head);
            asio::async_write(
                stream_, asio::buffer(raw_), [self = this->shared_from_this()](beast::error_code, size_t) {
                    beast::error_code ignored;
                    // This closes the TCP socket beneath any TLS layer, so a secure client gets no
                    // TLS close notification either.
                    beast::get_lowest_layer(self->stream_).socket().shutdown(tcp::socket::shutdown_both, ignored);
                    beast::get_lowest_layer(self->stream_).socket().close(ignored);
                });
            return;
        }
        res_ = {};
        res_.result(static_cast<unsigned>(reply.status));
        res_.version(11);
        // insert() adds a field even when the name is already there, so a reply can carry the same
        // header twice; set() would keep only the last one.
        for (const auto& [n, v] : reply.headers) {
            res_.insert(n, v);
        }
        res_.body() = std::move(reply.body);
        if (reply.chunked) {
            res_.chunked(true);
        } else {
            // Works out Content-Length from the body, so it has to follow the body's assignment. A
            // chunked reply carries no length and skips it.
            res_.prepare_payload();
        }
        http::async_write(stream_, res_, [self = this->shared_from_this()](beast::error_code ec, size_t) {
            if (!ec) {
                // The next request is read only once this response is written, so requests sent
                // back to back are answered one at a time and in order, and req_ and res_ can be
                // reused.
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

// Keeps one accept pending and renews it after each connection. An error, such as the acceptor
// being closed, ends the chain.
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

// The order matters: the TLS context is made from the stored options and must exist before a
// connection is accepted, since its presence picks the connection kind. The first accept is
// pending before Run().
TestHttpServer::TestHttpServer(HttpServerOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    impl_->tls = ServerTls(impl_->options.tls);
    impl_->Listen();
    impl_->Accept();
    impl_->Run();
}

TestHttpServer::~TestHttpServer() {
    // Connections add themselves to held without a lock, so the list is emptied only after the
    // server has stopped.
    impl_->Stop();
    impl_->held.clear();
}

uint16_t TestHttpServer::Port() const { return impl_->Port(); }

// The target is appended as it stands, so it has to bring its own leading slash.
std::string TestHttpServer::Url(const std::string& target, const std::string& host) const {
    return std::string(impl_->tls ? "https://" : "http://") + host + ":" + std::to_string(Port()) + target;
}

std::vector<HttpSeen> TestHttpServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->seen;
}

}  // namespace eng::test
