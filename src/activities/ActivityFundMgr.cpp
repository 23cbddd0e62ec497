// The growth fund's manager: the entries built from the open fund configs, the pack's shop row and
// purchase state, the buy request and the fund's red dot.
#include "activities/ActivityFundMgr.h"

#include <string>

#include "activities/ActivityMgr.h"
#include "app/ports/FeatureGatePorts.h"
#include "app/ports/StoreMgrPort.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/RedDotMgr.h"
#include "player/StoreMgr.h"
#include "player/TaskMgr.h"
#include "util/time/UtilityTime.h"

namespace wendle {

ActivityFundMgr::ActivityFundMgr() = default;
ActivityFundMgr::~ActivityFundMgr() { CEventManager::UnregEventHandler(this); }

// Every handler captures `this`, which is why both `Uninitialize` and the destructor unregister
// this owner.
void ActivityFundMgr::Initialize() {
    Singleton<ActivityFundMgr>::Initialize();
    CEventManager::RegEventHandler<CEvent::FunctionUnlock>(
        this, [this](const EventSender&, const CEvent::FunctionUnlock& e) { OnFuncOpen(e.funcID); });
    CEventManager::RegEventHandler<CMessageEvent::MsgEventCreateShopList>(
        this,
        [this](const EventSender&, const CMessageEvent::MsgEventCreateShopList& e) { OnCreateShopList(e.group); });
    CEventManager::RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        this,
        [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) { OnShopPurchaseSuccess(); });
    CEventManager::RegEventHandler<CEvent::TaskUpdate>(
        this, [this](const EventSender&, const CEvent::TaskUpdate&) { OnTaskUpdate(); });
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(
        this, [this](const EventSender&, const CEvent::LogoutEvent&) { OnLogoutEvent(); });
}

void ActivityFundMgr::Uninitialize() {
    Singleton<ActivityFundMgr>::Uninitialize();
    CEventManager::UnregEventHandler(this);
}

void ActivityFundMgr::InitWithActivityMgr() { InitFundData(); }

// Runs at the activity start-up and again when the fund's function unlocks. Repeating it is
// expected: an existing entry is updated in place and keeps its shop row.
void ActivityFundMgr::InitFundData() {
    ActivityMgr* activities = ActivityMgr::Instance();
    // The open test is of the fund's kind: asked as a config id, 2004 names no config, and the
    // fund would never be built.
    if (!activities->IsActivityTypeOpen(kFundKind)) {
        return;
    }
    for (const JCActivityData* config : activities->GetLimitStoreConfigs(kFundKind)) {
        if (!config) {
            continue;
        }
        const int32_t group = config->ActivityType();
        TaskGroupList* groups = TaskMgr::Instance()->GetTaskListGroupData(group);
        // A config whose quest group has no groups yet is skipped, shop configs included.
        if (!groups || groups->empty()) {
            continue;
        }
        // Every config of this list has the fund's kind as its activity id.
        auto [it, added] = _allFundData.try_emplace(kFundKind);
        ActivityFundData& data = it->second;
        // Set only on a new entry; `UpdateRedDot` needs the function id to address the right dot.
        if (added) {
            data.funcID = kFundFunc;
        }
        // The shop config and the quest config each fill their own fields of the same entry, so
        // they may come in either order.
        if (config->FunctionType() == 2) {
            data.shopGroup = group;
            // The pack's row is not known yet here; `OnCreateShopList` fills `shopData` when the
            // group's list is there.
            StoreMgr::Instance()->ReqServerConfig(group);
        } else if (config->FunctionType() == 1) {
            data.taskGroup = group;
            // The list of group pointers is copied into the entry, so a group added to the task
            // manager's list later is seen only after another run of this method.
            data.taskGroupData = *groups;
        }
    }
}

bool ActivityFundMgr::IsBought(int32_t type) const {
    auto it = _allFundData.find(type);
    if (it == _allFundData.end() || !it->second.shopData) {
        return false;
    }
    const JCShopData& row = *it->second.shopData;
    const auto var = StoreMgr::Instance()->GetShopVar(row.id);
    // No purchase variable counts as 0 purchases. With a quota of 1, no variable leaves 1 and the
    // pack is unbought; a value of 1 leaves 0 and it is bought. A quota of 0 counts as bought from
    // the start.
    const int32_t left = row.QuotaNumber() - (var ? var->value : 0);
    return left < 1;
}

