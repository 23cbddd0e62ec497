// The base-editing road: one building of the own base moved by the map's input, as a player's
// drag would move it, the move request and its reply printed, then the base's units selected with two fingers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

namespace wendle {
class BaseMapBuildData;
class IMapDataControl;
}  // namespace wendle

namespace wendle::app {

/// Selects the first building of the own base that has a free cell beside it, drags it there,
/// commits the move and waits for the server's answer; then spans a rectangle over the base's units
/// with two fingers and prints what it selected.
class BaseEditRoad {
public:
    /// How long the server's answer to the move may take.
    static constexpr double kReplySeconds = 5;

    /// The building to move and the cell offset it moves by.
    struct Choice {
        int64_t id = 0;          ///< the building's id
        eng::Vector2Int offset;  ///< one cell along x or y
    };
    /// The first step of one cell (+x, +y, -x, -y tried in that order) that puts `build` where it fits on `map`;
    /// none when it fits nowhere one cell over.
    [[nodiscard]] static std::optional<eng::Vector2Int> FreeStep(IMapDataControl& map, const BaseMapBuildData& build);
    /// The first building of `map` in its order that fits one cell over (+x, +y, -x, -y tried in
    /// that order), with that offset; none when no building can move.
    [[nodiscard]] static std::optional<Choice> ChooseMove(IMapDataControl& map);

    /// A drag of the map's building held at screen point `from` by `offset` cells, through the engine's input. The
    /// drag starts once the finger has moved past the event system's threshold, and the map counts the cells the
    /// building moves from the cell under the finger then, which may be the next one already: the finger goes on until
    /// it is `offset` cells past that cell, as a player's goes on until the building stands where it should. Why not,
    /// as a line.
    [[nodiscard]] static std::optional<std::string> Drag(eng::Engine& engine, eng::Vector2 from,
                                                         eng::Vector2Int offset);

    /// A request's JSON without its sequence number, which depends on what was sent before.
    [[nodiscard]] static std::string WithoutSequence(const std::string& json);

    /// Runs the road, printing each line; the exit status.
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
