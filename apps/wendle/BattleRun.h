// The `--battle FILE` road: one battle script run headless against the stand-in session.
#pragma once

#include <string>

#include "engine/core/Engine.h"

namespace wendle::app {

/// Runs the battle of the script at `path` in logic steps of 0.0333 s and prints each phase it
/// reaches ("battle: phase Observe"). The exit status: 0 when the battle reached `Over`, 2 for a
/// script that cannot be read or used, 1 when the battle did not end within its bound.
[[nodiscard]] int RunBattleScript(eng::Engine& engine, const std::string& path);

}  // namespace wendle::app
