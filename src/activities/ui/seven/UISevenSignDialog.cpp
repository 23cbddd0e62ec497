// The seven-day newcomer event dialog: its widgets, tabs, lists, points bar, red dots and countdown.
#include "activities/ui/seven/UISevenSignDialog.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <string>
#include <utility>

#include "activities/ActivityMgr.h"
#include "activities/ui/events/common/EventTimer.h"
#include "activities/ui/events/common/MilestoneFill.h"
#include "activities/ui/events/common/TaskStateOrder.h"
#include "activities/ui/seven/UISevenPointItem.h"
#include "activities/ui/seven/UISevenSaleItem.h"
#include "activities/ui/seven/UISevenTaskItem.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/CEventManager.h"
#include "heroes/ui/preview/UIHeroPreview.h"
#include "player/StoreMgr.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {

// These names serve twice: LayoutHints builds the child paths from them and Child looks the
// children up by them, so a rename here keeps both in step.
const char* const UISevenSignDialog::kTabText = "txtTab";
const char* const UISevenSignDialog::kDayLock = "imgLock";
const char* const UISevenSignDialog::kDayDot = "imgDayDot";
const char* const UISevenSignDialog::kTabDot = "imgTabDot";

namespace {

using widget_show::SetShown;

// Held as an integer because WalkDot compares it with the task's CurState.
constexpr int32_t kCompleted = static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED);
constexpr float kRowHeight = 140;  ///< the lists' cell: a task or sale row
const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kUnlocked{78.0f / 255, 178.0f / 255, 230.0f / 255, 1};

/// The child `name` of a tab, or null.
eng::SceneObject* Child(const eng::Button& tab, const char* name) {
    eng::Transform* t = tab.GameObject().transform().Find(name);
    return t ? &t->GameObject() : nullptr;
}

eng::Text* Label(const eng::Button& tab) {
    // Passes a missing child on as null, so callers can treat a tab without a label like one whose
    // label has no text component.
    eng::SceneObject* o = Child(tab, UISevenSignDialog::kTabText);
    return o ? o->GetComponent<eng::Text>() : nullptr;
}

/// A copy of `tmpl` under `parent`, shown; null without either.
eng::Button* NewTab(const eng::Button* tmpl, eng::SceneObject* parent) {
    if (!tmpl || !parent) {
        return nullptr;
    }
    eng::Button* copy = eng::Instantiate(*tmpl, &parent->transform());
    if (copy) {
        // The templates are hidden by Awake before they are copied, so a copy has to be activated
        // by itself.
        copy->GameObject().SetActive(true);
    }
    return copy;
}

/// A task-list or sale-list filler's layout: its cell size and its scroll view, as a vertical scroll list.
void AddList(std::vector<eng::WidgetRow>& rows, const std::string& list) {
    using V = eng::LayoutValue;
    eng::WidgetRow filler = HintFor(list);
    // The ScrollView value must match the path of the row pushed below, for example
    // "svfScrollView/ScrollView"; otherwise the filler would refer to a widget the layout doesn't
    // have.
    filler.values = {{"ScrollView", V::String(list + "/ScrollView")}, {"CellSize", V::Number(kRowHeight)}};
    rows.push_back(std::move(filler));
    rows.push_back({list + "/ScrollView", eng::WidgetKind::Registered, "ScrollRect"});
}

constexpr const char* kTaskList = "svfScrollView";
constexpr const char* kSaleList = "svfScrollViewSale";
constexpr const char* kDayTab = "btnDayTab";  ///< the day tabs' template
constexpr const char* kTab = "btnTab";        ///< the task tabs' template
/// The day tabs', task tabs' and point rewards' rows.
constexpr const char* kStrips[] = {"goDayTab", "goTab", "goPointReward"};

/// Walks `groups` for the first whose current task waits for its claim: shows `dot` there and stops; each group
/// passed before hides it. Without groups the dot keeps its state.
void WalkDot(const std::vector<std::shared_ptr<TaskGroupData>>& groups, eng::SceneObject* dot) {
    // With three groups of which the second waits for its claim, the first pass hides the dot, the
    // second shows it and the third is not visited. Returning at once matters, because a later
    // group without a claim would hide the dot again. A null group or one without a current task
    // counts as not waiting.
    for (const auto& group : groups) {
        const TaskItemPtr task = group ? group->CurShowTask() : nullptr;
        if (task && task->CurState() == kCompleted) {
            SetShown(dot, true);
            return;
        }
        SetShown(dot, false);
    }
}

}  // namespace

