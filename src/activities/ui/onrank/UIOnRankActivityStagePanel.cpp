// The ranking activity's stage panel: tab choice, the three stage states, the countdown, the own place and the
// sorted task list or the preview list of a stage not yet started.
#include "activities/ui/onrank/UIOnRankActivityStagePanel.h"

#include <algorithm>
#include <limits>
#include <string>

#include "activities/ActivityMgr.h"
#include "activities/ui/onrank/UIOnRankActivity.h"
#include "activities/ui/onrank/UIOnRankResultList.h"
#include "activities/ui/onrank/UIStageScoreList.h"
#include "activities/ui/onrank/UIStageTaskItem.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/RankMgrPort.h"
#include "config/JCManager.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventSender.h"
#include "net/records/BaseRecords.gen.h"
#include "player/RankMgr.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using T = UIOnRankActivityStagePanel;

// Turns a tab choice into a filled panel. OnSelectTabBtn stores the tab, its status and the
// matching rank type, and UpdatePanel then takes one of three forms. A stage not yet started is
// filled from the config tables and fires LoadRightPanelFinish at once; a running or finished one
// asks RankMgr for the ranking and fires that event from OnRankSuccess or OnRankFail. A task
// update runs UpdatePanel again with the stored tab and status, and _curRankType decides which
// ranking reply belongs to the tab on show.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UIOnRankActivityStagePanel",
        {MemberComponentRef<eng::Text, &T::_txtStageName>("_txtStageName", "Text"),
         MemberComponentRef<eng::Text, &T::_txtRemainTime>("_txtRemainTime", "Text"),
         MemberComponentRef<eng::Button, &T::_btnMyRank>("_btnMyRank", "Button"),
         MemberObjectRef<&T::_goStageItem>("_goStageItem"), MemberObjectRef<&T::_goStageContent>("_goStageContent"),
         MemberComponentRef<eng::Text, &T::_txtMyRankNum>("_txtMyRankNum", "Text"),
         MemberComponentRef<eng::Text, &T::_txtMyRankScore>("_txtMyRankScore", "Text"),
         MemberComponentRef<eng::Button, &T::_btnDetail>("_btnDetail", "Button"),
         MemberComponentRef<UIStageTaskItem, &T::_goTaskItem>("_goTaskItem", "UIStageTaskItem"),
         MemberObjectRef<&T::_goTaskContent>("_goTaskContent"),
         MemberComponentRef<ScrollViewFiller, &T::_scrollViewFiller>("_scrollViewFiller", "ScrollViewFiller"),
         MemberComponentRef<eng::Text, &T::_txtEnd>("_txtEnd", "Text")});
}

// The initialiser runs during static initialisation, so the field table is handed over without a
// caller; the constant exists for that side effect.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// Null both when the port is empty and when it holds something other than a RankMgr, so callers
// test the result before use.
RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

using widget_show::SetShown;

using widget_show::SetText;

// Narrowing without the clamp could turn a very long time into a wrong or negative one:
// 3,000,000,000 becomes 2,147,483,647 here, and -5 becomes 0.
int32_t ForText(int64_t seconds) {
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, 0, std::numeric_limits<int32_t>::max()));
}

/// The stage row of tab 1 to 4; null for another tab or without the row.
const JCActivityData* StageRow(int32_t tab) {
    const auto ids = UIOnRankActivity::StageActivityID();
    // Tabs count from 1 and the ids from 0, so tab 4 reads ids[3]. The test for less than 1 comes
    // first, so the cast to size_t never sees a negative number.
    if (tab < 1 || static_cast<size_t>(tab) > ids.size()) {
        return nullptr;
    }
    return ActivityMgr::Instance()->GetConfigFromId(ids[static_cast<size_t>(tab - 1)]);
}

// The activity id behind a tab, 0 when there is none. The click handlers pass it on as the stage
// argument, and UIOnRankResultList uses that value as the reward group.
int32_t StageId(int32_t tab) {
    const auto ids = UIOnRankActivity::StageActivityID();
    return tab >= 1 && static_cast<size_t>(tab) <= ids.size() ? ids[static_cast<size_t>(tab - 1)] : 0;
}

}  // namespace

ERankType T::TabIndex2RankType(int32_t tabIndex) {
    // UIOnRankResultList::RankType2Stage undoes this sum by taking 14 off the values 15 to 18, so
    // the two must change together.
    const int32_t base = tabIndex >= 1 && tabIndex <= 4 ? 14 + tabIndex : 19;
    return UIOnRankActivity::FitRankType(static_cast<ERankType>(base));
}

