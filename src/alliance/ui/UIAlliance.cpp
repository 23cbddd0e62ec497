// The alliance dialog: its opening, the membership check, the return and the record error.
#include "alliance/ui/UIAlliance.h"

#include <algorithm>
#include <any>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "alliance/AllianceMgr.h"
#include "alliance/ports/AllianceDialogPort.h"
#include "alliance/ui/boss/UIAllianceBoss.h"
#include "alliance/ui/UIAllianceBaseInfo.h"
#include "alliance/ui/UIAllianceInfo.h"
#include "alliance/ui/UIAllianceMessage.h"
#include "alliance/ui/UIAllianceStart.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Names both the bound part and the root of its layout rows, so the bindings and the layout hints
// must keep using the same string.
constexpr const char* kStart = "goStartPanel";  ///< the start panel, for a player in no alliance
constexpr const char* kInfo = "goInfoPanel";    ///< the information panel

const PlayerInfo& Player() { return SelfPlayerInfo::Instance()->GetPlayerInfo(); }

using widget_show::SetShown;

/// The shown dialog behind the manager's port.
class DialogAdapter final : public AllianceDialogPort {
public:
    // The dialog is looked up at each call rather than held, so the adapter can stay installed
    // while dialogs come and go. With no dialog open the call does nothing.
    void ShowAllianceWithData(const UIAllianceOpenParam& param) override {
        if (UIAlliance* dialog = UIAlliance::Instance()) {
            dialog->ShowAllianceWithData(param);
        }
    }
};

/// The open parameter a context carries, as a copy the dialog owns; null when it carries none.
std::shared_ptr<UIAllianceOpenParam> ParamOf(const std::shared_ptr<UIContex>& context) {
    if (!context) {
        return nullptr;
    }
    // The pointer form of any_cast gives null on another type instead of throwing, so the two
    // accepted forms, a value and a shared pointer, can be tried in turn. An empty shared pointer
    // counts as no parameter.
    if (const auto* p = std::any_cast<UIAllianceOpenParam>(&context->customContex)) {
        return std::make_shared<UIAllianceOpenParam>(*p);
    }
    if (const auto* p = std::any_cast<std::shared_ptr<UIAllianceOpenParam>>(&context->customContex); p && *p) {
        // Copies the pointee, not the pointer: the dialog later clears and refills its parameter
        // in place, which would otherwise change the opener's object.
        return std::make_shared<UIAllianceOpenParam>(**p);
    }
    return nullptr;
}

}  // namespace

// The dialog's widgets, each named once: the start panel and the information panel bring their own widgets, the
// information panel's tab bar and the panels of the tabs whose types are registered by the first look.
const BindTable<UIAlliance>& UIAlliance::Bindings() {
    static const BindTable<UIAlliance> table = [] {
        return BindTable<UIAlliance>{
            Bind::OnClick("btnClose", &UIAlliance::OnClickClose),
            Bind::OnClick("imgMask", &UIAlliance::OnClickClose),
            Bind::Button("btnReturn", &UIAlliance::_btnReturn, &UIAlliance::OnReturnClick),
            Bind::Part(kStart, &UIAlliance::_allianceStart),
            Bind::Part(kInfo, &UIAlliance::_allianceInfo),
        };
    }();
    return table;
}

