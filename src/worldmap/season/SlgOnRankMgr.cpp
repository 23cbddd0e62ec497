// The world-map ranking activity's open state and badge counts.
#include "worldmap/season/SlgOnRankMgr.h"

#include <memory>

#include "app/ports/FeatureGatePorts.h"
#include "config/tables/JCShop.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/LoginFanOut.h"
#include "player/StoreMgr.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"

namespace wendle {

namespace {

// Works out the open state and both badge counts at the moment of each call. An ActiveCenter event
// leads through CheckRedDot to a RefreshSlgOnRankRed event that carries no numbers, so a listener
// has to call the count methods itself. Those counts do not consult IsActivityOpen.
constexpr int64_t kRankActivities[] = {4000, 4011, 4012};
constexpr int32_t kRewardWaiting = 1;  // the task is done and its reward not yet taken
constexpr int32_t kNoLimit = 0;
constexpr int32_t kBelowLimit = 2;

}  // namespace

SlgOnRankMgr::SlgOnRankMgr() = default;

// Repeats the unregistering so that no handler holding this pointer outlives the object when
// Uninitialize was not called.
SlgOnRankMgr::~SlgOnRankMgr() { CEventManager::UnregEventHandler(this); }

void SlgOnRankMgr::Initialize() {
    InitCfg();
    // Nothing is kept, so a logout has nothing to reset.
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(this, [](const EventSender&, const CEvent::LogoutEvent&) {});
    CEventManager::RegEventHandler<CEvent::ActiveCenter>(
        this, [this](const EventSender&, const CEvent::ActiveCenter&) { CheckRedDot(); });
}

void SlgOnRankMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

eng::Subscription SlgOnRankMgr::PlugInto(LoginFanOut& steps) {
    return steps.Plug("SlgOnRankMgr.InitByLogin",
                      [](const std::shared_ptr<MsgRspLogin>&) { SlgOnRankMgr::Instance()->InitByLogin(); });
}

void SlgOnRankMgr::CheckRedDot() { UpdateRedDot(); }

void SlgOnRankMgr::UpdateRedDot() { CEventManager::FireEvent(EventSender(), CEvent::RefreshSlgOnRankRed{}); }

bool SlgOnRankMgr::IsActivityOpen() const {
    if (!FunctionMgrPort::Current()->IsFuncUnlock(kWorldMapFunc, false)) {
        return false;
    }
    // One closed activity settles the answer: with 4000 and 4011 open but 4012 closed, the result
    // is false.
    for (int64_t id : kRankActivities) {
        if (!ActivityMgrPort::Current()->IsActivityOpen(id)) {
            return false;
        }
    }
    return true;
}

int32_t SlgOnRankMgr::GetTaskRedDot() const {
    int32_t count = 0;
    for (const auto& group : TaskMgr::Instance()->GetSLGOnRankScoreConfig()) {
        // Adds at most 1 per group; a null group or one with no shown task adds 0, so shown states
        // 1, 0, 1 give 2.
        auto shown = group ? group->CurShowTask() : nullptr;
        count += shown && shown->CurState() == kRewardWaiting ? 1 : 0;
    }
    return count;
}

int32_t SlgOnRankMgr::GetShopRedDot() const {
    StoreMgr& store = *StoreMgr::Instance();
    auto rows = store.GetAutoShopDataByGroup(kShopGroup);
    if (!rows) {
        return 0;
    }
    int32_t count = 0;
    for (const auto& row : *rows) {
        // Priced goods drop out before their state is asked for.
        if (!row || row->PayPrice() != 0) {
            continue;
        }
        const int32_t state = store.GetShopState(row->id);
        // Free rows in states 0, 2 and 1 add 1, 1 and 0.
        count += state == kNoLimit || state == kBelowLimit ? 1 : 0;
    }
    return count;
}

}  // namespace wendle