// The pointer reaches into the table, which the local shared_ptr no longer holds after the return.
// Use it at once, as UpdateAwardList does by copying the list.
const std::vector<JCItemData>* T::GetStageDisplayAwards(int32_t stage) {
    const std::shared_ptr<JCNormal> table = JCNormal::Instance();
    if (!table) {
        return nullptr;
    }
    const JCNormalData& n = table->normal;
    switch (stage) {
        case 0:
            return &n.toprankreward0;
        case 1:
            return &n.toprankreward1;
        case 2:
            return &n.toprankreward2;
        case 3:
            return &n.toprankreward3;
        case 4:
            return &n.toprankreward4;
        default:
            return nullptr;
    }
}

std::vector<std::shared_ptr<const JCQuestData>> T::GetQuestConfigsByGroup(int32_t group) {
    std::vector<std::shared_ptr<const JCQuestData>> rows;
    const std::shared_ptr<JCQuest> table = JCManager::Instance()->GetConfig<JCQuest>();
    if (!table) {
        return rows;
    }
    for (const auto& [key, row] : table->quest) {
        if (row.groupId == group) {
            // Shares ownership of the whole table while pointing at one row, so a returned row
            // stays valid for as long as its caller keeps it.
            rows.push_back(std::shared_ptr<const JCQuestData>(table, &row));
        }
    }
    return rows;
}

int T::TaskListSort(const TaskGroupData& x, const TaskGroupData& y) {
    auto target = [](const TaskGroupData& g) {
        // A group without a shown task or without its config counts as target 0 and so sorts to
        // the front.
        TaskItemPtr shown = const_cast<TaskGroupData&>(g).CurShowTask();
        return shown && shown->CfgData() ? shown->CfgData()->progress : 0;
    };
    const int32_t a = target(x);
    const int32_t b = target(y);
    // Compares instead of subtracting, so far-apart targets cannot overflow; 10 against 30 gives
    // -1.
    return a < b ? -1 : (a > b ? 1 : 0);
}

// The listeners are added here and not in OnEnable, where each new showing would add them once
// more.
void T::Awake() {
    if (eng::Button* b = _btnDetail.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &T::OnDetailClick));
    }
    if (eng::Button* b = _btnMyRank.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &T::OnMyRankClick));
    }
}

// All four handlers are registered under this object as owner, which lets OnDisable drop them with
// one call. They capture this, so they must not outlast it.
void T::OnEnable() {
    CEventManager::RegEventHandler<CEvent::SelectTabBtn>(
        this, [this](const EventSender&, const CEvent::SelectTabBtn& e) { OnSelectTabBtn(e.index, e.status); });
    CEventManager::RegEventHandler<CEvent::TaskUpdate>(
        this, [this](const EventSender&, const CEvent::TaskUpdate&) { OnTaskUpdate(); });
    CEventManager::RegEventHandler<CEvent::RankSuccess>(
        this, [this](const EventSender&, const CEvent::RankSuccess& e) { OnRankSuccess(e.rankType); });
    CEventManager::RegEventHandler<CEvent::RankFail>(
        this, [this](const EventSender&, const CEvent::RankFail&) { OnRankFail(); });
}

// The tab, status and rank type survive a disable, while the wait for a reply does not: a failure
// that arrives after the panel is enabled again is ignored until a new request goes out.
void T::OnDisable() {
    CEventManager::UnregEventHandler(this);
    countdown_.Stop();
    _awardList.clear();
    waitingRank_ = false;
}

void T::OnSelectTabBtn(int32_t index, TabBtnStatus status) {
    // The fields are set before UpdatePanel, which requests _curRankType rather than deriving it
    // from its own tab argument; the countdown's callback reads _status as well.
    _curTabIndex = index;
    _status = status;
    _curRankType = TabIndex2RankType(index);
    UpdatePanel(index, status);
}

// For a running or finished stage this also repeats the rank request, and its reply fires
// LoadRightPanelFinish again. Before the first tab choice the stored tab is 0, which leads to the
// empty form.
void T::OnTaskUpdate() { UpdatePanel(_curTabIndex, _status); }

