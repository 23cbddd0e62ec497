// Fuzz target: a battle script for `wendle --battle`. Any text is read or refused with a
// reason, never raises, and a script it reads names a mode or a side, keeps its step counts and
// inputs within bounds and its package below the program's folder, and makes a creation info with
// the script's own mode, seed and times.
#include <cstdint>
#include <string>

#include "battle/world/BattleScriptReader.h"
#include "engine/app/Files.h"
#include "support/FuzzSupport.h"

using namespace wendle;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto script = ReadBattleScript(fuzz::AsText(data, size));
    if (!script) {
        fuzz::Check(!script.error().empty(), "a refusal says why");
        return 0;
    }
    fuzz::Check(script->observeSteps >= 0 && script->observeSteps <= kMaxScriptPhaseSteps,
                "the observation steps are bounded");
    fuzz::Check(script->fightSteps >= 0 && script->fightSteps <= kMaxScriptPhaseSteps,
                "the fighting steps are bounded");
    fuzz::Check(script->inputs.size() <= kMaxScriptInputs, "the inputs are bounded");
    for (const auto& input : script->inputs) {
        fuzz::Check(!input || input->frame >= 0, "no input is due before frame 0");
    }
    fuzz::Check(script->mode != 0 || script->attacker || script->defender, "a script names a mode or a side");
    fuzz::Check(script->config.empty() || eng::Files::CheckRelative(script->config).ok(),
                "a script's package is a relative path below the program's folder");
    const auto info = MakeCreateInfo(*script);
    fuzz::Check(static_cast<int>(info->mode) == script->mode && info->randomSeed == script->seed,
                "the creation info keeps the mode and the seed");
    fuzz::Check(info->fightingCD() >= 0 && info->observeCD() > 0, "no phase has a negative length");
    return 0;
}