// The dialog's widgets, each named once: the two lists first, so their rows stand on the screen, the buttons, texts,
// the tab templates, the templates the dialog copies and the three tab and reward rows.
const BindTable<UISevenSignDialog>& UISevenSignDialog::Bindings() {
    using U = UISevenSignDialog;
    // Built on the first call and shared from then on. The names that also appear in LayoutHints
    // come from the same constants where they exist, which keeps binding and layout aligned.
    static const BindTable<U> table{
        Bind::Part(kTaskList, &U::_svfScrollView),
        Bind::Part(kSaleList, &U::_svfScrollViewSale),
        Bind::OnClick("btnClose", &U::OnClickClose),
        Bind::OnClick("btnReturn", &U::OnClickReturn),
        Bind::Button("btnInfo", &U::_btnInfo, &U::OnClickInfo),
        Bind::Text("txtTimer", &U::_txtTimer),
        Bind::Text("txtPoint", &U::_txtPoint),
        Bind::Image("imgProgress", &U::_imgProgress),
        Bind::Button(kDayTab, &U::_btnDayTab),
        Bind::Button(kTab, &U::_btnTab),
        Bind::Part("UISevenPointItem", &U::_pointItem),
        Bind::Part("UISevenTaskItem", &U::_taskItem),
        Bind::Part("UISevenSaleItem", &U::_saleItem),
        Bind::Object(kStrips[0], &U::_goDayTab),
        Bind::Object(kStrips[1], &U::_goTab),
        Bind::Object(kStrips[2], &U::_goPointReward),
    };
    return table;
}

// How the widgets are laid out: each list's filler with its scroll view; the tab templates (saved hidden, the day tab
// greyed as a whole) with their labels, lock and dots; the row templates saved hidden; the tab and reward rows.
const LayoutHintTable& UISevenSignDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        LayoutHintTable rows;
        AddList(rows, kTaskList);
        AddList(rows, kSaleList);
        // Makes a template's row: the widget's usual hint, any extra components, and inactive so
        // that it does not show beside its copies.
        const auto templ = [](std::string name, std::vector<std::string> parts = {}) {
            eng::WidgetRow w = HintFor(std::move(name));
            w.parts = std::move(parts);
            w.inactive = true;
            return w;
        };
        const std::string dayTab = kDayTab;
        const std::string tab = kTab;
        // The dots start hidden, as the layout holds them: a day or tab without tasks keeps its dot as it was.
        const auto dot = [](std::string path) {
            eng::WidgetRow w{std::move(path), K::Img, {}};
            w.inactive = true;
            return w;
        };
        // Child rows are addressed by their parent's path, such as "btnDayTab/imgLock". Copying
        // the template brings these children along, which is what lets Child find them on each
        // tab.
        Append(rows, {
                         templ(dayTab, {"GrayGraphics"}),
                         eng::WidgetRow{dayTab + "/" + kTabText, K::Txt, {}},
                         eng::WidgetRow{dayTab + "/" + kDayLock, K::Img, {}},
                         dot(dayTab + "/" + kDayDot),
                         templ(tab),
                         eng::WidgetRow{tab + "/" + kTabText, K::Txt, {}},
                         dot(tab + "/" + kTabDot),
                     });
        for (const char* item : {"UISevenPointItem", "UISevenTaskItem", "UISevenSaleItem"}) {
            eng::WidgetRow w = HintFor(item);
            w.inactive = true;
            rows.push_back(std::move(w));
        }
        for (const char* strip : kStrips) {
            eng::WidgetRow w = HintFor(strip);
            w.parts = {"HorizontalLayoutGroup"};
            rows.push_back(std::move(w));
        }
        return rows;
    }();
    return hints;
}

