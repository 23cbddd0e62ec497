// The client program's server connection: the local game server or a given one, the handshake, the heartbeat and a
// transcript.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/fwd.h"
#include "engine/core/Log.h"

namespace wendle {
class TcpNetwork;
namespace devserver {
class DevServer;
}
}  // namespace wendle

namespace wendle::app {

/// Connects the program to a game server and prints what travels: every state change and
/// every command sent and received with its sequence number (with `verbose`, every frame with
/// its size, frames that were dropped, and the connection's information log). Without a
/// server address it first starts the local game server in-process on a free loopback port.
/// Until the login exchange exists, it turns the heartbeat on itself once the key handshake is done.
class ConnectionDemo {
public:
    struct Options {
        std::string server;    ///< "ws://HOST:PORT/"; empty: the local game server
        bool verbose = false;  ///< print every frame and the connection's information log
        std::string scenario;  ///< scenario file of the local game server; empty: its defaults
    };

    ConnectionDemo(eng::Engine& engine, Options options);
    ~ConnectionDemo();
    ConnectionDemo(const ConnectionDemo&) = delete;
    ConnectionDemo& operator=(const ConnectionDemo&) = delete;

    /// Connects and completes the key handshake, stepping the engine on the real clock; false
    /// (after printing why) when the server cannot be reached or refuses the handshake.
    bool Start();
    /// True while the connection is up.
    [[nodiscard]] bool Connected() const;
    /// Disconnects cleanly, stops the local server and prints a summary; the exit status
    /// (0 for a clean run, 1 when the connection was lost).
    int Finish();

private:
    void Print(const std::string& line) const;
    /// Why the connection ended, in the program's words; empty when nothing was said.
    [[nodiscard]] std::string EndReasonText() const;

    eng::Engine& engine_;
    Options options_;
    std::unique_ptr<devserver::DevServer> server_;  ///< the local game server, when used
    std::unique_ptr<TcpNetwork> net_;
    eng::Subscription hook_;                         ///< the frame hook that updates the connection
    eng::Subscription listener_;                     ///< the engine log listener
    eng::Subscription stateHandler_;                 ///< prints the connection's state changes
    bool console_ = true;                            ///< the engine log's console switch before Start
    eng::LogType filter_ = eng::LogType::Exception;  ///< the engine log's level filter before Start
    bool active_ = false;                            ///< the key handshake is done and the socket is open
    bool lost_ = false;                              ///< the connection ended without Finish
    uint64_t sent_ = 0;                              ///< frames written
    uint64_t received_ = 0;                          ///< frames received and read
};

}  // namespace wendle::app
