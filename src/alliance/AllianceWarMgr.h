// The alliance war as the client follows it: the war record the server sends, the own and rival members'
// war states, the rival alliance and the war map it fetches, the stage's name, time and red dot, and the
// requests of the war screens with their replies.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/OrderedMap.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "net/records/AllianceRecords.gen.h"

namespace wendle {

class AllianceMgr;
class CSTcpMsg;
struct JCAllianceWarConfig;
struct JCAllianceWarConfigData;
struct MsgRspLogin;
struct UIAllianceWarInfoComData;

/// What a member did towards the war.
enum class EAllianceWarMemberState : int32_t {
    None = 0,
    Apply = 1,  ///< asked to take part
    Join = 2,   ///< enlisted
};

/// One alliance member in the war: the member's record and the chain of states it holds.
class AllianceWarPlayerData {
public:
    AllianceWarPlayerData(std::shared_ptr<CJsonAllianceMember> member, EAllianceWarMemberState state);

    /// Drops, from the last to the first, every state above `state`, then adds `state` unless held.
    void UpdateSvrData(EAllianceWarMemberState state);
    [[nodiscard]] bool IsContainsState(EAllianceWarMemberState state) const;

    [[nodiscard]] const std::shared_ptr<CJsonAllianceMember>& PlayerData() const { return _playerData; }
    [[nodiscard]] int64_t PlayerID() const;
    [[nodiscard]] int16_t UnionRank() const;
    [[nodiscard]] int32_t Lv() const;
    [[nodiscard]] std::string Name() const;
    [[nodiscard]] int64_t HeroScore() const;
    [[nodiscard]] int32_t BattleNum() const;
    /// The highest state held; `None` when none is.
    [[nodiscard]] EAllianceWarMemberState JoinState() const;
    [[nodiscard]] const std::vector<EAllianceWarMemberState>& SvrData() const { return _svrData; }

private:
    /// A handle that shares the member record, never a pointer into the alliance's member map: a push that
    /// replaces the map's entry leaves this record alive and the war entry valid.
    std::shared_ptr<CJsonAllianceMember> _playerData;
    std::vector<EAllianceWarMemberState> _svrData;  ///< the states held, an increasing chain
};

/// The process-wide alliance-war manager; created on first use.
class AllianceWarMgr : public Singleton<AllianceWarMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    using MemberMap = eng::OrderedMap<int64_t, std::shared_ptr<AllianceWarPlayerData>>;
    using MapList = std::vector<std::shared_ptr<CJsonAllianceWarMap>>;
    using EnemyMap = eng::OrderedMap<int64_t, std::shared_ptr<CJsonAllianceBattleEnemy>>;

    static constexpr int32_t kWarFunc = 10072;  ///< the war's red-dot function
    static constexpr const char* kRedDotKey = "base";
    static constexpr float kLockSeconds = 5;  ///< a request's input lock and reply time-out
    // The requests' input lock keys.
    static constexpr const char* kChangeNumLock = "union.warJoin";
    static constexpr const char* kSelfJoinLock = "union.warReqJoin";
    static constexpr const char* kSelectMemberLock = "union.warSelectMember";
    static constexpr const char* kRemoveMemberLock = "union.warRecusalMember";
    static constexpr const char* kLockPersonLock = "union.warChangeLockBattleList";
    static constexpr const char* kAssignResourcesLock = "union.AssignProp";
    static constexpr const char* kCampaignStatsLock = "union.warCampaignStats";
    static constexpr const char* kEndLogLock = "union.warStats";

    AllianceWarMgr();
    ~AllianceWarMgr() override;

    void Initialize() override;
    void Uninitialize() override;

    /// Puts the manager behind the war gate port.
    static void InstallPort();

    // ---- lifecycle ----
    /// Once per login, from the alliance manager's login step.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    /// Takes a war record (null: no war): the stage, then the own members, then their states.
    void UpdateBaseData(std::shared_ptr<CJsonAllianceWarBase> data);
    /// Forgets the war data, as on leaving the alliance and at logout; no event.
    void ClearData();
    void OnLogoutEvent();

    /// Fetches the rival alliance while the stage is one with a rival.
    void ReqTargetUnion();
    void OnRspTargetUnionInfo(const std::shared_ptr<CSTcpMsg>& msg);
    void InitTargetUnionData(const std::shared_ptr<CJsonAllianceInfo>& targetUnion);
    /// Holds the war map with the own and rival stars and damages exchanged.
    void InitMapData(const MapList* mapData);

