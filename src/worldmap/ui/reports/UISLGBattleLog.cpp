// The world-map report inbox: its widget table, the tabs, the recycling list of report cells, the selection, the
// read-all button and the manager's events.
#include "worldmap/ui/reports/UISLGBattleLog.h"

#include <algorithm>
#include <any>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "player/RedDotMgr.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/reports/SlgBattleLogMgr.h"
#include "worldmap/ui/reports/UISLGBattleLogPanel.h"
#include "worldmap/ui/reports/UISLGBattleLogTab.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

// Runs the report inbox around one list, _allLogData, which holds the manager's report indices for
// the current tab. ShowContent refills it, and the scroll view's callbacks, the selection and the
// detail panel then address reports by their row in it. OnUIEnable subscribes to the manager's
// events before it requests the reports; the reply events lead back into ShowContent or refresh
// the cells in place. List items are cloned on demand, pooled when recycled, and keep their cell
// component cached in _listItem.
constexpr const char* kCell = "goLogTab";    ///< the cell template
constexpr const char* kPanel = "goLogInfo";  ///< the detail panel

eng::RectTransform* RectOf(eng::SceneObject* o) {
    return o ? dynamic_cast<eng::RectTransform*>(&o->transform()) : nullptr;
}

}  // namespace

// The inbox's widgets, each named once: the mask (under every other widget) and the close button close it; the
// read-all button, the two kind tabs, the empty note, the list with its cell template, and the detail panel.
const BindTable<UISLGBattleLog>& UISLGBattleLog::Bindings() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const BindTable<UISLGBattleLog> table = [] {
        using K = eng::WidgetKind;
        using U = UISLGBattleLog;
        return BindTable<U>{
            widget_put::Click<U>(eng::WidgetRow{"imgMask", K::Img, ""}, &U::Dispose),
            Bind::OnClick("btnClose", &U::Dispose),
            Bind::OnClick("btnRead", &U::OnClickRead),
            Bind::Widget(eng::WidgetRow{"goTypeTabs", K::Registered, "TabButtonGroup"}, &U::_tabTypeGroup),
            Bind::Object("goEmpty", &U::_goEmpty),
            Bind::Widget(eng::WidgetRow{"goTabScroll", K::Registered, "ScrollViewEx"}, &U::_scrollView),
            Bind::Widget(eng::WidgetRow{kCell, K::Registered, "UISLGBattleLogTab"}, &U::_goLogTemp),
            // The panel's object carries its own link.
            Bind::Widget(eng::WidgetRow{kPanel, K::Registered, "UILink"}, &U::_logContent),
        };
    }();
    return table;
}

// How the widgets are laid out: two kind tabs, the cell template saved hidden as a pressable image, and the panel's
// own widgets.
const LayoutHintTable& UISLGBattleLog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow tabs = HintFor("goTypeTabs");
        tabs.tabs = 2;
        tabs.tabType = "TabButton";
        eng::WidgetRow cell = HintWithParts(kCell, {"Image", "Button"});
        cell.inactive = true;
        LayoutHintTable t{std::move(tabs), std::move(cell)};
        Append(t, PartHints(UISLGBattleLogPanel::Widgets(kPanel), kPanel));
        return t;
    }();
    return hints;
}

