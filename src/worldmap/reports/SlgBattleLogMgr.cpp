/*
 * Keeps the reports in an append-only array and finds them through a map from kind and id to array
 * index. Requests go out through one sender; their replies come back as message events, whose
 * handlers check the reply, change the records, rebuild the red dots and fire an event for
 * listeners. A header must be merged before its content can be stored, because content is matched
 * to an existing record. Deletion only sets a flag beside the record, so an index stays valid
 * until the whole list is reset at login or logout.
 */
#include "worldmap/reports/SlgBattleLogMgr.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/catalog/PlayerDataEvents.gen.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "player/RedDotMgr.h"
#include "ui/common/Util.h"
#include "ui/framework/ReplyCheck.h"
#include "ui/framework/UIScreenLock.h"
#include "ui/shared/UIPopupReward.h"
#include "worldmap/season/SLGHelpMgr.h"

namespace wendle {
namespace {

constexpr const char* kReportsCmd = "game.slgReports";
// Doubles as the key of the screen lock: adding and removing the lock must use the same string, or
// the reply would not release it.
constexpr const char* kRewardCmd = "game.slgReceiveReport";

struct ReplyLines {
    const char* out;
    const char* error;
};
constexpr ReplyLines kListLines{"Req BattleReports Out", "Req BattleReports Error"};
constexpr ReplyLines kContentLines{"Req BattleReport Out", "Req BattleReport Error"};
constexpr ReplyLines kDeleteLines{"Req DeleteReports Out", "Req DeleteReports Error"};
constexpr ReplyLines kRewardLines{"Req GetRewardLog Out", "Req GetRewardLog Error"};

// The checks every reply passes first: a lost exchange or a missing reply is logged, a refusal
// shows its message, and a reply of another class is dropped. Gives the typed reply or null.
template <class Rsp>
std::shared_ptr<Rsp> Checked(const std::shared_ptr<CSTcpMsg>& msg, const ReplyLines& lines) {
    return ReplyCheck{lines.out, lines.error, ReplyLog::Debug}.Reply<Rsp>(msg);
}

// Without a callback, the reply is handled only through the message events registered in
// Initialize. The message is moved into the connector, so the caller keeps no handle to it.
template <class Req>
void Send(std::shared_ptr<Req> req, CSTcpMsg::Callback callback = {}) {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(std::move(msg), std::move(callback), /*canRepeat=*/false, /*checkTimeout=*/true,
                           /*autoDiscernError=*/false);
}

const char* KindKey(ESlgBattleLogType type) {
    switch (type) {
        case ESlgBattleLogType::Battle:
            return "Battle";
        case ESlgBattleLogType::Scout:
            return "Scout";
        case ESlgBattleLogType::Collect:
            return "Collect";
    }
    // Kinds are cast from the server's number unchecked, so a value outside the three can get
    // here. Null tells UpdateRedDot to set no dot for it.
    return nullptr;
}

}  // namespace

// The handlers capture a raw `this`, so they must be gone before the object is, even when
// Uninitialize was not called first.
SlgBattleLogMgr::~SlgBattleLogMgr() { CEventManager::UnregEventHandler(this); }

// Every handler is registered with `this` as its owner, which lets a single
// UnregEventHandler(this) remove them all.
void SlgBattleLogMgr::Initialize() {
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(
        this, [this](const EventSender&, const CEvent::LogoutEvent&) { ResetLog(); });
    CEventManager::RegEventHandler<CEvent::RedDotNetRefresh>(
        this, [this](const EventSender&, const CEvent::RedDotNetRefresh& e) {
            if (e.funcID == kReportFuncId) {
                ReqAllBattleLogList();
            }
        });
    CEventManager::RegEventHandler<CMessageEvent::MsgEventAllBattleLog>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventAllBattleLog& e) { RspAllBattleLog(e.msg); });
    CEventManager::RegEventHandler<CMessageEvent::MsgEventAllBattleLogList>(
        this,
        [this](const EventSender&, const CMessageEvent::MsgEventAllBattleLogList& e) { RspAllBattleLogList(e.msg); });
    CEventManager::RegEventHandler<CMessageEvent::MsgEventDeleteLogList>(
        this,
        [this](const EventSender&, const CMessageEvent::MsgEventDeleteLogList& e) { RspAllDeleteLogList(e.msg); });
    CEventManager::RegEventHandler<CMessageEvent::MsgEventGetRewardLog>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventGetRewardLog& e) { RspGetRewardLog(e.msg); });
}

void SlgBattleLogMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

void SlgBattleLogMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    if (!login || !login->data || !login->data->player) {
        return;
    }
    // The reset must come before the request: merging skips ids it already knows, so records of
    // the previous session would otherwise survive. A login without a player returns earlier and
    // leaves the list as it was.
    ResetLog();
    ReqAllBattleLogList();
}

void SlgBattleLogMgr::ReqAllBattleLogList() {
    const auto states = SLGHelpMgr::Instance()->GetCurTimeState();
    const bool fighting = std::any_of(states.begin(), states.end(), [](SLGHelpMgr::SlgState s) {
        return s == SLGHelpMgr::SlgState::battle || s == SLGHelpMgr::SlgState::truce;
    });
    // Outside these two states nothing is sent, so no list reply and no AllBattleLogs event follow
    // from the call.
    if (!fighting) {
        return;
    }
    Send(CSTcpMsgReq::Create<MsgReqSlgBattleReportsRep>());
}

void SlgBattleLogMgr::ReqAllBattleLog(int64_t id) {
    auto req = CSTcpMsgReq::Create<MsgReqSlgBattleReportRep>();
    req->id = id;
    Send(std::move(req));
}

void SlgBattleLogMgr::ReqDeleteLog(const std::vector<int64_t>& logUUIDs) {
    auto req = CSTcpMsgReq::Create<MsgReqSlgDeleteReports>();
    req->ids = std::make_shared<std::vector<int64_t>>(logUUIDs);
    // The list reply only ever adds, so the reports the server deleted are taken out when it
    // confirms, before the reply's handler asks for the list again. The reply does not repeat the
    // ids, so the request's are kept here.
    Send(std::move(req), [ids = logUUIDs](const std::shared_ptr<CSTcpMsg>& msg) {
        // Only a reply with code 0 and the expected class marks anything. The callback captures no
        // `this` and asks HasInstance first, because the reply may come after the singleton is
        // gone.
        if (msg && msg->Rsp && msg->Rsp->code == 0 && msg->RspAs<MsgRspSlgDeleteReportsRsp>() &&
            SlgBattleLogMgr::HasInstance()) {
            SlgBattleLogMgr::Instance()->MarkDeleted(ids);
        }
    });
}

void SlgBattleLogMgr::ReqGetRewardLog(int64_t logUUID) {
    auto req = CSTcpMsgReq::Create<MsgReqSlgGetRewardReports>();
    req->id = logUUID;
    Send(std::move(req));
    UIScreenLock::Add(kRewardCmd, kRewardLockSeconds);
}

// The shared pointer keeps the record alive for its holder even if ResetLog empties the list
// meanwhile.
std::shared_ptr<SlgBattleLogData> SlgBattleLogMgr::GetReport(int32_t idx) const {
    return Listed(idx) ? _allLogs[static_cast<size_t>(idx)] : nullptr;
}

void SlgBattleLogMgr::SetReadFlag(int32_t idx) {
    if (auto log = GetReport(idx)) {
        log->SetReadFlag();
    }
    UpdateRedDot();
}

