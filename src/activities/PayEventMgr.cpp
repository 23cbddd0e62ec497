// The pay events' reward tiers: the login records, the quest pushes and the tier config reply.
#include "activities/PayEventMgr.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/ports/SessionMgrPorts.h"
#include "config/tables/JCShop.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/messages/ActivityMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskItemData.h"
#include "util/log/DebugLogger.h"

namespace wendle {

namespace {

// Forwards the port's calls to the manager. It looks the instance up on each call and stores no
// pointer, so it stays usable after the singleton has been reset.
class PayEventGate final : public PayEventMgrPort {
public:
    void Clear() override { PayEventMgr::Instance()->Clear(); }
    void InitConfig() override { PayEventMgr::Instance()->InitConfig(); }
};

}  // namespace

void PayEventMgr::InstallPort() { PayEventMgrPort::Install(std::make_shared<PayEventGate>()); }

// The registered handler captures this, so it must be gone before the object is, even if
// Uninitialize was not called.
PayEventMgr::~PayEventMgr() { CEventManager::UnregEventHandler(this); }

void PayEventMgr::Initialize() {
    CEventManager::RegEventHandler<CEvent::TaskUpdate2>(this, [this](const EventSender&, const CEvent::TaskUpdate2& e) {
        std::vector<std::shared_ptr<CJsonQuest>> quests;
        if (e.quests) {
            // The map's keys are dropped because every record carries its own id. Null records are
            // passed on and filtered out in OnQuestDataChange.
            for (const auto& [id, q] : *e.quests) {
                quests.push_back(q);
            }
        }
        OnQuestDataChange(e.del.get(), quests);
    });
}

void PayEventMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

bool PayEventMgr::IsPayEventGroup(int32_t group) {
    return std::find(std::begin(kGroups), std::end(kGroups), group) != std::end(kGroups);
}

void PayEventMgr::InitConfig() {
    // The keys of the tier map serve as the "already filled" mark. A repeated call must not reach
    // Clear below, which would throw away the tiers on show and the records updated by pushes;
    // only Clear opens the way for a new fill.
    if (!selfPayEventTasks_.empty()) {
        return;
    }
    Clear();
    for (int32_t group : kGroups) {
        // Indexing creates the empty entries. The other methods only find groups and do not add
        // them, so without these keys every record and tier would be dropped.
        serverPayEvent_[group];
        selfPayEventTasks_[group];
    }
    const std::shared_ptr<CJsonPlayer>& player = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData;
    // Without player data the five groups remain present but empty, and quest pushes can still add
    // records to them.
    if (!player) {
        return;
    }
    for (const auto& [id, q] : player->quests) {
        if (q && IsPayEventGroup(q->group)) {
            UpdateServerPayEvent(*q);
        }
    }
}

void PayEventMgr::Clear() {
    serverPayEvent_.clear();
    selfPayEventTasks_.clear();
}

void PayEventMgr::UpdateServerPayEvent(const CJsonQuest& task) {
    const auto list = serverPayEvent_.find(task.group);
    if (list == serverPayEvent_.end()) {
        return;
    }
    for (std::shared_ptr<CJsonQuest>& q : list->second) {
        // Entries are dereferenced unchecked because the push_back below is the only place that
        // adds one, and it never adds null.
        if (q->id == task.id) {
            *q = task;
            return;
        }
    }
    // The list keeps its own record object, so the caller's can go away or change afterwards.
    list->second.push_back(std::make_shared<CJsonQuest>(task));
}

// A stored type of 10008 is returned as it is, while the initial 0 or any unknown number yields
// 10001.
int32_t PayEventMgr::PayTypeActivity() const {
    switch (_payType) {
        case kPayEvent2:
        case kPayEvent3:
        case kPayEvent4:
        case kPayEvent5:
            return _payType;
        default:
            return kPayEvent1;
    }
}

void PayEventMgr::ReqGetQuestConfig(int32_t id) {
    auto req = CSTcpMsgReq::Create<MsgReqGetQuestConfig>();
    req->group = id;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    // The manager lives for the process but not past a reset of it: look it up again.
    GameConnector::SendMsg(
        std::move(msg),
        [](const std::shared_ptr<CSTcpMsg>& reply) {
            if (PayEventMgr::HasInstance()) {
                PayEventMgr::Instance()->OnPayEventCallback(reply);
            }
        },
        false, true, false);
}

void PayEventMgr::OnPayEventCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    DebugLogger::Log("OnPayEventCallback Callback.");
    // A failed or empty reply leaves the present tiers untouched and fires no event.
    if (!msg || !msg->Rsp || msg->Rsp->code != 0) {
        return;
    }
    const auto rsp = msg->RspAs<MsgRspGetQuestConfig>();
    if (!rsp || !rsp->data) {
        return;
    }
    if (!rsp->data->configs) {
        return;
    }
    DebugLogger::Log("rsp.data.configs != null");
    InitConfigFromServer(*rsp->data->configs);
    CEvent::PayEventSuccess done;
    done.success = true;
    // Fired only after the lists have been rebuilt, so that listeners read the new tiers.
    CEventManager::FireEvent(EventSender(this), done);
}