void T::UpdatePanel(int32_t tab, TabBtnStatus status) {
    if (tab < 1 || tab > 4) {
        // Only the four ranked stages have tabs: anything else shows an empty stage and asks for nothing.
        if (!badTabLogged_) {
            badTabLogged_ = true;
            eng::Logger::Write(eng::LogType::Error,
                               "UIOnRankActivityStagePanel: tab " + std::to_string(tab) + " names no ranked stage");
        }
        // Stopped before the texts are emptied, or the next tick would write into them again.
        countdown_.Stop();
        SetText(_txtStageName, "");
        SetText(_txtRemainTime, "");
        SetOwnPlaceShown(false);
        UpdateAwardList(nullptr);
        ShowList({});
        return;
    }
    const JCActivityData* row = StageRow(tab);
    // Tabs 1 to 4 use the texts onRankTip_8 to onRankTip_11.
    SetText(_txtStageName, Localization::GetText("onRankTip_" + std::to_string(tab + 7)));
    if (status == TabBtnStatus::unOpen) {
        SetOwnPlaceShown(false);
        // Counts down to the start here, not to the end. Without a config row the time 0 lies in
        // the past, so UpdateRemainTime shows the end text.
        UpdateRemainTime(row ? row->startTime : 0);
        UpdateAwardList(GetStageDisplayAwards(tab));
        UpdateTaskListWithFakeData(tab);
        // No ranking is requested in this form, so no reply would ever report the panel filled. It
        // fires last, when the listeners can already see the finished content.
        CEventManager::FireEvent(EventSender(this), CEvent::LoadRightPanelFinish{});
        return;
    }
    if (status == TabBtnStatus::opening) {
        // The duration is widened to 64 bits before it is multiplied, so the product cannot
        // overflow 32 bits; a durationTime of 120 adds 7200 to the start.
        UpdateRemainTime(row ? row->startTime + int64_t{row->durationTime} * 60 : 0);
    } else if (status == TabBtnStatus::finished) {
        SetText(_txtRemainTime, "");
        SetEndText(true);
    } else {
        // Another status leaves just the stage name changed: nothing is requested and no event is
        // fired.
        return;
    }
    if (RankMgr* ranks = Ranks()) {
        // Raised before the request, so that a reply arriving inside the call would still find it
        // set and could clear it.
        waitingRank_ = true;
        ranks->_ReqRankData(_curRankType, nullptr, false);
    }
    UpdateAwardList(GetStageDisplayAwards(tab));
    UpdateTaskList(tab);
}

void T::UpdateRemainTime(int64_t dataEndTime) {
    // The old countdown shares _remainTime with the new one, so it is stopped before the value
    // changes.
    countdown_.Stop();
    // The server's clock is read once here; afterwards the ticks alone reduce the value.
    _remainTime = dataEndTime - Utility::GetServerTime();
    if (_remainTime < 1) {
        SetText(_txtRemainTime, "");
        SetEndText(true);
        return;
    }
    countdown_.Start([this] { OnUpdateRemainTime1(); });
}

// Expects one call a second. With 2 left, the first tick shows 1 and the second switches to the
// end text.
void T::OnUpdateRemainTime1() {
    _remainTime -= 1;
    // UpdatePanel does not stop the countdown for a finished stage, so a tick from an earlier tab
    // can still arrive. The status test sends it to the end form, which matches what UpdatePanel
    // wrote.
    if (_remainTime >= 1 && (_status == TabBtnStatus::opening || _status == TabBtnStatus::unOpen)) {
        SetEndText(false);
        const char* key = _status == TabBtnStatus::opening ? "onRankTip_25" : "onRankTip_24";
        SetText(_txtRemainTime, "(" + Utility::ToDHM(ForText(_remainTime)) + Localization::GetText(key) + ")");
        return;
    }
    SetEndText(true);
    SetText(_txtRemainTime, "");
}

void T::SetEndText(bool isEnd) { SetText(_txtEnd, isEnd ? Localization::GetText("onRankTip_18") : std::string()); }

void T::UpdateAwardList(const std::vector<JCItemData>* items) {
    // Null becomes an empty list, which is how the form without a valid tab shows no rewards.
    onrank::FillAwardStrip(_goStageItem.get(), _goStageContent.get(), _awardList,
                           items ? *items : std::vector<JCItemData>{});
}

void T::UpdateTaskList(int32_t tab) {
    // Group 0 means that the tab has no task group; the list then keeps what it showed before.
    const int32_t group = UIOnRankActivity::TabIndex2GroupID(tab);
    if (group == 0) {
        DebugLogger::LogError("数据异常");
        return;
    }
    TaskGroupList* list = TaskMgr::Instance()->GetTaskListGroupData(group);
    if (!list) {
        ShowList({});
        return;
    }
    if (list->size() > 1) {
        // Sorts the list GetTaskListGroupData points to, not a copy. Being stable, it keeps equal
        // targets in their former order, so rows do not swap places between updates: 30, 10, 30
        // becomes 10, 30, 30 with both 30s in sequence.
        std::stable_sort(list->begin(), list->end(), [](const TaskGroupPtr& a, const TaskGroupPtr& b) {
            return a && b && TaskListSort(*a, *b) < 0;
        });
    }
    ShowList(*list);
}

