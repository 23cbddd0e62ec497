// The task lists' build from the player's quests, the quest pushes, the removals, queries and badges.
#include "player/TaskMgr.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "app/ports/FeatureGatePorts.h"
#include "config/JCManager.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/EGotoFunctionType.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/PurpleWishMgr.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupTips.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Builds the player's task lists from config rows and server quests and keeps them current as
// pushes arrive. InitConfig indexes the rows first, since a quest without a row yields no item,
// then chains quests into groups and files each group by its id. A push goes through
// _OnQuestDataChange: known tasks are updated in place through the id dictionary, new ones are
// grouped and filed, and deleted ones are taken out. The lists share the same task objects with
// that dictionary, so an update through one is seen through the other. Badges are recomputed after
// the lists have changed.
constexpr int32_t kCompleted = static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED);
constexpr int32_t kLevelRewardRedDot = 10033;

int32_t Id(EGroupIDType type) { return static_cast<int32_t>(type); }

/// The ids whose groups are kept as event lists, both at the build and at a push.
bool IsEventList(int32_t id) {
    // FileBuilt and FilePushed both ask this function, so an id added here is kept as an event
    // list on both paths. The ranges include both ends: 10 and 15 match, 16 does not.
    if ((id >= 10 && id <= 15) || (id >= 20015 && id <= 20018) || (id >= 20028 && id <= 20031)) {
        return true;
    }
    switch (id) {
        case 103:
        case 20000:
        case 20009:
        case 20020:
        case 20021:
        case 20035:
        case 20038:
        case 20039:
        case 20043:
        case 20046:
        case 20122:
        case 20200:
        case 20304:
        case 20403:
        case 20701:
            return true;
        default:
            return false;
    }
}

bool IsFestival(int32_t id) {
    return id == Id(EGroupIDType::Festival_Ativation) || id == Id(EGroupIDType::Festival_Sign);
}

// Completed means the reward is waiting to be collected, the condition the badge counts use.
// Asking for the shown step may sort the group and fill its cache.
bool ShownIsCompleted(const TaskGroupPtr& group) {
    TaskItemPtr shown = group ? group->CurShowTask() : nullptr;
    return shown && shown->CurState() == kCompleted;
}

// Returns 0 when there is no first task, so callers can compare ids without checking for empty
// groups.
int32_t FirstId(const TaskGroupPtr& group) {
    return group && !group->tasks.empty() && group->tasks.front() ? group->tasks.front()->id : 0;
}

int32_t FirstCfgId(const TaskGroupPtr& group) {
    return group && !group->tasks.empty() && group->tasks.front() && group->tasks.front()->CfgData()
               ? group->tasks.front()->CfgData()->id
               : 0;
}

/// Replaces the group of `list` whose first task is the new group's first task, else appends.
void ReplaceOrAppend(TaskGroupList& list, const TaskGroupPtr& group) {
    const int32_t first = FirstId(group);
    // Groups are matched by the id of their front task. If the list holds a group starting with
    // task 501 and a new one also starts with 501, the new one takes over its place, so the list
    // order holds and no duplicate appears.
    auto same = std::find_if(list.begin(), list.end(), [first](const TaskGroupPtr& g) { return FirstId(g) == first; });
    if (same != list.end()) {
        *same = group;
    } else {
        list.push_back(group);
    }
}

/// Removes the first group whose shown step is `taskId`.
void RemoveShown(TaskGroupList& list, int32_t taskId) {
    // Matches the step on show, not the whole chain: a group showing step 2 stays when the id of
    // step 3 is given. A hit removes the group together with its other steps.
    auto hit = std::find_if(list.begin(), list.end(), [taskId](const TaskGroupPtr& g) {
        TaskItemPtr shown = g ? g->CurShowTask() : nullptr;
        return shown && shown->id == taskId;
    });
    if (hit != list.end()) {
        list.erase(hit);
    }
}

// Used when no table source is set. Without a config manager both tables are null, and InitConfig
// then falls back to its default fees and files no tasks.
TaskMgr::Tables RegistryTables() {
    JCManager* manager = JCManager::Instance();
    if (!manager) {
        return {};
    }
    return {manager->GetConfig<JCQuest>(), manager->GetConfig<JCNormal>()};
}

}  // namespace

TaskMgr::TaskMgr() = default;
TaskMgr::~TaskMgr() = default;

