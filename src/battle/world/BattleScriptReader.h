// Reading a battle script: the text of one battle to run headless, checked before it is used.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/BattleScript.gen.h"
#include "battle/world/BattleCreateInfo.h"
#include "engine/core/Result.h"

namespace wendle {

/// The most logic steps a script may ask of one phase (an hour of battle time).
inline constexpr int kMaxScriptPhaseSteps = 108000;
/// The most inputs a script may hold.
inline constexpr size_t kMaxScriptInputs = 100000;
/// The most bytes a script file may hold: room for the most inputs and two large bases.
inline constexpr size_t kMaxScriptBytes = size_t{64} << 20;

/// The script in `text` (JSON), or why it cannot be run: text that is no JSON object, an object
/// that names no battle mode and neither side (a config table, a drop list), a negative or too
/// large step count, too many inputs, an input before frame 0, one whose kind is unknown or whose
/// data is not that kind's record (BattleInput.h), or a `config` folder that is not a relative
/// path staying below the program's folder (absolute, or with a ".." part). Members of the wrong
/// form are left at their defaults with a warning, as for every record. No engine state.
[[nodiscard]] eng::Result<BattleScript> ReadBattleScript(std::string_view text);

/// The creation info of the script's battle.
[[nodiscard]] std::shared_ptr<BattleCreateInfo> MakeCreateInfo(const BattleScript& script);

/// The fighting frame from which the attacker holds no card: the latest frame among the first
/// placement inputs of each unit and hero of its record (0 for a record without any); none
/// while one of them is never placed.
[[nodiscard]] std::optional<int> CardsGoneFrame(const BattleScript& script);

}  // namespace wendle