void UISevenSignDialog::RegisterClass() {
    RegisterBoundWithHints<UISevenSignDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// The widgets are bound by now (see `Bindings`); creation sets up the lists and makes the tabs.
void UISevenSignDialog::Awake() {
    CGameUI::Awake();
    if (_svfScrollView) {
        // Both lists start without items, get their row template and stay hidden until RefreshList
        // picks the one that belongs to the selected tab.
        _svfScrollView->SetItemsParams(nullptr);
        _svfScrollView->SetTemplate(_taskItem ? &_taskItem->GameObject() : nullptr);
        SetShown(_svfScrollView, false);
    }
    if (_svfScrollViewSale) {
        _svfScrollViewSale->SetItemsParams(nullptr);
        _svfScrollViewSale->SetTemplate(_saleItem ? &_saleItem->GameObject() : nullptr);
        SetShown(_svfScrollViewSale, false);
    }
    for (eng::Component* tmpl :
         std::initializer_list<eng::Component*>{_btnDayTab, _btnTab, _pointItem, _taskItem, _saleItem}) {
        // Hides the templates themselves. Layouts may hold them active, and the tabs and point
        // items made from them are shown one by one.
        SetShown(tmpl, false);
    }
    // The position in _dayTabList stands for the day: entry 0 is day 1. Other methods derive the
    // day from that position, so a failed copy ends the loop instead of leaving a gap that would
    // shift the later days.
    for (int32_t day = 1; day <= _maxDay; ++day) {
        eng::Button* tab = NewTab(_btnDayTab, _goDayTab);
        if (!tab) {
            break;
        }
        // Captures the day by value, so each tab keeps its own number after the loop has moved on.
        tab->onClick.AddListener([this, day] { OnClickDayTab(day); });
        widget_show::SetText(Label(*tab), Localization::GetText("battlepass_login_text_6", day));
        _dayTabList.emplace_back(tab);
    }
    // Same position rule as for the days, with entry 0 as tab 1. No label is set here because the
    // titles depend on the selected day; OnClickDayTab writes them.
    for (int32_t t = 1; t <= _maxTab; ++t) {
        eng::Button* tab = NewTab(_btnTab, _goTab);
        if (!tab) {
            break;
        }
        tab->onClick.AddListener([this, t] { OnClickTaskTab(t); });
        _tabList.emplace_back(tab);
    }
}

void UISevenSignDialog::OnUIEnable() {
    // A task change refreshes the list and, through it, the points. The dots have their own event
    // further down.
    RegEventHandler<CEvent::TaskUpdate>([this](const EventSender&, const CEvent::TaskUpdate&) { RefreshList(); });
    RegEventHandler<CMessageEvent::MsgEventCreateShopList>(
        [this](const EventSender&, const CMessageEvent::MsgEventCreateShopList& e) {
            // This is the second half of the request RefreshList makes when the sale rows are not
            // there yet; lists of other shop groups are ignored.
            if (e.group == kShopGroup) {
                RefreshList();
            }
        });
    RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) {
            UIPopupTips::Show(Localization::GetText("continue_purchase_buy_success"));
            if (_svfScrollViewSale) {
                // Calls the visible rows directly. Their offers are still the same objects, so
                // handing them out again through SetFillParam would change nothing and the bought
                // count would stay old.
                for (const ScrollFillView& view : _svfScrollViewSale->ActiveItems) {
                    if (auto* row = view.As<UISevenSaleItem>()) {
                        row->UpdateUI();
                    }
                }
            }
        });
    RegEventHandler<CEvent::RefershSevenDot>(
        [this](const EventSender&, const CEvent::RefershSevenDot&) { RefreshDots(); });
    // Comes before the first day click, because that click reaches UpdatePoints, which rebinds the
    // point items made here.
    BuildPointRewards();
    const JCActivityData* config = ActivityMgr::Instance()->GetConfigFromType(kActivityType);
    // Keeps a private copy, so the dialog does not depend on how long the manager's pointer stays
    // valid. Without a config the days count as locked and the countdown does nothing.
    _config = config ? std::make_shared<JCActivityData>(*config) : nullptr;
    // Needs _config in place, since the day tabs read their lock state from it. This one call also
    // selects task tab 1, fills the list and updates the points.
    OnClickDayTab(1);
    // Cancels first, so that showing the dialog again cannot leave two timers running.
    CancelInvoke(&UISevenSignDialog::OnTimer);
    InvokeRepeating(&UISevenSignDialog::OnTimer, EventTimer::kTickSeconds, EventTimer::kTickSeconds);
    RefreshDots();
}

void UISevenSignDialog::OnUIDisable() {
    // Undoes what OnUIEnable set up. The handlers capture this dialog, so they must not outlive
    // its showing.
    CEventManager::UnregEventHandler(this);
    EventTimer::Stop(*this, &UISevenSignDialog::OnTimer);
}

