// The alliance war's home screen: its panels by stage, the stage events, the auto-show and the leader's check.
#include "alliance/ui/war/UIAllianceWar.h"

#include <any>
#include <memory>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "alliance/AllianceWarMgr.h"
#include "alliance/ui/war/AllianceWarStageCom.h"
#include "alliance/ui/war/UIAllianceWarStageActivityEndCom.h"
#include "alliance/ui/war/UIAllianceWarStageBattleCom.h"
#include "alliance/ui/war/UIAllianceWarStageBattlePrepareCom.h"
#include "alliance/ui/war/UIAllianceWarStageEndCom.h"
#include "alliance/ui/war/UIAllianceWarStageJoinCom.h"
#include "alliance/ui/war/UIAllianceWarStageMatchCom.h"
#include "alliance/ui/war/UIAllianceWarStagePrepareCom.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "player/RedDotMgr.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

constexpr int16_t kLeaderRank = 5;

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship([](eng::UiTypeTable& table) {
        table.Register<UIAllianceWarStageJoinCom>("UIAllianceWarStageJoinCom");
        table.Register<UIAllianceWarStageMatchCom>("UIAllianceWarStageMatchCom");
        table.Register<UIAllianceWarStageBattlePrepareCom>("UIAllianceWarStageBattlePrepareCom");
        table.Register<UIAllianceWarStageBattleCom>("UIAllianceWarStageBattleCom");
        table.Register<UIAllianceWarStageEndCom>("UIAllianceWarStageEndCom");
        table.Register<UIAllianceWarStageActivityEndCom>("UIAllianceWarStageActivityEndCom");
    });
    return true;
}();

/// The rows of one stage panel: its binder and its widgets, by name (the kind from the name's prefix, the cards and
/// the header by their type).
void AddPanel(std::vector<eng::WidgetRow>& w, const std::string& path, const char* type,
              const std::vector<std::string>& names) {
    w.push_back(UILink::NestedRow(path, names, {type}));
    for (const std::string& name : names) {
        const std::string at = path + "/" + name;
        if (name == "goStageInfo") {
            w.push_back({at, eng::WidgetKind::Registered, "UIAllianceWarStageInfoCom"});
        } else if (name == "goSelf" || name == "goTarget") {
            w.push_back({at, eng::WidgetKind::Registered, "UIAllianceWarInfoCom"});
        } else if (name == "goLogItem") {
            eng::WidgetRow row{at, eng::WidgetKind::Registered, "UIAllianceWarUnoionLogItem"};
            row.inactive = true;
            w.push_back(std::move(row));
        } else if (name == "goContent") {
            w.push_back({at, eng::WidgetKind::Registered, "VerticalLayoutGroup"});
        } else {
            w.push_back({at, eng::WidgetKindOf(name), {}});
        }
    }
}

