// Hero talents fired by hits, injuries and deaths: the damage and death stages record them during
// a step, and the talent stage of the next step takes them.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/systems/BattleSystem.h"
#include "config/battle/BattleInfluence.gen.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "engine/ecs/Entity.h"
#include "engine/math/Vector2.h"

namespace wendle {

/// One talent that fired.
struct TalentTriggerInfo {
    uint16_t sourceUniqueId = 0;  ///< the hero's unique id
    eng::ecs::Entity target;      ///< the unit the talent acts on
    eng::ecs::Entity source;
    eng::Vector2 centerIso;   ///< the hero's position, isometric
    bool isAttacker = false;  ///< the hero's side
    ItemToLandAir toLandAir{};
    bool targetIsAir = false;
    TalentBuffType type{};
    TalentFrom from{};
    Float3 talentBuffArgs;  ///< the talent's values
    int32_t eftId = 0;      ///< effect shown when it acts
    int32_t atk = 0;        ///< the hero's attack
    ATKAddition atkAddition;
};

/// Owns the fired talents. Until the talents act, a step's records are dropped when this system
/// runs again, so the list never outgrows one step.
class HeroTalentSystem final : public BattleSystem {
public:
    HeroTalentSystem() : BattleSystem(false) {}

    [[nodiscard]] std::vector<TalentTriggerInfo>& TalentTriggerList() { return talentTriggerList; }

protected:
    void OnCreate() override {
        BattleSystem::OnCreate();
        talentTriggerList.reserve(64);
    }
    void Step() override { talentTriggerList.clear(); }

private:
    std::vector<TalentTriggerInfo> talentTriggerList;
};

}  // namespace wendle
