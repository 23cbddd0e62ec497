// The `--battle FILE` road: one battle script run headless against the stand-in session.
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Engine.h"

namespace wendle::app {

/// The battle entities the simulation owns: every entity with `BattleEntityTag` but the effects
/// the presentation makes (`PresentationEffectTag`), so a count of the battle is the same whether
/// or not the effects' sheets are there, and the same in a replay without presentation. 0
/// without an entity world.
[[nodiscard]] size_t SimulatedBattleEntities();

/// Runs the battle of the script at `path` in logic steps of 0.0333 s on the config package
/// `configDir` (empty: the script's own package beside the program, else the default one) and
/// prints each phase it reaches ("battle: phase Observe"), the living fight units of each side
/// every 5 s of fighting, the fighting frame of the first finish request and the trace's MD5.
/// With `replay` it then prints the digest of its fighting steps' logic lines ("battle: fight
/// md5"), replays the battle's record as a replay without presentation and prints the replay's
/// end frame and the same digest of its fighting steps.
/// The exit status: 0 when the battle (and the replay) reached `Over`, 2 for a script that
/// cannot be read or used, 1 when the package does not load, the battle or the replay did not
/// end within its bound, or a replay is asked of a mode that keeps no record.
[[nodiscard]] int RunBattleScript(eng::Engine& engine, const std::string& path, const std::string& configDir,
                                  bool replay);

}  // namespace wendle::app
