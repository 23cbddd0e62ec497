// Where skill objects (areas and traps left on the map) are asked for and made: requests are
// appended during the step and taken by the next update of the skill-object system, which also
// notices the objects that ended.
#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "battle/systems/BattleSystem.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/core/IExitBattleHandler.h"
#include "ecs/factory/Archetype.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/Recorder.h"
#include "engine/math/Vector2.h"

namespace eng::ecs {
class EntityManager;
class Query;
}  // namespace eng::ecs

namespace wendle {

class EntitySetter;
struct JCSkillObjectData;
struct ParticleEffectCreateInfo;

/// One skill object to make.
struct SkillObjCreateInfo {
    eng::Vector2 position;          ///< world point
    int32_t skillObj = 0;           ///< skill-object row
    bool isAttacker = false;        ///< side of the creator
    ATKAddition sourceAtkAddition;  ///< the creating hero's bonuses
    int32_t sourceAtk = 0;          ///< the hero's runtime attack
    int8_t arenaPathNum = 0;        ///< the hero's arena lane
    eng::ecs::Entity hero;          ///< the creating hero, or null
    int32_t superTrapId = 0;
    int32_t superTrapLv = 0;
    int32_t superWeaponFilter = 0;  ///< packed group filter of a super weapon
};

/// One living skill object made here.
struct TrapInfo {
    eng::ecs::Entity trap;    ///< the object
    eng::ecs::Entity owner;   ///< the creating hero, or null
    int32_t id = 0;           ///< its skill-object row
    uint16_t instanceId = 0;  ///< its unique id
};

/// Makes the requested skill objects. Its list is kept for the battle and emptied at the end of
/// every update, so requests made after it in a step are taken in the next step. A following
/// object of one row and hero is renewed instead of doubled while it lives.
class SkillObjectCreateSystem final : public BattleSystem, public IExitBattleHandler {
public:
    SkillObjectCreateSystem() : BattleSystem(true) {}
    ~SkillObjectCreateSystem() override;
    /// The running system; null when none exists.
    [[nodiscard]] static SkillObjectCreateSystem* Instance();
    void OnExitBattle() override;

    [[nodiscard]] std::vector<SkillObjCreateInfo>& SkillObjCreateList() { return createList; }
    /// The living objects made here, in creation order.
    [[nodiscard]] const std::vector<TrapInfo>& CreatedTrapList() const { return createdTrapList; }

    /// The first record of `trap`; false, index -1 and an empty record when there is none.
    bool FindByTrap(eng::ecs::Entity trap, TrapInfo& info, int& index) const;
    /// The first record of this owner and row; same failure result. `FindByOwer` (sic).
    bool FindByOwer(eng::ecs::Entity owner, int32_t id, TrapInfo& info, int& index) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Step() override;

private:
    void ReleaseEnded();
    void Create(const SkillObjCreateInfo& request, EntitySetter& setter);
    void CreateEffect(const JCSkillObjectData& row, eng::ecs::Entity object, eng::Vector2 position,
                      EntitySetter& setter);
    /// Logs a failed request once per kind of failure and row.
    void Refuse(int kind, int32_t row, const char* message);

    std::vector<SkillObjCreateInfo> createList;
    std::vector<TrapInfo> createdTrapList;
    eng::ecs::Query* endedQuery = nullptr;  // objects destroyed that still hold their parameters
    EntityArchetype fixedArchetype;
    EntityArchetype followArchetype;
    EntityArchetype superWeaponArchetype;
    std::set<std::pair<int, int32_t>> refused_;      // (kind, row) already logged in this battle
    eng::ecs::detail::RecorderLists recorderLists_;  // kept for their room
};

}  // namespace wendle
