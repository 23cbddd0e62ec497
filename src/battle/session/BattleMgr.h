// The battle session with the server: entering a battle, its phases, its finish and leave, and the
// look-ups over the two players that the battle systems make.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/PlaybackInput.gen.h"
#include "battle/session/PlaybackEntry.h"
#include "battle/world/BattleCreateInfo.h"
#include "battle/world/BattleTypes.h"
#include "battle/world/ports/BattleSessionPort.h"
#include "engine/ecs/Entity.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "net/CSTcpMsg.h"

namespace eng {
class HttpClient;
}

namespace wendle {

struct BattleUnitHpEvent;
struct CJsonBuilding;
struct CJsonPlayer;
struct CJsonUnit;
struct MsgReqBattleHPEvent;
struct MsgReqBattleMultiInput_Data;

/// The lootable resources of one defender building.
struct BuildingResData {
    std::array<int32_t, 3> res{};  ///< r1, r2, r5
    bool occupied = false;         ///< already looted
};

/// One entry of the own side's deployable table.
struct UnitPlaceData {
    enum class PlaceType : int32_t { UnitLand = 0, UnitAir = 1, Hero = 2, SuperWeapon = 3 };
    int32_t cfgId = 0;
    int32_t count = 0;
    int32_t population = 0;
    int32_t placed = 0;
    PlaceType type = PlaceType::UnitLand;
    int64_t heroInstanceId = 0;
    int32_t index = 0;
    int32_t source = 1;
};

/// The defender's destruction progress.
struct InjureProgress {
    bool baseBuildingDestroy = false;  ///< the defender's base centre fell
    int64_t maxBuildingsHp = 0;        ///< hit points of the buildings that count
    int64_t loseBuildingsHp = 0;       ///< hit points of those destroyed
    bool isCustomProgress = false;     ///< the progress is set from outside (boss modes)
    int32_t customProgressValue = 0;   ///< that progress in percent

    /// The destroyed share in percent, truncated; 0 when no building counts.
    [[nodiscard]] int32_t BreakPercent() const;
    /// The stars the progress earns (0 to 3).
    [[nodiscard]] int32_t Star() const;
};

/// One storage's share of the loot while it is distributed.
struct TempStorageData {
    int64_t instanceId = 0;
    std::array<float, 3> storage{};  ///< the capacity, in its resource's slot
    int8_t resType = 0;              ///< that slot (0, 1 or 2)
};

/// The client side of one battle at a time. Created on first use; `InstallPorts` makes it the
/// battle's session and the game flow's battle manager. Main thread only.
class BattleMgr : public Singleton<BattleMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    /// The kinds of `CheckInstanceIDValid`.
    enum class ItemType : int32_t { Building = 1, Hero = 2, Army = 3 };
    /// The saved-layout kind that means none is set.
    static constexpr int32_t PLAYER_DATA_MAX = 13;
    /// The seconds of real time a leave answered with code 0 may wait for the end notice before
    /// the client leaves on its own.
    struct Settings {
        double leaveWatchdogSeconds = 30;
        /// Largest replay download taken into memory.
        size_t replayMaxBytes = 8u << 20;
        /// Replays may come over cleartext http (tests against a loopback server).
        bool replayAllowHttp = false;
        /// Seconds a replay download may take.
        double replayTimeoutSeconds = 30;
        [[nodiscard]] static Settings& Current();
    };

    BattleMgr();
    void Initialize() override;
    void Uninitialize() override;

    /// Installs the manager behind the battle's session port and the game flow's battle port.
    static void InstallPorts();

