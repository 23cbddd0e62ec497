// Which plan answers a connection's request.
#include "devserver/server/detail/CommandTurns.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devserver/server/PlanValues.h"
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

/// The text an answer is keyed by of a request member: an integer in decimal, a text as it is; none for another value.
std::optional<std::string> ValueText(const eng::json::JsonTree::Value* value) {
    if (!value) {
        return std::nullopt;
    }
    if (value->IsString()) {
        return std::string(value->GetString(), value->GetStringLength());
    }
    if (value->IsInt64()) {
        return std::to_string(value->GetInt64());
    }
    if (value->IsUint64()) {
        return std::to_string(value->GetUint64());
    }
    return std::nullopt;
}

}  // namespace

const Plan& CommandTurns::Next(const std::string& command, const eng::json::JsonTree::Value* request) {
    const Plan* plan = &scenario_.defaultPlan;
    auto script = scenario_.commands.find(command);
    if (script != scenario_.commands.end()) {
        const std::vector<Plan>* turns = &script->second.turns;
        std::string counter = command;
        if (!script->second.byRequest.empty()) {
            const std::optional<std::string> value = ValueText(RequestMember(request, script->second.byRequest));
            auto answer = value ? script->second.answers.find(*value) : script->second.answers.end();
            if (answer != script->second.answers.end()) {
                turns = &answer->second;
                // A command name holds no line break, so no answer's counter meets another command's.
                counter += "\n" + *value;
            }
        }
        size_t& turn = turns_[counter];
        plan = &(*turns)[std::min(turn, turns->size() - 1)];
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