// How the widgets are laid out: the information panel wired to its tab bar (a button for each tab of the own alliance;
// the hidden template makes more when a layout has fewer), its chat button and the tabs' panels, which come with their
// own screens: a type registered by now gets its place.
const LayoutHintTable& UIAlliance::LayoutHints() {
    // Built once, at the first call. A panel type registered after that gets no place in this
    // table.
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        const auto at = [](const char* sub) { return std::string(kInfo) + "/" + sub; };
        const std::string tabs = at("goTabs");
        const std::string tabTempPath = at("goTabTemp");
        const std::string chat = at("btnChat");
        eng::WidgetRow info = HintFor(kInfo);
        info.values = {
            {"_tabBtns", V::String(tabs)}, {"_tabBtnTemp", V::String(tabTempPath)}, {"_btnChat", V::String(chat)}};
        eng::WidgetRow tabTemp{tabTempPath, K::Btn, {}, {"TabButton"}};
        tabTemp.inactive = true;
        std::vector<eng::WidgetRow> panelWidgets;
        const std::pair<const char*, const char*> panels[] = {{"_baseInfo", "UIAllianceBaseInfo"},
                                                              {"_city", "UIAllianceCity"},
                                                              {"_boss", "UIAllianceBoss"},
                                                              {"_war", "UIAllianceWarCom"},
                                                              {"_message", "UIAllianceMessage"}};
        for (const auto& [field, type] : panels) {
            // An unregistered type adds neither a widget row nor a value for its field, so the
            // information panel gets no path to a widget that isn't there.
            if (eng::UiTypeTable::Instance().Find(type)) {
                const std::string path = at(type);
                // The base information, the boss tab and the board bring their lists, row templates and menus as
                // widgets of their own; the other panels are one registered widget.
                using PanelWidgets = std::vector<eng::WidgetRow> (*)(const std::string&);
                const std::pair<std::string_view, PanelWidgets> ownWidgets[] = {
                    {"UIAllianceBaseInfo", &UIAllianceBaseInfo::Widgets},
                    {"UIAllianceBoss", &UIAllianceBoss::Widgets},
                    {"UIAllianceMessage", &UIAllianceMessage::Widgets}};
                // A plain variable, because a lambda can't capture a structured binding before
                // C++20.
                const std::string_view panelType = type;
                const auto own = std::find_if(std::begin(ownWidgets), std::end(ownWidgets),
                                              [panelType](const auto& entry) { return entry.first == panelType; });
                if (own != std::end(ownWidgets)) {
                    for (eng::WidgetRow& w : own->second(path)) {
                        panelWidgets.push_back(std::move(w));
                    }
                } else {
                    // For example, a registered UIAllianceCity has no entry in `ownWidgets`, so it
                    // becomes the single row "goInfoPanel/UIAllianceCity", and `_city` gets that
                    // path below.
                    panelWidgets.push_back({path, K::Registered, type});
                }
                info.values.emplace_back(field, V::String(path));
            }
        }
        LayoutHintTable out = PartHints(UIAllianceStart::Widgets(kStart), kStart);
        // `info` may be moved out only here, after the loop has added the panel paths to its
        // values.
        Append(out, {
                        std::move(info),
                        eng::WidgetRow{tabs, K::Registered, "TabButtonGroup", {}, 5, "TabButton"},
                        std::move(tabTemp),
                        eng::WidgetRow{chat, K::Btn, {}},
                    });
        Append(out, std::move(panelWidgets));
        return out;
    }();
    return hints;
}

