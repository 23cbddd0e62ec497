// The alliance model: its login step, the record loaded and dropped, the queries, the push merge and the
// storage props, and the manager behind the alliance port.
#include "alliance/AllianceMgr.h"

#include <algorithm>
#include <span>
#include <utility>

#include "alliance/AllianceWarMgr.h"
#include "alliance/ports/AllianceDialogPort.h"
#include "app/ports/AlliancePort.h"
#include "app/ports/DialogsPort.h"
#include "base/buildings/AllianceBuildingData.h"
#include "config/JCManager.h"
#include "config/tables/JCAlliance.gen.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "guide/FunctionData.h"
#include "guide/FunctionMgr.h"
#include "net/LoginFanOut.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/messages/PushMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"
#include "util/text/SafeNameText.h"
#include "util/time/UtilityTime.h"

namespace wendle {

namespace {

// Union membership is read live from here, while the loaded alliance record can lag behind it. The
// queries below that test `IsInUnion()` rely on that difference.
PlayerInfo& Player() { return SelfPlayerInfo::Instance()->GetPlayerInfo(); }

/// The manager as the game flow, the player model, the feature gating and the alliance map ask it.
class AllianceGate final : public AlliancePort {
public:
    // Answers 0 when no record is loaded or the record yields no R5 member, so callers must read 0
    // as "no player".
    int64_t GetR5MemberPlayerId() override {
        const auto leader = AllianceMgr::Instance()->GetR5Member();
        return leader ? leader->player_id : 0;
    }
    // An empty optional means there is no clan data, which keeps that case apart from a real level
    // number.
    std::optional<int32_t> GetAllianceLevel() override {
        const auto info = AllianceMgr::Instance()->GetAllianceInfo();
        if (!info || !info->clan) {
            return std::nullopt;
        }
        return info->clan->level;
    }
    // Goes through GetAllianceBaseInfo, which also asks whether the player is in a union, so a
    // record left loaded after an exit yields no name.
    std::optional<std::string> GetAllianceBaseName() override {
        const auto clan = AllianceMgr::Instance()->GetAllianceBaseInfo();
        if (!clan) {
            return std::nullopt;
        }
        return clan->name;
    }
    int64_t GetAllianceID() override { return AllianceMgr::Instance()->GetAllianceID(); }
    std::shared_ptr<CJsonAllianceInfo> GetAllianceInfo() override { return AllianceMgr::Instance()->GetAllianceInfo(); }
    std::shared_ptr<CJsonAllianceMember> GetMembers(int64_t playerID) override {
        return AllianceMgr::Instance()->GetMembers(playerID);
    }
    void UpdateAllianceData() override { AllianceMgr::Instance()->UpdateAllianceData(); }
    int64_t R14() override { return AllianceMgr::Instance()->R14(); }
    int32_t GetCurUnionBossGroup() override { return AllianceMgr::Instance()->GetCurUnionBossGroup(); }
    int32_t GetCurUnionBossLevel() override { return AllianceMgr::Instance()->GetCurUnionBossLevel(); }
    bool IsJoinedOneDay() override { return AllianceMgr::Instance()->IsJoinedOneDay(); }
    bool IsInEditing() override { return AllianceMgr::Instance()->IsInEditing(); }
    void ReqMoveBuilding(const std::vector<AllianceBuildingMoveData>& points) override {
        AllianceMgr::Instance()->ReqMoveBuildingPoints(points);
    }
    std::shared_ptr<AllianceBuildingData> GetBuildingData(int64_t id) override {
        return AllianceMgr::Instance()->GetBuildingData(id);
    }
    std::shared_ptr<JCBuildingData> GetBuildingConfig(int32_t type) override {
        // The map only hands the row to a building model, which holds it read-only.
        return std::const_pointer_cast<JCBuildingData>(AllianceMgr::Instance()->GetBuildingConfig(type));
    }
    bool IsBanditInitiator() override { return AllianceMgr::Instance()->IsBanditInitiator(); }
    // The row is copied into the optional, so the caller holds nothing that points into the config
    // table.
    std::optional<JCBanditData> GetClickingBanditConfig() override {
        const auto row = AllianceMgr::Instance()->GetClickingBanditConfig();
        return row ? std::optional<JCBanditData>(*row) : std::nullopt;
    }
    bool IsSendHelp(EAllianceHelpType type) override {
        return AllianceMgr::Instance()->IsSendHelp(static_cast<int32_t>(type));
    }
    void ReqHelpAll() override { AllianceMgr::Instance()->ReqHelpAll(); }
    bool IsHaveHelp() override { return AllianceMgr::Instance()->IsHaveHelp(); }
    void UpgradeCheck(int32_t level, const JCBuildingData* config, Data& result) override {
        AllianceMgr::Instance()->UpgradeCheck(level, config, result);
    }
};

}  // namespace

// Both lists start as empty objects, not null, because the logout path and GetAllProps dereference
// them without a check, possibly before a login or a record has filled them.
AllianceMgr::AllianceMgr()
    : _allianceHelpDatas(std::make_shared<HelpMap>()), _baseProps(std::make_shared<PropList>()) {}

AllianceMgr::~AllianceMgr() = default;

// The gate keeps no state: each call looks up the manager's instance at that moment, so the port
// can be installed before a record is loaded.
void AllianceMgr::InstallPort() { AlliancePort::Install(std::make_shared<AllianceGate>()); }

eng::Subscription AllianceMgr::PlugInto(LoginFanOut& steps) {
    return steps.Plug("AllianceMgr.InitByLogin",
                      [](const std::shared_ptr<MsgRspLogin>& login) { AllianceMgr::Instance()->InitByLogin(login); });
}

// `E` does not occur in the parameter list, so it cannot be deduced and each call has to name it.
// The message is handed on exactly as the event carries it, null included, so a handler must check
// it before use.
template <class E>
void AllianceMgr::OnMsg(void (AllianceMgr::*handler)(const std::shared_ptr<CSTcpMsg>&)) {
    CEventManager::RegEventHandler<E>(this,
                                      [this, handler](const EventSender&, const E& e) { (this->*handler)(e.msg); });
}

// Alliance data reaches the manager in two ways once the handlers are in place. A full record goes
// through InitPlayerAllianceInfo, which replaces the loaded one; a push goes through
// RspNtfAlliance, which merges changes into the record already loaded. Player base updates decide
// when a record is asked for, and logout drops it.
void AllianceMgr::Initialize() {
    // Held as a member, so CityBuildingConfig can look rows up later and hand out handles that
    // share this same table.
    _cityBuildingCfgs = JCManager::Instance()->GetConfig<JCCityBuilding>();
    _banditConfig = JCManager::Instance()->GetConfig<JCBandit>();
    CEventManager::RegEventHandler<CEvent::PlayerBaseUpdate>(
        this, [this](const EventSender&, const CEvent::PlayerBaseUpdate&) { OnPlayerDataChange(); });
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(
        this, [this](const EventSender&, const CEvent::LogoutEvent&) { OnLogoutEvent(); });
    OnMsg<CMessageEvent::MsgNtfEventAlliance>(&AllianceMgr::RspNtfAlliance);
    OnMsg<CMessageEvent::MsgEventAllianceCreate>(&AllianceMgr::RspCreateAlliance);
    OnMsg<CMessageEvent::MsgEventAllianceJoin>(&AllianceMgr::RspJoinAlliance);
    OnMsg<CMessageEvent::MsgEventAllianceDisband>(&AllianceMgr::RspDisbandAlliance);
    OnMsg<CMessageEvent::MsgEventAllianceExit>(&AllianceMgr::RspExitAlliance);
    OnMsg<CMessageEvent::MsgEventAllianceRecommend>(&AllianceMgr::RspAllianceRecommend);
    OnMsg<CMessageEvent::MsgEventAllianceSearch>(&AllianceMgr::RspAllianceSearch);
    OnMsg<CMessageEvent::MsgEventAllianceInfo>(&AllianceMgr::RspAllianceInfo);
    OnMsg<CMessageEvent::MsgEventAllianceFlag>(&AllianceMgr::RspAllianceFlag);
    OnMsg<CMessageEvent::MsgEventAllianceGifts>(&AllianceMgr::RspAllianceGifts);
    OnMsg<CMessageEvent::MsgEventAllianceGetGift>(&AllianceMgr::RspAllianceGetGift);
    OnMsg<CMessageEvent::MsgEventAllianceClearGift>(&AllianceMgr::RspAllianceClearGift);
    OnMsg<CMessageEvent::MsgEventAllianceClearAllGift>(&AllianceMgr::RspAllianceClearAllGift);
    OnMsg<CMessageEvent::MsgEventAllianceMessage>(&AllianceMgr::RspAllianceMessage);
    OnMsg<CMessageEvent::MsgEventAllianceMessageSend>(&AllianceMgr::RspAllianceMessageSend);
    OnMsg<CMessageEvent::MsgEventAllianceState>(&AllianceMgr::RspAllianceState);
    OnMsg<CMessageEvent::MsgEventAlliancePwd>(&AllianceMgr::RspAlliancePwd);
    OnMsg<CMessageEvent::MsgEventAllianceDesc>(&AllianceMgr::RspAllianceDesc);
    OnMsg<CMessageEvent::MsgEventAllianceChangeCommander>(&AllianceMgr::RspAllianceChangeCommander);
    OnMsg<CMessageEvent::MsgEventAllianceKick>(&AllianceMgr::RspAllianceKick);
    OnMsg<CMessageEvent::MsgEventAllianceRankUp>(&AllianceMgr::RspAllianceRankUp);
    OnMsg<CMessageEvent::MsgEventAllianceRankDown>(&AllianceMgr::RspAllianceRankDown);
    OnMsg<CMessageEvent::MsgEventAllianceAllocateRes>(&AllianceMgr::RspAllianceAllocateRes);
    OnMsg<CMessageEvent::MsgEventAllianceContribution>(&AllianceMgr::RspAllianceContribution);
    OnMsg<CMessageEvent::MsgEventAllianceWorship>(&AllianceMgr::RspAllianceWorship);
    OnMsg<CMessageEvent::MsgEventAllianceSupply>(&AllianceMgr::RspAllianceSupply);
    OnMsg<CMessageEvent::MsgEventAllianceShop>(&AllianceMgr::RspAllianceShop);
    OnMsg<CMessageEvent::MsgEventAllianceBuy>(&AllianceMgr::RspAllianceBuy);
    OnMsg<CMessageEvent::MsgEventAllianceEnterEditing>(&AllianceMgr::RspAllianceEnterEditing);
    OnMsg<CMessageEvent::MsgEventAllianceExitEditing>(&AllianceMgr::RspAllianceExitEditing);
    OnMsg<CMessageEvent::MsgEventAllianceBuildingUpgrade>(&AllianceMgr::RspAllianceBuildingUpgrade);
    OnMsg<CMessageEvent::MsgEventAllianceUpgradeAcc>(&AllianceMgr::RspAllianceUpgradeAcc);
    OnMsg<CMessageEvent::MsgEventAllianceBuildingCancel>(&AllianceMgr::RspAllianceBuildingCancel);
    OnMsg<CMessageEvent::MsgEventAllianceBuildingMove>(&AllianceMgr::RspAllianceBuildingMove);
    OnMsg<CMessageEvent::MsgEventAllianceImpeach>(&AllianceMgr::RspAllianceImpeach);
    OnMsg<CMessageEvent::MsgEventAllianceStoreLog>(&AllianceMgr::RspAllianceStoreLog);
    OnMsg<CMessageEvent::MsgEventAllianceSendHelp>(&AllianceMgr::RspAllianceSendHelp);
    OnMsg<CMessageEvent::MsgEventAllianceHelp>(&AllianceMgr::RspAllianceHelp);
    OnMsg<CMessageEvent::MsgEventHelpAll>(&AllianceMgr::RspHelpAll);
    OnMsg<CMessageEvent::MsgEventAllianceInviteMember>(&AllianceMgr::RspAllianceInviteMember);
    OnMsg<CMessageEvent::MsgEventAllianceReinforcements>(&AllianceMgr::RspAllianceReinforcements);
    OnMsg<CMessageEvent::MsgEventAllianceSendReinforcements>(&AllianceMgr::RspAllianceSendReinforcements);
    OnMsg<CMessageEvent::MsgEventShareBattleLog>(&AllianceMgr::RspShareBattleLog);
}

// The handlers were registered with `this` as owner, which is why one call can name them all. They
// capture `this` as a raw pointer, so this has to run before the manager is destroyed.
void AllianceMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

void AllianceMgr::LogLine(std::string_view line) { eng::Logger::Write(eng::LogType::Log, line); }

// ---- lifecycle ----

void AllianceMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    // A login reply without player data leaves the storage props and the war manager as they were.
    if (!login || !login->data || !login->data->player) {
        return;
    }
    // Only the storage props are prepared at this point; the alliance record is not loaded in this
    // step.
    InitBaseProp();
    AllianceWarMgr::Instance()->InitByLogin(login);
}

