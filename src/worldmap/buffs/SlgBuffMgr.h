// The player's world-map buffs: the owned copy kept from the login and the pushes, the sums and
// look-ups by effect type, the city buff groups, the item-use request, and the values that march,
// army and production screens derive from the sums.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/json/OrderedMap.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "heroes/SlgBuffData.h"
#include "net/CSTcpMsg.h"
#include "worldmap/buffs/SlgCityBuffGroupData.h"

namespace wendle {

struct CityInfo;
class HeroData;
class LoginFanOut;
struct CJsonSlgBuff;
struct JCSlgEffect;
struct JCSlgEffectData;
struct MsgRspLogin;

/// The owned buffs by the server's key. Sums are never cached: every question walks the buffs and
/// checks their times afresh, so a buff that ran out stops counting although no event said so.
class SlgBuffMgr : public Singleton<SlgBuffMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    using OwnedMap = eng::OrderedMap<int32_t, std::shared_ptr<SlgBuffData>>;
    using CityBuffList = std::vector<std::shared_ptr<SlgCityBuffGroupData>>;
    /// The heroes chosen for a march; null entries are skipped.
    using HeroList = std::span<const std::shared_ptr<HeroData>>;
    /// Summed effect values by effect id, in the order the ids were first met.
    using EffectTotals = eng::OrderedMap<int32_t, int32_t>;

    /// Subscribes the logout and buff-push handlers.
    void Initialize() override;
    void Uninitialize() override;

    /// Fills the owned buffs from the login reply and opens the manager to pushes; fires nothing.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    /// Plugs `InitByLogin` into its step of the login hand-out, for as long as the handle lives.
    [[nodiscard]] static eng::Subscription PlugInto(LoginFanOut& steps);
    /// Makes the buff records find their effect rows through this manager.
    static void InstallPort();

    // ---- owned buffs ----
    [[nodiscard]] const OwnedMap& OwnerBuffs() const { return _ownerBuffs; }
    /// The sum of the values of the valid owned buffs of the effect type (cut to the int32 range).
    [[nodiscard]] int32_t GetBuffValueByType(int32_t type) const;
    /// The valid owned buffs of the effect type, in the order they arrived.
    [[nodiscard]] std::vector<std::shared_ptr<SlgBuffData>> GetBuffDataByType(int32_t type) const;
    /// The first valid owned buff of the effect type that a city buff group granted (source 10001
    /// or more); null when none.
    [[nodiscard]] std::shared_ptr<SlgBuffData> GetSingleBuffDataByType(int32_t type) const;
    /// The effect row numbered `id`; null without the row or the table.
    [[nodiscard]] std::shared_ptr<const JCSlgEffectData> GetSlgConfigData(int32_t id);
    /// Empties the owned buffs.
    void ClearCache() { _ownerBuffs.clear(); }

    /// Whether the city's protection shield (state 1) is up.
    [[nodiscard]] static bool GetProtectShield(const CityInfo& city);

    // ---- city buff groups ----
    /// The groups of one list of the city buff screen, built at the first call for the type and
    /// the same list from then on; empty for a type that is neither list.
    [[nodiscard]] const CityBuffList& GetCityBuffByType(ECityBuffType type);

    // ---- item use ----
    /// "game.useProp" under a 5 s screen lock. `callback` (kept until the next use) sees every
    /// reply that arrives, before its code is looked at.
    void ReqUseProp(int32_t itemId, int32_t number, bool buy, std::shared_ptr<std::vector<int64_t>> args,
                    CSTcpMsg::Callback callback);

