// The player's own alliance: the record the server last sent, the alliance-city buildings, help requests,
// bandits and storage props built from it, the queries the rest of the client reads, the alliance requests,
// their replies and the alliance push.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCStageLevel.gen.h"
#include "engine/core/PeerText.h"
#include "engine/core/Subscription.h"
#include "engine/json/OrderedMap.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "net/CSTcpMsg.h"
#include "net/records/AllianceRecords.gen.h"

namespace wendle {

class AllianceBuildingData;
class CSTcpMsgReq;
class Data;
class LoginFanOut;
struct PropData;
class CItemData;
struct JCCommandCenterData;
struct JCUnionBossData;
struct MsgRspLogin;

/// A building to move in the alliance city: its id and its grid cell.
struct AllianceBuildingMove {
    int64_t id = 0;
    int32_t x = 0;
    int32_t y = 0;
};

/// The process-wide alliance manager. Membership itself is the player record's (a non-zero union id): the
/// loaded record may outlive it, and the queries of the own alliance check it first.
class AllianceMgr : public Singleton<AllianceMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    using MemberMap = eng::OrderedMap<int64_t, std::shared_ptr<CJsonAllianceMember>>;
    using BuildingMap = eng::OrderedMap<int64_t, std::shared_ptr<AllianceBuildingData>>;
    using HelpMap = eng::OrderedMap<std::string, std::shared_ptr<AllianceHelpData>>;
    using BanditMap = eng::OrderedMap<int64_t, std::shared_ptr<CJsonBandit>>;
    using PropMap = eng::OrderedMap<int64_t, std::shared_ptr<PropData>>;
    using PropList = std::vector<std::shared_ptr<PropData>>;
    using GiftList = std::vector<std::shared_ptr<CJsonAllianceGift>>;

    static constexpr int32_t kWarRedDot = 10018;       ///< `FuncID.AllianceWar`: lit while the alliance boss is open
    static constexpr int32_t kStorageGroup = 100;      ///< the prop group shown beside the alliance storage
    static constexpr int16_t kLeaderRank = 5;          ///< `u_rank` of the leader
    static constexpr int16_t kEditorRank = 4;          ///< the lowest rank that may edit the alliance city
    static constexpr int64_t kOneDay = 86400;          ///< seconds
    static constexpr int32_t kBossLevelFloor = 14;     ///< the boss red dot needs an alliance level above this
    static constexpr float kLockSeconds = 5;           ///< a request's screen lock and reply time-out
    static constexpr int32_t kEditingHeldCode = 4023;  ///< another member holds the city's edit mode
    static constexpr int32_t kInviteRefusedCode = 4032;

    AllianceMgr();
    ~AllianceMgr() override;

    void Initialize() override;
    void Uninitialize() override;

    /// Puts the manager behind the alliance port.
    static void InstallPort();
    /// Plugs `InitByLogin` into its login step for as long as the handle lives.
    [[nodiscard]] static eng::Subscription PlugInto(LoginFanOut& steps);

    // ---- lifecycle ----
    /// Once per login: the storage's group-100 props, then the alliance war's login step. It does not ask for
    /// the alliance record.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    /// Asks for the own alliance's record while the player is in one.
    void UpdateAllianceData();
    void InitPlayerAllianceInfo(const std::shared_ptr<CJsonAllianceInfo>& data);
    void UnInitPlayerAllianceInfo();
    void OnPlayerDataChange();
    void OnLogoutEvent();
    /// The war red dot (function 10018): lit, once a day, while the boss of an unlocked level is open.
    void UpdateWarRedDot();

    // ---- membership and members ----
    [[nodiscard]] std::shared_ptr<CJsonAllianceInfo> GetAllianceInfo() const { return _allianceInfo; }
    [[nodiscard]] int64_t GetAllianceID() const;
    [[nodiscard]] std::shared_ptr<CJsonAllianceBase> GetAllianceBaseInfo() const;
    /// The record's member map; null without record.
    [[nodiscard]] const MemberMap* GetMembers() const;
    [[nodiscard]] std::shared_ptr<CJsonAllianceMember> GetMembers(int64_t playerID) const;
    /// Member ids by rank, highest first; empty without record.
    [[nodiscard]] std::vector<int64_t> Members() const;
    [[nodiscard]] std::shared_ptr<CJsonAllianceMember> GetR5Member() const;
    [[nodiscard]] int16_t GetMineAllianceRank() const;
    [[nodiscard]] bool IsJoinedOneDay() const;
    [[nodiscard]] int64_t GetJoinTime() const;
    [[nodiscard]] int64_t R14() const;
    [[nodiscard]] std::shared_ptr<CItemData> CreateAllianceCost() const;
    [[nodiscard]] bool IsInEditing() const;
    [[nodiscard]] const std::string& AllianceName() const { return _allianceName; }

