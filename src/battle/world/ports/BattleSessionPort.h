// What the battle asks of the battle session: its phase, the phase requests, the periodic work,
// the input log, the look-ups over the two players, the notifications, the placements, and what
// the session reads and shows for it of the game around the battle.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/world/BattleTypes.h"
#include "engine/ecs/Entity.h"
#include "engine/math/Vector2.h"

namespace wendle {

class HeroData;
struct BattleUnitHpEvent;
struct JCAreaSeasonData;
struct JCPVEDefenseData;
struct MsgReqBattleMultiInput_Data;

/// How a battle's pop-up line is shown.
enum class BattleTipStyle : uint8_t {
    Warning,  ///< a warning line
    Error,    ///< an error line
};

/// Which of a side's fighters are gone, as the battle's end check finds them.
struct UnitDieoutState {
    bool noLandUnits = false;             ///< no land unit left
    bool noAirUnits = false;              ///< no air unit left
    bool noControllableAirUnits = false;  ///< no air unit the player commands left

    /// The end check's bit form: bit 0 the land army, bit 8 the air force, bit 16 the
    /// controllable air force.
    [[nodiscard]] static constexpr UnitDieoutState FromBits(int state) {
        return {(state & (1 << 0)) != 0, (state & (1 << 8)) != 0, (state & (1 << 16)) != 0};
    }
};

/// The battle session as the battle code sees it. The session fills it at start-up; without one
/// the battle runs on its own and every call is dropped (look-ups answer their defaults).
class BattleSessionPort {
public:
    virtual ~BattleSessionPort() = default;

    // ---- phases ----
    /// The session's current phase (`BattleMgr.CurrentPhase`).
    [[nodiscard]] virtual BattlePhase CurrentPhase() const = 0;
    /// The current battle's mode.
    [[nodiscard]] virtual EBattleGroupType BattleMode() const = 0;
    /// The current mode is a defense mode (`BattleMgr.IsDefenseMode`: 51, 52 or 20005).
    [[nodiscard]] bool IsDefenseMode() const { return BattleModeExtension::IsDefense(BattleMode()); }
    /// The current mode is a boss mode (`BattleMgr.IsBossMode`: 53 or 20012).
    [[nodiscard]] bool IsBossMode() const {
        return BattleMode() == EBattleGroupType::CampaignBoss || BattleMode() == EBattleGroupType::BattleGroupBoss;
    }
    /// Server modes send the ready request; offline modes simulate `Observe`; 0 and 9999 nothing.
    virtual void ReqBeReady() = 0;
    /// Offline modes record the phase and queue the phase-change event into the battle.
    virtual void SimulatePhaseChange(BattlePhase phase) = 0;
    /// Asks to finish the battle, first removing the attacker units in the retreat area when asked.
    virtual void ReqBeFinish(bool tryKillUnitsInRetreatArea) = 0;
    /// The session's work of each logic step (hit-point reports, a pending finish).
    virtual void Tick() = 0;
    /// Starts the running replay again from its record; nothing outside a replay.
    virtual void Replayback() {}
    /// Appends an input (`kind`, its JSON `data`) at `frameCount` to the replay record.
    virtual void PushInput(std::string_view kind, std::string_view data, int frameCount) = 0;
    /// The player may command units now (`BattleMgr.IsCanContrl`).
    [[nodiscard]] virtual bool IsCanContrl() const = 0;

    // ---- look-ups over the two players ----
    [[nodiscard]] virtual bool CheckInstanceIDValid(int64_t instanceId, bool isAttacker, int itemType) const = 0;
    [[nodiscard]] virtual int64_t GetInstanceId(bool isAttacker, int unitType, int index) const = 0;
    /// The hero's star; 1 for an unknown hero or instance id 0.
    [[nodiscard]] virtual int GetHeroStar(int64_t instanceId, bool isAttacker) const = 0;
    /// The hero has a spare-talent list; false for an unknown hero.
    [[nodiscard]] virtual bool GetHeroIsUnlockSecondTalent(int64_t instanceId, bool isAttacker) const = 0;
    /// The hero's skill level; 1 for an unknown hero.
    [[nodiscard]] virtual int GetHeroSkillLv(int64_t instanceId, bool isAttacker) const = 0;
    /// The weapon's level; -1 when absent.
    [[nodiscard]] virtual int GetSuperWeaponLv(bool isAttacker, int weaponType) const = 0;
    /// The defender building's hit points; -1 when absent.
    [[nodiscard]] virtual int64_t GetEnemyBuildingHp(int64_t instanceId) const = 0;
    [[nodiscard]] virtual bool CheckMineFill(int64_t instanceId) const = 0;
    /// The battle's end should report the attacker units standing in the retreat area as dead.
    [[nodiscard]] virtual bool NeedCheckAttackerUnitsOutRetreatArea() const { return false; }
    /// The attacker units standing in the retreat area, in the session's order.
    [[nodiscard]] virtual std::vector<eng::ecs::Entity> GetAttackerUnitsInRetreatArea() const { return {}; }
    /// The point of the pillbox that garrisons the defender unit, when one does.
    [[nodiscard]] virtual bool TryGetPillboxPosition(int64_t instanceId, eng::Vector2& position) const {
        (void)instanceId, (void)position;
        return false;
    }
    /// The units a pillbox holds (instance ids, in the record's order) and its level; false when
    /// it holds none.
    [[nodiscard]] virtual bool GetPillboxUnitInfo(int64_t instanceId, bool isAttacker, std::vector<int64_t>& units,
                                                  int32_t& level) const {
        (void)instanceId, (void)isAttacker;
        units.clear();
        level = 0;
        return false;
    }
    /// The hero a hero base holds (its instance id and battle entity) and the base's level; false
    /// when it holds no hero on the field.
    [[nodiscard]] virtual bool GetHeroBaseInfo(int64_t instanceId, bool isAttacker, int64_t& heroId,
                                               eng::ecs::Entity& hero, int32_t& baseLv) const {
        (void)instanceId, (void)isAttacker;
        heroId = 0;
        hero = eng::ecs::Entity::Null();
        baseLv = 0;
        return false;
    }

