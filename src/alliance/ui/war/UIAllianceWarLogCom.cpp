// The record of one campaign cycle of the alliance war.
#include "alliance/ui/war/UIAllianceWarLogCom.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/war/UIAllianceWarLogBattleCom.h"
#include "alliance/ui/war/UIAllianceWarLogBattleItem.h"
#include "alliance/ui/war/UIAllianceWarLogDataCom.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/BattleLogRecords.gen.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/common/widgets/TabButton.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship([](eng::UiTypeTable& table) { table.Register<UIAllianceWarLogCom>("UIAllianceWarLogCom"); });
    return true;
}();

constexpr int kTabs = 4;                   ///< the summary and the three battle lists
constexpr const char* kTabBar = "goTabs";  ///< the tab bar
constexpr const char* kPages = "goPages";  ///< the pages' holder

/// The battle lists' page.
std::string BattlesPath() { return std::string(kPages) + "/goBattleLog"; }
/// The battle lists' scroll view on their page.
std::string BattleListPath() { return BattlesPath() + "/svBattles"; }

eng::SceneObject* ParentOf(eng::Component* c) { return c ? c->GameObject().parent() : nullptr; }

}  // namespace

// The record's widgets, each named once: the tabs, the pages' holder with the summary page and the battle lists'
// page and its hidden row template, and the empty face.
const BindTable<UIAllianceWarLogCom>& UIAllianceWarLogCom::Bindings() {
    static const BindTable<UIAllianceWarLogCom> table = [] {
        using C = UIAllianceWarLogCom;
        return BindTable<C>{
            Bind::Part(kTabBar, &C::_tabButtonGroup),
            Bind::Part(std::string(kPages) + "/goAllInfo", &C::_dataCom),
            Bind::Part(BattlesPath(), &C::_battleComCom),
            Bind::Object("goEmpty", &C::_goEmpty),
        };
    }();
    return table;
}

// How the widgets are laid out: the tab bar's tabs, the pages' holder after it, and the battle lists' hidden row
// template.
const LayoutHintTable& UIAllianceWarLogCom::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        eng::WidgetRow tabs = HintFor(kTabBar);
        tabs.tabs = kTabs;
        tabs.tabType = eng::SimpleTypeName<TabButton>();
        eng::WidgetRow row{BattlesPath() + "/goLogTemp", K::Registered,
                           std::string(eng::SimpleTypeName<UIAllianceWarLogBattleItem>())};
        row.inactive = true;
        // The battles' list has lines of its own, so several rows show whole and it can be dragged: as a field child
        // of the page it had one small cell, too small to drag in, with the rows' replay buttons outside it.
        eng::WidgetRow list{BattleListPath(), K::Registered, std::string(eng::SimpleTypeName<ScrollViewEx>())};
        list.lines = 6;
        return LayoutHintTable{std::move(tabs), eng::WidgetRow{kPages, K::Go, {}}, HintFor(BattlesPath()),
                               std::move(list), std::move(row)};
    }();
    return hints;
}

std::vector<eng::WidgetRow> UIAllianceWarLogCom::Widgets(const std::string& path) {
    std::vector<std::string> names;
    for (const BoundWidget<UIAllianceWarLogCom>& own : Bindings()) {
        names.push_back(own.name);
    }
    std::vector<eng::WidgetRow> rows =
        PartLayoutRows(eng::SimpleTypeName<UIAllianceWarLogCom>(), Bindings(), LayoutHints());
    for (eng::WidgetRow& row : rows) {
        row.name = path + "/" + row.name;
    }
    // The battle lists' page holds its row template as a layout field, named from the dialog's root.
    const auto typed = [&rows](std::string_view type) {
        return std::find_if(rows.begin(), rows.end(), [type](const eng::WidgetRow& r) { return r.type == type; });
    };
    const auto battles = typed(eng::SimpleTypeName<UIAllianceWarLogBattleCom>());
    const auto item = typed(eng::SimpleTypeName<UIAllianceWarLogBattleItem>());
    if (battles != rows.end() && item != rows.end()) {
        battles->values = {{"_logTemp", eng::LayoutValue::String(item->name)},
                           {"_scrollView", eng::LayoutValue::String(path + "/" + BattleListPath())}};
    }
    rows.insert(rows.begin(),
                UILink::NestedRow(path, names, {std::string(eng::SimpleTypeName<UIAllianceWarLogCom>())}));
    return rows;
}

void UIAllianceWarLogCom::InitBase() {
    _uiLink = GameObject().GetComponent<UILink>();
    if (!_uiLink) {
        return;
    }
    BindWidgets(Bindings(), *this, *_uiLink);
    if (_tabButtonGroup) {
        _tabButtonGroup->TabClickEvent.AddListener([this](int32_t index) { OnTabClick(index); });
        _tabButtonGroup->ReInit();
    }
    widget_show::SetShown(_dataCom, false);
    widget_show::SetShown(_battleComCom, false);
}

void UIAllianceWarLogCom::Show(const std::shared_ptr<ResultList>& campaignResult,
                               const std::shared_ptr<LogList>& battleLogs) {
    const bool given = campaignResult && !campaignResult->empty();
    widget_show::SetShown(ParentOf(_dataCom), given);
    widget_show::SetShown(_tabButtonGroup, given);
    widget_show::SetShown(_goEmpty, !given);
    if (!given) {
        return;
    }
    _selfUnion = nullptr;
    _targetUnion = nullptr;
    const int64_t own = AllianceMgr::Instance()->GetAllianceID();
    for (const auto& result : *campaignResult) {
        if (!result) {
            continue;
        }
        (result->unionId == own ? _selfUnion : _targetUnion) = result;
    }
    _battleLogs = battleLogs ? battleLogs : std::make_shared<LogList>();
    if (_battleComCom) {
        _battleComCom->ShowUnion(_selfUnion, _targetUnion);
    }
    OnTabClick(0);
}

void UIAllianceWarLogCom::OnTabClick(int32_t index) {
    if (_tabButtonGroup && index != _tabButtonGroup->CurIndex()) {
        _tabButtonGroup->SetCurIndex(index);
    }
    ShowPanel();
}

void UIAllianceWarLogCom::ShowPanel() {
    const int32_t tab = _tabButtonGroup ? _tabButtonGroup->CurIndex() : 0;
    widget_show::SetShown(_dataCom, tab == 0);
    widget_show::SetShown(_battleComCom, tab > 0);
    if (tab == 0) {
        if (_dataCom) {
            _dataCom->Show(_selfUnion, _targetUnion);
        }
    } else if (_battleComCom) {
        _battleComCom->Show(GetShowBattleLog(tab));
    }
}

std::shared_ptr<UIAllianceWarLogCom::LogList> UIAllianceWarLogCom::GetShowBattleLog(int32_t index) const {
    if (index == 1) {
        return _battleLogs;
    }
    auto out = std::make_shared<LogList>();
    const int64_t own = AllianceMgr::Instance()->GetAllianceID();
    for (const auto& log : *_battleLogs) {
        if (log && (log->attacker_union_id == own) == (index == 2)) {
            out->push_back(log);
        }
    }
    return out;
}

}  // namespace wendle
