// A bonus binder that writes each call as a line, for the mode tests.
#pragma once

#include <string>
#include <vector>

#include "battle/modes/BattleEffectBinder.h"
#include "battle/world/BattleWorld.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/Lifetime.gen.h"

namespace wendle::test {

/// Names entities by their instance id ("#21"; "#?" without one).
class RecordingEffectBinder final : public BattleEffectBinder {
public:
    void OnHeroBorn(eng::ecs::Entity hero) override { lines.push_back("born " + Name(hero)); }
    void BindTalent(TalentFrom from, eng::ecs::Entity entity, int32_t talentId, int32_t talentLv) override {
        // The enum goes into the line as its number, so reordering TalentFrom changes the expected
        // lines.
        lines.push_back("talent " + std::to_string(static_cast<int>(from)) + " " + Name(entity) + " " +
                        std::to_string(talentId) + " " + std::to_string(talentLv));
    }
    void BindHeroEffectAddition(eng::ecs::Entity creater, eng::ecs::Entity target, bool isAttacker, int64_t instanceId,
                                int32_t effectId, float addValue) override {
        (void)creater, (void)target, (void)isAttacker;
        // The line names the id passed in, not the target entity, and to_string writes the float
        // with six decimals: 0.5 becomes "0.500000".
        lines.push_back("effect " + std::to_string(instanceId) + " " + std::to_string(effectId) + " " +
                        std::to_string(addValue));
    }

    static std::string Name(eng::ecs::Entity e) {
        const eng::ecs::EntityManager* em = ECSHelper::EntityManager();
        // The checks run in this order so that the component is only looked up on a live entity;
        // without a manager, an entity or a ConfigID the name falls back to "#?".
        const ConfigID* id = em && !e.IsNull() && em->Exists(e) ? em->TryGetComponent<ConfigID>(e) : nullptr;
        return id ? "#" + std::to_string(id->instanceId) : "#?";
    }

    // Lines stand in call order across all three kinds of call, and nothing here clears them
    // between steps.
    std::vector<std::string> lines;
};

}  // namespace wendle::test
