// The battle session with the server: entering a battle, its phases, its finish and leave, and the
// look-ups over the two players that the battle systems make.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/PlaybackInput.gen.h"
#include "battle/world/BattleCreateInfo.h"
#include "battle/world/BattleTypes.h"
#include "engine/ecs/Entity.h"
#include "engine/math/Vector2.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "net/CSTcpMsg.h"

namespace wendle {

struct CJsonPlayer;
struct MsgReqBattleHPEvent;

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
    bool baseBuildingDestroy = false;
    int64_t maxBuildingsHp = 0;
    int64_t loseBuildingsHp = 0;
    bool isCustomProgress = false;
    int32_t customProgressValue = 0;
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
        [[nodiscard]] static Settings& Current();
    };

    BattleMgr();
    void Initialize() override;
    void Uninitialize() override;

    /// Installs the manager behind the battle's session port and the game flow's battle port.
    static void InstallPorts();

    // ---- read-only and derived properties ----
    [[nodiscard]] const std::map<int32_t, UnitPlaceData>& SelfPlaceUnits() const { return __selfPlaceUnits; }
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

    // ---- the deployment, tally and input-log steps the entry calls ----
    void SetPlayerSelfPlaceInfo(const battle::PlayerInfo& player);
    void SetDefenseBuildingResInfo(const battle::PlayerInfo& defender, const std::array<int32_t, 3>& serverRes);
    void SendHpReportImmediately();
    [[nodiscard]] std::string TrySavePlaybackToBytes();

private:
    void OnEnterBattleRsp(const std::shared_ptr<CSTcpMsg>& msg);
    void OnBattleStateNtf(const std::shared_ptr<CSTcpMsg>& msg);
    void OnLeaveBattleRsp(const std::shared_ptr<CSTcpMsg>& msg);
    void OnNextEnemyRsp(const std::shared_ptr<CSTcpMsg>& msg);
    void LeaveToCity();
    [[nodiscard]] const battle::PlayerInfo& Side(bool isAttacker) const {
        return isAttacker ? __playerAttacker : __playerDefender;
    }

    std::map<int64_t, BuildingResData> __defenderBuildingRes;
    std::map<int64_t, int32_t> __defenderBuildingHp;
    std::map<int32_t, UnitPlaceData> __selfPlaceUnits;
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
    float __sendFinishTimestamp = 0;
    float __lastReportTime = 0;
    float __reportCooling = 0.09990001f;
    std::shared_ptr<PlaybackInput> __playInput;
    bool __loadingPlaybackData = false;
    // The replay download routine belongs to the replay entry; none runs yet.
    bool __loadingCor = false;

    // Our own: when a leave answered with code 0 began waiting for the end notice (< 0: none).
    double leaveAnsweredAt_ = -1;
};

}  // namespace wendle
