// The world-map HUD's position widget: its binding, the fixed-step refresh and the jump button.
#include "worldmap/ui/hud/UISlgPos.h"

#include <string>

#include "app/ports/DialogsPort.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/widgets/UILink.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/ui/hud/FixedStepRefresh.h"

namespace wendle {
namespace {

void RegisterTypes(eng::UiTypeTable& table) { table.Register<UISlgPos>("UISlgPos"); }

}  // namespace

void UISlgPos::RegisterClass() { eng::UiTypeTable::Ship(&RegisterTypes); }

void UISlgPos::OnAwake() {
    if (!_uiLink) {
        return;
    }
    _txtPosX = _uiLink->Get<eng::Text>("txtPosX");
    _txtPosY = _uiLink->Get<eng::Text>("txtPosY");
    _uiLink->AddClickEvent("btnPos",
                           UILink::ClickHandler([] { DialogsPort::Current()->OpenUI(kJumpDialog, nullptr, false); }),
                           true, false);
}

void UISlgPos::Refresh() {
    const eng::Vector2Int look = SlgMapTileMgr::Instance()->CameraLookPos();
    widget_show::SetText(_txtPosX, std::to_string(look.x));
    widget_show::SetText(_txtPosY, std::to_string(look.y));
}

void UISlgPos::OnEnable() { StartRoutine(EveryFixedStep(this, &UISlgPos::Refresh)); }

void UISlgPos::OnDisable() { StopAllRoutines(); }

}  // namespace wendle