void UISLGBattleLog::RegisterClass() {
    RegisterBoundWithHints<UISLGBattleLog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

UISLGBattleLog::UISLGBattleLog() {
    // The outer position is the tab index: tab 0 lists battle and scout reports together, tab 1
    // the collect reports. The number of entries has to match the tab count set in LayoutHints.
    _tabTypes = {{ESlgBattleLogType::Battle, ESlgBattleLogType::Scout}, {ESlgBattleLogType::Collect}};
}

UISLGBattleLog::~UISLGBattleLog() = default;

void UISLGBattleLog::Awake() {
    SingleInstanceUI<UISLGBattleLog>::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    _uiLink = link;
    // Without a link nothing below is wired, neither the tabs, nor the list callbacks, nor the
    // cells' click target.
    if (!link) {
        return;
    }
    widget_show::SetShown(_goLogTemp.get(), false);
    if (TabButtonGroup* tabs = _tabTypeGroup.get()) {
        tabs->TabClickEvent.AddListener([this](int32_t index) { OnTabTypeClick(index); });
        // No tab is current yet, so the first OnTabTypeClick(0) counts as a change and selects tab
        // 0.
        tabs->SetCurIndex(-1);
    }
    if (ScrollViewEx* list = _scrollView.get()) {
        list->SetUpdateFunc([this](int32_t i, eng::RectTransform* item) { UpdateList(i, item); });
        list->SetItemSizeFunc([this](int32_t i) { return ListSize(i); });
        list->SetItemGetAndRecycleFunc([this](int32_t i) { return GetItemTemp(i); },
                                       [this](int32_t i, eng::RectTransform* item) { RecycleItem(i, item); });
    }
    // The click target is shared by all cells of the class, which is why OnDestroy and Dispose
    // clear it only while it still points to this dialog.
    UISLGBattleLogTab::SetTabLogClick(this);
}

void UISLGBattleLog::OnDestroy() {
    if (UISLGBattleLogTab::TabLogClick() == this) {
        UISLGBattleLogTab::SetTabLogClick(nullptr);
    }
    SingleInstanceUI<UISLGBattleLog>::OnDestroy();
}

void UISLGBattleLog::Dispose() {
    // The cells' click callback is a weak handle to the open dialog: cleared here, a cell that outlives the dialog
    // (its click queued, its object not yet destroyed) reaches nothing.
    if (UISLGBattleLogTab::TabLogClick() == this) {
        UISLGBattleLogTab::SetTabLogClick(nullptr);
    }
    CGameUI::Dispose();
}

void UISLGBattleLog::OnUIEnable() {
    // Dropping earlier subscriptions first keeps a repeated enable from handling each event twice.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::AllBattleLogs>([this](const EventSender&, const auto&) { OnAllBattleLogs(); });
    RegEventHandler<CEvent::AllBattleLog>([this](const EventSender&, const auto&) { OnAllBattleLog(); });
    RegEventHandler<CEvent::GetRewardBattleLog>(
        [this](const EventSender&, const CEvent::GetRewardBattleLog& e) { OnGetRewardLog(e.id); });
    if (UISLGBattleLogPanel* panel = _logContent.get()) {
        panel->OnUIEnable();
    }
    // From here on -1 means that no report was asked for; a value of 0 or more is a report index
    // waiting for ShowContent to turn it into a row.
    _ctxIdx = -1;
    if (uicontext && !uicontext->args.empty()) {
        const std::any& first = uicontext->args.front();
        if (const auto* idx = std::any_cast<int32_t>(&first)) {
            _ctxIdx = *idx;
        } else if (const auto* wide = std::any_cast<int64_t>(&first)) {
            // Clamping keeps the narrowing cast in range: 5000000000 becomes 2147483647, and -7
            // becomes -1, the same as no request.
            _ctxIdx = static_cast<int32_t>(std::clamp<int64_t>(*wide, -1, INT32_MAX));
        } else {
            eng::Logger::Write(eng::LogType::Warning, "UISLGBattleLog: the opening index is not an integer; dropped");
        }
        // The argument is used up here, so enabling the dialog again does not jump to the same
        // report.
        uicontext->args.clear();
    }
    // Has to follow the reading of the context: with an opening index pending this call only
    // selects the tab, and the content is drawn when the AllBattleLogs event arrives. Otherwise
    // the reports already held are shown at once and redrawn on that event.
    OnTabTypeClick(0);
    SlgBattleLogMgr::Instance()->ReqAllBattleLogList();
}

void UISLGBattleLog::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    if (UISLGBattleLogPanel* panel = _logContent.get()) {
        panel->OnUIDisable();
    }
}

void UISLGBattleLog::OnTabTypeClick(int32_t index) {
    TabButtonGroup* tabs = _tabTypeGroup.get();
    if (index < 0 || static_cast<size_t>(index) >= _tabTypes.size()) {
        return;
    }
    // Clicking the current tab again keeps the selected row; only a real change goes back to row
    // 0.
    if (!tabs || index != tabs->CurIndex()) {
        if (tabs) {
            tabs->SetCurIndex(index);
        }
        _tabIdx = 0;
    }
    // ShowContent uses up _ctxIdx even when the report is not found, so it must not run on a list
    // requested but not yet received.
    if (_ctxIdx < 0) {
        ShowContent();
    }
}

