/*
 * Lets the player look around a battle map and nothing more: presses and drags go to the base
 * handler's camera helpers, while taps and long presses have no effect.
 */
#include "base/input/BattleMapHandler.h"

#include "base/input/MapCameraCtr.h"

namespace wendle {

BattleMapHandler::BattleMapHandler(IMapCommon* mapCommon) : BaseMapHandler(mapCommon, OwnSetUp{}) {
    BattleMapHandler::Initialize(mapCommon);
}

void BattleMapHandler::Initialize(IMapCommon* mapCommon) { InitializeViewOnly(mapCommon); }

void BattleMapHandler::OnMouseDown(MouseEvent e) { ViewOnlyPress(e); }

void BattleMapHandler::OnLongPress(MouseEvent) {}

bool BattleMapHandler::OnMouseClick(MouseEvent) { return true; }

void BattleMapHandler::OnBeginDrag(MouseEvent) {}

void BattleMapHandler::OnDrag(MouseEvent e) { HandleOnDragCamera(e); }

void BattleMapHandler::OnEndDrag(MouseEvent e) {
    // Only a drag that panned the camera may glide; the flag is then cleared even without a camera
    // controller.
    if (!MovingCamera) {
        return;
    }
    if (CameraCtr) {
        CameraCtr->SmoothMove(e.worldPosition);
    }
    MovingCamera = false;
}

}  // namespace wendle
