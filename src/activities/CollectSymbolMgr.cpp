// The collect-symbol event: its queries over the bag, the variables and the constants, its requests and replies,
// the variable push and the red dot.
#include "activities/CollectSymbolMgr.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>

#include "activities/ActivityMgr.h"
#include "app/ports/CollectSymbolMgrPort.h"
#include "config/ConfigHelper.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/messages/ActivityMessages.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIScreenLock.h"
#include "ui/shared/UIPopupReward.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Answers questions about the collect-symbol event from the bag, the player variables and the
// constants table, and turns replies and variable pushes into events, popups and a badge count. A
// request goes out through Send, which ties the screen lock to the reply; the reply's handler
// passes it through Succeeded before doing its work. Between calls the manager keeps the symbol
// ids, the last members reply and a flag for a one-time warning. The badge adds two checks, a gift
// that can be received and a draw that can be made, and the second also decides whether the
// lottery popup offers another draw.
constexpr const char* kGive = "game.characterGive";
constexpr const char* kReceive = "game.characterReceive";
constexpr const char* kMembers = "game.characterMembers";
constexpr const char* kLottery = "game.characterLottery";

// Looks the manager up on each call and holds no pointer to it, so the installed port cannot
// dangle when the manager goes away.
class CollectSymbolGate final : public CollectSymbolMgrPort {
public:
    void UpdateRedDotCnt() override { CollectSymbolMgr::Instance()->UpdateRedDotCnt(); }
    bool IsActivityOpen() override { return CollectSymbolMgr::Instance()->IsActivityOpen(); }
};

// May return null; callers read that as a variable not set and fall back to 0 or an empty list.
std::shared_ptr<CJsonVar> Var(const std::string& key) {
    return SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar(key);
}

/// `values[key]` of the limit variable; 0 when any part is missing.
int32_t LimitValue(int32_t key) {
    const std::shared_ptr<CJsonVar> var = Var(CollectSymbolMgr::kLimitVar);
    const int32_t* v = var && var->values ? var->values->Find(key) : nullptr;
    return v ? *v : 0;
}

/// Element `i` of the daily give limits; 0 without the table or the element.
int32_t GiveLimit(size_t i) {
    const std::shared_ptr<JCNormalData> normal = ConfigHelper::CfgNormalData();
    // The size test keeps the index inside the list. A list {5} gives a send limit of 5 and a
    // receive limit of 0, and with a receive limit of 0 the gift half of the red dot stays off.
    return normal && normal->newYearCharacterGiveLimit.size() > i ? normal->newYearCharacterGiveLimit[i] : 0;
}

/// Sends `req` under the screen lock named after `command`; the reply reaches `handler` on a live manager.
void Send(std::shared_ptr<CSTcpMsgReq> req, const char* command,
          void (CollectSymbolMgr::*handler)(const std::shared_ptr<CSTcpMsg>&)) {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    // The lock is keyed by the command, so it is shared with an earlier request of the command that still waits.
    // A request refused within the send is answered before it could wait: it never held the lock, and freeing
    // the key then would free the waiting request's lock. So the lock is taken once the request waits, and only
    // the answer of a request that waited frees it.
    enum class Stage : uint8_t { InSend, RefusedInSend, Waiting };
    // Shared between this function and the callback, because the callback may run after this
    // function has returned and its locals are gone.
    auto stage = std::make_shared<Stage>(Stage::InSend);
    // The callback keeps `command` as a bare pointer, so the text must outlive the request; the
    // callers pass constants of static storage.
    GameConnector::SendMsg(
        std::move(msg),
        [command, handler, stage](const std::shared_ptr<CSTcpMsg>& reply) {
            if (*stage == Stage::InSend) {
                *stage = Stage::RefusedInSend;
            } else {
                UIScreenLock::Remove(command);
            }
            // A reply can come after the manager is gone. Without this test Instance() could
            // create a new manager just to take an old reply.
            if (CollectSymbolMgr::HasInstance()) {
                (CollectSymbolMgr::Instance()->*handler)(reply);
            }
        },
        false, true, false);
    // Any other stage means the answer already ran inside SendMsg, and a lock taken now would have
    // no reply left to remove it.
    if (*stage == Stage::InSend) {
        *stage = Stage::Waiting;
        UIScreenLock::Add(command, CollectSymbolMgr::kLockSeconds);
    }
}