void UIAlliance::RegisterClass() {
    RegisterBoundWithHints<UIAlliance, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIAlliance::InstallPort() { AllianceDialogPort::Install(std::make_shared<DialogAdapter>()); }

// Both panels start hidden and ShowAlliance picks one. They stay hidden when OnUIEnable ends early
// for lack of an alliance id.
void UIAlliance::Awake() {
    SingleInstanceUI::Awake();
    SetShown(_btnReturn, false);
    SetShown(_allianceStart, false);
    SetShown(_allianceInfo, false);
}

void UIAlliance::OnUIEnable() {
    RegEventHandler<CEvent::PlayerBaseUpdate>(
        [this](const EventSender&, const CEvent::PlayerBaseUpdate&) { CheckAlliance(); });
    RegEventHandler<CEvent::AllianceUpdate>([this](const EventSender&, const CEvent::AllianceUpdate& e) {
        using E = CEvent::AllianceUpdate::eType;
        // CheckAlliance returns at once while another alliance is on view, so a join has to lift
        // that flag first to bring the player to the new alliance.
        if (e.type == E::Join) {
            _isShowOtherAlliance = false;
        }
        if (e.type == E::Create || e.type == E::Exit || e.type == E::Join) {
            CheckAlliance();
        }
    });
    RegEventHandler<CEvent::AllianceInfoError>([this](const EventSender&, const CEvent::AllianceInfoError&) {
        UIPopupTips::Show(Localization::GetText("union_destroy_hint"));
        Dispose();
    });
    // The membership that CheckAlliance later compares with, to tell joining and leaving from an
    // ordinary base update.
    _isInAlliance = Player().IsInUnion();
    _openParam = ParamOf(uicontext);
    // A parameter from the opener is used as it came; only without one is the player's own built.
    // On failure InitOpenParam has already disposed the dialog, so nothing may be shown after it.
    if (!_openParam && !InitOpenParam()) {
        return;
    }
    ShowAlliance();
}

void UIAlliance::OnUIDisable() {
    // The handlers capture `this`, so they go with the disable; the next enable registers them
    // again.
    CEventManager::UnregEventHandler(this);
    _openParam = nullptr;
}

void UIAlliance::Dispose(bool disposing) {
    (void)disposing;
    // A part that was never bound is still null and is skipped.
    if (_allianceStart) {
        _allianceStart->Dispose();
    }
    if (_allianceInfo) {
        _allianceInfo->Dispose();
    }
}

// Fills the existing parameter in place, or a new one. The manager's record comes first, and the
// player's own data stands in until that record is there. For a player in no alliance nothing is
// written and the result is still true, which leads ShowAlliance to the start panel.
bool UIAlliance::InitOpenParam() {
    if (!_openParam) {
        _openParam = std::make_shared<UIAllianceOpenParam>();
    }
    if (Player().IsInUnion()) {
        AllianceMgr* mgr = AllianceMgr::Instance();
        if (const std::shared_ptr<CJsonAllianceBase> base = mgr->GetAllianceBaseInfo()) {
            _openParam->allianceID = mgr->GetAllianceID();
            _openParam->allianceName = base->name;
        } else {
            _openParam->allianceID = Player().UnionId();
            _openParam->allianceName = Player().UnionName();
        }
        if (_openParam->allianceID == 0) {
            DebugLogger::LogError("[Union]union data error");
            Dispose();
            return false;
        }
    }
    return true;
}

void UIAlliance::ShowAlliance() {
    const int64_t shown = _openParam ? _openParam->allianceID : 0;
    // An id below 1 means no particular alliance. With own id 7, a shown 9 is another alliance,
    // while 7 and 0 are not. A player in no alliance who is shown 9 gets the information panel
    // too.
    _isShowOtherAlliance = shown >= 1 && shown != Player().UnionId();
    const bool info = Player().IsInUnion() || _isShowOtherAlliance;
    SetShown(_allianceStart, !info);
    SetShown(_allianceInfo, info);
    if (info) {
        if (_allianceInfo) {
            _allianceInfo->Show(_openParam);
        }
    } else if (_allianceStart) {
        _allianceStart->Show();
    }
}

void UIAlliance::ShowAllianceWithData(const UIAllianceOpenParam& param) {
    // A new object rather than a change to the old one, which the information panel may share.
    _openParam = std::make_shared<UIAllianceOpenParam>(param);
    ShowAlliance();
    // ShowAlliance leaves this button alone, so it is shown here, even when `param` names the
    // player's own alliance.
    SetShown(_btnReturn, true);
}

void UIAlliance::OnReturnClick() {
    _isShowOtherAlliance = false;
    SetShown(_btnReturn, false);
    if (_openParam) {
        // InitOpenParam writes nothing for a player in no alliance, so without this the other
        // alliance's data would stay in the parameter.
        _openParam->Clear();
    }
    if (!InitOpenParam()) {
        return;
    }
    ShowAlliance();
}

// Acts only on a change against `_isInAlliance`: in to out closes the dialog, out to in switches
// to the new alliance, and no change does nothing.
void UIAlliance::CheckAlliance() {
    // `_isInAlliance` keeps its old value here, so a change missed while another alliance is shown
    // is still found by a check after the return.
    if (_isShowOtherAlliance) {
        return;
    }
    const bool inUnion = Player().IsInUnion();
    if (!inUnion && _isInAlliance) {
        Dispose();
        return;
    }
    if (inUnion == _isInAlliance) {
        return;
    }
    _isShowOtherAlliance = false;
    SetShown(_btnReturn, false);
    AllianceMgr* mgr = AllianceMgr::Instance();
    if (const std::shared_ptr<CJsonAllianceBase> base = mgr->GetAllianceBaseInfo(); base && _openParam) {
        _openParam->allianceID = mgr->GetAllianceID();
        _openParam->allianceName = base->name;
        // Recorded only once the alliance's record is there. Until then the change stays open, and
        // the next base update or alliance event tries again.
        _isInAlliance = inUnion;
        ShowAlliance();
    }
}

}  // namespace wendle
