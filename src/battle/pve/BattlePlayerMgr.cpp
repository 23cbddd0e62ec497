// The stage-ladder manager: levels and rows, player lists, sweeps and red dots.
#include "battle/pve/BattlePlayerMgr.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "config/JCManager.h"
#include "config/tables/JCStageLevel.gen.h"
#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/LoginFanOut.h"
#include "net/messages/BattleMessages.gen.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle {
namespace {

// The key of the screen lock: ReqSweepPve adds the lock and _OnRspSweepPve removes it, so both
// must use the same text.
constexpr const char* kSweepCmd = "game.sweepPve";
constexpr float kLockSeconds = 5;
constexpr const char* kNoRows = "Error!!";

// Type 20006 gives "pve_lev_20006_0". BattlePlayerListMgr fills the same pattern, so for an equal
// number both managers read the same variable.
std::string LevelKey(int32_t type) { return "pve_lev_" + std::to_string(type) + "_0"; }

// The row index of the current level: value - 1, the first row without the variable or for a
// value of 0 or below (the index would be negative), the last row once the ladder is passed.
template <class Row>
const Row* RowNow(const std::vector<Row>* rows, const std::shared_ptr<CJsonVar>& var) {
    // The empty case must leave here: `last` would be -1, and std::clamp requires a lower bound
    // that is not above the upper one.
    if (!rows || rows->empty()) {
        return nullptr;
    }
    // Widened before the subtraction, so that even the smallest 32-bit value cannot overflow.
    const int64_t wanted = var ? static_cast<int64_t>(var->value) - 1 : 0;
    const int64_t last = static_cast<int64_t>(rows->size()) - 1;
    // On a ladder of 3 rows, value 2 gives index 1; value 0 gives -1, raised to 0; value 4 gives
    // 3, lowered to 2.
    return &(*rows)[static_cast<size_t>(std::clamp<int64_t>(wanted, 0, last))];
}

// The level capped at the row count, and the count.
std::pair<int32_t, int32_t> Capped(int32_t level, size_t rows) {
    const auto count = static_cast<int32_t>(rows);
    // Only the top is bounded: level 11 of 10 rows becomes 10, while a level of 0 or below passes
    // through, unlike in RowNow.
    return {std::min(level, count), count};
}

// Tells a missing player record from a missing variable. RowNow answers a missing variable with
// the first row, so without this check the row getters would report level 1 before any player data
// exists.
bool HasPlayerRecord() {
    return SelfPlayerInfo::HasInstance() && SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData != nullptr;
}

/// The player model's view of the manager.
class BattlePlayerGate final : public BattlePlayerPort {
public:
    int32_t RevengeType() override { return BattlePlayerMgr::Instance()->RevengeType(); }
    // The row is copied out, so the player model keeps no pointer into the manager's table.
    std::optional<PVEStageData> GetPVEStageConfigNow(int32_t type) override {
        const PVEStageData* row = BattlePlayerMgr::Instance()->GetPVEStageConfigNow(type);
        return row ? std::optional<PVEStageData>(*row) : std::nullopt;
    }
};

}  // namespace

BattlePlayerMgr::BattlePlayerMgr() = default;

// The unlock handler captures `this`, so it must not outlast the object, even if Uninitialize
// never ran.
BattlePlayerMgr::~BattlePlayerMgr() { CEventManager::UnregEventHandler(this); }

void BattlePlayerMgr::Initialize() {
    CEventManager::RegEventHandler<CEvent::FunctionUnlock>(
        this, [this](const EventSender&, const CEvent::FunctionUnlock& e) { OnFunctionUnlock(e.funcID); });
    InitConfig();
}

// The tables and the player lists are kept; only the event handler goes.
void BattlePlayerMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

void BattlePlayerMgr::InitConfig() {
    _pveStageConfig = JCManager::Instance()->GetConfig<JCPVEStage>();
    _pveDefenseConfig = JCManager::Instance()->GetConfig<JCPVEDefense>();
}

void BattlePlayerMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    // A reply without a player record changes nothing: the lists and the dots stay as they were.
    if (!login || !login->data || !login->data->player) {
        return;
    }
    // Pointers obtained from GetConfigFromType are invalid after this, so they must not be kept
    // across a login.
    _membersConfig.clear();
    UpdateRedDot();
}