/// The reply as `R` when the exchange succeeded, else null after `failure` is logged. The request's lock is freed
/// before the handler runs (see Send).
template <class R>
std::shared_ptr<R> Succeeded(const std::shared_ptr<CSTcpMsg>& msg, const char* failure) {
    // Code 0 is success. A null message, a null response, another code or a null from RspAs all
    // end in the same null result, so handlers need only one test.
    std::shared_ptr<R> rsp = msg && msg->Rsp && msg->Rsp->code == 0 ? msg->RspAs<R>() : nullptr;
    if (!rsp) {
        DebugLogger::LogError(failure);
    }
    return rsp;
}

template <class E>
void Fire(const void* sender, const E& e) {
    CEventManager::FireEvent(EventSender(sender), e);
}

}  // namespace

CollectSymbolSettings& CollectSymbolSettings::Current() { return eng::Global<CollectSymbolSettings>(); }

void CollectSymbolMgr::InstallPort() { CollectSymbolMgrPort::Install(std::make_shared<CollectSymbolGate>()); }

// Also covers a manager destroyed without Uninitialize: the registered handler holds a raw `this`
// and must not outlive it.
CollectSymbolMgr::~CollectSymbolMgr() { CEventManager::UnregEventHandler(this); }

void CollectSymbolMgr::Initialize() {
    Singleton<CollectSymbolMgr>::Initialize();
    // Registered under `this` as the owner, which is the key both UnregEventHandler calls use to
    // remove it again.
    CEventManager::RegEventHandler<CEvent::PlayerVarUpdateEnd>(
        this, [this](const EventSender&, const CEvent::PlayerVarUpdateEnd& e) { OnSymbolReceivedInfoCome(e.update); });
}

void CollectSymbolMgr::Uninitialize() {
    Singleton<CollectSymbolMgr>::Uninitialize();
    CEventManager::UnregEventHandler(this);
}

const std::vector<int32_t>& CollectSymbolMgr::SymbolIdList() {
    // An empty result is not kept: a call made before the constants are there returns an empty
    // list and the next call tries again. Once filled, the list stays as it is for the life of the
    // manager.
    if (_symbolIdList.empty()) {
        if (const std::shared_ptr<JCNormalData> normal = ConfigHelper::CfgNormalData()) {
            _symbolIdList = normal->newYearCharacterPropIds;
        }
    }
    return _symbolIdList;
}

size_t CollectSymbolMgr::UsableSymbols() {
    const size_t n = SymbolIdList().size();
    if (n < static_cast<size_t>(kSymbols) && !shortListLogged_) {
        shortListLogged_ = true;
        eng::Logger::Write(eng::LogType::Warning, "CollectSymbolMgr: the constants list " + std::to_string(n) +
                                                      " symbol ids, not 4; no draw is possible");
    }
    // Six listed ids give 4 and three give 3, so callers can use the result as a loop bound or
    // compare it with kSymbols to learn whether the set is complete.
    return std::min(n, static_cast<size_t>(kSymbols));
}

std::vector<int32_t> CollectSymbolMgr::GetSymbolCnt() {
    std::vector<int32_t> out;
    // Gives one count per listed id without a cap at four, so the result is as long as
    // SymbolIdList. CheckRewardRedDot relies on this when it reads the first four entries.
    for (int32_t id : SymbolIdList()) {
        out.push_back(PropMgr::Instance()->GetPropsCountById(id));
    }
    return out;
}

// Sent and received totals share one variable: key 0 is sent, key 1 is received. GiveLimit uses
// the same two positions for the matching limits.
int32_t CollectSymbolMgr::SendCnt() const { return LimitValue(0); }

