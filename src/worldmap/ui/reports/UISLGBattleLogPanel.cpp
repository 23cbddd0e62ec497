// The report inbox's detail panel: the fetch rule, the section build by kind and the per-class pools.
#include "worldmap/ui/reports/UISLGBattleLogPanel.h"

#include <any>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/framework/LayoutHints.h"
#include "ui/shared/UICommonBaseCom.h"
#include "worldmap/reports/SlgBattleLogData.h"
#include "worldmap/reports/SlgBattleLogMgr.h"
#include "worldmap/ui/reports/UISLGBattleLogBuffCom.h"
#include "worldmap/ui/reports/UISLGBattleLogEnemyBuffCom.h"
#include "worldmap/ui/reports/UISLGBattleLogEnemyHeroCom.h"
#include "worldmap/ui/reports/UISLGBattleLogEnemyOverviewCom.h"
#include "worldmap/ui/reports/UISLGBattleLogEnemyUnitCom.h"
#include "worldmap/ui/reports/UISLGBattleLogHeroCom.h"
#include "worldmap/ui/reports/UISLGBattleLogKillCom.h"
#include "worldmap/ui/reports/UISLGBattleLogLayout.h"
#include "worldmap/ui/reports/UISLGBattleLogOverviewCom.h"
#include "worldmap/ui/reports/UISLGBattleLogPlunderResCom.h"
#include "worldmap/ui/reports/UISLGBattleLogResCom.h"
#include "worldmap/ui/reports/UISLGBattleLogRewardCom.h"
#include "worldmap/ui/reports/UISLGBattleLogScoutResCom.h"
#include "worldmap/ui/reports/UISLGBattleLogScoutTipCom.h"
#include "worldmap/ui/reports/UISLGBattleLogTipCom.h"
#include "worldmap/ui/reports/UISLGBattleLogTitleCom.h"
#include "worldmap/ui/reports/UISLGBattleLogUnitCom.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

// Turns one battle report into a scrolling column of sections. ShowLogInfo picks the report and
// either asks for its details or builds at once; when details are asked for, the event handler
// does the build after they arrive. A build sends the current sections back to pools kept per
// class, then takes one for each record from its pool or clones a template, and lays the column
// out again. The templates are gathered at binding time, so binding must come before the first
// build.
constexpr const char* kTempRoot = "goTempRoot";  ///< the root of the section templates

void RegisterType(eng::UiTypeTable& table) { table.Register<UISLGBattleLogPanel>("UISLGBattleLogPanel", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

/// The object's component that derives `UICommonBaseCom` and is exactly of `type`, or null.
UICommonBaseCom* SectionOf(eng::SceneObject& o, const std::type_index& type) {
    // The class is compared exactly, so a component derived from the wanted section class does not
    // count as a match. RecycleItem files rows by their exact class, and a looser match here would
    // put them in a different pool from the one GetItemTemp searches.
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        auto* com = dynamic_cast<UICommonBaseCom*>(o.ComponentAt(i));
        if (com && com->IsAlive() && std::type_index(typeid(*com)) == type) {
            return com;
        }
    }
    return nullptr;
}

}  // namespace

UISLGBattleLogPanel::UISLGBattleLogPanel() {
    using K = EReportContentType;
    // Maps a record's content kind to the section class that displays it. A kind without an entry
    // produces no section, so a new kind needs an entry here and a template of that class below
    // the template root.
    _comItemClass = {{K::Title, typeid(UISLGBattleLogTitleCom)},
                     {K::Res, typeid(UISLGBattleLogResCom)},
                     {K::PlunderRes, typeid(UISLGBattleLogPlunderResCom)},
                     {K::Overview, typeid(UISLGBattleLogOverviewCom)},
                     {K::Hero, typeid(UISLGBattleLogHeroCom)},
                     {K::Unit, typeid(UISLGBattleLogUnitCom)},
                     {K::Buff, typeid(UISLGBattleLogBuffCom)},
                     {K::Kill, typeid(UISLGBattleLogKillCom)},
                     {K::Rewards, typeid(UISLGBattleLogRewardCom)},
                     {K::EnemyOverview, typeid(UISLGBattleLogEnemyOverviewCom)},
                     {K::EnemyBuff, typeid(UISLGBattleLogEnemyBuffCom)},
                     {K::EnemyHero, typeid(UISLGBattleLogEnemyHeroCom)},
                     {K::EnemyUnit, typeid(UISLGBattleLogEnemyUnitCom)},
                     {K::ScoutRes, typeid(UISLGBattleLogScoutResCom)},
                     {K::Tip, typeid(UISLGBattleLogTipCom)},
                     {K::ScoutTip, typeid(UISLGBattleLogScoutTipCom)}};
}

// The registered handlers capture this panel, so they must be gone before it is, even if it is
// destroyed without being disabled first.
UISLGBattleLogPanel::~UISLGBattleLogPanel() { CEventManager::UnregEventHandler(this); }