eng::Subscription BattlePlayerMgr::PlugInto(LoginFanOut& steps) {
    return steps.Plug("BattlePlayerMgr.InitByLogin", [](const std::shared_ptr<MsgRspLogin>& login) {
        BattlePlayerMgr::Instance()->InitByLogin(login);
    });
}

void BattlePlayerMgr::InstallPort() { BattlePlayerPort::Install(std::make_shared<BattlePlayerGate>()); }

void BattlePlayerMgr::OnFunctionUnlock(int32_t funcID) {
    // Unlocks of other functions are ignored. A match refreshes all the entries, not just the one
    // that changed.
    if (std::find(std::begin(kEntryFuncs), std::end(kEntryFuncs), funcID) != std::end(kEntryFuncs)) {
        UpdateRedDot();
    }
}

void BattlePlayerMgr::UpdateRedDot() {
    for (int32_t func : kEntryFuncs) {
        RedDotMgr::Instance()->SetDayRedDot(func);
    }
}

// ---- levels and configs

std::shared_ptr<CJsonVar> BattlePlayerMgr::GetRevengeVar(int32_t type) const {
    if (!SelfPlayerInfo::HasInstance()) {
        return nullptr;
    }
    return SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar(LevelKey(type));
}

int32_t BattlePlayerMgr::GetPVELevelNow(int32_t type) const {
    const std::shared_ptr<CJsonVar> var = GetRevengeVar(type);
    // The value is returned uncapped on purpose: CheckRevengePass recognises a passed ladder by a
    // level above its row count.
    return var ? var->value : 1;
}

// The variable's name depends on the type alone, so a stage ladder and a defence ladder with the
// same type number would share one level.
int32_t BattlePlayerMgr::GetPVEDefenseNow(int32_t type) const { return GetPVELevelNow(type); }

const std::vector<PVEStageData>* BattlePlayerMgr::GetPVEStageConfigs(int32_t type) const {
    return _pveStageConfig ? _pveStageConfig->pve_stage.Find(type) : nullptr;
}

const std::vector<JCPVEDefenseData>* BattlePlayerMgr::GetPVEDefenseConfigs(int32_t type) const {
    return _pveDefenseConfig ? _pveDefenseConfig->pve_defense.Find(type) : nullptr;
}

const PVEStageData* BattlePlayerMgr::GetPVEStageConfigNow(int32_t type) const {
    if (!HasPlayerRecord()) {
        return nullptr;
    }
    return RowNow(GetPVEStageConfigs(type), GetRevengeVar(type));
}

const JCPVEDefenseData* BattlePlayerMgr::GetPVEDefenseConfigNow(int32_t type) const {
    if (!HasPlayerRecord()) {
        return nullptr;
    }
    return RowNow(GetPVEDefenseConfigs(type), GetRevengeVar(type));
}

bool BattlePlayerMgr::CheckRevengePass(int32_t type) const {
    const auto* rows = GetPVEStageConfigs(type);
    // The comparison is strict: on 10 rows, level 10 is still to be played and 11 means passed. A
    // type without rows never counts as passed.
    return rows && !rows->empty() && GetPVELevelNow(type) > static_cast<int32_t>(rows->size());
}

bool BattlePlayerMgr::CheckDefensePass(int32_t type) const {
    const auto* rows = GetPVEDefenseConfigs(type);
    return rows && !rows->empty() && GetPVEDefenseNow(type) > static_cast<int32_t>(rows->size());
}

std::string BattlePlayerMgr::GetPVELevel(int32_t type) const {
    const auto* rows = GetPVEStageConfigs(type);
    if (!rows || rows->empty()) {
        return kNoRows;
    }
    // On 10 rows, level 4 reads "4/10", and both 10 and 11 read "10/10". The text cannot tell the
    // last level from a passed ladder; CheckRevengePass can.
    const auto [level, count] = Capped(GetPVELevelNow(type), rows->size());
    return std::to_string(level) + "/" + std::to_string(count);
}

std::string BattlePlayerMgr::GetPVEDefenseLevel(int32_t type) const {
    const auto* rows = GetPVEDefenseConfigs(type);
    if (!rows || rows->empty()) {
        return kNoRows;
    }
    const auto [level, count] = Capped(GetPVEDefenseNow(type), rows->size());
    return std::to_string(level) + "/" + std::to_string(count);
}

std::string BattlePlayerMgr::GetPVELevelTitle(int32_t type) const {
    const auto* rows = GetPVEStageConfigs(type);
    if (!rows || rows->empty()) {
        return kNoRows;
    }
    return std::to_string(Capped(GetPVELevelNow(type), rows->size()).first);
}

