// What the building requests read of a building on the home map.
#pragma once

#include <cstdint>

#include "engine/math/Vector2Int.h"

namespace wendle {

/// A building (or a mine field) as the home map places it; the map's own building objects
/// implement it.
class IMapBuildView {
public:
    virtual ~IMapBuildView() = default;
    /// The server's id of the building.
    [[nodiscard]] virtual int64_t Id() const = 0;
    /// The building's config row id.
    [[nodiscard]] virtual int32_t LocalConfigID() const = 0;
    /// The building's cell in the server's grid; its row goes to the server negated.
    [[nodiscard]] virtual eng::Vector2Int SPosition() const = 0;
    /// The building that owns this one (a mine field's factory); 0 for none.
    [[nodiscard]] virtual int64_t ParentBuildingId() const = 0;
};

}  // namespace wendle
