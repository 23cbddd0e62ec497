// The alliance war's log: the cycle tabs, the per-cycle fetch and the kept cycles.
#include "alliance/ui/war/UIAllianceWarLog.h"

#include <span>
#include <string>
#include <utility>

#include "alliance/AllianceWarMgr.h"
#include "alliance/ui/war/UIAllianceWarLogBattleCom.h"
#include "alliance/ui/war/UIAllianceWarLogCom.h"
#include "alliance/ui/war/UIAllianceWarLogDataCom.h"
#include "alliance/ui/war/UIAllianceWarLogUnionInfo.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/TabButton.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

constexpr const char* kTabs = "svTab/goTab";    ///< the cycle tabs, in their scroll view
constexpr const char* kTabTemp = "goLeftTemp";  ///< the cycle tab template
constexpr const char* kTabText = "txtTab";      ///< a cycle tab's label, below the tab
constexpr const char* kRecord = "goLogInfo";    ///< the shown cycle's record

}  // namespace

// The dialog's widgets, each named once: the two ways out, the cycle tabs with their hidden template, and the shown
// cycle's record, which brings its own widgets.
const BindTable<UIAllianceWarLog>& UIAllianceWarLog::Bindings() {
    static const BindTable<UIAllianceWarLog> table = [] {
        using D = UIAllianceWarLog;
        using K = eng::WidgetKind;
        return BindTable<D>{
            Bind::OnClick("btnClose", &D::OnClickClose),
            Bind::OnClick("imgMask", &D::OnClickClose),
            Bind::Part(kTabs, &D::_tabButtonGroup),
            Bind::Button(kTabTemp, &D::_tabBtnTemp),
            Bind::Widget(eng::WidgetRow{kRecord, K::Registered, "UILink"}, &D::_logCom),
        };
    }();
    return table;
}

// How the widgets are laid out: the hidden cycle tab template (a tab button) with its label, and the record's own
// widgets.
const LayoutHintTable& UIAllianceWarLog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow tabTemp = HiddenHint(kTabTemp);
        tabTemp.parts = {std::string(eng::SimpleTypeName<TabButton>())};
        // The tabs copied from the template stand one below the other in a scroll view (up to twenty cycles): copies
        // laid out on their own lay over one another, and only the last took a press.
        eng::WidgetRow view{"svTab", eng::WidgetKind::Registered, "ScrollRect"};
        view.lines = 4;
        LayoutHintTable out{std::move(view), HintWithParts(kTabs, {"VerticalLayoutGroup"}), std::move(tabTemp),
                            eng::WidgetRow{std::string(kTabTemp) + "/" + kTabText, eng::WidgetKind::Txt, {}}};
        Append(out, UIAllianceWarLogCom::Widgets(kRecord));
        return out;
    }();
    return hints;
}

void UIAllianceWarLog::RegisterClass() {
    RegisterBoundWithHints<UIAllianceWarLog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIAllianceWarLog::Awake() {
    CGameUI::Awake();
    if (_logCom) {
        _logCom->InitBase();
    }
    if (_tabButtonGroup) {
        _tabButtonGroup->TabClickEvent.AddListener([this](int32_t index) { OnTabClick(index); });
    }
}

void UIAllianceWarLog::OnUIEnable() {
    RegEventHandler<CEvent::AllianceWarCampaignStats>(
        [this](const EventSender&, const CEvent::AllianceWarCampaignStats& e) { OnLogResult(e); });
    const int32_t cycle = AllianceWarMgr::Instance()->Cycle();
    if (cycle < 0) {
        Dispose();
        return;
    }
    TabButtonGroup* group = _tabButtonGroup;
    if (!group) {
        return;
    }
    (void)group->Btns();  // collects the tabs made so far
    const auto tabs = static_cast<int32_t>(cycles_.Take(static_cast<size_t>(cycle) + 1));
    for (int32_t i = 0; i < tabs; ++i) {
        TabButton* tab = group->GetTabButton(i);
        if (!tab && _tabBtnTemp) {
            if (eng::SceneObject* copy = eng::Instantiate(*_tabBtnTemp, &group->GameObject().transform())) {
                copy->SetName("btnCycle" + std::to_string(i));
                tab = copy->GetComponent<TabButton>();
            }
        }
        if (!tab) {
            continue;
        }
        widget_show::SetShown(&tab->GameObject(), true);
        const text::FormatArg args[] = {text::FormatArg(i + 1)};
        const std::string label = Localization::GetText("ui_alliance_war_89", std::span<const text::FormatArg>(args));
        if (eng::Text* txt = tab->Txt.get()) {
            txt->SetText(label);
        } else if (eng::SceneObject* t = tab->GameObject().FindChild(kTabText)) {
            widget_show::SetText(t->GetComponent<eng::Text>(), label);
        }
    }
    group->SetCurIndex(-1);
    group->ReInit();
    OnTabClick(0);
}

void UIAllianceWarLog::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIAllianceWarLog::OnTabClick(int32_t index) {
    if (!_tabButtonGroup || index == _tabButtonGroup->CurIndex()) {
        return;
    }
    _tabButtonGroup->SetCurIndex(index);
    ShowLog();
}

void UIAllianceWarLog::ShowLog() {
    if (!_tabButtonGroup) {
        return;
    }
    const int32_t tab = _tabButtonGroup->CurIndex();
    if (const auto it = _showLog.find(tab); it != _showLog.end()) {
        if (_logCom) {
            _logCom->Show(it->second.campaignResult, it->second.battle_logs);
        }
        return;
    }
    // While a request of ours is still waiting, another would be dropped as a duplicate; the reply asks again.
    if (askedCycle_ >= 0 && GameConnector::Instance()->Network().IsWaittingMsg(AllianceWarMgr::kCampaignStatsLock)) {
        return;
    }
    askedCycle_ = tab;
    AllianceWarMgr::Instance()->ReqCampaignStats(tab);
}

void UIAllianceWarLog::OnLogResult(const CEvent::AllianceWarCampaignStats& e) {
    if (askedCycle_ < 0) {
        return;  // not asked by this dialog
    }
    _showLog[askedCycle_] = LogData{e.battle_logs, e.campaignResult};
    askedCycle_ = -1;
    ShowLog();
}

}  // namespace wendle
