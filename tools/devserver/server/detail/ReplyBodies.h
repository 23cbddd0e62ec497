// ReplyBodies: the JSON bodies the local server sends - the key handshake's reply, and the code, expiry and data
// of a reply or push, given by its step or built in for heartbeats and logins.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "devserver/server/Scenario.h"
#include "engine/json/JsonTree.h"

namespace wendle::devserver::detail {

struct ServerState;

/// What a plan needs to know of the request it answers (kept for delayed steps).
struct RequestInfo {
    bool present = false;  ///< false for timed steps
    uint64_t seq = 0;
    std::string command;
    int64_t clientTime = 0;  ///< the heartbeat's "clientTime"
    /// The decoded request body, kept only when a step of the plan fills in its members.
    std::shared_ptr<const eng::json::JsonTree> body;
};

/// Random letters and digits from the system's cryptographic source.
[[nodiscard]] std::string RandomText(size_t n);
/// Overwrites a secret text before it is let go.
void Wipe(std::string& s);

/// Reads the shared state on the server thread.
class ReplyBodies {
public:
    explicit ReplyBodies(ServerState& server) : server_(server) {}

    /// The handshake reply's body with result `code`; for 0 it hands out a fresh secret, written to `secret`.
    [[nodiscard]] std::string Handshake(int32_t code, std::string& secret) const;
    /// The JSON body of a reply or push: code, expire_time and data (given, or built in for heartbeats and logins).
    [[nodiscard]] std::string Body(const Step& step, const RequestInfo& info, std::string_view command) const;
    /// Whether the body goes compressed: as the step says, else from 1024 bytes on when the scenario compresses.
    [[nodiscard]] bool Compress(const Step& step, const std::string& json) const;
    /// Whether the scenario's world answers this step: a plain reply of one of its commands.
    [[nodiscard]] bool WorldAnswers(const Step& step, std::string_view command,
                                    const eng::json::JsonTree::Value* request) const;

private:
    /// The built-in login reply's data: the account, the scenario's player and the server time.
    void LoginData(eng::json::JsonTree& tree, eng::json::JsonTree::Value& root) const;

    ServerState& server_;
};

}  // namespace wendle::devserver::detail
