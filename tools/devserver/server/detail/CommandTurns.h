// CommandTurns: which plan of the scenario answers a connection's request - the script's next turn for its
// command, else the default plan, else the built-in server list.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "devserver/server/Scenario.h"

namespace wendle::devserver::detail {

/// One per connection: each counts its own turns.
class CommandTurns {
public:
    explicit CommandTurns(const Scenario& scenario) : scenario_(scenario) {}

    /// The plan that answers this request of `command` (it may be empty), taking a scripted command's turn.
    [[nodiscard]] const Plan& Next(const std::string& command);
    /// The plan of an empty one: a plain reply.
    [[nodiscard]] static const Plan& PlainReply();

private:
    const Scenario& scenario_;
    std::map<std::string, size_t, std::less<>> turns_;  // requests seen per scripted command
};

}  // namespace wendle::devserver::detail