void AllianceMgr::UpdateAllianceData() {
    // The request uses the id and name from the player's data, not from the loaded record, so it
    // also works before the first load.
    PlayerInfo& p = Player();
    if (p.IsInUnion()) {
        ReqAllianceInfo(p.UnionId(), p.UnionName());
    }
}

void AllianceMgr::InitPlayerAllianceInfo(const std::shared_ptr<CJsonAllianceInfo>& data) {
    // A null record is ignored and leaves the current one in place; dropping a record is the job
    // of UnInitPlayerAllianceInfo.
    if (!data) {
        return;
    }
    // The order of the steps below matters. `_allianceInfo` must be set before UpdateWarRedDot,
    // which reads the boss state and clan from it, and the buildings must be filled before the
    // closing log line counts them.
    _allianceID = data->union_id;
    _allianceName = data->clan ? data->clan->name : std::string();
    _allianceInfo = data;
    // The help list is the record's own map: a handle that shares the record.
    _allianceHelpDatas = std::shared_ptr<HelpMap>(data, &data->Helps);
    InitBuildingData(&data->building);
    InitProp(data->props);
    UpdateWarRedDot();
    AllianceWarMgr::Instance()->UpdateBaseData(data->unionWar);
    LogLine(RecordLine() + "; " + CityLine());
}

