// The hunting event's quest list.
#include "worldmap/ui/hunting/UISlgHuntingQuest.h"

#include <algorithm>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/ui/hunting/UISlgHuntingQuestItem.h"

namespace wendle {
namespace {

constexpr const char* kList = "svfScrollView";          ///< the quest list
constexpr const char* kItem = "UISlgHuntingQuestItem";  ///< its row template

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

// The dialog's widgets, each named once: the close button, the quest list and its row template.
const BindTable<UISlgHuntingQuest>& UISlgHuntingQuest::Bindings() {
    static const BindTable<UISlgHuntingQuest> table = [] {
        using K = eng::WidgetKind;
        using U = UISlgHuntingQuest;
        return BindTable<U>{Bind::OnClick("btnClose", &U::Close), Bind::Part(kList, &U::_svfScrollView),
                            Bind::Widget(eng::WidgetRow{kItem, K::Registered, "UISlgHuntingQuestItem"}, &U::_taskItem)};
    }();
    return table;
}

// How the widgets are laid out: the quests are a list of whole rows: the filler's scroll view has a list's room, one
// row after another, from a hidden row.
const LayoutHintTable& UISlgHuntingQuest::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using V = eng::LayoutValue;
        const std::string view = std::string(kList) + "/svView";
        eng::WidgetRow list = HintFor(kList);
        list.values = {{"ScrollView", V::String(view)}, {"CellSize", V::Number(130)}, {"CellSpace", V::Number(10)}};
        eng::WidgetRow item = HiddenHint(kItem);
        return LayoutHintTable{std::move(list), eng::WidgetRow{view, eng::WidgetKind::Svf, {}}, std::move(item)};
    }();
    return hints;
}

void UISlgHuntingQuest::RegisterClass() {
    RegisterBoundWithHints<UISlgHuntingQuest, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISlgHuntingQuest::Awake() {
    CGameUI::Awake();
    if (_svfScrollView) {
        _svfScrollView->SetTemplate(_taskItem.get());
    }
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
