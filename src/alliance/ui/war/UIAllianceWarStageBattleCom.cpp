// The alliance-war hub's panel of the battle stage.
#include "alliance/ui/war/UIAllianceWarStageBattleCom.h"

#include "alliance/AllianceWarMgr.h"
#include "engine/core/TypeName.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

// Binds and fills the battle-stage panel from one table, which serves twice: Widgets turns it into
// layout rows and OnAwake binds it to the live widgets, so both sides use the same names. OnShow
// draws the header, both cards and the cycle at once, then requests the target union. When
// AllianceWarTargetUnion arrives, the two cards are drawn again.
const BindTable<UIAllianceWarStageBattleCom>& UIAllianceWarStageBattleCom::Bindings() {
    static const BindTable<UIAllianceWarStageBattleCom> table = [] {
        using P = UIAllianceWarStageBattleCom;
        return BindTable<P>{HeaderRow(), SelfCardRow(), TargetCardRow(),
                            CycleRow(),  MemberRow(),   Bind::OnClick("btnBattle", &P::ShowBattleMap)};
    }();
    return table;
}

std::vector<eng::WidgetRow> UIAllianceWarStageBattleCom::Widgets(const std::string& path) {
    return PanelRows(path, eng::SimpleTypeName<UIAllianceWarStageBattleCom>(), WidgetRows(Bindings()));
}

void UIAllianceWarStageBattleCom::OnAwake() {
    if (_uiLink) {
        BindWidgets(Bindings(), *this, *_uiLink);
    }
}

// The event's payload is not read; it only signals that the cards need another draw. The header
// and the cycle stay as OnShow left them.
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
