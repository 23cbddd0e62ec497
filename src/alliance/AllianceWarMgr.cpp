// The alliance war's model: the war record's stages, the own and rival members, the rival alliance and the
// war map fetched for the stage, the red dot, the queries and the manager behind the war gate port.
#include "alliance/AllianceWarMgr.h"

#include <algorithm>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "app/ports/FeatureGatePorts.h"
#include "config/JCManager.h"
#include "config/tables/JCAlliance.gen.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/messages/AllianceMessages.gen.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/AllianceWarRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "util/time/UtilityTime.h"

namespace wendle {

namespace {

/// The pop-up flag of the hall's war box, kept for the process.
struct WarPopUpState {
    // Set back to false by InitByLogin alone; ClearData, and with it logout, leaves it as it is.
    bool shown = false;
};

/// The war as the hall and the function gating ask it.
class AllianceWarGate final : public AllianceWarGatePort {
public:
    // The gate keeps no pointer: each call looks the manager up, so one installed gate serves for
    // as long as the port does.
    bool IsHaveAllianceWar() override { return AllianceWarMgr::Instance()->IsHaveAllianceWar(); }
    int64_t GetStageRemainingTime() override { return AllianceWarMgr::Instance()->GetStageRemainingTime(); }
    std::string GetStageName() override { return AllianceWarMgr::Instance()->GetStageName(); }
};

int64_t SelfID() { return SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId(); }

// Both bounds count. The test relies on the numeric order of the enum, so a stage inserted between
// BattlePrepare and End would be treated as one with a rival too.
bool HasRival(EAllianceWarState stage) {
    return stage >= EAllianceWarState::BattlePrepare && stage <= EAllianceWarState::End;
}

}  // namespace

// ---- AllianceWarPlayerData ----

AllianceWarPlayerData::AllianceWarPlayerData(std::shared_ptr<CJsonAllianceMember> member, EAllianceWarMemberState state)
    : _playerData(std::move(member)) {
    // Adds just the given state: a member built with Join holds [Join], not [None, Apply, Join].
    UpdateSvrData(state);
}

// Also serves to step a member back. [None, Apply, Join] updated with Apply loses Join and becomes
// [None, Apply], and updated with None it becomes [None].
void AllianceWarPlayerData::UpdateSvrData(EAllianceWarMemberState state) {
    // Runs backwards because an erase shifts only the entries behind it, which have been visited
    // already. The decrement inside the condition keeps the unsigned index from wrapping and skips
    // an empty list.
    for (size_t i = _svrData.size(); i-- > 0;) {
        if (_svrData[i] > state) {
            _svrData.erase(_svrData.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Whatever survived the loop is at most `state`, so appending at the end keeps the chain
    // increasing and free of duplicates.
    if (!IsContainsState(state)) {
        _svrData.push_back(state);
    }
}

// Asks for membership, not for the highest state: [None, Apply, Join] contains Apply as well as
// Join. Use JoinState for the highest.
bool AllianceWarPlayerData::IsContainsState(EAllianceWarMemberState state) const {
    return std::find(_svrData.begin(), _svrData.end(), state) != _svrData.end();
}

// An entry can hold a null member record; this and the accessors below then answer 0 or an empty
// name.
int64_t AllianceWarPlayerData::PlayerID() const { return _playerData ? _playerData->player_id : 0; }
int16_t AllianceWarPlayerData::UnionRank() const { return _playerData ? _playerData->u_rank : int16_t{0}; }
int32_t AllianceWarPlayerData::Lv() const { return _playerData ? _playerData->lev : 0; }
std::string AllianceWarPlayerData::Name() const { return _playerData ? _playerData->name : std::string(); }
int64_t AllianceWarPlayerData::HeroScore() const { return _playerData ? _playerData->heroPoints : 0; }
int32_t AllianceWarPlayerData::BattleNum() const { return _playerData ? _playerData->war_count : 0; }

EAllianceWarMemberState AllianceWarPlayerData::JoinState() const {
    if (_svrData.empty()) {
        return EAllianceWarMemberState::None;
    }
    return *std::max_element(_svrData.begin(), _svrData.end());
}

// ---- AllianceWarMgr ----

AllianceWarMgr::AllianceWarMgr()
    : _stageInfo{{EAllianceWarState::Join, "ui_alliance_war_13"},
                 {EAllianceWarState::Prepare, "ui_alliance_war_14"},
                 {EAllianceWarState::Match, "ui_alliance_war_15"},
                 {EAllianceWarState::BattlePrepare, "ui_alliance_war_16"},
                 {EAllianceWarState::Battle, "ui_alliance_war_17"},
                 {EAllianceWarState::End, "ui_alliance_war_18"},
                 {EAllianceWarState::ActivityEnd, "ui_alliance_war_100"}} {}

AllianceWarMgr::~AllianceWarMgr() = default;

void AllianceWarMgr::InstallPort() { AllianceWarGatePort::Install(std::make_shared<AllianceWarGate>()); }

// Returns a reference, so callers set the flag through it. The flag lives in process-wide state
// and not in the manager, so it outlasts a manager that is destroyed and created again.
bool& AllianceWarMgr::IsShowedPopUp() { return eng::Global<WarPopUpState>().shown; }

void AllianceWarMgr::Initialize() {
    InitCfg();
    InitEvent();
}

void AllianceWarMgr::Uninitialize() {
    // Handlers go first, so no event reaches the manager while or after its data is cleared.
    CEventManager::UnregEventHandler(this);
    ClearData();
}

void AllianceWarMgr::InitCfg() { _rewardCfg = JCManager::Instance()->GetConfig<JCAllianceWarConfig>(); }

void AllianceWarMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    // A login reply without player data changes nothing: the data held before stays.
    if (!login || !login->data || !login->data->player) {
        return;
    }
    _allianceMgr = AllianceMgr::Instance();
    _targetUnionInfo.reset();
    _svrData.reset();
    IsShowedPopUp() = false;
    _selfMember.clear();
    _targetMember.clear();
    _mapData.clear();
}

void AllianceWarMgr::ClearData() {
    _selfMember.clear();
    _targetMember.clear();
    _targetUnionInfo.reset();
    _svrData.reset();
    _mapData.clear();
}

void AllianceWarMgr::OnLogoutEvent() { ClearData(); }

// The stored pointer is null until the login, so the singleton is asked instead; with no manager
// at all the id is 0.
int64_t AllianceWarMgr::OwnAllianceID() const {
    const AllianceMgr* alliance = _allianceMgr ? _allianceMgr : AllianceMgr::Instance();
    return alliance ? alliance->GetAllianceID() : 0;
}

// ---- the war record ----

void AllianceWarMgr::UpdateBaseData(std::shared_ptr<CJsonAllianceWarBase> data) {
    // Must come first: it stores the record that the later steps read, and for a null record it
    // empties the own members. UpdateBaseMember then fills them again with None states, and
    // InitSelfMember is skipped because it reads the record without a null test.
    UpdateStateData(std::move(data));
    UpdateBaseMember();
    if (_svrData) {
        InitSelfMember();
    }
    LogRecord();
}

void AllianceWarMgr::UpdateStateData(std::shared_ptr<CJsonAllianceWarBase> data) {
    // Has to be worked out before the next line replaces the held record. The first two tests keep
    // the version comparison from touching a null record. With version 3 held, another 3 gives
    // false and a 4 gives true.
    const bool mapChanged = !_svrData || !data || _svrData->warMapVersion != data->warMapVersion;
    _svrData = std::move(data);
    EAllianceWarState stage = EAllianceWarState::Close;
    if (!_svrData) {
        _selfMember.clear();
        _targetMember.clear();
        _targetUnionInfo.reset();
    } else {
        if (_svrData->currentRivalUnion < 1) {
            _targetUnionInfo.reset();
            _targetMember.clear();
        }
        stage = static_cast<EAllianceWarState>(_svrData->stage);
        // A repeated record for the rival already loaded asks for nothing; a missing or different
        // rival does. An id below 1 also gets here, and ReqTargetUnionAt turns it down.
        if (!_targetUnionInfo || _targetUnionInfo->union_id != _svrData->currentRivalUnion) {
            // The new stage is passed along because the stored one is still the previous stage
            // here; ReqTargetUnion would test that older value.
            ReqTargetUnionAt(stage);
        }
        if (stage == EAllianceWarState::Battle && mapChanged) {
            ReqUnionMap(_svrData->campaignCycle);
        }
    }
    // Must run before the stage is stored, since it compares the new stage with the recorded one.
    // Swapped, the two would be equal and no stage change would light the dot. The event comes
    // last, so listeners find the new stage.
    UpdateRedDot(stage);
    _allianceWarState = stage;
    CEventManager::FireEvent(EventSender(this), CEvent::AllianceWarStateChange());
}

// Entering a new stage above Close sets the count to 1, as when Join is recorded and Prepare
// arrives. A repeat of the same stage keeps the current count, so a dot already cleared stays
// cleared. Without a record the count ends at 0.
void AllianceWarMgr::UpdateRedDot(EAllianceWarState newState) {
    RedDotMgr* redDots = RedDotMgr::Instance();
    const int32_t c = _svrData ? redDots->GetCountFromType(kWarFunc, kRedDotKey) : 0;
    const EAllianceWarState recorded = AllianceWarState();
    int32_t n = recorded < EAllianceWarState::Join ? 0 : c;
    if (newState > EAllianceWarState::Close && newState != recorded) {
        n = 1;
    }
    redDots->UpdateRedDotInfo(kWarFunc, kRedDotKey, n);
}

void AllianceWarMgr::UpdateBaseMember() {
    // Kept while it has entries: members who joined since appear after the next login or a lost record.
    if (!_selfMember.empty()) {
        return;
    }
    const AllianceMgr* alliance = _allianceMgr ? _allianceMgr : AllianceMgr::Instance();
    for (int64_t id : alliance->Members()) {
        // The entry shares the alliance's member record and starts with the chain [None].
        _selfMember.InsertOrAssign(
            id, std::make_shared<AllianceWarPlayerData>(alliance->GetMembers(id), EAllianceWarMemberState::None));
    }
}

// Needs a record. A member in both requestJoin and joinStatus ends with [None, Apply, Join], and
// one in joinStatus alone with [None, Join].
void AllianceWarMgr::InitSelfMember() {
    for (auto& [id, member] : _selfMember) {
        // None is the lowest state, so this drops all the others; a member no longer listed in the
        // new record falls back to [None].
        member->UpdateSvrData(EAllianceWarMemberState::None);
        const auto& applied = _svrData->requestJoin;
        if (std::find(applied.begin(), applied.end(), id) != applied.end()) {
            member->UpdateSvrData(EAllianceWarMemberState::Apply);
        }
        if (_svrData->joinStatus.Find(id)) {
            member->UpdateSvrData(EAllianceWarMemberState::Join);
        }
    }
    CEventManager::FireEvent(EventSender(this), CEvent::AllianceWarMemberChange());
}

// ---- the rival and the map ----

void AllianceWarMgr::ReqTargetUnion() { ReqTargetUnionAt(AllianceWarState()); }

// The stage is a parameter so that UpdateStateData can ask for a stage it has not stored yet.
void AllianceWarMgr::ReqTargetUnionAt(EAllianceWarState stage) {
    if (!_svrData || !HasRival(stage) || _svrData->currentRivalUnion <= 0) {
        return;
    }
    // With an empty name and a reply callback: the alliance manager keeps its own record to the own id.
    AllianceMgr::Instance()->ReqAllianceInfo(_svrData->currentRivalUnion, "", [](const std::shared_ptr<CSTcpMsg>& msg) {
        // Instance() creates the manager on first use, so without this test a late reply would
        // bring a destroyed manager back.
        if (AllianceWarMgr::HasInstance()) {
            AllianceWarMgr::Instance()->OnRspTargetUnionInfo(msg);
        }
    });
}

// An incomplete reply leaves the rival data as it was and fires no event.
void AllianceWarMgr::OnRspTargetUnionInfo(const std::shared_ptr<CSTcpMsg>& msg) {
    const auto rsp = msg ? msg->RspAs<MsgRspAllianceInfo>() : nullptr;
    if (!rsp || !rsp->data || !rsp->data->Union) {
        return;
    }
    InitTargetUnionData(rsp->data->Union);
    CEventManager::FireEvent(EventSender(this), CEvent::AllianceWarTargetUnion());
}

void AllianceWarMgr::InitTargetUnionData(const std::shared_ptr<CJsonAllianceInfo>& targetUnion) {
    _targetUnionInfo = targetUnion;
    // Cleared before the early return, so members of a former rival never remain beside the new
    // one, even when the new one has no war data.
    _targetMember.clear();
    if (!targetUnion || !targetUnion->unionWar) {
        return;
    }
    // Just enlisted members are kept: of 30 members with 15 in joinStatus, 15 entries result, and
    // GetTargetUnionInfo reports that size as the joined number.
    for (const auto& [id, member] : targetUnion->member) {
        if (targetUnion->unionWar->joinStatus.Find(id)) {
            _targetMember.InsertOrAssign(
                id, std::make_shared<AllianceWarPlayerData>(member, EAllianceWarMemberState::Join));
        }
    }
}

void AllianceWarMgr::InitMapData(const MapList* mapData) {
    // Copies the list but shares its entries, so the exchange below also changes the caller's
    // records. Running this twice over the same entries would undo the exchange.
    _mapData = mapData ? *mapData : MapList{};
    if (!mapData) {
        return;
    }
    const int64_t own = OwnAllianceID();
    std::shared_ptr<CJsonAllianceWarMap> self;
    std::shared_ptr<CJsonAllianceWarMap> rival;
    for (const auto& entry : _mapData) {
        if (!entry) {
            continue;
        }
        (entry->unionId == own ? self : rival) = entry;
    }
    // Needs both sides; a lone entry keeps its values. With 5 stars on the own entry and 3 on the
    // rival's, the own ends with 3 and the rival's with 5.
    if (self && rival) {
        std::swap(self->star, rival->star);
        std::swap(self->damage, rival->damage);
    }
}

// ---- queries ----

bool AllianceWarMgr::IsJoinAllianceWar() const { return _svrData && _svrData->joinWar; }
bool AllianceWarMgr::IsLockedJoin() const { return _svrData && _svrData->locked; }
int32_t AllianceWarMgr::WinNum() const { return _svrData ? _svrData->winNum : 0; }
int32_t AllianceWarMgr::AllNum() const { return _svrData ? _svrData->allNum : 0; }
int32_t AllianceWarMgr::BattleNum() const { return _svrData ? _svrData->memberCount : 0; }
int64_t AllianceWarMgr::ActivityID() const { return _svrData ? _svrData->activityCycle : 0; }
// Without a record this is -1, while the numeric queries above fall back to 0.
int32_t AllianceWarMgr::Cycle() const { return _svrData ? _svrData->campaignCycle : -1; }

// Without a record the answer is Close, whatever stage was stored last. ClearData drops the record
// but not the stored stage, so read the stage through here.
EAllianceWarState AllianceWarMgr::AllianceWarState() const {
    return _svrData ? _allianceWarState : EAllianceWarState::Close;
}

// Tells whether the player is enlisted, found through the own members' states; IsJoinAllianceWar
// instead reads the record's joinWar flag.
bool AllianceWarMgr::IsJoin() const {
    const int64_t self = SelfID();
    for (const auto& member : GetStateMember(EAllianceWarMemberState::Join)) {
        if (member->PlayerID() == self) {
            return true;
        }
    }
    return false;
}

// Groups can overlap: a member who applied and was then enlisted is returned for Apply and for
// Join.
std::vector<std::shared_ptr<AllianceWarPlayerData>> AllianceWarMgr::GetStateMember(
    EAllianceWarMemberState state) const {
    std::vector<std::shared_ptr<AllianceWarPlayerData>> out;
    for (const auto& [id, member] : _selfMember) {
        if (member->IsContainsState(state)) {
            out.push_back(member);
        }
    }
    return out;
}

std::shared_ptr<AllianceWarPlayerData> AllianceWarMgr::GetSelfData() const { return GetMember(SelfID(), true); }

std::shared_ptr<AllianceWarPlayerData> AllianceWarMgr::GetMember(int64_t userID, bool isSelf) const {
    const auto* member = (isSelf ? _selfMember : _targetMember).Find(userID);
    return member ? *member : nullptr;
}

std::shared_ptr<UIAllianceWarInfoComData> AllianceWarMgr::GetSelfUnionInfo() const {
    const AllianceMgr* alliance = _allianceMgr ? _allianceMgr : AllianceMgr::Instance();
    const auto info = alliance->GetAllianceInfo();
    // Both the war record and the alliance record are needed: wins and totals come from the first,
    // the name, flag and hero score from the second.
    if (!_svrData || !info) {
        return nullptr;
    }
    auto out = std::make_shared<UIAllianceWarInfoComData>();
    if (info->clan) {
        out->flag = info->clan->flag;
        out->name = info->clan->name;
        out->number = info->clan->number;
    }
    out->server = info->server_id;
    out->heroScore = info->unionWar ? info->unionWar->heroPoints : 0;
    out->winNum = _svrData->winNum;
    out->allNum = _svrData->allNum;
    out->joinNumber = static_cast<int32_t>(GetStateMember(EAllianceWarMemberState::Join).size());
    return out;
}

std::shared_ptr<UIAllianceWarInfoComData> AllianceWarMgr::GetTargetUnionInfo() const {
    if (!_targetUnionInfo) {
        return nullptr;
    }
    auto out = std::make_shared<UIAllianceWarInfoComData>();
    if (_targetUnionInfo->clan) {
        out->flag = _targetUnionInfo->clan->flag;
        out->name = _targetUnionInfo->clan->name;
        out->number = _targetUnionInfo->clan->number;
    }
    out->server = _targetUnionInfo->server_id;
    out->joinNumber = static_cast<int32_t>(_targetMember.size());
    // The rival's score and wins come from its own war data; without it these fields keep the
    // defaults of the struct.
    if (const auto& war = _targetUnionInfo->unionWar) {
        out->heroScore = war->heroPoints;
        out->winNum = war->winNum;
        out->allNum = war->allNum;
    }
    return out;
}

int64_t AllianceWarMgr::GetStageRemainingTime() const {
    if (!_svrData) {
        return 0;
    }
    // Widened to 64 bits before subtracting and never negative: an end of 1000 at server time 940
    // gives 60, and at 1010 gives 0.
    return std::max<int64_t>(0, int64_t{_svrData->stageEndTime} - Utility::GetServerTime());
}

std::string AllianceWarMgr::GetStageName() const {
    const auto key = _stageInfo.find(AllianceWarState());
    // A stage without an entry in the table, such as Close, gives an empty name.
    return key == _stageInfo.end() ? std::string() : Localization::GetText(key->second);
}

std::vector<int32_t> AllianceWarMgr::GetPersonMap() const {
    std::vector<int32_t> out;
    if (_rewardCfg) {
        for (const auto& [count, row] : _rewardCfg->union_war_rewards) {
            out.push_back(count);
        }
    }
    // Callers get the member counts in ascending order, whatever order the table iterates in.
    std::sort(out.begin(), out.end());
    return out;
}

const JCAllianceWarConfigData* AllianceWarMgr::GetRewardCfg(int32_t persion) const {
    return _rewardCfg ? _rewardCfg->GetCfg(persion) : nullptr;
}

std::shared_ptr<CJsonAllianceWarMap> AllianceWarMgr::GetMapData(bool isSelf) const {
    const int64_t own = OwnAllianceID();
    for (const auto& entry : _mapData) {
        // One comparison serves both sides: with own id 7, an entry of 7 matches when isSelf is
        // true and an entry of 9 when it is false.
        if (entry && (entry->unionId == own) == isSelf) {
            return entry;
        }
    }
    return nullptr;
}

// Searches the own side of the map alone, so a rival player's id gives null.
std::shared_ptr<CJsonAllianceBattleState> AllianceWarMgr::GetMapMember(int64_t playerID) const {
    const auto own = GetMapData(true);
    if (!own) {
        return nullptr;
    }
    const auto* state = own->memberBattleState.Find(playerID);
    return state ? *state : nullptr;
}

// Returns a copy of the player's enemy map, empty when the player has no entry in the war map.
AllianceWarMgr::EnemyMap AllianceWarMgr::GetSelectBattlePlayer() const {
    const auto self = GetMapMember(SelfID());
    if (self && !self->battleEnemy.empty()) {
        return self->battleEnemy;
    }
    return {};
}

bool AllianceWarMgr::IsSelectPlayer(int64_t playerID) const {
    // Find points into a temporary map that lives until the end of this statement, so the pointer
    // is compared here and must not be kept.
    return GetSelectBattlePlayer().Find(playerID) != nullptr;
}

void AllianceWarMgr::LogRecord() const {
    eng::Logger::Write(eng::LogType::Log, "war: stage " + std::to_string(static_cast<int32_t>(AllianceWarState())) +
                                              " rival " + std::to_string(_svrData ? _svrData->currentRivalUnion : 0));
}

}  // namespace wendle
