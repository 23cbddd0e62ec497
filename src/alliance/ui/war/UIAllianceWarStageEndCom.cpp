// The alliance-war hub's panel of the end of a campaign cycle.
#include "alliance/ui/war/UIAllianceWarStageEndCom.h"

#include <memory>

#include "alliance/AllianceMgr.h"
#include "alliance/AllianceWarMgr.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/common/widgets/UILink.h"

namespace wendle {

void UIAllianceWarStageEndCom::OnAwake() {
    if (_uiLink) {
        _uiLink->AddClickEvent("btnMember", UILink::ClickHandler([] { Open("UIAllianceWarPlayer"); }));
        _uiLink->AddClickEvent("btnPrepare", UILink::ClickHandler([this] { GoDefenceEditor(); }));
    }
}

void UIAllianceWarStageEndCom::RegisterEvent() {
    CEventManager::RegEventHandler<CEvent::AllianceWarTargetUnion>(
        this, [this](const EventSender&, const CEvent::AllianceWarTargetUnion&) { ShowTargetCard(); });
    CEventManager::RegEventHandler<CEvent::AllianceWarCampaignStats>(
        this, [this](const EventSender&, const CEvent::AllianceWarCampaignStats& e) { OnCampaignStats(e); });
    CEventManager::RegEventHandler<CEvent::AllianceWarMap>(
        this, [this](const EventSender&, const CEvent::AllianceWarMap&) {
            _allianceWarMgr->ReqCampaignStats(_allianceWarMgr->Cycle());
        });
}

void UIAllianceWarStageEndCom::OnShow() {
    ShowHeader();
    ShowSelfCard();
    ShowCycle();
    if (_uiLink) {
        for (const char* name : {"imgSelfEnd", "imgTargetEnd", "goWait", "goInfo"}) {
            _uiLink->SetVisible(name, false);
        }
    }
    _allianceWarMgr->ReqTargetUnion();
    _allianceWarMgr->ReqCampaignStats(_allianceWarMgr->Cycle());
}

void UIAllianceWarStageEndCom::OnCampaignStats(const CEvent::AllianceWarCampaignStats& e) {
    if (!_uiLink) {
        return;
    }
    _uiLink->SetVisible("goWait", e.uncertain);
    _uiLink->SetVisible("goInfo", !e.uncertain);
    if (e.uncertain) {
        return;
    }
    const int64_t own = AllianceMgr::Instance()->GetAllianceID();
    std::shared_ptr<CJsonAllianceCampaignResult> self;
    std::shared_ptr<CJsonAllianceCampaignResult> target;
    if (e.campaignResult) {
        for (const auto& result : *e.campaignResult) {
            if (!result) {
                continue;
            }
            (result->unionId == own ? self : target) = result;
        }
    }
    if (self) {
        _uiLink->SetVisible("imgSelfEnd", self->win);
    }
    if (target) {
        _uiLink->SetVisible("imgTargetEnd", target->win);
    }
    ShowTargetCard();
}

}  // namespace wendle