// The panel's widgets, each named once: the list content the live sections stand in, the pool root and the template
// root.
const BindTable<UISLGBattleLogPanel>& UISLGBattleLogPanel::Bindings() {
    static const BindTable<UISLGBattleLogPanel> table = [] {
        using K = eng::WidgetKind;
        using U = UISLGBattleLogPanel;
        return BindTable<U>{
            Bind::Widget(eng::WidgetRow{"svLog/goLogContent", K::Registered, "VerticalLayoutGroup"}, &U::_rectContent),
            Bind::Widget(eng::WidgetRow{"goPoolRoot", K::Go, ""}, &U::_poolContent),
            Bind::Widget(eng::WidgetRow{kTempRoot, K::Go, ""}, &U::_tempRoot)};
    }();
    return table;
}

// How the widgets are laid out: the live sections stand one below the other in a scroll view, so a long report
// scrolls on the screen; the pool and the template root are saved hidden, the templates of every section kind below
// the latter.
const LayoutHintTable& UISLGBattleLogPanel::LayoutHints() {
    // Built once and shared; the section templates' rows are added to the same table, below the
    // hidden template root.
    static const LayoutHintTable hints = [] {
        eng::WidgetRow view{"svLog", eng::WidgetKind::Registered, "ScrollRect"};
        view.lines = 8;
        LayoutHintTable t{std::move(view), HiddenHint("goPoolRoot"), HiddenHint(kTempRoot)};
        UISLGBattleLogLayout::AddBattleSections(t, kTempRoot);
        UISLGBattleLogLayout::AddScoutSections(t, kTempRoot);
        return t;
    }();
    return hints;
}

std::vector<eng::WidgetRow> UISLGBattleLogPanel::Widgets(const std::string& path) {
    return widget_put::PartAt(Bindings(), LayoutHints(), path, {"UISLGBattleLogPanel"});
}

void UISLGBattleLogPanel::Awake() {
    // The base class does the binding, so the check has to come after it.
    BoundComponent<UISLGBattleLogPanel>::Awake();
    if (!IsBound()) {
        eng::Logger::Write(eng::LogType::Warning, "UISLGBattleLogPanel: no widget list on the panel");
    }
}

void UISLGBattleLogPanel::OnBound() {
    // Binding again starts from an empty map, so no template of an earlier binding is kept.
    _allItemTemp.clear();
    if (eng::SceneObject* root = _tempRoot.get()) {
        std::vector<UICommonBaseCom*> found;
        // The templates are saved hidden, so the search has to take in inactive objects. Whatever
        // is found is keyed by its actual class, the same key the constructor's map gives for a
        // content kind.
        root->GetComponentsInChildren<UICommonBaseCom>(found, true);
        for (UICommonBaseCom* com : found) {
            _allItemTemp.emplace(std::type_index(typeid(*com)), com);  // the first of a class wins
        }
    }
}

void UISLGBattleLogPanel::OnUIEnable() {
    BindOnce();
    // Dropping earlier handlers first keeps a second enable without a disable between from
    // registering them twice, which would build the list twice per event.
    CEventManager::UnregEventHandler(this);
    CEventManager::RegEventHandler<CEvent::AllBattleLog>(
        this, [this](const EventSender&, const CEvent::AllBattleLog&) { OnAllBattleLog(); });
    CEventManager::RegEventHandler<CEvent::GetRewardBattleLog>(
        this, [this](const EventSender&, const CEvent::GetRewardBattleLog& e) { OnGetRewardLog(e.id); });
    // Lets the next gathering report shown ask for fresh details once more.
    _isSendCollect = false;
}

void UISLGBattleLogPanel::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UISLGBattleLogPanel::ShowLogInfo(int32_t logIdx) {
    BindOnce();
    // A negative index means nothing is selected: the list is emptied and no report is looked up.
    if (logIdx < 0) {
        RecycleAll();
        return;
    }
    _logData = SlgBattleLogMgr::Instance()->GetReport(logIdx);
    if (!_logData) {
        return;
    }
    const bool collect = _logData->LogType() == ESlgBattleLogType::Collect;
    // Details are requested when they are missing, and also for the first gathering report shown
    // since the panel was enabled, even if it already has some. The flag belongs to the panel and
    // not to a report: open gathering report A and the request goes out; open gathering report B
    // with its details present and it is built at once.
    if (!_logData->LogDetail() || (collect && !_isSendCollect)) {
        SlgBattleLogMgr::Instance()->ReqAllBattleLog(_logData->UUID());
        if (collect) {
            _isSendCollect = true;
        }
        // Nothing is built yet; OnAllBattleLog continues once the data has arrived.
        return;
    }
    InitLogList();
}