void PayEventMgr::InitConfigFromServer(const std::vector<JCQuestData>& configs) {
    // All groups are emptied, not just the one asked for: a reply with rows of 10004 alone leaves
    // the other four lists empty. The keys stay, as the lookup below depends on them.
    for (auto& [group, tiers] : selfPayEventTasks_) {
        tiers.clear();
    }
    for (const JCQuestData& row : configs) {
        std::shared_ptr<TaskItemData> item = CreatePayEventTaskItem(row);
        if (!item) {
            continue;  // the player has no quest of this tier: it is not shown
        }
        const auto tiers = selfPayEventTasks_.find(row.groupId);
        if (tiers == selfPayEventTasks_.end()) {
            continue;
        }
        // Each row gets a TaskGroupData of its own, so a group's list holds one entry per tier.
        auto group = std::make_shared<TaskGroupData>(item);
        group->groupId = item->Group();
        DebugLogger::Log("tmpGroup.groupId == " + std::to_string(group->groupId));
        tiers->second.push_back(std::move(group));
    }
}

std::shared_ptr<TaskItemData> PayEventMgr::CreatePayEventTaskItem(const JCQuestData& row) const {
    // The records must already be in place from InitConfig or a push; a config row that arrives
    // before its record yields no tier.
    const CJsonQuest* record = GetServerTask(row.id);
    if (!record) {
        return nullptr;
    }
    auto item = std::make_shared<TaskItemData>();
    item->id = record->id;
    // Progress and state are copied, so a later change of the record does not reach the tier by
    // itself; UpdateTaskGroup carries it over.
    item->progress = record->progress;
    item->state = record->state;
    // The row belongs to the reply, so the tier takes a copy that outlives it.
    item->CfgData(std::make_shared<const JCQuestData>(row));
    return item;
}

const CJsonQuest* PayEventMgr::GetServerTask(int32_t id) const {
    for (const auto& [group, list] : serverPayEvent_) {
        for (const std::shared_ptr<CJsonQuest>& q : list) {
            if (q->id == id) {
                // The record stays owned by the map, and the pointer is good only until Clear.
                return q.get();
            }
        }
    }
    return nullptr;
}

PayEventMgr::TierList* PayEventMgr::GetSelfPayEventTasks(int32_t type) {
    const auto it = selfPayEventTasks_.find(type);
    // Null means another group or that InitConfig has not run yet. The address of a list stays
    // valid while its key exists, thus until Clear.
    return it == selfPayEventTasks_.end() ? nullptr : &it->second;
}

void PayEventMgr::RemoveQuest(int32_t taskId) {
    for (auto& [group, tiers] : selfPayEventTasks_) {
        for (auto it = tiers.begin(); it != tiers.end(); ++it) {
            const TaskItemPtr shown = *it ? (*it)->CurShowTask() : nullptr;
            if (shown && shown->id == taskId) {
                // Erasing invalidates the iterator, so the method returns at once and removes one
                // tier at most.
                tiers.erase(it);
                return;
            }
        }
    }
}

// Changes tiers that are already shown and creates none; a quest that is new to the player gets
// its tier with the next config reply.
void PayEventMgr::UpdateTaskGroup(const CJsonQuest& task) {
    TierList* tiers = GetSelfPayEventTasks(task.group);
    if (!tiers) {
        return;
    }
    for (const std::shared_ptr<TaskGroupData>& tier : *tiers) {
        const TaskItemPtr shown = tier ? tier->CurShowTask() : nullptr;
        if (shown && shown->id == task.id) {
            shown->Update(task);
            return;
        }
    }
}

void PayEventMgr::OnQuestDataChange(const std::vector<int32_t>* del,
                                    const std::vector<std::shared_ptr<CJsonQuest>>& quests) {
    // With id 7 both removed and changed in one push, its tier goes first; the change then updates
    // the record but finds no tier to update.
    if (del) {
        for (int32_t id : *del) {
            RemoveQuest(id);
        }
    }
    for (const std::shared_ptr<CJsonQuest>& q : quests) {
        if (q && IsPayEventGroup(q->group)) {
            // The record and the tier hold separate copies of the state: the record feeds the next
            // rebuild, the tier feeds the display, so both need the change.
            UpdateServerPayEvent(*q);
            UpdateTaskGroup(*q);
        }
    }
}

}  // namespace wendle
