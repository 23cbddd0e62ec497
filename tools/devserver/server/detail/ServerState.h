// ServerState: what every connection of the local server shares - the scenario and its world, the wire settings
// and limits, the clocks, the records, the player's progress and the replay store.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "devserver/server/detail/PlayerProgress.h"
#include "devserver/server/detail/ServerClock.h"
#include "devserver/server/detail/ServerRecords.h"
#include "devserver/server/DevServer.h"
#include "devserver/server/ReplayStore.h"
#include "devserver/server/Scenario.h"
#include "devserver/server/WorldMap.h"
#include "net/WireSettings.h"

namespace wendle::devserver::detail {

/// Made once per server; the sessions hold a reference to it.
struct ServerState {
    ServerState(Scenario sc, WireSettings ws, ServerLimits lim) : scenario(std::move(sc)), settings(ws), limits(lim) {
        if (scenario.world) {
            const auto [ownId, ownPos] = WorldMap::OwnOf(scenario.player);
            world = std::make_unique<WorldMap>(*scenario.world, ownId, ownPos);
        }
    }

    /// The built-in replies' time, seconds since 1970.
    [[nodiscard]] int64_t ServerSeconds() const { return clock.ServerSeconds(scenario.serverTime); }

    Scenario scenario;
    std::unique_ptr<WorldMap> world;  ///< the scenario's seeded world; none without one
    WireSettings settings;
    ServerLimits limits;
    ServerClock clock;
    ServerRecords records{limits, clock};
    PlayerProgress progress;  ///< server thread only
    ReplayStore replays;      ///< the scenario's replay store (any thread)
};

}  // namespace wendle::devserver::detail
