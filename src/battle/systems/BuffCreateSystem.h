// Where skills and bullets ask for buffs: requests are appended during the step and taken by the
// buff stage.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/systems/BattleSystem.h"
#include "ecs/battle/BattleSkill.gen.h"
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

/// One buff given by a riposte, a talent, a trap or a super weapon.
struct BuffCreateInfo {
    bool fromEnemy = false;
    int32_t buffId = 0;  ///< buff row
    int32_t fromKey = 0;
    BuffElement_From from = BuffElement_From::Skill;
    eng::ecs::Entity target;
    eng::ecs::Entity source;
    eng::ecs::Entity linkSourceHero;
    uint16_t targetUniqueId = 0;  ///< filled by the buff stage
    uint16_t sourceUniqueId = 0;  ///< filled by the buff stage
};

/// The buff stage's second system; requests appended in one step are taken in the next. Until
/// these buffs are made, a step's requests are dropped when it runs, so the list never outgrows
/// one step.
class BuffCreateSystem2 final : public BattleSystem, public IExitBattleHandler {
public:
    BuffCreateSystem2() : BattleSystem(true) {}
    void OnExitBattle() override { __buffCreateList.clear(); }

    [[nodiscard]] std::vector<BuffCreateInfo>& BuffCreateList() { return __buffCreateList; }

protected:
    void OnCreate() override {
        BattleSystem::OnCreate();
        __buffCreateList.reserve(64);
    }
    void Step() override { __buffCreateList.clear(); }

private:
    std::vector<BuffCreateInfo> __buffCreateList;
};

}  // namespace wendle