void UISLGBattleLog::ShowContent() {
    _allLogData.clear();
    const TabButtonGroup* tabs = _tabTypeGroup.get();
    // A current index of -1 fails the range check below and leaves the list empty; without a tab
    // group, tab 0 is used.
    const int32_t tab = tabs ? tabs->CurIndex() : 0;
    if (tab >= 0 && static_cast<size_t>(tab) < _tabTypes.size()) {
        _allLogData = SlgBattleLogMgr::Instance()->GetReportsData(_tabTypes[static_cast<size_t>(tab)]);
    }
    widget_show::SetShown(_goEmpty.get(), _allLogData.empty());
    widget_show::SetShown(_logContent.get(), !_allLogData.empty());
    if (_ctxIdx >= 0) {
        // Translates the report index into a row: with _allLogData {42, 17, 9} and _ctxIdx 17,
        // _tabIdx becomes 1. A report not in the list leaves _tabIdx as it was.
        const auto at = std::find(_allLogData.begin(), _allLogData.end(), _ctxIdx);
        if (at != _allLogData.end()) {
            _tabIdx = static_cast<int32_t>(at - _allLogData.begin());
        }
        // Cleared whether found or not, because a value left here would keep OnTabTypeClick from
        // drawing.
        _ctxIdx = -1;
    }
    // The list scrolls to _tabIdx and its cells mark their selection by it, so the row must be
    // settled before this call.
    InitLogList();
    ShowLogInfo(_tabIdx);
    RefreshReadBtnState();
}

void UISLGBattleLog::InitLogList() {
    ScrollViewEx* list = _scrollView.get();
    if (!list) {
        return;
    }
    list->ResetScorll();
    list->UpdateData(static_cast<int32_t>(_allLogData.size()), true);
    if (_tabIdx >= 0) {
        list->ScrollTo(_tabIdx);
    }
}

void UISLGBattleLog::ShowLogInfo(int32_t dataIndex) {
    UISLGBattleLogPanel* panel = _logContent.get();
    if (!panel) {
        return;
    }
    // The panel is always given -1 first, so a row outside the list, as with an empty tab, does
    // not leave the previous report standing.
    panel->ShowLogInfo(-1);
    if (dataIndex >= 0 && static_cast<size_t>(dataIndex) < _allLogData.size()) {
        panel->ShowLogInfo(_allLogData[static_cast<size_t>(dataIndex)]);
    }
}

void UISLGBattleLog::RefreshReadBtnState() {
    RedDotMgr* dots = RedDotMgr::Instance();
    // The sum covers battle and scout dots whichever tab is open; collect reports do not affect
    // the button.
    const int32_t count = dots->GetCountFromType(SlgBattleLogMgr::kReportFuncId, "Battle") +
                          dots->GetCountFromType(SlgBattleLogMgr::kReportFuncId, "Scout");
    if (UILink* link = _uiLink.get()) {
        link->SetVisible("btnRead", count > 0);
    }
}

void UISLGBattleLog::RefreshTabList() {
    // The map also holds cells whose items wait in the pool, so these are refreshed too.
    for (auto& [object, cell] : _listItem) {
        if (UISLGBattleLogTab* shown = cell.get()) {
            shown->RefreshRedDot();
        }
    }
}

eng::Vector2 UISLGBattleLog::ListSize(int32_t) const {
    // Every row takes the template's size, whatever its index; without a template the size is
    // zero.
    const eng::RectTransform* rt = _goLogTemp.get();
    return rt ? eng::Vector2{rt->rect().width, rt->rect().height} : eng::Vector2{};
}

eng::RectTransform* UISLGBattleLog::GetItemTemp(int32_t) {
    // Takes the most recently recycled item, discarding handles whose object is gone, and clones
    // only when the pool runs dry.
    while (!_listPool.empty()) {
        eng::RectTransform* item = _listPool.back().get();
        _listPool.pop_back();
        if (item) {
            return item;
        }
    }
    ScrollViewEx* list = _scrollView.get();
    eng::RectTransform* temp = _goLogTemp.get();
    if (!temp || !list || !list->content()) {
        return nullptr;
    }
    eng::SceneObject* copy = eng::Instantiate(temp->GameObject(), list->content());
    if (!copy) {
        return nullptr;
    }
    // Counts clones only; an item taken from the pool does not raise it.
    ++cellsMade_;
    // Awake hid the template, so the copy is switched on explicitly.
    copy->SetActive(true);
    return RectOf(copy);
}

