// The record of one campaign cycle of the alliance war.
#include "alliance/ui/war/UIAllianceWarLogCom.h"

#include "alliance/AllianceMgr.h"
#include "alliance/ui/war/UIAllianceWarLogBattleCom.h"
#include "alliance/ui/war/UIAllianceWarLogDataCom.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/BattleLogRecords.gen.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship([](eng::UiTypeTable& table) { table.Register<UIAllianceWarLogCom>("UIAllianceWarLogCom"); });
    return true;
}();

eng::SceneObject* ParentOf(eng::Component* c) { return c ? c->GameObject().parent() : nullptr; }

}  // namespace

void UIAllianceWarLogCom::InitBase() {
    _uiLink = GameObject().GetComponent<UILink>();
    if (!_uiLink) {
        return;
    }
    _tabButtonGroup = _uiLink->Get<TabButtonGroup>("goTabs");
    _dataCom = _uiLink->Get<UIAllianceWarLogDataCom>("goAllInfo");
    _battleComCom = _uiLink->Get<UIAllianceWarLogBattleCom>("goBattleLog");
    _goEmpty = _uiLink->Get("goEmpty");
    if (_tabButtonGroup) {
        _tabButtonGroup->TabClickEvent.AddListener([this](int32_t index) { OnTabClick(index); });
        _tabButtonGroup->ReInit();
    }
    _uiLink->SetVisible("goAllInfo", false);
    _uiLink->SetVisible("goBattleLog", false);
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
