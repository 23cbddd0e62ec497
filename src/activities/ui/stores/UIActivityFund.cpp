// The fund dialog: its widgets, its buttons and its showing.
#include "activities/ui/stores/UIActivityFund.h"

#include <any>

#include "activities/ActivityFundMgr.h"
#include "activities/ui/stores/FundWidgets.h"
#include "activities/ui/stores/UIFundMissionItem.h"
#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

void UIActivityFund::RegisterClass() {
    (void)UIFundMissionItem::Shipped();
    DialogRegistry::Register<UIActivityFund, CGameUI>(kResKey, true, fund::Widgets(false));
}

void UIActivityFund::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    core_.Bind(link);
    if (link) {
        link->AddClickEvent("btnClose", [this] { CloseAbsolute(); });
        link->AddClickEvent("btnReturn", [this] { Back(); });
    }
}

void UIActivityFund::OnUIEnable() {
    CGameUI::OnUIEnable();
    const int32_t* type = Payload<int32_t>();
    if (!type) {
        Dispose();
        return;
    }
    core_.OnShow(*type);
}

void UIActivityFund::OnUIDisable() {
    core_.OnHide();
    CGameUI::OnUIDisable();
}

}  // namespace wendle
