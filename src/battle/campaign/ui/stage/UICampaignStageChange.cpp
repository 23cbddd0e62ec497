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
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

std::vector<eng::WidgetRow> UICampaignStageChange::Widgets() {
    using K = eng::WidgetKind;
    return {{"imgMask", K::Img, {}},
            {"txtTitle", K::Txt, {}},
            {"txtDesc", K::Txt, {}},
            {"goStageInfo", K::Registered, "UICampaignStageInfo"}};
}

void UICampaignStageChange::RegisterClass() {
    DialogRegistry::Register<UICampaignStageChange, CGameUI>(kResKey, true, Widgets());
}

void UICampaignStageChange::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _txtTitle = link->Get<eng::Text>("txtTitle");
    _txtDesc = link->Get<eng::Text>("txtDesc");
    _goStageInfo = link->Get<UICampaignStageInfo>("goStageInfo");
    link->AddClickEvent("imgMask", [this] { Dispose(); });
}

void UICampaignStageChange::OnUIEnable() {
    CGameUI::OnUIEnable();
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
        Dispose();
        return;
    }
    widget_show::SetText(_txtTitle.get(), Localization::GetText("campaign_text_114", _campaignData->CurStage()));
    widget_show::SetText(_txtDesc.get(), _campaignData->Name() + "-" + _campaignData->StageName());
    if (UICampaignStageInfo* info = _goStageInfo.get()) {
        info->Show(_campaignID);
    }
}

}  // namespace wendle
