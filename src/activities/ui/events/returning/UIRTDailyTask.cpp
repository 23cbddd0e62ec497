// The returning player's task page.
#include "activities/ui/events/returning/UIRTDailyTask.h"

#include <algorithm>
#include <string>

#include "config/tables/JCShop.gen.h"
#include "engine/math/Color.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "player/ReturnMgr.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/shared/RedDotCom.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

using T = UIRTDailyTask;

// Builds a two-level tab page over the task manager's data: a day, a type within that day, and the
// matching task groups in a scroll list. Control runs downwards: UpdateUI refreshes the
// unlocked-day count, OnDayTabClick picks a day and rebuilds the type tabs, OnTypeTabClick marks
// one of them and ListTasks fills the list. The steps share the unlocked day and the selected day
// and type as members. A tab's position in its list plus one is its day or type number.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UIRTDailyTask",
        {MemberObjectRef<&T::_tabDayRoot>("_tabDayRoot"), MemberObjectRef<&T::_tabDayPrefab>("_tabDayPrefab"),
         MemberObjectRef<&T::_tabTypeRoot>("_tabTypeRoot"),
         MemberObjectRef<&T::_tabTypeItemPrefab>("_tabTypeItemPrefab"),
         MemberComponentRef<ScrollViewFiller, &T::_scrollViewFiller>("_scrollViewFiller", "ScrollViewFiller"),
         MemberObjectRef<&T::_taskItemPrefab>("_taskItemPrefab")});
}

// Nothing reads this constant: its initialiser runs during static initialisation and hands the
// registration function to the type table.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// Channels run from 0 to 255 and are cast before the division, since integer division would turn
// 77 / 255 into 0 instead of about 0.302.
constexpr eng::Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0F, static_cast<float>(g) / 255.0F, static_cast<float>(b) / 255.0F, 1.0F};
}
constexpr eng::Color kDayOn = Rgb(77, 176, 228);
constexpr eng::Color kDayLocked = Rgb(157, 157, 157);
constexpr eng::Color kDaySelected = Rgb(255, 255, 255);
constexpr eng::Color kTypeSelected = Rgb(255, 248, 205);
constexpr eng::Color kTypeOther = Rgb(177, 177, 177);

template <class C>
C* ChildOf(const eng::SceneObject& o, const char* name) {
    eng::Transform* child = o.transform().Find(name);
    return child ? child->GameObject().GetComponent<C>() : nullptr;
}

void Colour(const eng::Button& tab, const char* label, const eng::Color& c) {
    if (auto* t = ChildOf<eng::Text>(tab.GameObject(), label)) {
        t->SetColor(c);
    }
}

// Adds the grey component on first use, so a template need not carry one; later calls find it and
// just switch it.
void Grey(eng::SceneObject& o, bool grey) {
    GrayGraphics* g = o.GetComponent<GrayGraphics>();
    if (!g) {
        g = o.AddComponent<GrayGraphics>();
    }
    g->SetGray(grey);
}

/// A copy of `prefab` under `root`, activated, with its button; null without either or without a button.
eng::Button* NewTab(eng::SceneObject* prefab, eng::SceneObject* root) {
    if (!prefab || !root) {
        return nullptr;
    }
    eng::SceneObject* copy = eng::Instantiate(*prefab, &root->transform());
    if (!copy) {
        return nullptr;
    }
    copy->SetActive(true);
    eng::Button* b = copy->GetComponent<eng::Button>();
    // Without a button the copy is no use as a tab, so it is destroyed at once and does not stay
    // visible under the root.
    if (!b) {
        eng::DestroyImmediate(copy);
    }
    return b;
}

}  // namespace

void UIRTDailyTask::Awake() {
    // The templates are only copied: shown, they would stand as stray tabs.
    for (eng::SceneObject* prefab : {_tabDayPrefab.get(), _tabTypeItemPrefab.get(), _taskItemPrefab.get()}) {
        if (prefab) {
            prefab->SetActive(false);
        }
    }
    if (ScrollViewFiller* list = _scrollViewFiller.get()) {
        list->SetTemplate(_taskItemPrefab.get());
    }
    InitDayTabs();
}

