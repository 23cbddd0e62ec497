// Which plan answers a connection's request.
#include "devserver/server/detail/CommandTurns.h"

#include <algorithm>
#include <utility>

#include "engine/json/JsonTree.h"

namespace wendle::devserver::detail {

namespace {

constexpr std::string_view kServers = "auth.servers";

/// The built-in answer of the server list, for commands scripted neither by name nor by default: one open server,
/// the one the built-in login reply puts the account on.
const Plan& ServersPlan() {
    static const Plan plan = [] {
        Step step;
        auto tree = eng::json::JsonTree::Parse(R"({"server":[{"id":1,"code":"s1","name":"Alpha","status":2}]})");
        step.data = std::move(*tree);
        return Plan{std::move(step)};
    }();
    return plan;
}

}  // namespace

const Plan& CommandTurns::Next(const std::string& command) {
    const Plan* plan = &scenario_.defaultPlan;
    auto script = scenario_.commands.find(command);
    if (script != scenario_.commands.end()) {
        size_t& turn = turns_[command];
        plan = &script->second.turns[std::min(turn, script->second.turns.size() - 1)];
        ++turn;
    }
    if (plan->empty() && command == kServers) {
        plan = &ServersPlan();
    }
    return *plan;
}

const Plan& CommandTurns::PlainReply() {
    static const Plan kPlainReply{Step{}};
    return kPlainReply;
}

}  // namespace wendle::devserver::detail