/// The rows of the sign-up panel: its lines and tools, the roster's row template with its state groups, and the own
/// row whose widgets are its layout fields.
void AddPreparePanel(std::vector<eng::WidgetRow>& w) {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    const std::string at = "goPrepare";
    w.push_back(
        UILink::NestedRow(at,
                          {"goStageInfo", "txtJoinTip", "txtApplyTip", "txtLockTip", "btnLock", "btnChange",
                           "goPlayerTemp", "goPlayerContent", "goPlayerList", "goPlayerSelf", "goFail", "goInfo"},
                          {"UIAllianceWarStagePrepareCom"}));
    w.push_back({at + "/goStageInfo", K::Registered, "UIAllianceWarStageInfoCom"});
    for (const char* name : {"txtJoinTip", "txtApplyTip", "txtLockTip", "btnLock", "btnChange", "goFail", "goInfo"}) {
        w.push_back({at + "/" + name, eng::WidgetKindOf(name), {}});
    }
    w.push_back({at + "/goPlayerList", K::Registered, "ScrollViewEx"});
    w.push_back({at + "/goPlayerContent", K::Go, {}});
    const std::vector<std::string> row = {"txtUserLv",
                                          "txtUserName",
                                          "txtScore",
                                          "goJoin/btnJoin",
                                          "goJoin/btnJoinCancel",
                                          "goApply/btnApplyWish",
                                          "goApply/btnApplyConfirm",
                                          "goApply/btnApplyCancel",
                                          "goNone/btnNoneConfirm",
                                          "goNone/btnNoneApply"};
    const std::string temp = at + "/goPlayerTemp";
    w.push_back(UILink::NestedRow(temp, row, {"UIAllianceWarPlayerListItem"}, true));
    for (const char* group : {"goJoin", "goApply", "goNone"}) {
        w.push_back({temp + "/" + group, K::Go, {}});
    }
    for (eng::WidgetRow& s : eng::WidgetTable(temp, row)) {
        w.push_back(std::move(s));
    }
    const std::string self = at + "/goPlayerSelf";
    eng::WidgetRow selfCom{self, K::Registered, "UIAllianceWarPlayerSelfCom"};
    selfCom.values = {
        {"_txtLv", V::String(self + "/txtUserLv")},           {"_txtName", V::String(self + "/txtUserName")},
        {"_txtScore", V::String(self + "/txtScore")},         {"_btnJoin", V::String(self + "/goJoin/btnJoin")},
        {"_btnApply", V::String(self + "/goApply/btnApply")}, {"_btnNone", V::String(self + "/goNone/btnNone")}};
    w.push_back(std::move(selfCom));
    for (const char* name : {"txtUserLv", "txtUserName", "txtScore", "goJoin", "goApply", "goNone"}) {
        w.push_back({self + "/" + name, eng::WidgetKindOf(name), {}});
    }
    for (const char* name : {"goJoin/btnJoin", "goApply/btnApply", "goNone/btnNone"}) {
        w.push_back({self + "/" + name, K::Btn, {}});
    }
}

}  // namespace

void UIAllianceWar::RegisterClass() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> w = {{"btnClose", K::Btn, {}}, {"btnReturn", K::Btn, {}}, {"imgMask", K::Img, {}}};
    AddPanel(w, "goJoin", "UIAllianceWarStageJoinCom", {"goStageInfo"});
    AddPreparePanel(w);
    AddPanel(w, "goMatch", "UIAllianceWarStageMatchCom", {"goStageInfo", "goSelf", "txtCycle", "btnMember"});
    AddPanel(w, "goBattlePrepare", "UIAllianceWarStageBattlePrepareCom",
             {"goStageInfo", "goSelf", "goTarget", "txtCycle", "btnMember", "btnPrepare"});
    AddPanel(w, "goBattle", "UIAllianceWarStageBattleCom",
             {"goStageInfo", "goSelf", "goTarget", "txtCycle", "btnMember", "btnBattle"});
    AddPanel(w, "goEnd", "UIAllianceWarStageEndCom",
             {"goStageInfo", "goSelf", "goTarget", "imgSelfEnd", "imgTargetEnd", "txtCycle", "goWait", "goInfo",
              "btnMember", "btnPrepare"});
    AddPanel(w, "goActivityEnd", "UIAllianceWarStageActivityEndCom",
             {"goStageInfo", "goSelf", "goLogItem", "goContent", "btnBattleLog", "btnReward", "btnMember"});
    DialogRegistry::Register<UIAllianceWar, CGameUI>(kResKey, true, std::move(w));
}

