// The alliance war's log: the cycle tabs, the per-cycle fetch and the kept cycles.
#include "alliance/ui/war/UIAllianceWarLog.h"

#include <span>
#include <string>

#include "alliance/AllianceWarMgr.h"
#include "alliance/ui/war/UIAllianceWarLogBattleCom.h"
#include "alliance/ui/war/UIAllianceWarLogCom.h"
#include "alliance/ui/war/UIAllianceWarLogDataCom.h"
#include "alliance/ui/war/UIAllianceWarLogUnionInfo.h"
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
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

constexpr int kCycleTabs = 4;  ///< the log panel's summary and three battle lists

}  // namespace

void UIAllianceWarLog::RegisterClass() {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    const std::string panel = "goLogInfo";
    const std::string pages = panel + "/goPages";
    const std::string battles = pages + "/goBattleLog";
    eng::WidgetRow tabs{panel + "/goTabs", K::Registered, "TabButtonGroup"};
    tabs.tabs = kCycleTabs;
    tabs.tabType = "TabButton";
    eng::WidgetRow battleCom{battles, K::Registered, "UIAllianceWarLogBattleCom"};
    battleCom.values = {{"_logTemp", V::String(battles + "/goLogTemp")}};
    eng::WidgetRow row{battles + "/goLogTemp", K::Registered, "UIAllianceWarLogBattleItem"};
    row.inactive = true;
    eng::WidgetRow tabTemp{"goLeftTemp", K::Btn, {}, {"TabButton"}};
    tabTemp.inactive = true;
    DialogRegistry::Register<UIAllianceWarLog, CGameUI>(
        kResKey, true,
        {{"btnClose", K::Btn, {}},
         {"imgMask", K::Img, {}},
         {"goTab", K::Registered, "TabButtonGroup"},
         tabTemp,
         {"goLeftTemp/txtTab", K::Txt, {}},
         UILink::NestedRow(panel, {"goTabs", "goPages/goAllInfo", "goPages/goBattleLog", "goEmpty"},
                           {"UIAllianceWarLogCom"}),
         tabs,
         {pages, K::Go, {}},
         {pages + "/goAllInfo", K::Registered, "UIAllianceWarLogDataCom"},
         battleCom,
         row,
         {panel + "/goEmpty", K::Go, {}}});
}

void UIAllianceWarLog::Awake() {
    CGameUI::Awake();
    _uiLink = GameObject().GetComponent<UILink>();
    if (!_uiLink) {
        return;
    }
    _tabButtonGroup = _uiLink->Get<TabButtonGroup>("goTab");
    _tabBtnTemp = _uiLink->Get("goLeftTemp");
    _logCom = _uiLink->Get<UIAllianceWarLogCom>("goLogInfo");
    _uiLink->AddClickEvent("btnClose", UILink::ClickHandler([this] { Dispose(); }));
    _uiLink->AddClickEvent("imgMask", UILink::ClickHandler([this] { Dispose(); }));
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
    for (int32_t i = 0; i <= cycle; ++i) {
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
        } else if (eng::SceneObject* t = tab->GameObject().FindChild("txtTab")) {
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