int32_t CollectSymbolMgr::GotCnt() const { return LimitValue(1); }

int32_t CollectSymbolMgr::SendCntLimit() const { return GiveLimit(0); }

int32_t CollectSymbolMgr::GotCntLimit() const { return GiveLimit(1); }

int32_t CollectSymbolMgr::BattleGotCntLimit() const {
    const std::shared_ptr<JCNormalData> normal = ConfigHelper::CfgNormalData();
    return normal ? normal->newYearCharacterPVPDropDailyLimit : 0;
}

int32_t CollectSymbolMgr::BattleGotRemainCnt() const {
    const std::shared_ptr<CJsonVar> var = Var(kDropPrefix + std::to_string(kActivityType));
    // A missing variable or a negative value counts as nothing dropped, so the remainder never
    // exceeds the limit.
    const int64_t dropped = var ? std::max(var->value, 0) : 0;
    // Subtracts in 64 bits and stops at 0: a limit of 10 with 12 dropped gives 0, and with 4
    // dropped gives 6.
    return static_cast<int32_t>(std::max<int64_t>(int64_t{BattleGotCntLimit()} - dropped, 0));
}

int32_t CollectSymbolMgr::CanReceiveSymbolCnt(int32_t index) {
    const std::vector<int32_t>& ids = SymbolIdList();
    if (index < 0 || static_cast<size_t>(index) >= ids.size()) {
        return 0;
    }
    // The key ends in the item id, not the index. With ids {501, 502}, index 1 reads
    // `new_year_character_receive_502`.
    const std::shared_ptr<CJsonVar> var = Var(kReceivePrefix + std::to_string(ids[static_cast<size_t>(index)]));
    return var ? std::max(var->value, 0) : 0;
}

std::vector<int64_t> CollectSymbolMgr::CanReceiveSymbolPlayIdList(int32_t index) {
    const std::vector<int32_t>& ids = SymbolIdList();
    if (index < 0 || static_cast<size_t>(index) >= ids.size()) {
        return {};
    }
    const std::shared_ptr<CJsonVar> var = Var(kReceivePrefix + std::to_string(ids[static_cast<size_t>(index)]));
    // Returns a copy, so the caller's list does not change with later variable updates. The ids
    // come from `i64Values` while CanReceiveSymbolCnt reads `value` of the same variable; neither
    // is computed from the other.
    return var && var->i64Values ? *var->i64Values : std::vector<int64_t>{};
}

std::vector<int64_t> CollectSymbolMgr::AllReceiveSymbolPlayerIdList() {
    std::vector<int64_t> out;
    std::unordered_set<int64_t> seen;
    const size_t n = UsableSymbols();
    for (size_t i = 0; i < n; ++i) {
        for (int64_t id : CanReceiveSymbolPlayIdList(static_cast<int32_t>(i))) {
            // insert reports true only for an id not met before, which drops repeats and keeps the
            // order. Senders {7, 9} for the first symbol and {9, 3} for the second give 7, 9, 3.
            if (seen.insert(id).second) {
                out.push_back(id);
            }
        }
    }
    return out;
}

bool CollectSymbolMgr::IsActivityOpen() const {
    ActivityMgr* activities = ActivityMgr::Instance();
    // The config test comes first, so without the activity's row the event counts as closed and
    // the other two queries are not made.
    return activities->GetConfigFromId(kActivityId) && activities->IsActivityOpen(kActivityId) &&
           !activities->IsShowTime(kActivityId);
}

bool CollectSymbolMgr::CheckReceiveRedDot() {
    // The limit outranks waiting gifts: with 3 received of 3 allowed there is no dot, however many
    // gifts wait.
    if (GotCnt() >= GotCntLimit()) {
        return false;
    }
    const int32_t n = static_cast<int32_t>(SymbolIdList().size());
    for (int32_t i = 0; i < n; ++i) {
        if (CanReceiveSymbolCnt(i) > 0) {
            return true;
        }
    }
    return false;
}

