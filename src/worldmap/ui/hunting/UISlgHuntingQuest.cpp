// The hunting event's quest list.
#include "worldmap/ui/hunting/UISlgHuntingQuest.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "worldmap/ui/hunting/UISlgHuntingQuestItem.h"

namespace wendle {
namespace {

/// The list order of a state: not started, completed, running, claimed.
int32_t StateRank(int32_t state) {
    switch (static_cast<ETaskState>(state)) {
        case ETaskState::QUEST_STAT_NOT_START:
            return 0;
        case ETaskState::QUEST_STAT_COMPLETED:
            return 1;
        case ETaskState::QUEST_STAT_RUNNING:
            return 2;
        case ETaskState::QUEST_STAT_COMPLETED_REWARD:
            return 3;
    }
    return 4;
}

}  // namespace

void UISlgHuntingQuest::RegisterClass() {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    // The quests are a list of whole rows: the filler's scroll view has a list's room, one row after another.
    eng::WidgetRow list{"svfScrollView", K::Registered, "ScrollViewFiller"};
    list.values = {
        {"ScrollView", V::String("svfScrollView/svView")}, {"CellSize", V::Number(130)}, {"CellSpace", V::Number(10)}};
    eng::WidgetRow item{"UISlgHuntingQuestItem", K::Registered, "UISlgHuntingQuestItem"};
    item.inactive = true;
    DialogRegistry::Register<UISlgHuntingQuest, CGameUI>(
        kResKey, true,
        {{"btnClose", K::Btn, {}}, std::move(list), {"svfScrollView/svView", K::Svf, {}}, std::move(item)});
}

void UISlgHuntingQuest::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _svfScrollView = link->Get<ScrollViewFiller>("svfScrollView");
    _taskItem = link->Get("UISlgHuntingQuestItem");
    if (_svfScrollView) {
        _svfScrollView->SetTemplate(_taskItem.get());
    }
    link->AddClickEvent("btnClose", [this] { Close(); });
}

void UISlgHuntingQuest::OnUIEnable() {
    CGameUI::OnUIEnable();
    RegEventHandler<CEvent::TaskUpdate>([this](const EventSender&, const CEvent::TaskUpdate&) { UpdateView(); });
    UpdateView();
}

void UISlgHuntingQuest::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

void UISlgHuntingQuest::UpdateView() {
    TaskGroupList* groups = TaskMgr::Instance()->GetTaskListGroupData(kQuestGroup);
    if (groups) {
        // Groups without a shown quest go last.
        const auto key = [](const TaskGroupPtr& g) {
            const TaskItemPtr task = g ? g->CurShowTask() : nullptr;
            return task ? std::pair<int32_t, int32_t>{StateRank(task->CurState()), task->id}
                        : std::pair<int32_t, int32_t>{5, 0};
        };
        std::stable_sort(groups->begin(), groups->end(),
                         [&](const TaskGroupPtr& a, const TaskGroupPtr& b) { return key(a) < key(b); });
    }
    ScrollViewFiller* svf = _svfScrollView.get();
    if (!svf) {
        return;
    }
    _groups = groups ? *groups : TaskGroupList{};
    svf->SetItemsParams(ScrollItemList(_groups));
    svf->RefreshItems(true);
    for (const ScrollFillView& view : svf->AllItems()) {
        if (auto* row = view.As<UISlgHuntingQuestItem>(); row && view.GameObject()->ActiveSelf()) {
            row->Refresh();
        }
    }
}

}  // namespace wendle
