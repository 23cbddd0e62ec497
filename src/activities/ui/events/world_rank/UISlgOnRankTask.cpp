// The world-map ranking's score-task page: its layout fields, its order and its rebuild on task changes.
#include "activities/ui/events/world_rank/UISlgOnRankTask.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "activities/ui/events/world_rank/UISlgOnRankTaskItem.h"
#include "app/ports/RankMgrPort.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "player/RankMgr.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UISlgOnRankTask;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UISlgOnRankTask",
                      {MemberComponentRef<eng::Text, &T::_txtTime>("_txtTime", "Text"),
                       MemberComponentRef<eng::Text, &T::_selfScore>("_selfScore", "Text"),
                       MemberComponentRef<ScrollViewFiller, &T::_svf>("_svf", "ScrollViewFiller"),
                       MemberComponentRef<UISlgOnRankTaskItem, &T::_goItem>("_goItem", "UISlgOnRankTaskItem")});
}

const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// The class of a state in the list: completed first, then running, then claimed, then any other.
int32_t StateClass(int32_t state) {
    switch (static_cast<ETaskState>(state)) {
        case ETaskState::QUEST_STAT_COMPLETED:
            return 0;
        case ETaskState::QUEST_STAT_RUNNING:
            return 1;
        case ETaskState::QUEST_STAT_COMPLETED_REWARD:
            return 2;
        default:
            return 3;
    }
}

/// The id and state of a group's current task; a group without one sorts last.
std::pair<int64_t, int32_t> KeyOf(const std::shared_ptr<TaskGroupData>& group) {
    const TaskItemPtr task = group ? group->CurShowTask() : nullptr;
    if (!task) {
        return {INT64_MAX, 4};
    }
    return {task->CfgData() ? task->CfgData()->id : task->id, StateClass(task->CurState())};
}

}  // namespace

bool T::Shipped() { return kShipped; }

// Out of line, so the class's layout fields come with every program that uses it.
T::~UISlgOnRankTask() = default;

void T::Awake() {
    if (UISlgOnRankTaskItem* tmpl = _goItem.get()) {
        tmpl->GameObject().SetActive(false);
    }
}

void T::OnShow() {
    CEventManager::RegEventHandler<CEvent::TaskUpdate>(this, [this](const EventSender&, const CEvent::TaskUpdate&) {
        BuildList();
        CEventManager::FireEvent(EventSender(), CEvent::SlgOnRankDataChange{});
    });
}

void T::OnHide() { remain_.Stop(); }

void T::Refresh(const JCActivityData& activityData) {
    _activityData = activityData;
    remain_.Start(_txtTime.get(), _activityData);
    _curRankType = ERankType::RANK_TYPE_SLG_ONRANK;
    auto* ranks = dynamic_cast<RankMgr*>(RankMgrPort::Current().get());
    widget_show::SetText(_selfScore.get(), Localization::GetText("slg_toprank_3") + ":" +
                                               std::to_string(ranks ? ranks->GetOwnScore(_curRankType) : 0));
    BuildList();
}

std::vector<std::shared_ptr<TaskGroupData>> T::Ordered(std::vector<std::shared_ptr<TaskGroupData>> groups) {
    if (groups.size() < 2) {
        return groups;
    }
    // By id first, then a stable regrouping by state class keeps the id order within each class.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return KeyOf(a).first < KeyOf(b).first; });
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return KeyOf(a).second < KeyOf(b).second; });
    return groups;
}

void T::BuildList() {
    groups_ = Ordered(TaskMgr::Instance()->GetSLGOnRankScoreConfig());
    if (ScrollViewFiller* list = _svf.get()) {
        list->SetTemplate(_goItem ? &_goItem->GameObject() : nullptr);
        list->SetItemsParams(ScrollItemList(groups_));
        list->RefreshItems(false);
    }
}

}  // namespace wendle
