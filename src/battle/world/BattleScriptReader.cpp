// The battle script's checks and its creation info.
#include "battle/world/BattleScriptReader.h"

#include <utility>

#include "battle/world/BattleInput.h"
#include "engine/json/RecordMapper.h"

namespace wendle {

eng::Result<BattleScript> ReadBattleScript(std::string_view text) {
    BattleScript script;
    eng::Result<eng::json::ReadReport> read = eng::json::FromJson(text, script);
    if (!read) {
        return eng::Fail("not a battle script: " + read.error());
    }
    if (script.observeSteps < 0 || script.observeSteps > kMaxScriptPhaseSteps || script.fightSteps < 0 ||
        script.fightSteps > kMaxScriptPhaseSteps) {
        return eng::Fail(std::string("observeSteps and fightSteps lie in 0 to ") +
                         std::to_string(kMaxScriptPhaseSteps));
    }
    if (script.fightTime < 0 || script.observeTime < 0) {
        return eng::Fail(std::string("fightTime and observeTime are not negative"));
    }
    if (script.inputs.size() > kMaxScriptInputs) {
        return eng::Fail("more than " + std::to_string(kMaxScriptInputs) + " inputs");
    }
    for (const auto& input : script.inputs) {
        if (input && input->frame < 0) {
            return eng::Fail(std::string("an input is due before frame 0"));
        }
        if (input) {
            eng::Result<AnyInputData> data = ParseInputData(input->kind, input->data);
            if (!data) {
                return eng::Fail("an input of frame " + std::to_string(input->frame) +
                                 " is not usable: " + data.error());
            }
        }
    }
    return script;
}

std::shared_ptr<BattleCreateInfo> MakeCreateInfo(const BattleScript& script) {
    auto info = std::make_shared<BattleCreateInfo>();
    info->mode = static_cast<EBattleGroupType>(script.mode);
    info->randomSeed = script.seed;
    info->fightTime = script.fightTime;
    info->observeTime = script.observeTime;
    info->playerAttack.PlayerData = script.attacker;
    info->playerDefense.PlayerData = script.defender;
    return info;
}

}  // namespace wendle