void TaskMgr::Initialize() {
    SubscribeReplies();
    // The handlers capture `this`, so they must be unregistered before the manager goes away;
    // Uninitialize does that with the same owner pointer.
    CEventManager::RegEventHandler<CEvent::TaskUpdate2>(
        this, [this](const EventSender&, const CEvent::TaskUpdate2& e) { _OnQuestDataChange(e.quests, e.del); });
    CEventManager::RegEventHandler<CEvent::GotoEvent>(
        this, [this](const EventSender&, const CEvent::GotoEvent& e) { _OnEventGoto(e.gotoType); });
}

void TaskMgr::Uninitialize() {
    Singleton<TaskMgr>::Uninitialize();
    CEventManager::UnregEventHandler(this);
    Clear();
}

void TaskMgr::Clear() {
    // Emptying the row index also re-arms InitConfig, which returns early as long as this map
    // holds anything.
    _taskCfgDatas.clear();
    _selfTasksDic.clear();
    _selfArchievementTasks.clear();
    _selfDailyTasks.clear();
    _selfLevelTasks.clear();
    _otherTasks.clear();
    _otherTaskListDic.clear();
    _selfDailyTopTasks.reset();
    _selfDailySaleTask.reset();
}

void TaskMgr::InitConfig() {
    // A filled row index marks the build as done, so repeated calls cost nothing. To build again,
    // call Clear first.
    if (!_taskCfgDatas.empty()) {
        return;
    }
    Clear();
    Tables tables = source_ ? source_() : RegistryTables();
    normalConfig = tables.normal;
    // These defaults stand when the table is missing or its lists are empty. They are set on each
    // build, so a value from an earlier table does not linger.
    AllDailyQuestComplectCost = 300;
    UpgradeDailyQuest = 5;
    if (normalConfig) {
        const auto& normal = normalConfig->normal;
        if (!normal.dailytaskauto.empty()) {
            AllDailyQuestComplectCost = static_cast<int32_t>(normal.dailytaskauto.front().number);
        }
        if (!normal.dailytaskup.empty()) {
            UpgradeDailyQuest = static_cast<int32_t>(normal.dailytaskup.front().number);
        }
    }
    questConfig_ = tables.quest;
    if (questConfig_) {
        for (auto& [key, row] : questConfig_->quest) {
            int32_t id = 0;
            const char* end = key.data() + key.size();
            auto [ptr, ec] = std::from_chars(key.data(), end, id);
            // A key must be a whole decimal number; others are skipped rather than filed under id
            // 0.
            if (ec == std::errc() && ptr == end && !key.empty()) {
                // The pointer addresses the row but shares ownership of the whole table, so a task
                // holding its row keeps the table alive and no row is copied.
                _taskCfgDatas[id] = std::shared_ptr<const JCQuestData>(questConfig_, &row);
            }
        }
    }
    const std::shared_ptr<CJsonPlayer>& player = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData;
    if (player) {
        QuestList quests;
        for (const auto& [id, quest] : player->quests) {
            quests.push_back(quest);
        }
        // Groups come out in the order of the player's quests. Each task is registered before its
        // group is filed, so later pushes find it by id and update it in place.
        for (const TaskGroupPtr& group : CreateGroupDatas(quests)) {
            for (const TaskItemPtr& task : group->tasks) {
                Register(task);
            }
            FileBuilt(group);
        }
        auto byFirstCfg = [](const TaskGroupPtr& a, const TaskGroupPtr& b) { return FirstCfgId(a) < FirstCfgId(b); };
        // Sorting by the config id of the first task makes the order independent of the order in
        // which quests arrived. Being stable, it leaves groups with equal ids as they were.
        std::stable_sort(_selfArchievementTasks.begin(), _selfArchievementTasks.end(), byFirstCfg);
        std::stable_sort(_selfDailyTasks.begin(), _selfDailyTasks.end(), byFirstCfg);
    }
    // Level rewards are ordered by step index instead. The fronts can be read without a check
    // because CreateGroupDatas starts each group with a non-null task.
    std::stable_sort(_selfLevelTasks.begin(), _selfLevelTasks.end(), [](const TaskGroupPtr& a, const TaskGroupPtr& b) {
        return a->tasks.front()->Idx() < b->tasks.front()->Idx();
    });
    // Comes last, since the badge checks rely on the lists being filled and sorted.
    _UpdateRedData();
}

void TaskMgr::Register(const TaskItemPtr& task) {
    if (task) {
        _selfTasksDic[task->id] = task;
    }
}

