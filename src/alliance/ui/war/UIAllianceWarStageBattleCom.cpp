// The alliance-war hub's panel of the battle stage.
#include "alliance/ui/war/UIAllianceWarStageBattleCom.h"

#include "alliance/AllianceWarMgr.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/UILink.h"

namespace wendle {

void UIAllianceWarStageBattleCom::OnAwake() {
    if (_uiLink) {
        _uiLink->AddClickEvent("btnMember", UILink::ClickHandler([] { Open("UIAllianceWarPlayer"); }));
        _uiLink->AddClickEvent("btnBattle", UILink::ClickHandler([this] { ShowBattleMap(); }));
    }
}

void UIAllianceWarStageBattleCom::RegisterEvent() {
    CEventManager::RegEventHandler<CEvent::AllianceWarTargetUnion>(
        this, [this](const EventSender&, const CEvent::AllianceWarTargetUnion&) {
            ShowSelfCard();
            ShowTargetCard();
        });
}

void UIAllianceWarStageBattleCom::OnShow() {
    ShowHeader();
    ShowSelfCard();
    ShowTargetCard();
    ShowCycle();
    _allianceWarMgr->ReqTargetUnion();
}

void UIAllianceWarStageBattleCom::ShowBattleMap() { Open("UIAllianceWarBattle"); }

}  // namespace wendle
