// The player's tasks by feature: built once per login from the player's quests, kept current by the quest pushes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/OrderedMap.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "net/CSTcpMsg.h"
#include "player/EGotoFunctionType.h"
#include "player/TaskItemData.h"

namespace wendle {

struct CJsonQuest;
struct JCNormal;
struct JCQuest;
struct JCQuestData;

/// The task group kinds: the config group id of a group's first task.
enum class EGroupIDType : int32_t {
    None = 0,
    Achievement = 1,
    DailyTask = 2,
    Chapter = 10,
    MainQuest = 11,
    SideQuest = 12,
    OperationDefend = 13,
    OperationRescueBeauty = 14,
    SLGWorldBattle = 15,
    PacksHero = 103,
    PayEvent1 = 10001,
    LevelReward = 10003,
    PayEvent2 = 10004,
    FirstPay = 10005,
    GiftPay6 = 10006,
    DailySale = 10007,
    PayEvent3 = 10008,
    PayEvent4 = 10009,
    Seven = 20000,
    PVP = 20009,
    OnRank1 = 20015,
    OnRank2 = 20016,
    OnRank3 = 20017,
    OnRank4 = 20018,
    XmasDailyTask = 20020,
    XmasOtherTask = 20021,
    OLD_TOPRANK_FIRST = 20028,
    OLD_TOPRANK_SECOND = 20029,
    OLD_TOPRANK_THIRD = 20030,
    VIP = 20030,
    OLD_TOPRANK_FOURTH = 20031,
    Shovel = 20035,
    LaborDayDaily = 20038,
    LaborDayRound = 20039,
    NewYearDraw = 20043,
    LaborDayBomb = 20046,
    Festival_Ativation = 20100,
    Festival_Sign = 20110,
    PayEvent5 = 20111,
    XmasDrawTask = 20122,
    Fund = 20200,
    NianTaskGroupId = 20304,
    RT_DailySign = 20402,
    RT_DailyTask = 20403,
    RT_DiscountShop = 20404,
    RT_Pass = 20405,
    Wish = 20701,
    SlgActGift = 20900,
    SlgOnRankScore = 21002,
    SlgHunting = 21003,
    HeroLotHonor = 21006,
};

using TaskGroupPtr = std::shared_ptr<TaskGroupData>;
using TaskGroupList = std::vector<TaskGroupPtr>;

/// The process-wide task store of the current player.
class TaskMgr : public Singleton<TaskMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    /// The tables the build reads.
    struct Tables {
        std::shared_ptr<JCQuest> quest;
        std::shared_ptr<JCNormal> normal;
    };
    using TableSource = std::function<Tables()>;
    using QuestList = std::vector<std::shared_ptr<CJsonQuest>>;

    static constexpr int32_t DefendTargetFinalTaskID = 1303;
    static constexpr int32_t OnceRefreshMaxCnt = 50;

    TaskMgr();
    ~TaskMgr() override;

    void Initialize() override;
    void Uninitialize() override;

    /// Builds the task lists from the player's quests; once per login (nothing while built).
    void InitConfig();
    void Clear();
    /// A task's "go" target: a decimal jump type fires the jump event; any other text shows the "cannot go" tip.
    void GotoFunction(const std::string& str);
    /// What a quest row's one button does: a running task goes to its function, a completed one claims its reward
    /// (a season quest's claim shows the award tip); any other state does nothing.
    void ActOn(TaskItemData& task, bool fromSeason);
    [[nodiscard]] TaskGroupList CreateGroupDatas(const QuestList& quests);
    [[nodiscard]] TaskItemPtr CreateTaskItem(const std::shared_ptr<CJsonQuest>& quest);
    [[nodiscard]] std::shared_ptr<const JCQuestData> GetTaskConfigData(int32_t id) const;

    [[nodiscard]] TaskGroupList& GetSelfAchievement() { return _selfArchievementTasks; }
    [[nodiscard]] TaskGroupList& GetSelfDailyTasks() { return _selfDailyTasks; }
    [[nodiscard]] TaskGroupList& GetSelfLevelTasks() { return _selfLevelTasks; }
    [[nodiscard]] TaskGroupPtr GetSelfDailyTopTasks() const { return _selfDailyTopTasks; }
    [[nodiscard]] TaskGroupPtr GetSelfDailySaleTask() const { return _selfDailySaleTask; }
    [[nodiscard]] TaskGroupPtr GetTaskGroupData(int32_t group) const;
    /// The list of that group id, or null.
    [[nodiscard]] TaskGroupList* GetTaskListGroupData(int32_t group);
    /// The level-reward group whose first task is `id`, or null.
    [[nodiscard]] TaskGroupPtr GetTaskDataFromID(int32_t id) const;
    /// The player's task of that quest id, or null.
    [[nodiscard]] TaskItemPtr GetTask(int32_t id) const;
    [[nodiscard]] int32_t GetAchievementRedCnt();
    [[nodiscard]] int32_t GetDailyRedCnt();

    /// New lists of the seven-day groups by the shown step's day and tab, by day, and the point rewards (tab 0).
    [[nodiscard]] TaskGroupList GetSevenConfigFrom(int32_t day, int32_t tab);
    [[nodiscard]] TaskGroupList GetSevenConfigFrom(int32_t day);
    [[nodiscard]] TaskGroupList GetSevenPointConfig();
    [[nodiscard]] TaskGroupList GetSLGWorldPointConfig();
    [[nodiscard]] TaskGroupList GetSLGWorldTaskConfig();
    [[nodiscard]] TaskGroupList GetSLGOnRankScoreConfig();
    [[nodiscard]] TaskGroupList GetShovelConfigFrom(int32_t index);
    [[nodiscard]] TaskGroupList* GetReturnStageTaskGroupList();
    [[nodiscard]] std::vector<std::shared_ptr<const JCQuestData>> GetReturnTaskCfgList() const;
    [[nodiscard]] int32_t GetReturnTabMaxDayCnt() const;
    [[nodiscard]] int32_t GetReturnCurUnlockDayCnt();
    /// Day -> the number of tabs of that returning-player day.
    [[nodiscard]] std::map<int32_t, int32_t> GetTabTypeCnt() const;
    /// The localized tab titles of a returning-player day.
    [[nodiscard]] std::vector<std::string> GetReturnTaskTypesByDay(int32_t dayCnt) const;

