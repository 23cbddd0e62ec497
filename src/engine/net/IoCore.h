// Internal to the network module: the one Asio thread and the hand-over of its completions.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/net/Tls.h"

namespace boost::asio {
class io_context;
}
namespace boost::asio::ssl {
class context;
}

namespace eng::net_detail {

/// Owns the io_context and its thread. Connections keep it alive through a shared pointer,
/// so a socket that outlives its engine stays safe: once stopped, work handed to it is
/// dropped instead of run.
class IoCore {
public:
    /// Queues a task for the main thread (the engine's MainThreadQueue, passed in by NetIo).
    using PostToMain = std::function<void(std::function<void()>)>;

    explicit IoCore(PostToMain toMain);
    ~IoCore();
    IoCore(const IoCore&) = delete;
    IoCore& operator=(const IoCore&) = delete;

    /// The context every socket of this engine is bound to.
    [[nodiscard]] boost::asio::io_context& Context();
    /// Runs `task` on the Asio thread; dropped once the thread has stopped.
    void Dispatch(std::function<void()> task);
    /// From the Asio thread: queues `task` for the main thread and wakes `WaitForActivity`.
    void ToMain(std::function<void()> task);
    /// Stops the thread and joins it; later work is dropped. Called while the engine still lives.
    void Stop();
    /// True once `Stop` ran.
    [[nodiscard]] bool Stopped() const;
    /// Blocks until something was handed to the main thread since the last call, at most `maxSeconds`.
    bool WaitForActivity(double maxSeconds);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// A client TLS context that verifies the peer against the system roots plus `options`;
/// null (and a reason in `error`) when the extra roots cannot be read.
[[nodiscard]] std::shared_ptr<boost::asio::ssl::context> MakeClientTlsContext(const TlsOptions& options,
                                                                              std::string* error);

/// Readies a client TLS stream for `host` before its handshake: server name indication for a
/// name (never for an address), and verification of the peer's chain and of the host name.
/// Defined for the sessions' stream, Beast's ssl_stream over its tcp_stream (ClientTls.cpp).
template <class TlsStream>
void PrepareClientTls(TlsStream& tls, const std::string& host);

}  // namespace eng::net_detail
