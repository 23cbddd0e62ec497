// Where skills and bullets ask for buffs: requests are appended during the step and taken by the
// buff stage.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/systems/BattleSystem.h"
#include "ecs/core/IExitBattleHandler.h"
#include "engine/ecs/Entity.h"

namespace wendle {

/// One buff a skill's bullet, bounce or cast applies to a unit.
struct SkillBuffCreateInfo {
    /// What applied it.
    enum class From : int32_t { SkillBullet = 0, BouncesBullet = 1, SkillApply = 2 };
    eng::ecs::Entity source;  ///< the unit the buff comes from
    eng::ecs::Entity target;
    uint16_t sourceUniqueId = 0;
    int32_t skillId = 0;
    int32_t buffId = 0;  ///< buff row
    From from = From::SkillBullet;
};

/// The buff stage's first system. Its request lists are kept for the battle and emptied at the
/// end of every update and when the battle ends.
class BuffCreateSystem final : public BattleSystem, public IExitBattleHandler {
public:
    BuffCreateSystem() : BattleSystem(true) {}
    void OnExitBattle() override { __skillBuffCreateList.clear(); }

    [[nodiscard]] std::vector<SkillBuffCreateInfo>& SkillBuffCreateList() { return __skillBuffCreateList; }

protected:
    void OnCreate() override {
        BattleSystem::OnCreate();
        __skillBuffCreateList.reserve(64);
    }
    void Step() override { __skillBuffCreateList.clear(); }

private:
    std::vector<SkillBuffCreateInfo> __skillBuffCreateList;
};

}  // namespace wendle