void AllianceMgr::UnInitPlayerAllianceInfo() {
    // Read before the reset below, which would hide the answer. It keeps a logout without a loaded
    // record from writing a log line.
    const bool hadRecord = _allianceInfo != nullptr;
    _allianceID = 0;
    _allianceInfo.reset();
    _allianceGifts.clear();
    // After a load this map is the record's own `Helps`, so clearing it also empties the list for
    // other holders of that record. The pointer itself stays set, as later code expects.
    _allianceHelpDatas->clear();
    _allianceBanditDatas.clear();
    InitBuildingData(nullptr);
    AllianceWarMgr::Instance()->ClearData();
    if (hadRecord) {
        LogLine("alliance: none");
    }
}

// Compares live membership with the loaded record. With a record but no union, the buildings are
// emptied and an exit is announced; with a union but no record, one is requested. When the two
// agree, nothing happens.
void AllianceMgr::OnPlayerDataChange() {
    const bool inUnion = Player().IsInUnion();
    if (_allianceInfo) {
        if (!inUnion) {
            // The record stays loaded (stale) until a reply or the logout drops it, so each later base update
            // announces the exit again.
            InitBuildingData(nullptr);
            CEvent::AllianceUpdate e;
            e.type = CEvent::AllianceUpdate::eType::Exit;
            CEventManager::FireEvent(EventSender(this), e);
        }
        return;
    }
    if (inUnion) {
        ReqAllianceInfo(Player().UnionId(), Player().UnionName());
    }
}