    // ---- plain sums ----
    [[nodiscard]] int32_t COLLECT_SPEED() const { return GetBuffValueByType(3); }
    [[nodiscard]] int32_t POP_NUM() const { return GetBuffValueByType(204); }
    [[nodiscard]] int32_t POP_PCT() const { return GetBuffValueByType(205); }
    [[nodiscard]] int32_t SLDR_PROD_NUM() const { return GetBuffValueByType(216); }
    [[nodiscard]] int32_t SLDR_WOUND_NUM() const { return GetBuffValueByType(218); }
    [[nodiscard]] int32_t ALL_ATK_ADD() const { return GetBuffValueByType(7); }
    [[nodiscard]] int32_t TANK_ATK_ADD() const { return GetBuffValueByType(8); }
    [[nodiscard]] int32_t INFA_ATK_ADD() const { return GetBuffValueByType(9); }
    [[nodiscard]] int32_t AIR_ATK_ADD() const { return GetBuffValueByType(10); }
    [[nodiscard]] int32_t SPEC_ALL_ATK_ADD() const { return GetBuffValueByType(11); }
    [[nodiscard]] int32_t SPEC_TANK_ATK_ADD() const { return GetBuffValueByType(12); }
    [[nodiscard]] int32_t SPEC_INFA_ATK_ADD() const { return GetBuffValueByType(13); }
    [[nodiscard]] int32_t SPEC_AIR_ATK_ADD() const { return GetBuffValueByType(14); }
    [[nodiscard]] int32_t ALL_DEF_ADD() const { return GetBuffValueByType(19); }
    [[nodiscard]] int32_t TANK_DEF_ADD() const { return GetBuffValueByType(20); }
    [[nodiscard]] int32_t INFA_DEF_ADD() const { return GetBuffValueByType(21); }
    [[nodiscard]] int32_t AIR_DEF_ADD() const { return GetBuffValueByType(22); }
    [[nodiscard]] int32_t SPEC_ALL_DEF_ADD() const { return GetBuffValueByType(23); }
    [[nodiscard]] int32_t SPEC_TANK_DEF_ADD() const { return GetBuffValueByType(24); }
    [[nodiscard]] int32_t SPEC_INFA_DEF_ADD() const { return GetBuffValueByType(25); }
    [[nodiscard]] int32_t SPEC_AIR_DEF_ADD() const { return GetBuffValueByType(26); }
    [[nodiscard]] int32_t ALL_PEN_ADD() const { return GetBuffValueByType(31); }
    [[nodiscard]] int32_t TANK_PEN_ADD() const { return GetBuffValueByType(32); }
    [[nodiscard]] int32_t INFA_PEN_ADD() const { return GetBuffValueByType(33); }
    [[nodiscard]] int32_t AIR_PEN_ADD() const { return GetBuffValueByType(34); }
    [[nodiscard]] int32_t SPEC_ALL_PEN_ADD() const { return GetBuffValueByType(35); }
    [[nodiscard]] int32_t SPEC_TANK_PEN_ADD() const { return GetBuffValueByType(36); }
    [[nodiscard]] int32_t SPEC_INFA_PEN_ADD() const { return GetBuffValueByType(37); }
    [[nodiscard]] int32_t SPEC_AIR_PEN_ADD() const { return GetBuffValueByType(38); }
    [[nodiscard]] int32_t ALL_HP_ADD() const { return GetBuffValueByType(43); }
    [[nodiscard]] int32_t TANK_HP_ADD() const { return GetBuffValueByType(44); }
    [[nodiscard]] int32_t INFA_HP_ADD() const { return GetBuffValueByType(45); }
    [[nodiscard]] int32_t AIR_HP_ADD() const { return GetBuffValueByType(46); }
    [[nodiscard]] int32_t SPEC_ALL_HP_ADD() const { return GetBuffValueByType(47); }
    [[nodiscard]] int32_t SPEC_TANK_HP_ADD() const { return GetBuffValueByType(48); }
    [[nodiscard]] int32_t SPEC_INFA_HP_ADD() const { return GetBuffValueByType(49); }
    [[nodiscard]] int32_t SPEC_AIR_HP_ADD() const { return GetBuffValueByType(50); }
    /// The combined gathering ratios of resource types 1 and 2.
    [[nodiscard]] int32_t COLLECT_YOU_SPEED_Value() const;
    [[nodiscard]] int32_t COLLECT_LI_SPEED_Value() const;

