// The summon skills: a ready summon skill puts its units on the field, a special one once more
// where its hero fell, and each summoner's living summons are kept to its limit.
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "battle/systems/BattleSystem.h"
#include "ecs/core/IExitBattleHandler.h"
#include "engine/ecs/Entity.h"
#include "engine/math/Vector2.h"

namespace eng::ecs {
class EntityManager;
class Query;
}  // namespace eng::ecs

namespace wendle {

/// One summon order.
struct SummonCreateInfo {
    int32_t unitType = 0;     ///< unit config id to create
    int32_t unitLevel = 0;    ///< its level
    int32_t count = 0;        ///< how many
    bool isAttacker = false;  ///< side
    eng::Vector2 bron;        ///< (sic) the spawn point, world coordinates
    int64_t instanceId = 0;   ///< the summoner's instance id: the limit's key
    int32_t uid = 0;          ///< sort key
    int32_t max = 0;          ///< most living summons of this summoner and side; 0: no limit
    int32_t pathNum = 0;      ///< hero-arena lane

    /// Negative, 0 or positive: ascending by `uid`.
    [[nodiscard]] int32_t CompareTo(const SummonCreateInfo& other) const;
};

/// Whose summons a limit counts.
struct SummonerKey {
    int64_t instanceId = 0;
    bool isAttacker = false;

    friend auto operator<=>(const SummonerKey&, const SummonerKey&) = default;
};

/// Runs the summon skills while the battle is fighting: keeps each skill's hero position, turns
/// ready skills and fallen special summoners into orders, and carries the orders out in `uid`
/// order (equal keys keep the order they were made in). Each unit costs two draws of the shared
/// random stream, in every mode. A summon skill whose hero is gone loses its summon component in
/// any phase, so it summons at most once after the death and its entity is freed.
class SkillSummonSystem final : public BattleSystem, public IExitBattleHandler {
public:
    SkillSummonSystem() : BattleSystem(false) {}
    void OnExitBattle() override;

    /// Whether `info` may be carried out. `maxLimit` says whether the units made are to be
    /// recorded in `cache`, the summoner's list (null when there is no limit). The summoner's
    /// units without hit points are forgotten first, from the last to the first.
    bool CheckSummonLimit(const SummonCreateInfo& info, bool& maxLimit, std::vector<eng::ecs::Entity>*& cache);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Step() override;

private:
    void PositionSyncJob();
    void SummonJobOnTrigger();
    void SummonJobOnDeath(const std::vector<eng::ecs::Entity>& dead);
    void RemoveSummonType(const std::vector<eng::ecs::Entity>& dead);
    void SummonCreateListSortJob();
    void CreateOrders();
    /// One summoned unit at the point its order and the two draws give; null when it cannot be made.
    eng::ecs::Entity CreateUnit(const SummonCreateInfo& order, bool arena);
    /// Logs a unit config id that cannot be summoned, once per battle.
    void Refuse(int32_t unitType, const char* why);

    eng::ecs::Query* skillSyncQuery = nullptr;
    eng::ecs::Query* skillTriggerQuery = nullptr;
    eng::ecs::Query* heroDeadQuery = nullptr;
    std::map<SummonerKey, std::vector<eng::ecs::Entity>> summonList;
    std::vector<SummonCreateInfo> createList;  // the orders of one step
    std::set<int32_t> refused_;                // unit ids already logged in this battle
};

}  // namespace wendle