std::vector<int32_t> BattlePlayerMgr::GetPVEInfo(int32_t type) const {
    const auto* rows = GetPVEStageConfigs(type);
    if (!rows || rows->empty()) {
        // Callers must test for emptiness before they index the pair.
        return {};
    }
    const auto [level, count] = Capped(GetPVELevelNow(type), rows->size());
    return {level, count};
}

std::vector<int32_t> BattlePlayerMgr::GetPVEDefenseInfo(int32_t type) const {
    const auto* rows = GetPVEDefenseConfigs(type);
    if (!rows || rows->empty()) {
        return {};
    }
    const auto [level, count] = Capped(GetPVEDefenseNow(type), rows->size());
    return {level, count};
}

// ---- attackable players

void BattlePlayerMgr::ReqBattlePlayerList(int32_t type) {
    auto msg = std::make_shared<CSTcpMsg>();
    auto req = CSTcpMsgReq::Create<MsgReqGetBattlePlayerList>();
    req->battleType = type;
    msg->Req = req;
    // The callback carries no type: OnBattleCallback files the list under the type named in the
    // reply.
    GameConnector::SendMsg(
        msg,
        [](const std::shared_ptr<CSTcpMsg>& rsp) {
            if (HasInstance()) {  // the manager may have gone while the request waited
                Instance()->OnBattleCallback(rsp);
            }
        },
        false, true, false);
}

void BattlePlayerMgr::OnBattleCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    // On a time-out or an error code nothing is stored and no event is fired, so an earlier list
    // stays readable.
    if (!msg || !msg->Rsp || msg->Rsp->code != 0) {
        return;
    }
    const auto rsp = msg->RspAs<MsgRspGetBattlePlayerList>();
    if (!rsp || !rsp->data) {
        return;
    }
    // A reply without a list leaves the earlier one in place, yet the event below still fires. The
    // storing comes first so that handlers of the event read the new list.
    if (rsp->data->members) {
        InitConfigFromServer(rsp->data->battleType, *rsp->data->members);
    }
    CEventManager::FireEvent(EventSender(this), CEvent::GetBattlePlayerSuccess(rsp->data->battleType));
}

void BattlePlayerMgr::InitConfigFromServer(int32_t battleType, MemberList members) {
    // The vector is replaced inside its map slot: a pointer to the list itself stays good, but
    // iterators and references to its old elements do not.
    _membersConfig[battleType] = std::move(members);
}

const BattlePlayerMgr::MemberList* BattlePlayerMgr::GetConfigFromType(int32_t battleType) const {
    const auto it = _membersConfig.find(battleType);
    return it == _membersConfig.end() ? nullptr : &it->second;
}

// ---- sweep

void BattlePlayerMgr::ReqSweepPve(int32_t battleGroup, CSTcpMsg::Callback callback) {
    // There is one slot, so a later sweep replaces the callback of an earlier one. It is filled
    // before the send, so that the reply finds it.
    _sweepCallback = std::move(callback);
    ScreenLockPort::Current()->AddLock(kSweepCmd, kLockSeconds);
    auto msg = std::make_shared<CSTcpMsg>();
    auto req = CSTcpMsgReq::Create<MsgReqSweepPve>();
    req->group = battleGroup;
    msg->Req = req;
    GameConnector::SendMsg(
        msg,
        [](const std::shared_ptr<CSTcpMsg>& rsp) {
            if (HasInstance()) {
                Instance()->_OnRspSweepPve(rsp);
            }
        },
        false, true, false);
}

void BattlePlayerMgr::_OnRspSweepPve(const std::shared_ptr<CSTcpMsg>& msg) {
    // Comes before the checks, so a time-out or a refusal unlocks the screen as well.
    ScreenLockPort::Current()->RemoveLock(kSweepCmd);
    if (!msg || !msg->Rsp || msg->Rsp->code != 0) {
        return;
    }
    const auto rsp = msg->RspAs<MsgRspSweepPve>();
    if (!rsp || !rsp->data) {
        return;
    }
    UIPopupTips::ShowRewardText(&rsp->data->rewards, 0, "");
    // The caller may pass an empty callback. A filled one runs only after a successful sweep, so
    // nothing that must also happen on failure can depend on it. It stays stored afterwards, with
    // whatever it captured, until the next sweep replaces it.
    if (_sweepCallback) {
        _sweepCallback(msg);
    }
}

}  // namespace wendle