void AllianceMgr::OnLogoutEvent() { UnInitPlayerAllianceInfo(); }

// The dot is set on one path only. A missing record, a locked function, a low level or a time
// outside the boss window all fall through to the clear at the end, so an old dot does not linger.
void AllianceMgr::UpdateWarRedDot() {
    FunctionData* func = FunctionMgr::Instance()->GetFunctionData(kWarRedDot);
    const auto boss = _allianceInfo ? _allianceInfo->boss_state : nullptr;
    const auto clan = _allianceInfo ? _allianceInfo->clan : nullptr;
    // The size test must stay ahead of the block, which reads element 1 of `un_lock_args`.
    if (func && func->CheckUnlock(false) && boss && clan && boss->un_lock_args.size() >= 2) {
        const int32_t level = clan->level;
        const int32_t unlockLevel = boss->un_lock_args[1];
        const int64_t now = Utility::GetServerTime();
        // The clan must reach the unlock level and also lie strictly above `kBossLevelFloor`. With
        // an unlock level of 5, a level 5 clan passes the first test but still needs the second.
        // Both ends of the time window count as open.
        if (level >= unlockLevel && level > kBossLevelFloor && boss->start_time <= now && now <= boss->end_time) {
            RedDotMgr::Instance()->SetDayRedDot(kWarRedDot);
            return;
        }
    }
    RedDotMgr::Instance()->ClearDayRedDot(kWarRedDot);
}

// ---- membership and members ----

int64_t AllianceMgr::GetAllianceID() const { return Player().IsInUnion() ? _allianceID : 0; }

// Tests live membership as well as the record, because OnPlayerDataChange leaves the record loaded
// after an exit.
std::shared_ptr<CJsonAllianceBase> AllianceMgr::GetAllianceBaseInfo() const {
    return Player().IsInUnion() && _allianceInfo ? _allianceInfo->clan : nullptr;
}

// The pointer leads into the loaded record and is valid only while that record lives. Null means
// no record, which differs from an empty member map.
const AllianceMgr::MemberMap* AllianceMgr::GetMembers() const {
    return _allianceInfo ? &_allianceInfo->member : nullptr;
}

// Null covers both a missing record and an id that is not in it, so the rank and join-time queries
// below need just one check.
std::shared_ptr<CJsonAllianceMember> AllianceMgr::GetMembers(int64_t playerID) const {
    if (!_allianceInfo) {
        return nullptr;
    }
    const auto* member = _allianceInfo->member.Find(playerID);
    return member ? *member : nullptr;
}

std::vector<int64_t> AllianceMgr::Members() const {
    return _allianceInfo ? _allianceInfo->GetMemberMap() : std::vector<int64_t>{};
}

std::shared_ptr<CJsonAllianceMember> AllianceMgr::GetR5Member() const {
    return _allianceInfo ? _allianceInfo->GetR5MemberData() : nullptr;
}

// Rank 0 stands for "not found in the member list" as well, so a comparison against a positive
// minimum rank fails for a player without an alliance.
int16_t AllianceMgr::GetMineAllianceRank() const {
    const auto self = GetMembers(Player().PlayerId());
    return self ? self->u_rank : int16_t{0};
}

