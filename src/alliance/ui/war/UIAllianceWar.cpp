// The alliance war's home screen: its panels by stage, the stage events, the auto-show and the leader's check.
#include "alliance/ui/war/UIAllianceWar.h"

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

// Shows one panel at a time for the stage the war manager reports. Awake files the bound panels by
// stage and hides them; each opening then resets the shown panel and state, and ShowContent swaps
// panels from there on, once directly and again on every stage event. A stage below Join disposes
// the dialog, both on opening and on a later event. The auto-show flag comes in with the opening
// context and waits until the Battle panel is shown. This constant is the alliance rank
// CheckPermission compares with.
constexpr int16_t kLeaderRank = 5;

// The stages' panels.
constexpr const char* kJoin = "goJoin";
constexpr const char* kPrepare = "goPrepare";
constexpr const char* kMatch = "goMatch";
constexpr const char* kBattlePrepare = "goBattlePrepare";
constexpr const char* kBattle = "goBattle";
constexpr const char* kEnd = "goEnd";
constexpr const char* kActivityEnd = "goActivityEnd";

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

}  // namespace

// The dialog's widgets, each named once: the close and return buttons, the mask, and each stage's panel.
const BindTable<UIAllianceWar>& UIAllianceWar::Bindings() {
    static const BindTable<UIAllianceWar> table = [] {
        using D = UIAllianceWar;
        // Each panel is found by its own widget link; the stage's component beside it fills the member.
        const auto stage = [](const char* path, auto member) {
            return Bind::Widget(eng::WidgetRow{path, eng::WidgetKind::Registered, "UILink"}, member);
        };
        return BindTable<D>{
            Bind::OnClick("btnClose", &D::OnClickClose),
            Bind::OnClick("btnReturn", &D::OnClickReturn),
            Bind::OnClick("imgMask", &D::OnClickReturn),
            stage(kJoin, &D::_joinCom),
            stage(kPrepare, &D::_prepareCom),
            stage(kMatch, &D::_matchCom),
            stage(kBattlePrepare, &D::_battlePrepareCom),
            stage(kBattle, &D::_battleCom),
            stage(kEnd, &D::_endCom),
            stage(kActivityEnd, &D::_activityEndCom),
        };
    }();
    return table;
}

// How the widgets are laid out: each stage's panel brings its own widgets.
const LayoutHintTable& UIAllianceWar::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable t;
        // The same path constant serves the binding, the panel's own widget rows and the hints, so
        // a renamed panel needs changing in one place only.
        Append(t, PartHints(UIAllianceWarStageJoinCom::Widgets(kJoin), kJoin));
        Append(t, PartHints(UIAllianceWarStagePrepareCom::Widgets(kPrepare), kPrepare));
        Append(t, PartHints(UIAllianceWarStageMatchCom::Widgets(kMatch), kMatch));
        Append(t, PartHints(UIAllianceWarStageBattlePrepareCom::Widgets(kBattlePrepare), kBattlePrepare));
        Append(t, PartHints(UIAllianceWarStageBattleCom::Widgets(kBattle), kBattle));
        Append(t, PartHints(UIAllianceWarStageEndCom::Widgets(kEnd), kEnd));
        Append(t, PartHints(UIAllianceWarStageActivityEndCom::Widgets(kActivityEnd), kActivityEnd));
        return t;
    }();
    return hints;
}