void T::UpdateTaskListWithFakeData(int32_t tab) {
    const int32_t group = UIOnRankActivity::TabIndex2GroupID(tab);
    if (group == 0) {
        DebugLogger::LogError("数据异常111");
        return;
    }
    // Builds stand-alone quest records with no progress and the not-started state, since the
    // preview draws on the config and not on the player's tasks.
    TaskMgr::QuestList records;
    for (const auto& row : GetQuestConfigsByGroup(group)) {
        auto quest = std::make_shared<CJsonQuest>();
        quest->id = row->id;
        quest->progress = 0;
        quest->group = row->groupId;
        quest->state = static_cast<int32_t>(ETaskState::QUEST_STAT_NOT_START);
        records.push_back(std::move(quest));
    }
    // CreateGroupDatas yields the same group type as real tasks, so ShowList and the row template
    // serve both cases. The records go in by table order and are not sorted here.
    ShowList(TaskMgr::Instance()->CreateGroupDatas(records));
}

void T::ShowList(std::vector<std::shared_ptr<TaskGroupData>> groups) {
    // Stored first because the list's parameters are read from this member, which must live as
    // long as the list uses them. It is updated even without a scroll list.
    shown_ = std::move(groups);
    if (ScrollViewFiller* list = _scrollViewFiller.get()) {
        list->SetTemplate(_goTaskItem ? &_goTaskItem->GameObject() : nullptr);
        list->SetItemsParams(ScrollItemList(shown_));
        list->RefreshItems(false);
    }
}

void T::SetOwnPlaceShown(bool shown) {
    SetShown(_txtMyRankNum, shown);
    SetShown(_btnMyRank, shown);
    SetShown(_txtMyRankScore, shown);
}

void T::OnRankSuccess(int32_t rankType) {
    // A quick change from tab 1 to tab 2 can leave the reply for tab 1 on its way; it is dropped
    // here and waitingRank_ stays set for tab 2. A reply of the current type is taken whether or
    // not this panel is waiting.
    if (rankType != static_cast<int32_t>(_curRankType)) {
        return;
    }
    waitingRank_ = false;
    DebugLogger::Log("_OnRankSuccess.!!!!");
    RankMgr* ranks = Ranks();
    // Places count from 0, so the first place is 0 and is shown as 1.
    const int32_t place = ranks ? ranks->GetOwnRank(_curRankType) : -1;
    const int64_t score = ranks ? ranks->GetOwnScore(_curRankType) : 0;
    SetOwnPlaceShown(true);
    // No place held (-1) shows place 0.
    SetText(_txtMyRankNum, Localization::GetText("onRankTip_13", place + 1));
    SetText(_txtMyRankScore, Localization::GetText("onRankTip_12", score));
    CEventManager::FireEvent(EventSender(this), CEvent::LoadRightPanelFinish{});
}

void T::OnRankFail() {
    // The handler is given no rank type, so this flag alone tells whether a failure concerns the
    // panel.
    if (!waitingRank_) {
        return;
    }
    // The ranking did not come: the side is filled without the own place, so the dialog does not stay hidden.
    waitingRank_ = false;
    SetOwnPlaceShown(false);
    CEventManager::FireEvent(EventSender(this), CEvent::LoadRightPanelFinish{});
}

void T::OnMyRankClick() {
    DialogContext ctx;
    // The context must hold exactly this type: the result list reads it back as RankModelArguments
    // and, finding none, logs an error and loads nothing.
    ctx.customContex = UIOnRankResultList::RankModelArguments{_curRankType, StageId(_curTabIndex)};
    DialogsPort::Current()->OpenUI("UIOnRankResultList", &ctx, true);
}

void T::OnDetailClick() {
    DialogContext ctx;
    // Carries the same group id that the task list uses, so the score dialog is opened for the
    // tasks on show.
    ctx.customContex = UIStageScoreList::StageScoreArguments{_curRankType, StageId(_curTabIndex),
                                                             UIOnRankActivity::TabIndex2GroupID(_curTabIndex), _status};
    DialogsPort::Current()->OpenUI("UIStageScoreList", &ctx, true);
}

}  // namespace wendle