// A timestamp below 1 counts as no known join time and gives false. The comparison is strict: a
// member who joined exactly `kOneDay` ago does not qualify until the next second.
bool AllianceMgr::IsJoinedOneDay() const {
    const auto self = GetMembers(Player().PlayerId());
    return self && self->timestamp >= 1 && Utility::GetServerTime() - self->timestamp > kOneDay;
}

int64_t AllianceMgr::GetJoinTime() const {
    const auto self = GetMembers(Player().PlayerId());
    return self ? self->timestamp : 0;
}

// Reads the clan's `contribution`; 0 is returned both for a real zero and when no record or clan
// is loaded.
int64_t AllianceMgr::R14() const {
    return _allianceInfo && _allianceInfo->clan ? _allianceInfo->clan->contribution : 0;
}

std::shared_ptr<CItemData> AllianceMgr::CreateAllianceCost() const {
    const auto config = JCManager::Instance()->GetConfig<JCAllianceConfig>();
    return config ? config->CreatAllianceCost() : nullptr;
}

// The flag alone is not enough. The rank is looked up again on each call, so a member who drops
// below `kEditorRank` stops being in editing even while the flag is still set.
bool AllianceMgr::IsInEditing() const { return GetMineAllianceRank() >= kEditorRank && _isInEditing; }

// ---- timed variables ----

int32_t AllianceMgr::SecondsLeft(int64_t expireTime, int64_t now) {
    // The server's second counts are 32-bit: the difference is taken in 64 bits and then narrowed the way a
    // 32-bit subtraction wraps, so neither the subtraction nor the narrowing can overflow.
    const uint64_t diff = static_cast<uint64_t>(expireTime) - static_cast<uint64_t>(now);
    // With an expiry of 1000 and a current time of 1010, the low 32 bits are 4294967286, which
    // converts to -10. A past expiry therefore comes out negative, and the callers test for that.
    return static_cast<int32_t>(static_cast<uint32_t>(diff & 0xFFFFFFFFu));
}

// Returns the variable whether or not it has expired; each caller decides if the time matters. The
// raw pointer belongs to the record, so it is for immediate use and must not be stored.
const CJsonUnionVar* AllianceMgr::FindVar(const std::string& key) const {
    if (!_allianceInfo) {
        return nullptr;
    }
    const auto* var = _allianceInfo->time_vars.Find(key);
    return var && *var ? var->get() : nullptr;
}

// A variable counts until its last full second: with 1 second left its value is returned, with 0
// left the answer is 0. A caller cannot tell an expired or missing variable from one whose value
// is 0.
int32_t AllianceMgr::GetVar(const std::string& key) const {
    const CJsonUnionVar* var = FindVar(key);
    return var && SecondsLeft(var->expire_time, Utility::GetServerTime()) >= 1 ? var->value : 0;
}

// Tells only that the variable is present. It stays true after expiry, when GetVar already answers
// 0.
bool AllianceMgr::GetIsVar(const std::string& key) const { return FindVar(key) != nullptr; }

// Returns a copy, so a later push that removes the variable does not disturb the caller. An
// expired or missing variable gives an empty map, by the same one-second rule as GetVar.
eng::OrderedMap<int64_t, int64_t> AllianceMgr::GetVars(const std::string& key) const {
    const CJsonUnionVar* var = FindVar(key);
    if (var && SecondsLeft(var->expire_time, Utility::GetServerTime()) >= 1) {
        return var->values;
    }
    return {};
}

// The result is the time remaining, not a point in time: an expiry of 1000 gives 60 at time 940,
// and 0 from time 1000 on, since negative differences are raised to zero.
int32_t AllianceMgr::GetVarEndTime(const std::string& key) const {
    const CJsonUnionVar* var = FindVar(key);
    return var ? std::max(0, SecondsLeft(var->expire_time, Utility::GetServerTime())) : 0;
}

// ---- gifts and boss ----

std::shared_ptr<CJsonAllianceGift> AllianceMgr::GetMaxLevelGift() const {
    if (!Player().IsInUnion()) {
        return nullptr;
    }
    std::shared_ptr<CJsonAllianceGift> best;
    for (const auto& gift : _allianceGifts) {
        // Only gifts in state 0 compete. The comparison is strict, so the earliest of equals wins:
        // with levels 2, 5 and 5 the second gift is returned.
        if (gift && gift->state == 0 && (!best || gift->gift_level > best->gift_level)) {
            best = gift;
        }
    }
    return best;
}

// Group 0 doubles as "no boss state", and the two methods below depend on that meaning.
int32_t AllianceMgr::GetCurUnionBossGroup() const {
    return _allianceInfo && _allianceInfo->boss_state ? _allianceInfo->boss_state->group : 0;
}