bool CollectSymbolMgr::CheckRewardRedDot() {
    // The event first: outside it a package without the symbol constants is no fault worth a warning.
    const JCActivityData* config = ActivityMgr::Instance()->GetConfigFromId(kActivityId);
    if (!config || !IsActivityOpen()) {
        return false;
    }
    // Guards the iterator range below: with at least four ids listed, GetSymbolCnt returns at
    // least four counts, so `begin() + kSymbols` stays inside the vector.
    if (UsableSymbols() < static_cast<size_t>(kSymbols)) {
        return false;
    }
    const std::vector<int32_t> counts = GetSymbolCnt();
    if (!std::all_of(counts.begin(), counts.begin() + kSymbols, [](int32_t c) { return c >= 1; })) {
        return false;
    }
    const DateTime now = Utility::GetServerDateTime(true);
    // Seconds since midnight, the unit the two activity arguments are compared in; 10:30:15
    // becomes 37815.
    const int32_t t = now.Hour() * 3600 + now.Minute() * 60 + now.Second();
    // Both ends are inclusive, so arguments 36000 and 79200 admit 10:00:00 through 22:00:00. Fewer
    // than two arguments means no window and no draw, and the size test must come before the
    // element reads.
    return config->args.size() >= 2 && config->args[0] <= t && t <= config->args[1];
}

// Feeds the cost display of the reward popup; the lottery request itself carries no cost.
std::vector<JCItemData> CollectSymbolMgr::LotteryCost() {
    std::vector<JCItemData> out;
    for (int32_t i = 0; i < kSymbols; ++i) {
        JCItemData item;
        item.type = 1;
        item.id = kCostFirstId + i;
        item.number = 1;
        out.push_back(item);
    }
    return out;
}

// ---- requests ----

void CollectSymbolMgr::ReqSendSymbol(int64_t giftId, int64_t targetId) {
    auto req = CSTcpMsgReq::Create<MsgReqSendSymbol>();
    req->gift_id = giftId;
    req->target_id = targetId;
    Send(std::move(req), kGive, &CollectSymbolMgr::OnRspSendSymbol);
}

void CollectSymbolMgr::ReqGetSymbol(int32_t giftId) {
    auto req = CSTcpMsgReq::Create<MsgReqGetSymbol>();
    req->gift_id = giftId;
    Send(std::move(req), kReceive, &CollectSymbolMgr::OnRspGetSymbol);
}

void CollectSymbolMgr::ReqSymbolMember(const std::vector<int64_t>& ids) {
    auto req = CSTcpMsgReq::Create<MsgReqSymbolMembers>();
    const size_t cap = CollectSymbolSettings::Current().maxMemberIds;
    if (ids.size() > cap) {
        eng::Logger::Write(eng::LogType::Warning, "CollectSymbolMgr: " + std::to_string(ids.size()) +
                                                      " sender ids, the members request asks for the first " +
                                                      std::to_string(cap));
    }
    // The smaller of size and cap keeps the end iterator inside `ids`. With the default cap, 250
    // ids send the first 200 and 30 ids send all 30; the rest are dropped, not queued for another
    // request.
    req->ids = std::make_shared<std::vector<int64_t>>(
        ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(std::min(ids.size(), cap)));
    Send(std::move(req), kMembers, &CollectSymbolMgr::OnRspSymbolMember);
}

void CollectSymbolMgr::ReqSymbolLottery() {
    Send(CSTcpMsgReq::Create<MsgReqSymbolLottery>(), kLottery, &CollectSymbolMgr::OnRspSymbolLottery);
}

// ---- replies ----

void CollectSymbolMgr::OnRspSendSymbol(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Succeeded<MsgRspSendSymbol>(msg, "send symbol failed")) {
        return;
    }
    Fire(this, CEvent::SendSymbolFinish());
    Fire(this, CEvent::SymbolCntChangeFinish());
}