    // ---- timed alliance variables ----
    [[nodiscard]] int32_t GetVar(const std::string& key) const;
    [[nodiscard]] bool GetIsVar(const std::string& key) const;
    /// A copy of the variable's values while it is present and not expired; empty otherwise.
    [[nodiscard]] eng::OrderedMap<int64_t, int64_t> GetVars(const std::string& key) const;
    [[nodiscard]] int32_t GetVarEndTime(const std::string& key) const;
    /// `expire_time - now` on 32-bit second counts, computed without overflow.
    [[nodiscard]] static int32_t SecondsLeft(int64_t expireTime, int64_t now);

    // ---- gifts and boss ----
    [[nodiscard]] std::shared_ptr<CJsonAllianceGift> GetMaxLevelGift() const;
    [[nodiscard]] int32_t GetCurUnionBossGroup() const;
    [[nodiscard]] int32_t GetCurUnionBossLevel() const;
    [[nodiscard]] const JCUnionBossData* GetCurUnionBossCfg() const;
    [[nodiscard]] const GiftList& AllianceGifts() const { return _allianceGifts; }

    // ---- buildings, helps, bandits, storage ----
    [[nodiscard]] const BuildingMap& BuildingDatas() const { return _allianceBuildingDatas; }
    [[nodiscard]] const HelpMap& HelpDatas() const { return *_allianceHelpDatas; }
    [[nodiscard]] const BanditMap& BanditDatas() const { return _allianceBanditDatas; }
    [[nodiscard]] const PropMap& OwnProps() const { return _ownProps; }
    /// Rebuilds the building map from the record's buildings (none: emptied): each of a city kind as that kind's
    /// object, any other type left out.
    void InitBuildingData(const eng::OrderedMap<int64_t, std::shared_ptr<CJsonBuilding>>* buildings);
    /// The alliance-city config row of a building type; null when there is none.
    [[nodiscard]] std::shared_ptr<const JCBuildingData> CityBuildingConfig(int32_t type) const;
    [[nodiscard]] std::shared_ptr<const JCBuildingData> GetBuildingConfig(int32_t typeId) const {
        return CityBuildingConfig(typeId);
    }
    /// While in an alliance, the first building (map order) of that config type; else null.
    [[nodiscard]] std::shared_ptr<AllianceBuildingData> GetBuildingData(int32_t buildType) const;
    /// The same first building when it is a T; null also when the first of that type is of another class.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> GetBuildingData(int32_t buildType) const {
        return std::dynamic_pointer_cast<T>(GetBuildingData(buildType));
    }
    /// While in an alliance, the building with that id; else null.
    [[nodiscard]] std::shared_ptr<AllianceBuildingData> GetBuildingData(int64_t buildID) const;
    /// While in an alliance, every building id in map order; else none.
    [[nodiscard]] std::optional<std::vector<int64_t>> GetAllBuildingIds() const;
    /// The upgrade queues still free: the queue count less the buildings upgrading, not below 0.
    [[nodiscard]] int32_t GetBuildingQueue();
    /// The first building (map order) whose upgrade runs; null when none.
    [[nodiscard]] std::shared_ptr<AllianceBuildingData> GetUpgradeBuilding() const;
    /// Buildings of config type `typeId` at level `level` or above.
    [[nodiscard]] int32_t GetBuildingCount(int32_t typeId, int32_t level) const;
    /// Whether an alliance building of `config` may be upgraded from `level`, into `result`: "error" 0, 2 at the
    /// highest level, 5 for an unmet building requirement, 6 for missing alliance funds (the shortfalls in
    /// "resource"), and "errorMsg".
    void UpgradeCheck(int32_t level, const JCBuildingData* config, Data& result) const;
    /// The alliance's contribution funds are at least `needV`.
    [[nodiscard]] bool CheckResEnough(int64_t needV) const;
    /// The command centre's row at its level; null without a centre or a row.
    [[nodiscard]] std::shared_ptr<const JCCommandCenterData> GetAllianceCenterCfg() const;
    /// Stamps each bandit with its key, then refreshes the bandit red dot.
    void InitBanditSource();
    void InitBaseProp();
    void InitProp(const eng::OrderedMap<int64_t, std::shared_ptr<CJsonProps>>& props);
    void PropsDataChange(const eng::OrderedMap<int64_t, std::shared_ptr<CJsonProps>>* props,
                         const std::vector<int64_t>* del);
    /// Every owned storage prop plus the player's own entry of each group-100 type the storage lacks; the
    /// group-100 list itself while the storage is empty.
    [[nodiscard]] std::shared_ptr<PropList> GetAllProps() const;

    // ---- help requests ----
    /// How many members may help one request: the satellite's help times; 0 without a satellite.
    [[nodiscard]] int32_t GetMaxHelpTime() const;
    /// A new map of the requests the player may still help (the own ones too); empty when the player is not in
    /// the record's member map.
    [[nodiscard]] HelpMap GetAllianceHelpData() const;
    /// Some request of another player can be helped.
    [[nodiscard]] bool IsHaveHelp() const;
    /// The player has an open request of that help type.
    [[nodiscard]] bool IsSendHelp(int32_t type) const;
    /// The player cannot help that request: unknown, or already helped by the player.
    [[nodiscard]] bool IsHelpData(const std::string& helpKey) const;
    /// The request is unknown or has as many helpers as allowed.
    [[nodiscard]] bool IsHelpFinish(const std::string& helpKey) const;
    /// Asks the alliance for help with a running job; nothing without a loaded record.
    void ReqSendHelp(int32_t helpType, int64_t entityID);
    /// Helps one request; nothing when the player cannot help it.
    void ReqHelp(const std::string& helpKey);
    /// Helps every request at once.
    void ReqHelpAll();
    void RspAllianceSendHelp(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceHelp(const std::shared_ptr<CSTcpMsg>& msg);
    void RspHelpAll(const std::shared_ptr<CSTcpMsg>& msg);

    // ---- bandits ----
    static constexpr int32_t kBanditRedDot = 10017;  ///< the bandit entry's red dot and its feature
    /// Reads the player variable "bandit_times" (0 when absent), keeps it and returns it.
    int32_t BanditRewardCount();
    [[nodiscard]] int32_t BanditClickingStage() const { return _banditClickingStage; }
    void SetBanditClickingStage(int32_t stage) { _banditClickingStage = stage; }
    [[nodiscard]] int64_t BanditClickingBuilder() const { return _banditClickingBuilder; }
    void SetBanditClickingBuilder(int64_t builder) { _banditClickingBuilder = builder; }
    /// The selected bandit was built by the player.
    [[nodiscard]] bool IsBanditInitiator() const;
    [[nodiscard]] BanditMap& GetAllianceBanditData() { return _allianceBanditDatas; }
    /// The bandits in map order, in one list refilled by every call.
    [[nodiscard]] const std::vector<std::shared_ptr<CJsonBandit>>& GetAllianceBanditList();
    /// Lights red dot 10017 while its feature is unlocked and bandits are open; clears it otherwise.
    void UpdateBanditRedDot();
    /// The bandit row of that id; null when there is none.
    [[nodiscard]] std::shared_ptr<const JCBanditData> GetBanditConfigFromId(int32_t id) const;
    [[nodiscard]] std::shared_ptr<const JCBanditData> GetClickingBanditConfig() const {
        return GetBanditConfigFromId(_banditClickingStage);
    }
    /// The first row (table order) summoned by item `type`; an item id that is not a decimal number reads as 0.
    [[nodiscard]] std::shared_ptr<const JCBanditData> GetBanditConfigFromType(int32_t type) const;
    /// Today's drops of item `id` ("pvp_daily_drop"); 0 when none are recorded.
    [[nodiscard]] int32_t GetTokenDropCount(int32_t id) const;
    /// The player owns a summoning item (17101, 17102 or 17103).
    [[nodiscard]] bool CheckPropNumber() const;
    /// Asks for the alliance's bandits; dropped while the last ask still waits.
    void ReqGetBandits();
    /// Summons a bandit with item `id`; dropped while the last summons still waits.
    void ReqBuildBandit(int32_t id);
    void OnGetBanditsCallback(const std::shared_ptr<CSTcpMsg>& result);
    void OnBuildBanditCallback(const std::shared_ptr<CSTcpMsg>& result);

    // ---- navigation ----
    void OpenAllianceInfo(int64_t unionId, const std::string& unionName, std::vector<std::any> args);
    void InviteAllianceCity(const std::shared_ptr<CJsonAllianceInfo>& allianceInfo);

    // ---- requests ----
    void ReqCreatAlliance(const std::string& name, const std::string& desc, const std::string& pwd);
    void ReqJoin(const std::string& pwd, int64_t allianceID, const std::string& allianceName);
    void ReqDisband();
    void ReqExit();
    void ReqRecommendAlliance();
    void ReqSearchAlliance(const std::string& searchInfo);
    void ReqAllianceInfo(int64_t allianceID, const std::string& allianceName, CSTcpMsg::Callback callback = {});
    void ReqChangeFlag(int64_t flagIndex);
    void ReqGiftInfo();
    void ReqGetGift(int64_t giftID);
    void ReqClearGift(int64_t giftID);
    void ReqClearAllGift();
    void ReqMessage(int64_t allianceID, const std::string& allianceName);
    void SendMeesage(int64_t allianceID, const std::string& allianceName, const std::string& message);  // (sic)
    void ReqStateInfo();
    void ReqChangePwd(const std::string& pwd);
    void ReqChangeDesc(const std::string& desc);
    void ReqChangeCommander(int64_t targetID);
    void ReqKickMember(int64_t targetID);
    void ReqRankUp(int64_t targetID);
    void ReqRankDown(int64_t targetID);
    void ReqAllocateRes(int32_t r1, int32_t r2, int32_t r5, int64_t targetID);
    void ReqContribution(int32_t type, int32_t r1, int32_t r2, int32_t r5, int32_t credit);
    void ReaWorship(int64_t target, int32_t type);  // (sic)
    void ReqSupply(int64_t target, int32_t r1, int32_t r2, int32_t r5);
    void ReqServerConfig(int32_t groupID);
    void ReqBuyGoods(int32_t goodsID, const std::string& goodsName);
    void ReqEnterEditing();
    void ReqExitEditing();
    void ReqBuildingUpgrade(int64_t buildingID);
    void ReqBuildingAcc(int64_t buildingID);
    void ReqBuildingCancel(int64_t buildingID);
    void ReqMoveBuilding(const std::vector<AllianceBuildingMove>& buildData);
    /// The same with the server positions already made (y negated).
    void ReqMoveBuildingPoints(const std::vector<AllianceBuildingMoveData>& points);
    void ReqImpeach();
    void ReqStoreLog();
    void ReqInviteMember(const std::string& inviteMsg);
    void ReqReinforcements(const std::string& sendMsg);
    void ReqSendReinforcements(int64_t target, const eng::OrderedMap<int64_t, int32_t>& units);
    void ReqShareBattleLog(const std::string& id, const std::string& message);

    // ---- the values remembered between a request and its reply ----
    [[nodiscard]] int64_t GetGiftID() const { return _getGiftID; }
    [[nodiscard]] int64_t RankChangePlayerID() const { return _rankChangePlayerID; }
    [[nodiscard]] const std::string& BuyGoodsID() const { return _buyGoodsID; }

    // ---- replies ----
    void RspCreateAlliance(const std::shared_ptr<CSTcpMsg>& msg);
    void RspJoinAlliance(const std::shared_ptr<CSTcpMsg>& msg);
    void RspDisbandAlliance(const std::shared_ptr<CSTcpMsg>& msg);
    void RspExitAlliance(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceRecommend(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceSearch(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceInfo(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceFlag(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceGifts(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceGetGift(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceClearGift(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceClearAllGift(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceMessage(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceMessageSend(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceState(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAlliancePwd(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceDesc(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceChangeCommander(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceKick(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceRankUp(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceRankDown(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceAllocateRes(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceContribution(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceWorship(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceSupply(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceShop(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceBuy(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceEnterEditing(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceExitEditing(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceBuildingUpgrade(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceUpgradeAcc(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceBuildingCancel(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceBuildingMove(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceImpeach(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceStoreLog(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceInviteMember(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceReinforcements(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllianceSendReinforcements(const std::shared_ptr<CSTcpMsg>& msg);
    void RspShareBattleLog(const std::shared_ptr<CSTcpMsg>& msg);

    // ---- the push ----
    void RspNtfAlliance(const std::shared_ptr<CSTcpMsg>& msg);
    /// Upsert of `updateDic` into `dic`, logging each key that was new.
    template <class K, class V>
    static void DicUpdate(eng::OrderedMap<K, std::shared_ptr<V>>& dic,
                          const eng::OrderedMap<K, std::shared_ptr<V>>& updateDic);

    /// The verbose line of the loaded record: "alliance: 77 'Name' lv 15, 2 members, 3 buildings".
    [[nodiscard]] std::string RecordLine() const;
    /// The verbose line of the city: "city: 151 lv 7, 153 lv 1; help: 3 open, 1 to answer; bandits: 2".
    [[nodiscard]] std::string CityLine() const;

private:
    /// Sends `req` on the game connection; with a lock key, the screen locks under it.
    void Send(std::shared_ptr<CSTcpMsgReq> req, std::string_view lock = {}, CSTcpMsg::Callback callback = {});
    /// The own-alliance record request.
    void ReqOwnAllianceInfo();
    template <class Req>
    [[nodiscard]] std::shared_ptr<Req> BaseReq() const;
    template <class E>
    void OnMsg(void (AllianceMgr::*handler)(const std::shared_ptr<CSTcpMsg>&));
    /// The name of a member for a text the player sees; empty for a departed one.
    [[nodiscard]] std::string MemberName(int64_t playerID) const;
    [[nodiscard]] const CJsonUnionVar* FindVar(const std::string& key) const;
    static void LogLine(std::string_view line);

    BanditMap _allianceBanditDatas;                                 ///< the alliance's bandits by id
    std::vector<std::shared_ptr<CJsonBandit>> _allianceBanditList;  ///< refilled from the map on every read
    std::shared_ptr<const JCBandit> _banditConfig;                  ///< set by Initialize
    int32_t _banditRewardCount = 0;                                 ///< last value of "bandit_times"
    int32_t _banditClickingStage = 0;                               ///< config id of the bandit acted on
    int64_t _banditClickingBuilder = 0;                             ///< its builder
    int64_t _allianceID = 0;                                        ///< `union_id` of the loaded record
    std::string _allianceName;                                      ///< `clan.name` of the loaded record
    std::shared_ptr<CJsonAllianceInfo> _allianceInfo;               ///< null while none is loaded
    BuildingMap _allianceBuildingDatas;                             ///< alliance-city buildings by building id
    GiftList _allianceGifts;                                        ///< the last gift-list reply's gifts to show
    std::shared_ptr<const JCCityBuilding> _cityBuildingCfgs;        ///< set by Initialize
    int32_t buildingQueueCount = 1;                                 ///< building-upgrade queues (never changed)
    int64_t _rankChangePlayerID = 0;                                ///< target of the last rank change
    int64_t _getGiftID = 0;                                         ///< gift of the draw in flight
    std::string _buyGoodsID;                                        ///< goods name of the purchase in flight
    bool _isInEditing = false;                                      ///< edit mode granted by the server
    /// The record's own help map while one is loaded (a handle that shares the record, so a reply that
    /// replaces the record never leaves it dangling); an empty map of its own before.
    std::shared_ptr<HelpMap> _allianceHelpDatas;
    bool _infoReplyToCaller = false;       ///< the info event now coming was handed to a caller's callback first
    PropMap _ownProps;                     ///< storage props by prop record id
    std::shared_ptr<PropList> _baseProps;  ///< props of group 100 from the player's prop manager
};

template <class K, class V>
void AllianceMgr::DicUpdate(eng::OrderedMap<K, std::shared_ptr<V>>& dic,
                            const eng::OrderedMap<K, std::shared_ptr<V>>& updateDic) {
    for (const auto& [key, value] : updateDic) {
        if (std::shared_ptr<V>* held = dic.Find(key); held && *held) {
            *held = value;
        } else {
            dic.InsertOrAssign(key, value);
            if constexpr (std::is_same_v<K, std::string>) {
                LogLine("+++add new one:" + eng::PeerText(key));  // a server's key: escaped for the log
            } else {
                LogLine("+++add new one:" + std::to_string(key));
            }
        }
    }
}

}  // namespace wendle
