// The fund page: its widgets and its showing.
#include "activities/ui/stores/UIActFund.h"

#include "activities/ActivityFundMgr.h"
#include "activities/ui/stores/UIFundMissionItem.h"
#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

// Registers the page with the fund core's widget table, binds that core in Awake and shows it on
// each enable.
void UIActFund::RegisterClass() {
    (void)UIFundMissionItem::Shipped();
    DialogRegistry::Register<UIActFund, UIAttach>(kResKey, true, FundCore::Widgets());
}

void UIActFund::Awake() { core_.Bind(GameObject().GetComponent<UILink>()); }

// The kind is fixed here, whereas the UIActivityFund dialog takes it from its payload.
void UIActFund::OnEnable() { core_.OnShow(ActivityFundMgr::kFundKind); }

}  // namespace wendle