    // ---- notifications ----
    /// A unit of `isAttacker`'s side died.
    virtual void OnUnitDead(int64_t instanceId, bool isAttacker, int configId) = 0;
    /// A defender building was destroyed.
    virtual void OnBuildingDestroy(int64_t instanceId) = 0;
    /// Some card of the player still has placements left (`BattleMgr.CanPlaceUnit`).
    [[nodiscard]] virtual bool CanPlaceUnit() const { return false; }
    /// The attacker's forces died out: bit 0 the land army, bit 8 the air force, bit 16 the
    /// controllable air force; `heroDieout` all its heroes too.
    virtual void OnAttackerUnitDieout(int state, bool heroDieout) { (void)state, (void)heroDieout; }
    /// As OnAttackerUnitDieout, for the defender in the defense modes.
    virtual void OnDefenderUnitDieout(int state, bool heroDieout) { (void)state, (void)heroDieout; }
    /// The hit-point records of the step's deaths, for the session's report caches.
    virtual void ReqReportBattleHP(std::span<const BattleUnitHpEvent> reports) { (void)reports; }
    /// A defender building took damage (the floating resource, or the arena towers' bars).
    virtual void OnBuildingInjured(int64_t instanceId) { (void)instanceId; }
    /// The enemy's injury percentage for the battle screen.
    virtual void SetInjureProgress(int percent) = 0;

    // ---- placements (coordinates in hundredths) ----
    virtual void ReqPlaceUnit(int unitType, int x, int y) = 0;
    virtual void ReqPlaceReinforce(int x, int y) = 0;
    virtual void ReqPlaceSuperWeapon(int weaponType, int x, int y) = 0;
    /// Places one of the attacker's heroes on an arena stance before the fight.
    virtual void ReqPlaceUnit(int64_t heroInstanceId, int x, int y) { (void)heroInstanceId, (void)x, (void)y; }
    /// Deploys an own defender of `unitType` in the campaign defence modes.
    virtual void ReqDeployUnit(int unitType, int x, int y) { (void)unitType, (void)x, (void)y; }
    /// Asks the server to place the enemy waves of a defence mode; false when the mode has none.
    virtual bool ReqPlaceUnits(const std::vector<std::shared_ptr<MsgReqBattleMultiInput_Data>>& waves) {
        (void)waves;
        return false;
    }
    /// Starts the arena fight with the formation (stance index to hero instance id).
    virtual void ReqStartArena(const std::map<int32_t, int64_t>& deploy) { (void)deploy; }
    /// The player's placement allowance of a unit or weapon type: how many were placed and how
    /// many may be; false when the type has no entry (a session without a table has none).
    [[nodiscard]] virtual bool TryGetSelfPlaceUnit(int type, int& placed, int& count) const {
        (void)type, (void)placed, (void)count;
        return false;
    }

    // ---- the game around the battle, which the simulation reaches through the session ----
    /// The install channel marks a new-player battle (`PlatformBridge.TagNewBattle`): the player
    /// does not command units at its start. False without a platform.
    [[nodiscard]] virtual bool TagNewBattle() const { return false; }
    /// A battle on a base is fought over the defender's background `mapId` (the home-base scene's
    /// `SceneMgr.SwitchBackground`); nothing without a scene manager.
    virtual void SwitchBackground(int32_t mapId) { (void)mapId; }
    /// Shows the text of `textKey` as a pop-up line; nothing without the dialogs.
    virtual void ShowTip(const std::string& textKey, BattleTipStyle style) { (void)textKey, (void)style; }
    /// The battle bonuses (effect ids) of the military rank level that `experience` reaches
    /// (`VipMgr.GetVipJX(VipMgr.JXExp2Lv(experience))`); none without the VIP manager.
    [[nodiscard]] virtual std::vector<int32_t> MilitaryRankEffectIds(int32_t experience) const {
        (void)experience;
        return {};
    }
    /// The instance id of a hero the deploy panel names (`HeroData.ID`); 0 without the heroes'
    /// library to read it.
    [[nodiscard]] virtual int64_t HeroInstanceId(const HeroData& hero) const {
        (void)hero;
        return 0;
    }
    /// The hero arena's season row (`HeroBattleMgr.GetJCAreaSeasonData(true)`); null without the
    /// arena's manager.
    [[nodiscard]] virtual const JCAreaSeasonData* ArenaSeasonData() const { return nullptr; }
    /// The group and level of the alliance's current boss; 0 without an alliance.
    [[nodiscard]] virtual int32_t UnionBossGroup() const { return 0; }
    [[nodiscard]] virtual int32_t UnionBossLevel() const { return 0; }
    /// The PvE defence row of `mode`'s current level (`BattlePlayerMgr.GetPVEDefenseConfigNow`);
    /// null without the PvE manager.
    [[nodiscard]] virtual const JCPVEDefenseData* PVEDefenseConfigNow(int32_t mode) const {
        (void)mode;
        return nullptr;
    }

    /// The installed session; null when none.
    [[nodiscard]] static BattleSessionPort* Current();
    /// Installs `port` (null: none).
    static void Install(std::shared_ptr<BattleSessionPort> port);
};

}  // namespace wendle
