// ReplayKeeper: one connection's side of the scenario's replay store - the input log a leave carries, and the
// stored replays a battle-log list shows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "devserver/server/Scenario.h"
#include "engine/json/JsonTree.h"

namespace wendle::devserver::detail {

struct ServerState;

/// Server thread only.
class ReplayKeeper {
public:
    /// `refuse` hears why a log is refused or not stored.
    ReplayKeeper(ServerState& server, std::function<void(const std::string&)> refuse)
        : server_(server), refuse_(std::move(refuse)) {}

    /// The input log of a leave answered by `plan`, kept as a replay when it has one; false when the log fails the
    /// check (nothing is stored then). A log that passes and cannot be stored is noted.
    bool KeepLeave(const eng::json::JsonTree& body, const Plan& plan);
    /// `step` with the stored replays of the group `request` asks for as its data, whatever data it gives.
    [[nodiscard]] Step Listing(const Step& step, const eng::json::JsonTree::Value* request) const;

private:
    ServerState& server_;
    std::function<void(const std::string&)> refuse_;
};

}  // namespace wendle::devserver::detail
