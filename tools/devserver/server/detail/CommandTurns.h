// CommandTurns: which plan of the scenario answers a connection's request - the script's next turn for its
// command, else the default plan, else the built-in server list.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "devserver/server/Scenario.h"
#include "engine/json/JsonTree.h"

namespace wendle::devserver::detail {

/// One per connection: each counts its own turns.
class CommandTurns {
public:
    explicit CommandTurns(const Scenario& scenario) : scenario_(scenario) {}

    /// The plan that answers this request of `command` with the body `request` (none: no body), taking a scripted
    /// command's turn.
    [[nodiscard]] const Plan& Next(const std::string& command, const eng::json::JsonTree::Value* request = nullptr);
    /// The plan of an empty one: a plain reply.
    [[nodiscard]] static const Plan& PlainReply();

private:
    const Scenario& scenario_;
    // requests seen per scripted command, and per answer of a command answered by a request member
    std::map<std::string, size_t, std::less<>> turns_;
};

}  // namespace wendle::devserver::detail