void CollectSymbolMgr::OnRspGetSymbol(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Succeeded<MsgRspGetSymbol>(msg, "get symbol failed")) {
        return;
    }
    Fire(this, CEvent::GetSymbolFinish());
    Fire(this, CEvent::SymbolCntChangeFinish());
    // A receipt can change what both halves of the badge read: the received total and waiting
    // gifts on one side, the owned symbols on the other.
    UpdateRedDotCnt();
}

void CollectSymbolMgr::OnRspSymbolMember(const std::shared_ptr<CSTcpMsg>& msg) {
    constexpr const char* kFailed = "get symbol member failed";
    const auto rsp = Succeeded<MsgRspSymbolMembers>(msg, kFailed);
    if (!rsp) {
        return;
    }
    // A success without its member list says nothing about the senders: it is a failure, not an empty list.
    if (!rsp->data || !rsp->data->members) {
        DebugLogger::LogError(kFailed);
        return;
    }
    // Replaces the whole list, and does so before the event so that listeners read the new
    // senders. The failure paths above return earlier and leave the previous list in place.
    _receivedPlayerList = *rsp->data->members;
    Fire(this, CEvent::SymbolMemberDataGot());
}

void CollectSymbolMgr::OnRspSymbolLottery(const std::shared_ptr<CSTcpMsg>& msg) {
    constexpr const char* kFailed = "get symbol lottery failed";
    const auto rsp = Succeeded<MsgRspSymbolLottery>(msg, kFailed);
    if (!rsp) {
        return;
    }
    // A success without its reward list cannot be shown or told from a lost reply: handled as a failure.
    if (!rsp->data || !rsp->data->rewards) {
        DebugLogger::LogError(kFailed);
        return;
    }
    // A reference into the reply, valid because `rsp` lives to the end of this method.
    const std::vector<JCItemData>& rewards = *rsp->data->rewards;
    // An empty list is still a success: no popup is shown, but the event and the badge update
    // below run.
    if (!rewards.empty()) {
        // Tested after the draw, against the bag and clock as they stand now, so the button for
        // another draw appears only while one is possible.
        if (CheckRewardRedDot()) {
            auto again = std::make_shared<UIPopupRewardAgainData>();
            // Runs after this handler has returned, so it fetches the manager again instead of
            // capturing `this`.
            again->rewardCall = [] { CollectSymbolMgr::Instance()->ReqSymbolLottery(); };
            again->btnName = Localization::GetText("txt_open_again");
            again->costDisplay = LotteryCost();
            UIPopupReward::Show(rewards, std::move(again), EUIPopupRewardBgType::Blue, EUIPopupRewardType::None, 0,
                                nullptr, "");
        } else {
            UIPopupReward::Show(rewards, EUIPopupRewardBgType::Blue, EUIPopupRewardType::None, nullptr, nullptr, 0,
                                nullptr);
        }
    }
    Fire(this, CEvent::SymbolCntChangeFinish());
    UpdateRedDotCnt();
}

// ---- pushes and the badge ----

void CollectSymbolMgr::OnSymbolReceivedInfoCome(
    const std::shared_ptr<eng::OrderedMap<std::string, std::shared_ptr<CJsonVar>>>& update) {
    if (!update) {
        return;
    }
    for (const auto& [key, var] : *update) {
        (void)var;
        // One match is enough, because the recount reads all symbols anew. A push with three
        // receive keys causes one recount and one event, and the badge is updated before listeners
        // hear of the change.
        if (key.starts_with(kReceivePrefix)) {
            UpdateRedDotCnt();
            Fire(this, CEvent::SymbolCntChangeFinish());
            return;
        }
    }
}

void CollectSymbolMgr::UpdateRedDotCnt() {
    // Each check adds at most 1: five waiting gifts and a possible draw give 2, not 6.
    const int32_t count = (CheckReceiveRedDot() ? 1 : 0) + (CheckRewardRedDot() ? 1 : 0);
    RedDotMgr::Instance()->UpdateRedDotInfo(kRedDotFunc, "new_year_" + std::to_string(kActivityType), count);
}

}  // namespace wendle