    // ---- queries ----
    [[nodiscard]] bool IsHaveAllianceWar() const { return _svrData != nullptr; }
    [[nodiscard]] bool IsJoinAllianceWar() const;
    [[nodiscard]] bool IsLockedJoin() const;
    [[nodiscard]] int32_t WinNum() const;
    [[nodiscard]] int32_t AllNum() const;
    [[nodiscard]] int32_t BattleNum() const;
    [[nodiscard]] int64_t ActivityID() const;
    [[nodiscard]] int32_t Cycle() const;
    [[nodiscard]] EAllianceWarState AllianceWarState() const;
    [[nodiscard]] const MemberMap& SelfMember() const { return _selfMember; }
    [[nodiscard]] const MemberMap& TargetMember() const { return _targetMember; }
    [[nodiscard]] bool IsJoin() const;
    [[nodiscard]] std::vector<std::shared_ptr<AllianceWarPlayerData>> GetStateMember(
        EAllianceWarMemberState state) const;
    [[nodiscard]] std::shared_ptr<AllianceWarPlayerData> GetSelfData() const;
    [[nodiscard]] std::shared_ptr<AllianceWarPlayerData> GetMember(int64_t userID, bool isSelf) const;
    [[nodiscard]] std::shared_ptr<UIAllianceWarInfoComData> GetSelfUnionInfo() const;
    [[nodiscard]] std::shared_ptr<UIAllianceWarInfoComData> GetTargetUnionInfo() const;
    [[nodiscard]] int64_t GetStageRemainingTime() const;
    [[nodiscard]] std::string GetStageName() const;
    [[nodiscard]] std::vector<int32_t> GetPersonMap() const;
    [[nodiscard]] const JCAllianceWarConfigData* GetRewardCfg(int32_t persion) const;  // (sic)
    [[nodiscard]] std::shared_ptr<CJsonAllianceWarMap> GetMapData(bool isSelf) const;
    [[nodiscard]] std::shared_ptr<CJsonAllianceBattleState> GetMapMember(int64_t playerID) const;
    [[nodiscard]] EnemyMap GetSelectBattlePlayer() const;
    [[nodiscard]] bool IsSelectPlayer(int64_t playerID) const;
    [[nodiscard]] const MapList& MapData() const { return _mapData; }
    [[nodiscard]] const std::shared_ptr<CJsonAllianceInfo>& TargetUnionInfo() const { return _targetUnionInfo; }
    /// The war record held (null: none).
    [[nodiscard]] const std::shared_ptr<CJsonAllianceWarBase>& BaseData() const { return _svrData; }

    /// The hall's war box showed its join pop-up in this login.
    static bool& IsShowedPopUp();

    // ---- requests ----
    /// The four enlistment requests are refused, with a tip, while the battle list is locked.
    void ReqChangeNum(int32_t changeNum);
    void ReqUnionMap(int32_t campaignCycle);
    void ReqJoin();
    void ReqSelectMember(int64_t userID);
    void ReqRemoveMember(int64_t userID);
    /// Sends the record's member count; nothing without a record.
    void ReqLockPerson();
    void ReqAssignResources(int64_t userID, int64_t propID, int32_t number);
    void ReqCampaignStats(int32_t campaignCycle);
    void ReqEndLog();

    // ---- replies ----
    void RspChangeNum(const std::shared_ptr<CSTcpMsg>& msg);
    void RspWarMap(const std::shared_ptr<CSTcpMsg>& msg);
    void RspWarJoin(const std::shared_ptr<CSTcpMsg>& msg);
    void RspWarSelectMember(const std::shared_ptr<CSTcpMsg>& msg);
    void RspWarRemoveMember(const std::shared_ptr<CSTcpMsg>& msg);
    void RspWarLock(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAssignResources(const std::shared_ptr<CSTcpMsg>& msg);
    /// Exchanges the stars and damages of exactly two results before publishing them.
    void RspCampaignStats(const std::shared_ptr<CSTcpMsg>& msg);
    void RspEndLog(const std::shared_ptr<CSTcpMsg>& msg);

private:
    void InitCfg();
    void InitEvent();
    /// Shows the locked-list tip and returns true while the battle list is locked.
    [[nodiscard]] bool RefusedWhileLocked() const;
    void UpdateStateData(std::shared_ptr<CJsonAllianceWarBase> data);
    void UpdateBaseMember();
    void InitSelfMember();
    void UpdateRedDot(EAllianceWarState newState);
    /// Asks for the rival when `stage` is one with a rival and the record names one.
    void ReqTargetUnionAt(EAllianceWarState stage);
    [[nodiscard]] int64_t OwnAllianceID() const;
    void LogRecord() const;

    AllianceMgr* _allianceMgr = nullptr;                             ///< set by the login
    std::shared_ptr<CJsonAllianceInfo> _targetUnionInfo;             ///< the rival alliance, or none
    std::shared_ptr<const JCAllianceWarConfig> _rewardCfg;           ///< the reward table, or none
    std::shared_ptr<CJsonAllianceWarBase> _svrData;                  ///< the war record, or none
    MemberMap _selfMember;                                           ///< own members by player id
    MemberMap _targetMember;                                         ///< the rival's enlisted members
    MapList _mapData;                                                ///< the war map
    std::map<EAllianceWarState, std::string> _stageInfo;             ///< stage -> name key
    EAllianceWarState _allianceWarState = EAllianceWarState::Close;  ///< the last stage recorded
};

}  // namespace wendle