    /// Reads the daily refresh count from the player's variable.
    void UpdateOnceRefreshCnt();
    /// The credits of one refresh (capped at 50) or of completing all daily tasks.
    [[nodiscard]] int32_t GetRefreshTaskFee(bool bAll) const;
    /// Whether the hall shows the operation-defend pop-up.
    [[nodiscard]] bool CanShowDefendTargetFace();
    [[nodiscard]] bool DefendTargetFinish() const { return defendTargetFinish_; }
    void DefendTargetFinish(bool finished) { defendTargetFinish_ = finished; }
    void DefendTargetReset() {
        _curRewardTaskId = 0;
        defendTargetFinish_ = false;
    }

    void RemoveDailyTask(int32_t taskId);
    void RemoveOtherTask(int32_t taskId);

    /// Recounts the festival lists' badges.
    void UpdateFestivalRedDot();

    /// Replaces the table source (null: the config registry's tables).
    void SetTableSource(TableSource source) { source_ = std::move(source); }

    /// Where the requests go: the game connection by default.
    using Sender = std::function<void(std::shared_ptr<CSTcpMsg>, CSTcpMsg::Callback)>;
    void SetSender(Sender sender) { sender_ = std::move(sender); }
    /// Refreshes the daily tasks' quality once (or completes them all), when the credits suffice; otherwise offers
    /// to buy credits.
    void ReqUpgradeTaskQua(bool bAll);
    /// Claims one task's reward; `call` runs before the reply is handled here.
    void ReqReceiveQuestReward(int32_t questId, CSTcpMsg::Callback call, bool bShowAwdTips);
    /// Claims every completed task of a group.
    void ReqReceiveQuestsReward(int32_t groupID, CSTcpMsg::Callback call);
    [[nodiscard]] int32_t CurRewardTaskId() const { return _curRewardTaskId; }
    /// Fills the game flow's task port with this manager.
    static void InstallPort();

    int32_t AllDailyQuestComplectCost = 300;
    int32_t UpgradeDailyQuest = 5;
    int32_t firstAwardIndex = -1;

private:
    /// Performs the jump of `type`; a type outside 1 to 55 does nothing.
    void _OnEventGoto(EGotoFunctionType type);
    /// Opens the dialog of the player's building of type `tyoe` (sic), or points at it on the base map when `up`.
    void _GotoBuilding(int32_t tyoe, const std::string& buildingName, bool up, bool slg);
    void _GotoDefense();
    void _GotoHeroWeapon();
    void _GotoVIPRes();
    void _GotoUnion();
    void _GotoPK();
    void _GotoPK2();
    void _GotoPVEFight();
    void _GotoMedalDraw();
    void _GotoMedal();
    void _GotoOresWar();
    void _GotoRevenge();
    void _GotoPKOrGlobal();
    void _GotoOresWarOrGlobal();
    void _GotoSign();
    void _GotoBuildDefense();
    void _GotoBuildResourceBuilding();
    void _GotoBuildMilitaryBuilding();
    void _GotoRecruit();
    void _GotoHeroEquipForge();
    void _GotoMultiStore();
    void _GotoSLG();

    void _OnQuestDataChange(const std::shared_ptr<eng::OrderedMap<int32_t, std::shared_ptr<CJsonQuest>>>& quests,
                            const std::shared_ptr<std::vector<int32_t>>& del);
    void FileBuilt(const TaskGroupPtr& group);
    void FilePushed(const TaskGroupPtr& group);
    void Register(const TaskItemPtr& task);
    void _UpdateRedData();
    void _UpdateLevelRewardRed();
    void SendRequest(std::shared_ptr<CSTcpMsgReq> req, CSTcpMsg::Callback call);
    void _OnUpgradeTaskQua(const std::shared_ptr<CSTcpMsg>& msg);
    void _OnReceiveQuestReward(const std::shared_ptr<CSTcpMsg>& msg);
    void _OnReceiveQuestsReward(const std::shared_ptr<CSTcpMsg>& msg);
    void SubscribeReplies();

    std::map<int32_t, std::shared_ptr<const JCQuestData>> _taskCfgDatas;
    std::map<int32_t, TaskItemPtr> _selfTasksDic;
    TaskGroupList _selfArchievementTasks;
    TaskGroupList _selfDailyTasks;
    TaskGroupPtr _selfDailyTopTasks;
    TaskGroupList _selfLevelTasks;
    TaskGroupPtr _selfDailySaleTask;
    std::map<int32_t, TaskGroupPtr> _otherTasks;
    std::map<int32_t, TaskGroupList> _otherTaskListDic;
    std::shared_ptr<JCNormal> normalConfig;
    std::shared_ptr<JCQuest> questConfig_;  // keeps the rows alive while the tasks point at them
    int32_t _curAchievement = -1;
    std::string taskRefreshCntKey = "qg_2";
    int32_t _onceRefreshCnt = 0;
    std::string _taskRefreshCntKey = "qg_13";
    int32_t _curRewardTaskId = 0;
    bool defendTargetFinish_ = false;
    TableSource source_;
    Sender sender_;
    bool _bShowQuestAwdTips = false;
};

}  // namespace wendle