    // ---- read-only and derived properties ----
    /// The deployable entries by config id; each is shared with the deploy bar's cells, which show it and count a
    /// super weapon's placements into it.
    [[nodiscard]] const std::map<int32_t, std::shared_ptr<UnitPlaceData>>& SelfPlaceUnits() const {
        return __selfPlaceUnits;
    }
    [[nodiscard]] const battle::PlayerInfo& PlayerAttacker() const { return __playerAttacker; }
    [[nodiscard]] const battle::PlayerInfo& PlayerDefender() const { return __playerDefender; }
    [[nodiscard]] InjureProgress BuildInJureProgress() const { return __injureProgress; }  ///< (sic)
    [[nodiscard]] const std::array<int32_t, 3>& PillageRes() const { return __pillageRes; }
    [[nodiscard]] int32_t MaxPopulation() const { return _maxPopulation; }
    [[nodiscard]] int32_t MaxAirPopulation() const { return __maxAirPopulation; }
    [[nodiscard]] int32_t CurAirPopulation() const { return __currentAirPopulation; }
    [[nodiscard]] int32_t CurrentPopulation() const { return _currentPopulation; }
    [[nodiscard]] int32_t CurDeadAirPopulation() const { return __curDeadAirPopulation; }
    void SetCurDeadAirPopulation(int32_t v) { __curDeadAirPopulation = v; }
    [[nodiscard]] int32_t CurDeadLandPopulation() const { return __curDeadLandPopulation; }
    void SetCurDeadLandPopulation(int32_t v) { __curDeadLandPopulation = v; }
    [[nodiscard]] BattlePhase CurrentPhase() const { return __phase; }
    [[nodiscard]] EBattleGroupType BattleMode() const { return __battleMode; }
    [[nodiscard]] int64_t BattleId() const { return __battleId; }
    [[nodiscard]] int32_t CurPlayerDataTypeValue() const { return CurPlayerDataType; }
    [[nodiscard]] bool IsDefenseMode() const;
    [[nodiscard]] bool IsDefenseModeWithDeploy() const;
    [[nodiscard]] bool IsBossMode() const;
    [[nodiscard]] bool AttackerHasReinforce() const;
    [[nodiscard]] static bool IsAutoBattle();
    [[nodiscard]] static bool IsAllIn();
    /// The player may command the units (the battle world's flag). (sic)
    [[nodiscard]] static bool IsCanContrl();
    /// Sets that flag. (sic)
    static void SetIsCanContrl(bool value);
    [[nodiscard]] bool PlaybackEnable() const;
    /// The input log being recorded; null when none was started.
    [[nodiscard]] const std::shared_ptr<PlaybackInput>& PlayInput() const { return __playInput; }
    [[nodiscard]] bool WaitFinishRsp() const { return __waitFinishRsp; }

    // ---- entering a battle ----
    void ReqEnterBattle(int64_t enemyId, EBattleGroupType type, bool ignoreUnit, const std::string& revengeId,
                        int32_t banditCardId, int32_t intelligenceId);
    void ReqEnterExercise();
    void ReqEnterAlliancePK(const CJsonPlayer& target);
    void ReqEnterGuide();
    void InitializeBattleInfo(const BattleCreateInfo& info);
    /// One draw from 1 to 65534 of the engine's random source.
    [[nodiscard]] static uint32_t GetRandomSeed();
    void SetBattleTime(BattleCreateInfo& info) const;
    void Clear();

    // ---- phases, finish and leave ----
    void ReqBeReady();
    void SimulatePhaseChange(BattlePhase phase);
    void ReqBeFinish(bool tryKillUnitsInRetreatArea);
    void TrySendFinishImmediately(bool force);
    /// Once per battle logic step, after the battle world's own tick.
    void Tick();
    void ExitBattle();
    void ReqNextEnemy(int64_t enemyId, EBattleGroupType type);
    void ReqStartArena(const std::map<int32_t, int64_t>& deploy);
    void ReqCampaignDefendRunningBattle();

    // ---- participant queries ----
    [[nodiscard]] bool CheckInstanceIDValid(int64_t instanceId, bool isAttacker, ItemType kind) const;
    [[nodiscard]] bool CheckMineFill(int64_t instanceId) const;
    [[nodiscard]] int32_t GetEnemyBuildingHp(int64_t instanceId) const;
    [[nodiscard]] bool TryGetPillboxPosition(int64_t unitInstanceId, eng::Vector2& position) const;
    [[nodiscard]] bool GetPillboxUnitInfo(int64_t instanceId, bool isAttacker, std::vector<int64_t>& units,
                                          int32_t& level) const;
    [[nodiscard]] bool GetHeroBaseInfo(int64_t instanceId, bool isAttacker, int64_t& heroId, eng::ecs::Entity& hero,
                                       int32_t& baseLv) const;
    [[nodiscard]] int32_t GetHeroSkillLv(int64_t instanceId, bool isAttacker) const;
    [[nodiscard]] int32_t GetHeroStar(int64_t instanceId, bool isAttacker) const;
    [[nodiscard]] bool GetHeroIsUnlockSecondTalent(int64_t instanceId, bool isAttacker) const;
    [[nodiscard]] int32_t GetSuperWeaponLv(bool isAttacker, int32_t weaponType) const;

