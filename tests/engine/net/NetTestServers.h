// Small scripted WebSocket and HTTP servers on loopback for the network module's tests.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "NetTestCertificates.h"

namespace eng::test {

/// One server-side connection, handed to the scripts on the server's thread.
class WsPeer {
public:
    virtual ~WsPeer() = default;
    /// Queues a message to the client.
    virtual void Send(std::string data, bool text) = 0;
    /// Starts the close handshake with this code.
    virtual void Close(uint16_t code, std::string reason) = 0;
    /// Ends the TCP connection without a close frame.
    virtual void Drop() = 0;
    /// Writes `bytes` to the connection under the WebSocket layer, as they are: frames no
    /// well-behaved server sends (a bad opcode, a masked frame, a close left without its TCP close).
    virtual void SendRaw(std::string bytes) = 0;
};

/// How a test WebSocket server behaves.
struct WsServerOptions {
    const TestCertificate* tls = nullptr;  ///< serve wss:// with this certificate
    bool completeHandshake = true;         ///< false: accept TCP and never answer the upgrade
    std::function<void(WsPeer&)> onOpen;   ///< after the handshake
    /// For each client message; empty: echo it back as it came.
    std::function<void(WsPeer&, const std::string& data, bool text)> onMessage;
};

/// A WebSocket server on 127.0.0.1 and a free port, on its own thread.
class TestWsServer {
public:
    explicit TestWsServer(WsServerOptions options = {});
    ~TestWsServer();
    [[nodiscard]] uint16_t Port() const;
    /// "ws://127.0.0.1:PORT/" (or wss://HOST:PORT/ with `host`).
    [[nodiscard]] std::string Url(const std::string& host = "127.0.0.1") const;
    /// Close codes that clients sent, in order.
    [[nodiscard]] std::vector<uint16_t> ClientCloseCodes() const;
    /// Waits (at most `seconds`) until `pred` holds on the server's records.
    bool WaitFor(const std::function<bool()>& pred, double seconds = 5);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

/// A request as the test HTTP server saw it.
struct HttpSeen {
    std::string target;                                        ///< path and query
    std::vector<std::pair<std::string, std::string>> headers;  ///< request headers
    [[nodiscard]] std::string Header(const std::string& name) const;
};

/// What the test HTTP server answers.
struct HttpReply {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool chunked = false;   ///< chunked transfer coding instead of Content-Length
    bool hang = false;      ///< read the request and never answer
    bool cutShort = false;  ///< announce the whole body, send half of it and close
};

/// How a test HTTP server behaves.
struct HttpServerOptions {
    const TestCertificate* tls = nullptr;               ///< serve https:// with this certificate
    std::function<HttpReply(const HttpSeen&)> handler;  ///< empty: 200 with body "ok"
};

/// An HTTP/1.1 server on 127.0.0.1 and a free port, on its own thread.
class TestHttpServer {
public:
    explicit TestHttpServer(HttpServerOptions options = {});
    ~TestHttpServer();
    [[nodiscard]] uint16_t Port() const;
    [[nodiscard]] std::string Url(const std::string& target, const std::string& host = "127.0.0.1") const;
    [[nodiscard]] std::vector<HttpSeen> Requests() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

namespace detail {
/// Waits on a server's records (eng::WaitUnlocked); kept out of the Beast translation units so
/// that they include no engine header.
bool WaitOnServer(std::condition_variable& cv, std::mutex& mutex, const std::function<bool()>& pred, double seconds);
}  // namespace detail

}  // namespace eng::test
