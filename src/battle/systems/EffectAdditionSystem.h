// The battle's stat bonuses: where they come from (weapons, medals, rank, hero talents, books,
// equipment, hero bases and pillboxes), how they are removed, and the refresh of the units'
// stats from them at every step.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/systems/AdditionHelper.h"
#include "battle/systems/BattleSystem.h"
#include "battle/world/BattleTypes.h"
#include "config/ConfigEnums.gen.h"
#include "ecs/core/IEnterBattleHandler.h"
#include "ecs/core/IExitBattleHandler.h"
#include "engine/ecs/Entity.h"
#include "events/CEventOwner.h"

namespace eng::ecs {
class Query;
}

namespace wendle {

struct CJsonPlayer;

/// One unit to refresh at the next update. Two infos are the same when their entities are.
struct UnitAddtionRefeshInfo {  // (sic)
    eng::ecs::Entity entity;
    int32_t id = 0;  ///< item id
    int64_t instanceId = 0;
    ItemGroup group = ItemGroup::None;
    bool isAttacker = false;
    friend bool operator==(const UnitAddtionRefeshInfo& a, const UnitAddtionRefeshInfo& b) {  // (sic)
        return a.entity == b.entity;
    }
};

/// A medal talent waiting for its hero to be born.
struct MedalTalentInfo {
    int64_t instanceId = 0;  ///< the hero's instance id
    int32_t talentId = 0;
    int32_t talentLv = 0;
    bool isAttacker = false;
};

/// Owns every stat bonus of a battle and keeps the units' stats in line with them: a whole side
/// is refreshed when its side-wide bonuses changed, and each queued unit on its own. Runs every
/// step in the battle enter group; reached through `Instance()` while it exists.
class EffectAdditionSystem final : public BattleSystem,
                                   public IEnterBattleHandler,
                                   public IExitBattleHandler,
                                   public CEventOwner {
public:
    EffectAdditionSystem() : BattleSystem(true) {}
    ~EffectAdditionSystem() override;
    /// The made system; null when none exists.
    [[nodiscard]] static EffectAdditionSystem* Instance();

    /// Fills the battle's side-wide bonuses from both players' weapons, medals and rank.
    void OnEnterBattle(int mode) override;
    /// Forgets every bonus of the battle; the id counter starts again at 0.
    void OnExitBattle() override;

    /// Binds a new hero's bonuses, as the battle's mode allows.
    void OnHeroBorn(eng::ecs::Entity entity);
    /// Binds one talent at one level; nothing for talent or level 0.
    void BindTalent(TalentFrom from, eng::ecs::Entity entity, int32_t talentId, int32_t talentLv);
    /// One single bonus from an effect row, credited to `creater`; nothing for effect ids below 1
    /// or values of 0 or less.
    void BindHeroEffectAddition(eng::ecs::Entity creater, eng::ecs::Entity target, bool isAttacker, int64_t instanceId,
                                int32_t effectId, float addValue);
    /// Stores a single bonus for the unit (a new id, the unit as creator) and queues the unit.
    void AddSingleAddition(eng::ecs::Entity entity, Addition addition);
    /// The bonuses of a hero base (for the hero it holds) and of a pillbox (for its garrison).
    void OnHeroBaseCreate(eng::ecs::Entity building, int64_t instanceId, bool isAttacker);
    void OnPillboxCreate(eng::ecs::Entity building, int64_t instanceId, bool isAttacker);
    /// Remove the bonuses these units created. Hit points already added stay.
    void OnHeroDead(eng::ecs::Entity entity);
    void OnHeroBaseDestroy(eng::ecs::Entity entity, int64_t instanceId);
    void OnPillboxDestroy(eng::ecs::Entity building, int64_t instanceId);
    /// Queues a unit for refresh (once per entity). The id form looks the unit up among the
    /// defenders.
    void FillRefreshUnitList(eng::ecs::Entity entity, bool isAttacker);
    void FillRefreshUnitList(int64_t instanceId, bool isAttacker);
    /// The next bonus instance id (1 first in each battle).
    [[nodiscard]] int32_t NewAdditionInstanceId() { return ++additinoInstanceId; }  // (sic)

    [[nodiscard]] const GroupAdditionMap& GetGroupAdditionMap() const { return groupAdditionMap; }
    [[nodiscard]] const SingleAdditionMap& GetSingleAdditionMap() const { return singleAdditionMap; }
    /// The maps for a caller that edits them directly; each call counts as a change of them.
    [[nodiscard]] GroupAdditionMap& EditGroupAdditionMap() {
        ++additionsVersion_;
        return groupAdditionMap;
    }
    [[nodiscard]] SingleAdditionMap& EditSingleAdditionMap() {
        ++additionsVersion_;
        return singleAdditionMap;
    }
    /// Changes whenever a bonus is added to or removed from the group or the single map, so what
    /// was computed from them can be kept while it stays the same.
    [[nodiscard]] uint64_t AdditionsVersion() const { return additionsVersion_; }
    /// The units queued for the next refresh. (sic)
    [[nodiscard]] const std::vector<UnitAddtionRefeshInfo>& RefreshUnitList() const { return refreshUnitList; }
    [[nodiscard]] const std::vector<MedalTalentInfo>& HeroMedalTalentList() const { return heroMedalTalentList; }
    [[nodiscard]] bool AttackerGroupChanged() const { return attackerFunGroupAdditionChange; }
    [[nodiscard]] bool DefenderGroupChanged() const { return defenderFunGroupAdditionChange; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Step() override;

private:
    void Subscribe();
    void AddGroupAddition(bool isAttacker, const Addition& addition, eng::ecs::Entity creater);
    void AddWeapons(const CJsonPlayer* player, bool isAttacker);
    void AddMedals(const CJsonPlayer* player, bool isAttacker);
    void AddMilitaryRank(const CJsonPlayer* player, bool isAttacker);
    void OnHeroBornForTalent(eng::ecs::Entity entity, int64_t instanceId, bool isAttacker);
    void OnHeroBornForMedal(eng::ecs::Entity entity, int64_t instanceId, bool isAttacker);
    void OnHeroBornForEquipment(eng::ecs::Entity entity, int32_t configId, int64_t instanceId, bool isAttacker);
    void OnHeroBornForBook(eng::ecs::Entity entity, int64_t instanceId, bool isAttacker);
    void OnHeroBornForBuff(eng::ecs::Entity entity, int32_t configId, int64_t instanceId, bool isAttacker);
    void RemoveSingleBy(eng::ecs::Entity creater);
    void SetSideChanged(bool isAttacker);
    void Queue(const UnitAddtionRefeshInfo& info);  // (sic)
    void RefreshSide(bool isAttacker);
    void RefreshBuildings(eng::ecs::Query& query, bool aggressive);
    void RefreshUnit(const UnitAddtionRefeshInfo& info);  // (sic)
    [[nodiscard]] AdditionHelper Helper() { return {&groupAdditionMap, &singleAdditionMap, &additionHpMap}; }
    [[nodiscard]] EBattleGroupType WorldMode() const;

    GroupAdditionMap groupAdditionMap;
    SingleAdditionMap singleAdditionMap;
    AdditionHpMap additionHpMap;
    std::vector<UnitAddtionRefeshInfo> refreshUnitList;  // (sic)
    std::vector<MedalTalentInfo> heroMedalTalentList;
    std::vector<Addition> tempAdditions;
    bool attackerFunGroupAdditionChange = false;
    bool defenderFunGroupAdditionChange = false;
    int32_t additinoInstanceId = 0;  // (sic)
    uint64_t additionsVersion_ = 0;  // see AdditionsVersion
    EBattleGroupType battleMode = EBattleGroupType::None;
    eng::ecs::Query* attackerUnits_ = nullptr;
    eng::ecs::Query* defenderUnits_ = nullptr;
    eng::ecs::Query* attackerHeroes_ = nullptr;
    eng::ecs::Query* defenderHeroes_ = nullptr;
    eng::ecs::Query* defenderNormalBuildings_ = nullptr;
    eng::ecs::Query* defenderAggressiveBuildings_ = nullptr;
};

}  // namespace wendle