    // ---- derived values (single precision in the written order, cut toward zero) ----
    // A ratio that leaves a divisor of 0 or less makes a duration of INT32_MAX seconds and a
    // gathering speed of 0, instead of a division by zero or a sign flip.
    [[nodiscard]] int32_t MILI_ACTION_ADD(int32_t base) const;
    [[nodiscard]] int32_t MILI_ACTION_COST(int32_t base) const;
    /// Seconds for a straight march of `distance` grid cells without buffs.
    [[nodiscard]] static int32_t DistanceToTime(float distance);
    [[nodiscard]] int32_t MILI_SPEED(int32_t base, bool inKingArea) const;
    [[nodiscard]] int32_t ActualMarchTime(float distance, bool inKingArea) const;
    [[nodiscard]] static int32_t DistanceToReconTime(float distance);
    [[nodiscard]] int32_t RECON_SPEED(int32_t base) const;
    [[nodiscard]] int32_t ActualMarchDetecTime(float distance) const;  ///< (sic)
    /// Gathering speed of a tile of resource type 1 (YOU) or 2 (LI) with base speed `base`.
    [[nodiscard]] int32_t COLLECT_YOU_SPEED(int32_t base) const;
    [[nodiscard]] int32_t COLLECT_LI_SPEED(int32_t base) const;
    [[nodiscard]] int32_t ActualCapacity(int32_t capacity) const;
    /// Soldiers the heroes add to their march (their effect 202).
    [[nodiscard]] static int32_t HERO_POP_NUM(HeroList heroes);
    [[nodiscard]] int32_t ActualSoldierCntLimit(HeroList heroes) const;
    /// Every effect of the heroes, summed by effect id.
    [[nodiscard]] static EffectTotals HERO_ALL_BUFF_KEY_VALUE(HeroList heroes);
    /// The heroes' effects (all but 202) of the heroes who lead `unitType`.
    [[nodiscard]] static int32_t HeroFightAdd(int32_t unitType, HeroList heroes);
    /// The 8 all-type fight keys plus the 8 keys of `unitType` (1 tank, 2 infantry, 3 aircraft).
    [[nodiscard]] int32_t OtherFightAddCnt(int32_t unitType) const;
    [[nodiscard]] int32_t ActualSoldierTypeFightCnt(int32_t unitType, int32_t base, int32_t count,
                                                    HeroList heroes) const;
    [[nodiscard]] int32_t TECH_DEV_COST_PCT(int32_t base) const;
    [[nodiscard]] int32_t SLDR_PROD_COST_PCT(int32_t base) const;
    [[nodiscard]] int32_t SLDR_REMAKE_COST_PCT(int32_t base) const;
    [[nodiscard]] int32_t SLDR_INJR_COST_PCT(int32_t base) const;
    [[nodiscard]] int32_t TECH_DEV(int32_t base) const;
    [[nodiscard]] int32_t SOLDIER_PROD(int32_t base) const;
    [[nodiscard]] int32_t SLDR_REMAKE(int32_t base) const;
    [[nodiscard]] int32_t SLDR_INJR_SPD(int32_t base) const;
    [[nodiscard]] int32_t SLDR_PROD_PCT(int32_t base) const;
    /// Soldiers one training batch of the owned building makes (0 for a building not owned or
    /// without config row, and never negative).
    [[nodiscard]] int32_t ActualSlgTrainLimit(int64_t buildingId) const;
    [[nodiscard]] int32_t ActualSlgTrainLimit(int32_t base) const;
    [[nodiscard]] int32_t SLDR_WOUND_PCT(int32_t base) const;

private:
    friend class Singleton<SlgBuffMgr>;
    SlgBuffMgr() = default;
    ~SlgBuffMgr() override;

    void OnLogoutEvent();
    void OnUpdateSlgBuff(const std::shared_ptr<eng::OrderedMap<int32_t, std::shared_ptr<CJsonSlgBuff>>>& updateBuff,
                         const std::shared_ptr<std::vector<int32_t>>& deleteBuff);
    void OnUsePropCallback(const std::shared_ptr<CSTcpMsg>& msg);
    /// The sum of the valid owned buffs of each listed type, read against one clock reading.
    [[nodiscard]] int32_t SumOfTypes(std::span<const int32_t> types) const;
    /// trunc(base / (1 + v(type) / 10000)); INT32_MAX when the divisor is 0 or less.
    [[nodiscard]] int32_t SpeedUp(int32_t type, int32_t base) const;
    /// trunc((1 - v(type) / 10000) × base).
    [[nodiscard]] int32_t Discount(int32_t type, int32_t base) const;

    OwnedMap _ownerBuffs;
    std::map<int32_t, CityBuffList> _cityBuffs;
    std::shared_ptr<const JCSlgEffect> _cfg;
    bool _loginFinish = false;
    CSTcpMsg::Callback _usePropCallback;
};

}  // namespace wendle
