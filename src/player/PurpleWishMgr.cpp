// The wish event and the chapter quests: task look-ups, requests and replies, the wish red dot.
#include "player/PurpleWishMgr.h"

#include <optional>
#include <string>
#include <utility>

#include "app/ports/FeatureGatePorts.h"
#include "config/JCManager.h"
#include "config/tables/JCNormal.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/messages/ActivityMessages.gen.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/framework/UIPopupTips.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Looks up the wish and chapter tasks in the shared task manager, sends their requests and turns
// the replies into tips and events. Both managers send through one helper, and their reward
// callbacks test in one order: reply present, code zero, typed data present. The wish side walks
// the task list anew at each call. The chapter side starts from the player variable
// "chapter_quest", whose value is the id of a chapter row, and reads tables that `InitConfig` has
// to load first. Missing data ends in null, false or no event.
constexpr const char* kPrayLock = "game.sendPrayMsg";
constexpr int32_t kWishList = static_cast<int32_t>(EGroupIDType::Wish);

// Wraps a request in an envelope and sends it without automatic error handling, which is why the
// callbacks below show refusal codes themselves.
template <typename Req>
void SendStandard(std::shared_ptr<Req> req, CSTcpMsg::Callback callback) {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(std::move(msg), std::move(callback), false, true, false);
}

// Finds the wish group by the config index of the task it shows now, so the answer can change as a
// group moves on to another task. The first match wins; null without the list or a match.
TaskGroupPtr WishTaskOfIndex(int32_t index) {
    TaskGroupList* list = TaskMgr::Instance()->GetTaskListGroupData(kWishList);
    if (!list) {
        return nullptr;
    }
    for (const TaskGroupPtr& group : *list) {
        const TaskItemPtr shown = group ? group->CurShowTask() : nullptr;
        if (shown && shown->CfgData() && shown->CfgData()->Index() == index) {
            return group;
        }
    }
    return nullptr;
}

// Shows the message of a refused reply's code; true when the reply was refused.
bool RefusedWithCode(const std::shared_ptr<CSTcpMsg>& msg) {
    // Callers must have tested `msg` and `msg->Rsp` for null, as both are read here unchecked.
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        return true;
    }
    return false;
}

// Gives the feature gate just the chapter id, so the gate needs no knowledge of the table row; no
// value when the player variable or its row is missing.
class QuestGate final : public QuestGatePort {
public:
    std::optional<int32_t> GetChapterId() override {
        const JCQuestChapterData* row = QuestMgr::Instance()->GetChapterConfig();
        return row ? std::optional<int32_t>(row->id) : std::nullopt;
    }
};

}  // namespace

TaskGroupPtr PurpleWishMgr::GetWishPayTask() const { return WishTaskOfIndex(0); }

TaskGroupPtr PurpleWishMgr::GetWishDailyTask() const { return WishTaskOfIndex(1); }

void PurpleWishMgr::ReqGetRewardedList() {
    SendStandard(CSTcpMsgReq::Create<MsgReqGetRewardedList>(),
                 [this](const std::shared_ptr<CSTcpMsg>& r) { OnGetRewardedListCallback(r); });
}

void PurpleWishMgr::ReqSendPrayMsg() {
    SendStandard(CSTcpMsgReq::Create<MsgReqSendPrayMsg>(),
                 [this](const std::shared_ptr<CSTcpMsg>& r) { OnSendPrayMsgCallback(r); });
    // The lock stays under this key until `OnSendPrayMsgCallback` removes it, so both places must
    // use the same constant.
    ScreenLockPort::Current()->AddLock(kPrayLock, 5);
}

void PurpleWishMgr::OnGetRewardedListCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    DebugLogger::Log("OnGetRewardedListCallback Callback.");
    // The order matters: `RefusedWithCode` reads the reply, so the null tests have to come before
    // it.
    if (!msg || !msg->Rsp || RefusedWithCode(msg)) {
        return;
    }
    auto rsp = msg->RspAs<MsgRspGetRewardedList>();
    if (!rsp || !rsp->data) {
        return;
    }
    // Each member is copied into its own record, so listeners can keep the list after the reply is
    // gone. A reply without members still fires the event, with an empty list.
    auto list = std::make_shared<std::vector<std::shared_ptr<JCWishPlayerBase>>>();
    for (const JCWishPlayerBase& member : rsp->data->members) {
        list->push_back(std::make_shared<JCWishPlayerBase>(member));
    }
    CEventManager::FireEvent(EventSender(this), CEvent::GetRewardedListSuccess(std::move(list)));
}

void PurpleWishMgr::OnSendPrayMsgCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    DebugLogger::Log("OnSendPrayMsgCallback Callback.");
    // Comes before any test of the reply, so a missing or refused reply gives the screen back too.
    ScreenLockPort::Current()->RemoveLock(kPrayLock);
    if (msg && msg->Rsp) {
        RefusedWithCode(msg);
    }
}