void TaskMgr::FileBuilt(const TaskGroupPtr& group) {
    const int32_t id = group->groupId;
    if (id == Id(EGroupIDType::Achievement)) {
        _selfArchievementTasks.push_back(group);
    } else if (id == Id(EGroupIDType::DailyTask)) {
        // Both kinds of daily task share one group id and are told apart by chain length: two or
        // more steps form the single top group, one step is an ordinary daily entry.
        if (group->tasks.size() >= 2) {
            _selfDailyTopTasks = group;
        } else {
            _selfDailyTasks.push_back(group);
        }
    } else if (id == Id(EGroupIDType::LevelReward)) {
        _selfLevelTasks.push_back(group);
    } else if (id == Id(EGroupIDType::FirstPay) || id == Id(EGroupIDType::GiftPay6)) {
        // One group is kept per id, so a later group with the same id replaces the earlier one.
        _otherTasks[id] = group;
    } else if (id == Id(EGroupIDType::DailySale)) {
        _selfDailySaleTask = group;
    } else if (IsFestival(id)) {
        // The build adds to the badge as it files each group, whereas UpdateFestivalRedDot sets
        // the count to zero and recounts the whole list.
        if (ShownIsCompleted(group)) {
            RedDotMgr::Instance()->AddCountFromType(id, 1, "base");
        }
        _otherTaskListDic[id].push_back(group);
    } else if (IsEventList(id) || id == Id(EGroupIDType::SlgActGift) || id == Id(EGroupIDType::SlgOnRankScore) ||
               id == Id(EGroupIDType::SlgHunting) || id == Id(EGroupIDType::HeroLotHonor)) {
        _otherTaskListDic[id].push_back(group);
    }
}

// Differs from FileBuilt in two ways: it registers tasks itself, since the push path does not do
// so beforehand, and it replaces a group with the same first task in most lists instead of
// appending a second one.
void TaskMgr::FilePushed(const TaskGroupPtr& group) {
    const int32_t id = group->groupId;
    if (id == Id(EGroupIDType::DailyTask)) {
        if (group->tasks.size() == 1) {
            Register(group->tasks.front());
            _selfDailyTasks.push_back(group);
        } else if (group->tasks.size() >= 2) {
            _selfDailyTopTasks = group;
        }
    } else if (id == Id(EGroupIDType::LevelReward)) {
        Register(group->tasks.front());
        ReplaceOrAppend(_selfLevelTasks, group);
    } else if (id == Id(EGroupIDType::DailySale)) {
        _selfDailySaleTask = group;
    } else if (IsEventList(id) || IsFestival(id) || id == Id(EGroupIDType::SlgHunting)) {
        Register(group->tasks.front());
        // Indexing the map creates the list when this is the first group of its id, so an event
        // that starts during play needs no preparation.
        ReplaceOrAppend(_otherTaskListDic[id], group);
    }
    // Any other id (achievements, pay offers, 20900, 21002, 21006) is not taken from a push.
}

TaskGroupList TaskMgr::CreateGroupDatas(const QuestList& quests) {
    TaskGroupList result;
    std::map<int32_t, TaskGroupPtr> bySubGroup;
    for (const auto& quest : quests) {
        TaskItemPtr item = CreateTaskItem(quest);
        if (!item) {
            continue;
        }
        const int32_t sub = item->SubGroup();
        auto found = bySubGroup.find(sub);
        TaskGroupPtr group;
        // Sub-group 0 means the quest belongs to no chain, so each such quest gets a group of its
        // own. Quests with sub-groups 7, 0, 7, 0 give three groups: one with two steps and two
        // with one step.
        if (sub != 0 && found != bySubGroup.end()) {
            group = found->second;
            group->tasks.push_back(item);
        } else {
            group = std::make_shared<TaskGroupData>(item);
            group->groupId = item->Group();
            bySubGroup[sub] = group;
            result.push_back(group);
        }
        // The back pointer lets a push that changes this task clear the cached step of the group
        // that holds it.
        item->Parent(group.get());
    }
    return result;
}

TaskItemPtr TaskMgr::CreateTaskItem(const std::shared_ptr<CJsonQuest>& quest) {
    if (!quest) {
        return nullptr;
    }
    std::shared_ptr<const JCQuestData> row = GetTaskConfigData(quest->id);
    // A quest the config table does not know is left out here, and CreateGroupDatas skips the
    // null.
    if (!row) {
        return nullptr;
    }
    auto item = std::make_shared<TaskItemData>();
    item->id = quest->id;
    item->progress = quest->progress;
    item->state = quest->state;
    item->CfgData(std::move(row));
    return item;
}