std::vector<std::shared_ptr<TaskGroupData>> UISevenSignDialog::PointGroups() {
    std::vector<std::shared_ptr<TaskGroupData>> groups = TaskMgr::Instance()->GetSevenPointConfig();
    const auto id = [](const std::shared_ptr<TaskGroupData>& g) {
        const TaskItemPtr task = g ? g->CurShowTask() : nullptr;
        // A group without a current task gets the largest id and so sorts to the end; the stable
        // sort keeps equal ids in their given order. Groups with ids 12, none and 7 come out as 7,
        // 12, none.
        return task ? task->id : std::numeric_limits<int32_t>::max();
    };
    std::stable_sort(groups.begin(), groups.end(), [&id](const auto& a, const auto& b) { return id(a) < id(b); });
    return groups;
}

void UISevenSignDialog::BuildPointRewards() {
    // OnUIEnable runs this at each showing, so the items of the previous one are destroyed first.
    // The references may have lost their objects by then, hence the null test.
    for (const eng::Ref<UISevenPointItem>& item : _pointList) {
        if (UISevenPointItem* p = item.get()) {
            eng::Destroy(&p->GameObject());
        }
    }
    _pointList.clear();
    // Reset before the early return below, so a showing without point rewards does not keep an
    // earlier hero for the info button.
    _heroID = 0;
    const std::vector<std::shared_ptr<TaskGroupData>> groups = PointGroups();
    if (_pointItem && _goPointReward) {
        for (const auto& group : groups) {
            UISevenPointItem* item = eng::Instantiate(*_pointItem, &_goPointReward->transform());
            if (!item) {
                continue;
            }
            SetShown(item, true);
            item->SetConfig(group);
            _pointList.emplace_back(item);
        }
    }
    // After sorting, the last group holds the final reward. Its task's progress is what the dialog
    // shows as the player's points.
    const TaskItemPtr last = groups.empty() || !groups.back() ? nullptr : groups.back()->CurShowTask();
    if (!last) {
        return;
    }
    widget_show::SetText(_txtPoint, std::to_string(last->progress));
    const std::shared_ptr<const JCQuestData>& row = last->CfgData();
    // The first award of the final reward supplies the hero for OnClickInfo; 0 stands for none.
    _heroID = row && !row->awards.empty() ? row->awards.front().id : 0;
}

bool UISevenSignDialog::IsDayUnlocked(int32_t day) const {
    if (!_config || day < 1) {
        return false;
    }
    // The event's start in local calendar time is the base for the day count. Day 1 begins at the
    // midnight before the start, not at the start's own hour.
    const auto start = static_cast<time_t>(_config->startTime);
    std::tm local{};
    if (!localtime_r(&start, &local)) {
        return false;
    }
    // mktime normalises a day past the month's end, so adding days needs no calendar logic. A
    // start on 30 January with day 3 gives 32 January, which becomes 1 February.
    local.tm_mday += day - 1;
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // Lets mktime work out daylight saving for the target date. Keeping the start's flag could
    // move midnight by an hour when the clocks change in between.
    local.tm_isdst = -1;
    const time_t midnight = std::mktime(&local);
    // A failed conversion leaves the day locked. The comparison is strict, so a day is still
    // locked in the very second of midnight and opens one second later.
    return midnight != static_cast<time_t>(-1) && Utility::GetServerTime() > static_cast<int64_t>(midnight);
}

