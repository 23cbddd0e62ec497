// The alliance-war hub's panel of the stage before the battle.
#include "alliance/ui/war/UIAllianceWarStageBattlePrepareCom.h"

#include "alliance/AllianceWarMgr.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/UILink.h"

namespace wendle {

void UIAllianceWarStageBattlePrepareCom::OnAwake() {
    if (_uiLink) {
        _uiLink->AddClickEvent("btnMember", UILink::ClickHandler([] { Open("UIAllianceWarPlayer"); }));
        _uiLink->AddClickEvent("btnPrepare", UILink::ClickHandler([this] { GoDefenceEditor(); }));
    }
}

void UIAllianceWarStageBattlePrepareCom::RegisterEvent() {
    CEventManager::RegEventHandler<CEvent::AllianceWarTargetUnion>(
        this, [this](const EventSender&, const CEvent::AllianceWarTargetUnion&) {
            ShowSelfCard();
            ShowTargetCard();
        });
}

void UIAllianceWarStageBattlePrepareCom::OnShow() {
    ShowHeader();
    ShowSelfCard();
    ShowTargetCard();
    ShowCycle();
    if (_uiLink) {
        _uiLink->SetVisible("btnPrepare", _allianceWarMgr->IsJoin());
    }
    _allianceWarMgr->ReqTargetUnion();
}

}  // namespace wendle