// Adds one tab per day up to the manager's maximum; a maximum of 0 leaves the list empty. The loop
// stops at the first tab that cannot be made, because skipping one would shift later days away
// from position day - 1, which UpdateDayTabs and OnDayTabClick rely on.
void UIRTDailyTask::InitDayTabs() {
    _tabDayMax = TaskMgr::Instance()->GetReturnTabMaxDayCnt();
    for (int32_t d = 1; d <= _tabDayMax; ++d) {
        eng::Button* tab = NewTab(_tabDayPrefab.get(), _tabDayRoot.get());
        if (!tab) {
            return;
        }
        if (auto* t = ChildOf<eng::Text>(tab->GameObject(), "txtDay")) {
            t->SetText(Localization::GetText("battlepass_login_text_6", d));
        }
        tab->onClick.AddListener([this, d] { OnDayTabClick(d); });
        _dayTabList.emplace_back(tab);
    }
}

void UIRTDailyTask::OnShow() {
    CEventManager::RegEventHandler<CEvent::TaskUpdate>(this, [this](const EventSender&, const CEvent::TaskUpdate&) {
        // Passing the day already selected makes OnDayTabClick keep the type tab, so a task change
        // does not throw the player back to type 1.
        UpdateUI(_curSelectDayCnt);
        CEventManager::FireEvent(EventSender(), CEvent::RefreshReturningDot());
    });
    UpdateUI(1);
}

// The order matters: UpdateDayTabs fetches the unlocked-day count that OnDayTabClick tests, and
// lays the base colours over which the selected day is then painted.
void UIRTDailyTask::UpdateUI(int32_t dayCnt) {
    UpdateDayTabs();
    OnDayTabClick(dayCnt);
}

void UIRTDailyTask::UpdateDayTabs() {
    _curUnlockDay = ReturnMgr::Instance()->CurUnlockDay();
    for (size_t p = 0; p < _dayTabList.size(); ++p) {
        eng::Button* tab = _dayTabList[p].get();
        if (!tab) {
            continue;
        }
        // Positions start at 0 and days at 1: with 3 days unlocked, positions 0 to 2 (days 1 to 3)
        // pass. The signed cast keeps a negative count from turning into a huge unsigned one.
        const bool unlocked = static_cast<int64_t>(p) < _curUnlockDay;
        Grey(tab->GameObject(), !unlocked);
        Colour(*tab, "txtDay", unlocked ? kDayOn : kDayLocked);
        if (eng::Transform* lock = tab->GameObject().transform().Find("imgLock")) {
            lock->GameObject().SetActive(!unlocked);
        }
        if (unlocked) {
            if (auto* dot = ChildOf<RedDotCom>(tab->GameObject(), "RedDot")) {
                dot->SetInfo(ReturnMgr::kFuncID, "DayTab_" + std::to_string(p + 1));
            }
        }
    }
}

void UIRTDailyTask::OnDayTabClick(int32_t dayCnt) {
    if (dayCnt > _curUnlockDay) {
        DebugLogger::LogError("当前天数的任务未解锁不展示该任务列表：" + std::to_string(dayCnt));
        return;
    }
    // Must be worked out before the next line overwrites the selected day; afterwards the two days
    // would compare equal and the old type index would carry over to a new day.
    const int32_t type = dayCnt == _curSelectDayCnt ? _curSelectTypeIndex : 1;
    _curSelectDayCnt = dayCnt;
    for (size_t p = 0; p < _dayTabList.size() && static_cast<int64_t>(p) < _curUnlockDay; ++p) {
        if (eng::Button* tab = _dayTabList[p].get()) {
            Colour(*tab, "txtDay", static_cast<int64_t>(p) + 1 == dayCnt ? kDaySelected : kDayOn);
        }
    }
    UpdateTaskTypeTabs();
    OnTypeTabClick(type);
}