std::shared_ptr<const JCQuestData> TaskMgr::GetTaskConfigData(int32_t id) const {
    auto found = _taskCfgDatas.find(id);
    return found == _taskCfgDatas.end() ? nullptr : found->second;
}

TaskGroupPtr TaskMgr::GetTaskGroupData(int32_t group) const {
    auto found = _otherTasks.find(group);
    return found == _otherTasks.end() ? nullptr : found->second;
}

// Hands out a pointer into the map, not a copy, so callers see later changes. It stays valid while
// other ids are added, but not past Clear. Null means no group of this id was filed.
TaskGroupList* TaskMgr::GetTaskListGroupData(int32_t group) {
    auto found = _otherTaskListDic.find(group);
    return found == _otherTaskListDic.end() ? nullptr : &found->second;
}

TaskGroupPtr TaskMgr::GetTaskDataFromID(int32_t id) const {
    // Searches the level rewards alone and compares the front task of each group; GetTask is the
    // look-up by id across registered tasks.
    for (const TaskGroupPtr& group : _selfLevelTasks) {
        if (FirstId(group) == id) {
            return group;
        }
    }
    return nullptr;
}

TaskItemPtr TaskMgr::GetTask(int32_t id) const {
    auto found = _selfTasksDic.find(id);
    return found == _selfTasksDic.end() ? nullptr : found->second;
}

int32_t TaskMgr::GetAchievementRedCnt() {
    int32_t count = 0;
    // Reset first, so -1 remains when no reward is waiting. Otherwise it becomes the position of
    // the first such group in the achievement list: with rewards waiting at positions 2 and 5, the
    // index is 2 and the count 5 would not alter it, the result being 2 groups.
    firstAwardIndex = -1;
    for (size_t i = 0; i < _selfArchievementTasks.size(); ++i) {
        if (ShownIsCompleted(_selfArchievementTasks[i])) {
            if (firstAwardIndex < 0) {
                firstAwardIndex = static_cast<int32_t>(i);
            }
            ++count;
        }
    }
    _curAchievement = count;
    return count;
}

int32_t TaskMgr::GetDailyRedCnt() {
    return static_cast<int32_t>(std::count_if(_selfDailyTasks.begin(), _selfDailyTasks.end(), ShownIsCompleted));
}

namespace {

// This index marks the point rows within an event's list; the queries below use it to separate
// them from the ordinary tasks.
constexpr int32_t kPointIdx = 999;
constexpr int32_t kMonthF = 24;

/// The groups of `list` whose shown step passes `keep`.
template <class Keep>
TaskGroupList Shown(TaskGroupList* list, Keep keep) {
    // A missing list gives an empty result, so the queries below can pass GetTaskListGroupData's
    // null straight on. The filter sees the shown step alone, so a group can move in or out of a
    // result as its chain advances.
    TaskGroupList out;
    if (!list) {
        return out;
    }
    for (const TaskGroupPtr& group : *list) {
        TaskItemPtr shown = group ? group->CurShowTask() : nullptr;
        if (shown && keep(*shown)) {
            out.push_back(group);
        }
    }
    return out;
}

// Reads the day as TaskItemData::Unlock does, but from the bare row, so days the player has no
// quests for can be counted too.
int32_t DayOf(const JCQuestData& row) { return row.unlockArgs.size() >= 2 ? row.unlockArgs[1] : 0; }

// Must parse as TaskItemData::Idx does, or tab numbers taken from rows and from tasks would
// disagree.
int32_t IndexOf(const JCQuestData& row) {
    if (!row.extraData) {
        return 0;
    }
    const std::string& text = row.extraData->index;
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size() ? value : 0;
}

}  // namespace

TaskGroupList TaskMgr::GetSevenConfigFrom(int32_t day, int32_t tab) {
    return Shown(GetTaskListGroupData(Id(EGroupIDType::Seven)),
                 [day, tab](const TaskItemData& t) { return t.Unlock() == day && t.Idx() == tab; });
}

TaskGroupList TaskMgr::GetSevenConfigFrom(int32_t day) {
    return Shown(GetTaskListGroupData(Id(EGroupIDType::Seven)),
                 [day](const TaskItemData& t) { return t.Unlock() == day; });
}

