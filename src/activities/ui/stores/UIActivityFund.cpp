// The fund dialog: its widgets, its buttons and its showing.
#include "activities/ui/stores/UIActivityFund.h"

#include <any>

#include "activities/ActivityFundMgr.h"
#include "activities/ui/stores/UIFundMissionItem.h"
#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

// Runs the fund dialog as a thin host around the fund core: the dialog binds just its two buttons,
// while the core lists its own widgets as layout hints and binds them in Awake. Each showing
// passes the fund type from the dialog's payload to the core, and hiding calls the core's OnHide.
void UIActivityFund::RegisterClass() {
    (void)UIFundMissionItem::Shipped();
    RegisterBoundWithHints<UIActivityFund, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

const BindTable<UIActivityFund>& UIActivityFund::Bindings() {
    static const BindTable<UIActivityFund> table = [] {
        using D = UIActivityFund;
        BindTable<D> rows;
        rows.push_back(Bind::OnClick("btnClose", &D::CloseAbsolute));
        rows.push_back(Bind::OnClick("btnReturn", &D::Back));
        return rows;
    }();
    return table;
}

// The core's widgets, which the core binds itself, stand first in the layout.
const LayoutHintTable& UIActivityFund::LayoutHints() {
    static const LayoutHintTable hints = FundCore::Widgets();
    return hints;
}

void UIActivityFund::Awake() {
    CGameUI::Awake();
    core_.Bind(GameObject().GetComponent<UILink>());
}

void UIActivityFund::OnUIEnable() {
    CGameUI::OnUIEnable();
    const int32_t* type = Payload<int32_t>();
    // Without an int32_t payload there is no fund type to show, so the dialog disposes of itself
    // and the core's OnShow is skipped.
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
