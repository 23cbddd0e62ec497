// The battle phase as the talents see it: the hero-arena heroes start when the fight begins, and
// in every fighting step each unit fires its phase talents once, as buffs on itself and on every
// hero of its side.
#pragma once

#include <vector>

#include "battle/systems/BattleSystem.h"
#include "battle/systems/BuffCreateSystem.h"
#include "battle/world/BattleTypes.h"
#include "ecs/core/IEnterBattleHandler.h"
#include "ecs/core/IExitBattleHandler.h"
#include "engine/ecs/Entity.h"
#include "events/CEventOwner.h"

namespace eng::ecs {
class EntityManager;
class Query;
}  // namespace eng::ecs

namespace wendle {

/// A talent buff for every hero of the source's side (the source included); `createBuff` has no
/// target yet.
struct TeamBuffInfo {
    TalentBuffCreateInfo createBuff;
    eng::ecs::Entity source;  ///< the hero whose talent made it
};

class BattlePhaseHandleSystem final : public BattleSystem,
                                      public IEnterBattleHandler,
                                      public IExitBattleHandler,
                                      public CEventOwner {
public:
    BattlePhaseHandleSystem() : BattleSystem(false) {}
    ~BattlePhaseHandleSystem() override;
    /// The made system; null when none exists.
    [[nodiscard]] static BattlePhaseHandleSystem* Instance();

    void OnEnterBattle(int mode) override;
    void OnExitBattle() override;
    [[nodiscard]] BattlePhase Phase() const { return phase; }

    /// The phase talents of `unit` (its records triggered by the battle phase, kinds 23 to 31):
    /// personal buffs to `buffs`, team buffs to `teamBuffs`.
    static void CollectPhaseTalents(const eng::ecs::EntityManager& em, eng::ecs::Entity unit,
                                    std::vector<TalentBuffCreateInfo>& buffs, std::vector<TeamBuffInfo>& teamBuffs);

protected:
    void OnCreate() override;
    void Step() override;

private:
    EBattleGroupType mode = EBattleGroupType::None;
    BattlePhase phase = BattlePhase::Exit;
    bool arenaStartTrigger = false;
    std::vector<TeamBuffInfo> teamBuffList;
    std::vector<eng::ecs::Entity> __units;
    std::vector<eng::ecs::Entity> __heroes;
    eng::ecs::Query* __arenaHeroQuery = nullptr;
    eng::ecs::Query* __talentTriggerQuery = nullptr;
    eng::ecs::Query* __defenderHeroQuery = nullptr;
    eng::ecs::Query* __attackerHeroQuery = nullptr;
};

}  // namespace wendle
