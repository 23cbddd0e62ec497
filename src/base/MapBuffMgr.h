// The player's map buffs: the owned buffs from the login and the pushes, the questions "is a
// buff of this kind running", the effect of the running buffs on times, outputs and costs, and the
// buff-card request.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "base/MapBuffData.h"
#include "engine/core/Subscription.h"
#include "engine/json/OrderedMap.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "net/CSTcpMsg.h"

namespace wendle {

struct MsgRspLogin;
class LoginFanOut;

/// The five sums of `MapBuffMgr::AdditionCnt`, by calculate type.
struct MapBuffSums {
    int32_t a = 0;  ///< AddEarnings (P)
    int32_t b = 0;  ///< ValueOffset (F)
    int32_t c = 0;  ///< ReduceFuncTotalTime (S)
    int32_t d = 0;  ///< TimeGoesMultiple (M)
    int32_t n = 0;  ///< AddEarningsMultiple (E)
};

/// The formulas of the map buffs over given sums, single precision unless said, each result
/// truncated toward zero to its width (a value beyond the width saturates).
namespace MapBuffFormula {
/// max(0, (10000 - P) / 10000) / ((10000 + S) / 10000) x base - F.
[[nodiscard]] int32_t Time(int32_t base, const MapBuffSums& s);
/// M, or 1 when M is 0.
[[nodiscard]] int32_t Multiple(const MapBuffSums& s);
/// E, or 1 when E is 0.
[[nodiscard]] int32_t OutputMultiple(const MapBuffSums& s);
/// (base x (10000 + P) / 10000 + F) x (E, or 1), the product in integers.
[[nodiscard]] int32_t Earnings(int32_t base, const MapBuffSums& s);
/// base x (10000 + P) / 10000 + F, the product in integers.
[[nodiscard]] int32_t Settlement(int32_t base, const MapBuffSums& s);
/// base x (10000 + P) / 10000, the product in integers.
[[nodiscard]] int32_t Plunder(int32_t base, const MapBuffSums& s);
/// max(0, (10000 - P) / 10000) x base - F.
[[nodiscard]] int32_t Cost(int32_t base, const MapBuffSums& s);
/// The cost formula in single precision, truncated to 64 bits.
[[nodiscard]] int64_t Cost64(int64_t base, const MapBuffSums& s);
/// The factor of the cost formula widened to double and rounded to 6 decimals (ties to even);
/// factor x base - F in double, truncated to 64 bits.
[[nodiscard]] int64_t RoundedCost(int64_t base, const MapBuffSums& s);

/// Seconds left of a running task of `total` seconds that started at `begin`, runs since
/// `realBegin` and, with `buffStart`, passes `multiple` times as fast since that start:
/// max(0, realBegin - begin) counts as already passed.
[[nodiscard]] inline int32_t RemainingUnderMultiple(int32_t total, int64_t begin, int64_t realBegin, int64_t now,
                                                    std::optional<int64_t> buffStart, int32_t multiple) {
    // Inline: the building timers call it for every building of every frame. The record times are 32-bit quantities;
    // the sums are kept in 64 bits so that a wild record cannot wrap them, and the result is clamped back.
    const int64_t b = static_cast<int32_t>(begin);
    const int64_t rb = static_cast<int32_t>(realBegin);
    const int64_t n = static_cast<int32_t>(now);
    const int64_t credited = std::max<int64_t>(0, rb - b);
    int64_t elapsed = 0;
    if (buffStart) {
        const int64_t before = std::max<int64_t>(0, static_cast<int32_t>(*buffStart) - rb);
        elapsed = before + (n - rb - before) * multiple + credited;
    } else {
        elapsed = n - rb + credited;
    }
    const int64_t remaining = std::max<int64_t>(0, static_cast<int64_t>(total) - elapsed);
    return static_cast<int32_t>(std::min<int64_t>(remaining, std::numeric_limits<int32_t>::max()));
}
}  // namespace MapBuffFormula

/// The time multiple of one buff kind at one moment, with the start of its first running buff:
/// what the remaining time of every task of that kind needs, so that a walk over many tasks
/// asks the buffs and the clock once.
struct MapBuffTimeGoes {
    int64_t now = 0;                   ///< the server time it was taken at
    int32_t multiple = 1;              ///< the kind's time multiple (1 without a buff)
    std::optional<int64_t> buffStart;  ///< start of the first running multiple buff, if any
    /// Seconds left of a task of `total` seconds with the record's two start times.
    [[nodiscard]] int32_t Remaining(int32_t total, int64_t begin, int64_t realBegin) const {
        return MapBuffFormula::RemainingUnderMultiple(total, begin, realBegin, now, buffStart, multiple);
    }
};

/// The server times [from, until) between two changes of which owned buffs run.
struct MapBuffSteadySpan {
    int64_t from = std::numeric_limits<int64_t>::min();
    int64_t until = std::numeric_limits<int64_t>::max();
    [[nodiscard]] bool Holds(int64_t now) const { return now >= from && now < until; }
    /// No buff starts or ends at any time: no clock needs reading.
    [[nodiscard]] bool Forever() const {
        return from == std::numeric_limits<int64_t>::min() && until == std::numeric_limits<int64_t>::max();
    }
};

/// The mirror of the player's map buffs. Every buff kept has a config row; an expired buff stays
/// until the server deletes it, and every question filters by the server time of the moment.
class MapBuffMgr : public Singleton<MapBuffMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    using BuffList = std::vector<MapBuffType>;
    using OwnedMap = eng::OrderedMap<int32_t, std::shared_ptr<MapBuffData>>;