int32_t AllianceMgr::GetCurUnionBossLevel() const {
    const int32_t group = GetCurUnionBossGroup();
    if (group == 0) {
        return 0;
    }
    // Dereferencing without a check is sound here because a nonzero group can only have come from
    // an existing record and boss state.
    const int32_t* level = _allianceInfo->boss_state->lev.Find(group);
    return level ? *level : 0;
}

// Finds the row in two steps, first by group and then by level, and gives null if either is 0 or
// not configured. The result is a plain pointer into the table without a handle, so use it at once
// rather than keep it across a config reload.
const JCUnionBossData* AllianceMgr::GetCurUnionBossCfg() const {
    const int32_t group = GetCurUnionBossGroup();
    const int32_t level = GetCurUnionBossLevel();
    if (group == 0 || level == 0) {
        return nullptr;
    }
    const auto config = JCManager::Instance()->GetConfig<JCUnionBoss>();
    if (!config) {
        return nullptr;
    }
    const auto* levels = config->union_boss.Find(group);
    return levels ? levels->Find(level) : nullptr;
}

// ---- buildings and bandits ----

std::shared_ptr<const JCBuildingData> AllianceMgr::CityBuildingConfig(int32_t type) const {
    // The table may be missing, and the type may not be in it. Both give null, so a building model
    // can end up with no config row.
    if (!_cityBuildingCfgs) {
        return nullptr;
    }
    const JCBuildingData* row = _cityBuildingCfgs->city_building.Find(type);
    // A handle that shares the table, so the row outlives a reload of the registry.
    return row ? std::shared_ptr<const JCBuildingData>(_cityBuildingCfgs, row) : nullptr;
}

// Copies each map key into the bandit's own `source`, so a bandit passed around alone still tells
// which entry it came from. It has to run again after a merge, since newly merged entries need it
// too.
void AllianceMgr::InitBanditSource() {
    for (auto& [id, bandit] : _allianceBanditDatas) {
        if (bandit) {
            bandit->source = id;
        }
    }
    UpdateBanditRedDot();
}

// ---- storage props ----

void AllianceMgr::InitBaseProp() {
    // Props held from an earlier login are dropped, and the base list is replaced by a new one, so
    // a list already handed out by GetAllProps is not altered.
    _ownProps.clear();
    _baseProps = std::make_shared<PropList>(PropMgr::Instance()->GetPropDatasByGroup(kStorageGroup));
}

void AllianceMgr::InitProp(const eng::OrderedMap<int64_t, std::shared_ptr<CJsonProps>>& props) {
    for (const auto& [id, prop] : props) {
        if (!prop) {
            continue;
        }
        // A prop already held is updated in place, so others who share its PropData see the new
        // data. Replacing the object would leave them with the old one.
        if (std::shared_ptr<PropData>* held = _ownProps.Find(id); held && *held) {
            (*held)->SetServerData(prop);
        } else if (auto config = PropMgr::Instance()->GetPropConfig(prop->type)) {
            _ownProps.InsertOrAssign(id, std::make_shared<PropData>(id, std::move(config), prop));
        }
    }
}

// Deletions are applied before updates, so an id named in both lists ends up held. One summary
// event closes the method, even when no entry led to a change; either argument may be null.
void AllianceMgr::PropsDataChange(const eng::OrderedMap<int64_t, std::shared_ptr<CJsonProps>>* props,
                                  const std::vector<int64_t>* del) {
    // Keyed by PropID rather than by the entry's id, with 1 as a mere mark: two deleted entries of
    // the same kind leave a single mark.
    auto deleted = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
    if (del) {
        for (int64_t id : *del) {
            const std::shared_ptr<PropData>* held = _ownProps.Find(id);
            if (!held) {
                continue;
            }
            // This copy keeps the prop alive after the map drops it, because both its PropID and
            // the removal event still need it. Handlers of that event already find it gone from
            // `_ownProps`.
            std::shared_ptr<PropData> removed = *held;
            _ownProps.Remove(id);
            if (removed) {
                (*deleted)[removed->PropID()] = 1;
                CEventManager::FireEvent(EventSender(this), CEvent::PropDataRemove(removed));
            }
        }
    }
    // Adds up the pushed counts by PropID, so entries of 5 and 3 of one kind are reported as 8.
    // These are the counts as pushed, not the difference from what was held before.
    auto changed = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
    if (props) {
        for (const auto& [id, prop] : *props) {
            if (!prop) {
                continue;
            }
            std::shared_ptr<PropData> data;
            if (std::shared_ptr<PropData>* held = _ownProps.Find(id); held && *held) {
                data = *held;
                data->SetServerData(prop);
            } else if (auto config = PropMgr::Instance()->GetPropConfig(prop->type)) {
                data = std::make_shared<PropData>(id, std::move(config), prop);
                _ownProps.InsertOrAssign(id, data);
            }
            // Stays null when the prop is new and its type has no config; such an entry is neither
            // stored nor reported.
            if (data) {
                (*changed)[data->PropID()] += prop->count;
            }
        }
    }
    CEvent::UnionPropDataChange e;
    e.deleteData = std::move(deleted);
    e.data = std::move(changed);
    CEventManager::FireEvent(EventSender(this), e);
}

