// The hand-written behaviour of the skill components: the capped summon list.
#include <string>

#include "ecs/battle/BattleSkill.gen.h"
#include "engine/core/Log.h"

namespace wendle {

bool SkillSummonType::AddSummonData(const SkillSummonType_SummonData& data) {
    if (!summonInfos.IsFull()) {
        return summonInfos.Add(data);
    }
    // The list lives inline in the component: a sixth entry has no room and is dropped.
    eng::Logger::Write(eng::LogType::Warning, "SkillSummonType: summon of unit " + std::to_string(data.id) +
                                                  " dropped, the list holds at most 5 entries");
    return false;
}

}  // namespace wendle