    // ---- deployment and placements (positions in hundredths) ----
    /// Builds the deployable table and the capacities from the player's record.
    void SetPlayerSelfPlaceInfo(const battle::PlayerInfo& player);
    /// Some entry still has members to place.
    [[nodiscard]] bool CanPlaceUnit() const;
    /// Drops a unit or hero of `unitType` in an attacking mode.
    void ReqPlaceUnit(int32_t unitType, int32_t x, int32_t y);
    /// Places one of the attacker's heroes in the hero arena before the fight (an int64_t id picks
    /// this form).
    void ReqPlaceUnit(int64_t instanceId, int32_t x, int32_t y);
    /// Drops an own defender in the campaign defence modes.
    void ReqDeployUnit(int32_t unitType, int32_t x, int32_t y);
    /// Sends the enemy waves of a defence mode; false (with an error line) in any other mode.
    bool ReqPlaceUnits(const std::vector<std::shared_ptr<MsgReqBattleMultiInput_Data>>& waves);
    void ReqPlaceReinforce(int32_t x, int32_t y);
    void ReqPlaceSuperWeapon(int32_t weaponType, int32_t x, int32_t y);
    /// The id of the `index`-th unit or hero of a type on a side (-1: the first hero); 0 when none.
    [[nodiscard]] int64_t GetInstanceId(bool isAttacker, int32_t unitType, int32_t index) const;
    /// How many units or heroes of a type a side has.
    [[nodiscard]] int32_t GetUnitsCount(bool isAttacker, int32_t unitType) const;
    [[nodiscard]] bool NeedCheckAttackerUnitsOutRetreatArea() const;
    [[nodiscard]] std::vector<eng::ecs::Entity> GetAttackerUnitsInRetreatArea() const;
    /// No attacker unit would be lost by retreating now.
    [[nodiscard]] bool CheckAttackerUnitsInSafeArea() const;
    /// Saves a battle layout of the kind `CurPlayerDataType`.
    void ReqSavePlayerBattleData(const std::map<int64_t, std::shared_ptr<CJsonUnit>>& units,
                                 const std::map<int64_t, std::shared_ptr<CJsonBuilding>>& buildings);
    void SetCurPlayerDataType(int32_t value) { CurPlayerDataType = value; }
    [[nodiscard]] bool ReinforcementsPlaced() const { return __reinforcementsPlaced; }
    [[nodiscard]] const std::vector<int64_t>& DefensePlaceUnits() const { return __defensePlaceUnits; }

    // ---- hit-point reports and tallies ----
    void ReqReportBattleHP(const std::vector<BattleUnitHpEvent>& events);
    /// Writes the events into `record`; true when one had a non-zero id.
    static bool FillHpEventsForCache(MsgReqBattleHPEvent& record, const std::vector<BattleUnitHpEvent>& events,
                                     bool reportBuilding);
    void SendHpReportImmediately();
    void TrySendGlobalHpReportImmediately();
    [[nodiscard]] const MsgReqBattleHPEvent& HpReportCache() const { return *__hpReportCache; }
    [[nodiscard]] const MsgReqBattleHPEvent& GlobalHpReportCache() const { return *__globalHpReportCache; }
    /// Builds the defender's loot and building hit points (also for each next opponent).
    void SetDefenseBuildingResInfo(const battle::PlayerInfo& defender, const std::array<int32_t, 3>& serverRes);
    [[nodiscard]] const std::map<int64_t, BuildingResData>& DefenderBuildingRes() const {
        return __defenderBuildingRes;
    }
    [[nodiscard]] const std::map<int64_t, int32_t>& DefenderBuildingHp() const { return __defenderBuildingHp; }
    /// The loot still lying in the defender's buildings.
    [[nodiscard]] std::array<int32_t, 3> GetEnemyTotalRes() const;
    void OnBuildingDestroy(int64_t instanceId);
    void OnBuildingInjured(int64_t instanceId);
    void SetInjureProgress(int32_t percent);
    void OnAttackerUnitDead(int32_t configId, int64_t instanceId);
    void OnDefenderUnitDead(int32_t configId, int64_t instanceId);
    void OnAttackerUnitDieout(const UnitDieoutState& state, bool heroDieout);
    void OnDefenderUnitDieout(const UnitDieoutState& state, bool heroDieout);

