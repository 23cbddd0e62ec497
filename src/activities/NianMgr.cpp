// The year-beast event: the data of its variable, the task lists, the requests and their replies, the weapon
// pictures and the red dots.
#include "activities/NianMgr.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "activities/ActivityMgr.h"
#include "app/ports/AlliancePort.h"
#include "app/ports/SessionMgrPorts.h"
#include "config/ConfigHelper.h"
#include "config/JCManager.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIScreenLock.h"
#include "ui/shared/UIPopupReward.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Turns the "year_beast" player variable into a NianBeastLevelupDataInfo snapshot and keeps it
// current. Initialize, login and PlayerVarUpdateEnd feed UpdateBaseData, which builds a new
// snapshot and carries the team members over, since those come from a separate request. Each
// MsgReq method goes through Send, which locks the screen and routes the reply to its handler; the
// handler frees the lock through Released and then fires an event or shows a tip. UpdateRed
// combines the snapshot, the task lists and the activity row into badge counts, so it depends on
// all three being filled.
constexpr const char* kTeamList = "game.getYearBeastTeamList";
constexpr const char* kInvite = "game.yearBeastInvite";
constexpr const char* kInviteResp = "game.yearBeastInviteResp";
constexpr const char* kOpenFire = "game.yearBeastOpenFire";
constexpr const char* kRandomSeq = "game.yearBeastRandomOpenFireSeq";
constexpr const char* kSettlement = "game.yearBeastSettlement";
constexpr const char* kWeaponPrefix = "ui_cj_dns_wuqi0";

// Looks the manager up on each call instead of holding a pointer, so the port can be installed
// before the manager exists; the first call through it then creates the manager.
class NianGate final : public NianMgrPort {
public:
    void UpdateRed() override { NianMgr::Instance()->UpdateRed(); }
};

// Null when the player cache has no such variable; UpdateBaseData, CopyTimeVar, UpdateRed and the
// team list request each test for that.
std::shared_ptr<CJsonVar> CachedVar() {
    return SelfPlayerInfo::Instance()->PlayerInfoCache().GetVar(NianMgr::VAR_YEAR_BEAST);
}

/// Sends `req` under the screen lock named after `command`; the reply reaches `handler` on a live manager.
void Send(std::shared_ptr<CSTcpMsgReq> req, const char* command,
          void (NianMgr::*handler)(const std::shared_ptr<CSTcpMsg>&)) {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    // Taken before the send: a request failed within the send runs its reply handler at once.
    UIScreenLock::Add(command, NianMgr::kLockSeconds);
    // The callback keeps `command` as a bare pointer. That works because callers pass the string
    // constants above, which live as long as the process; the buffer of a temporary string would
    // be gone when the reply arrives.
    GameConnector::SendMsg(
        std::move(msg),
        [command, handler](const std::shared_ptr<CSTcpMsg>& reply) {
            // Instance() would create a new manager if the old one had been destroyed while the
            // request was under way, so the existence test comes first.
            if (NianMgr::HasInstance()) {
                (NianMgr::Instance()->*handler)(reply);
            } else {
                // With no manager no handler runs, and so nothing calls Released; the lock has to
                // be freed here.
                UIScreenLock::Remove(command);
            }
        },
        false, true, false);
}

/// Frees the request's lock; the reply's code, -1 for a lost reply.
int32_t Released(const std::shared_ptr<CSTcpMsg>& msg, const char* command) {
    // Comes before the code is examined, so an error or a lost reply frees the screen just as a
    // success does. Each reply handler therefore calls this first, with the same command its
    // request passed to Send.
    UIScreenLock::Remove(command);
    return msg && msg->Rsp ? msg->Rsp->code : -1;
}

void Idle(std::string_view key) { UIPopupMessage::Show(Localization::GetText(key), EMessageTipsStyle::IDLE); }

template <class E>
void Fire(const void* sender, const E& e) {
    CEventManager::FireEvent(EventSender(sender), e);
}

// The activity's start and the reward delay add up in the server's 32-bit seconds; the sum wraps rather than
// overflowing a signed integer.
int32_t Wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

}  // namespace

