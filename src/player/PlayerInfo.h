// A player as the client models it: named answers read from the account and player records at each call.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/OrderedMap.h"
#include "net/records/PlayerRecords.gen.h"

namespace wendle {

struct CJsonAccount;
struct CJsonAcademy;
struct CJsonBuilding;
struct CJsonHero;
struct CJsonHeroEquip;
struct CJsonHeroesCard;
struct CJsonHeroesShareLevel;
struct CJsonMapBuff;
struct CJsonMedal;
struct CJsonPlayedInfo;
struct CJsonPlayer;
struct CJsonQuest;
struct CJsonProps;
struct CJsonServer;
struct CJsonSlgAcademy;
struct CJsonSlgBuff;
struct CJsonSlgSoldier;
struct CJsonSuperTrap;
struct CJsonSuperWeapon;
struct CJsonTurrets;
struct CJsonUnit;
struct CJsonVar;
struct CJsonWeapon;
class TaskGroupData;

/// The kinds of views of another player (the `type` of the player-data request).
enum class EPlayerDataType : int32_t {
    PLAYER_DATA_VISIT = 2,
    PLAYER_DATA_MORE = 3,
    PLAYER_DATA_ZONE_ARENA = 4,
    PLAYER_DATA_ARENA = 5,
    PLAYER_DATA_POLISH_BLITZKRIEG = 6,
    PLAYER_DATA_UNITS_HEROES = 7,
    PLAYER_DATA_HERO_BATTLE = 10,
    PLAYER_DATA_ORES_WAR_GLOBAL = 11,
    PLAYER_DATA_GVG = 12,
    PLAYER_DATA_MAX = 13,
};

/// One player's model: the live own player, its separately parsed copy, another player or a
/// battle participant. It keeps no copy of its own: every answer reads the record field it names
/// when asked, and every setter writes that field, so a section replaced by a push changes every
/// answer at once. A getter answers 0, empty or false when its record or section is missing; a
/// setter then does nothing and never makes a section. Main thread only.
class PlayerInfo {
public:
    /// The change hook `NotifyChange` calls.
    using ChangeCallbackFn = std::function<void(PlayerInfo&)>;
    template <class K, class V>
    using RecordMap = eng::OrderedMap<K, std::shared_ptr<V>>;

    ChangeCallbackFn ChangeCallback;            ///< called by NotifyChange; empty by default
    std::shared_ptr<CJsonAccount> AccountData;  ///< the account; null before login and for other players
    std::shared_ptr<CJsonPlayer> PlayerData;    ///< the player record; null until one is attached
    float _UpdateInterval = 600;                ///< freshness limit of fetched views, seconds
    float _UpdateInterval2 = 5;                 ///< freshness limit of the views of kinds 4 to 6, seconds

    PlayerInfo();
    PlayerInfo(const PlayerInfo&) = delete;
    PlayerInfo& operator=(const PlayerInfo&) = delete;
    ~PlayerInfo();

    // ---- identity and progress
    [[nodiscard]] int64_t RegistTime() const;  ///< `user.timestamp` (sic)
    [[nodiscard]] int64_t PlayerId() const;    ///< `player_id`
    void SetPlayerId(int64_t v);
    [[nodiscard]] int64_t UserId() const;  ///< `user.id`
    void SetUserId(int64_t v);
    [[nodiscard]] std::string Puid() const;  ///< the account's platform user id
    [[nodiscard]] int32_t UserLv() const;    ///< `base2.level`
    void SetUserLv(int32_t v);
    /// `base2.name`; the decimal text of UserId without `base2`.
    [[nodiscard]] std::string UserName() const;
    void SetUserName(const std::string& v);
    [[nodiscard]] int64_t CurExp() const;  ///< `base2.exp`
    /// Progress within the current level, in whole percent times 0.01; 0 at the top level.
    [[nodiscard]] float CurExpPec() const;

    // ---- VIP
    /// `base2.vip2.level`; 0 without either. Inline: a panel refresh asks it of every factory.
    [[nodiscard]] int32_t CurVipLv() const {
        return PlayerData && PlayerData->base2 && PlayerData->base2->vip2 ? PlayerData->base2->vip2->level : 0;
    }
    void SetCurVipLv(int32_t v);
    [[nodiscard]] int64_t CurVipR1() const;
    void SetCurVipR1(int64_t v);
    [[nodiscard]] int64_t CurVipR2() const;
    void SetCurVipR2(int64_t v);
    [[nodiscard]] int32_t CurVipDay() const;
    void SetCurVipDay(int32_t v);
    /// The expiry time (server seconds, a time stamp) of the highest VIP level whose time is positive.
    [[nodiscard]] int64_t VipRemainingTime() const;
    /// The free speed-up seconds of the own VIP level (the VIP manager's answer).
    [[nodiscard]] int32_t GetVipFreeTime() const;