void UIAllianceWar::RegisterClass() {
    RegisterBoundWithHints<UIAllianceWar, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIAllianceWar::Awake() {
    // The base runs first, because the panel members are read right below and have to be filled by
    // then.
    SingleInstanceUI::Awake();
    const std::pair<EAllianceWarState, AllianceWarStageCom*> panels[] = {
        {EAllianceWarState::Join, _joinCom},
        {EAllianceWarState::Prepare, _prepareCom},
        {EAllianceWarState::Match, _matchCom},
        {EAllianceWarState::BattlePrepare, _battlePrepareCom},
        {EAllianceWarState::Battle, _battleCom},
        {EAllianceWarState::End, _endCom},
        {EAllianceWarState::ActivityEnd, _activityEndCom},
    };
    for (const auto& [state, panel] : panels) {
        // A panel that was not bound gets no entry, so StagePanel returns null for its stage and
        // ShowContent leaves the current panel alone.
        if (panel) {
            _stageInfo[state] = panel;
            // All panels start hidden, since ShowContent hides only the one it showed before and
            // would never reach the others.
            panel->GameObject().SetActive(false);
        }
    }
}

AllianceWarStageCom* UIAllianceWar::StagePanel(EAllianceWarState state) const {
    const auto it = _stageInfo.find(state);
    return it == _stageInfo.end() ? nullptr : it->second;
}

void UIAllianceWar::OnUIEnable() {
    // Cleared first, so a flag from an earlier showing does not survive an opening without
    // arguments.
    _isAutoShowMap = false;
    if (uicontext && !uicontext->args.empty()) {
        // The pointer form of any_cast gives null for another type where the reference form would
        // throw, so an unexpected argument just leaves the flag false.
        if (const bool* flag = std::any_cast<bool>(&uicontext->args[0])) {
            _isAutoShowMap = *flag;
        }
        // The argument is used up here; enabling the dialog again with the same context does not
        // open the battle map a second time.
        uicontext->args.clear();
    }
    // The handler captures this, so OnUIDisable has to unregister it before the dialog can go
    // away.
    RegEventHandler<CEvent::AllianceWarStateChange>(
        [this](const EventSender&, const CEvent::AllianceWarStateChange&) { ShowContent(); });
    // OnUIDisable hides the panel but keeps the pointer. Resetting it together with the state
    // makes the first ShowContent treat no panel as outgoing.
    _curShowCom = nullptr;
    _curState = EAllianceWarState::Close;
    _allianceWarMgr = AllianceWarMgr::Instance();
    // Relies on the order of the enum: values below Join lie outside the war. Returning here also
    // leaves the red dot untouched.
    if (_allianceWarMgr->AllianceWarState() < EAllianceWarState::Join) {
        Dispose();
        return;
    }
    RedDotMgr::Instance()->UpdateRedDotInfo(kWarFunc, AllianceWarMgr::kRedDotKey, 0);
    ShowContent();
    // ShowContent may have disposed the dialog, and the leader's prompt must not open over a
    // screen that is closing.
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
    // The stage is read from the manager on each call, not from the event, so repeated or late
    // events still lead to the current stage.
    const EAllianceWarState state = AllianceWarMgr::Instance()->AllianceWarState();
    if (state < EAllianceWarState::Join) {
        Dispose();
        return;
    }
    AllianceWarStageCom* panel = StagePanel(state);
    if (!panel) {
        return;  // no panel for that stage: the one shown stays
    }
    // Going from Match to BattlePrepare hides the Match panel first. A second event within the
    // same stage skips the hide and only calls Show again, which refreshes the panel in place.
    if (state != _curState && _curShowCom) {
        _curShowCom->Hide();
    }
    _curState = state;
    _curShowCom = panel;
    _curShowCom->Show({});
    if (state == EAllianceWarState::Battle && _isAutoShowMap) {
        // Dropped before the map opens, so it works once and later Battle events do not reopen the
        // map. If the dialog opened in an earlier stage, the flag is still set when Battle
        // arrives.
        _isAutoShowMap = false;
        if (auto* battle = dynamic_cast<UIAllianceWarStageBattleCom*>(panel)) {
            battle->ShowBattleMap();
        }
    }
}

void UIAllianceWar::CheckPermission() {
    // Both conditions must hold: rank 5 with 0 fighters set opens the prompt, while rank 4, or
    // rank 5 with 10 fighters, does not.
    if (AllianceMgr::Instance()->GetMineAllianceRank() == kLeaderRank && AllianceWarMgr::Instance()->BattleNum() <= 0) {
        if (CUIManager* mgr = CUIManager::Current()) {
            mgr->OpenUI("UIAllianceWarChangePerson", nullptr, false);
        }
    }
}

}  // namespace wendle