void UIRTDailyTask::UpdateTaskTypeTabs() {
    const std::vector<std::string> titles = TaskMgr::Instance()->GetReturnTaskTypesByDay(_curSelectDayCnt);
    for (auto it = _dayTabTypeList.rbegin(); it != _dayTabTypeList.rend(); ++it) {
        if (eng::Button* tab = it->get()) {
            // The listeners capture this page, so they are dropped before the tab goes; immediate
            // destruction empties the root before new tabs are added to it.
            tab->onClick.RemoveAllListeners();
            eng::DestroyImmediate(&tab->GameObject());
        }
    }
    _dayTabTypeList.clear();
    for (size_t i = 0; i < titles.size(); ++i) {
        const auto k = static_cast<int32_t>(i) + 1;
        eng::Button* tab = NewTab(_tabTypeItemPrefab.get(), _tabTypeRoot.get());
        if (!tab) {
            return;
        }
        if (auto* t = ChildOf<eng::Text>(tab->GameObject(), "txtType")) {
            t->SetText(titles[i]);
        }
        tab->onClick.AddListener([this, k] { OnTypeTabClick(k); });
        _dayTabTypeList.emplace_back(tab);
        if (auto* dot = ChildOf<RedDotCom>(tab->GameObject(), "RedDot")) {
            dot->SetInfo(ReturnMgr::kFuncID, "Day_" + std::to_string(_curSelectDayCnt) + "_Index_" + std::to_string(k));
        }
    }
}

void UIRTDailyTask::OnTypeTabClick(int32_t k) {
    _curSelectTypeIndex = k;
    for (size_t i = 0; i < _dayTabTypeList.size(); ++i) {
        eng::Button* tab = _dayTabTypeList[i].get();
        if (!tab) {
            continue;
        }
        const bool selected = static_cast<int64_t>(i) + 1 == k;
        Colour(*tab, "txtType", selected ? kTypeSelected : kTypeOther);
        Grey(tab->GameObject(), !selected);
    }
    ListTasks(_curSelectDayCnt, k);
}

void UIRTDailyTask::ListTasks(int32_t day, int32_t k) {
    listed_.clear();  // keeps its capacity: the list is refilled in place
    // The config keeps the type index as text, so k is compared as a string: 2 matches "2" but not
    // "02".
    const std::string index = std::to_string(k);
    if (TaskGroupList* groups = TaskMgr::Instance()->GetReturnStageTaskGroupList()) {
        for (const TaskGroupPtr& g : *groups) {
            const TaskItemPtr task = g ? g->CurShowTask() : nullptr;
            const JCQuestData* cfg = task ? task->CfgData().get() : nullptr;
            // The size test guards the read of unlockArgs[1], which is matched against the day;
            // groups without a current task, a config row or extra data are left out.
            if (cfg && cfg->unlockArgs.size() > 1 && cfg->unlockArgs[1] == day && cfg->extraData &&
                cfg->extraData->index == index) {
                listed_.push_back(g);
            }
        }
    }
    if (listed_.size() > 1) {
        // Completed tasks come first, then running ones, then COMPLETED_REWARD, then other states.
        // Running id 7, completed id 9 and COMPLETED_REWARD id 3 are thus listed as 9, 7, 3.
        auto rank = [](int32_t state) {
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
        };
        // Every kept group has a current task with a config row (the filter above).
        std::stable_sort(listed_.begin(), listed_.end(), [&rank](const TaskGroupPtr& a, const TaskGroupPtr& b) {
            const TaskItemPtr ta = a->CurShowTask();
            const TaskItemPtr tb = b->CurShowTask();
            const int32_t ra = rank(ta->CurState());
            const int32_t rb = rank(tb->CurState());
            // Ids decide within one rank; equal ids keep the manager's order because the sort is
            // stable.
            return ra != rb ? ra < rb : ta->CfgData()->id < tb->CfgData()->id;
        });
    }
    if (ScrollViewFiller* list = _scrollViewFiller.get()) {
        list->SetTemplate(_taskItemPrefab.get());
        list->SetItemsParams(ScrollItemList(listed_));
        list->RefreshItems(false);
    }
}

}  // namespace wendle