void UISevenSignDialog::OnClickDayTab(int32_t index) {
    // Set before anything else, because OnClickTaskTab below loads the list and the dots for this
    // day.
    _indexDayClicking = index;
    for (size_t i = 0; i < _dayTabList.size(); ++i) {
        eng::Button* tab = _dayTabList[i].get();
        if (!tab) {
            continue;
        }
        const auto day = static_cast<int32_t>(i) + 1;
        const bool unlocked = IsDayUnlocked(day);
        eng::Text* label = Label(*tab);
        // The selected tab is disabled because it is already open, and a locked one because it may
        // not be opened; unlocked days other than the selected one can be clicked.
        if (day == index) {
            tab->SetInteractable(false);
            if (label) {
                label->SetColor(kWhite);
            }
        } else if (unlocked) {
            tab->SetInteractable(true);
            if (label) {
                label->SetColor(kUnlocked);
            }
        } else {
            tab->SetInteractable(false);
        }
        // The lock and the grey look depend on the unlock state alone, whichever tab is selected.
        SetShown(Child(*tab, kDayLock), !unlocked);
        if (GrayGraphics* gray = tab->GameObject().GetComponent<GrayGraphics>()) {
            gray->SetGray(!unlocked);
        }
    }
    // A new day starts at its first task tab, even if another tab was open on the previous day.
    OnClickTaskTab(1);
    for (size_t i = 0; i < _tabList.size(); ++i) {
        eng::Button* tab = _tabList[i].get();
        if (!tab) {
            continue;
        }
        const auto t = static_cast<int32_t>(i) + 1;
        // Three task titles per day are numbered through: day 1 uses 1 to 3, day 2 starts at 3 * 1
        // + 1 = 4, and day 5 ends at 3 * 4 + 3 = 15. The fourth tab is the sale, whose title is
        // the same for each day.
        widget_show::SetText(Label(*tab), t == kSaleTab ? Localization::GetText("newbie_goal_gift_0")
                                                        : Localization::GetText(text::Format("newbie_goal_title_{0}",
                                                                                             3 * (index - 1) + t)));
    }
}

void UISevenSignDialog::OnClickTaskTab(int32_t index) {
    // Must precede RefreshList, which chooses between sale and tasks by this index.
    _indexTabClicking = index;
    for (size_t i = 0; i < _tabList.size(); ++i) {
        if (eng::Button* tab = _tabList[i].get()) {
            // Disables the open tab and enables the rest, so the row of tabs behaves like a radio
            // group.
            tab->SetInteractable(static_cast<int32_t>(i) + 1 != index);
        }
    }
    RefreshList();
    RefreshDots();
}

void UISevenSignDialog::RefreshList() {
    if (_indexTabClicking == kSaleTab) {
        StoreMgr* store = StoreMgr::Instance();
        const std::shared_ptr<StoreMgr::ShopList> rows = store->GetServerShopDataByGroup(kShopGroup);
        // Emptied before the check, so that offers of the previously opened day do not remain on
        // screen while the server's rows are awaited.
        offers_.clear();
        if (!rows || rows->empty()) {
            // The rows arrive later; the shop-list event registered in OnUIEnable then calls this
            // method again.
            store->ReqServerConfig(kShopGroup);
        } else {
            const std::string day = std::to_string(_indexDayClicking);
            for (const std::shared_ptr<JCShopData>& row : *rows) {
                // An offer belongs to a day through its extra data, compared as text: on day 2 the
                // rows whose group is "2" stay. Rows without extra data or with an empty group are
                // left out.
                if (row && row->extraData && !row->extraData->group.empty() && row->extraData->group == day) {
                    offers_.push_back(row);
                }
            }
            // A higher Oder comes first and the lower id breaks ties. Offers with Oder 5 and id 9,
            // Oder 5 and id 4, Oder 8 and id 7 end up with ids 7, 4, 9.
            std::stable_sort(offers_.begin(), offers_.end(), [](const auto& a, const auto& b) {
                return a->Oder() != b->Oder() ? a->Oder() > b->Oder() : a->id < b->id;
            });
        }
        if (_svfScrollViewSale) {
            _svfScrollViewSale->SetItemsParams(ScrollItemList(offers_));
            _svfScrollViewSale->RefreshItems(false);
            SetShown(_svfScrollViewSale, true);
        }
        // Each branch hides the other list, so tasks and offers do not show together.
        SetShown(_svfScrollView, false);
    } else {
        tasks_ = TaskMgr::Instance()->GetSevenConfigFrom(_indexDayClicking, _indexTabClicking);
        // Ordering happens before the list is handed over, since the filler takes the items in the
        // order given.
        TaskStateOrder::Sort(tasks_);
        if (_svfScrollView) {
            _svfScrollView->SetItemsParams(ScrollItemList(tasks_));
            _svfScrollView->RefreshItems(false);
            SetShown(_svfScrollView, true);
        }
        SetShown(_svfScrollViewSale, false);
    }
    // Updated after either list, so a task event also moves the points and the bar while the sale
    // tab is open.
    UpdatePoints();
}