TaskGroupList TaskMgr::GetSevenPointConfig() {
    // Index 0 is also what a missing or non-numeric index reads as, so such steps are listed here
    // as well.
    return Shown(GetTaskListGroupData(Id(EGroupIDType::Seven)), [](const TaskItemData& t) { return t.Idx() == 0; });
}

TaskGroupList TaskMgr::GetSLGWorldPointConfig() {
    return Shown(GetTaskListGroupData(Id(EGroupIDType::SLGWorldBattle)),
                 [](const TaskItemData& t) { return t.Idx() == kPointIdx; });
}

TaskGroupList TaskMgr::GetSLGWorldTaskConfig() {
    return Shown(GetTaskListGroupData(Id(EGroupIDType::SLGWorldBattle)),
                 [](const TaskItemData& t) { return t.Idx() != kPointIdx; });
}

TaskGroupList TaskMgr::GetSLGOnRankScoreConfig() {
    return Shown(GetTaskListGroupData(Id(EGroupIDType::SlgOnRankScore)),
                 [](const TaskItemData& t) { return t.Idx() != kPointIdx; });
}

TaskGroupList TaskMgr::GetShovelConfigFrom(int32_t index) {
    return Shown(GetTaskListGroupData(Id(EGroupIDType::Shovel)),
                 [index](const TaskItemData& t) { return t.Idx() == index; });
}

TaskGroupList* TaskMgr::GetReturnStageTaskGroupList() { return GetTaskListGroupData(Id(EGroupIDType::RT_DailyTask)); }

std::vector<std::shared_ptr<const JCQuestData>> TaskMgr::GetReturnTaskCfgList() const {
    std::vector<std::shared_ptr<const JCQuestData>> out;
    // In the config table's order, as the rows were read.
    if (questConfig_) {
        for (const auto& [key, row] : questConfig_->quest) {
            if (row.groupId == Id(EGroupIDType::RT_DailyTask)) {
                out.emplace_back(questConfig_, &row);
            }
        }
    }
    return out;
}

// Looks at the config rows, so it gives the last day of the whole event; GetReturnCurUnlockDayCnt
// looks at the quests the player holds.
int32_t TaskMgr::GetReturnTabMaxDayCnt() const {
    int32_t most = 0;
    for (const auto& row : GetReturnTaskCfgList()) {
        most = std::max(most, DayOf(*row));
    }
    return most;
}

int32_t TaskMgr::GetReturnCurUnlockDayCnt() {
    int32_t most = 0;
    for (const TaskGroupPtr& group : Shown(GetReturnStageTaskGroupList(), [](const TaskItemData&) { return true; })) {
        // Shown has already left out groups without a shown step, so the result of CurShowTask can
        // be used directly.
        most = std::max(most, group->CurShowTask()->Unlock());
    }
    return most;
}

std::map<int32_t, int32_t> TaskMgr::GetTabTypeCnt() const {
    std::map<int32_t, int32_t> tabs;
    for (const auto& row : GetReturnTaskCfgList()) {
        // Keeps the highest index per day, which serves as that day's tab count: rows of day 2
        // with indexes 1, 3 and 2 leave the entry 2 -> 3.
        auto [at, added] = tabs.try_emplace(DayOf(*row), IndexOf(*row));
        if (!added) {
            at->second = std::max(at->second, IndexOf(*row));
        }
    }
    return tabs;
}

std::vector<std::string> TaskMgr::GetReturnTaskTypesByDay(int32_t dayCnt) const {
    const std::map<int32_t, int32_t> tabs = GetTabTypeCnt();
    auto tabsOf = [&tabs](int32_t day) {
        auto found = tabs.find(day);
        return found == tabs.end() ? 0 : found->second;
    };
    const int32_t count = tabsOf(dayCnt);
    int64_t offset = 0;
    // Title keys are numbered across days, so the tabs of earlier days are skipped. With 2 tabs on
    // day 1 and 3 on day 2, day 2 has offset 2 and takes titles 3, 4 and 5. A day with one tab
    // keeps offset 0 and takes title 1.
    if (count > 1) {
        for (int32_t day = 1; day < dayCnt; ++day) {
            offset += tabsOf(day);
        }
    }
    std::vector<std::string> titles;
    for (int32_t i = 1; i <= count; ++i) {
        titles.push_back(Localization::GetText("oldbie_goal_title_" + std::to_string(offset + i), true));
    }
    return titles;
}