// ---- NianBeastLevelupDataInfo ----

NianBeastLevelupDataInfo::NianBeastLevelupDataInfo(const CJsonVar& cJsonVar,
                                                   std::shared_ptr<const JCNianBeastLevelupData> config)
    : _config(std::move(config)) {
    // Key 2 of the variable's values is the claimed flag: a missing key or a 0 means not claimed,
    // any other value means claimed.
    const int32_t* claimed = cJsonVar.values ? cJsonVar.values->Find(2) : nullptr;
    isGetAwarded = claimed && *claimed != 0;
    expire_time = cJsonVar.expire_time;
    js_time = cJsonVar.last_time;
    nianScore = cJsonVar.value;
    // A variable without a bullet count owns none, rather than being unreadable.
    ownBullet = cJsonVar.GetDicValue(1, 0);
    const int32_t slots = _config ? static_cast<int32_t>(_config->bulletMultiple.size()) : 0;
    // With 5 slots in the row and 2 bullets owned, 5 - 2 = 3 slots are used up, which also makes 3
    // the zero-based index of the next slot.
    curIndexBullet = slots - ownBullet;
    // Slot values sit under consecutive keys from 100, so 3 slots read keys 100, 101 and 102. Key
    // 100 decides whether there is a sequence at all: without it the list stays empty, while a gap
    // at a later key reads as 0 and keeps the positions aligned.
    if (cJsonVar.values && cJsonVar.values->Find(100)) {
        for (int32_t i = 0; i < slots; ++i) {
            indexBulletList.push_back(cJsonVar.GetDicValue(100 + i, 0));
        }
    }
    if (cJsonVar.I64MapValues) {
        for (const auto& [id, ignored] : *cJsonVar.I64MapValues) {
            // Each inviter lands in exactly one of the two lists. The split is made once, here; a
            // member who becomes known later stays in the id list until the next snapshot, which
            // is why IsShowInvitedAllianceView looks the ids up again.
            if (auto member = AlliancePort::Current()->GetMembers(id)) {
                invitedAlliances.push_back(std::move(member));
            } else {
                invitedAllianceIDs.push_back(id);
            }
        }
    }
    // One refresh brings every missing inviter; asking once per unknown id would send the same request
    // again for each of them.
    if (!invitedAllianceIDs.empty()) {
        AlliancePort::Current()->UpdateAllianceData();
    }
    if (cJsonVar.i64Values) {
        beInvitedAlliancIDs = *cJsonVar.i64Values;
    }
}

// Merges into the map and removes nothing: members {7, 8} followed by a list {8, 9} leave 7, 8 and
// 9, with 8 taken from the newer list. Null entries are skipped.
void NianBeastLevelupDataInfo::SetYearBeastTeamDataList(
    const std::vector<std::shared_ptr<YearBeastTeamData>>& members) {
    for (const auto& member : members) {
        if (member) {
            YearBeastTeamDataDic.insert_or_assign(member->id, *member);
        }
    }
}

bool NianBeastLevelupDataInfo::IsShowInvitedAllianceView() const {
    if (YearBeastTeamDataDic.size() > 2) {
        return false;
    }
    if (!invitedAlliances.empty()) {
        return true;
    }
    // The ids were unknown when the snapshot was built, but the refresh requested there may have
    // brought the members in since. One id that now resolves is enough.
    return std::any_of(invitedAllianceIDs.begin(), invitedAllianceIDs.end(),
                       [](int64_t id) { return AlliancePort::Current()->GetMembers(id) != nullptr; });
}

// ---- NianMgr ----

void NianMgr::InstallPort() { NianMgrPort::Install(std::make_shared<NianGate>()); }

// The registered handlers capture `this`, so they must be gone before the object is.
NianMgr::~NianMgr() { CEventManager::UnregEventHandler(this); }

