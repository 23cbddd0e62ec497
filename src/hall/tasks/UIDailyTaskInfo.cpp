// The daily tasks panel.
#include "hall/tasks/UIDailyTaskInfo.h"

#include <string>
#include <utility>

#include "config/tables/JCShop.gen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "hall/tasks/UIDailyTaskItem.h"
#include "hall/tasks/UIDailyTaskTopAwardItem.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/CUIManager.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Shows the daily tasks with an activity bar on top and, while some task still qualifies, the
// upgrade buttons. Enabling the panel subscribes to TaskUpdate and refreshes at once; each later
// update rebuilds both halves from TaskMgr. The upgrade buttons only send requests, and the panel
// redraws when a TaskUpdate arrives. RefreshList derives the buttons from the task groups first,
// then sorts a copy of the list into sorted_ and hands it to the scroll view.
constexpr int32_t kTopQuality = 3;  // quality from which a task is not raised any more

template <class R>
eng::UiField Ref(const char* name, const char* type, eng::Ref<R> UIDailyTaskInfo::*member, bool optional = false) {
    using T = UIDailyTaskInfo;
    eng::UiField f = eng::fields::ComponentRef<T, R>(
        name, type, [member](const T& t) { return (t.*member).get(); }, [member](T& t, R* r) { t.*member = r; });
    // Marks a field the layout may omit; BtnBuyMonthCard is the one registered that way.
    f.optional = optional;
    return f;
}

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIDailyTaskInfo;
    std::vector<eng::UiField> fields = {
        Ref<eng::Slider>("SliProc", "Slider", &T::SliProc),
        Ref<eng::Text>("TxtTopScore", "Text", &T::TxtTopScore),
        Ref<ScrollViewFiller>("SvfDaily", "ScrollViewFiller", &T::SvfDaily),
        Ref<UIDailyTaskItem>("DailyItem", "UIDailyTaskItem", &T::DailyItem),
        ObjectRef<T>(
            "goTaskUp", [](const T& t) { return t.goTaskUp.get(); }, [](T& t, eng::SceneObject* o) { t.goTaskUp = o; }),
        Ref<eng::Button>("BtnUpAll", "Button", &T::BtnUpAll),
        Ref<eng::Text>("TxtAllFee", "Text", &T::TxtAllFee),
        Ref<eng::Button>("BtnUpOnce", "Button", &T::BtnUpOnce),
        Ref<eng::Text>("TxtOnceFee", "Text", &T::TxtOnceFee),
        Ref<eng::Button>("BtnBuyMonthCard", "Button", &T::BtnBuyMonthCard, true),
    };
    // One field per array slot, named TopAwdItems0, TopAwdItems1 and so on. The accessors capture
    // i by value, since they are used after the loop has ended.
    for (int i = 0; i < T::kTopCount; ++i) {
        fields.push_back(ComponentRef<T, UIDailyTaskTopAwardItem>(
            "TopAwdItems" + std::to_string(i), "UIDailyTaskTopAwardItem",
            [i](const T& t) { return t.TopAwdItems[i].get(); },
            [i](T& t, UIDailyTaskTopAwardItem* r) { t.TopAwdItems[i] = r; }));
    }
    table.Register<T>("UIDailyTaskInfo", std::move(fields));
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;

// A task without a config row counts as quality 0, which is below kTopQuality.
int32_t Quality(const TaskItemData& t) { return t.CfgData() ? t.CfgData()->quality : 0; }
bool HasActivity(const TaskItemData& t) {
    return t.CfgData() && t.CfgData()->extraData && !t.CfgData()->extraData->Activity.empty();
}

}  // namespace

void UIDailyTaskInfo::Awake() {
    if (BtnUpAll) {
        BtnUpAll->onClick.AddListener([] { TaskMgr::Instance()->ReqUpgradeTaskQua(true); });
    }
    if (BtnUpOnce) {
        BtnUpOnce->onClick.AddListener([] { TaskMgr::Instance()->ReqUpgradeTaskQua(false); });
    }
    if (BtnBuyMonthCard) {
        BtnBuyMonthCard->onClick.AddListener([] {
            if (CUIManager* mgr = CUIManager::Current()) {
                mgr->OpenUI("UIMonthlyPassDialog", nullptr, true);
            }
        });
    }
}

void UIDailyTaskInfo::OnEnable() {
    CEventManager::RegEventHandler<CEvent::TaskUpdate>(
        this, [this](const EventSender&, const CEvent::TaskUpdate&) { Refresh(); });
    // Catches up on updates missed while the panel was disabled and had no handler.
    Refresh();
}

void UIDailyTaskInfo::OnDisable() {
    CEventManager::UnregEventHandler(this);
    CancelInvoke();
}

void UIDailyTaskInfo::OnDestroy() { CEventManager::UnregEventHandler(this); }

void UIDailyTaskInfo::Refresh() {
    RefreshTop();
    RefreshList();
}

