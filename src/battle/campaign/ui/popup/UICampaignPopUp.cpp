// A campaign's daily invitation.
#include "battle/campaign/ui/popup/UICampaignPopUp.h"

#include <string>
#include <utility>

#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignMgr.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/CEventManager.h"
#include "guide/FunctionMgr.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

// The dialog's widgets, each named once: the mask and close button (both close it), the title, description and the
// go button.
const BindTable<UICampaignPopUp>& UICampaignPopUp::Bindings() {
    static const BindTable<UICampaignPopUp> table = [] {
        using U = UICampaignPopUp;
        return BindTable<U>{
            Bind::OnClick<CGameUI>(eng::WidgetRow{"imgMask", eng::WidgetKind::Img, {}}, &CGameUI::Dispose),
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Text("txtDesc", &U::_txtDesc),
            Bind::OnClick("btnGo", &U::OnClickGo),
            Bind::OnClick<CGameUI>("btnClose", &CGameUI::Dispose),
        };
    }();
    return table;
}

void UICampaignPopUp::RegisterClass() {
    DialogRegistry::RegisterBound<UICampaignPopUp, CGameUI>(kResKey, true, Bindings());
}

void UICampaignPopUp::Awake() {
    SingleInstanceUI<UICampaignPopUp>::Awake();
    _uiLink = GameObject().GetComponent<UILink>();
}

void UICampaignPopUp::OnUIEnable() {
    if (const auto* id = Payload<int32_t>()) {
        _campaignID = *id;
        ShowContent();
    }
}

void UICampaignPopUp::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UICampaignPopUp::ShowContent() {
    _campaignData = CampaignMgr::Instance()->GetCampaignData(_campaignID);
    if (!_campaignData) {
        Dispose();
        return;
    }
    widget_show::SetText(_txtTitle.get(), _campaignData->Name());
    widget_show::SetText(_txtDesc.get(), _campaignData->StageInfo());
}

void UICampaignPopUp::OnClickGo() {
    const int32_t funcID = CampaignMgr::Instance()->GetCampaignFuncID(_campaignID);
    Dispose();
    FunctionMgr::Instance()->JumpFunc(funcID);
}

eng::Routine UICampaignPopUp::ShowFace(int32_t campaignID) {
    CUIManager* mgr = CUIManager::Current();
    if (!mgr) {
        co_return;
    }
    mgr->OpenUI(kName, std::make_shared<UIContex>(campaignID), true);
    // An open that ends without a pop-up (it failed, or the campaign is unknown and it disposed itself) ends the
    // wait too: waiting for an instance that never comes would hold back every later daily pop-up.
    eng::Until settled{[] {
        CUIManager* m = CUIManager::Current();
        return Instance() != nullptr || !m || !m->IsLoading(kName);
    }};
    co_await std::move(settled);
    co_await eng::NextFrame{};
}

}  // namespace wendle