void NianMgr::Initialize() {
    Singleton<NianMgr>::Initialize();
    CEventManager::RegEventHandler<CEvent::PlayerVarUpdateEnd>(
        this, [this](const EventSender&, const CEvent::PlayerVarUpdateEnd& e) { OnPlayerVarUpdateEnd(e.update); });
    CEventManager::RegEventHandler<CEvent::LoginSuccessEvent>(
        this, [this](const EventSender&, const CEvent::LoginSuccessEvent&) { OnLoginSuccessEvent(); });
    // The row has to be loaded before the first snapshot: UpdateBaseData hands config_ to it, and
    // without a row the snapshot has no bullet slots.
    InitCfgOnCreate();
    UpdateBaseData(CachedVar());
}

void NianMgr::Uninitialize() {
    Singleton<NianMgr>::Uninitialize();
    CEventManager::UnregEventHandler(this);
}

void NianMgr::InitCfgOnCreate() {
    const auto table = JCManager::Instance()->GetConfig<JCNianBeastLevelup>();
    if (!table) {
        return;
    }
    if (const JCNianBeastLevelupData* row = table->nian_beast_levelup.Find(1)) {
        // Keeps a copy of the row, shared with each snapshot, so neither depends on the table's
        // lifetime.
        config_ = std::make_shared<const JCNianBeastLevelupData>(*row);
    }
}

void NianMgr::UpdateBaseData(const std::shared_ptr<CJsonVar>& jsonVar) {
    if (!jsonVar) {
        return;
    }
    timeVar = jsonVar;
    auto info = std::make_shared<::wendle::NianBeastLevelupDataInfo>(*jsonVar, config_);
    // The variable doesn't contain the team members, so a plain rebuild would lose them until the
    // next team list reply. An empty old map has nothing to carry over.
    if (nianBeastLevelupDataInfo_ && !nianBeastLevelupDataInfo_->YearBeastTeamDataDic.empty()) {
        info->YearBeastTeamDataDic = nianBeastLevelupDataInfo_->YearBeastTeamDataDic;
    }
    nianBeastLevelupDataInfo_ = std::move(info);
}

void NianMgr::UpdateNianBeastLevelupDataInfo() {
    if (timeVar) {
        nianBeastLevelupDataInfo_ = std::make_shared<::wendle::NianBeastLevelupDataInfo>(*timeVar, config_);
    }
}

// Replaces timeVar without rebuilding the snapshot; UpdateNianBeastLevelupDataInfo does that from
// the copy. Only the four fields below are carried over, so the inviters and invited ids aren't
// part of it. The score and the two times stay as they were at the moment of copying.
void NianMgr::CopyTimeVar() {
    const std::shared_ptr<CJsonVar> cached = CachedVar();
    if (!cached) {
        return;
    }
    auto copy = std::make_shared<CJsonVar>();
    copy->value = cached->value;
    copy->values = cached->values;
    copy->last_time = cached->last_time;
    copy->expire_time = cached->expire_time;
    timeVar = std::move(copy);
}

void NianMgr::OnLoginSuccessEvent() {
    MsgReqGetYearBeastTeamList();
    UpdateBaseData(CachedVar());
    // tasks() and taskGroupDatasScore() refill only while empty, so clearing them here is what
    // makes them pick up the groups of the new login.
    _tasks.clear();
    _taskGroupDatasScore.clear();
    SetTaskDataList();
}

void NianMgr::OnPlayerVarUpdateEnd(
    const std::shared_ptr<eng::OrderedMap<std::string, std::shared_ptr<CJsonVar>>>& update) {
    if (!update) {
        return;
    }
    // The snapshot is replaced before the event fires, so listeners already read the new data. The
    // red dots are refreshed for any non-null update, even one without this variable.
    if (const std::shared_ptr<CJsonVar>* var = update->Find(VAR_YEAR_BEAST)) {
        UpdateBaseData(*var);
        Fire(this, CEvent::YearBeastUpdateDataEvent());
    }
    UpdateRed();
}

// The bound is exclusive: index 100 is an ordinary task and 101 a milestone. A task without a
// config row counts as ordinary, which also lets SetTaskDataList read the row of a milestone
// without another test.
bool NianMgr::IsMilestone(const TaskItemData& task) {
    return task.CfgData() && task.CfgData()->Index() > kMilestoneIndex;
}