// Not const, because `tasks` may fill the entry's cache. The pointer leads into the entry and dies
// with it, at logout at the latest, so callers must not keep it.
const std::vector<TaskItemPtr>* ActivityFundMgr::GetMission(int32_t type) {
    auto it = _allFundData.find(type);
    return it == _allFundData.end() ? nullptr : &it->second.tasks();
}

std::shared_ptr<JCShopData> ActivityFundMgr::ShopInfo(int32_t type) const {
    auto it = _allFundData.find(type);
    return it == _allFundData.end() ? nullptr : it->second.shopData;
}

int32_t ActivityFundMgr::GetTaskGroup(int32_t type) const {
    auto it = _allFundData.find(type);
    return it == _allFundData.end() ? 0 : it->second.taskGroup;
}

void ActivityFundMgr::ReqBuy(int32_t type) {
    auto it = _allFundData.find(type);
    // Without the pack's row there is nothing to name in the request.
    if (it == _allFundData.end() || !it->second.shopData) {
        return;
    }
    // With no store port installed the request is silently dropped. The entry does not change
    // here; the bought state follows from the purchase variable.
    if (const auto store = StoreMgrPort::Current()) {
        store->ReqShopPurchase(it->second.shopData->id, EStoreBuyType::Unknown, 1);
    }
}

// Each entry takes one of two paths, by `IsBought`. The unbought path only ever raises the base
// count and does not lower it; the bought path writes the "mission" key and leaves the base count
// alone.
void ActivityFundMgr::UpdateRedDot() {
    RedDotMgr* dots = RedDotMgr::Instance();
    for (auto& [kind, data] : _allFundData) {
        const bool bought = IsBought(kind);
        // The comparison is strict: with a last time of 1000, server time 87400 is exactly a day
        // later and sets nothing, while 87401 sets the dot.
        if (!bought && Utility::GetServerTime() - dots->GetLastTimeFromType(data.funcID) > kRemindSeconds) {
            dots->SetCountFromType(data.funcID, 1);
        }
        if (bought) {
            int32_t completed = 0;
            // The tasks need no null test, since `tasks` leaves null ones out when it builds the
            // cache.
            for (const TaskItemPtr& task : data.tasks()) {
                if (task->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED)) {
                    ++completed;
                }
            }
            // Written for a count of 0 as well, so the key is cleared once no task is left in the
            // completed state.
            dots->UpdateRedDotInfo(data.funcID, "mission", completed);
        }
    }
}

// Without an installed function port the fund counts as locked, and the purchase and task events
// then leave the dot alone.
bool ActivityFundMgr::FundUnlocked() {
    const auto functions = FunctionMgrPort::Current();
    return functions && functions->IsFuncUnlock(kFundFunc, false);
}

void ActivityFundMgr::OnFuncOpen(int32_t funcID) {
    if (funcID == kFundFunc) {
        InitFundData();
    }
}

void ActivityFundMgr::OnCreateShopList(int32_t group) {
    if (group != kFundGroup) {
        return;
    }
    // Only the group's first row is used as the pack. A missing or empty list resets the row to
    // null, after which `IsBought` is false and `ReqBuy` does nothing.
    const auto rows = StoreMgr::Instance()->GetServerShopDataByGroup(kFundGroup);
    for (auto& [kind, data] : _allFundData) {
        if (data.shopGroup == kFundGroup) {
            data.shopData = rows && !rows->empty() ? rows->front() : nullptr;
        }
    }
    // Has to follow the loop, because the bought test reads the rows just set.
    UpdateRedDot();
}

// The event's content is not looked at: any successful purchase leads to a recount, and the
// purchase variable tells whether it was the fund's.
void ActivityFundMgr::OnShopPurchaseSuccess() {
    if (FundUnlocked()) {
        UpdateRedDot();
    }
}

void ActivityFundMgr::OnTaskUpdate() {
    if (FundUnlocked()) {
        UpdateRedDot();
    }
}

// The entries hold one player's tasks and pack, so they must not reach the next login;
// `InitFundData` builds them anew.
void ActivityFundMgr::OnLogoutEvent() { _allFundData.clear(); }

}  // namespace wendle