    MapBuffMgr();
    ~MapBuffMgr() override;

    void Initialize() override;
    void Uninitialize() override;

    // ---- life cycle
    /// Takes the config table and the login reply's `player.buffs`; fires nothing.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    /// Plugs `InitByLogin` into its step of the login hand-out, for as long as the handle lives.
    [[nodiscard]] static eng::Subscription PlugInto(LoginFanOut& steps);

    // ---- queries
    [[nodiscard]] std::shared_ptr<const JCNonCombatBuffData> GetNonCombatBuffConfig(int32_t id) const;
    [[nodiscard]] std::shared_ptr<MapBuffData> GetMapBuffData(int32_t buffId) const;
    [[nodiscard]] const OwnedMap& OwnerMapBuffs() const { return _ownerMapBuffs; }
    [[nodiscard]] bool IsBuffWorking(MapBuffType buffType, MapBuffArgsType argsType) const;
    [[nodiscard]] bool IsBuffWorking(MapBuffType buffType, std::span<const MapBuffArgsType> argsTypes) const;
    /// The first running buff (in the order the buffs arrived) of the kind and calculate type.
    [[nodiscard]] std::shared_ptr<MapBuffData> GetValidBuff(MapBuffType buffType, MapBuffArgsType argsType) const;
    [[nodiscard]] std::shared_ptr<MapBuffData> GetValidBuff(MapBuffType buffType,
                                                            std::span<const MapBuffArgsType> argsTypes) const;
    /// Like GetValidBuff, but a buff that starts later counts too: only time left is asked.
    [[nodiscard]] std::shared_ptr<MapBuffData> GetValidBuff1(MapBuffType buffType, MapBuffArgsType argsType) const;
    /// Every owned buff of the kind, running or not; null (not empty) when there is none.
    [[nodiscard]] std::shared_ptr<std::vector<std::shared_ptr<MapBuffData>>> GetBuffsByType(MapBuffType bType) const;
    /// The sums of the running buffs of the listed kinds, by calculate type (a kind listed twice
    /// counts twice); each addition truncated toward zero.
    void AdditionCnt(const BuffList& cntTypes, int32_t& a, int32_t& b, int32_t& c, int32_t& d, int32_t& n) const;
    [[nodiscard]] MapBuffSums AdditionCnt(const BuffList& cntTypes) const;

    // ---- effects
    [[nodiscard]] int32_t BuildingTotalTime(int32_t baseTime) const;
    [[nodiscard]] int32_t ResearchSoldierTime(int32_t baseTime) const;
    [[nodiscard]] int32_t ResearchTankPlaneTime(int32_t baseTime) const;
    [[nodiscard]] int32_t ResearchMineTime(int32_t baseTime) const;
    [[nodiscard]] int32_t ResearchTurretTime(int32_t baseTime) const;
    [[nodiscard]] int32_t SpawnSoldierTime(int32_t baseTime) const;
    [[nodiscard]] int32_t SpawnTankTime(int32_t baseTime) const;
    [[nodiscard]] int32_t SpawnPlaneTime(int32_t baseTime) const;
    [[nodiscard]] int32_t HeroReliveTotalTime(int32_t baseTime) const;
    [[nodiscard]] int32_t BuildingRepairTotalTime(int32_t baseTime) const;
    [[nodiscard]] int32_t BuildTimeGoes() const;
    [[nodiscard]] int32_t ResearchSoliderTimeGoes() const;  ///< (sic)
    [[nodiscard]] int32_t ResearchTankPlaneTimeGoes() const;
    [[nodiscard]] int32_t SpawnUnitTimeGoes() const;
    [[nodiscard]] int32_t MetalMore(int32_t baseValue) const;
    [[nodiscard]] int32_t OilMore(int32_t baseValue) const;
    [[nodiscard]] int32_t ResMultiple() const;
    [[nodiscard]] int32_t ArenaMeritIncreased(int32_t baseValue) const;
    [[nodiscard]] int32_t ArenaSettlementCal(int32_t baseValue) const;
    [[nodiscard]] int32_t HeroMoreExperience(int32_t baseValue) const;
    [[nodiscard]] int32_t PowerMore(int32_t baseValue) const;
    [[nodiscard]] int32_t BuildingLevelUpCost(int32_t baseValue) const;
    /// The rounded form: the factor rounded to 6 decimals in double.
    [[nodiscard]] int64_t BuildingLevelUpCost(int64_t baseValue) const;
    /// The sums `BuildingLevelUpCost` prices with, taken at the server time of now: one cost row
    /// has several resources, and `MapBuffFormula::RoundedCost` over these prices each of them
    /// without walking the buffs again.
    [[nodiscard]] MapBuffSums BuildingLevelUpCostSums() const;
    [[nodiscard]] int32_t SpawnUnitCost(int32_t baseValue) const;
    [[nodiscard]] int64_t SpawnUnitCost(int64_t baseValue) const;
    [[nodiscard]] int32_t PlunderMore(int32_t baseValue) const;