void NianMgr::SetTaskDataList() {
    TaskGroupList* groups = TaskMgr::Instance()->GetTaskListGroupData(kTaskGroup);
    if (!groups) {
        _taskGroupDatas.reset();
        return;
    }
    _taskGroupDatas = *groups;
    for (const TaskGroupPtr& group : *_taskGroupDatas) {
        // The conditional yields a temporary vector, a copy of the group's tasks or an empty one
        // for a null group; the range-for keeps it alive for the whole loop.
        for (const TaskItemPtr& task : group ? group->tasks : std::vector<TaskItemPtr>{}) {
            if (task && IsMilestone(*task)) {
                // The maximum only rises: milestones of 500, 1200 and 800 give 1200, and a later
                // call with lower ones, or with no groups, leaves it there.
                _maxTaskScore = std::max(_maxTaskScore, task->CfgData()->progress);
            }
        }
    }
}

namespace {

// Splits all groups' tasks by the same index rule as IsMilestone, dropping null groups and null
// tasks, so the comparison below and CountClaimable can dereference every entry. Tasks with equal
// ids keep their group order.
std::vector<TaskItemPtr> TasksOf(const TaskGroupList& groups, bool milestones) {
    std::vector<TaskItemPtr> out;
    for (const TaskGroupPtr& group : groups) {
        if (!group) {
            continue;
        }
        for (const TaskItemPtr& task : group->tasks) {
            const bool milestone = task && task->CfgData() && task->CfgData()->Index() > NianMgr::kMilestoneIndex;
            if (task && milestone == milestones) {
                out.push_back(task);
            }
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const TaskItemPtr& a, const TaskItemPtr& b) { return a->id < b->id; });
    return out;
}

int32_t CountClaimable(const std::vector<TaskItemPtr>& tasks) {
    return static_cast<int32_t>(std::count_if(tasks.begin(), tasks.end(), [](const TaskItemPtr& t) {
        return t->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED);
    }));
}

}  // namespace

// Built once from the groups and then kept; later calls to SetTaskDataList don't change a filled
// list. An empty result isn't remembered, so the groups are searched again at the next call.
const std::vector<TaskItemPtr>& NianMgr::tasks() {
    if (_taskGroupDatas && _tasks.empty()) {
        _tasks = TasksOf(*_taskGroupDatas, false);
    }
    return _tasks;
}

const std::vector<TaskItemPtr>& NianMgr::taskGroupDatasScore() {
    if (_taskGroupDatas && _taskGroupDatasScore.empty()) {
        _taskGroupDatasScore = TasksOf(*_taskGroupDatas, true);
    }
    return _taskGroupDatasScore;
}

// Walks the groups directly instead of the cached lists, so ordinary tasks and milestones both
// count, and the first match ends the search.
bool NianMgr::IsGetTaskAward() const {
    if (!_taskGroupDatas) {
        return false;
    }
    for (const TaskGroupPtr& group : *_taskGroupDatas) {
        for (const TaskItemPtr& task : group ? group->tasks : std::vector<TaskItemPtr>{}) {
            if (task && task->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED_REWARD)) {
                return true;
            }
        }
    }
    return false;
}

bool NianMgr::IsGetEndAward() const {
    if (!nianBeastLevelupDataInfo_) {
        return false;
    }
    if (nianBeastLevelupDataInfo_->nianScore < _maxTaskScore) {
        return true;
    }
    for (const auto& [id, member] : nianBeastLevelupDataInfo_->YearBeastTeamDataDic) {
        if (member.points < _maxTaskScore) {
            return false;
        }
    }
    return true;
}

bool NianMgr::IsCanShoot() const { return nianBeastLevelupDataInfo_ && nianBeastLevelupDataInfo_->ownBullet > 0; }