float UISevenSignDialog::PointsFill(const std::vector<std::shared_ptr<TaskGroupData>>& groups) {
    std::vector<MilestoneStep> steps;
    for (const auto& group : groups) {
        const TaskItemPtr task = group ? group->CurShowTask() : nullptr;
        const std::shared_ptr<const JCQuestData> row = task ? task->CfgData() : nullptr;
        // The two progress values differ: the task's is what the player has reached, the config
        // row's is the target. A group without a task or row still adds a step with zeros for what
        // is missing, so there is one step per group.
        steps.push_back({task ? static_cast<double>(task->progress) : 0, row ? static_cast<double>(row->progress) : 0});
    }
    return MilestoneFill::TrackFill(steps);
}

void UISevenSignDialog::UpdatePoints() {
    const std::vector<std::shared_ptr<TaskGroupData>> groups = PointGroups();
    // Rebinds the existing items instead of making new ones and stops at the shorter list. Groups
    // that appear during a showing get items at the next BuildPointRewards.
    for (size_t i = 0; i < _pointList.size() && i < groups.size(); ++i) {
        if (UISevenPointItem* item = _pointList[i].get()) {
            item->SetConfig(groups[i]);
        }
    }
    const TaskItemPtr last = groups.empty() || !groups.back() ? nullptr : groups.back()->CurShowTask();
    if (!last) {
        // Without a point reward there are no points to show: the text and the bar stay empty.
        widget_show::SetText(_txtPoint, std::string());
        if (_imgProgress) {
            _imgProgress->SetFillAmount(0);
        }
        // This method runs with each list refresh, so the flag limits the warning to one per
        // dialog object.
        if (!noPointsLogged_) {
            noPointsLogged_ = true;
            eng::Logger::Write(eng::LogType::Warning, "seven-day event: task list 20000 holds no point reward");
        }
        return;
    }
    widget_show::SetText(_txtPoint, std::to_string(last->progress));
    if (_imgProgress) {
        _imgProgress->SetFillAmount(PointsFill(groups));
    }
}

void UISevenSignDialog::RefreshDots() {
    TaskMgr* tasks = TaskMgr::Instance();
    for (size_t i = 0; i < _dayTabList.size(); ++i) {
        eng::Button* tab = _dayTabList[i].get();
        const auto day = static_cast<int32_t>(i) + 1;
        // Locked days are skipped, so a day's dot is first worked out once the day has opened.
        if (tab && IsDayUnlocked(day)) {
            // Looks at the tasks of the whole day, while the tab dots below look at one tab of the
            // selected day. A day can therefore show a dot although its open tab does not.
            WalkDot(tasks->GetSevenConfigFrom(day), Child(*tab, kDayDot));
        }
    }
    for (size_t i = 0; i < _tabList.size(); ++i) {
        eng::Button* tab = _tabList[i].get();
        if (!tab) {
            continue;
        }
        const auto t = static_cast<int32_t>(i) + 1;
        // The sale tab has offers instead of tasks to claim, so its dot stays hidden.
        if (t == kSaleTab) {
            SetShown(Child(*tab, kTabDot), false);
        } else {
            WalkDot(tasks->GetSevenConfigFrom(_indexDayClicking, t), Child(*tab, kTabDot));
        }
    }
}

void UISevenSignDialog::OnTimer() {
    if (!_config) {
        return;
    }
    // The duration is in minutes and the times in seconds. With 7200 minutes, a start at 1000000
    // and the server at 1400000, 432000 + 1000000 - 1400000 leaves 32000 seconds. Widening before
    // the multiplication keeps a long duration from overflowing.
    const int64_t left =
        static_cast<int64_t>(_config->durationTime) * 60 + _config->startTime - Utility::GetServerTime();
    // The event is over once nothing is left, so the dialog closes itself and the text is not
    // touched any more.
    if (left <= 0) {
        CloseAbsolute();
        return;
    }
    // ToDHM is given a 32-bit value, so a longer remainder is capped at the largest one instead of
    // wrapping to a negative time.
    widget_show::SetText(
        _txtTimer, Utility::ToDHM(static_cast<int32_t>(std::min<int64_t>(left, std::numeric_limits<int32_t>::max()))));
}

void UISevenSignDialog::OnClickInfo() {
    // 0 means BuildPointRewards found no award to preview, and the click does nothing.
    if (_heroID == 0) {
        return;
    }
    UIHeroPreview::Show(_heroID, true);
}

}  // namespace wendle
