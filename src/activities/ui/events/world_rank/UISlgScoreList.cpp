// The world-map ranking's score rules.
#include "activities/ui/events/world_rank/UISlgScoreList.h"

#include <memory>
#include <utility>
#include <vector>

#include "activities/ui/events/world_rank/UISlgScoreListItem.h"
#include "activities/ui/onrank/ScoreRuleListImpl.h"
#include "config/JCManager.h"
#include "config/tables/JCShop.gen.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "util/log/DebugLogger.h"

namespace wendle {

// Shows the score rules of one ranking event by filling the shared rule list with that event's
// data. Enabling reads the payload's activity type as the group id, and UpdateScoreList looks the
// group up and hands its open rules to FillRows.
template class ScoreRuleList<UISlgScoreList, UISlgScoreListItem>;

void UISlgScoreList::RegisterClass() {
    RegisterBoundWithHints<UISlgScoreList, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISlgScoreList::OnUIEnable() {
    ScoreRuleList::OnUIEnable();
    // Without the payload no group is set and FillRows is not called.
    const InputData* input = Payload<InputData>();
    if (!input) {
        DebugLogger::LogError("传入参数错误");
        return;
    }
    SetTaskGroupId(input->activityData.ActivityType());
    UpdateScoreList();
}

void UISlgScoreList::UpdateScoreList() {
    // This shared pointer must outlive FillRows, since the collected rules are raw pointers into
    // the table.
    const std::shared_ptr<JCSlgTopRank> table = JCManager::Instance()->GetConfig<JCSlgTopRank>();
    const auto* group = table ? table->slg_toprank.Find(TaskGroupId()) : nullptr;
    std::vector<const JCSlgTopRankData*> rules;
    if (group) {
        for (const auto& [id, rule] : *group) {
            if (!rule.closed) {
                rules.push_back(&rule);
            }
        }
    }
    // A missing table or group still gets here, with an empty list.
    FillRows(std::move(rules));
}

}  // namespace wendle