void UIDailyTaskInfo::RefreshTop() {
    _topTask = TaskMgr::Instance()->GetSelfDailyTopTasks();
    // The code below indexes up to kTopCount - 1, so a group of another size is refused as a whole
    // and the widgets keep their former content.
    if (!_topTask || _topTask->tasks.size() != static_cast<size_t>(kTopCount)) {
        DebugLogger::LogError("没有收到活跃度相关任务");
        return;
    }
    // Sorted before use, because position matters: the last task supplies the progress shown on
    // the bar, and award slot i gets task i.
    _topTask->SortTask();
    TaskItemData& last = *_topTask->tasks[kTopCount - 1];
    if (SliProc) {
        SliProc->SetValueWithoutNotify(last.CurProgress());
    }
    if (TxtTopScore) {
        TxtTopScore->SetText(last.CurProgressTxt());
    }
    for (int i = 0; i < kTopCount; ++i) {
        if (TopAwdItems[i]) {
            TopAwdItems[i]->SetShowData(_topTask->tasks[i]);
        }
    }
}

void UIDailyTaskInfo::RefreshList() {
    TaskMgr& mgr = *TaskMgr::Instance();
    const TaskGroupList& groups = mgr.GetSelfDailyTasks();
    bool once = false;
    bool all = false;
    for (const TaskGroupPtr& g : groups) {
        const TaskItemPtr t = g ? g->CurShowTask() : nullptr;
        if (!t) {
            continue;
        }
        const int32_t state = t->CurState();
        // The flag once needs an unclaimed task below quality 3; all also accepts an unfinished
        // task of top quality. A running task of quality 3 sets only all, a completed one of
        // quality 2 sets both, and a completed one of quality 3 sets neither.
        if (state != static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED_REWARD) && Quality(*t) < kTopQuality) {
            once = true;
        }
        if (state < static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED) ||
            (state == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED) && Quality(*t) < kTopQuality)) {
            all = true;
        }
    }
    SetShown(BtnUpOnce, once);
    SetShown(BtnUpAll, all);
    if (goTaskUp) {
        goTaskUp->SetActive(once || all);
    }
    if (once) {
        // Brought up to date before the fee for a single upgrade is read below.
        mgr.UpdateOnceRefreshCnt();
        if (TxtOnceFee) {
            TxtOnceFee->SetText(std::to_string(mgr.GetRefreshTaskFee(false)));
        }
    }
    if (all && TxtAllFee) {
        TxtAllFee->SetText(std::to_string(mgr.GetRefreshTaskFee(true)));
    }
    if (goTaskUp) {
        if (eng::SceneObject* parent = goTaskUp->parent()) {
            // Showing or hiding the upgrade block changes its parent's layout, which is rebuilt
            // here at once rather than at the next layout pass.
            if (auto* rt = dynamic_cast<eng::RectTransform*>(&parent->transform())) {
                eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
            }
        }
    }
    // Sound form: the order below is not a strict weak order (a running and a claimed task skip the state rule,
    // so three groups can order in a circle), and std::sort over such an order may read past the list. An
    // insertion sort only ever compares neighbours inside the list, so any order gives a permutation of it.
    sorted_.clear();
    for (const TaskGroupPtr& g : groups) {
        // Groups without a task to show are dropped here, which lets the sort below dereference
        // CurShowTask unchecked.
        if (g && g->CurShowTask()) {
            sorted_.push_back(g);
        }
    }
    for (size_t i = 1; i < sorted_.size(); ++i) {
        // Moves a group forward while it beats its left neighbour, so ties keep their order. With
        // state, quality and activity equal, ids 5, 3, 4 become 3, 5, 4 and then 3, 4, 5.
        for (size_t j = i; j > 0 && ComesFirst(*sorted_[j]->CurShowTask(), *sorted_[j - 1]->CurShowTask()); --j) {
            std::swap(sorted_[j], sorted_[j - 1]);
        }
    }
    if (SvfDaily) {
        SvfDaily->SetTemplate(DailyItem ? &DailyItem->GameObject() : nullptr);
        SvfDaily->SetItemsParams(ScrollItemList(sorted_));
        SvfDaily->RefreshItems(false);
    }
}

bool UIDailyTaskInfo::ComesFirst(TaskItemData& x, TaskItemData& y) {
    const int32_t sx = x.CurState();
    const int32_t sy = y.CurState();
    // Applies only when the states differ by exactly 1, and then puts x first just if x is
    // completed. Other pairs fall through to quality, higher first, then tasks without activity
    // before those with it, then the lower id.
    if (sx - sy == 1 || sy - sx == 1) {
        return sx == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED);
    }
    if (Quality(x) != Quality(y)) {
        return Quality(x) > Quality(y);
    }
    if (HasActivity(x) != HasActivity(y)) {
        return !HasActivity(x);
    }
    return x.id < y.id;
}

}  // namespace wendle