void UISLGBattleLog::RecycleItem(int32_t, eng::RectTransform* obj) {
    if (!obj) {
        return;
    }
    // The item keeps its entry in _listItem, so its next use skips the component lookup and
    // InitBase.
    obj->GameObject().SetActive(false);
    _listPool.emplace_back(obj);
}

void UISLGBattleLog::UpdateList(int32_t idx, eng::RectTransform* obj) {
    if (!obj || idx < 0 || static_cast<size_t>(idx) >= _allLogData.size()) {
        return;
    }
    // The first sight of an object inserts an empty entry, which is filled once below. If the
    // object has no cell component the entry stays empty and the lookup is repeated on the next
    // update.
    eng::Ref<UISLGBattleLogTab>& cell = _listItem[obj];
    if (!cell) {
        UISLGBattleLogTab* found = obj->GameObject().GetComponent<UISLGBattleLogTab>();
        cell = found;
        if (found) {
            found->InitBase();
        }
    }
    UISLGBattleLogTab* shown = cell.get();
    if (!shown) {
        return;
    }
    // A recycled object comes back inactive.
    obj->GameObject().SetActive(true);
    // Two numbers are in play: idx is the row in the list, report is the manager's index stored at
    // that row.
    const int32_t report = _allLogData[static_cast<size_t>(idx)];
    obj->GameObject().SetName(std::to_string(report));
    shown->Show(report, idx);
    // Set on every update, since a recycled cell last stood for another row.
    shown->SetSelect(_tabIdx);
}

UISLGBattleLogTab* UISLGBattleLog::CellAt(int32_t idx) const {
    const ScrollViewEx* list = _scrollView.get();
    eng::RectTransform* item = list ? list->GetItem(idx) : nullptr;
    if (!item) {
        return nullptr;
    }
    // Uses find instead of the subscript, which would insert an entry for an unknown item.
    const auto it = _listItem.find(item);
    return it == _listItem.end() ? nullptr : it->second.get();
}

void UISLGBattleLog::OnTabLogClick(int32_t idx) {
    // Clicking the selected row again does not reload the panel.
    if (idx == _tabIdx) {
        return;
    }
    _tabIdx = idx;
    // Only the selection marks change; the list is not rebuilt, so its scroll position stays.
    for (auto& [object, cell] : _listItem) {
        if (UISLGBattleLogTab* shown = cell.get()) {
            shown->SetSelect(_tabIdx);
        }
    }
    ShowLogInfo(idx);
}

void UISLGBattleLog::OnClickRead() {
    SlgBattleLogMgr* mgr = SlgBattleLogMgr::Instance();
    bool unclaimed = false;
    // Walks the current tab's reports only, including those without a visible cell.
    for (const int32_t index : _allLogData) {
        const std::shared_ptr<SlgBattleLogData> report = mgr->GetReport(index);
        if (!report) {
            continue;
        }
        if (report->IsHaveRedDot()) {
            mgr->SetReadFlag(index);
        }
        // As the game has it: a report without a reward counts as unclaimed too, so the claim of every reward
        // (id 0) goes out whenever one such report is listed.
        if (!report->IsGotReward()) {
            unclaimed = true;
        }
    }
    RefreshTabList();
    if (unclaimed) {
        mgr->ReqGetRewardLog(0);
    } else {
        // Without a claim no reward event will follow, so the button is refreshed here; otherwise
        // OnGetRewardLog does it.
        RefreshReadBtnState();
    }
}

// Rebuilds list and panel, keeping the selected row unless an opening index is pending.
void UISLGBattleLog::OnAllBattleLogs() { ShowContent(); }

void UISLGBattleLog::OnAllBattleLog() { RefreshTabList(); }

void UISLGBattleLog::OnGetRewardLog(int64_t id) {
    for (auto& [object, cell] : _listItem) {
        UISLGBattleLogTab* shown = cell.get();
        // An id of 0 stands for every report, matching the 0 sent by OnClickRead; any other id is
        // compared with the cell's log id, not with its row or report index.
        if (shown && (id == 0 || shown->LogUuid() == id)) {
            shown->SetRewardState();
        }
    }
    RefreshTabList();
    RefreshReadBtnState();
}

}  // namespace wendle