void TaskMgr::UpdateOnceRefreshCnt() {
    PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    // Without player data the previous count is kept; with data but no stored value it becomes 0.
    if (player.PlayerData) {
        _onceRefreshCnt = player.GetVarValue(taskRefreshCntKey, 0);
    }
}

int32_t TaskMgr::GetRefreshTaskFee(bool bAll) const {
    if (!bAll) {
        // In 64 bits: the count comes from the server.
        return static_cast<int32_t>(std::min<int64_t>(OnceRefreshMaxCnt, int64_t{_onceRefreshCnt} * UpgradeDailyQuest));
    }
    // A valid card of this type switches to the second price list; if that list is empty, the
    // ordinary price applies.
    if (MonthlyCardPort::Current()->IsMonthCardValid(kMonthF) && normalConfig &&
        !normalConfig->normal.dailytaskauto2.empty()) {
        return static_cast<int32_t>(normalConfig->normal.dailytaskauto2.front().number);
    }
    return AllDailyQuestComplectCost;
}

bool TaskMgr::CanShowDefendTargetFace() {
    PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    if (!player.PlayerData) {
        return false;
    }
    std::shared_ptr<CJsonVar> var = player.GetVar(_taskRefreshCntKey);
    TaskGroupList* list = GetTaskListGroupData(Id(EGroupIDType::OperationDefend));
    // The wait is the third number of the first entry, so both sizes are checked before it is
    // read.
    if (!var || !list || !normalConfig || normalConfig->normal.newbieplayertarget.empty() ||
        normalConfig->normal.newbieplayertarget[0].size() < 3) {
        return false;
    }
    const int64_t wait = normalConfig->normal.newbieplayertarget[0][2];
    // True while at least one second of the wait remains. With last_time 1000 and a wait of 60,
    // time 1059 still returns false and time 1060 goes on.
    if (var->last_time + wait - Utility::GetServerTime() >= 1) {
        return false;
    }
    for (const TaskGroupPtr& group : *list) {
        for (const TaskItemPtr& task : group ? group->tasks : std::vector<TaskItemPtr>{}) {
            // Once the reward of the final task has been received there is nothing left to
            // announce, whatever the timer says.
            if (task && task->CfgData() && task->CfgData()->id == DefendTargetFinalTaskID && task->IsFinish()) {
                return false;
            }
        }
    }
    return true;
}

void TaskMgr::RemoveDailyTask(int32_t taskId) {
    // The dictionary entry goes even when the id is not a daily task, so _OnQuestDataChange can
    // call this for each deleted id and leave the event lists to RemoveOtherTask.
    _selfTasksDic.erase(taskId);
    RemoveShown(_selfDailyTasks, taskId);
}

void TaskMgr::RemoveOtherTask(int32_t taskId) {
    // The list is found through the config row, not the dictionary, because RemoveDailyTask may
    // already have erased the entry.
    std::shared_ptr<const JCQuestData> row = GetTaskConfigData(taskId);
    if (!row) {
        return;
    }
    if (TaskGroupList* list = GetTaskListGroupData(row->groupId)) {
        RemoveShown(*list, taskId);
    }
}

void TaskMgr::_OnQuestDataChange(const std::shared_ptr<eng::OrderedMap<int32_t, std::shared_ptr<CJsonQuest>>>& quests,
                                 const std::shared_ptr<std::vector<int32_t>>& del) {
    if (quests) {
        QuestList fresh;
        for (const auto& [id, record] : *quests) {
            if (!record) {
                continue;
            }
            if (record->id != id) {
                // The push keys each record by its quest id; one under another key would be filed as a new quest
                // beside the one held, and the look-up by id would lose the held one.
                eng::Logger::Write(eng::LogType::Error, "quest push: the record under key " + std::to_string(id) +
                                                            " names quest " + std::to_string(record->id) + "; dropped");
                continue;
            }
            auto known = _selfTasksDic.find(id);
            if (known != _selfTasksDic.end() && known->second) {
                // Updates the existing object instead of replacing it, so the lists that hold it
                // see the new progress without being touched.
                known->second->Update(*record);
                if (TaskGroupData* parent = known->second->Parent()) {
                    // If this record finished the shown step, the cache would go on showing it;
                    // clearing lets the next query move on to the following step.
                    parent->CurShowTask(nullptr);
                }
            } else {
                fresh.push_back(record);
            }
        }
        if (del) {
            // Deletions run after the updates and before new quests are filed. An id that is both
            // pushed and deleted therefore ends up deleted: the search below takes it out of the
            // fresh quests too.
            for (int32_t id : *del) {
                RemoveDailyTask(id);
                RemoveOtherTask(id);
                auto hit = std::find_if(fresh.begin(), fresh.end(),
                                        [id](const std::shared_ptr<CJsonQuest>& q) { return q->id == id; });
                if (hit != fresh.end()) {
                    fresh.erase(hit);
                }
            }
        }
        // New quests are grouped among themselves, so steps of one sub-group arriving in the same
        // push form one chain.
        for (const TaskGroupPtr& group : CreateGroupDatas(fresh)) {
            FilePushed(group);
        }
    }
    // Fired after the lists are changed, so listeners that query the manager get the new state. It
    // also fires when the push carried no quests.
    CEventManager::FireEvent(EventSender(this), CEvent::TaskUpdate(false));
    UpdateFestivalRedDot();
    _UpdateRedData();
}