// Each threshold reached sets the picture again, so with ascending thresholds the highest one
// wins. For {0, 100, 200} and a score of 150, picture 1 is set and then picture 2. A score below
// all thresholds leaves the image as it was.
void NianMgr::SetWeapn(int32_t nianScore, eng::Image* image) const {
    const std::shared_ptr<JCNormalData> normal = ConfigHelper::CfgNormalData();
    if (!normal) {
        return;
    }
    const std::vector<int32_t>& thresholds = normal->nianBeastWeapon;
    for (size_t i = 0; i < thresholds.size(); ++i) {
        if (nianScore >= thresholds[i]) {
            ImageRefHelperExt::SetSpriteDynamic(image, kWeaponPrefix + std::to_string(i + 1), ImageWeaponPath, true, 1,
                                                nullptr);
        }
    }
}

void NianMgr::SetWeapnByIndex(int32_t index, eng::Image* image) const {
    const std::shared_ptr<JCNormalData> normal = ConfigHelper::CfgNormalData();
    if (!normal || normal->nianBeastWeapon.empty()) {
        return;
    }
    // `index` goes into the name unchanged and counts from 1, matching the i + 1 in SetWeapn; it
    // isn't compared with the number of thresholds.
    ImageRefHelperExt::SetSpriteDynamic(image, kWeaponPrefix + std::to_string(index), ImageWeaponPath, true, 1,
                                        nullptr);
}

void NianMgr::UpdateRed() {
    RedDotMgr* dots = RedDotMgr::Instance();
    const std::string total = "new_year_" + std::to_string(kTaskGroup);
    const JCActivityData* activity = ActivityMgr::Instance()->GetConfigFromId(kActivityId);
    if (!CachedVar() || !activity || !nianBeastLevelupDataInfo_) {
        dots->UpdateRedDotInfo(kRedDotFunc, total, 0);
        return;
    }
    // Must precede the counts: tasks() and taskGroupDatasScore() fill from the groups fetched
    // here, and the bullet test below uses the maximum score it raises.
    SetTaskDataList();
    int32_t count = CountClaimable(tasks());
    dots->UpdateRedDotInfo(kRedDotFunc, "nianTask", count);
    count += CountClaimable(taskGroupDatasScore());
    const ::wendle::NianBeastLevelupDataInfo& info = *nianBeastLevelupDataInfo_;
    const int64_t rewardTime = config_ ? config_->rewardTime : 0;
    // The comparison is strict: with a start of 1000 and a reward delay of 500, the dot appears
    // from server time 1501 until the reward is claimed.
    if (Wrap32(activity->startTime + rewardTime) < Utility::GetServerTime() && !info.isGetAwarded) {
        ++count;
    }
    if (info.IsShowInvitedAllianceView()) {
        ++count;
    }
    // Bullets add one dot however many are owned, and none once the score has reached the top
    // milestone. With 2 claimable tasks, 1 milestone, the end reward, an invitation and bullets,
    // the total is 2 + 1 + 1 + 1 + 1 = 6.
    const bool bullet = info.ownBullet > 0 && info.nianScore < _maxTaskScore;
    count += bullet ? 1 : 0;
    dots->UpdateRedDotInfo(kRedDotFunc, "nianBullect", bullet ? 1 : 0);
    dots->UpdateRedDotInfo(kRedDotFunc, total, count);
}

// ---- requests ----

void NianMgr::MsgReqGetYearBeastTeamList() {
    // Without the variable there is no snapshot for the members to go into, so nothing is sent and
    // no lock is taken.
    if (!CachedVar()) {
        return;
    }
    Send(CSTcpMsgReq::Create<::wendle::MsgReqGetYearBeastTeamList>(), kTeamList, &NianMgr::OnTeamListReply);
}

void NianMgr::MsgReqYearBeastInvite(int64_t id) {
    auto req = CSTcpMsgReq::Create<::wendle::MsgReqYearBeastInvite>();
    req->invitee = id;
    Send(std::move(req), kInvite, &NianMgr::OnInviteReply);
}

void NianMgr::MsgReqYearBeastInviteResp(bool isAccept, int64_t id) {
    auto req = CSTcpMsgReq::Create<::wendle::MsgReqYearBeastInviteResp>();
    req->inviter = id;
    req->accept = isAccept;
    Send(std::move(req), kInviteResp, &NianMgr::OnInviteRespReply);
}

