// The arena reached from the hall's battle center as the arena roads reach it: its card and its first opponent.
#pragma once

#include <cstdint>

namespace wendle {
class BattleCenterBase;
class UIArenaCell;
}  // namespace wendle

namespace wendle::app {

/// The battle center's arena card.
inline constexpr int32_t kArenaCard = 10012;

/// The arena card on the battle center's list; null before it shows with its button.
[[nodiscard]] const BattleCenterBase* ArenaCard();
/// The shown arena's first opponent's cell while it can be attacked; null otherwise.
[[nodiscard]] const UIArenaCell* FirstOpponent();

}  // namespace wendle::app