void TaskMgr::UpdateFestivalRedDot() {
    RedDotMgr* dots = RedDotMgr::Instance();
    for (const auto& [id, list] : _otherTaskListDic) {
        if (!IsFestival(id)) {
            continue;
        }
        // Starting from zero makes the recount repeatable; adding to the old count would raise the
        // badge with each push.
        dots->SetCountFromType(id, 0);
        for (const TaskGroupPtr& group : list) {
            if (ShownIsCompleted(group)) {
                dots->AddCountFromType(id, 1, "base");
            }
        }
    }
    CEventManager::FireEvent(EventSender(this), CEvent::RefershFestivalDot());
}

void TaskMgr::_UpdateLevelRewardRed() {
    const bool any = std::any_of(_selfLevelTasks.begin(), _selfLevelTasks.end(), ShownIsCompleted);
    // The badge shows whether a reward is waiting, not how many: three waiting groups still give
    // 1, and none gives 0, which clears it.
    RedDotMgr::Instance()->UpdateRedDotInfo(kLevelRewardRedDot, std::string(), any ? 1 : 0);
}

// Called after both the build and each push. Several features draw on the task lists, so their
// badges are checked together here instead of tracking which list changed.
void TaskMgr::_UpdateRedData() {
    RedDotMgr* dots = RedDotMgr::Instance();
    dots->CheckSevenDot();
    CEventManager::FireEvent(EventSender(this), CEvent::RefershSevenDot());
    dots->CheckChristmasDot();
    StoreMgr::Instance()->CheckMultiStoreDot();
    OnRankGatePort::Current()->CheckRedDot();
    SlgGatePort::Current()->CheckSlgOnRankRedDot();
    ActivityMgrPort::Current()->CheckNewYearDot();
    PurpleWishMgr::Instance()->CheckPurpleWishDot();
    dots->CheckLaborDayDot();
    dots->CheckSLGWorldBattleDot();
    _UpdateLevelRewardRed();
    SlgGatePort::Current()->CheckHuntingDot();
}

void TaskMgr::ActOn(TaskItemData& task, bool fromSeason) {
    // A running task leads the player to where it is done, and a completed one requests its
    // reward. Not started and already rewarded tasks fall to the default and do nothing.
    switch (static_cast<ETaskState>(task.CurState())) {
        case ETaskState::QUEST_STAT_RUNNING:
            GotoFunction(task.GotoFunc());
            break;
        case ETaskState::QUEST_STAT_COMPLETED:
            ReqReceiveQuestReward(task.id, nullptr, fromSeason);
            break;
        default:
            break;
    }
}

void TaskMgr::GotoFunction(const std::string& str) {
    int32_t type = 0;
    const auto [end, ec] = std::from_chars(str.data(), str.data() + str.size(), type);
    // The text must be a whole number. An empty text or one such as "12x" shows the tip and fires
    // no event.
    if (str.empty() || ec != std::errc() || end != str.data() + str.size()) {
        UIPopupTips::ShowLocalized("newbie_goal_go_1", 0);
        return;
    }
    // Navigation goes out as an event, so the handler registered in Initialize and other listeners
    // receive it the same way.
    CEventManager::FireEvent(EventSender(this), CEvent::GotoEvent(static_cast<EGotoFunctionType>(type)));
}

}  // namespace wendle