// Lists what the alliance holds first, then adds the base props whose PropID is not yet present,
// so a view can also show kinds the alliance has none of.
std::shared_ptr<AllianceMgr::PropList> AllianceMgr::GetAllProps() const {
    auto list = std::make_shared<PropList>();
    for (const auto& [id, prop] : _ownProps) {
        list->push_back(prop);
    }
    // With nothing held, the shared base list itself is returned, not a copy. Callers must not
    // modify the result, or later calls would see the change.
    if (list->empty()) {
        return _baseProps;
    }
    for (const auto& prop : *_baseProps) {
        if (!prop) {
            continue;
        }
        // The search covers the list as it grows, so a base prop is also left out when an earlier
        // base prop had the same PropID.
        const bool held = std::any_of(list->begin(), list->end(), [&](const std::shared_ptr<PropData>& p) {
            return p && p->PropID() == prop->PropID();
        });
        if (!held) {
            list->push_back(prop);
        }
    }
    return list;
}

// ---- navigation ----

void AllianceMgr::OpenAllianceInfo(int64_t unionId, const std::string& unionName, std::vector<std::any> args) {
    UIAllianceOpenParam param;
    param.allianceID = unionId;
    param.allianceName = unionName;
    param.param = std::move(args);
    const auto dialogs = DialogsPort::Current();
    // A dialog that is already shown gets the new data directly and the method ends there, instead
    // of opening it a second time.
    if (dialogs->IsUIShown("UIAlliance")) {
        AllianceDialogPort::Current()->ShowAllianceWithData(param);
        return;
    }
    DialogContext context;
    // Moves `param` away, so it must not be read after this point. The branch above needs it
    // intact and returns first.
    context.customContex = std::move(param);
    dialogs->OpenUI("UIAlliance", &context, true);
}

// Clears the building selection and takes the windows down before the last event asks to enter the
// city, so its handlers run after the old screens have been told to go.
void AllianceMgr::InviteAllianceCity(const std::shared_ptr<CJsonAllianceInfo>& allianceInfo) {
    CEventManager::FireEvent(EventSender(this), CEvent::ResetSelectBuild());
    const auto dialogs = DialogsPort::Current();
    dialogs->DisposeUI("UIAlliance");
    dialogs->CloseAll(false);
    dialogs->DisposeUI("UIHallMain");
    CEvent::GoAllianceCityEvent e;
    e.type = CEvent::GoAllianceCityEvent::eType::In;
    e.cityInfo = allianceInfo;
    CEventManager::FireEvent(EventSender(this), e);
}

// ---- the push ----

