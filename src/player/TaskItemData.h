// The player's tasks: a server quest record joined with its config row, and the chains of steps shown one at a time.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace wendle {

struct CJsonQuest;
struct JCQuestData;
class TaskGroupData;

/// The state the server sends for a task.
enum class ETaskState : int32_t {
    QUEST_STAT_NOT_START = -1,
    QUEST_STAT_RUNNING = 0,
    QUEST_STAT_COMPLETED = 1,         ///< target reached, reward waiting
    QUEST_STAT_COMPLETED_REWARD = 2,  ///< reward received
};

/// One task: the server's progress and state on its config row, with cached texts.
class TaskItemData {
public:
    int32_t id = 0;
    int32_t progress = 0;
    int32_t state = 0;

    [[nodiscard]] int32_t CurState() const { return state; }
    void CurState(int32_t value) { state = value; }
    [[nodiscard]] TaskGroupData* Parent() const { return _parent; }
    void Parent(TaskGroupData* parent) { _parent = parent; }
    [[nodiscard]] const std::shared_ptr<const JCQuestData>& CfgData() const { return _cfgData; }
    void CfgData(std::shared_ptr<const JCQuestData> row) { _cfgData = std::move(row); }

    /// The row's group id; 0 without a row.
    [[nodiscard]] int32_t Group() const;
    /// The step's sub-group; 0 when missing or not a number.
    [[nodiscard]] int32_t SubGroup() const;
    /// The step's index in its group; 0 when missing or not a number.
    [[nodiscard]] int32_t Idx() const;
    /// The second unlock argument (a day number for day-based events); 0 when absent.
    [[nodiscard]] int32_t Unlock() const;
    [[nodiscard]] bool IsFinish() const {
        return state == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED_REWARD);
    }
    [[nodiscard]] const std::string& Title();
    [[nodiscard]] const std::string& GotoFunc();
    [[nodiscard]] const std::string& Content();
    /// 0.0 to 1.0 in whole percent steps; 0 without a positive target.
    [[nodiscard]] float CurProgress() const;
    /// "progress/target", building levels as shown to the player, other numbers grouped.
    [[nodiscard]] std::string CurProgressTxt() const;
    /// "(progress/target)" of amounts kept in hundredths, with two decimals.
    [[nodiscard]] std::string CurProgressTxtPay() const;
    /// The sum of the award numbers; cached once non-zero.
    [[nodiscard]] int64_t TotalAwardCnt();
    /// Takes progress and state from a record of this task; false (nothing changed) for another id.
    bool Update(const CJsonQuest& q);
    /// The stage description of staged achievements.
    void TitleCheckout();

    /// The stage number and the rest within the stage of a staged achievement's target.
    [[nodiscard]] static std::pair<int32_t, int32_t> Stage(int32_t target);

private:
    TaskGroupData* _parent = nullptr;  // the holding group; it outlives its tasks
    std::shared_ptr<const JCQuestData> _cfgData;
    std::string _title;
    std::string _gotoFunc;
    std::string _content;
    int64_t _totalAwdCnt = 0;
};

using TaskItemPtr = std::shared_ptr<TaskItemData>;

/// A chain of steps sharing a sub-group, of which the lowest unfinished one is shown.
class TaskGroupData {
public:
    int32_t groupId = 0;
    std::vector<TaskItemPtr> tasks;

    TaskGroupData() = default;
    explicit TaskGroupData(TaskItemPtr first);
    explicit TaskGroupData(const std::vector<TaskItemPtr>& items);

    /// The step to show: the first unfinished one by index, else the last; null for an empty group.
    [[nodiscard]] TaskItemPtr CurShowTask();
    /// Clears the cached step; the value is ignored.
    void CurShowTask(const TaskItemPtr& ignored);
    [[nodiscard]] bool IsAllFinish() const;
    [[nodiscard]] int32_t StarCnt() const;
    void SortTask();
    [[nodiscard]] static int32_t TaskCompareByIdx(const TaskItemData& a, const TaskItemData& b);
    /// Takes every matching record, then clears the cached step; an empty map changes nothing.
    void Update(const std::map<int32_t, std::shared_ptr<CJsonQuest>>& all);

private:
    TaskItemPtr _curShowTask;
};

}  // namespace wendle