void UISLGBattleLogPanel::InitLogList() {
    _listData.clear();
    if (_logData && _logData->LogDetail()) {
        _listData = _logData->LogDetail()->ShowInfos();
    }
    // The old rows go back before new ones are taken, so this build can reuse them. Their pool
    // follows from their own class, so it does not matter that the record list has already been
    // replaced.
    RecycleAll();
    for (size_t i = 0; i < _listData.size(); ++i) {
        const std::shared_ptr<SlgBattleLogItemBaseData>& record = _listData[i];
        if (!record) {
            continue;
        }
        const auto index = static_cast<int32_t>(i);
        if (record->ContentType == EReportContentType::Res) {
            auto* res = dynamic_cast<SlgReportResData*>(record.get());
            // A resource record yields one row per trip, and none if it has no trips. Each row
            // gets its trip number and the shared record.
            const size_t trips = res ? res->AllRes().size() : 0;
            // The newest trip first.
            for (size_t n = trips; n-- > 0;) {
                UICommonBaseCom* com = GetItemTemp(index);
                if (!com) {
                    // The remaining trips need the same class, so they could not get a row either.
                    break;
                }
                _listItem.emplace_back(com);
                com->Show({std::any(static_cast<int32_t>(n)), std::any(record)});
            }
        } else if (record->ContentType == EReportContentType::Title) {
            if (UICommonBaseCom* com = GetItemTemp(index)) {
                _listItem.emplace_back(com);
                // The title section reads the report itself, so it gets no record.
                com->Show({std::any(_logData)});
            }
        } else if (UICommonBaseCom* com = GetItemTemp(index)) {
            _listItem.emplace_back(com);
            com->Show({std::any(record), std::any(_logData)});
        }
    }
    // Done once after all sections are filled, since their content can change their heights.
    RebuildContent();
}

const std::type_index* UISLGBattleLogPanel::ClassAt(int32_t index) const {
    // An index out of range and an empty record both give null, which GetItemTemp passes on as no
    // section.
    if (index < 0 || static_cast<size_t>(index) >= _listData.size() || !_listData[static_cast<size_t>(index)]) {
        return nullptr;
    }
    const auto it = _comItemClass.find(_listData[static_cast<size_t>(index)]->ContentType);
    return it == _comItemClass.end() ? nullptr : &it->second;
}

UICommonBaseCom* UISLGBattleLogPanel::GetItemTemp(int32_t index) {
    const std::type_index* type = ClassAt(index);
    eng::RectTransform* content = _rectContent.get();
    if (!type || !content) {
        return nullptr;
    }
    std::vector<eng::Ref<UICommonBaseCom>>& pool = _listPool[*type];
    // Pool entries are references whose object may have been destroyed meanwhile; such entries are
    // dropped and the search goes on until a live row or an empty pool.
    while (!pool.empty()) {
        UICommonBaseCom* com = pool.back().get();
        pool.pop_back();
        if (com) {
            com->transform().SetParent(content, false);
            // Rows stand in sibling order, so a reused one must move to the end to follow the
            // sections already placed in this build.
            com->transform().SetAsLastSibling();
            return com;
        }
    }
    const auto temp = _allItemTemp.find(*type);
    if (temp == _allItemTemp.end() || !temp->second) {
        return nullptr;
    }
    eng::SceneObject* copy = eng::Instantiate(temp->second->GameObject(), content);
    if (!copy) {
        return nullptr;
    }
    ++itemsMade_;
    // The template is saved hidden and its clone starts out the same way, so it has to be switched
    // on.
    copy->SetActive(true);
    return SectionOf(*copy, *type);
}

void UISLGBattleLogPanel::RecycleItem(UICommonBaseCom* obj) {
    if (!obj) {
        return;
    }
    if (eng::RectTransform* pool = _poolContent.get()) {
        // Without a pool root the row stays under the list content, but it is still hidden and
        // kept for reuse.
        obj->transform().SetParent(pool, false);
    }
    obj->GameObject().SetActive(false);
    _listPool[std::type_index(typeid(*obj))].emplace_back(obj);
}

void UISLGBattleLogPanel::RecycleAll() {
    // RecycleItem changes the pools and not this list, so walking it here is valid; it is cleared
    // afterwards so that no row is handed back twice.
    for (const eng::Ref<UICommonBaseCom>& com : _listItem) {
        RecycleItem(com.get());
    }
    _listItem.clear();
}

void UISLGBattleLogPanel::RebuildContent() {
    if (eng::RectTransform* content = _rectContent.get()) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    }
}

void UISLGBattleLogPanel::OnAllBattleLog() {
    // The event names no report, so whichever one is selected is rebuilt, provided its details are
    // there by now.
    if (_logData && _logData->LogDetail()) {
        InitLogList();
    }
}

void UISLGBattleLogPanel::OnGetRewardLog(int64_t id) {
    // An id of zero concerns whatever report is open; any other id must match the open one. Just
    // the reward sections are refreshed, so the rest of the list keeps its state.
    if (id == 0 || (_logData && id == _logData->UUID())) {
        for (const eng::Ref<UICommonBaseCom>& com : _listItem) {
            UICommonBaseCom* live = com.get();
            if (live && typeid(*live) == typeid(UISLGBattleLogRewardCom)) {
                static_cast<UISLGBattleLogRewardCom*>(live)->Refresh();
            }
        }
    }
    RebuildContent();
}

}  // namespace wendle
