/*
 * Keeps the boss map look-only by passing presses and drags to the base handler's helpers,
 * reporting every click as handled and writing long presses to the log.
 */
#include "base/input/BossMapHandler.h"

#include "util/log/DebugLogger.h"

namespace wendle {

BossMapHandler::BossMapHandler(IMapCommon* mapCommon) : BaseMapHandler(mapCommon, OwnSetUp{}) {
    BossMapHandler::Initialize(mapCommon);
}

void BossMapHandler::Initialize(IMapCommon* mapCommon) { InitializeViewOnly(mapCommon); }

void BossMapHandler::OnMouseDown(MouseEvent e) { ViewOnlyPress(e); }

void BossMapHandler::OnLongPress(MouseEvent e) {
    DebugLogger::Log("OnLongPress:", e.worldPosition.x, e.worldPosition.y);
}

bool BossMapHandler::OnMouseClick(MouseEvent) { return true; }

// Replaces the base version with nothing; panning happens in OnDrag.
void BossMapHandler::OnBeginDrag(MouseEvent) {}

void BossMapHandler::OnDrag(MouseEvent e) { HandleOnDragCamera(e); }

}  // namespace wendle
