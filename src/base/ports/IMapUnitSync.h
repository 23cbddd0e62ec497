// What the unit manager reads of a unit on the home map when it sends positions and stances.
#pragma once

#include <cstdint>

#include "engine/math/Vector2Int.h"

namespace wendle {

/// A unit as the home map keeps it between syncs; the map's own unit objects implement it.
class IMapUnitSync {
public:
    virtual ~IMapUnitSync() = default;
    /// The server's id of the unit.
    [[nodiscard]] virtual int64_t Id() const = 0;
    /// The unit has a position or stance the server has not seen yet.
    [[nodiscard]] virtual bool Ready2Sync() const = 0;
    /// The unit's cached cell in the map's grid; its row goes to the server negated.
    [[nodiscard]] virtual eng::Vector2Int CacheSPosition() const = 0;
    /// The unit's cached facing in degrees.
    [[nodiscard]] virtual int32_t CacheAngle() const = 0;
    /// The unit's cached stance (`UnitData::UnitStatus`).
    [[nodiscard]] virtual int32_t CacheStatus() const = 0;
    /// Applies the cached values to the unit, its server record and the player cache, and
    /// clears `Ready2Sync`.
    virtual void SyncOver() = 0;
};

}  // namespace wendle