    // ---- the input log and replays ----
    /// Takes the mode and the seed of the battle being recorded.
    void PushCreateCmd(const BattleCreateInfo& info);
    void PushInput(const PlaceUnitInput_Data& data, int32_t frameCount);
    void PushInput(const PlaceWeaponInput_Data& data, int32_t frameCount);
    /// Also counts every unit of the attacker's reinforcements.
    void PushInput(const PlaceReinforceInput_Data& data, int32_t frameCount);
    void PushInput(const MoveToInput_Data& data, int32_t frameCount);
    void PushInput(const AttackToInput_Data& data, int32_t frameCount);
    void PushInput(const SwitchAutoInput_Data& data, int32_t frameCount);
    /// The command system's form: the input of `kind` as JSON; one that is no such input is logged
    /// and dropped.
    void PushInput(std::string_view kind, std::string_view data, int32_t frameCount);
    /// The wire text of the input log with its frame total and trace digest; empty when this
    /// battle records none.
    [[nodiscard]] std::string TrySavePlaybackToBytes();
    /// Downloads the replay at `url` and enters it; ignored while a download runs.
    void ReqEnterPlayback(const std::string& url);
    [[nodiscard]] bool LoadingPlaybackData() const { return __loadingPlaybackData; }
    /// Enters the replay in `text` (the downloaded body).
    void EnterPlayback(std::string_view text);
    /// Plays the current replay again from its start.
    void Replayback();
    /// Asks for the battle logs of `group` and `type`; the reply goes to `handler`. (sic)
    void RequseGetBattleLogHandler(int32_t group, int32_t type, CSTcpMsg::Callback handler);

private:
    /// A reply handler of this manager that does nothing once the manager is gone: the connection
    /// fails its waiting requests when it shuts down, which may come after this manager is freed.
    template <class F>
    CSTcpMsg::Callback Reply(F handler) const {
        return [alive = std::weak_ptr<const bool>(__alive),
                handler = std::move(handler)](const std::shared_ptr<CSTcpMsg>& msg) {
            if (!alive.expired()) {
                handler(msg);
            }
        };
    }
    void OnEnterBattleRsp(const std::shared_ptr<CSTcpMsg>& msg);
    void OnBattleStateNtf(const std::shared_ptr<CSTcpMsg>& msg);
    void OnLeaveBattleRsp(const std::shared_ptr<CSTcpMsg>& msg);
    void OnNextEnemyRsp(const std::shared_ptr<CSTcpMsg>& msg);
    void LeaveToCity();
    // Placement steps and their replies.
    [[nodiscard]] UnitPlaceData* CheckDrop(int32_t unitType);
    void AddUse(const UnitPlaceData& entry);
    [[nodiscard]] int64_t FirstHeroInstance(int32_t type) const;
    void OnPlaceUnitRsp(const std::shared_ptr<CSTcpMsg>& msg, bool deploy);
    void OnPlaceUnitsRsp(const std::shared_ptr<CSTcpMsg>& msg);
    void OnPlaceReinforceRsp(const std::shared_ptr<CSTcpMsg>& msg);
    void OnPlaceSuperWeaponRsp(const std::shared_ptr<CSTcpMsg>& msg);
    void OnSavePlayerBattleDataRsp(const std::shared_ptr<CSTcpMsg>& msg);
    void UnitDieout(const UnitDieoutState& state, bool heroDieout);
    eng::Routine LoadPlaybackRoutine(std::string url);
    eng::Routine ReplaybackRoutine(std::shared_ptr<BattleCreateInfo> info);
    [[nodiscard]] const battle::PlayerInfo& Side(bool isAttacker) const {
        return isAttacker ? __playerAttacker : __playerDefender;
    }

    std::map<int64_t, BuildingResData> __defenderBuildingRes;
    std::map<int64_t, int32_t> __defenderBuildingHp;
    std::map<int32_t, std::shared_ptr<UnitPlaceData>> __selfPlaceUnits;  // never a null entry
    battle::PlayerInfo __playerAttacker;
    battle::PlayerInfo __playerDefender;
    InjureProgress __injureProgress;
    std::array<int32_t, 3> __pillageRes{};
    int32_t _maxPopulation = 0;
    int32_t __maxAirPopulation = 0;
    int32_t __currentAirPopulation = 0;
    int32_t __curDeadAirPopulation = 0;
    int32_t __curDeadLandPopulation = 0;
    int32_t _currentPopulation = 0;
    BattlePhase __phase = BattlePhase::BeReady;
    EBattleGroupType __battleMode = EBattleGroupType::None;
    int64_t __battleId = 0;
    bool __reinforcementsPlaced = false;
    int32_t CurPlayerDataType = PLAYER_DATA_MAX;
    std::shared_ptr<MsgReqBattleHPEvent> __globalHpReportCache;
    std::shared_ptr<MsgReqBattleHPEvent> __hpReportCache;
    std::vector<int64_t> __defensePlaceUnits;
    std::string __playbackBytes;
    bool __waitFinishRsp = false;
    std::shared_ptr<const bool> __alive = std::make_shared<const bool>(true);  // see Reply
    float __sendFinishTimestamp = 0;
    float __lastReportTime = 0;
    float __reportCooling = 0.09990001f;
    std::shared_ptr<PlaybackInput> __playInput;
    bool __loadingPlaybackData = false;
    eng::RoutineHandle __loadingCor;
    // Our own: the restart routine of a replay.
    eng::RoutineHandle replayCor_;
    // Our own: the replay downloads' client, made on the first one.
    std::shared_ptr<eng::HttpClient> http_;

    // Our own: when a leave answered with code 0 began waiting for the end notice (< 0: none).
    double leaveAnsweredAt_ = -1;
    // Our own: the defender buildings already counted as destroyed, so a repeated report adds nothing.
    std::set<int64_t> destroyedBuildings_;
};

}  // namespace wendle