    // ---- alliance and chat
    [[nodiscard]] std::string UnionName() const;
    [[nodiscard]] int64_t UnionId() const;
    /// "u_f{0}" with `base2.union_icon`; an icon 0 is first stored as 1; "u_f1" without `base2`.
    [[nodiscard]] std::string UnionIcon() const;
    [[nodiscard]] bool IsInUnion() const { return UnionId() != 0; }
    [[nodiscard]] std::string WorldChatChannel() const;
    /// "chat_u_{id}" of the alliance, stored into `user.unionChatChannelId` when it differs;
    /// empty (the stored id untouched) outside an alliance.
    [[nodiscard]] std::string UnionChatChannel() const;
    [[nodiscard]] std::string CampaignChatChannel() const;
    [[nodiscard]] std::string SlgChatChannel() const;

    // ---- resources and currencies
    [[nodiscard]] int64_t R1() const;
    void SetR1(int64_t v);
    [[nodiscard]] int64_t R2() const;
    void SetR2(int64_t v);
    [[nodiscard]] int64_t R5() const;
    void SetR5(int64_t v);
    [[nodiscard]] int64_t R6() const;
    void SetR6(int64_t v);
    [[nodiscard]] int64_t R1Max() const;
    void SetR1Max(int64_t v);
    [[nodiscard]] int64_t R2Max() const;
    void SetR2Max(int64_t v);
    [[nodiscard]] int64_t R5Max() const;
    void SetR5Max(int64_t v);
    [[nodiscard]] int64_t R6Max() const;
    void SetR6Max(int64_t v);
    [[nodiscard]] int32_t ResCompress() const;
    [[nodiscard]] int32_t BaseExpansion() const;
    [[nodiscard]] int32_t WeaponScore() const;
    [[nodiscard]] int64_t Credits() const;
    void SetCredits(int64_t v);
    [[nodiscard]] int64_t Credits2() const;
    void SetCredits2(int64_t v);
    [[nodiscard]] int64_t TotalCredits() const { return Credits() + Credits2(); }
    [[nodiscard]] int32_t Ticket() const;
    void SetTicket(int32_t v);
    [[nodiscard]] int64_t Honor() const;
    [[nodiscard]] int64_t HeroHonor() const;
    [[nodiscard]] int64_t AttackVictory() const;
    [[nodiscard]] int64_t DefendVictory() const;
    /// Reinforcement troops sent; answers 0 (the record's totals are not exposed here).
    [[nodiscard]] int64_t JuanBing() const { return 0; }
    /// Reinforcement troops received; answers 0.
    [[nodiscard]] int64_t ShouBing() const { return 0; }
    [[nodiscard]] bool CompleteFirstPay() const;
    [[nodiscard]] int32_t BaseMapId() const;  ///< `base2.bgPic`, the home background
    [[nodiscard]] int32_t NextMapId() const { return BaseMapId() == 0 ? 1 : 0; }  ///< 1 while no background is chosen
    /// `base2.saveBattleDataTime[groupId]`; 0 without it.
    [[nodiscard]] int64_t GetDeployTime(int32_t groupId) const;
    /// `base2.building_attr[t]`; 0 without it.
    [[nodiscard]] int64_t GetBuildingAttribute(int32_t t) const;
    /// Calls ChangeCallback with this info when one is set.
    void NotifyChange();

    // ---- server variables (`time_vars`)
    /// The stored variable itself (later in-place updates show through it), or null.
    [[nodiscard]] std::shared_ptr<CJsonVar> GetVar(const std::string& varKey) const;
    [[nodiscard]] int32_t GetVarValue(const std::string& key, int32_t defaultValue) const;
    /// `values[index]`, 0 without that index; −1 without the record, the key or its `values`.
    [[nodiscard]] int32_t GetVarValues(const std::string& key, int32_t index) const;
    /// Sets `value` and `expire_time` of an existing variable.
    void SetVarValue(const std::string& key, int32_t value, int64_t et);
    /// Copies the record's values into the stored variable (the stored object stays), or stores
    /// the record itself under a new key.
    void SetVarValue(const std::string& key, const std::shared_ptr<CJsonVar>& value);
    /// The previous operation for every entry, in the map's order.
    void SetVarValue(const RecordMap<std::string, CJsonVar>* vars);
    void RemoveVar(const std::string& key);
    void RemoveVar(const std::vector<std::string>& keys);