    /// The span of server time around `now` in which no owned buff starts or ends: every effect
    /// above reads the same within it while `HomeBaseRevision` holds.
    [[nodiscard]] MapBuffSteadySpan SteadyAround(int64_t now) const;

    /// Seconds left of a running task under the time multiple of buff kind `timeGoesType`
    /// (1 building, 2 infantry research, 3 tank and plane research, 4 unit production), from the
    /// two start times of its record; only a buff running now counts.
    [[nodiscard]] int32_t RemainingTime(MapBuffType timeGoesType, int32_t totalTime, int64_t begin,
                                        int64_t realBegin) const;
    /// The multiple and buff start that RemainingTime uses, taken at the server time of now.
    [[nodiscard]] MapBuffTimeGoes TimeGoesNow(MapBuffType timeGoesType) const;

    // ---- request
    /// "game.costBuffCard" with the card's item id, under a 5 s screen lock until the reply.
    void ReqCostBuffCard(int64_t itemId);
    void _OnRspCostBuffCard(const std::shared_ptr<CSTcpMsg>& msg);

private:
    void OnLogoutEvent();
    void OnUpdateMapBuff(const std::shared_ptr<eng::OrderedMap<int32_t, std::shared_ptr<CJsonMapBuff>>>& updateBuffs,
                         const std::shared_ptr<std::vector<int32_t>>& deleteBuff);
    /// Rebuilds `ownedKinds_` from the owned buffs; called after every change of them, before
    /// any event of the change fires.
    void Reindex();
    /// The first owned buff of the kind that `accept` takes.
    template <class Accept>
    [[nodiscard]] std::shared_ptr<MapBuffData> FirstOf(MapBuffType buffType, Accept accept) const;

    /// The number of sums `AdditionCnt` gives.
    static constexpr int32_t kSumCount = 5;
    /// The index of the sum a calculate type adds to (a, b, c, d, n: 0 to 4); -1 for none.
    [[nodiscard]] static int32_t SumIndex(int32_t calculate);
    /// The sums of the running buffs whose kind is in the bit set `kinds` (bit k: kind k).
    [[nodiscard]] MapBuffSums SumsOf(uint32_t kinds) const;
    /// The sums of a list that is no bit set (a kind listed twice, or one outside 0 to 31).
    [[nodiscard]] MapBuffSums SumsOf(const BuffList& cntTypes) const;

    /// What the sums read of one owned buff's row, kept beside it so that the walk over the
    /// buffs stays in one array (a stored buff's row never changes).
    struct OwnedKind {
        int32_t type = 0;                   ///< `buff_type`
        uint32_t kindBit = 0;               ///< 1 << `buff_type` for a kind within 0 to 31, else 0
        int32_t sum = -1;                   ///< `SumIndex` of `buff_args[0]` (0 without it)
        float value = 0.0f;                 ///< `buff_args[1]`, 0 without it
        const MapBuffData* buff = nullptr;  ///< the owned buff, for its live record
    };

    bool _loginFinish = false;
    std::vector<OwnedKind> ownedKinds_;  // in the order of _ownerMapBuffs
    std::map<int32_t, std::shared_ptr<const JCNonCombatBuffData>> _localMapBuffCfg;
    OwnedMap _ownerMapBuffs;
    BuffList _buildTotalTime;
    BuffList _researchSoldierTime;
    BuffList _researchTankPlaneTime;
    BuffList _researchMineTime;
    BuffList _researchTurretTime;
    BuffList _spawnSoldierTime;
    BuffList _spawnTankTime;
    BuffList _spawnPlaneTime;
    BuffList _heroReliveTotalTime;
    BuffList _buildingRepairTotalTime;
    BuffList _buildTimeGoes;
    BuffList _researchSoliderTimeGoes;  // (sic)
    BuffList _researchTankPlaneTimeGoes;
    BuffList _spawnUnitTimeGoes;
    BuffList _metalMore;
    BuffList _oilMore;
    BuffList _resMultiple;
    BuffList _arenaMeritIncreased;
    BuffList _arenaSettlement;
    BuffList _heroMoreExperience;
    BuffList _powerMore;
    BuffList _buildingLevelUpCost;
    BuffList _spawnUnitCost;
    BuffList _plunderMore;
};

}  // namespace wendle
