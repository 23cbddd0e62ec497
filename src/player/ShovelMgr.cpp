// The treasure hunt: the plots, level rows and replies of the digging event.
#include "player/ShovelMgr.h"

#include <string>
#include <utility>

#include "config/JCManager.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/messages/ActivityMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupTips.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Derives the state of the treasure hunt on demand: the player's "treasure_hunt" variable holds
// the level id, the plot entries and the wish, and the level row and its drop data are looked up
// from that id in two config tables. Listing the plots builds one ShovelSoilData per entry, and
// each of them calls back into the manager for its level row and rewards. Dig and wish requests go
// out with a screen lock, which the reply callback lifts before it shows an error or fires a
// success event.
constexpr const char* kHuntLock = "game.huntTreasure";
constexpr const char* kWishLock = "game.saveWishTreasure";

template <typename Req>
void SendStandard(std::shared_ptr<Req> req, CSTcpMsg::Callback callback) {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(std::move(msg), std::move(callback), false, true, false);
}

}  // namespace

// A plot is a snapshot of one entry: the index never changes afterwards, so a changed server
// variable needs a new GetSoilList call.
ShovelSoilData::ShovelSoilData(int64_t index) : _index(index) { InitConfig(); }

const JCItemData* ShovelSoilData::Cost() const {
    return _config && !_config->cost.empty() ? &_config->cost.front() : nullptr;
}

void ShovelSoilData::InitConfig() {
    ShovelMgr* mgr = ShovelMgr::Instance();
    _config = mgr->GetConfig();
    const JCDropData* drop = mgr->GetDropData();
    // Entry 0 is an undug plot; other entries count from 1 into the first pool. With five rewards
    // in the pool, entry 3 takes element 2, while entry 6 opens the plot with a default reward.
    if (_index != 0) {
        // An entry beyond the first pool is dug without a reward.
        if (drop && !drop->pool.empty() && _index >= 1 &&
            _index - 1 < static_cast<int64_t>(drop->pool.front().size())) {
            _reward = drop->pool.front()[static_cast<size_t>(_index - 1)];
        }
        _open = true;
    } else {
        _open = false;
        // Set for closed plots only; a dug plot reports false even on a rich level.
        if (_config) {
            _rich = _config->rich == 1;
        }
    }
}

void ShovelMgr::SetTableSource(TableSource source) {
    source_ = std::move(source);
    InitConfig();
}

void ShovelMgr::InitConfig() {
    // A set source wins over the registry and replaces both tables, even with null. With neither
    // source nor registry, the tables already held stay.
    if (source_) {
        Tables t = source_();
        _localConfig = std::move(t.hunt);
        _drop = std::move(t.drop);
    } else if (JCManager* manager = JCManager::Instance()) {
        _localConfig = manager->GetConfig<JCTreasureHunt>();
        _drop = manager->GetConfig<JCDrop>();
    }
}

std::shared_ptr<CJsonVar> ShovelMgr::GetVars() const {
    PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    // Null until the player data exists; the readers below turn that into an empty field, no wish
    // or no level row.
    return player.PlayerData ? player.GetVar("treasure_hunt") : nullptr;
}

std::vector<ShovelSoilData> ShovelMgr::GetSoilList() const {
    std::vector<ShovelSoilData> list;
    const std::shared_ptr<CJsonVar> var = GetVars();
    if (var && var->i64Values) {
        // The server's order is kept, so a plot's position in the list equals its position in the
        // variable.
        for (int64_t entry : *var->i64Values) {
            list.emplace_back(entry);
        }
    }
    return list;
}

int64_t ShovelMgr::GetWishID() const {
    const std::shared_ptr<CJsonVar> var = GetVars();
    if (!var || !var->I64MapValues) {
        return 0;
    }
    // The wish sits under key 0 of the map; 0 is returned when there is none.
    const int64_t* wish = var->I64MapValues->Find(0);
    return wish ? *wish : 0;
}

std::shared_ptr<const JCTreasureHuntData> ShovelMgr::GetConfigFromID(int32_t id) const {
    if (!_localConfig) {
        return nullptr;
    }
    const JCTreasureHuntData* row = _localConfig->treasure_hunt.Find(id);
    // The returned pointer aims at the row but shares ownership of the whole table, so a caller
    // may keep the row after InitConfig has swapped the table.
    return row ? std::shared_ptr<const JCTreasureHuntData>(_localConfig, row) : nullptr;
}

std::shared_ptr<const JCTreasureHuntData> ShovelMgr::GetConfig() const {
    const std::shared_ptr<CJsonVar> var = GetVars();
    return var ? GetConfigFromID(var->value) : nullptr;
}