void AllianceMgr::RspNtfAlliance(const std::shared_ptr<CSTcpMsg>& msg) {
    // Only a missing message is logged. A reply without changed data, or one that comes while no
    // record is loaded, is dropped silently, as there is nothing to merge or nothing to merge
    // into.
    if (!msg) {
        LogLine("AllianceMgr: the alliance push came without a message");
        return;
    }
    const auto rsp = msg->RspAs<MsgNtfRspAlliance>();
    if (!rsp || !_allianceInfo || !rsp->data || !rsp->data->dirty_data) {
        return;
    }
    // The record the push merges into is held for the whole merge, whatever a handler of its events does.
    const std::shared_ptr<CJsonAllianceInfo> info = _allianceInfo;
    // A reference into `rsp`, which stays in scope to the end of the method and so keeps the data
    // alive while event handlers run.
    const AllianceNtfMsg& d = *rsp->data->dirty_data;
    // Each section below first changes the data and then calls this, so handlers that query the
    // manager see the new state of that section. Later sections are not yet applied at that
    // moment.
    const auto fireNtf = [this](CEvent::AllianceNtf::eType type) {
        CEvent::AllianceNtf e;
        e.type = type;
        CEventManager::FireEvent(EventSender(this), e);
    };
    using Ntf = CEvent::AllianceNtf::eType;
    if (d.updateClan) {
        info->clan = d.updateClan;
        fireNtf(Ntf::Base);
    }
    // Updates come before deletions for members, so an id named in both lists ends up removed. If
    // both lists are filled, the member event fires twice.
    if (!d.updateMembers.empty()) {
        DicUpdate(info->member, d.updateMembers);
        fireNtf(Ntf::Member);
    }
    if (!d.deleteMembers.empty()) {
        for (int64_t id : d.deleteMembers) {
            info->member.Remove(id);
        }
        fireNtf(Ntf::Member);
    }
    // Time variables go the other way round: deletions first, then updates, so a key named in both
    // keeps its newly pushed value.
    if (!d.deleteTimeVars.empty()) {
        for (const std::string& key : d.deleteTimeVars) {
            info->time_vars.Remove(key);
        }
        fireNtf(Ntf::TimeValue);
    }
    if (!d.updateTimeVars.empty()) {
        DicUpdate(info->time_vars, d.updateTimeVars);
        fireNtf(Ntf::TimeValue);
    }
    // The building is found by the record's own id; the map key of the push is not used.
    for (const auto& [key, record] : d.updateBuildings) {
        if (!record) {
            continue;
        }
        if (std::shared_ptr<AllianceBuildingData>* held = _allianceBuildingDatas.Find(record->id); held && *held) {
            const std::shared_ptr<AllianceBuildingData> building = *held;  // kept while its event runs
            const auto& current = building->ServerData();
            // Has to run before SetServerData, which replaces the record it compares with. A
            // building held at level 4 and pushed at level 5 with `begin_upgrade` 0 shows the
            // message with 5; while `begin_upgrade` is nonzero no message appears.
            if (current && record->level != current->level && record->begin_upgrade == 0) {
                // The name is held here: an argument only views its text, and the array outlives
                // the full expression that would end a temporary.
                const std::string name = building->Name();
                const text::FormatArg args[] = {text::FormatArg(name), text::FormatArg(record->level)};
                UIPopupMessage::Show(Localization::GetText("upgrade_complete", std::span<const text::FormatArg>(args)),
                                     EMessageTipsStyle::NORMAL);
            }
            building->SetServerData(record);
        } else {
            // The log text says that buildings should not be added or removed here. The record is
            // stored all the same, as the plain base class, and its config is null if the type is
            // not configured.
            LogLine("不应该出现建筑增加或者删除");
            _allianceBuildingDatas.InsertOrAssign(
                record->id,
                std::make_shared<AllianceBuildingData>(record->id, CityBuildingConfig(record->type), record));
        }
    }
    // Merges into the map that InitPlayerAllianceInfo tied to the record, so the record's `Helps`
    // changes along with it. Deletions follow, and a key in both lists ends up removed.
    if (!d.updatedHelpd.empty()) {
        DicUpdate(*_allianceHelpDatas, d.updatedHelpd);
        CEvent::AllianceHelp e;
        e.type = CEvent::AllianceHelp::eType::Ntf;
        CEventManager::FireEvent(EventSender(this), e);
    }
    if (!d.deleteHelpd.empty()) {
        for (const std::string& key : d.deleteHelpd) {
            _allianceHelpDatas->Remove(key);
        }
        CEvent::AllianceHelp e;
        e.type = CEvent::AllianceHelp::eType::Ntf;
        CEventManager::FireEvent(EventSender(this), e);
    }
    if (d.updateBoss) {
        // Only announced: the record's boss state stays that of the last record load.
        CEventManager::FireEvent(EventSender(this), CEvent::UpdateBossState(d.updateBoss));
    }
    if (!d.updateBandits.empty()) {
        DicUpdate(_allianceBanditDatas, d.updateBandits);
        // Must come between the merge and the event, so that handlers see bandits with `source`
        // already filled in.
        InitBanditSource();
        fireNtf(Ntf::Bandit);
    }
    if (!d.deleteBandits.empty()) {
        for (int64_t id : d.deleteBandits) {
            _allianceBanditDatas.Remove(id);
        }
        fireNtf(Ntf::Bandit);
    }
    if (d.updateUnionWar) {
        AllianceWarMgr::Instance()->UpdateBaseData(d.updateUnionWar);
    }
    // Both lists go in one call, which lets PropsDataChange report them in a single summary event.
    if (!d.updateProps.empty() || !d.deleteProps.empty()) {
        PropsDataChange(&d.updateProps, &d.deleteProps);
    }
}

// Builds the log text from the current members, for instance "alliance: 12 'name' lv 3, 40
// members, 9 buildings". A record without clan data shows level 0. The building count comes from
// the manager's own map, not from the record.
std::string AllianceMgr::RecordLine() const {
    if (!_allianceInfo) {
        return "alliance: none";
    }
    const auto& clan = _allianceInfo->clan;
    return "alliance: " + std::to_string(_allianceInfo->union_id) + " '" + eng::PeerText(_allianceName) + "' lv " +
           std::to_string(clan ? clan->level : 0) + ", " + std::to_string(_allianceInfo->member.size()) + " members, " +
           std::to_string(_allianceBuildingDatas.size()) + " buildings";
}

// An unknown id or a missing record gives an empty string; otherwise the name is passed through
// SafeNameText first.
std::string AllianceMgr::MemberName(int64_t playerID) const {
    const auto member = GetMembers(playerID);
    return member ? text::SafeNameText(member->name) : std::string();
}

}  // namespace wendle