    // ---- account and server state
    /// The account's server, one object refreshed from the account at each read; without an
    /// account the last one unchanged (null at first).
    [[nodiscard]] std::shared_ptr<CJsonServer> ServerInfo() const;
    void SetServerInfo(std::shared_ptr<CJsonServer> info) { _serverInfo = std::move(info); }
    /// The account's character on `serverId`, or null. On the current server with a level of 1
    /// or more, the entry's level is first set to UserLv.
    [[nodiscard]] std::shared_ptr<CJsonPlayedInfo> GetPlayedInfo(int32_t serverId) const;
    /// True while the estimated server time is below the current server's `block_expire` (sic).
    [[nodiscard]] bool IsBaned() const;
    /// True when the current server's character has a deregistration time above 0.
    [[nodiscard]] bool IsUnregister() const;
    [[nodiscard]] int64_t UnregisterEndTime() const;

    // ---- commander experience
    /// The number of leading thresholds at or below `exp`, never below 1.
    [[nodiscard]] static int32_t Exp2Lv(int64_t exp);
    /// The threshold at which level `lv` begins, the index clamped to the table.
    [[nodiscard]] static int64_t Lv2ExpBase(int32_t lv);
    /// Replaces the thresholds' contents with `datas` (nothing for an empty list) and marks them updated.
    static void UpdatePlayerExp(const std::vector<int64_t>& datas);
    [[nodiscard]] static bool PlayerExpUpdated();
    /// The thresholds in force (the built-in 60 until replaced).
    [[nodiscard]] static const std::vector<int64_t>& LvExps();

    // ---- owned records (the maps themselves; null without a player record)
    [[nodiscard]] RecordMap<int32_t, CJsonAcademy>* Academy() const;
    [[nodiscard]] RecordMap<int32_t, CJsonSlgAcademy>* SlgAcademy() const;
    [[nodiscard]] RecordMap<int64_t, CJsonBuilding>* Building() const;
    [[nodiscard]] RecordMap<int64_t, CJsonUnit>* Units() const;
    [[nodiscard]] RecordMap<int32_t, CJsonSlgSoldier>* Soldiers() const;
    [[nodiscard]] RecordMap<int64_t, CJsonSuperWeapon>* SuperWeapon() const;
    [[nodiscard]] RecordMap<int64_t, CJsonTurrets>* Turrets() const;
    [[nodiscard]] RecordMap<int64_t, CJsonSuperTrap>* Traps() const;
    [[nodiscard]] RecordMap<int64_t, CJsonHero>* Heroes() const;
    [[nodiscard]] RecordMap<int64_t, CJsonWeapon>* Weapon() const;
    [[nodiscard]] RecordMap<int64_t, CJsonHeroesCard>* HeroesCard() const;
    [[nodiscard]] RecordMap<int64_t, CJsonHeroesShareLevel>* HeroesShareLevel() const;
    [[nodiscard]] RecordMap<int32_t, CJsonMapBuff>* MapBuff() const;
    [[nodiscard]] RecordMap<int32_t, CJsonSlgBuff>* SlgBuffs() const;

    // Add or update: a null record is ignored; the record replaces or adds the entry of `id`.
    void AddOrUpdateAcademy(int32_t id, std::shared_ptr<CJsonAcademy> record);
    void AddOrUpdateSlgAcademy(int32_t id, std::shared_ptr<CJsonSlgAcademy> record);
    void AddOrUpdateBuilding(int64_t id, std::shared_ptr<CJsonBuilding> record);
    void AddOrUpdateUnit(int64_t id, std::shared_ptr<CJsonUnit> record);
    void AddOrUpdateSlgUnit(int32_t id, std::shared_ptr<CJsonSlgSoldier> record);
    void AddOrUpdateSuperWeapon(int64_t id, std::shared_ptr<CJsonSuperWeapon> record);
    void AddOrUpdateTurret(int64_t id, std::shared_ptr<CJsonTurrets> record);
    /// A new id is added; an existing one is replaced while the record builds or produces
    /// something, and removed otherwise (an empty trap slot disappears).
    void AddOrUpdateTrap(int64_t id, std::shared_ptr<CJsonSuperTrap> record);
    void AddOrUpdateHero(int64_t id, std::shared_ptr<CJsonHero> record);
    void AddOrUpdateMedal(int64_t id, std::shared_ptr<CJsonMedal> record);
    void AddOrUpdateHeroEquip(int64_t id, std::shared_ptr<CJsonHeroEquip> record);
    void AddOrUpdateWeapon(int64_t id, std::shared_ptr<CJsonWeapon> record);
    void AddOrUpdateHeroesCard(int64_t id, std::shared_ptr<CJsonHeroesCard> record);
    void AddOrUpdateHeroesShareLevel(int64_t id, std::shared_ptr<CJsonHeroesShareLevel> record);
    void AddOrUpdateMapBuff(int32_t id, std::shared_ptr<CJsonMapBuff> record);
    void AddOrUpdateSlgBuff(int32_t id, std::shared_ptr<CJsonSlgBuff> record);
    // Delete: removes the entry when present.
    void DeleteAcademy(int32_t id);
    void DeleteSlgAcademy(int32_t id);
    void DeleteBuilding(int64_t id);
    void DeleteUnit(int64_t id);
    void DeleteSlgUnit(int32_t id);
    void DeleteSuperWeapon(int64_t id);
    void DeleteHero(int64_t id);
    void DeleteMedal(int64_t id);
    void DeleteHeroEquip(int64_t id);
    void DeleteWeapon(int64_t id);
    void DeleteHeroesCard(int64_t id);
    void DeleteHeroesShareLevel(int64_t id);
    void DeleteMapBuff(int32_t id);
    void DeleteSlgBuff(int32_t id);
    [[nodiscard]] std::shared_ptr<CJsonUnit> GetCJsonUnit(int64_t id) const;
    [[nodiscard]] std::shared_ptr<CJsonSuperWeapon> GetSuperWeapon(int64_t id) const;
    // Items.
    [[nodiscard]] std::shared_ptr<CJsonProps> GetPropsData(int64_t id) const;
    /// A new list of the item ids; null without a record. Logs the count.
    [[nodiscard]] std::shared_ptr<std::vector<int64_t>> GetAllPropsIds() const;
    void AddPropsValue(const RecordMap<int64_t, CJsonProps>& values);
    void RemovePropsValue(const std::vector<int64_t>& ids);

