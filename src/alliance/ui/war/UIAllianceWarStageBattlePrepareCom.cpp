// The alliance-war hub's panel of the stage before the battle.
#include "alliance/ui/war/UIAllianceWarStageBattlePrepareCom.h"

#include "alliance/AllianceWarMgr.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

// Binds and fills the panel shown before the battle, with one table behind both the layout rows
// and the live binding. Each show draws the header, the cards and the cycle, decides whether the
// prepare button is visible, and then requests the target union. The AllianceWarTargetUnion
// handler draws both cards again.
const BindTable<UIAllianceWarStageBattlePrepareCom>& UIAllianceWarStageBattlePrepareCom::Bindings() {
    static const BindTable<UIAllianceWarStageBattlePrepareCom> table = [] {
        using P = UIAllianceWarStageBattlePrepareCom;
        return BindTable<P>{HeaderRow(),     SelfCardRow(),
                            TargetCardRow(), CycleRow(),
                            MemberRow(),     Bind::Button("btnPrepare", &P::_btnPrepare, &P::OnClickPrepare)};
    }();
    return table;
}

std::vector<eng::WidgetRow> UIAllianceWarStageBattlePrepareCom::Widgets(const std::string& path) {
    return PanelRows(path, eng::SimpleTypeName<UIAllianceWarStageBattlePrepareCom>(), WidgetRows(Bindings()));
}

void UIAllianceWarStageBattlePrepareCom::OnAwake() {
    // Without a link nothing is bound, and _btnPrepare stays an empty reference.
    if (_uiLink) {
        BindWidgets(Bindings(), *this, *_uiLink);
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
    // The button depends on IsJoin() at the moment of the show. The target-union handler does not
    // repeat this check, so a change in joining shows up at the next OnShow.
    widget_show::SetShown(_btnPrepare, _allianceWarMgr->IsJoin());
    _allianceWarMgr->ReqTargetUnion();
}

}  // namespace wendle
