// The base-editing road: one building of the own base moved by the map's input, as a player's
// drag would move it, the move request and its reply printed, then the base's units selected with two fingers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/math/Vector2Int.h"

namespace wendle {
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
    /// The first building of `map` in its order that fits one cell over (+x, +y, -x, -y tried in
    /// that order), with that offset; none when no building can move.
    [[nodiscard]] static std::optional<Choice> ChooseMove(IMapDataControl& map);

    /// A request's JSON without its sequence number, which depends on what was sent before.
    [[nodiscard]] static std::string WithoutSequence(const std::string& json);

    /// Runs the road, printing each line; the exit status.
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
