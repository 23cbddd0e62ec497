// The stage-change notice.
#include "battle/campaign/ui/stage/UICampaignStageChange.h"

#include <string>

#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/info/UICampaignStageInfo.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

// The dialog's widgets, each named once: the mask (a press closes the dialog), the title, description and the stage
// banner.
const BindTable<UICampaignStageChange>& UICampaignStageChange::Bindings() {
    // Announces the stage a campaign is at, with a title, a line of names and the stage banner.
    // The campaign id comes in as the dialog's payload; OnUIEnable stores it and calls
    // ShowContent, which fetches the campaign and fills the widgets bound here. It subscribes to
    // no events, so the content stays as it was when the dialog was enabled.
    static const BindTable<UICampaignStageChange> table = [] {
        using U = UICampaignStageChange;
        return BindTable<U>{
            Bind::OnClick<CGameUI>(eng::WidgetRow{"imgMask", eng::WidgetKind::Img, {}}, &CGameUI::Dispose),
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Text("txtDesc", &U::_txtDesc),
            Bind::Part("goStageInfo", &U::_goStageInfo),
        };
    }();
    return table;
}

void UICampaignStageChange::RegisterClass() {
    DialogRegistry::RegisterBound<UICampaignStageChange, CGameUI>(kResKey, true, Bindings());
}

void UICampaignStageChange::OnUIEnable() {
    CGameUI::OnUIEnable();
    // With no int32_t payload the stored id is kept and ShowContent is not called.
    if (const int32_t* id = Payload<int32_t>()) {
        _campaignID = *id;
        ShowContent();
    }
}

void UICampaignStageChange::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

void UICampaignStageChange::ShowContent() {
    _campaignData = CampaignMgr::Instance()->GetCampaignData(_campaignID);
    if (!_campaignData) {
        // Returning right after the dispose matters, as the lines below read through
        // _campaignData.
        Dispose();
        return;
    }
    widget_show::SetText(_txtTitle.get(), Localization::GetText("campaign_text_114", _campaignData->CurStage()));
    widget_show::SetText(_txtDesc.get(), _campaignData->Name() + "-" + _campaignData->StageName());
    if (UICampaignStageInfo* info = _goStageInfo.get()) {
        // The banner is given the id, not the data fetched above.
        info->Show(_campaignID);
    }
}

}  // namespace wendle