std::shared_ptr<const JCTreasureHuntData> ShovelMgr::GetConfigFromRich(int32_t rich) const {
    if (!_localConfig) {
        return nullptr;
    }
    // The row must be bound by reference: its address is handed out, and the address of a loop
    // copy would dangle.
    for (const auto& [id, row] : _localConfig->treasure_hunt) {
        if (row.rich == rich) {
            return std::shared_ptr<const JCTreasureHuntData>(_localConfig, &row);
        }
    }
    return nullptr;
}

std::shared_ptr<const JCTreasureHuntData> ShovelMgr::GetNextConfigFromRich(int32_t id, int32_t rich) const {
    if (!_localConfig) {
        return nullptr;
    }
    const int64_t count = static_cast<int64_t>(_localConfig->treasure_hunt.size());
    // The search includes `id` itself and takes the row count as the highest id, so it relies on
    // ids running from 1 without gaps. With 10 rows and id 4, it tests 4 to 10.
    for (int64_t i = id; i <= count; ++i) {
        const auto row = GetConfigFromID(static_cast<int32_t>(i));
        if (row && row->rich == rich) {
            return row;
        }
    }
    return nullptr;
}

const JCDropData* ShovelMgr::GetDropData() const {
    const auto row = GetConfig();
    // Unlike the level rows, this raw pointer carries no ownership; use it at once and do not keep
    // it across a table reload.
    return row && _drop ? _drop->GetDropData(row->dropId) : nullptr;
}

bool ShovelMgr::CheckTaskDot() const {
    TaskGroupList* list = TaskMgr::Instance()->GetTaskListGroupData(kTaskGroup);
    if (!list) {
        return false;
    }
    for (const TaskGroupPtr& group : *list) {
        // Just the task a group shows at present counts, and one completed task is enough for the
        // dot.
        const TaskItemPtr shown = group ? group->CurShowTask() : nullptr;
        if (shown && shown->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED)) {
            return true;
        }
    }
    return false;
}

void ShovelMgr::ReqHuntTreasure(int32_t index) {
    auto req = CSTcpMsgReq::Create<MsgReqHuntTreasure>();
    req->index = index;
    SendStandard(std::move(req), [this](const std::shared_ptr<CSTcpMsg>& r) { OnHuntTreasureCallback(r); });
    // OnHuntTreasureCallback lifts the lock by the same key, so the two must change together.
    ScreenLockPort::Current()->AddLock(kHuntLock, 5);
}

void ShovelMgr::ReqSaveWishTreasure(int32_t index) {
    auto req = CSTcpMsgReq::Create<MsgReqSaveWishTreasure>();
    req->index = index;
    SendStandard(std::move(req), [this](const std::shared_ptr<CSTcpMsg>& r) { OnSaveWishTreasureCallback(r); });
    ScreenLockPort::Current()->AddLock(kWishLock, 5);
}

void ShovelMgr::OnHuntTreasureCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    DebugLogger::Log("OnHuntTreasureCallback Callback.");
    // Lifted first, so that each early return below leaves the screen usable.
    ScreenLockPort::Current()->RemoveLock(kHuntLock);
    if (!msg || !msg->Rsp) {
        return;
    }
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        return;
    }
    auto rsp = msg->RspAs<MsgRspHuntTreasure>();
    if (!rsp || !rsp->data) {
        return;
    }
    // Without rewards the pop-up is skipped, but the success event below still fires, with an
    // empty list.
    if (!rsp->data->rewards.empty()) {
        IRewardPresenter::Current()->ShowWithDesc(
            rsp->data->rewards, Localization::GetText(rsp->data->isDesired ? "treasure_hunt_27" : "treasure_hunt_26"));
    }
    // The event gets its own copies, so listeners may keep the rewards after the reply is gone.
    auto rewards = std::make_shared<std::vector<std::shared_ptr<JCItemData>>>();
    for (const JCItemData& item : rsp->data->rewards) {
        rewards->push_back(std::make_shared<JCItemData>(item));
    }
    CEventManager::FireEvent(EventSender(this), CEvent::HuntTreasureSuccess(std::move(rewards)));
}

void ShovelMgr::OnSaveWishTreasureCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    DebugLogger::Log("OnSaveWishTreasureCallback Callback.");
    ScreenLockPort::Current()->RemoveLock(kWishLock);
    if (!msg || !msg->Rsp) {
        return;
    }
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        return;
    }
    // A reply with code 0 but no data is dropped silently: neither an error nor the event follows.
    if (auto rsp = msg->RspAs<MsgRspSaveWishTreasure>(); rsp && rsp->data) {
        CEventManager::FireEvent(EventSender(this), CEvent::SaveWishTreasureSuccess());
    }
}

}  // namespace wendle