std::vector<int32_t> SlgBattleLogMgr::GetReportsData(ESlgBattleLogType type) const {
    std::vector<int32_t> out;
    const auto kind = _typeMap.find(type);
    if (kind == _typeMap.end()) {
        return out;
    }
    // The inner map is keyed by id; the order of arrival is the index order.
    for (const auto& [id, idx] : kind->second) {
        (void)id;
        // Deleted reports keep their entry in the map, so they have to be filtered out here.
        if (Listed(idx)) {
            out.push_back(idx);
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<int32_t> SlgBattleLogMgr::GetReportsData(const std::vector<ESlgBattleLogType>& needTypes) const {
    // Ids are unique within a kind, so highest id first and then the kind's place in the request
    // order the joined list as a stable sort of the kinds' lists, in one sort over inline keys.
    // An entry is two words (the id, then the kind's place above the index), so the sort moves
    // 16 bytes an entry; the array is sized once for every kind asked.
    struct Entry {
        int64_t id;
        uint64_t order;  // the kind's place in the high half, the index in the low half
    };
    size_t total = 0;
    for (ESlgBattleLogType type : needTypes) {
        if (const auto kind = _typeMap.find(type); kind != _typeMap.end()) {
            // Counts deleted reports too, so the total is an upper bound for the reserve, not the
            // size of the result.
            total += kind->second.size();
        }
    }
    std::vector<Entry> entries;
    entries.reserve(total);
    for (size_t pos = 0; pos < needTypes.size(); ++pos) {
        const auto kind = _typeMap.find(needTypes[pos]);
        if (kind == _typeMap.end()) {
            continue;
        }
        for (const auto& [id, idx] : kind->second) {
            if (Listed(idx)) {
                // Listed has ruled out negative indices, so the cast cannot spill into the high
                // half. Place 1 with index 7 packs to 4294967296 + 7 = 4294967303.
                entries.push_back({id, (uint64_t{pos} << 32) | static_cast<uint32_t>(idx)});
            }
        }
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.id != b.id ? a.id > b.id : a.order < b.order; });
    std::vector<int32_t> out;
    out.reserve(entries.size());
    for (const Entry& e : entries) {
        // Narrowing to 32 bits drops the kind's place and leaves the index: 4294967303 becomes 7
        // again.
        out.push_back(static_cast<int32_t>(static_cast<uint32_t>(e.order)));
    }
    return out;
}

int64_t SlgBattleLogMgr::GetLastScoutTime(int64_t target, int32_t& foundIdx) const {
    foundIdx = -1;
    // The explicit vector picks the overload sorted by highest id; the single-kind overload would
    // give arrival order. The first match is therefore the one with the highest id, and times are
    // not compared. The indices have already passed Listed, so the array is read directly.
    for (int32_t idx : GetReportsData(std::vector<ESlgBattleLogType>{ESlgBattleLogType::Scout})) {
        const auto& log = _allLogs[static_cast<size_t>(idx)];
        if (log->TargetID() == target && log->IsAtker()) {
            foundIdx = idx;
            return log->Time();
        }
    }
    return 0;
}

void SlgBattleLogMgr::UpdateRedDot() {
    RedDotMgr* dots = RedDotMgr::Instance();
    // The dots are rebuilt from nothing each time, so a report that was read, claimed or deleted
    // loses its dot simply by not being set again.
    dots->ClearRedDotInfo(kReportFuncId);
    for (size_t i = 0; i < _allLogs.size(); ++i) {
        const auto& log = _allLogs[i];
        if (_deleted[i] || !log->IsHaveRedDot()) {
            continue;
        }
        if (const char* key = KindKey(log->LogType())) {
            dots->UpdateRedDotInfo(kReportFuncId, key, 1);
        }
    }
}

void SlgBattleLogMgr::OnGetReward(int64_t uuid) {
    for (const auto& log : _allLogs) {
        // Id 0 stands for all reports and marks every record; any other id stops at the first
        // match.
        if (uuid == 0) {
            log->SetRewardState();
        } else if (log->UUID() == uuid) {
            log->SetRewardState();
            break;
        }
    }
    UpdateRedDot();
}

// All three containers must be emptied together, since the map's indices and the flags refer to
// positions in the array. Indices that callers still hold lose their meaning here.
void SlgBattleLogMgr::ResetLog() {
    _typeMap.clear();
    _allLogs.clear();
    _deleted.clear();
}

void SlgBattleLogMgr::RspAllBattleLogList(const std::shared_ptr<CSTcpMsg>& msg) {
    const auto rsp = Checked<MsgRspSlgBattleReportsRsp>(msg, kListLines);
    if (!rsp) {
        return;
    }
    // A reply without data counts as an empty list, so the dots are still rebuilt and listeners
    // still hear that the reply came.
    InitLogsList(rsp->data ? rsp->data->reports : std::vector<std::shared_ptr<CJsonBattleLogTabData>>{});
}

void SlgBattleLogMgr::InitLogsList(const std::vector<std::shared_ptr<CJsonBattleLogTabData>>& reports) {
    for (const auto& header : reports) {
        if (!header) {
            continue;
        }
        auto& ids = _typeMap[static_cast<ESlgBattleLogType>(header->type)];
        // This also drops an id repeated within one reply, and keeps a deleted report from
        // returning, because its id is still in the map.
        if (ids.count(header->id) != 0) {
            continue;  // a known report keeps the header it came with
        }
        AddNewLog(ids, header);
    }
    UpdateRedDot();
    CEventManager::FireEvent(EventSender(this), CEvent::AllBattleLogs{});
}

void SlgBattleLogMgr::AddNewLog(std::unordered_map<int64_t, int32_t>& ids,
                                const std::shared_ptr<CJsonBattleLogTabData>& header) {
    _allLogs.push_back(std::make_shared<SlgBattleLogData>(header));
    // The flags must grow in step with the records: Listed checks the index against the records
    // only, then reads the flag at that position.
    _deleted.push_back(false);
    // The index is taken after the push: with three records already there, the size is now 4 and
    // the new one gets index 3.
    ids[header->id] = static_cast<int32_t>(_allLogs.size() - 1);
}

void SlgBattleLogMgr::RspAllBattleLog(const std::shared_ptr<CSTcpMsg>& msg) {
    const auto rsp = Checked<MsgRspSlgBattleReportRsp>(msg, kContentLines);
    if (!rsp) {
        return;
    }
    SetLogInfo(*rsp);
    CEventManager::FireEvent(EventSender(this), CEvent::AllBattleLog{});
}

void SlgBattleLogMgr::SetLogInfo(const MsgRspSlgBattleReportRsp& rsp) {
    // The conditional yields a temporary shared pointer, whose life the const reference extends to
    // the end of the function.
    const auto& reports = rsp.data ? rsp.data->reports : nullptr;
    if (!reports) {
        eng::Logger::Write(eng::LogType::Error, "Battle Report Insert Error:0");
        return;
    }
    const auto kind = _typeMap.find(static_cast<ESlgBattleLogType>(reports->type));
    if (kind != _typeMap.end()) {
        const auto found = kind->second.find(reports->uuid);
        // Content for an unknown or deleted report is not stored; it falls through to the error
        // log below.
        if (found != kind->second.end() && Listed(found->second) &&
            _allLogs[static_cast<size_t>(found->second)]->UUID() == reports->uuid) {
            _allLogs[static_cast<size_t>(found->second)]->SetSvrLogData(rsp);
            UpdateRedDot();
            return;
        }
    }
    eng::Logger::Write(eng::LogType::Error, "Battle Report Insert Error:" + std::to_string(reports->uuid));
}

void SlgBattleLogMgr::RspAllDeleteLogList(const std::shared_ptr<CSTcpMsg>& msg) {
    const auto rsp = Checked<MsgRspSlgDeleteReportsRsp>(msg, kDeleteLines);
    if (!rsp) {
        return;
    }
    // The records were flagged by the callback set in ReqDeleteLog; MarkDeleted does not touch the
    // dots, so they are rebuilt here.
    UpdateRedDot();
    ReqAllBattleLogList();
}

void SlgBattleLogMgr::MarkDeleted(const std::vector<int64_t>& ids) {
    for (int64_t id : ids) {
        // The search goes on through all kinds after a hit, because ids are unique only within
        // one: id 50 in both Battle and Scout flags both records. Unknown ids are ignored.
        for (const auto& [type, known] : _typeMap) {
            (void)type;
            const auto found = known.find(id);
            if (found != known.end() && found->second >= 0 && static_cast<size_t>(found->second) < _deleted.size()) {
                _deleted[static_cast<size_t>(found->second)] = true;
            }
        }
    }
}

void SlgBattleLogMgr::RspGetRewardLog(const std::shared_ptr<CSTcpMsg>& msg) {
    // Released before the reply is checked, so that a refused or lost claim does not leave the
    // screen locked.
    UIScreenLock::Remove(kRewardCmd);
    const auto rsp = Checked<MsgRspSlgGetRewardLogRsp>(msg, kRewardLines);
    if (!rsp) {
        return;
    }
    const int64_t id = rsp->data ? rsp->data->id : 0;
    std::vector<JCItemData> rewards = rsp->data ? rsp->data->rewards : std::vector<JCItemData>{};
    UIPopupReward::Show(Util::CombineReward(&rewards), EUIPopupRewardBgType::Blue, EUIPopupRewardType::None, nullptr,
                        nullptr, 0, {});
    // The records and dots are updated before the event fires, so its listeners already see the
    // reward as claimed.
    OnGetReward(id);
    CEvent::GetRewardBattleLog e;
    e.id = id;
    CEventManager::FireEvent(EventSender(this), e);
}

}  // namespace wendle
