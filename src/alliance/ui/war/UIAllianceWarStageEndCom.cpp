// The alliance-war hub's panel of the end of a campaign cycle.
#include "alliance/ui/war/UIAllianceWarStageEndCom.h"

#include <memory>

#include "alliance/AllianceMgr.h"
#include "alliance/AllianceWarMgr.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

// Shows how a campaign cycle ended, in two phases. OnShow draws the parts that need no answer,
// hides the result widgets and sends two requests; the event handlers then fill in the rest.
// OnCampaignStats chooses between the waiting and the result group and sets the win marks, while a
// target-union event redraws just the rival's card.
const BindTable<UIAllianceWarStageEndCom>& UIAllianceWarStageEndCom::Bindings() {
    static const BindTable<UIAllianceWarStageEndCom> table = [] {
        using P = UIAllianceWarStageEndCom;
        return BindTable<P>{HeaderRow(),
                            SelfCardRow(),
                            TargetCardRow(),
                            Bind::Image("imgSelfEnd", &P::_imgSelfEnd),
                            Bind::Image("imgTargetEnd", &P::_imgTargetEnd),
                            CycleRow(),
                            Bind::Object("goWait", &P::_goWait),
                            Bind::Object("goInfo", &P::_goInfo),
                            MemberRow(),
                            Bind::OnClick("btnPrepare", &P::OnClickPrepare)};
    }();
    return table;
}

std::vector<eng::WidgetRow> UIAllianceWarStageEndCom::Widgets(const std::string& path) {
    return PanelRows(path, eng::SimpleTypeName<UIAllianceWarStageEndCom>(), WidgetRows(Bindings()));
}

void UIAllianceWarStageEndCom::OnAwake() {
    if (_uiLink) {
        BindWidgets(Bindings(), *this, *_uiLink);
    }
}

void UIAllianceWarStageEndCom::RegisterEvent() {
    CEventManager::RegEventHandler<CEvent::AllianceWarTargetUnion>(
        this, [this](const EventSender&, const CEvent::AllianceWarTargetUnion&) { ShowTargetCard(); });
    CEventManager::RegEventHandler<CEvent::AllianceWarCampaignStats>(
        this, [this](const EventSender&, const CEvent::AllianceWarCampaignStats& e) { OnCampaignStats(e); });
    CEventManager::RegEventHandler<CEvent::AllianceWarMap>(
        this, [this](const EventSender&, const CEvent::AllianceWarMap&) {
            // A map event triggers a new stats request, with the cycle read at that moment and not
            // the one used by OnShow.
            _allianceWarMgr->ReqCampaignStats(_allianceWarMgr->Cycle());
        });
}

void UIAllianceWarStageEndCom::OnShow() {
    ShowHeader();
    ShowSelfCard();
    ShowCycle();
    // Both groups and both marks start hidden, so a result from an earlier show cannot be seen
    // while the new answer is pending.
    for (const eng::Ref<eng::SceneObject>* widget : {&_imgSelfEnd, &_imgTargetEnd, &_goWait, &_goInfo}) {
        widget_show::SetShown(*widget, false);
    }
    _allianceWarMgr->ReqTargetUnion();
    _allianceWarMgr->ReqCampaignStats(_allianceWarMgr->Cycle());
}

void UIAllianceWarStageEndCom::OnCampaignStats(const CEvent::AllianceWarCampaignStats& e) {
    widget_show::SetShown(_goWait, e.uncertain);
    widget_show::SetShown(_goInfo, !e.uncertain);
    // An uncertain result leaves goWait visible and stops here, before any win mark or the rival's
    // card is touched.
    if (e.uncertain) {
        return;
    }
    const int64_t own = AllianceMgr::Instance()->GetAllianceID();
    std::shared_ptr<CJsonAllianceCampaignResult> self;
    std::shared_ptr<CJsonAllianceCampaignResult> target;
    if (e.campaignResult) {
        for (const auto& result : *e.campaignResult) {
            if (!result) {
                // The conditional picks which variable is assigned. With own id 7, results for 7
                // and 9 put the first in self and the second in target; a further result with
                // another id would replace the one for 9.
                continue;
            }
            (result->unionId == own ? self : target) = result;
        }
    }
    // A side without a result keeps its mark as it was, which after OnShow means hidden.
    if (self) {
        widget_show::SetShown(_imgSelfEnd, self->win);
    }
    if (target) {
        widget_show::SetShown(_imgTargetEnd, target->win);
    }
    ShowTargetCard();
}

}  // namespace wendle