void UIAllianceWar::Awake() {
    SingleInstanceUI::Awake();
    _uiLink = GameObject().GetComponent<UILink>();
    if (!_uiLink) {
        return;
    }
    _stageInfo[EAllianceWarState::Join] = _uiLink->Get<UIAllianceWarStageJoinCom>("goJoin");
    _stageInfo[EAllianceWarState::Prepare] = _uiLink->Get<UIAllianceWarStagePrepareCom>("goPrepare");
    _stageInfo[EAllianceWarState::Match] = _uiLink->Get<UIAllianceWarStageMatchCom>("goMatch");
    _stageInfo[EAllianceWarState::BattlePrepare] = _uiLink->Get<UIAllianceWarStageBattlePrepareCom>("goBattlePrepare");
    _stageInfo[EAllianceWarState::Battle] = _uiLink->Get<UIAllianceWarStageBattleCom>("goBattle");
    _stageInfo[EAllianceWarState::End] = _uiLink->Get<UIAllianceWarStageEndCom>("goEnd");
    _stageInfo[EAllianceWarState::ActivityEnd] = _uiLink->Get<UIAllianceWarStageActivityEndCom>("goActivityEnd");
    for (auto it = _stageInfo.begin(); it != _stageInfo.end();) {
        it = it->second ? std::next(it) : _stageInfo.erase(it);
    }
    _uiLink->AddClickEvent("btnClose", UILink::ClickHandler([this] { CloseAbsolute(); }));
    _uiLink->AddClickEvent("btnReturn", UILink::ClickHandler([this] { Dispose(); }));
    _uiLink->AddClickEvent("imgMask", UILink::ClickHandler([this] { Dispose(); }));
    for (const auto& [state, panel] : _stageInfo) {
        panel->GameObject().SetActive(false);
    }
}

AllianceWarStageCom* UIAllianceWar::StagePanel(EAllianceWarState state) const {
    const auto it = _stageInfo.find(state);
    return it == _stageInfo.end() ? nullptr : it->second;
}

void UIAllianceWar::OnUIEnable() {
    _isAutoShowMap = false;
    if (uicontext && !uicontext->args.empty()) {
        if (const bool* flag = std::any_cast<bool>(&uicontext->args[0])) {
            _isAutoShowMap = *flag;
        }
        uicontext->args.clear();
    }
    RegEventHandler<CEvent::AllianceWarStateChange>(
        [this](const EventSender&, const CEvent::AllianceWarStateChange&) { ShowContent(); });
    _curShowCom = nullptr;
    _curState = EAllianceWarState::Close;
    _allianceWarMgr = AllianceWarMgr::Instance();
    if (_allianceWarMgr->AllianceWarState() < EAllianceWarState::Join) {
        Dispose();
        return;
    }
    RedDotMgr::Instance()->UpdateRedDotInfo(kWarFunc, AllianceWarMgr::kRedDotKey, 0);
    ShowContent();
    if (!disposed()) {
        CheckPermission();
    }
}

void UIAllianceWar::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    if (_curShowCom) {
        _curShowCom->Hide();
    }
}

void UIAllianceWar::ShowContent() {
    const EAllianceWarState state = AllianceWarMgr::Instance()->AllianceWarState();
    if (state < EAllianceWarState::Join) {
        Dispose();
        return;
    }
    AllianceWarStageCom* panel = StagePanel(state);
    if (!panel) {
        return;  // no panel for that stage: the one shown stays
    }
    if (state != _curState && _curShowCom) {
        _curShowCom->Hide();
    }
    _curState = state;
    _curShowCom = panel;
    _curShowCom->Show({});
    if (state == EAllianceWarState::Battle && _isAutoShowMap) {
        _isAutoShowMap = false;
        if (auto* battle = dynamic_cast<UIAllianceWarStageBattleCom*>(panel)) {
            battle->ShowBattleMap();
        }
    }
}

void UIAllianceWar::CheckPermission() {
    if (AllianceMgr::Instance()->GetMineAllianceRank() == kLeaderRank && AllianceWarMgr::Instance()->BattleNum() <= 0) {
        if (CUIManager* mgr = CUIManager::Current()) {
            mgr->OpenUI("UIAllianceWarChangePerson", nullptr, false);
        }
    }
}

}  // namespace wendle