void NianMgr::MsgReqYearBeastOpenFire(int32_t mult) {
    auto req = CSTcpMsgReq::Create<::wendle::MsgReqYearBeastOpenFire>();
    req->mult = mult;
    Send(std::move(req), kOpenFire, &NianMgr::OnOpenFireReply);
}

void NianMgr::MsgReqYearBeastRandomOpenFireSeq() {
    Send(CSTcpMsgReq::Create<::wendle::MsgReqYearBeastRandomOpenFireSeq>(), kRandomSeq,
         &NianMgr::OnRandomOpenFireSeqReply);
}

void NianMgr::MsgReqYearBeastSettlement() {
    Send(CSTcpMsgReq::Create<::wendle::MsgReqYearBeastSettlement>(), kSettlement, &NianMgr::OnSettlementReply);
}

void NianMgr::OnTeamListReply(const std::shared_ptr<CSTcpMsg>& msg) {
    if (Released(msg, kTeamList) == 0) {
        const auto rsp = msg->RspAs<MsgRspGetYearBeastTeamList>();
        // Members are stored only if a snapshot exists, but the event fires for every reply with
        // code 0. The red dots are refreshed even after a failure; on success the team size can
        // hide the invitation dot.
        if (rsp && rsp->data && nianBeastLevelupDataInfo_) {
            nianBeastLevelupDataInfo_->SetYearBeastTeamDataList(rsp->data->members);
        }
        Fire(this, CEvent::YearBeastTeamDataListEvent());
    }
    UpdateRed();
}

// Success and a full team each show their own tip; any other code, including -1 for a lost reply,
// just frees the lock.
void NianMgr::OnInviteReply(const std::shared_ptr<CSTcpMsg>& msg) {
    const int32_t code = Released(msg, kInvite);
    if (code == 0) {
        Idle("nian_beast_21");
        Fire(this, CEvent::YearBeastUpdateInviteRespEvent());
    } else if (code == kCodeTeamFull) {
        Idle("nian_beast_33");
    }
}

void NianMgr::OnInviteRespReply(const std::shared_ptr<CSTcpMsg>& msg) {
    const int32_t code = Released(msg, kInviteResp);
    if (code == 0) {
        Fire(this, CEvent::YearBeastUpdateInviteRespEvent());
    } else if (code == kCodeTeamFull) {
        Idle("nian_beast_33");
    }
}

// Any non-zero code shows the failure tip. The score and bullets aren't touched here; the snapshot
// changes when the variable's update arrives, so listeners of this event get just the rings of the
// shot.
void NianMgr::OnOpenFireReply(const std::shared_ptr<CSTcpMsg>& msg) {
    if (Released(msg, kOpenFire) != 0) {
        Idle("nian_beast_25");
        return;
    }
    const auto rsp = msg->RspAs<MsgRspYearBeastOpenFire>();
    if (rsp && rsp->data) {
        Fire(this, CEvent::YearBeastOpenFireEvent(rsp->data->numberOfRings));
    }
}

void NianMgr::OnRandomOpenFireSeqReply(const std::shared_ptr<CSTcpMsg>& msg) {
    if (Released(msg, kRandomSeq) != 0) {
        Idle("nian_beast_26");
        return;
    }
    // The reply's body isn't read: the event is a bare signal, and the slot values come from the
    // variable.
    Fire(this, CEvent::YearBeastRandomOpenFireSeqEvent());
}

void NianMgr::OnSettlementReply(const std::shared_ptr<CSTcpMsg>& msg) {
    if (Released(msg, kSettlement) != 0) {
        Idle("nian_beast_27");
        return;
    }
    const auto rsp = msg->RspAs<MsgRspYearBeastSettlement>();
    // The popup and the event depend on a non-empty reward list; a successful reply without
    // rewards does neither.
    if (rsp && rsp->data && !rsp->data->rewards.empty()) {
        UIPopupReward::Show(rsp->data->rewards, EUIPopupRewardBgType::Blue, EUIPopupRewardType::None, nullptr, nullptr,
                            0, nullptr);
        Fire(this, CEvent::YearBeastSettlementEvent());
    }
}

}  // namespace wendle