    // Battle lists: new lists, null without a player record.
    template <class V>
    using RecordList = std::shared_ptr<std::vector<std::shared_ptr<V>>>;
    [[nodiscard]] RecordList<CJsonAcademy> GetAcademyListToBattle() const;
    [[nodiscard]] RecordList<CJsonBuilding> GetBuildingListToBattle() const;
    [[nodiscard]] RecordList<CJsonUnit> GetUnitListToBattle() const;
    [[nodiscard]] RecordList<CJsonSuperWeapon> SuperWeaponListToBattle() const;
    [[nodiscard]] RecordList<CJsonTurrets> GetTurretsListToBattle() const;
    [[nodiscard]] RecordList<CJsonSuperTrap> GetTrapListToBattle() const;
    [[nodiscard]] RecordList<CJsonHero> GetHeroListToBattle() const;
    [[nodiscard]] RecordList<CJsonWeapon> GetWeaponListToBattle() const;
    [[nodiscard]] RecordList<CJsonMedal> GetMedalListToBattle() const;
    [[nodiscard]] RecordList<CJsonHeroesCard> GetHeroesCardToBattle() const;

    // Battle counts: ready heroes (level 1+, not reviving, placed) and ready units (level 1+).
    [[nodiscard]] int32_t GetBattleUnitsCount() const;
    [[nodiscard]] int32_t GetBattleUInitsCountBandit(bool mine) const;  ///< (sic)
    [[nodiscard]] int32_t GetBattleUInitsCountRevenge() const;          ///< (sic)
    /// Ready heroes and units whose row group is in the current stage's limit of `type`.
    [[nodiscard]] int32_t GetBattleUInitsCountLimit(int32_t type) const;  ///< (sic)

    // ---- other players' views (fetched by the player manager)
    using TaskGroups = std::vector<std::shared_ptr<TaskGroupData>>;
    [[nodiscard]] float UpdateInterval() const { return _UpdateInterval; }
    /// The stored view of that kind; past its freshness limit a refresh is asked for this info's
    /// own id and the stored view (maybe stale, maybe null) is returned. `bUpdate` has no effect.
    [[nodiscard]] std::shared_ptr<CJsonPlayer> GetPlayerTypeData(EPlayerDataType pType, bool bUpdate = false);
    /// Stamps and stores a view; a more-details view also builds or updates the achievements.
    void UpdatePlayerTypeData(EPlayerDataType pType, const std::shared_ptr<CJsonPlayer>& p);
    /// The achievement groups of the more-details view; null until one arrived.
    [[nodiscard]] std::shared_ptr<TaskGroups> Achievements() const { return _achTasks; }
    /// A new list of this info's own quests of `group`, in map order.
    [[nodiscard]] std::vector<std::shared_ptr<CJsonQuest>> GetPlayerMissionData(int32_t group) const;

private:
    [[nodiscard]] static bool HeroReady(const CJsonHero& h);
    std::map<EPlayerDataType, std::shared_ptr<CJsonPlayer>> _playerTypeData;  ///< the views by kind
    std::shared_ptr<TaskGroups> _achTasks;                                    ///< from the more-details view
    mutable std::shared_ptr<CJsonServer> _serverInfo;  ///< the account's server, made on first read
};

}  // namespace wendle
