// The panel of debug functions and the registration of the debug dialogs.
#include "ui/flow/UIDebugPanel.h"

#include "app/ports/FeatureGatePorts.h"
#include "engine/app/Application.h"
#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/flow/DebugItemData.h"
#include "ui/flow/UIDebugBuffPanel.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

// The panel's widgets, each named once: the close button, the list and its row template.
const BindTable<UIDebugPanel>& UIDebugPanel::Bindings() {
    static const BindTable<UIDebugPanel> table = [] {
        using K = eng::WidgetKind;
        using U = UIDebugPanel;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::Close),
            Bind::Part("ScrollView", &U::_svf),
            Bind::Widget(eng::WidgetRow{"UIDebugFunItem", K::Registered, "UIDebugFunItem"}, &U::_item),
        };
    }();
    return table;
}

void UIDebugPanel::RegisterClass() { DialogRegistry::RegisterBound<UIDebugPanel, CGameUI>(kResKey, true, Bindings()); }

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
    _SetContent();
}

}  // namespace wendle
