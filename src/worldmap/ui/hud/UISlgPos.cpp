// The world-map HUD's position widget: its binding, the fixed-step refresh and the jump button.
#include "worldmap/ui/hud/UISlgPos.h"

#include <string>

#include "app/ports/DialogsPort.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/ui/hud/FixedStepRefresh.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

// Keeps two labels on the camera's grid cell and opens the coordinate jump on a press. The labels
// and the click link come from the binding, and a routine calls Refresh for as long as the widget
// is enabled. The camera is asked anew each time, so no position is stored here.
void RegisterTypes(eng::UiTypeTable& table) { table.Register<UISlgPos>("UISlgPos"); }

}  // namespace

void UISlgPos::RegisterClass() { eng::UiTypeTable::Ship(&RegisterTypes); }

// The widget's labels, each named once: the camera's x and y.
const BindTable<UISlgPos>& UISlgPos::Bindings() {
    static const BindTable<UISlgPos> table{Bind::Text("txtPosX", &UISlgPos::_txtPosX),
                                           Bind::Text("txtPosY", &UISlgPos::_txtPosY)};
    return table;
}

std::vector<eng::WidgetRow> UISlgPos::Widgets(const std::string& path) {
    return widget_put::PartAt(Bindings(), path, {"Image", "Button", "UISlgPos"});
}

void UISlgPos::BindOwnWidgets(UILink& link) { BindWidgets(Bindings(), *this, link); }

void UISlgPos::OnAwake() {
    // Without a link the widget still shows the position but does not react to a press.
    if (_uiLink) {
        _uiLink->SetClickEvent(
            UILink::ClickHandler([] { DialogsPort::Current()->OpenUI(kJumpDialog, nullptr, false); }));
    }
}

void UISlgPos::Refresh() {
    // Read once, so both labels describe the same cell.
    const eng::Vector2Int look = SlgMapTileMgr::Instance()->CameraLookPos();
    widget_show::SetText(_txtPosX, std::to_string(look.x));
    widget_show::SetText(_txtPosY, std::to_string(look.y));
}

void UISlgPos::OnEnable() { StartRoutine(EveryFixedStep(this, &UISlgPos::Refresh)); }

// The routine started in OnEnable calls back into this widget, so it ends here; otherwise enabling
// again would run a second one beside it.
void UISlgPos::OnDisable() { StopAllRoutines(); }

}  // namespace wendle
