// The pay events' reward tiers: the player's quest records of the five pay-event groups and the
// tier lists the dialogs show, rebuilt from the tier configs the server sends.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

class CSTcpMsg;
class TaskGroupData;
class TaskItemData;
struct CJsonQuest;
struct JCQuestData;

/// The process-wide pay-event manager. Groups are the `EGroupIDType` values of the five pay events.
class PayEventMgr : public Singleton<PayEventMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    static constexpr int32_t kPayEvent1 = 10001;
    static constexpr int32_t kPayEvent2 = 10004;
    static constexpr int32_t kPayEvent3 = 10008;
    static constexpr int32_t kPayEvent4 = 10009;
    static constexpr int32_t kPayEvent5 = 20111;
    /// The five groups, in their map order.
    static constexpr int32_t kGroups[] = {kPayEvent1, kPayEvent2, kPayEvent3, kPayEvent4, kPayEvent5};

    using TierList = std::vector<std::shared_ptr<TaskGroupData>>;

    ~PayEventMgr() override;
    /// Puts this manager behind the pay-event port (its logout clear and hall-entry fill).
    static void InstallPort();
    /// Follows the quest pushes.
    void Initialize() override;
    void Uninitialize() override;

    /// At the hall's entry: five empty groups and the player's login quest records of them; nothing
    /// once the tier lists exist.
    void InitConfig();
    /// Empties both maps, keys included (at logout).
    void Clear();
    /// Replaces the record of that id in its group's list, else appends it; nothing for another group.
    void UpdateServerPayEvent(const CJsonQuest& task);

    [[nodiscard]] int32_t PayType() const { return _payType; }
    void SetPayType(int32_t type) { _payType = type; }
    /// The group whose activity config the pay-event dialog takes: `PayType` for the four later
    /// pay events, the first one otherwise.
    [[nodiscard]] int32_t PayTypeActivity() const;

    /// Asks for the tier configs of a quest group ("game.getQuestConfig").
    void ReqGetQuestConfig(int32_t id);
    void OnPayEventCallback(const std::shared_ptr<CSTcpMsg>& msg);
    /// Empties every tier list (the groups stay) and fills them from the rows in list order.
    void InitConfigFromServer(const std::vector<JCQuestData>& configs);
    /// The tier of a row, from the player's record of that quest; null without one.
    [[nodiscard]] std::shared_ptr<TaskItemData> CreatePayEventTaskItem(const JCQuestData& row) const;
    /// The first of the player's records with that id, groups in map order; null without one.
    [[nodiscard]] const CJsonQuest* GetServerTask(int32_t id) const;
    /// The tier list of a group (the list itself); null for another group.
    [[nodiscard]] TierList* GetSelfPayEventTasks(int32_t type);

    /// Removes the first tier showing that quest, groups in map order.
    void RemoveQuest(int32_t taskId);
    /// The first tier of the record's group showing that quest takes its progress and state.
    void UpdateTaskGroup(const CJsonQuest& task);
    /// A quest push: removals first, then the changed records of the five groups.
    void OnQuestDataChange(const std::vector<int32_t>* del,
                           const std::vector<std::shared_ptr<CJsonQuest>>& quests);  ///< `_OnQuestDataChange`

    [[nodiscard]] static bool IsPayEventGroup(int32_t group);

private:
    std::map<int32_t, std::vector<std::shared_ptr<CJsonQuest>>> serverPayEvent_;  ///< `_serverPayEvent`
    std::map<int32_t, TierList> selfPayEventTasks_;                               ///< `_selfPayEventTasks`
    int32_t _payType = 0;
};

}  // namespace wendle
