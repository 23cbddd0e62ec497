// Reading a list of scripted drops for a battle against the server, checked before it is used.
#pragma once

#include <cstddef>
#include <string_view>

#include "battle/ArenaDrops.gen.h"
#include "engine/core/Result.h"

namespace wendle {

/// The most drops one list may hold.
inline constexpr size_t kMaxArenaDrops = 1000;
/// The most bytes a file of drops may hold: the most drops, each on a line of its own, fit many times over.
inline constexpr size_t kMaxArenaDropsBytes = size_t{1} << 20;

/// Reads the drops in `text`; a reason instead when it is no such list, holds more than
/// kMaxArenaDrops, a drop is due before frame 0, has no type or lies outside the 16-bit positions
/// the placements travel in.
[[nodiscard]] eng::Result<ArenaDrops> ReadArenaDrops(std::string_view text);

}  // namespace wendle
