// The scripted loopback WebSocket server of the network module's tests: its listener and what the tests ask of it.
#include "TestWsConn.h"

namespace eng::test {

using namespace detail;

// One accept is pending at a time and renews itself after each connection; an error ends the
// chain.
void TestWsServer::Impl::Accept() {
    acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
        if (ec) {
            return;
        }
        if (tls) {
            auto conn = std::make_shared<TestWsConn<true>>(*this, std::move(socket));
            conn->Start();
            if (!options.completeHandshake) {
                // With the handshake left incomplete, Upgrade() starts no operation that would
                // keep the connection alive. This reference does, so the client meets silence
                // instead of a closed socket.
                held.push_back(conn);
            }
        } else {
            auto conn = std::make_shared<TestWsConn<false>>(*this, std::move(socket));
            conn->Start();
            if (!options.completeHandshake) {
                held.push_back(conn);
            }
        }
        Accept();
    });
}

// The options are stored before anything is accepted, since each connection reads them through its
// reference to the server.
TestWsServer::TestWsServer(WsServerOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    impl_->tls = ServerTls(impl_->options.tls);
    impl_->Listen();
    impl_->Accept();
    impl_->Run();
}

TestWsServer::~TestWsServer() {
    impl_->Stop();
    // Cleared after the stop, because Accept() adds to the list without a lock.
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

// Read() notifies this condition variable after recording a close code. The tests pass predicates
// that take the mutex themselves, through ClientCloseCodes().
bool TestWsServer::WaitFor(const std::function<bool()>& pred, double seconds) {
    return detail::WaitOnServer(impl_->cv, impl_->mutex, pred, seconds);
}

}  // namespace eng::test
