// The panel of debug functions and the registration of the debug dialogs.
#include "ui/flow/UIDebugPanel.h"

#include "app/ports/FeatureGatePorts.h"
#include "engine/app/Application.h"
#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/flow/DebugItemData.h"
#include "ui/flow/UIDebugBuffPanel.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

void UIDebugPanel::RegisterClass() {
    DialogRegistry::Register<UIDebugPanel, CGameUI>(
        kResKey, true,
        {{"btnClose", eng::WidgetKind::Btn, {}},
         {"ScrollView", eng::WidgetKind::Registered, "ScrollViewFiller"},
         {"UIDebugFunItem", eng::WidgetKind::Registered, "UIDebugFunItem"}});
}

bool UIDebugPanel::RegisterDebugDialogs() {
    if (!eng::Application::Get().isDebugBuild) {
        return false;
    }
    RegisterClass();
    UIDebugBuffPanel::RegisterClass();
    UIDebugSlgBuffPanel::RegisterClass();
    return true;
}

void UIDebugPanel::OnTimeChange(const std::shared_ptr<CSTcpMsg>& msg) {
    (void)msg;
    ActivityMgrPort::Current()->ReqActivityConfig(false);
}

void UIDebugPanel::Awake() {
    CGameUI::Awake();
    if (auto* link = GameObject().GetComponent<UILink>()) {
        _svf = link->Get<ScrollViewFiller>("ScrollView");
        _item = link->Get("UIDebugFunItem");
        link->AddClickEvent("btnClose", eng::Delegate<void()>(static_cast<CGameUI*>(this), &CGameUI::Close));
    }
    _SetContent();
}

}  // namespace wendle
