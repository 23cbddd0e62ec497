// The alliance war's call-up notice.
#include "alliance/ui/war/UIAllianceWarPopUp.h"

#include "app/ports/FeatureGatePorts.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

// Offers a single button that jumps to the war feature and then closes the notice; the name given
// at registration must match the one Awake attaches the click to.
void UIAllianceWarPopUp::RegisterClass() {
    DialogRegistry::Register<UIAllianceWarPopUp, CGameUI>(kResKey, true, {{"btnGo", eng::WidgetKind::Btn, {}}});
}

void UIAllianceWarPopUp::Awake() {
    CGameUI::Awake();
    if (auto* link = GameObject().GetComponent<UILink>()) {
        link->AddClickEvent("btnGo", UILink::ClickHandler([this] { OnClickConfirm(); }));
    }
}

void UIAllianceWarPopUp::OnClickConfirm() {
    // The jump comes first, and the notice then closes unconditionally.
    FunctionMgrPort::Current()->JumpFunc(kWarFunc, {});
    Close();
}

}  // namespace wendle
