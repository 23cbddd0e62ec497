// The mini map's frame: its tap, and its entry in the layout type table.
#include "worldmap/ui/minimap/MiniMapClickHandler.h"

#include <memory>

#include "engine/ui/UiTypeTable.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIContex.h"
#include "worldmap/view/CameraController.h"

namespace wendle {
namespace {

void RegisterFields(eng::UiTypeTable& table) { table.Register<MiniMapClickHandler>("MiniMapClickHandler", {}); }

}  // namespace

void MiniMapClickHandler::RegisterClass() {
    // Only the map's layout names this class: nothing else would pull it into the program.
    [[maybe_unused]] static const bool shipped = [] {
        eng::UiTypeTable::Ship(&RegisterFields);
        return true;
    }();
}

void MiniMapClickHandler::OnPointerClick(eng::PointerEventData& e) {
    (void)e;
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI(CameraController::kOverviewDialog, std::make_shared<UIContex>(), false);
    }
}

}  // namespace wendle