// Recounts the badge from the shown tasks: a completed one counts 1, and the one with index 1
// counts while running as well. With the index 0 task completed and the index 1 task running the
// count is 2.
void PurpleWishMgr::CheckPurpleWishDot() {
    int32_t count = 0;
    if (!ActivityMgrPort::Current()->IsShowTimeOfType(kActivityType)) {
        if (TaskGroupList* list = TaskMgr::Instance()->GetTaskListGroupData(kWishList)) {
            for (const TaskGroupPtr& group : *list) {
                const TaskItemPtr shown = group ? group->CurShowTask() : nullptr;
                if (!shown) {
                    continue;
                }
                if (shown->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED)) {
                    ++count;
                } else if (shown->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_RUNNING) &&
                           shown->CfgData() && shown->CfgData()->Index() == 1) {
                    ++count;  // today's wish is not made yet
                }
            }
        }
    }
    // Written for a count of 0 as well, which takes away a badge left from an earlier check.
    RedDotMgr::Instance()->UpdateRedDotInfo(kDotFunc, kDotKey, count);
}

// Reloads at once, and the source is kept for later `InitConfig` calls; an empty source goes back
// to the config registry.
void QuestMgr::SetTableSource(TableSource source) {
    source_ = std::move(source);
    InitConfig();
}

// An installed source wins over the registry. With neither at hand the tables loaded before stay
// in place, whereas a source that returns null tables replaces them with null.
void QuestMgr::InitConfig() {
    if (source_) {
        Tables t = source_();
        _localConfig = std::move(t.chapters);
        _normal = std::move(t.normal);
    } else if (JCManager* manager = JCManager::Instance()) {
        _localConfig = manager->GetConfig<JCQuestChapter>();
        _normal = manager->GetConfig<JCNormal>();
    }
}

std::shared_ptr<CJsonVar> QuestMgr::GetChapterVar() const {
    PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    // The variable is asked for only once the player data exists; until then every chapter look-up
    // ends in null or false.
    return player.PlayerData ? player.GetVar("chapter_quest") : nullptr;
}

// The row belongs to the table held in `_localConfig`, so look it up again after a reload instead
// of keeping the pointer.
const JCQuestChapterData* QuestMgr::GetConfigFromID(int32_t id) const {
    return _localConfig ? _localConfig->quest_chapter.Find(id) : nullptr;
}

const JCQuestChapterData* QuestMgr::GetChapterConfig() const {
    const std::shared_ptr<CJsonVar> var = GetChapterVar();
    return var ? GetConfigFromID(var->value) : nullptr;
}

std::shared_ptr<TaskGroupList> QuestMgr::GetChapterList() const {
    const std::shared_ptr<CJsonVar> var = GetChapterVar();
    TaskGroupList* list = TaskMgr::Instance()->GetTaskListGroupData(kChapterList);
    const JCQuestChapterData* row = var ? GetConfigFromID(var->value) : nullptr;
    if (!var || !list || !row) {
        return nullptr;
    }
    auto ordered = std::make_shared<TaskGroupList>();
    // The outer loop runs over the row's quests, which sets the order. For quests {12, 10} and
    // groups showing 10, 11 and 12 the result is the groups of 12 and 10. A quest that no group
    // shows now is left out, so the list can be short or empty without being null.
    for (int32_t questId : row->quest) {
        for (const TaskGroupPtr& group : *list) {
            const TaskItemPtr shown = group ? group->CurShowTask() : nullptr;
            if (shown && shown->id == questId) {
                ordered->push_back(group);
            }
        }
    }
    return ordered;
}

bool QuestMgr::CheckMainOpen() const {
    const std::shared_ptr<CJsonVar> var = GetChapterVar();
    // Both levels are tested for emptiness because the comparison below takes the first value of
    // the first entry.
    if (!var || !_normal || _normal->normal.questinit.empty() || _normal->normal.questinit.front().empty()) {
        return false;  // without the opening value the main quests stay closed
    }
    // The opening chapter itself counts as open: with an opening value of 3, chapter 2 is closed
    // and chapter 3 is open.
    return var->value >= _normal->normal.questinit.front().front();
}

void QuestMgr::ReqChapterRewards() {
    SendStandard(CSTcpMsgReq::Create<MsgReqReceiveChapterAwards>(),
                 [this](const std::shared_ptr<CSTcpMsg>& r) { OnChapterCallback(r); });
}

void QuestMgr::OnChapterCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    DebugLogger::Log("OnSign Callback.");
    if (!msg || !msg->Rsp || RefusedWithCode(msg)) {
        return;
    }
    auto rsp = msg->RspAs<MsgRspReceiveChapterAwards>();
    if (!rsp || !rsp->data) {
        return;
    }
    // The reward text points into the reply, which `rsp` keeps alive here. Listeners hear of the
    // success first and of the activity config request after it.
    UIPopupTips::ShowRewardText(&rsp->data->reward);
    CEventManager::FireEvent(EventSender(this), CEvent::ChapterRewardsSuccess());
    CEventManager::FireEvent(EventSender(this), CEvent::ReqActivityConfig());
}

void QuestMgr::InstallPort() { QuestGatePort::Install(std::make_shared<QuestGate>()); }

}  // namespace wendle
