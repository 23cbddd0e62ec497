// The new-year event hub: the calendar table, the box states and claims, and the hub's red-dot pass.
#include "activities/NewYearMgr.h"

#include <string>
#include <utility>

#include "activities/ActivityMgr.h"
#include "activities/ActivitySignMgr.h"
#include "activities/NianMgr.h"
#include "app/ports/CollectSymbolMgrPort.h"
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
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskMgr.h"
#include "ui/framework/UIPopupTips.h"
#include "util/log/DebugLogger.h"

namespace wendle {

NewYearMgr::~NewYearMgr() { CEventManager::UnregEventHandler(this); }

void NewYearMgr::Initialize() {
    Singleton<NewYearMgr>::Initialize();
    InitConfig();
    // The day change is the one event handled here, since passing midnight can alter the sign-in
    // and task states without any action by the player.
    CEventManager::RegEventHandler<CEvent::CrossDaysEvent>(
        this, [this](const EventSender&, const CEvent::CrossDaysEvent&) { OnDaysChange(); });
}

void NewYearMgr::Uninitialize() {
    Singleton<NewYearMgr>::Uninitialize();
    CEventManager::UnregEventHandler(this);
}

void NewYearMgr::InitConfig() {
    // If the table is not available, the rows loaded earlier stay in place. Loading again replaces
    // them and ends the life of row pointers handed out by GetConfigFromActivity.
    if (const auto table = JCManager::Instance()->GetConfig<JCCalendarRewards>()) {
        _localConfig = table->calendar_rewards;
    }
}

// The key carries the reward group, so group 3 reads "calendar_rewards_3". Null covers both
// missing player data and a variable not yet set.
std::shared_ptr<CJsonVar> NewYearMgr::GetRewardVar(int32_t group) {
    PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    if (!player.PlayerData) {
        return nullptr;
    }
    return player.GetVar("calendar_rewards_" + std::to_string(group));
}

// Matches on the function id, not the activity id, and the first matching row wins. The pointer
// refers into _localConfig, so it should be used at once and not stored.
const JCCalendarRewardsData* NewYearMgr::GetConfigFromActivity(const JCActivityData& config) const {
    for (const auto& [id, row] : _localConfig) {
        if (row.function == config.function) {
            return &row;
        }
    }
    return nullptr;
}

// True means the box can still be claimed: the activity is open, is not in its show time, and has
// a calendar row.
bool NewYearMgr::GetRewardState(const JCActivityData& config) const {
    ActivityMgr* activities = ActivityMgr::Instance();
    if (!activities->IsActivityOpen(config.id) || activities->IsShowTime(config.id)) {
        return false;
    }
    const JCCalendarRewardsData* row = GetConfigFromActivity(config);
    if (!row) {
        return false;
    }
    const std::shared_ptr<CJsonVar> var = GetRewardVar(row->group);
    const int32_t* claimed = var && var->values ? var->values->Find(row->ID) : nullptr;
    // Only a stored 1 under the row's ID counts as claimed. A missing variable, map or entry means
    // nothing has been claimed yet.
    return !claimed || *claimed != 1;
}

void NewYearMgr::ReqBoxRewards(int32_t id) {
    auto req = CSTcpMsgReq::Create<MsgReqReceiveBoxRewards>();
    req->id = id;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(
        std::move(msg),
        [](const std::shared_ptr<CSTcpMsg>& reply) {
            // The reply may arrive after the manager has been destroyed, so the lambda captures
            // nothing and looks the instance up again.
            if (NewYearMgr::HasInstance()) {
                NewYearMgr::Instance()->OnBoxCallback(reply);
            }
        },
        false, true, false);
}

void NewYearMgr::OnBoxCallback(const std::shared_ptr<CSTcpMsg>& result) {
    DebugLogger::Log("OnSign Callback.");
    if (!result || !result->Rsp) {
        return;
    }
    // A refused claim shows the server's error and ends here, so no success event is fired and
    // listeners keep the box as it was.
    if (result->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(result->Rsp->code);
        return;
    }
    const auto rsp = result->RspAs<MsgRspReceiveBoxRewards>();
    if (!rsp || !rsp->data) {
        return;
    }
    if (!rsp->data->reward.empty()) {
        UIPopupTips::ShowRewardText(&rsp->data->reward, 0, "");
    }
    // Fired even when the reward list is empty, since the claim itself succeeded; only the reward
    // text is skipped.
    CEventManager::FireEvent(EventSender(this), CEvent::BoxRewardsSuccess());
}

void NewYearMgr::OnDaysChange() { CheckNewYearDot(); }

// Each pass works out both dots from scratch and writes 0 as well as 1, so a dot also goes out
// once its reason is gone.
void NewYearMgr::CheckNewYearDot() {
    RedDotMgr* dots = RedDotMgr::Instance();
    int32_t sign = 0;
    // One unsigned row is enough, because the dot is a flag and not a count.
    for (const JCNormalLoginData* row : ActivitySignMgr::Instance()->GetDataFromGroup(kSignGroup)) {
        if (ActivitySignMgr::GetSignState(*row) == ESignState::UnSign) {
            sign = 1;
            break;
        }
    }
    dots->UpdateRedDotInfo(kRedDotFunc, "new_year_" + std::to_string(kSignGroup), sign);

    int32_t draw = 0;
    // Looks only at the task each group currently shows, so a completed task that is not the shown
    // one does not light the dot. Without group data the dot is written as 0.
    if (TaskGroupList* groups = TaskMgr::Instance()->GetTaskListGroupData(kDrawGroup)) {
        for (const TaskGroupPtr& group : *groups) {
            const TaskItemPtr shown = group ? group->CurShowTask() : nullptr;
            if (shown && shown->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED)) {
                draw = 1;
                break;
            }
        }
    }
    dots->UpdateRedDotInfo(kRedDotFunc, "new_year_" + std::to_string(kDrawDot), draw);

    // The symbol collection and Nian parts refresh their own dots, so a single call here brings
    // the whole hub up to date.
    CollectSymbolMgrPort::Current()->UpdateRedDotCnt();
    NianMgr::Instance()->UpdateRed();
}

}  // namespace wendle
